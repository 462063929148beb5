// How the program starts and ends as the desktop around it sees it: a fatal
// error in play is a crash, and a screen that Qt cannot draw on is one
// plain line.
#include "X11Harness.h"

#include <QProcess>
#include <QTest>
#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kExitTimeout = 20s;

// environment with library loaded into the program before anything else.
// The sanitizers' runtime, which a sanitized program links, would come
// first, and is let come second.
QProcessEnvironment preloading(const QString& library,
                               QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    environment.insert(QStringLiteral("LD_PRELOAD"), library);
    const QString sanitizerOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":")
                           + QStringLiteral("verify_asan_link_order=0"));
    return environment;
}

}

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void fatalErrorInPlayIsACrash();
    void eightBitScreenIsOnePlainLine();
};

// Qt aborts: a core dump or a sanitizer's report tells what went wrong.
void StartTest::fatalErrorInPlayIsACrash()
{
    X11Harness game;
    QVERIFY(game.start(X11Harness::programPath(), preloading(qEnvironmentVariable("VELMORA_FATAL_ON_KEY"))));
    QVERIFY(!game.steadyWindowShot().isNull());
    QVERIFY(game.activateWindow() && X11Harness::pressKeys(QStringLiteral("F12")));
    QVERIFY(game.waitForExit(kExitTimeout));
    QVERIFY2(game.process().exitStatus() == QProcess::CrashExit,
             qPrintable(QStringLiteral("ended with status %1").arg(game.process().exitCode())));
    QCOMPARE(game.process().exitCode(), SIGABRT);
    QVERIFY2(game.errorOutput().contains("fatal_on_key: F12 pressed"), game.errorOutput().constData());
}

// As for a display that cannot be reached: no window, and no account of
// Qt's failed painting.
void StartTest::eightBitScreenIsOnePlainLine()
{
    if (qEnvironmentVariable("VELMORA_TEST_DEPTH") != QLatin1String("8"))
        QSKIP("the session's screen is not an 8-bit one (VELMORA_TEST_DEPTH)");
    QProcess program;
    program.start(X11Harness::programPath(), {});
    QVERIFY(program.waitForFinished(static_cast<int>(kExitTimeout.count())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(),
             "Velmora cannot draw on the 8-bit screen of the display \"" + qgetenv("DISPLAY") + "\".\n");
}

QTEST_GUILESS_MAIN(StartTest)
#include "tstx_start.moc"
