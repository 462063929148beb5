/*
 * Plays moves and clicks with Ctrl or Shift in a shown game window, then compares the whole state
 * of the game and the cues it played with what they should be. A script of short steps goes
 * through run, which drags marbles, clicks or starts a new game, and target finds the widget that
 * a click is meant for. The scenarios follow long runs of undo and redo, while the second test
 * sets up a game where both are possible and tries a single press on it. Each row expects to begin
 * with a new game.
 */
#include "support/GameSnapshot.h"
#include "support/GameWindowTest.h"
#include "support/Play.h"

#include <QtTest>
#include <memory>

using play::kBackground;

namespace {

// The steps are joined by single blanks as run splits them: "ctrl" three times gives "ctrl ctrl
// ctrl".
QString repeated(const QString& step, int times)
{
    return QStringList(times, step).join(QLatin1Char(' '));
}

}

class tst_undo_redo : public GameWindowTest {
    Q_OBJECT
public:
    // The window has to be shown, since the double-click in run is sent to its native window
    // handle and not to a widget.
    tst_undo_redo() : GameWindowTest(Showing::Shown) {}

private slots:
    void scenario_data();
    void scenario();
    void pressActsOnlyWithCtrlOrShiftAlone_data();
    void pressActsOnlyWithCtrlOrShiftAlone();

private:
    void run(const QString& script);
    QWidget* target(const QString& place) const;
};

// The background, the lowest-numbered empty hole, or the lowest-numbered
// marble: what a press at that place reaches.
QWidget* tst_undo_redo::target(const QString& place) const
{
    if (place == QLatin1String("background"))
        return window().client();
    // The marbles are looked up at the time of the press, so the answer changes as a script goes
    // on. After 10>24 the lowest empty hole is 10, the one the marble has just left.
    const QList<int> marbles = GameSnapshot::of(window()).marbles;
    for (std::int16_t point = 1; point < 49; ++point) {
        // Not every number from 1 to 48 has a hole on the board, and those without one are passed
        // over.
        if (window().holeImage(point) == nullptr)
            continue;
        const bool hasMarble = marbles.contains(point);
        if (place == QLatin1String("hole") && !hasMarble)
            return window().holeImage(point);
        if (place == QLatin1String("marble") && hasMarble)
            return window().marbleImage(point);
    }
    // No such place on the board, or a word that is none of the three. The callers check for it
    // before they click.
    return nullptr;
}

// Steps apart by blanks: "10>24" drags marble 10 into hole 24; "ctrl" and
// "shift" are left-button clicks on the background with that key held, and
// "ctrl@hole" and "shift@hole" the same on an empty hole; "ctrl-dbl" is a
// double-click on the background with Ctrl, as the window system delivers
// it; "new" starts a new game.
void tst_undo_redo::run(const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A step is tried as a move first. The named steps do not read as moves, so they fall
        // through to the branches below.
        if (const std::optional<board::MoveRecord> move = play::moveFromToken(step)) {
            play::jump(window(), *move);
        } else if (step == QLatin1String("new")) {
            window().NewGame();
        } else if (step == QLatin1String("ctrl-dbl")) {
            QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                               play::windowPoint(window(), kBackground));
        } else {
            // "ctrl@hole" splits into the key and the place. "ctrl" alone has one part, and its
            // place is then the background.
            const QStringList parts = step.split(QLatin1Char('@'));
            const Qt::KeyboardModifiers key =
                parts[0] == QLatin1String("ctrl") ? Qt::ControlModifier : Qt::ShiftModifier;
            QWidget* widget = target(parts.size() > 1 ? parts[1] : QStringLiteral("background"));
            QVERIFY2(widget != nullptr, qPrintable(step));
            // For a null point QTest clicks the middle of the widget, which is right for a hole.
            // On the background the click goes to kBackground instead.
            QTest::mouseClick(widget, Qt::LeftButton, key, widget == window().client() ? kBackground : QPoint());
        }
    }
}

void tst_undo_redo::scenario_data()
{
    QTest::addColumn<QString>("script");
    // The moves in effect at the end.
    QTest::addColumn<QString>("applied");
    // The moves the game still remembers, in effect or undone. Those beyond the applied ones are
    // what Shift can bring back.
    QTest::addColumn<QString>("records");
    // The hole that shows the count: the one jumped over by the last move in effect, or 24 when
    // there is none. With 10>24 and 15>17 in effect it is 16.
    QTest::addColumn<int>("counterAt");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("redo");
    // One drop cue for each move, undo and redo that takes effect. A click that does nothing adds
    // none, and neither does a new game.
    QTest::addColumn<int>("cues");

    const QString one = play::solution(1);
    const QString two = play::solution(2);
    const QString three = play::solution(3);
    const QString all = play::solution(31);
    // The moves' points: 10>24 over 17, 15>17 over 16, 2>16 over 9.

    QTest::newRow("new game: clicks do nothing") << "ctrl shift ctrl@hole shift@hole"
                                                 << ""
                                                 << "" << 24 << false << false << 0;
    // Three moves and one undo give the four cues. The new game forgets the records, so the clicks
    // after it have nothing to undo or redo.
    QTest::newRow("new game after moves: clicks do nothing") << three + " ctrl new ctrl shift"
                                                             << ""
                                                             << "" << 24 << false << false << 4;
    QTest::newRow("one move, ctrl: the start") << one + " ctrl"
                                               << "" << one << 24 << false << true << 2;
    QTest::newRow("one move, ctrl on the emptied hole: the start") << one + " ctrl@hole"
                                                                   << "" << one << 24 << false << true << 2;
    QTest::newRow("one move undone, ctrl again does nothing") << one + " ctrl ctrl"
                                                              << "" << one << 24 << false << true << 2;
    // Only 10>24 is left in effect, so the count is back at 17, the hole that the undone 15>17 had
    // jumped into.
    QTest::newRow("two moves, ctrl: count in the second target")
        << two + " ctrl" << one << two << 17 << true << true << 3;
    // Three moves, three undos and two redos make eight cues. The third move is still on record,
    // so redo stays possible.
    QTest::newRow("three undone, two redone")
        << three + " ctrl ctrl ctrl shift shift" << two << three << 16 << true << true << 8;
    QTest::newRow("three undone, three redone")
        << three + " ctrl ctrl ctrl shift shift shift" << three << three << 9 << true << false << 9;
    QTest::newRow("redone to the end, shift again does nothing")
        << one + " ctrl shift shift" << one << one << 17 << true << false << 3;
    QTest::newRow("shift on an empty hole redoes")
        << two + " ctrl shift@hole" << two << two << 16 << true << false << 4;
    // After two undos only 10>24 is in effect. The move 19>17 over 18 then takes the place of the
    // two undone moves, so the clicks with Shift find nothing and the cues stay at 3 + 2 + 1 = 6.
    QTest::newRow("two of three undone, another move cuts off redo") << three + " ctrl ctrl 19>17 shift shift@hole"
                                                                     << "10>24 19>17"
                                                                     << "10>24 19>17" << 18 << true << false << 6;
    // Both presses of a double-click carry Ctrl, yet only one undo may come of them: two moves and
    // one undo are three cues. A second undo would make four and leave no move in effect.
    QTest::newRow("ctrl double-click undoes one move") << two + " ctrl-dbl" << one << two << 17 << true << true << 3;
    QTest::newRow("two ctrl double-clicks undo two moves")
        << three + " ctrl-dbl ctrl-dbl" << one << three << 17 << true << true << 5;
    QTest::newRow("31 undone") << all + " " + repeated("ctrl", 31) << "" << all << 24 << false << true << 62;
    // The 31 after the moves is the number of a hole and not their count. The cues are 31 moves,
    // 31 undos and 31 redos, 93 in all.
    QTest::newRow("31 undone, 31 redone")
        << all + " " + repeated("ctrl", 31) + " " + repeated("shift", 31) << all << all << 31 << true << false << 93;
}

void tst_undo_redo::scenario()
{
    QFETCH(QString, script);
    QFETCH(QString, applied);
    QFETCH(QString, records);
    QFETCH(int, counterAt);
    QFETCH(bool, undo);
    QFETCH(bool, redo);
    QFETCH(int, cues);

    run(script);

    QCOMPARE(GameSnapshot::of(window()),
             expected::game(play::moves(applied), play::moves(records), counterAt, undo, redo));
    // The whole list is compared, so a cue of another kind fails as well as a wrong number of
    // them.
    QCOMPARE(cueRecorder().cues(), QStringList(cues, CueRecorder::dropCue()));
}

void tst_undo_redo::pressActsOnlyWithCtrlOrShiftAlone_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("effect");

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers none;

    QTest::newRow("ctrl, left, background") << ctrl << Qt::LeftButton << "background"
                                            << "undo";
    QTest::newRow("ctrl, right, background") << ctrl << Qt::RightButton << "background"
                                             << "undo";
    // The button does not matter, only the key: left, right, middle and back all act.
    QTest::newRow("ctrl, middle, hole") << ctrl << Qt::MiddleButton << "hole"
                                        << "undo";
    QTest::newRow("shift, left, hole") << shift << Qt::LeftButton << "hole"
                                       << "redo";
    QTest::newRow("shift, right, background") << shift << Qt::RightButton << "background"
                                              << "redo";
    QTest::newRow("shift, back button, background") << shift << Qt::BackButton << "background"
                                                    << "redo";
    QTest::newRow("plain, left, background") << none << Qt::LeftButton << "background"
                                             << "nothing";
    QTest::newRow("plain, right, hole") << none << Qt::RightButton << "hole"
                                        << "nothing";
    QTest::newRow("alt, background") << alt << Qt::LeftButton << "background"
                                     << "nothing";
    // With both keys held neither undo nor redo wins.
    QTest::newRow("ctrl+shift, background") << (ctrl | shift) << Qt::LeftButton << "background"
                                            << "nothing";
    QTest::newRow("ctrl+shift, hole") << (ctrl | shift) << Qt::LeftButton << "hole"
                                      << "nothing";
    QTest::newRow("ctrl+alt, background") << (ctrl | alt) << Qt::LeftButton << "background"
                                          << "nothing";
    QTest::newRow("shift+alt, hole") << (shift | alt) << Qt::LeftButton << "hole"
                                     << "nothing";
    QTest::newRow("ctrl+shift+alt, background") << (ctrl | shift | alt) << Qt::LeftButton << "background"
                                                << "nothing";
    // Lock-like states ride along in the modifiers and count for nothing.
    QTest::newRow("ctrl with keypad, background") << (ctrl | Qt::KeypadModifier) << Qt::LeftButton << "background"
                                                  << "undo";
    QTest::newRow("shift with group switch, hole") << (shift | Qt::GroupSwitchModifier) << Qt::LeftButton << "hole"
                                                   << "redo";
    QTest::newRow("keypad alone, background")
        << Qt::KeyboardModifiers(Qt::KeypadModifier) << Qt::LeftButton << "background"
        << "nothing";
    // The keypad state is set aside first, which leaves Ctrl and Shift together, and those do
    // nothing.
    QTest::newRow("ctrl+shift with keypad, background")
        << (ctrl | shift | Qt::KeypadModifier) << Qt::LeftButton << "background"
        << "nothing";
    // A press on a marble drags it and never undoes or redoes.
    QTest::newRow("ctrl, left, marble") << ctrl << Qt::LeftButton << "marble"
                                        << "nothing";
    QTest::newRow("ctrl, right, marble") << ctrl << Qt::RightButton << "marble"
                                         << "nothing";
    QTest::newRow("shift, left, marble") << shift << Qt::LeftButton << "marble"
                                         << "nothing";
}

void tst_undo_redo::pressActsOnlyWithCtrlOrShiftAlone()
{
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, place);
    QFETCH(QString, effect);

    // Both undo and redo are open: 10>24 is applied and 15>17 undone.
    const QList<board::MoveRecord> records = play::moves(play::solution(2));
    run(play::solution(2) + " ctrl");
    // The two moves and the undo have played three cues already. They are cleared so that the
    // count at the end is that of the one press.
    cueRecorder().clear();

    QWidget* widget = target(place);
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, button, keys, widget == window().client() ? kBackground : QPoint());

    GameSnapshot after;
    // Undo takes back 10>24 and leaves no move in effect, with the count at 24. Redo brings 15>17
    // back, with the count at 16. Otherwise the game must be just as it was set up, with the first
    // of two recorded moves in effect and the count at 17.
    if (effect == QLatin1String("undo"))
        after = expected::game({}, records, 24, false, true);
    else if (effect == QLatin1String("redo"))
        after = expected::game(records, records, 16, true, false);
    else
        after = expected::game(records.first(1), records, 17, true, true);
    QCOMPARE(GameSnapshot::of(window()), after);
    // A press that does nothing must also be silent, which the comparison of the state would not
    // show.
    QCOMPARE(cueRecorder().count(), effect == QLatin1String("nothing") ? 0 : 1);
}

QTEST_MAIN(tst_undo_redo)
#include "tst_undo_redo.moc"
