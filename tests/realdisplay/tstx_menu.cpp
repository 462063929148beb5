// Undo and redo by Ctrl+click and Shift+click, the Game menu by mouse and by
// its access keys, and the two boxes it opens, on a real X server with input
// through xdotool: what the windows show, what the sound server plays, what
// the desktop is asked to open, and how the program ends.
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "GameMenu.h"
#include "PlayedGame.h"
#include "RecordingOpener.h"
#include "ToolRun.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QTest>
#include <memory>

using namespace boardpixels;
using namespace std::chrono_literals;
using gamemenu::Item;

Q_DECLARE_METATYPE(gamemenu::Item)

namespace {

const QString kInstructionsTitle = QStringLiteral("Velmora playing instructions");
const QString kAboutTitle = QStringLiteral("Velmora");
const QPoint kBackground = kClientOrigin + play::kBackground;

// The About box's controls, in its client area at 15 twips per pixel.
const QSize kAboutSize(249, 197);
const QRect kIcon(8, 8, 32, 32);
const QRect kTitle(54, 8, 184, 16);
const QRect kWebLink(56, 96, 155, 17);
const QRect kMailLink(56, 136, 130, 17);
// The middles of the box, frame included, and of the window, apart by no
// more than the rounding of odd sizes and frames.
constexpr int kCentredWithin = 2;

bool isText(QColor colour)
{
    return colour.lightness() < 100;
}

// The marble's blues, unlike the dialog's greys.
bool isMarbleBlue(QColor colour)
{
    return colour.blue() >= colour.red() + 60 && colour.green() >= colour.red();
}

bool isLinkBlue(QColor colour)
{
    return colour.blue() >= 200 && colour.red() <= 80 && colour.green() <= 80;
}

bool isLinkRed(QColor colour)
{
    return colour.red() >= 200 && colour.green() <= 80 && colour.blue() <= 80;
}

// Two presses at one place in quick succession are a double-click, whose
// second press the board does not act on; a player clicking again has moved
// a little.
QPoint nudged(QPoint place, int click)
{
    return place + QPoint(0, click % 2 == 0 ? -8 : 8);
}

}

class GameMenuOnScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ctrlAndShiftClickUndoAndRedo_data();
    void ctrlAndShiftClickUndoAndRedo();
    void menuCommandsActOnTheGame_data();
    void menuCommandsActOnTheGame();
    void soundItemSilencesUndoAndRedo_data();
    void soundItemSilencesUndoAndRedo();
    void gameMenuOpensUnderItsTitle();
    void altAloneThenDownOpensTheGameMenu();
    void windowHasTheKeyboardFromTheStart();
    void boxOpensAndClosesWithItsKey_data();
    void boxOpensAndClosesWithItsKey();
    void aboutBoxShowsIconTitleAndLinks();
    void aboutLinkTurnsRedAndOpensItsAddressOnce_data();
    void aboutLinkTurnsRedAndOpensItsAddressOnce();
    void heldKeyOnALinkOpensItOnce_data();
    void heldKeyOnALinkOpensItOnce();
    void exitEndsTheProgramWithStatusZero_data();
    void exitEndsTheProgramWithStatusZero();

private:
    [[nodiscard]] bool choose(Item item, bool byMouse) const;
    // Ctrl+click or Shift+click there, and the same on paper.
    [[nodiscard]] bool undoByClick(QPoint place);
    [[nodiscard]] bool redoByClick(QPoint place);
    // The board's first empty hole, on paper.
    int emptyHole() const;

    RecordingOpener desktop_;
    std::unique_ptr<X11Harness> x11_;
    std::unique_ptr<PlayedGame> game_;
};

void GameMenuOnScreenTest::init()
{
    QVERIFY(desktop_.create());
    const QProcessEnvironment environment = desktop_.environment();

    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start(X11Harness::programPath(), environment));
    game_ = std::make_unique<PlayedGame>(*x11_);
    QCOMPARE(game_->shown(), game_->expected());
}

void GameMenuOnScreenTest::cleanup()
{
    game_.reset();
    x11_.reset();
    desktop_.clear();
}

bool GameMenuOnScreenTest::choose(Item item, bool byMouse) const
{
    return byMouse ? gamemenu::chooseByMouse(*x11_, item) : gamemenu::chooseByKeys(*x11_, item);
}

bool GameMenuOnScreenTest::undoByClick(QPoint place)
{
    game_->paper().undo();
    return x11_->click(place, Qt::LeftButton, Qt::ControlModifier);
}

bool GameMenuOnScreenTest::redoByClick(QPoint place)
{
    game_->paper().redo();
    return x11_->click(place, Qt::LeftButton, Qt::ShiftModifier);
}

int GameMenuOnScreenTest::emptyHole() const
{
    int point = 0;
    while (!ReferenceGame::onCross(point) || game_->paper().marbles().test(static_cast<std::size_t>(point)))
        ++point;
    return point;
}

void GameMenuOnScreenTest::ctrlAndShiftClickUndoAndRedo_data()
{
    QTest::addColumn<bool>("onEmptyHole");
    QTest::newRow("on the background") << false;
    QTest::newRow("on an empty hole") << true;
}

void GameMenuOnScreenTest::ctrlAndShiftClickUndoAndRedo()
{
    QFETCH(bool, onEmptyHole);
    QVERIFY(game_->jump(play::kSolution.first(2)));
    QCOMPARE(game_->shown(), game_->expected());

    AudioRecorder recorder;
    QVERIFY(recorder.start());
    // Back to the start and once more, where there is nothing to undo; then
    // forward to the end and once more.
    const QList<Qt::KeyboardModifier> clicks{Qt::ControlModifier, Qt::ControlModifier, Qt::ControlModifier,
                                             Qt::ShiftModifier,   Qt::ShiftModifier,   Qt::ShiftModifier};
    for (int click = 0; click < clicks.size(); ++click) {
        const QPoint place = nudged(onEmptyHole ? pointCentre(emptyHole()) : kBackground, click);
        QVERIFY(clicks[click] == Qt::ControlModifier ? undoByClick(place) : redoByClick(place));
        QCOMPARE(game_->shown(), game_->expected());
    }
    recorder.waitForSounds(4);
    QVERIFY(recorder.stop());
    // Each undo and redo that acted, and only those.
    QVERIFY2(recorder.bursts().size() == 4, qPrintable(recorder.burstsText()));
}

void GameMenuOnScreenTest::menuCommandsActOnTheGame_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<bool>("byMouse");
    for (const bool byMouse : {true, false}) {
        const char* way = byMouse ? "by mouse" : "by keys";
        QTest::addRow("New-Game %s", way) << Item::NewGame << byMouse;
        QTest::addRow("Undo %s", way) << Item::Undo << byMouse;
        QTest::addRow("Redo %s", way) << Item::Redo << byMouse;
    }
}

void GameMenuOnScreenTest::menuCommandsActOnTheGame()
{
    QFETCH(Item, item);
    QFETCH(bool, byMouse);
    // Three moves, the last taken back: every command has something to do.
    QVERIFY(game_->jump(play::kSolution.first(3)));
    QVERIFY(undoByClick(kBackground));
    QCOMPARE(game_->shown(), game_->expected());

    QVERIFY(choose(item, byMouse));
    if (item == Item::NewGame)
        game_->paper().newGame();
    else if (item == Item::Undo)
        game_->paper().undo();
    else
        game_->paper().redo();
    QCOMPARE(game_->shown(), game_->expected());
}

void GameMenuOnScreenTest::soundItemSilencesUndoAndRedo_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("by mouse") << true;
    QTest::newRow("by keys") << false;
}

void GameMenuOnScreenTest::soundItemSilencesUndoAndRedo()
{
    QFETCH(bool, byMouse);
    QVERIFY(game_->jump(play::kSolution.first(2)));
    QCOMPARE(game_->shown(), game_->expected());

    QVERIFY(choose(Item::Sound, byMouse));
    AudioRecorder silent;
    QVERIFY(silent.start());
    QVERIFY(undoByClick(nudged(kBackground, 0)));
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(redoByClick(nudged(kBackground, 1)));
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(silent.stop());
    QVERIFY2(silent.bursts().isEmpty(), qPrintable(silent.burstsText()));

    // Switched on again, the same undo is heard.
    QVERIFY(choose(Item::Sound, byMouse));
    AudioRecorder heard;
    QVERIFY(heard.start());
    QVERIFY(undoByClick(nudged(kBackground, 0)));
    QCOMPARE(game_->shown(), game_->expected());
    heard.waitForSounds(1);
    QVERIFY(heard.stop());
    QVERIFY2(heard.bursts().size() == 1, qPrintable(heard.burstsText()));
}

void GameMenuOnScreenTest::gameMenuOpensUnderItsTitle()
{
    const QString menu = gamemenu::openByMouse(*x11_);
    QVERIFY(!menu.isEmpty());
    const QRect place = x11_->placeOf(menu);
    // Its top on the menu bar's lower edge, its left edge that of the title.
    const bool underTheTitle = std::abs(place.top() - kClientOrigin.y()) <= 2 && place.left() <= gamemenu::kTitle.x()
        && place.left() >= gamemenu::kTitle.x() - 40;
    QVERIFY2(
        underTheTitle,
        qPrintable(QStringLiteral("the menu popped up at %1,%2 of the window").arg(place.left()).arg(place.top())));
}

// Alt alone brings the keyboard to the Game menu's title, not to a spacer's
// blank one, so that Down opens the Game menu.
void GameMenuOnScreenTest::altAloneThenDownOpensTheGameMenu()
{
    QVERIFY(x11_->activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt")));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Down")));
    const QString menu = x11_->waitForWindow();
    QVERIFY(!menu.isEmpty());
    const QRect place = x11_->placeOf(menu);
    QVERIFY2(std::abs(place.left() - gamemenu::kTitle.x()) <= 40,
             qPrintable(QStringLiteral("a menu popped up at %1,%2 of the window").arg(place.left()).arg(place.top())));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape Escape")));
    QVERIFY(x11_->waitUntilClosed(menu));
}

// The menu's keys work before the player has clicked anywhere.
void GameMenuOnScreenTest::windowHasTheKeyboardFromTheStart()
{
    QVERIFY(X11Harness::waitForFocus(x11_->windowId()));
}

void GameMenuOnScreenTest::boxOpensAndClosesWithItsKey_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("Instructions by keys, closed with Esc")
        << Item::Instructions << false << kInstructionsTitle << QStringLiteral("Escape");
    QTest::newRow("Instructions by mouse, closed with Enter")
        << Item::Instructions << true << kInstructionsTitle << QStringLiteral("Return");
    QTest::newRow("About by keys, closed with Enter")
        << Item::About << false << kAboutTitle << QStringLiteral("Return");
    QTest::newRow("About by mouse, closed with Esc") << Item::About << true << kAboutTitle << QStringLiteral("Escape");
}

void GameMenuOnScreenTest::boxOpensAndClosesWithItsKey()
{
    QFETCH(Item, item);
    QFETCH(bool, byMouse);
    QFETCH(QString, title);
    QFETCH(QString, closeKey);
    QVERIFY(choose(item, byMouse));
    const QString box = x11_->waitForWindow(title);
    QVERIFY(!box.isEmpty());
    // A compositing window manager may show the box a few frames before its
    // text is drawn: wait for the text, not for a pause.
    const QImage shot = X11Harness::steadyWindowShot(
        box, [](const QImage& candidate) { return countPixels(candidate, candidate.rect(), isText) >= 100; });
    QVERIFY(countPixels(shot, shot.rect(), isText) >= 100);

    // The window manager gives the box the keyboard, as the player expects.
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(closeKey));
    QVERIFY(x11_->waitUntilClosed(box));
    // The keyboard comes back to the board, and the game goes on.
    QVERIFY(X11Harness::waitForFocus(x11_->windowId()));
    QVERIFY(game_->jump(play::kSolution[0]));
    QCOMPARE(game_->shown(), game_->expected());
}

void GameMenuOnScreenTest::aboutBoxShowsIconTitleAndLinks()
{
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::About));
    const QString box = x11_->waitForWindow(kAboutTitle);
    QVERIFY(!box.isEmpty());
    const QImage shot = X11Harness::steadyWindowShot(box, [](const QImage& candidate) {
        return countPixels(candidate, kIcon, isMarbleBlue) >= 150 && countPixels(candidate, kTitle, isText) >= 30;
    });
    QCOMPARE(shot.size(), kAboutSize);
    QVERIFY(countPixels(shot, kIcon, isMarbleBlue) >= 150);
    QVERIFY(countPixels(shot, kTitle, isText) >= 30);
    for (const QRect& link : {kWebLink, kMailLink}) {
        QVERIFY(countPixels(shot, link, isLinkBlue) >= 20);
        QCOMPARE(countPixels(shot, link, isLinkRed), 0);
    }
    const QRect windowFrame = X11Harness::frameGeometry(x11_->windowId());
    const QPoint offCentre =
        X11Harness::waitForFrameCentredOn(box, windowFrame, kCentredWithin).center() - windowFrame.center();
    QVERIFY2(
        std::abs(offCentre.x()) <= kCentredWithin && std::abs(offCentre.y()) <= kCentredWithin,
        qPrintable(QStringLiteral("the box's middle is %1,%2 off the board's").arg(offCentre.x()).arg(offCentre.y())));
}

void GameMenuOnScreenTest::aboutLinkTurnsRedAndOpensItsAddressOnce_data()
{
    QTest::addColumn<QRect>("link");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("doubleClicked");
    for (const bool doubleClicked : {false, true}) {
        const char* how = doubleClicked ? "double-clicked" : "clicked";
        QTest::addRow("web page %s", how) << kWebLink << QStringLiteral(VELMORA_WEB_ADDRESS) << doubleClicked;
        QTest::addRow("e-mail %s", how) << kMailLink << QStringLiteral("mailto:" VELMORA_EMAIL_ADDRESS)
                                        << doubleClicked;
    }
}

void GameMenuOnScreenTest::aboutLinkTurnsRedAndOpensItsAddressOnce()
{
    QFETCH(QRect, link);
    QFETCH(QString, address);
    QFETCH(bool, doubleClicked);
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::About));
    const QString box = x11_->waitForWindow(kAboutTitle);
    QVERIFY(!box.isEmpty());
    const QPoint onLink = x11_->placeOf(box).topLeft() + link.topLeft() + QPoint(12, link.height() / 2);

    if (doubleClicked) {
        QVERIFY(!X11Harness::steadyWindowShot(box).isNull());
        QVERIFY(x11_->doubleClick(onLink));
    } else {
        QVERIFY(x11_->press(onLink));
        const QImage held = X11Harness::steadyWindowShot(
            box, [&](const QImage& shot) { return countPixels(shot, link, isLinkRed) >= 20; });
        QVERIFY(!held.isNull());
        QCOMPARE(countPixels(held, link, isLinkBlue), 0);
        QVERIFY(x11_->release(onLink));
    }
    const QImage released = X11Harness::steadyWindowShot(
        box, [&](const QImage& shot) { return countPixels(shot, link, isLinkBlue) >= 20; });
    QVERIFY(!released.isNull());
    QCOMPARE(countPixels(released, link, isLinkRed), 0);

    // The opener runs on its own; by the time the box has been closed a
    // second call from the same click would have come too.
    QVERIFY(QTest::qWaitFor([this] { return !desktop_.opened().isEmpty(); }, 20000));
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(box));
    QCOMPARE(desktop_.opened(), QStringList{QLatin1Char('[') + address + QLatin1Char(']')});
}

void GameMenuOnScreenTest::heldKeyOnALinkOpensItOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("Space") << QStringLiteral("space");
}

// Held long enough for the X server to repeat it many times, the key opens
// the link it is pressed on once, as one click does.
void GameMenuOnScreenTest::heldKeyOnALinkOpensItOnce()
{
    QFETCH(QString, key);
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::About));
    const QString box = x11_->waitForWindow(kAboutTitle);
    QVERIFY(!box.isEmpty());
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Tab")));
    QVERIFY(X11Harness::holdKey(key));
    QVERIFY(QTest::qWaitFor([this] { return !desktop_.opened().isEmpty(); }, 20000));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(box));
    QCOMPARE(desktop_.opened(), QStringList{QStringLiteral("[" VELMORA_WEB_ADDRESS "]")});
}

void GameMenuOnScreenTest::exitEndsTheProgramWithStatusZero_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("by mouse") << true;
    QTest::newRow("by keys") << false;
}

void GameMenuOnScreenTest::exitEndsTheProgramWithStatusZero()
{
    QFETCH(bool, byMouse);
    QVERIFY(choose(Item::Exit, byMouse));
    QVERIFY(x11_->waitForExit(20s));
    QCOMPARE(x11_->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x11_->process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(GameMenuOnScreenTest)
#include "tstx_menu.moc"
