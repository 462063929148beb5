// The Windows installer under Wine into a folder of the player's choosing,
// whose name holds blanks and letters that the system's ANSI code page
// (Western European here) cannot spell, given as a player types it at a
// command prompt: setup.exe /S /D=folder, /D= last and unquoted. The program
// lands there, its Start-menu entry starts it and it plays, and its
// uninstaller takes it away again. The steps run in order, on one Windows of
// their own.
#include "GameMenu.h"
#include "PlayedGame.h"
#include "WinePrefix.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString kFolder = QStringLiteral("Games with spaces/Ελληνικά 日本語 Velmora");
const QString kWindowsFolder = QStringLiteral("C:\\Games with spaces\\Ελληνικά 日本語 Velmora");
constexpr std::chrono::milliseconds kInstallTimeout = 180s;

}

class InstalledAnywhereTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsIntoTheFolderGiven();
    void startMenuEntryStartsTheGame();
    void uninstallerTakesItAway();

private:
    // The game's Start-menu entries, as paths of drive C:.
    QStringList startMenuEntries() const;

    WinePrefix wine_;
};

void InstalledAnywhereTest::initTestCase()
{
    const QString installer = WinePrefix::installer();
    QVERIFY2(QFileInfo::exists(installer),
             qPrintable(QStringLiteral("no installer %1 (tools/windows/build.sh makes it)").arg(installer)));
    QVERIFY(wine_.create());
    // Wine would quote an argument with blanks, and the installer takes a
    // quoted /D= for no folder at all: the command prompt passes the line
    // as typed.
    QVERIFY(QFile::copy(installer, wine_.driveC(QStringLiteral("setup.exe"))));
    QCOMPARE(wine_.run(
                 {QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("C:\\setup.exe /S /D=") + kWindowsFolder},
                 kInstallTimeout),
             0);
    QVERIFY(wine_.waitUntilIdle(kInstallTimeout));
}

QStringList InstalledAnywhereTest::startMenuEntries() const
{
    QStringList entries;
    const QDir driveC(wine_.driveC());
    QDirIterator links(driveC.path(), {QStringLiteral("Velmora.lnk")}, QDir::Files, QDirIterator::Subdirectories);
    while (links.hasNext()) {
        const QString link = links.next();
        if (link.contains(QStringLiteral("/Start Menu/Programs/")))
            entries << QStringLiteral("C:\\")
                    + driveC.relativeFilePath(link).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    return entries;
}

void InstalledAnywhereTest::installsIntoTheFolderGiven()
{
    for (const QString& file : {QStringLiteral("velmora.exe"), QStringLiteral("Drop.wav"),
                                QStringLiteral("platforms/qwindows.dll"), QStringLiteral("Uninstall.exe")})
        QVERIFY2(QFileInfo::exists(wine_.driveC(kFolder + QLatin1Char('/') + file)), qPrintable(file));
    QVERIFY(!QFileInfo::exists(wine_.driveC(QStringLiteral("Program Files/Velmora"))));
    QCOMPARE(startMenuEntries().size(), 1);
}

// The entry starts the game as the desktop starts it, and waits for it: the
// board, a move, and Exit, whose status the wait ends with.
void InstalledAnywhereTest::startMenuEntryStartsTheGame()
{
    const QStringList entries = startMenuEntries();
    QCOMPARE(entries.size(), 1);
    X11Harness x11;
    QVERIFY(wine_.startShortcut(x11, entries[0], QStringLiteral("velmora.exe")));
    PlayedGame game(x11);
    QCOMPARE(game.shown(), game.expected());
    QVERIFY(game.jump(play::kSolution[0]));
    QCOMPARE(game.shown(), game.expected());
    QVERIFY(gamemenu::chooseByKeys(x11, gamemenu::Item::Exit));
    QVERIFY(x11.waitForExit(20s));
    QCOMPARE(x11.process().exitCode(), 0);
}

void InstalledAnywhereTest::uninstallerTakesItAway()
{
    QCOMPARE(
        wine_.run({wine_.driveC(kFolder + QStringLiteral("/Uninstall.exe")), QStringLiteral("/S")}, kInstallTimeout),
        0);
    QVERIFY(wine_.waitUntilIdle(kInstallTimeout));
    QVERIFY(!QFileInfo::exists(wine_.driveC(kFolder + QStringLiteral("/velmora.exe"))));
    QCOMPARE(startMenuEntries(), QStringList{});
}

QTEST_GUILESS_MAIN(InstalledAnywhereTest)
#include "tstw_installed_anywhere.moc"
