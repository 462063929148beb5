/*
 * Tests moves made with the mouse, mostly by calling the window's drag and drop handlers directly
 * instead of running a real drag. A test brings the board to a position, makes one drag or jump,
 * and compares a snapshot of the whole game and the cues played with what is expected. Drops that
 * are no move must leave both untouched. Cues from preparing the position have to be cleared
 * before the step under test, or they would be counted with it.
 */
#include "support/GameSnapshot.h"
#include "support/GameWindowTest.h"
#include "support/Play.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>
#include <memory>

namespace {

// Where a drag of the table below ends.
enum class DragEnd { OnHole, OnMarble, OnBackground, Nowhere };

// Sees the marble go out of its hole and come back.
class VisibilityLog : public QObject {
public:
    // In order of arrival, so a test can check the sequence as well as the number of changes.
    QStringList changes;

protected:
    // The ToParent events tell of a child being hidden or shown explicitly, and they come even
    // while the window itself is not visible, as in these tests. Returning false passes the event
    // on, so watching changes nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::HideToParent)
            changes << QStringLiteral("hidden");
        else if (event->type() == QEvent::ShowToParent)
            changes << QStringLiteral("shown");
        return false;
    }
};

}

// Lets DragEnd be used as a column of a test table.
Q_DECLARE_METATYPE(DragEnd)

class tst_moves : public GameWindowTest {
    Q_OBJECT
public:
    tst_moves() : GameWindowTest(Showing::Hidden) {}

private slots:
    void dropThatIsNoMoveChangesNothing_data();
    void dropThatIsNoMoveChangesNothing();
    void firstMove_data();
    void firstMove();
    void moveAfterUndoCutsOffRedo();
    void dragFromElsewhereIsRefused_data();
    void dragFromElsewhereIsRefused();
    void wholeGameEndsWithOneMarbleInTheCentre();

private:
    void makeMoves(const QString& moves);
};

// Plays a list written like "10>24 15>17" by drag and drop, to bring the board to a position. It
// leaves cues behind, which the caller clears.
void tst_moves::makeMoves(const QString& moves)
{
    for (const board::MoveRecord& move : play::moves(moves))
        play::jump(window(), move);
}

void tst_moves::dropThatIsNoMoveChangesNothing_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("source");
    QTest::addColumn<DragEnd>("end");
    QTest::addColumn<int>("target"); // the hole, for a drop on one

    QTest::newRow("diagonal, one point") << "" << 16 << DragEnd::OnHole << 24;
    // The move before empties 17, so the drop lands on a real hole and must be refused for its
    // direction alone.
    QTest::newRow("diagonal, two points over a marble") << "10>24" << 29 << DragEnd::OnHole << 17;
    QTest::newRow("one row and two columns") << "10>24" << 22 << DragEnd::OnHole << 17;
    QTest::newRow("one point") << "" << 17 << DragEnd::OnHole << 24;
    QTest::newRow("three points") << "" << 3 << DragEnd::OnHole << 24;
    // 22>24 empties 22, the second hole of row 3, while 20 is the last of row 2: two apart in
    // number, but not in line.
    QTest::newRow("two apart across a row's end") << "22>24" << 20 << DragEnd::OnHole << 22;
    QTest::newRow("over an empty hole") << "10>24" << 3 << DragEnd::OnHole << 17;
    QTest::newRow("onto its own hole") << "" << 10 << DragEnd::OnHole << 10;
    QTest::newRow("onto its own hole mid-game") << "10>24 15>17" << 3 << DragEnd::OnHole << 3;
    // For ends other than OnHole the target is not read, and 0 just fills the column.
    QTest::newRow("onto a marble") << "" << 10 << DragEnd::OnMarble << 0;
    QTest::newRow("onto the background") << "" << 10 << DragEnd::OnBackground << 0;
    QTest::newRow("onto the background mid-game") << "10>24" << 3 << DragEnd::OnBackground << 0;
    QTest::newRow("ended with no drop") << "" << 10 << DragEnd::Nowhere << 0;
    QTest::newRow("ended with no drop mid-game") << "10>24 15>17" << 3 << DragEnd::Nowhere << 0;
}

void tst_moves::dropThatIsNoMoveChangesNothing()
{
    QFETCH(QString, moves);
    QFETCH(int, source);
    QFETCH(DragEnd, end);
    QFETCH(int, target);

    makeMoves(moves);
    const GameSnapshot before = GameSnapshot::of(window());
    cueRecorder().clear();
    BoardImage* marble = window().marbleImage(static_cast<std::int16_t>(source));
    VisibilityLog log;
    // Installed after the moves that set up the position, so the log holds this drag only.
    marble->installEventFilter(&log);

    if (end == DragEnd::Nowhere) {
        // Released where it was pressed: the marble lands in its own hole.
        QTest::mousePress(marble, Qt::LeftButton);
        QTest::mouseRelease(marble, Qt::LeftButton);
    } else {
        // The drag first passes over the marble's own image and then ends in one of the three drop
        // handlers.
        window().imgMarble_DragOver(marble);
        if (end == DragEnd::OnHole)
            window().imgHole_DragDrop(static_cast<std::int16_t>(target), marble);
        else if (end == DragEnd::OnMarble)
            window().imgMarble_DragDrop(marble);
        else
            window().Form_DragDrop(marble);
    }

    // Exactly one hide and one show, in that order: the marble left its hole for the drag and came
    // back, and did not flicker in between.
    QCOMPARE(log.changes, (QStringList{"hidden", "shown"}));
    QCOMPARE(GameSnapshot::of(window()), before);
    QCOMPARE(cueRecorder().cues(), QStringList());
}

// The counter is expected 50 pixels from (231, 203), on the side of the jumped hole: for 10 to 24
// the jumped 17 lies above the centre, so y is 153, and for 26 to 24 the jumped 25 lies to the
// right, so x is 281.
void tst_moves::firstMove_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("jumped");
    QTest::addColumn<QPoint>("counterPlace");
    QTest::addColumn<bool>("sound");

    QTest::newRow("down") << 10 << 24 << 17 << QPoint(231, 153) << true;
    QTest::newRow("up") << 38 << 24 << 31 << QPoint(231, 253) << true;
    QTest::newRow("right") << 22 << 24 << 23 << QPoint(181, 203) << true;
    QTest::newRow("left") << 26 << 24 << 25 << QPoint(281, 203) << true;
    QTest::newRow("down, sound off") << 10 << 24 << 17 << QPoint(231, 153) << false;
}

void tst_moves::firstMove()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, jumped);
    QFETCH(QPoint, counterPlace);
    QFETCH(bool, sound);

    // Set before the jump, because the cue is played or held back as the move is made.
    GameSnapshot::item(window(), "mnuSound")->setChecked(sound);
    const board::MoveRecord move{static_cast<std::int16_t>(source), static_cast<std::int16_t>(target)};
    play::jump(window(), move);

    // 32 marbles at the start, less the one jumped.
    QCOMPARE(window().counter()->text(), QStringLiteral("31"));
    QCOMPARE(window().counter()->pos(), counterPlace);
    QCOMPARE(GameSnapshot::of(window()), expected::game({move}, {move}, jumped, true, false, sound));
    QCOMPARE(cueRecorder().cues(), sound ? QStringList{CueRecorder::dropCue()} : QStringList());
}

void tst_moves::moveAfterUndoCutsOffRedo()
{
    makeMoves(play::solution(3));
    window().UndoMove();
    window().UndoMove();
    // Makes sure there is something to redo; otherwise the test would pass without cutting
    // anything off.
    QVERIFY(GameSnapshot::of(window()).redoEnabled);
    cueRecorder().clear();

    // Jumps 18, the point expected below. One move stands after the two undos, so this becomes the
    // second, and the two moves taken back must be gone from the history.
    const board::MoveRecord different{19, 17};
    play::jump(window(), different);

    const board::MoveRecord first = play::kSolution[0];
    QCOMPARE(GameSnapshot::of(window()), expected::game({first, different}, {first, different}, 18, true, false));
    QCOMPARE(cueRecorder().cues(), QStringList{CueRecorder::dropCue()});
}

// The receivers are looked up by object name, one for every kind of place a drag can end on.
void tst_moves::dragFromElsewhereIsRefused_data()
{
    QTest::addColumn<QString>("receiver");

    QTest::newRow("the empty hole") << "imgHole_24";
    QTest::newRow("a marble") << "imgMarble_10";
    QTest::newRow("the background") << "frmVelmoraClient";
}

// A drag that this window did not start, carrying what a drag of marble 10
// carries: had any of it been taken, marble 10 would jump into the centre.
void tst_moves::dragFromElsewhereIsRefused()
{
    QFETCH(QString, receiver);

    QMimeData data;
    QByteArray payload;
    // The payload is the marble's number as a 16-bit integer. Type and format match the window's
    // own drags, so the refusal must rest on where the drag came from.
    QDataStream(&payload, QIODevice::WriteOnly) << std::int16_t{10};
    data.setData(QStringLiteral("application/x-velmora-marble"), payload);
    auto* widget = window().findChild<QWidget*>(receiver);
    QVERIFY(widget != nullptr);
    const GameSnapshot before = GameSnapshot::of(window());

    const QPoint at(16, 16);
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    // Refusing the enter is what counts in real use; the events after it are sent regardless, and
    // the board must still be unchanged at the end.
    QVERIFY(!enter.isAccepted());
    // Qt hands the move and the drop only to a widget that took the enter,
    // so a window that wrongly took it would get the drop here.
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    // Closes the drag, so the receiver is not left in the middle of one.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(widget, &leave);

    QCOMPARE(GameSnapshot::of(window()), before);
    QCOMPARE(cueRecorder().cues(), QStringList());
}

void tst_moves::wholeGameEndsWithOneMarbleInTheCentre()
{
    for (qsizetype done = 0; done < play::kSolution.size(); ++done) {
        play::jump(window(), play::kSolution[done]);
        // After the jump with index done, done + 1 marbles are gone: 32 - (done + 1) is 31 - done,
        // running from 31 down to 1.
        QCOMPARE(window().counter()->text(), QString::number(31 - done));
    }

    QCOMPARE(GameSnapshot::of(window()), expected::game(play::kSolution, play::kSolution, 31, true, false));
    QCOMPARE(GameSnapshot::of(window()).marbles, QList<int>{24});
    QCOMPARE(window().counter()->text(), QStringLiteral("1"));
    // One cue for each of the 31 jumps, and no extra one for the end of the game.
    QCOMPARE(cueRecorder().cues(), QStringList(31, CueRecorder::dropCue()));
}

// These tests build widgets, so they need the main() that creates an application object.
QTEST_MAIN(tst_moves)
#include "tst_moves.moc"
