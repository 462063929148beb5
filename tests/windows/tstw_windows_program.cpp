// The Windows program, as the Windows build deploys it, under Wine on the
// session's X server, window manager and sound server, played as a player
// plays it: its round window, a move and its cue through Wine's sound
// driver, undo and redo by click, a game by keys alone, the Game menu by its
// key, the About box's links handed to the desktop through Wine, Exit; two
// games at once, each its own; without its Drop.wav, silence and no
// complaint, until the file is back; started from a Wayland desktop, the
// same window and nothing said; and in the language of the Windows it runs
// on.
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "GameMenu.h"
#include "PlayedGame.h"
#include "RecordingOpener.h"
#include "WinePrefix.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace boardpixels;
using namespace std::chrono_literals;
using gamemenu::Item;

namespace {

const QPoint kBackground = kClientOrigin + play::kBackground;
// Below it, far enough that a second click is no double-click.
const QPoint kOtherBackground = kBackground + QPoint(0, 16);
const QString kAboutTitle = QStringLiteral("Velmora");
// The About box's links, in its client area.
const QPoint kOnWebLink(68, 104);
const QPoint kOnMailLink(68, 144);

// Copies the folder and all it holds; false if anything failed.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator entries(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

}

class WindowsProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rootShowsOutsideTheDisc_data();
    void rootShowsOutsideTheDisc();
    void legalDragJumpsAndIsHeard();
    void ctrlClickUndoesAndShiftClickRedoes();
    void keysPlayUndoAndRedo();
    void altGOpensTheGameMenuUnderItsTitle();
    void aboutLinkReachesTheDesktop_data();
    void aboutLinkReachesTheDesktop();
    void exitEndsTheProgramWithStatusZero();
    void twoGamesAtOnceEachKeepTheirOwn();
    void silentWithoutDropWavUntilItIsBack();
    void startsQuietlyFromAWaylandDesktop();
    void followsTheWindowsLanguage();

private:
    // The program of a copy of the deploy folder.
    QString program(const QTemporaryDir& copy) const;

    QTemporaryDir deployed_;
    RecordingOpener desktop_;
    WinePrefix wine_;
    QImage rootBefore_;
    std::unique_ptr<X11Harness> x11_;
    std::unique_ptr<PlayedGame> game_;
};

void WindowsProgramTest::initTestCase()
{
    const QString deploy = QDir(WinePrefix::windowsBuild()).filePath(QStringLiteral("deploy"));
    QVERIFY2(QFileInfo::exists(deploy + QStringLiteral("/velmora.exe")),
             qPrintable(QStringLiteral("no Windows program in %1 (tools/windows/build.sh makes it)").arg(deploy)));
    // A copy, so that a test may take from it what the build keeps.
    QVERIFY(deployed_.isValid() && copyFolder(deploy, deployed_.path()));
    QVERIFY(desktop_.create());
    QVERIFY(wine_.create());
    // Wine's browser hands a mailto: address to the first of its mailers it
    // can start, the first of them /usr/bin/open, which is macOS's opener
    // and on Debian run-mailcap's (of the mailcap package), which takes the
    // address for a file it cannot find. The desktop's opener is the one
    // that knows the player's mail program.
    QCOMPARE(
        wine_.run({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral(R"(HKCU\Software\Wine\WineBrowser)"),
                   QStringLiteral("/v"), QStringLiteral("Mailers"), QStringLiteral("/d"), QStringLiteral("xdg-open"),
                   QStringLiteral("/f")},
                  60s),
        0);
    rootBefore_ = X11Harness::screenshot();
    QVERIFY(!rootBefore_.isNull());
}

QString WindowsProgramTest::program(const QTemporaryDir& copy) const
{
    return copy.filePath(QStringLiteral("velmora.exe"));
}

void WindowsProgramTest::init()
{
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(wine_.start(*x11_, program(deployed_), desktop_.environment()));
    game_ = std::make_unique<PlayedGame>(*x11_);
    QCOMPARE(game_->shown(), game_->expected());
}

void WindowsProgramTest::cleanup()
{
    game_.reset();
    x11_.reset();
    desktop_.clear();
}

void WindowsProgramTest::rootShowsOutsideTheDisc_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("top right corner") << QPoint(469, 0);
    QTest::newRow("bottom left corner") << QPoint(0, 469);
    QTest::newRow("bottom right corner") << QPoint(469, 469);
}

void WindowsProgramTest::rootShowsOutsideTheDisc()
{
    QFETCH(QPoint, point);
    const QImage shot = x11_->steadyWindowShot();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), QSize(470, 470));
    QCOMPARE(shot.pixelColor(point), rootBefore_.pixelColor(x11_->windowGeometry().topLeft() + point));
    QVERIFY(isBackground(shot.pixelColor(kBackground)));
}

void WindowsProgramTest::legalDragJumpsAndIsHeard()
{
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(game_->jump(play::kSolution[0]));
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(1);
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().size() == 1, qPrintable(recorder.burstsText()));
}

void WindowsProgramTest::ctrlClickUndoesAndShiftClickRedoes()
{
    // The move's cue is heard whole before the undo, so that it cannot run
    // into the undo's or be taken for it.
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(game_->jump(play::kSolution[0]));
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(1);
    game_->paper().undo();
    QVERIFY(x11_->click(kBackground, Qt::LeftButton, Qt::ControlModifier));
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(2);
    game_->paper().redo();
    QVERIFY(x11_->click(kOtherBackground, Qt::LeftButton, Qt::ShiftModifier));
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(3);
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().size() == 3, qPrintable(recorder.burstsText()));
}

// A game by keys alone: the first key shows the cursor on D4, three steps up
// reach D2, Space picks its marble up, Escape puts it down and Space picks it
// up again, and Down jumps it over D3 (had Escape left it picked up, the
// second Space would have put it down, and Down only moved the cursor); the
// arrows walk to the next move's marble, which jumps; Ctrl+Z takes both back,
// Ctrl+Y makes the first again.
void WindowsProgramTest::keysPlayUndoAndRedo()
{
    QVERIFY(x11_->activateWindow());
    const board::MoveRecord first = play::kSolution[0];
    QCOMPARE(first.source, 10);
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Up Up Up space Escape space ") + play::arrowOf(first)));
    QVERIFY(game_->paper().jump(first));
    QCOMPARE(game_->shown(), game_->expected());

    const board::MoveRecord second = play::kSolution[1];
    const QStringList keys =
        play::arrowsBetween(first.target, second.source) + QStringList{QStringLiteral("space"), play::arrowOf(second)};
    QVERIFY(X11Harness::pressKeys(keys.join(QLatin1Char(' '))));
    QVERIFY(game_->paper().jump(second));
    QCOMPARE(game_->shown(), game_->expected());

    QVERIFY(X11Harness::pressKeys(QStringLiteral("ctrl+z ctrl+z")));
    game_->paper().undo();
    game_->paper().undo();
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("ctrl+y")));
    game_->paper().redo();
    QCOMPARE(game_->shown(), game_->expected());
}

void WindowsProgramTest::altGOpensTheGameMenuUnderItsTitle()
{
    QVERIFY(x11_->activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+g")));
    const QString menu = x11_->waitForWindow();
    QVERIFY(!menu.isEmpty());
    const QRect place = x11_->placeOf(menu);
    QVERIFY2(place.left() <= gamemenu::kTitle.x() && place.right() > gamemenu::kTitle.x()
                 && place.top() > gamemenu::kTitle.y() && place.top() <= kClientOrigin.y() + 4,
             qPrintable(QStringLiteral("the menu lies at %1,%2").arg(place.left()).arg(place.top())));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(menu));
}

void WindowsProgramTest::aboutLinkReachesTheDesktop_data()
{
    QTest::addColumn<QPoint>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("web page") << kOnWebLink << QStringLiteral(VELMORA_WEB_ADDRESS);
    QTest::newRow("e-mail") << kOnMailLink << QStringLiteral("mailto:" VELMORA_EMAIL_ADDRESS);
}

void WindowsProgramTest::aboutLinkReachesTheDesktop()
{
    QFETCH(QPoint, link);
    QFETCH(QString, address);
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::About));
    const QString box = x11_->waitForWindow(kAboutTitle);
    QVERIFY(!box.isEmpty());
    QVERIFY(x11_->click(x11_->placeOf(box).topLeft() + link));
    // The shell hands the address to Wine's browser, which passes it on to
    // the desktop's opener.
    QVERIFY(QTest::qWaitFor([this] { return !desktop_.opened().isEmpty(); }, 20000));
    QCOMPARE(desktop_.opened(), QStringList{QLatin1Char('[') + address + QLatin1Char(']')});
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(box));
}

void WindowsProgramTest::exitEndsTheProgramWithStatusZero()
{
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::Exit));
    QVERIFY(x11_->waitForExit(20s));
    QCOMPARE(x11_->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x11_->process().exitCode(), 0);
}

// A second game started beside the first, in the same place on the screen:
// a move in it leaves the first as it was, which, raised again, still shows
// its own board; each ends by itself.
void WindowsProgramTest::twoGamesAtOnceEachKeepTheirOwn()
{
    X11Harness second;
    QVERIFY(wine_.start(second, program(deployed_), desktop_.environment()));
    PlayedGame secondGame(second);
    QCOMPARE(secondGame.shown(), secondGame.expected());
    QVERIFY(secondGame.jump(play::kSolution[0]));
    QCOMPARE(secondGame.shown(), secondGame.expected());

    QVERIFY(x11_->activateWindow());
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::Exit));
    QVERIFY(x11_->waitForExit(20s));
    QCOMPARE(x11_->process().exitCode(), 0);

    QVERIFY(second.activateWindow());
    QCOMPARE(secondGame.shown(), secondGame.expected());
    QVERIFY(gamemenu::chooseByKeys(second, Item::Exit));
    QVERIFY(second.waitForExit(20s));
    QCOMPARE(second.process().exitCode(), 0);
}

void WindowsProgramTest::silentWithoutDropWavUntilItIsBack()
{
    cleanup();
    QTemporaryDir silent;
    QVERIFY(silent.isValid() && copyFolder(deployed_.path(), silent.path()));
    QVERIFY(QFile::remove(silent.filePath(QStringLiteral("Drop.wav"))));
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(wine_.start(*x11_, program(silent)));
    game_ = std::make_unique<PlayedGame>(*x11_);
    QCOMPARE(game_->shown(), game_->expected());

    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(game_->jump(play::kSolution.first(2)));
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().isEmpty(), qPrintable(recorder.burstsText()));
    QCOMPARE(x11_->otherWindows(), QStringList{});

    // The program reads the file at each cue.
    QVERIFY(QFile::copy(deployed_.filePath(QStringLiteral("Drop.wav")), silent.filePath(QStringLiteral("Drop.wav"))));
    AudioRecorder again;
    QVERIFY(again.start());
    QVERIFY(game_->jump(play::kSolution[2]));
    QCOMPARE(game_->shown(), game_->expected());
    again.waitForSounds(1);
    QVERIFY(again.stop());
    QVERIFY2(again.bursts().size() == 1, qPrintable(again.burstsText()));
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::Exit));
    QVERIFY(x11_->waitForExit(20s));
    QCOMPARE(x11_->process().exitCode(), 0);
}

// Wine hands the desktop's environment to the program, WAYLAND_DISPLAY
// beside DISPLAY included: the Windows program still shows its window through
// Windows' own window system, and has nothing to say, about its awareness of
// dots per inch or anything else.
void WindowsProgramTest::startsQuietlyFromAWaylandDesktop()
{
    cleanup();
    QProcessEnvironment wayland = desktop_.environment();
    wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(wine_.start(*x11_, program(deployed_), wayland));
    game_ = std::make_unique<PlayedGame>(*x11_);
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::About));
    const QString box = x11_->waitForWindow(kAboutTitle);
    QVERIFY(!box.isEmpty());
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(box));
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::Exit));
    QVERIFY(x11_->waitForExit(20s));
    QCOMPARE(x11_->process().exitCode(), 0);
    QCOMPARE(x11_->errorOutput(), QByteArray());
}

// On a German Windows, the game speaks German.
void WindowsProgramTest::followsTheWindowsLanguage()
{
    cleanup();
    QProcessEnvironment german = desktop_.environment();
    QVERIFY(wine_.setLanguage(german, QStringLiteral("de_DE")));
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(wine_.start(*x11_, program(deployed_), german));
    // German's access key of the Game menu, and of its Instructions.
    QVERIFY(x11_->activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+s")));
    const QString menu = x11_->waitForWindow();
    QVERIFY(!menu.isEmpty());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("a")));
    const QString box = x11_->waitForWindow(QStringLiteral("Velmora-Spielanleitung"));
    QVERIFY(!box.isEmpty());
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Return")));
    QVERIFY(x11_->waitUntilClosed(box));
}

QTEST_GUILESS_MAIN(WindowsProgramTest)
#include "tstw_windows_program.moc"
