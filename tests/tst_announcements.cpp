// What a screen reader says of the board, and where the arrow keys lead:
// plain functions of the board, checked without a window.
#include "board/GameEnd.h"
#include "board/KeyboardStep.h"
#include "board/accessible/Announcements.h"
#include "support/Play.h"
#include "support/ReferenceGame.h"

#include <QtTest>

using board::Direction;
using namespace board::accessible;

// The test data tables store these values through Qt's meta-type system, so the types are declared
// to it before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(Holds)

namespace {

// Plays moves written as source>target, such as "10>24", from the starting position. An empty
// string gives the starting board itself. The result is unwrapped without a check, so pass only
// moves that can be played.
board::Occupancy boardAfter(const QString& moves)
{
    return ReferenceGame::boardAfter(play::moves(moves)).value();
}

// Only the listed points hold a marble.
board::Occupancy marblesOn(const QList<int>& points)
{
    // Starts with no marbles, so positions that play might never reach can be set up. Naming a
    // point twice changes nothing. The cast to an unsigned type means points must not be negative.
    board::Occupancy occupied;
    for (const int point : points)
        occupied.set(static_cast<std::size_t>(point));
    return occupied;
}

}

// QtTest runs initTestCase first, then each test once for every row of the _data slot that shares
// its name. A test and its _data slot must therefore be renamed together, and the column names
// must match those in QFETCH.
class tst_announcements : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holeName_data();
    void holeName();
    void arrowStopsAtTheCrossEdge_data();
    void arrowStopsAtTheCrossEdge();
    void newsOfAMove_data();
    void newsOfAMove();
    void refusedJumpSaysWhy_data();
    void refusedJumpSaysWhy();
    void gameEnd_data();
    void gameEnd();
    void keyThatChangesNothing_data();
    void keyThatChangesNothing();
    void moveThatEndsTheGameLeavesTheCountToTheEnd();

private:
    // Installing a translator hands over only a pointer, so it is a member and lives as long as
    // the tests that need its texts.
    QTranslator english_;
};

// The English texts with their singulars, as an English desktop has them.
void tst_announcements::initTestCase()
{
    // If the texts can't be loaded, this check fails initTestCase and QtTest runs none of the
    // tests. Without them "1 marble left" and "31 marbles left" could not be told apart by number.
    QVERIFY(english_.load(QStringLiteral(":/translations/velmora_en.qm")));
    QCoreApplication::installTranslator(&english_);
}

// Points count along rows of seven from the top left. The letter is the column, point % 7, and the
// number is the row, point / 7 + 1. Point 10 has column 3 and row 1, which gives D2.
void tst_announcements::holeName_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<Holds>("holds");
    QTest::addColumn<QString>("name");
    QTest::newRow("centre, empty") << 24 << Holds::Empty << "D4, empty";
    QTest::newRow("top arm") << 10 << Holds::Marble << "D2, marble";
    QTest::newRow("picked up") << 10 << Holds::PickedUp << "D2, marble, picked up";
    QTest::newRow("top left corner of the cross") << 2 << Holds::Marble << "C1, marble";
    QTest::newRow("left end of the middle row") << 21 << Holds::Empty << "A4, empty";
    QTest::newRow("bottom right corner of the cross") << 46 << Holds::Marble << "E7, marble";
    QTest::newRow("right end of the lowest wide row") << 34 << Holds::Marble << "G5, marble";
}

void tst_announcements::holeName()
{
    QFETCH(int, point);
    QFETCH(Holds, holds);
    QFETCH(QString, name);
    // The full qualification is needed: inside this class the bare name holeName finds the test
    // slot, not the function under test.
    QCOMPARE(board::accessible::holeName(static_cast<std::int16_t>(point), holds), name);
}

void tst_announcements::arrowStopsAtTheCrossEdge_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("reached"); // -1: nowhere
    QTest::newRow("centre, left") << 24 << Direction::Left << 1 << 23;
    QTest::newRow("centre, right") << 24 << Direction::Right << 1 << 25;
    QTest::newRow("centre, up") << 24 << Direction::Up << 1 << 17;
    QTest::newRow("centre, down") << 24 << Direction::Down << 1 << 31;
    QTest::newRow("top of the cross, up") << 3 << Direction::Up << 1 << -1;
    QTest::newRow("arm's side, into a corner block") << 2 << Direction::Left << 1 << -1;
    QTest::newRow("left end of a row, left") << 21 << Direction::Left << 1 << -1;
    // Point 20 is G3, and adding one gives 21, which is A4 on the next row. Plain arithmetic on
    // the index would wrap round here.
    QTest::newRow("right end of a row, right, not onto the next row") << 20 << Direction::Right << 1 << -1;
    QTest::newRow("bottom of the cross, down, not off the grid") << 46 << Direction::Down << 1 << -1;
    QTest::newRow("a jump's target, two points on") << 10 << Direction::Down << 2 << 24;
    QTest::newRow("a jump's target past the edge") << 10 << Direction::Up << 2 << -1;
    // Point 15 is B3. Two rows up is point 1, inside the square grid but in a corner block, so it
    // counts as nowhere.
    QTest::newRow("a jump's target across a corner block") << 15 << Direction::Up << 2 << -1;
}

void tst_announcements::arrowStopsAtTheCrossEdge()
{
    QFETCH(int, point);
    QFETCH(Direction, direction);
    QFETCH(int, steps);
    QFETCH(int, reached);
    const std::optional<std::int16_t> next = board::pointToward(static_cast<std::int16_t>(point), direction, steps);
    // No point has the number -1, so it can stand for an empty result, and one int column covers
    // both outcomes.
    QCOMPARE(next.has_value() ? *next : -1, reached);
}

// The hole jumped over is not in the table. It lies midway between source and target: for 10 and
// 24 that is 17, D3.
void tst_announcements::newsOfAMove_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("marblesLeft");
    QTest::addColumn<QString>("news");
    QTest::newRow("first move") << "jump" << 10 << 24 << 31 << "D2 over D3 to D4, 31 marbles left";
    QTest::newRow("sideways") << "jump" << 26 << 24 << 30 << "F4 over E4 to D4, 30 marbles left";
    QTest::newRow("down to the last marble") << "jump" << 38 << 24 << 1 << "D6 over D5 to D4, 1 marble left";
    // An undo names the jump in the direction it was first made, not backwards. The count is the
    // one after taking back, so 31 becomes 32.
    QTest::newRow("undo") << "undo" << 10 << 24 << 32 << "Taken back: D2 over D3 to D4, 32 marbles left";
    QTest::newRow("redo") << "redo" << 10 << 24 << 31 << "Made again: D2 over D3 to D4, 31 marbles left";
}

void tst_announcements::newsOfAMove()
{
    QFETCH(QString, kind);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, marblesLeft);
    QFETCH(QString, news);
    // The columns are int, and brace initialisation refuses to narrow them silently, hence the
    // casts.
    const board::MoveRecord move{static_cast<std::int16_t>(source), static_cast<std::int16_t>(target)};
    // Any kind other than "jump" or "undo" is checked against redoText, so a new kind needs its
    // own branch here.
    const QString said = kind == QLatin1String("jump") ? jumpText(move, marblesLeft)
        : kind == QLatin1String("undo")                ? undoText(move, marblesLeft)
                                                       : redoText(move, marblesLeft);
    QCOMPARE(said, news);
}

// Each row leaves one reason standing: the target is off the cross, the hole between is empty, or
// the target is taken.
void tst_announcements::refusedJumpSaysWhy_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("source");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("why");
    QTest::newRow("off the board") << "" << 3 << Direction::Up << "No jump up from D1: the board ends there";
    QTest::newRow("into a corner block") << "" << 9 << Direction::Left << "No jump left from C2: the board ends there";
    QTest::newRow("from the top arm into a corner block")
        << "" << 10 << Direction::Right << "No jump right from D2: the board ends there";
    // After 10>24 both D2 and D3 are empty. The target D3 is free, so the missing marble on D2 is
    // the only obstacle.
    QTest::newRow("over an empty hole") << "10>24" << 3 << Direction::Down
                                        << "No jump down from D1 to D3: no marble on D2 to jump over";
    // Here C4 still holds a marble to jump over, but the first move has filled D4.
    QTest::newRow("onto a marble") << "10>24" << 22 << Direction::Right
                                   << "No jump right from B4 to D4: D4 is not empty";
}

void tst_announcements::refusedJumpSaysWhy()
{
    QFETCH(QString, moves);
    QFETCH(int, source);
    QFETCH(Direction, direction);
    QFETCH(QString, why);
    QCOMPARE(refusedJumpText(static_cast<std::int16_t>(source), direction, boardAfter(moves)), why);
}

void tst_announcements::gameEnd_data()
{
    QTest::addColumn<board::Occupancy>("board");
    QTest::addColumn<QString>("end"); // empty: the game goes on
    QTest::newRow("start") << boardAfter(QString()) << QString();
    // The game starts with 32 marbles and each jump removes one, so 31 jumps leave one and 30
    // leave two.
    QTest::newRow("solved") << boardAfter(play::solution(31)) << "One marble left, in the centre";
    QTest::newRow("one move before the end") << boardAfter(play::solution(30)) << QString();
    QTest::newRow("one marble elsewhere") << marblesOn({17}) << "One marble left, at D3";
    QTest::newRow("two far apart") << marblesOn({2, 46}) << "No moves left, 2 marbles left";
    QTest::newRow("two side by side can still jump") << marblesOn({23, 24}) << QString();
    QTest::newRow("three side by side at the edge, no room") << marblesOn({2, 3, 4}) << "No moves left, 3 marbles left";
    // The game goes on here despite the row of three: C1 can jump over C2 to the empty C3, points
    // 2, 9 and 16.
    QTest::newRow("a row of three at the cross's top, blocked") << marblesOn({2, 3, 4, 9, 10, 11}) << QString();
    QTest::newRow("five scattered") << marblesOn({2, 4, 21, 27, 46}) << "No moves left, 5 marbles left";
}

void tst_announcements::gameEnd()
{
    QFETCH(board::Occupancy, board);
    QFETCH(QString, end);
    // No text and an empty text compare as equal, so rows where play continues need only an empty
    // string.
    QCOMPARE(gameEndText(board).value_or(QString()), end);
    // The two functions must agree: an end is announced exactly when no jump is left. The local
    // variable board does not hide the namespace, because a name before :: is looked up only among
    // namespaces and types.
    QCOMPARE(board::anyJumpLeft(board), end.isEmpty());
}

// The texts are made while the table is filled. That works because initTestCase has installed the
// translator by then.
void tst_announcements::keyThatChangesNothing_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("why");
    QTest::newRow("up at the top") << edgeText(3, Direction::Up) << "The board ends above D1";
    QTest::newRow("down at the bottom") << edgeText(46, Direction::Down) << "The board ends below E7";
    QTest::newRow("left at a row's end") << edgeText(21, Direction::Left) << "The board ends left of A4";
    QTest::newRow("right into a corner block") << edgeText(4, Direction::Right) << "The board ends right of E1";
    QTest::newRow("space on an empty hole") << nothingToPickUpText(24) << "No marble on D4 to pick up";
    QTest::newRow("undo at the start") << nothingToUndoText() << "Nothing to take back";
    QTest::newRow("redo with nothing taken back") << nothingToRedoText() << "Nothing to make again";
    QTest::newRow("a pick-up dropped") << putDownText() << "Marble put down";
    QTest::newRow("new game") << newGameText() << "New game";
}

void tst_announcements::keyThatChangesNothing()
{
    QFETCH(QString, said);
    QFETCH(QString, why);
    QCOMPARE(said, why);
}

// On the last jump the count would be said twice, as the text for the end of the game gives it
// too. These variants stop after the move itself.
void tst_announcements::moveThatEndsTheGameLeavesTheCountToTheEnd()
{
    const board::MoveRecord last{38, 24};
    QCOMPARE(moveText(last), QStringLiteral("D6 over D5 to D4"));
    QCOMPARE(lastRedoText(last), QStringLiteral("Made again: D6 over D5 to D4"));
}

// This main creates a QCoreApplication, which the translator needs, but no window system.
QTEST_GUILESS_MAIN(tst_announcements)
#include "tst_announcements.moc"
