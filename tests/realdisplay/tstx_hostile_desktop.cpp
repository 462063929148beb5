// The program on desktops that do not go its way: no xdg-open to open the
// About box's links, or one that never returns; a folder whose path holds
// blanks, quotes, a dollar sign and letters beyond ASCII, or that may not be
// written, or whose name is not UTF-8 at all; no display to reach. The game
// stays playable and leaves its folder as it was; what it starts gets the
// surroundings the game was started in.
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "GameMenu.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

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
    void playsFromAFolderNamedInLatin1_data();
    void playsFromAFolderNamedInLatin1();
    void linkOpensInTheSurroundingsTheGameWasStartedIn();
    void noDisplayIsOnePlainLine_data();
    void noDisplayIsOnePlainLine();

private:
    // Starts program under locale, makes the first move and tells whether
    // its cue was heard, once, and the program ended with status 0 at
    // Alt+F4; said gets what it wrote to its standard error.
    [[nodiscard]] static bool movesAndIsHeard(const QString& program, const QString& locale,
                                              QByteArray* said = nullptr);
};

bool HostileDesktopTest::movesAndIsHeard(const QString& program, const QString& locale, QByteArray* said)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    X11Harness x11;
    AudioRecorder recorder;
    if (!x11.start(program, environment) || !recorder.start()
        || !x11.drag(pointCentre(kFirstMove.source), pointCentre(kFirstMove.target))
        || x11.steadyWindowShot(showsFirstMove).isNull()) {
        qWarning("the move was not made");
        return false;
    }
    recorder.waitForSounds(1);
    if (!recorder.stop() || recorder.bursts().size() != 1) {
        qWarning("heard: %s", qPrintable(recorder.burstsText()));
        return false;
    }
    const bool closed = x11.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")) && x11.waitForExit(20s);
    const bool ended = closed && x11.process().exitCode() == 0;
    const QByteArray errorOutput = x11.errorOutput();
    if (said != nullptr)
        *said = errorOutput;
    if (!ended)
        qWarning("the program did not end with status 0 at Alt+F4 (%s); it wrote: %s",
                 closed ? qPrintable(QStringLiteral("status %1").arg(x11.process().exitCode())) : "still running",
                 errorOutput.right(4000).constData());
    return ended;
}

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
    QTest::newRow("beyond ASCII, C locale")
        << QStringLiteral("Spiele/Välmörä Ωμέγα 日本") << QStringLiteral("C") << false;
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

    QVERIFY(movesAndIsHeard(program, locale));

    // The program left its folder as it found it.
    QCOMPARE(folderListing(place), before);
    QVERIFY(QFile::setPermissions(place, writable));
}

void HostileDesktopTest::playsFromAFolderNamedInLatin1_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C locale") << QStringLiteral("C");
    QTest::newRow("UTF-8 locale") << QStringLiteral("C.UTF-8");
}

// As an old archive or a USB stick names its folders: the program and its
// drop cue copied into one, and a move heard.
void HostileDesktopTest::playsFromAFolderNamedInLatin1()
{
    QFETCH(QString, locale);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // "Spiele für Jörg" in Latin-1: ü and ö are bytes that no UTF-8 reader
    // takes.
    const QByteArray place = QFile::encodeName(root.path()) + "/Spiele f\xfcr J\xf6rg";
    QCOMPARE(::mkdir(place.constData(), 0700), 0);
    const QStringList files{QStringLiteral("velmora"), QStringLiteral("libvelmora-sound.so"),
                            QStringLiteral("Drop.wav")};
    const auto removePlace = qScopeGuard([&place, &files] {
        for (const QString& file : files)
            ::unlink((place + '/' + QFile::encodeName(file)).constData());
        ::rmdir(place.constData());
    });
    // Qt takes every file name as UTF-8, so the test reaches the folder
    // through a link with a plain name. The program, started through the
    // link, finds itself in the folder itself, under its own name.
    const QString link = root.filePath(QStringLiteral("link"));
    QCOMPARE(::symlink(place.constData(), QFile::encodeName(link).constData()), 0);
    const QString program = X11Harness::copyProgramTo(link);
    QVERIFY(!program.isEmpty());
    QVERIFY(QFile::copy(QFileInfo(X11Harness::programPath()).dir().filePath(QStringLiteral("Drop.wav")),
                        link + QStringLiteral("/Drop.wav")));

    QByteArray said;
    QVERIFY(movesAndIsHeard(program, locale, &said));
    QVERIFY2(!said.contains("cannot play sounds"), said.constData());
}

// The browser of a link runs with the environment the game was given, the
// platform the game asked Qt for left out of it, and sees every font on the
// machine, not the game's own few. The game starts as on a Wayland desktop
// with Xwayland, where it asks Qt for X11 first.
void HostileDesktopTest::linkOpensInTheSurroundingsTheGameWasStartedIn()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString seen = bin.filePath(QStringLiteral("environment"));
    const QString fonts = bin.filePath(QStringLiteral("fonts"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nenv >'%1.part'\nfc-list : file >'%2'\nmv '%1.part' '%1'\n")
                     .arg(seen, fonts)
                     .toUtf8());
    opener.close();
    QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       bin.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-velmora-test"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    X11Harness x11;
    QVERIFY(x11.start(X11Harness::programPath(), environment));
    QVERIFY(gamemenu::chooseByKeys(x11, gamemenu::Item::About));
    const QString about = x11.waitForWindow(QStringLiteral("Velmora"));
    QVERIFY(!about.isEmpty());
    QVERIFY(x11.click(x11.placeOf(about).topLeft() + kWebLink));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seen), 20000);
    QVERIFY(X11Harness::waitForFocus(about) && X11Harness::pressKeys(QStringLiteral("Return")));
    QVERIFY(x11.waitUntilClosed(about));
    QVERIFY(x11.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")) && x11.waitForExit(20s));

    QFile recorded(seen);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QStringList received = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // What the opener's shell sets for itself.
    const auto setByTheShell = [](const QString& line) { return line.startsWith(QLatin1String("PWD=")); };
    received.removeIf(setByTheShell);
    QStringList given = environment.toStringList();
    given.removeIf(setByTheShell);
    const QSet<QString> sent(given.cbegin(), given.cend());
    const QSet<QString> got(received.cbegin(), received.cend());
    QVERIFY2(got == sent,
             qPrintable(QStringLiteral("left out: %1; added: %2")
                            .arg(QStringList((sent - got).values()).join(QLatin1Char(' ')),
                                 QStringList((got - sent).values()).join(QLatin1Char(' ')))));

    QProcess list;
    list.setProcessEnvironment(environment);
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("file")});
    QVERIFY(list.waitForFinished(20000));
    QFile listed(fonts);
    QVERIFY(listed.open(QIODevice::ReadOnly));
    QStringList machineFonts =
        QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList browserFonts = QString::fromUtf8(listed.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    machineFonts.sort();
    browserFonts.sort();
    QCOMPARE(browserFonts, machineFonts);
    // More than the dialog face's own files.
    QVERIFY(browserFonts.size() > browserFonts.filter(QStringLiteral("LiberationSans-")).size());
}

void HostileDesktopTest::noDisplayIsOnePlainLine_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("told");

    // Names of displays that no server here answers to.
    const QByteArray noServer = ":1999";
    const QByteArray noCompositor = "wayland-velmora-nowhere";
    const QByteArray unset;
    const QString english = QStringLiteral("en");
    const QByteArray needs = "Velmora needs a graphical desktop and could not reach ";
    QTest::newRow("DISPLAY not set") << unset << unset << english << needs + "one: DISPLAY is not set.";
    QTest::newRow("DISPLAY empty") << QByteArray("") << unset << english << needs + "one: DISPLAY is empty.";
    QTest::newRow("DISPLAY naming no server") << noServer << unset << english << needs + "the display \":1999\".";
    QTest::newRow("WAYLAND_DISPLAY naming nothing")
        << unset << noCompositor << english << needs + "the Wayland display \"wayland-velmora-nowhere\".";
    QTest::newRow("both naming nothing") << noServer << noCompositor << english
                                         << needs
            + "the display \":1999\" nor the Wayland display \"wayland-velmora-nowhere\".";
    // In the player's language, which the line is in before Qt has started.
    QTest::newRow("DISPLAY not set, in German")
        << unset << unset << QStringLiteral("de")
        << QByteArray("Velmora braucht eine grafische Arbeitsumgebung und konnte keine erreichen: DISPLAY ist nicht "
                      "gesetzt.");
    QTest::newRow("both naming nothing, in Japanese")
        << noServer << noCompositor << QStringLiteral("ja")
        << QByteArray("Velmora にはグラフィカルなデスクトップが必要ですが、ディスプレイ「:1999」にも Wayland "
                      "ディスプレイ「wayland-velmora-nowhere」にも接続できませんでした。");
}

void HostileDesktopTest::noDisplayIsOnePlainLine()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, language);
    QFETCH(QByteArray, told);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const auto& [name, value] : {std::pair(QStringLiteral("DISPLAY"), display),
                                      std::pair(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay)}) {
        if (value.isNull())
            environment.remove(name);
        else
            environment.insert(name, QString::fromUtf8(value));
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(X11Harness::programPath(), {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(game.readAllStandardError(), told + '\n');
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(HostileDesktopTest)
#include "tstx_hostile_desktop.moc"
