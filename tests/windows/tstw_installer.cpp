// The Windows installer under Wine, as a player's Windows runs it: silently
// (/S) into Program Files, with a Start-menu entry and an entry in the list
// of programs that holds what Windows shows of it; the installed program
// starts and shows its board; its uninstaller takes it all away again. The
// steps run in order, on one Windows of their own. Started on a German
// Windows, the installer speaks German.
#include "GameMenu.h"
#include "PlayedGame.h"
#include "WinePrefix.h"
#include "X11Harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString kInstalledFolder = QStringLiteral("Program Files/Velmora");
const QString kUninstallKey = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora");
// Where the installer notes its folder.
const QString kVendorKey = QStringLiteral("HKLM\\Software\\Velmora team");
constexpr std::chrono::milliseconds kInstallTimeout = 180s;

}

class InstallerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsSilentlyIntoProgramFiles();
    void uninstallEntryHoldsWhatWindowsShows_data();
    void uninstallEntryHoldsWhatWindowsShows();
    void uninstallEntryEstimatesTheSize();
    void installedProgramStartsAndEnds();
    void uninstallerTakesItAway();
    void speaksTheWindowsLanguage();

private:
    // The Start-menu entries of the game, for every user or this one.
    QStringList startMenuEntries() const;
    bool hasRegistryKey(const QString& key) const;

    WinePrefix wine_;
};

void InstallerTest::initTestCase()
{
    QVERIFY2(QFileInfo::exists(WinePrefix::installer()),
             qPrintable(QStringLiteral("no installer %1 (tools/windows/build.sh makes it)").arg(WinePrefix::installer())));
    QVERIFY(wine_.create());
    QCOMPARE(wine_.run({WinePrefix::installer(), QStringLiteral("/S")}, kInstallTimeout), 0);
    QVERIFY(wine_.waitUntilIdle(kInstallTimeout));
}

QStringList InstallerTest::startMenuEntries() const
{
    QStringList entries;
    QDirIterator links(wine_.driveC(), {QStringLiteral("Velmora.lnk")}, QDir::Files, QDirIterator::Subdirectories);
    while (links.hasNext()) {
        const QString link = links.next();
        if (link.contains(QStringLiteral("/Start Menu/Programs/")))
            entries << link;
    }
    return entries;
}

bool InstallerTest::hasRegistryKey(const QString& key) const
{
    return wine_.run({QStringLiteral("reg"), QStringLiteral("query"), key}, 60s) == 0;
}

void InstallerTest::installsSilentlyIntoProgramFiles()
{
    for (const QString& file : {QStringLiteral("velmora.exe"), QStringLiteral("Drop.wav"),
                                QStringLiteral("platforms/qwindows.dll"), QStringLiteral("Uninstall.exe")})
        QVERIFY2(QFileInfo::exists(wine_.driveC(kInstalledFolder + QLatin1Char('/') + file)), qPrintable(file));
    QCOMPARE(startMenuEntries().size(), 1);
    QVERIFY(hasRegistryKey(kUninstallKey));
    QVERIFY(hasRegistryKey(kVendorKey));
}

void InstallerTest::uninstallEntryHoldsWhatWindowsShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("name") << QStringLiteral("DisplayName") << QStringLiteral("REG_SZ Velmora");
    QTest::newRow("version") << QStringLiteral("DisplayVersion") << QStringLiteral("REG_SZ 1.0.1");
    QTest::newRow("folder") << QStringLiteral("InstallLocation")
                            << QStringLiteral(R"(REG_SZ C:\Program Files\Velmora)");
    QTest::newRow("no Modify button") << QStringLiteral("NoModify") << QStringLiteral("REG_DWORD 0x1");
    QTest::newRow("no Repair button") << QStringLiteral("NoRepair") << QStringLiteral("REG_DWORD 0x1");
}

void InstallerTest::uninstallEntryHoldsWhatWindowsShows()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(wine_.registryValue(kUninstallKey, name), value);
}

// In kilobytes, each file counted in whole ones, as the installer adds them
// up; the uninstaller, which it writes itself, is not among them.
void InstallerTest::uninstallEntryEstimatesTheSize()
{
    qint64 kilobytes = 0;
    QDirIterator files(wine_.driveC(kInstalledFolder), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.fileName() != QLatin1String("Uninstall.exe"))
            kilobytes += (file.size() + 1023) / 1024;
    }
    const QString value = wine_.registryValue(kUninstallKey, QStringLiteral("EstimatedSize"));
    QVERIFY2(value.startsWith(QLatin1String("REG_DWORD 0x")), qPrintable(value));
    bool isNumber = false;
    const qint64 estimated = value.mid(12).toLongLong(&isNumber, 16);
    QVERIFY2(isNumber && estimated == kilobytes,
             qPrintable(QStringLiteral("%1 for %2 KB of files").arg(value).arg(kilobytes)));
}

void InstallerTest::installedProgramStartsAndEnds()
{
    X11Harness x11;
    QVERIFY(wine_.start(x11, wine_.driveC(kInstalledFolder + QStringLiteral("/velmora.exe"))));
    const PlayedGame game(x11);
    QCOMPARE(game.shown(), game.expected());
    QVERIFY(gamemenu::chooseByKeys(x11, gamemenu::Item::Exit));
    QVERIFY(x11.waitForExit(20s));
    QCOMPARE(x11.process().exitCode(), 0);
}

void InstallerTest::uninstallerTakesItAway()
{
    // The uninstaller runs from a copy of itself, and returns before the copy
    // is done.
    QCOMPARE(wine_.run({wine_.driveC(kInstalledFolder + QStringLiteral("/Uninstall.exe")), QStringLiteral("/S")},
                       kInstallTimeout),
             0);
    QVERIFY(wine_.waitUntilIdle(kInstallTimeout));
    QVERIFY(!QFileInfo::exists(wine_.driveC(kInstalledFolder + QStringLiteral("/velmora.exe"))));
    QCOMPARE(startMenuEntries(), QStringList{});
    QVERIFY(!hasRegistryKey(kUninstallKey));
    QVERIFY(!hasRegistryKey(kVendorKey));
}

// The installer's pages in the language of the Windows it runs on: NSIS's
// own texts, of the Modern UI language files the installer carries.
void InstallerTest::speaksTheWindowsLanguage()
{
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    QVERIFY(wine_.setLanguage(german, QStringLiteral("de_DE")));
    X11Harness x11;
    QVERIFY(wine_.start(x11, WinePrefix::installer(), german));
    QTRY_COMPARE_WITH_TIMEOUT(X11Harness::windowName(x11.windowId()), QStringLiteral("Installation von Velmora"),
                              30000);
}

QTEST_GUILESS_MAIN(InstallerTest)
#include "tstw_installer.moc"
