// The program on desktops that do not go its way: no xdg-open to open the
// About box's links, or one that never returns; a folder whose path holds
// blanks, quotes, a dollar sign and letters beyond ASCII, or that may not be
// written. The game stays playable and leaves its folder as it was.
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "GameMenu.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace boardpixels;
using namespace std::chrono_literals;

namespace {

const board::MoveRecord kFirstMove = play::kSolution.first();

// The About box's links at the standard density, in its client area.
constexpr QPoint kWebLink{64, 104};
constexpr QPoint kMailLink{64, 144};

bool showsFirstMove(const QImage& shot)
{
    const auto at = [](std::int16_t point) { return std::pair(board::rowOf(point), board::columnOf(point)); };
    const auto [sourceRow, sourceColumn] = at(kFirstMove.source);
    const auto [jumpedRow, jumpedColumn] = at(kFirstMove.jumped());
    const auto [targetRow, targetColumn] = at(kFirstMove.target);
    return showsEmptyHole(shot, sourceRow, sourceColumn) && showsEmptyHole(shot, jumpedRow, jumpedColumn)
        && showsMarble(shot, targetRow, targetColumn);
}

QStringList folderListing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}

class HostileDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void aboutLinksNeverHoldUpTheGame_data();
    void aboutLinksNeverHoldUpTheGame();
    void playsFromAnyFolder_data();
    void playsFromAnyFolder();
};

void HostileDesktopTest::aboutLinksNeverHoldUpTheGame_data()
{
    QTest::addColumn<bool>("hangingOpener");
    QTest::newRow("no xdg-open") << false;
    QTest::newRow("xdg-open that never returns") << true;
}

void HostileDesktopTest::aboutLinksNeverHoldUpTheGame()
{
    QFETCH(bool, hangingOpener);

    // A PATH with nothing else on it, and no browser named elsewhere.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString calls = bin.filePath(QStringLiteral("calls"));
    if (hangingOpener) {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\necho \"$$ $*\" >>'%1'\nexec /bin/sleep 100000\n").arg(calls).toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), bin.path());
    environment.remove(QStringLiteral("BROWSER"));
    environment.remove(QStringLiteral("DEFAULT_BROWSER"));
    X11Harness x11;
    QVERIFY(x11.start(X11Harness::programPath(), environment));

    QVERIFY(gamemenu::chooseByKeys(x11, gamemenu::Item::About));
    const QString about = x11.waitForWindow(QStringLiteral("Velmora"));
    QVERIFY(!about.isEmpty());
    const QPoint aboutOrigin = x11.placeOf(about).topLeft();
    QVERIFY(x11.click(aboutOrigin + kWebLink));
    QVERIFY(x11.click(aboutOrigin + kMailLink));
    QVERIFY(X11Harness::waitForFocus(about));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Return")));
    QVERIFY(x11.waitUntilClosed(about));

    QVERIFY(x11.drag(pointCentre(kFirstMove.source), pointCentre(kFirstMove.target)));
    QVERIFY(!x11.steadyWindowShot(showsFirstMove).isNull());
    QVERIFY(x11.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")) && x11.waitForExit(20s));
    QCOMPARE(x11.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x11.process().exitCode(), 0);

    if (!hangingOpener) {
        // Both links reached Qt, which found nothing to hand them to.
        const QByteArray said = x11.errorOutput();
        QVERIFY2(said.contains("Unable to detect a web browser to launch 'http")
                     && said.contains("Unable to detect a launcher for 'mailto:"),
                 said.constData());
    } else {
        // Both links reached the opener, which is still waiting.
        QFile called(calls);
        QVERIFY(called.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = called.readAll().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].contains(" http") && lines[1].contains(" mailto:"), lines[0] + lines[1]);
        for (const QByteArray& line : lines.first(2)) {
            const pid_t opener = line.split(' ').first().toInt();
            QCOMPARE(::kill(opener, SIGTERM), 0);
        }
    }
}

void HostileDesktopTest::playsFromAnyFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("readOnly");

    const QString everything = QStringLiteral("My Gämes/\"Velmora\" it's $HOME $(exit 1) `x` Ωμέγα 日本");
    QTest::newRow("blanks") << QStringLiteral("Peg games/Velmora 1.0") << QStringLiteral("C.UTF-8") << false;
    QTest::newRow("quotes") << QStringLiteral("it's \"Velmora\"") << QStringLiteral("C.UTF-8") << false;
    QTest::newRow("dollar") << QStringLiteral("$HOME $(exit 1) ${PATH}") << QStringLiteral("C.UTF-8") << false;
    QTest::newRow("beyond ASCII") << QStringLiteral("Spiele/Välmörä Ωμέγα 日本") << QStringLiteral("C.UTF-8") << false;
    // Qt takes file names as UTF-8 even under a locale that says ASCII.
    QTest::newRow("beyond ASCII, C locale") << QStringLiteral("Spiele/Välmörä Ωμέγα 日本") << QStringLiteral("C") << false;
    QTest::newRow("all of them, read-only") << everything << QStringLiteral("C.UTF-8") << true;
}

void HostileDesktopTest::playsFromAnyFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, locale);
    QFETCH(bool, readOnly);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString place = root.filePath(folder);
    QVERIFY(QDir().mkpath(place));
    const QString program = X11Harness::copyProgramTo(place);
    QVERIFY(!program.isEmpty());
    QVERIFY(QFile::copy(QFileInfo(X11Harness::programPath()).dir().filePath(QStringLiteral("Drop.wav")),
                        place + QStringLiteral("/Drop.wav")));
    const QFileDevice::Permissions writable = QFile::permissions(place);
    if (readOnly)
        QVERIFY(QFile::setPermissions(place, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList before = folderListing(place);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    X11Harness x11;
    QVERIFY(x11.start(program, environment));
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(x11.drag(pointCentre(kFirstMove.source), pointCentre(kFirstMove.target)));
    QVERIFY(!x11.steadyWindowShot(showsFirstMove).isNull());
    recorder.waitForSounds(1);
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().size() == 1, qPrintable(recorder.burstsText()));
    QVERIFY(x11.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")) && x11.waitForExit(20s));
    QCOMPARE(x11.process().exitCode(), 0);

    // The program left its folder as it found it.
    QCOMPARE(folderListing(place), before);
    QVERIFY(QFile::setPermissions(place, writable));
}

QTEST_GUILESS_MAIN(HostileDesktopTest)
#include "tstx_hostile_desktop.moc"
