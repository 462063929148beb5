/*
 * Drives the game window through its Game menu and holds the outcome against tables of expected
 * captions, move numbers, cues and snapshots. Most cases put the board in a known state with a
 * short script of moves, undos and redos, clear the cue recorder, act once, and then compare. That
 * clearing has to come between setup and act, or the setup's own cues would be counted. The
 * message box cases need more care: a modal box holds up the code that opened it, so their checks
 * run from a timer inside the box's event loop and carry what they saw out in local variables.
 */
#include "support/GameSnapshot.h"
#include "support/GameWindowTest.h"
#include "support/Play.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using play::kBackground;

namespace {

// The rules as the player reads them, each line closed by CR LF.
const QString kRules = QStringLiteral("Remove as many marbles as possible.\r\n"
                                      "\r\n"
                                      "Legal moves are horizontal or vertical jumps of one marble\r\n"
                                      "over another to an empty hole.\r\n"
                                      "\r\n"
                                      "Just drag a marble and drop it in an empty hole.\r\n"
                                      "The marble that has been jumped over is removed.\r\n"
                                      "\r\n"
                                      "The ultimate challange is to get one marble left\r\n"
                                      "at the same position as the initial empty hole.\r\n");

// Counts the presses that reach any widget of one window.
class PressLog : public QObject {
public:
    // Has to be installed on the application, not on the window: a filter on the window alone
    // would not see presses delivered to its child widgets.
    explicit PressLog(const QWidget* window) : window_(window) {}
    // Tells none from some rather than counting clicks: a press that a widget ignores goes on to
    // its parent and can be counted there again.
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The second of two quick presses arrives as a double click in place of a plain press, so
        // both types count.
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Presses on a box are left out, since a dialog is a window of its own. Receivers that are
        // not widgets, such as the native window object, fail the cast and are left out too.
        if (press && widget != nullptr && widget->window() == window_)
            ++presses;
        // The event goes on to its receiver, so watching does not change what the clicks do.
        return false;
    }

private:
    const QWidget* window_;
};

// Finds a visible dialog that need not be modal, which QApplication::activeModalWidget() would not
// report. Null means that there is nothing to close.
QWidget* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QDialog*>(widget) != nullptr)
            return widget;
    }
    return nullptr;
}

// Runs check with the modal widget that opening() brings up, then closes the
// box it opened, modal or not, whatever check finds, so that no box stays
// open to hold up the test.
void whileBoxIsOpen(const std::function<void()>& opening, const std::function<void(QWidget* modal)>& check)
{
    // The timer is set before opening() because a modal box may not return from there until it is
    // closed. With a delay of 0 it fires as soon as an event loop runs, which is then the box's
    // own.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        check(modal);
        // When no modal widget was found, check has been given null, and a dialog that is open all
        // the same is still closed here.
        if (QWidget* box = modal != nullptr ? modal : openDialog())
            box->close();
    });
    opening();
}

}

// The cases count on a window in its starting state: no moves made, nothing to undo or redo, and
// the sound on. A row that turned the sound off would otherwise upset the next one.
class tst_game_menu : public GameWindowTest {
    Q_OBJECT
public:
    // The window must be shown: the cases open its menus, test whether it is visible, and click
    // through its native window handle, which is null until that window has been created.
    tst_game_menu() : GameWindowTest(Showing::Shown) {}

private slots:
    void topLevelMenusAsBuilt_data();
    void topLevelMenusAsBuilt();
    void gameMenuItemsAsBuilt_data();
    void gameMenuItemsAsBuilt();
    void keysPassOverTheSpacers_data();
    void keysPassOverTheSpacers();
    void undoAndRedoItemsActAsClicks_data();
    void undoAndRedoItemsActAsClicks();
    void soundItemTurnsTheSwitchOver_data();
    void soundItemTurnsTheSwitchOver();
    void cuesFollowTheSoundSwitch_data();
    void cuesFollowTheSoundSwitch();
    void newGameRestoresTheStartAndKeepsTheSound_data();
    void newGameRestoresTheStartAndKeepsTheSound();
    void instructionsBox();
    void boardTakesNoInputWhileABoxIsOpen_data();
    void boardTakesNoInputWhileABoxIsOpen();
    void exitUnloadsTheWindow();
    void altF4UnloadsTheWindow();

private:
    // Looks in the fixture's own window alone. Code that works on a second window calls
    // GameSnapshot::item with that window instead, as run does.
    QAction* item(const char* name) const { return GameSnapshot::item(window(), name); }
    void run(frmVelmora& window, const QString& script, bool byMenu);
    void clickOnWindow(Qt::KeyboardModifiers keys, QPoint clientPoint);
};

// "10>24" drags marble 10 into hole 24; "undo" and "redo" are chosen from the
// menu, or given as Ctrl+click and Shift+click on the background.
void tst_game_menu::run(frmVelmora& window, const QString& script, bool byMenu)
{
    // Empty parts are skipped, so an empty script does nothing and doubled spaces between joined
    // pieces do no harm.
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const std::optional<board::MoveRecord> move = play::moveFromToken(step)) {
            play::jump(window, *move);
            continue;
        }
        // A step that is neither a move nor "undo" is taken for a redo.
        const bool undo = step == QLatin1String("undo");
        // Triggering a disabled item does nothing, so a script may ask for an undo or redo that is
        // not available, just as it may click for one.
        if (byMenu)
            GameSnapshot::item(window, undo ? "mnuUndo" : "mnuRedo")->trigger();
        else
            QTest::mouseClick(window.client(), Qt::LeftButton, undo ? Qt::ControlModifier : Qt::ShiftModifier,
                              kBackground);
    }
}

// A click that comes through the window system, which holds it back from a
// window that a modal box blocks.
void tst_game_menu::clickOnWindow(Qt::KeyboardModifiers keys, QPoint clientPoint)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, keys, play::windowPoint(window(), clientPoint));
}

void tst_game_menu::topLevelMenusAsBuilt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("items");

    // A spacer is a title made of blanks alone over a menu with no items.
    QTest::newRow("left spacer") << 0 << "a" << QString(70, QLatin1Char(' ')) << false << 0;
    QTest::newRow("Game") << 1 << "mnuGame"
                          << "&Game" << true << 7;
    // Unlike the left spacer this one is enabled, so its being passed over by the keys cannot be
    // put down to a disabled title.
    QTest::newRow("right spacer") << 2 << "b" << QString(51, QLatin1Char(' ')) << true << 0;
}

void tst_game_menu::topLevelMenusAsBuilt()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(int, items);

    const auto* bar = window().findChild<QMenuBar*>();
    QVERIFY(bar != nullptr);
    // Checked before the lookup below, which needs a position from 0 to 2.
    QCOMPARE(bar->actions().size(), 3);
    const QAction* title = bar->actions().at(position);
    QVERIFY(title->menu() != nullptr);
    QCOMPARE(title->menu()->objectName(), name);
    QCOMPARE(title->text(), caption);
    QCOMPARE(title->isEnabled(), enabled);
    QCOMPARE(title->menu()->actions().size(), items);
}

void tst_game_menu::keysPassOverTheSpacers_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Right") << Qt::Key_Right;
    QTest::newRow("Left") << Qt::Key_Left;
}

// The spacer menus are never a stop for the keyboard: with the Game menu
// open, Right and Left find no other menu, and it stays open.
void tst_game_menu::keysPassOverTheSpacers()
{
    QFETCH(Qt::Key, key);
    auto* bar = window().findChild<QMenuBar*>();
    auto* game = window().findChild<QMenu*>(QStringLiteral("mnuGame"));
    QVERIFY(bar && game);
    bar->setActiveAction(game->menuAction());
    QTRY_VERIFY(game->isVisible());
    // Three presses, one for each title on the bar, are enough to go right round it, so both
    // spacers would have had their turn from either direction.
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(game, key);
        QCOMPARE(bar->activeAction(), game->menuAction());
        QVERIFY(game->isVisible());
    }
    // Closes the popup again so that it does not stay open past this case.
    QTest::keyClick(game, Qt::Key_Escape);
    QTRY_VERIFY(!game->isVisible());
}

void tst_game_menu::gameMenuItemsAsBuilt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    QTest::newRow("About") << 0 << "mnuAbout"
                           << "&About" << true << false;
    QTest::newRow("Instructions") << 1 << "mnuInstructions"
                                  << "&Instructions" << true << false;
    QTest::newRow("New-Game") << 2 << "mnuNewGame"
                              << "&New-Game" << true << false;
    // Redo and Undo start disabled because no move has been made yet.
    QTest::newRow("Redo") << 3 << "mnuRedo"
                          << "&Redo        (Shift+click)" << false << false;
    QTest::newRow("Undo") << 4 << "mnuUndo"
                          << "&Undo        (Ctrl+click)" << false << false;
    QTest::newRow("Sound") << 5 << "mnuSound"
                           << "&Sound" << true << true;
    QTest::newRow("Exit") << 6 << "mnuExit"
                          << "E&xit" << true << false;
}

void tst_game_menu::gameMenuItemsAsBuilt()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);

    const auto* game = window().findChild<QMenu*>(QStringLiteral("mnuGame"));
    QVERIFY(game != nullptr);
    const QAction* action = game->actions().at(position);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isChecked(), checked);
    // Only the sound switch is a switch.
    QCOMPARE(action->isCheckable(), name == QLatin1String("mnuSound"));
}

void tst_game_menu::undoAndRedoItemsActAsClicks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("moveNo");

    const QString three = play::solution(3);
    const QString all = play::solution(31);
    QTest::newRow("nothing to undo or redo") << "undo redo" << 0;
    QTest::newRow("one move undone") << play::solution(1) + " undo" << 0;
    // 3 moves less 2 undone plus 1 redone gives move 2.
    QTest::newRow("two undone, one redone") << three + " undo undo redo" << 2;
    QTest::newRow("redo past the end") << three + " undo redo redo" << 3;
    // Two undos lead back to move 1 and the new jump makes it 2. The final redo then finds
    // nothing, where a kept redo list would have led to 3.
    QTest::newRow("a new move cuts off redo") << three + " undo undo 19>17 redo" << 2;
    // The 31 undos lead back to move 0 and 31 of the redos forward to 31 again. The 32nd redo has
    // nothing left to do and must change nothing.
    QTest::newRow("a whole game undone and redone")
        << all + " " + QStringList(31, "undo").join(' ') + " " + QStringList(32, "redo").join(' ') << 31;
}

void tst_game_menu::undoAndRedoItemsActAsClicks()
{
    QFETCH(QString, script);
    QFETCH(int, moveNo);

    run(window(), script, false);
    // Snapshot and cues of the clicked run are taken before the recorder is cleared, so that the
    // second list holds the menu run's cues alone.
    const GameSnapshot byClicks = GameSnapshot::of(window());
    const QStringList clickCues = cueRecorder().cues();
    cueRecorder().clear();
    // A second window starts from the beginning, so the same script can be played again in full,
    // this time by the menu.
    frmVelmora other;
    run(other, script, true);

    QCOMPARE(byClicks.moveNo, moveNo);
    QCOMPARE(GameSnapshot::of(other), byClicks);
    QCOMPARE(cueRecorder().cues(), clickCues);
}

void tst_game_menu::soundItemTurnsTheSwitchOver_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("after");

    QTest::newRow("on, chosen once") << true << 1 << false;
    QTest::newRow("on, chosen twice") << true << 2 << true;
    QTest::newRow("off, chosen once") << false << 1 << true;
    QTest::newRow("off, chosen twice") << false << 2 << false;
}

void tst_game_menu::soundItemTurnsTheSwitchOver()
{
    QFETCH(bool, before);
    QFETCH(int, times);
    QFETCH(bool, after);

    // The switch starts on, so one trigger gives the "off" rows their start. The comparison that
    // follows confirms it before the counted triggers begin.
    if (!before)
        item("mnuSound")->trigger();
    QCOMPARE(item("mnuSound")->isChecked(), before);
    for (int time = 0; time < times; ++time)
        item("mnuSound")->trigger();
    QCOMPARE(item("mnuSound")->isChecked(), after);
}

void tst_game_menu::cuesFollowTheSoundSwitch_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("moveNo");
    QTest::addColumn<int>("cues");

    // The setup leaves the game at move 1 with one move to redo: a move or a redo leads to 2, an
    // undo to 0.
    QTest::newRow("move, sound on") << "15>17" << true << 2 << 1;
    QTest::newRow("move, sound off") << "15>17" << false << 2 << 0;
    QTest::newRow("undo, sound on") << "undo" << true << 0 << 1;
    QTest::newRow("undo, sound off") << "undo" << false << 0 << 0;
    QTest::newRow("redo, sound on") << "redo" << true << 2 << 1;
    QTest::newRow("redo, sound off") << "redo" << false << 2 << 0;
}

void tst_game_menu::cuesFollowTheSoundSwitch()
{
    QFETCH(QString, step);
    QFETCH(bool, sound);
    QFETCH(int, moveNo);
    QFETCH(int, cues);

    // One move applied and one undone, so that every step can act.
    run(window(), play::solution(2) + " undo", true);
    if (!sound)
        item("mnuSound")->trigger();
    cueRecorder().clear();

    run(window(), step, true);

    QCOMPARE(window().moveNo(), moveNo);
    // The list holds the drop cue as many times as the row says, so a count of 0 expects an empty
    // list.
    QCOMPARE(cueRecorder().cues(), QStringList(cues, CueRecorder::dropCue()));
}

void tst_game_menu::newGameRestoresTheStartAndKeepsTheSound_data()
{
    QTest::addColumn<bool>("sound");

    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

void tst_game_menu::newGameRestoresTheStartAndKeepsTheSound()
{
    QFETCH(bool, sound);

    // Leaves the game at move 2 with the third move open to redo, so a new game has both a
    // position and a redo to clear.
    run(window(), play::solution(3) + " undo", true);
    if (!sound)
        item("mnuSound")->trigger();
    cueRecorder().clear();

    item("mnuNewGame")->trigger();
    QCOMPARE(GameSnapshot::of(window()), expected::game({}, {}, 24, false, false, sound));
    // The move that could have been redone is gone.
    run(window(), QStringLiteral("redo"), false);
    QCOMPARE(GameSnapshot::of(window()), expected::game({}, {}, 24, false, false, sound));
    // Neither the new game nor the redo that finds nothing gives a cue, even in the row with the
    // sound on.
    QCOMPARE(cueRecorder().cues(), QStringList());
}

void tst_game_menu::instructionsBox()
{
    // After the box has closed this pointer is only tested for null. Everything compared later is
    // copied out while the box is open.
    const QMessageBox* shown = nullptr;
    QString title;
    QString text;
    // The starting values of icon and modality differ from the expected ones, so a value that was
    // never read could not pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;

    whileBoxIsOpen([this] { item("mnuInstructions")->trigger(); },
                   [&](QWidget* box) {
                       shown = qobject_cast<QMessageBox*>(box);
                       // Only leaves the lambda. The failure is reported after the box has been
                       // closed, by the test on the same pointer below.
                       if (shown == nullptr)
                           return;
                       title = shown->windowTitle();
                       text = shown->text();
                       icon = shown->icon();
                       buttons = shown->standardButtons();
                       // Counted apart from the standard buttons, which would not show an
                       // additional button of another kind.
                       buttonCount = shown->buttons().size();
                       modality = shown->windowModality();
                   });

    QVERIFY(shown != nullptr);
    QCOMPARE(title, QStringLiteral("Velmora playing instructions"));
    QCOMPARE(text.toUtf8(), kRules.toUtf8());
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(buttonCount, 1);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_game_menu::boardTakesNoInputWhileABoxIsOpen_data()
{
    QTest::addColumn<QString>("menuItem");

    QTest::newRow("instructions") << "mnuInstructions";
    QTest::newRow("about") << "mnuAbout";
}

void tst_game_menu::boardTakesNoInputWhileABoxIsOpen()
{
    QFETCH(QString, menuItem);

    // Undo and redo both open, so that either click would show.
    run(window(), play::solution(2) + " undo", true);
    const GameSnapshot before = GameSnapshot::of(window());
    cueRecorder().clear();
    // Installed after the setup moves, so that their presses are not counted.
    PressLog log(&window());
    qApp->installEventFilter(&log);

    bool boxWasOpen = false;
    GameSnapshot during;
    const QPoint emptyHole = window().holeImage(10)->geometry().center();
    const QPoint marble = window().marbleImage(3)->geometry().center();
    whileBoxIsOpen([&] { item(menuItem.toLatin1().constData())->trigger(); },
                   [&](QWidget* box) {
                       // A box that is not modal arrives here as null and fails the case.
                       boxWasOpen = box != nullptr && box->window() != &window();
                       // Three clicks that would each mean something else to a free board: an
                       // undo, a redo on an empty hole, and a press on a marble.
                       clickOnWindow(Qt::ControlModifier, kBackground);
                       clickOnWindow(Qt::ShiftModifier, emptyHole);
                       clickOnWindow(Qt::NoModifier, marble);
                       during = GameSnapshot::of(window());
                   });
    qApp->removeEventFilter(&log);

    QVERIFY(boxWasOpen);
    QCOMPARE(log.presses, 0);
    QCOMPARE(during, before);
    // Compared a second time after closing, in case a click was held back and delivered late.
    QCOMPARE(GameSnapshot::of(window()), before);
    QCOMPARE(cueRecorder().count(), 0);

    // The same click once the box is closed does reach the board.
    clickOnWindow(Qt::ControlModifier, kBackground);
    // From move 1 the undo leads to 0. This shows that such clicks do arrive, without which the
    // checks above would pass for clicks that went nowhere.
    QCOMPARE(window().moveNo(), 0);
}

void tst_game_menu::exitUnloadsTheWindow()
{
    QSignalSpy unloaded(&window(), &frmVelmora::unloaded);
    item("mnuExit")->trigger();
    // Exactly one signal: leaving by the menu must not announce the unloading twice.
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!window().isVisible());
}

// Handled by the window itself, for desktops whose window manager binds no
// Alt+F4.
void tst_game_menu::altF4UnloadsTheWindow()
{
    QSignalSpy unloaded(&window(), &frmVelmora::unloaded);
    window().activateWindow();
    // Activation comes later through the event loop, so the key is held until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!window().isVisible());
}

QTEST_MAIN(tst_game_menu)
#include "tst_game_menu.moc"
