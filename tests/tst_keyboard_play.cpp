// The board played from the keyboard: the cursor, the pick-up, and jumps that
// come out exactly as the same moves made by drag and drop.
#include "board/KeyboardCursor.h"
#include "board/KeyboardPlay.h"
#include "support/GameSnapshot.h"
#include "support/GameWindowTest.h"
#include "support/Play.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// Sends a full click, press and release, to the window's client widget. A key held down needs
// holdKey instead, since keyClick makes no auto-repeated presses.
void key(frmVelmora& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.client(), key, modifiers);
}

// Turns the arrow names that the play helpers give into Qt keys. A name other than Up, Down or
// Left falls through to Right, so a misspelt one would walk right rather than fail.
Qt::Key keyNamed(const QString& arrow)
{
    return arrow == QLatin1String("Up")  ? Qt::Key_Up
        : arrow == QLatin1String("Down") ? Qt::Key_Down
        : arrow == QLatin1String("Left") ? Qt::Key_Left
                                         : Qt::Key_Right;
}

// The path is worked out once, from where the cursor stands before the first arrow is sent. The
// cursor must already be showing, because a first key is spent on showing it and the walk would
// end one step short. Nothing may be picked up either, or the arrows would be taken as jumps.
void walkTo(frmVelmora& window, int point)
{
    for (const QString& arrow : play::arrowsBetween(window.cursor()->point(), point))
        key(window, keyNamed(arrow));
}

// The move as a keyboard player makes it: to the marble, Space, the arrow.
void keyboardJump(frmVelmora& window, board::MoveRecord move)
{
    // The order matters: the walk has to end before Space, because once the marble is picked up an
    // arrow jumps with it instead of moving the cursor.
    walkTo(window, move.source);
    key(window, Qt::Key_Space);
    key(window, keyNamed(play::arrowOf(move)));
}

}

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, where there is one. The tests count on an opening board with a hidden cursor, so they
// begin by spending one key that does no more than show it. Points are numbered row by row, seven
// to a row, so Up takes 7 off the point and Right adds 1; the centre is 24.
class tst_keyboard_play : public GameWindowTest {
    Q_OBJECT
public:
    tst_keyboard_play() : GameWindowTest(Showing::Hidden) {}

private slots:
    void firstKeyOnlyShowsTheCursorOnTheCentre_data();
    void firstKeyOnlyShowsTheCursorOnTheCentre();
    void arrowsStopAtTheEdge();
    void keyboardGameIsTheDropGame_data();
    void keyboardGameIsTheDropGame();
    void jumpThatIsNoMoveKeepsThePickUp_data();
    void jumpThatIsNoMoveKeepsThePickUp();
    void pickUpIsPutDown_data();
    void pickUpIsPutDown();
    void spaceOnAnEmptyHolePicksNothingUp();
    void mousePressHidesTheCursorUntilTheNextKey();
    void wholeGameByKeyboard();
    void heldSpaceOrReturnPicksUpOnce_data();
    void heldSpaceOrReturnPicksUpOnce();
    void heldArrowJumpsOnce();
    void heldArrowWalksTheCursor();
    void keyHeldBackByAScreenReaderActsOnce();
    void keyAfterTheReadersModifierWaitsForTheReader();
    void keyThatChangesNothingSaysWhy_data();
    void keyThatChangesNothingSaysWhy();
    void pickUpDroppedByTheBoardsChangeIsTold_data();
    void pickUpDroppedByTheBoardsChangeIsTold();
    void pickedUpMarbleStandsOutFromTheBoard();
};

// Arrows, the pick-up keys and Escape all get a row, since whatever the first key would normally
// do must be swallowed. Left, for instance, would end on 23 if it acted as well as showing the
// cursor.
void tst_keyboard_play::firstKeyOnlyShowsTheCursorOnTheCentre_data()
{
    QTest::addColumn<int>("firstKey");
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("down") << int(Qt::Key_Down);
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void tst_keyboard_play::firstKeyOnlyShowsTheCursorOnTheCentre()
{
    QFETCH(int, firstKey);
    // Taken before any key, so the comparison below covers everything the first key might have
    // done to the game.
    const GameSnapshot before = GameSnapshot::of(window());
    QVERIFY(window().cursor()->isHidden());
    key(window(), static_cast<Qt::Key>(firstKey));
    QVERIFY(!window().cursor()->isHidden());
    QCOMPARE(window().cursor()->point(), 24);
    QVERIFY(!window().cursor()->isPickedUp());
    QCOMPARE(GameSnapshot::of(window()), before);
    // The second key works as usual: one row up from 24 is 17.
    key(window(), Qt::Key_Up);
    QCOMPARE(window().cursor()->point(), 17);
}

void tst_keyboard_play::arrowsStopAtTheEdge()
{
    // This Up only shows the cursor on 24. The five that follow go 17, 10, 3, and the last two are
    // stopped at the top.
    key(window(), Qt::Key_Up);
    for (int press = 0; press < 5; ++press)
        key(window(), Qt::Key_Up);
    QCOMPARE(window().cursor()->point(), 3);
    // Along the top arm to its end, and not on into the corner block.
    key(window(), Qt::Key_Right);
    // From 3 the first Right reached 4, the last hole of the top row, so this one must leave the
    // cursor there.
    key(window(), Qt::Key_Right);
    QCOMPARE(window().cursor()->point(), 4);
    // Two steps down lead from 4 through 11 to 18, in the first full-width row. Of the four Rights
    // after that, two reach 20 and two are stopped at the right edge.
    key(window(), Qt::Key_Down);
    key(window(), Qt::Key_Down);
    for (int press = 0; press < 4; ++press)
        key(window(), Qt::Key_Right);
    QCOMPARE(window().cursor()->point(), 20);
}

void tst_keyboard_play::keyboardGameIsTheDropGame_data()
{
    QTest::addColumn<QString>("moves");
    // Keys after the moves: u undo (Ctrl+Z), r redo (Ctrl+Y), R redo
    // (Ctrl+Shift+Z); the same as the menu's routines on the dropped game.
    QTest::addColumn<QString>("commands");
    QTest::newRow("first move") << "10>24"
                                << "";
    QTest::newRow("two moves") << "10>24 15>17"
                               << "";
    QTest::newRow("one move each way") << "10>24 15>17 2>16 4>2"
                                       << "";
    QTest::newRow("undo") << "10>24 15>17"
                          << "u";
    // Two moves and three undos: the third finds nothing to take back. The cursor is still
    // expected on 17, the target of the last move made, as undoing does not walk it back.
    QTest::newRow("undo to the start") << "10>24 15>17"
                                       << "uuu";
    // Three moves, two undone and one redone, leave the first two standing.
    QTest::newRow("undo and redo with Ctrl+Y") << "10>24 15>17 2>16"
                                               << "uur";
    QTest::newRow("undo and redo with Ctrl+Shift+Z") << "10>24 15>17 2>16"
                                                     << "uuRR";
    QTest::newRow("redo with nothing to redo") << "10>24"
                                               << "r";
}

// Plays the same list twice, by drop in a second window and by keys in the fixture's window, then
// compares the two games and the number of cues. The dropped game is the reference, so no expected
// board has to be written out by hand.
void tst_keyboard_play::keyboardGameIsTheDropGame()
{
    QFETCH(QString, moves);
    QFETCH(QString, commands);
    frmVelmora dropped;
    CueRecorder droppedCues;
    for (const board::MoveRecord& move : play::moves(moves))
        play::jump(dropped, move);
    for (const QChar command : commands) {
        // Only u is told apart here. Both r and R end in RedoMove, since they differ in the keys
        // pressed and not in the result expected.
        if (command == u'u')
            dropped.UndoMove();
        else
            dropped.RedoMove();
    }
    // Read before the keyboard game starts, so no cue from that game can get into the reference
    // count.
    const qsizetype droppedCueCount = droppedCues.count();

    CueRecorder keyboardCues;
    // Spent on showing the cursor; without it the first walk would lose its first arrow.
    key(window(), Qt::Key_Space);
    for (const board::MoveRecord& move : play::moves(moves))
        keyboardJump(window(), move);
    for (const QChar command : commands) {
        if (command == u'u')
            key(window(), Qt::Key_Z, Qt::ControlModifier);
        else if (command == u'r')
            key(window(), Qt::Key_Y, Qt::ControlModifier);
        else
            key(window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(GameSnapshot::of(window()), GameSnapshot::of(dropped));
    QCOMPARE(keyboardCues.count(), droppedCueCount);
    // The cursor followed the last marble moved.
    if (!moves.isEmpty())
        QCOMPARE(window().cursor()->point(), play::moves(moves).last().target);
}

void tst_keyboard_play::jumpThatIsNoMoveKeepsThePickUp_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("arrow");
    QTest::newRow("onto a marble") << "" << 38 << int(Qt::Key_Down);
    QTest::newRow("off the cross") << "" << 3 << int(Qt::Key_Up);
    QTest::newRow("into a corner block") << "" << 16 << int(Qt::Key_Left);
    // The move 10>24 empties 10 and 17. From 3 the jump down would land on the free 17, but there
    // is no marble on 10 to jump over.
    QTest::newRow("over an empty hole") << "10>24" << 3 << int(Qt::Key_Down);
    // Here the marble to jump, 23, is in place, but 24 was filled by the move before.
    QTest::newRow("onto a marble mid-game") << "10>24" << 22 << int(Qt::Key_Right);
}

// A refused jump must leave the marble in hand, so the player can try another arrow without
// picking it up again. The game, the cues, the pick-up and the cursor's point are all checked
// after the arrow.
void tst_keyboard_play::jumpThatIsNoMoveKeepsThePickUp()
{
    QFETCH(QString, moves);
    QFETCH(int, source);
    QFETCH(int, arrow);
    for (const board::MoveRecord& move : play::moves(moves))
        play::jump(window(), move);
    const GameSnapshot before = GameSnapshot::of(window());
    // Drops the cues of the moves made above, so the count of 0 below speaks for the refused jump
    // alone.
    cueRecorder().clear();
    // The first Space shows the cursor; the one after the walk does the picking up.
    key(window(), Qt::Key_Space);
    walkTo(window(), source);
    key(window(), Qt::Key_Space);
    QVERIFY(window().cursor()->isPickedUp());
    key(window(), static_cast<Qt::Key>(arrow));
    QCOMPARE(GameSnapshot::of(window()), before);
    QCOMPARE(cueRecorder().count(), 0);
    QVERIFY(window().cursor()->isPickedUp());
    QCOMPARE(window().cursor()->point(), source);
}

void tst_keyboard_play::pickUpIsPutDown_data()
{
    QTest::addColumn<int>("putDownKey");
    QTest::newRow("escape") << int(Qt::Key_Escape);
    QTest::newRow("space again") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void tst_keyboard_play::pickUpIsPutDown()
{
    QFETCH(int, putDownKey);
    // The first Up shows the cursor on 24 and the second takes it to 17, where Return picks up the
    // marble.
    key(window(), Qt::Key_Up);
    key(window(), Qt::Key_Up);
    key(window(), Qt::Key_Return);
    QVERIFY(window().cursor()->isPickedUp());
    key(window(), static_cast<Qt::Key>(putDownKey));
    QVERIFY(!window().cursor()->isPickedUp());
    // An arrow moves the cursor again, and jumps nothing.
    const GameSnapshot before = GameSnapshot::of(window());
    // Down from 17 tells the two states apart. With the marble still in hand it would aim at 31,
    // which is taken, over the empty 24, and the cursor would stay on 17; put down, it steps to
    // 24.
    key(window(), Qt::Key_Down);
    QCOMPARE(window().cursor()->point(), 24);
    QCOMPARE(GameSnapshot::of(window()), before);
}

void tst_keyboard_play::spaceOnAnEmptyHolePicksNothingUp()
{
    // The first Space shows the cursor on the empty centre, so it is the second that tries to pick
    // up there.
    key(window(), Qt::Key_Space);
    key(window(), Qt::Key_Space);
    QVERIFY(!window().cursor()->isPickedUp());
}

void tst_keyboard_play::mousePressHidesTheCursorUntilTheNextKey()
{
    // Space shows the cursor, two Ups take it from 24 to 10, and the second Space picks that
    // marble up.
    key(window(), Qt::Key_Space);
    key(window(), Qt::Key_Up);
    key(window(), Qt::Key_Up);
    key(window(), Qt::Key_Space);
    QVERIFY(window().cursor()->isPickedUp());
    QTest::mousePress(window().client(), Qt::LeftButton, Qt::NoModifier, play::kBackground);
    QTest::mouseRelease(window().client(), Qt::LeftButton, Qt::NoModifier, play::kBackground);
    QVERIFY(window().cursor()->isHidden());
    QVERIFY(!window().cursor()->isPickedUp());
    // The next key shows it where it was, and does nothing else.
    key(window(), Qt::Key_Down);
    // Down from 10 would have been a legal jump to 24 with the marble in hand, or a step to 17
    // without it. Staying on 10 shows that the key did neither.
    QVERIFY(!window().cursor()->isHidden());
    QCOMPARE(window().cursor()->point(), 10);
}

void tst_keyboard_play::wholeGameByKeyboard()
{
    // Shows the cursor before the first walk. Later walks start from the hole where the jump
    // before them ended.
    key(window(), Qt::Key_Space);
    for (const board::MoveRecord& move : play::kSolution)
        keyboardJump(window(), move);
    // The game opens with 32 marbles, one on every point but the centre, and each jump removes
    // one, so 31 jumps leave one marble and make 31 cues. Walking and picking up must add none.
    QCOMPARE(window().marblesLeft(), 1);
    QCOMPARE(window().occupancy().count(), 1u);
    QVERIFY(window().occupancy().test(24));
    QCOMPARE(cueRecorder().count(), 31);
}

// A key held down: its first press, then the auto-repeated ones.
void holdKey(frmVelmora& window, Qt::Key key, int repeats)
{
    // The last argument is the auto-repeat flag, false for the real press and the release and true
    // in between. The key therefore goes down repeats + 1 times: 2 repeats make three presses.
    QTest::simulateEvent(window.client(), true, key, Qt::NoModifier, QString(), false);
    for (int repeat = 0; repeat < repeats; ++repeat)
        QTest::simulateEvent(window.client(), true, key, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(window.client(), false, key, Qt::NoModifier, QString(), false);
}

// Both parities are needed. If repeats toggled the pick-up, 20 of them would make 21 toggles with
// the first press and end picked up, just as one press does; 19 would make 20 toggles and end put
// down.
void tst_keyboard_play::heldSpaceOrReturnPicksUpOnce_data()
{
    QTest::addColumn<int>("pickUpKey");
    QTest::addColumn<int>("repeats");
    QTest::newRow("space, an even number of repeats") << int(Qt::Key_Space) << 20;
    QTest::newRow("space, an odd number of repeats") << int(Qt::Key_Space) << 19;
    QTest::newRow("return") << int(Qt::Key_Return) << 20;
}

void tst_keyboard_play::heldSpaceOrReturnPicksUpOnce()
{
    QFETCH(int, pickUpKey);
    QFETCH(int, repeats);
    // Takes the cursor by way of 24 and 17 to 10, which holds a marble.
    key(window(), Qt::Key_Space);
    key(window(), Qt::Key_Up);
    key(window(), Qt::Key_Up);
    holdKey(window(), static_cast<Qt::Key>(pickUpKey), repeats);
    QVERIFY(window().cursor()->isPickedUp());
    // And held again, it puts the marble down once.
    holdKey(window(), static_cast<Qt::Key>(pickUpKey), repeats);
    QVERIFY(!window().cursor()->isPickedUp());
}

void tst_keyboard_play::heldArrowJumpsOnce()
{
    key(window(), Qt::Key_Space);
    walkTo(window(), 38);
    key(window(), Qt::Key_Space);
    // A second window gives the expected game: the same single jump, made by drop.
    frmVelmora dropped;
    play::jump(dropped, {38, 24});
    // If the repeats were taken as fresh presses after the landing on 24, they would walk the
    // cursor on to 17, 10 and 3. The check for 24 below rules that out.
    holdKey(window(), Qt::Key_Up, 10);
    QCOMPARE(GameSnapshot::of(window()), GameSnapshot::of(dropped));
    QCOMPARE(window().cursor()->point(), 24);
    // Pressed again, the arrow moves the cursor as before.
    key(window(), Qt::Key_Up);
    QCOMPARE(window().cursor()->point(), 17);
}

void tst_keyboard_play::heldArrowWalksTheCursor()
{
    key(window(), Qt::Key_Space);
    // With nothing picked up, repeats do count: the press goes to 17 and the two repeats to 10 and
    // 3.
    holdKey(window(), Qt::Key_Up, 2);
    QCOMPARE(window().cursor()->point(), 3);
}

// With a screen reader, Qt's bridge keeps the key from the board until the
// reader has seen it, then delivers a copy of it; the board acts when the
// key is first offered, and once only.
void tst_keyboard_play::keyHeldBackByAScreenReaderActsOnce()
{
    key(window(), Qt::Key_Space);
    // Sent directly as the override event that precedes a key press, without the press itself. The
    // board must already move at this point, from 24 to 17.
    QKeyEvent offered(QEvent::ShortcutOverride, Qt::Key_Up, Qt::NoModifier);
    offered.setTimestamp(1000);
    QCoreApplication::sendEvent(window().client(), &offered);
    QCOMPARE(window().cursor()->point(), 17);
    // Posted rather than sent, so it arrives later through the event loop. Qt takes ownership of a
    // posted event, which is why this one is on the heap while the sent ones can live on the
    // stack.
    QCoreApplication::postEvent(window().client(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    QCoreApplication::processEvents();
    // Taking the copy as a second key would have brought the cursor to 10.
    QCOMPARE(window().cursor()->point(), 17);
    // The next key is a key of its own.
    key(window(), Qt::Key_Up);
    QCOMPARE(window().cursor()->point(), 10);
}

// Insert+Up may be the screen reader's own command: the board leaves the
// Up to the reader, and takes it only if the reader passes it on.
void tst_keyboard_play::keyAfterTheReadersModifierWaitsForTheReader()
{
    key(window(), Qt::Key_Space);
    // Both keys are offered with no modifiers set, because Insert is an ordinary key to Qt. The
    // Insert offered just before is thus the sign that the Up may not be meant for the board.
    for (const Qt::Key pressed : {Qt::Key_Insert, Qt::Key_Up}) {
        QKeyEvent offered(QEvent::ShortcutOverride, pressed, Qt::NoModifier);
        offered.setTimestamp(1000);
        QCoreApplication::sendEvent(window().client(), &offered);
    }
    QCOMPARE(window().cursor()->point(), 24);
    // The reader passing the key on is played by a plain key press; now the cursor has to move,
    // one step to 17.
    QKeyEvent passedOn(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(window().client(), &passedOn);
    QCOMPARE(window().cursor()->point(), 17);
    // The key after that is the board's at once again.
    key(window(), Qt::Key_Up);
    // Shows that the waiting ended with that one key: this click acts straight away and goes on
    // from 17 to 10.
    QCOMPARE(window().cursor()->point(), 10);
}

// The signals differ in their arguments, so a row names its signal by the SIGNAL string instead of
// a member pointer. A misspelt signature still compiles and shows up only when the test runs.
void tst_keyboard_play::keyThatChangesNothingSaysWhy_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QByteArray>("signal");
    const int none = int(Qt::NoModifier);
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("space on an empty hole")
        << "" << 24 << int(Qt::Key_Space) << none << QByteArray(SIGNAL(nothingToPickUp(std::int16_t)));
    QTest::newRow("return on an empty hole")
        << "10>24" << 17 << int(Qt::Key_Return) << none << QByteArray(SIGNAL(nothingToPickUp(std::int16_t)));
    QTest::newRow("undo at the start") << "" << 24 << int(Qt::Key_Z) << ctrl << QByteArray(SIGNAL(nothingToUndo()));
    QTest::newRow("redo with nothing taken back")
        << "10>24" << 24 << int(Qt::Key_Y) << ctrl << QByteArray(SIGNAL(nothingToRedo()));
    QTest::newRow("up at the top") << "" << 3 << int(Qt::Key_Up) << none
                                   << QByteArray(SIGNAL(edgeReached(std::int16_t, board::Direction)));
    // 2 is the leftmost hole of the top row; the point to its left lies in the corner block, so
    // this counts as an edge as well.
    QTest::newRow("left into a corner block")
        << "" << 2 << int(Qt::Key_Left) << none << QByteArray(SIGNAL(edgeReached(std::int16_t, board::Direction)));
}

void tst_keyboard_play::keyThatChangesNothingSaysWhy()
{
    QFETCH(QString, moves);
    QFETCH(int, point);
    QFETCH(int, pressed);
    QFETCH(int, modifiers);
    QFETCH(QByteArray, signal);
    for (const board::MoveRecord& move : play::moves(moves))
        play::jump(window(), move);
    key(window(), Qt::Key_Space);
    walkTo(window(), point);
    const GameSnapshot before = GameSnapshot::of(window());
    // Set up after the walk, so nothing told on the way to the point is counted.
    QSignalSpy told(window().keyboard(), signal.constData());
    key(window(), static_cast<Qt::Key>(pressed), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(told.count(), 1);
    QCOMPARE(GameSnapshot::of(window()), before);
    // Besides telling why, the key must leave the cursor in place; this matters for the two edge
    // rows, where the key is an arrow.
    QCOMPARE(window().cursor()->point(), point);
}

void tst_keyboard_play::pickUpDroppedByTheBoardsChangeIsTold_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("undo") << "u";
    QTest::newRow("redo") << "r";
    QTest::newRow("new game") << "n";
}

void tst_keyboard_play::pickUpDroppedByTheBoardsChangeIsTold()
{
    QFETCH(QString, command);
    // Both undo and redo have something to do.
    play::jump(window(), {10, 24});
    play::jump(window(), {15, 17});
    // Of the two jumps one now stands and one is taken back, so either command really changes the
    // board.
    window().UndoMove();
    key(window(), Qt::Key_Space);
    // The marble on 38 is touched by neither 10>24 nor 15>17. The pick-up has to be dropped
    // because the board changed, even though its own marble is where it was.
    walkTo(window(), 38);
    key(window(), Qt::Key_Space);
    QSignalSpy told(window().keyboard(), &KeyboardPlay::pickUpDropped);
    if (command == u"u")
        key(window(), Qt::Key_Z, Qt::ControlModifier);
    else if (command == u"r")
        key(window(), Qt::Key_Y, Qt::ControlModifier);
    else
        window().NewGame();
    QCOMPARE(told.count(), 1);
    QVERIFY(!window().cursor()->isPickedUp());
}

namespace {

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. The channels are made
// linear first, since the weights hold for light and not for the stored values.
double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The pixels round a point's hole that stand out 3:1 from the board's ground.
int pixelsStandingOut(frmVelmora& window, int point)
{
    // grab() renders the widget itself, so the window need not be on the screen.
    const QImage shot = window.client()->grab().toImage();
    const double ground = luminance(window.client()->palette().color(QPalette::Window));
    // The hole's 32 by 32 image widened by 4 on each side gives 40 by 40, 1600 pixels in all.
    // QRect's bottom and right are inclusive, hence the <= in the loops.
    const QRect around =
        QRect(board::imageTopLeft(static_cast<std::int16_t>(point)), QSize(32, 32)).adjusted(-4, -4, 4, 4);
    int count = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            // The cursor's red frame stands out too; only the marble counts.
            const bool frame = colour.red() > 150 && colour.green() < 60 && colour.blue() < 60;
            // The ground is on top of the fraction, so only pixels darker than it can count;
            // lighter ones give less than 1. On a ground of luminance 1, a pixel counts up to
            // 0.30, as 1.05 / 0.35 is 3.
            if (!frame && (ground + 0.05) / (luminance(colour) + 0.05) >= 3.0)
                ++count;
        }
    }
    return count;
}

}

// Picked up, the marble is drawn lifted over a shadow that stands out from
// the board, not only framed.
void tst_keyboard_play::pickedUpMarbleStandsOutFromTheBoard()
{
    key(window(), Qt::Key_Space);
    walkTo(window(), 17);
    // The baseline is taken with the cursor already on 17, so the marble and whatever else is
    // drawn there is in both counts and the difference comes from the pick-up.
    const int framed = pixelsStandingOut(window(), 17);
    key(window(), Qt::Key_Space);
    const int lifted = pixelsStandingOut(window(), 17);
    // The shadow's crescent, not the whole hole: the glass shows above it.
    QVERIFY2(lifted >= framed + 60 && lifted < 500,
             qPrintable(QStringLiteral("%1 pixels against %2").arg(lifted).arg(framed)));
    // Putting the marble down must bring back exactly the baseline, with no shadow left behind.
    key(window(), Qt::Key_Space);
    QCOMPARE(pixelsStandingOut(window(), 17), framed);
}

// Supplies main() with the application object that widgets need. The .moc include has to stay,
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_keyboard_play)
#include "tst_keyboard_play.moc"
