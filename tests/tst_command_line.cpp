// What the program answers on its command line before it needs a display:
// the built program itself, run where no display is named at all, so that
// anything that went on to start Qt's window system would fail.
#include "platform/startup/CommandLine.h"
#include "version.h"

#include <QProcess>
#include <QTest>

#include <vector>

// The first test runs the built program as a child process and reads its output. The second calls
// the option parser directly in this process.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void informationOptionIsAnsweredWithoutADisplay_data();
    void informationOptionIsAnsweredWithoutADisplay();
    void displayOptionIsTheLastNamed_data();
    void displayOptionIsTheLastNamed();
};

void CommandLineTest::informationOptionIsAnsweredWithoutADisplay_data()
{
    // Built from the constants in version.h, so a new version number needs no change here.
    const QString versionLine =
        QStringLiteral("Velmora %1.%2.%3\n").arg(version::kMajor).arg(version::kMinor).arg(version::kRevision);
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expectedStart");
    // Empty means the whole output must equal expectedStart. Otherwise the output must begin with
    // expectedStart and contain this text somewhere.
    QTest::addColumn<QString>("expectedLine");
    const QString english = QStringLiteral("en");
    const QString usage = QStringLiteral("Usage: velmora [OPTION]...\n");
    const QString versionOption = QStringLiteral("  -v, --version ");
    QTest::newRow("--help") << QStringList{"--help"} << english << usage << versionOption;
    QTest::newRow("-h") << QStringList{"-h"} << english << usage << versionOption;
    QTest::newRow("--version") << QStringList{"--version"} << english << versionLine << QString();
    QTest::newRow("-v") << QStringList{"-v"} << english << versionLine << QString();
    // The options before it take values of their own, and --version must still be found behind
    // them.
    QTest::newRow("--version after Qt's options")
        << QStringList{"-platform", "xcb", "-display", ":65000", "--version"} << english << versionLine << QString();
    // Said before the application object exists, the usage is still in the
    // player's language.
    QTest::newRow("--help in German") << QStringList{"--help"} << QStringLiteral("de")
                                      << QStringLiteral("Aufruf: velmora [OPTION]...\n")
                                      << QStringLiteral("  -v, --version       die Version zeigen und beenden\n");
    QTest::newRow("--help in Russian") << QStringList{"-h"} << QStringLiteral("ru")
                                       << QStringLiteral("Использование: velmora [ПАРАМЕТР]...\n")
                                       << QStringLiteral("  -display ДИСПЛЕЙ    ");
}

void CommandLineTest::informationOptionIsAnsweredWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, expectedStart);
    QFETCH(QString, expectedLine);
    // The child inherits the rest of the environment, and only what bears on display and language
    // is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a test run may set it to offscreen, and then starting the
    // window system would succeed unnoticed. The locale variables go so that LANGUAGE alone names
    // the messages' language.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("VELMORA_PROGRAM"), arguments);
    // Fails as well if the program could not be started, for instance when VELMORA_PROGRAM is
    // unset, or if it still runs after 30 seconds.
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    if (expectedLine.isEmpty())
        QCOMPARE(output, expectedStart);
    QVERIFY2(output.startsWith(expectedStart), qPrintable(output));
    QVERIFY2(output.contains(expectedLine), qPrintable(output));
}

// Both spellings count, a later option overrides an earlier one, and an option with no value after
// it gives an empty name.
void CommandLineTest::displayOptionIsTheLastNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("-display") << QStringList{"-display", ":3"} << QStringLiteral(":3");
    QTest::newRow("--display") << QStringList{"--display", "host:4.1"} << QStringLiteral("host:4.1");
    QTest::newRow("the last of two") << QStringList{"-display", ":3", "-display", ":5"} << QStringLiteral(":5");
    QTest::newRow("after another option") << QStringList{"-platform", "xcb", "-display", ":6"} << QStringLiteral(":6");
    QTest::newRow("without its value") << QStringList{"-display"} << QString();
}

void CommandLineTest::displayOptionIsTheLastNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    // Owns the characters that argv points to, so it must outlive the call. The first entry takes
    // the place of the program's name.
    std::vector<QByteArray> bytes{"velmora"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // Taken by reference: data() of a copy would point to memory gone after each round.
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    // A real argv ends with a null pointer that argc does not count, so the size passed is that of
    // bytes. For "-display" and ":3" argc is 3, while argv has four entries.
    argv.push_back(nullptr);
    QCOMPARE(QString::fromStdString(platform::displayOption(int(bytes.size()), argv.data())), display);
}

// The parser test and the child process need no window system here, so the test itself runs
// without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
