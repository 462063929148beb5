// What Qt says when a system call it makes fails goes on to the standard
// error, but for the warning of a call the system has only as a stub (Wine's
// EnableNonClientDpiScaling, error 120), which Qt gives for every window.
#include "platform/startup/StubCallWarnings.h"

#include <QStringList>
#include <QTest>

namespace {

// What gets through to the handler beneath, which the program's is.
QStringList received;

void receive(QtMsgType, const QMessageLogContext&, const QString& message)
{
    received << message;
}

void say(QtMsgType type, const QString& message)
{
    if (type == QtCriticalMsg)
        qCritical("%s", qPrintable(message));
    else
        qWarning("%s", qPrintable(message));
}

}

class StubCallWarningsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stubCallIsNotTold_data();
    void stubCallIsNotTold();
    void otherMessagesGoOn_data();
    void otherMessagesGoOn();
};

void StubCallWarningsTest::initTestCase()
{
    qInstallMessageHandler(receive);
    platform::muteStubCallWarnings();
}

void StubCallWarningsTest::init()
{
    received.clear();
}

void StubCallWarningsTest::stubCallIsNotTold_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("message");
    // Qt reports a failed system call as a critical message, in the words of
    // the system's language.
    QTest::newRow("as Qt says it")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (120) (Call not implemented.)");
    QTest::newRow("in German")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x2007c (120) (Aufruf nicht implementiert.)");
    QTest::newRow("as a warning")
        << QtWarningMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (120) (Call not implemented.)");
}

void StubCallWarningsTest::stubCallIsNotTold()
{
    QFETCH(QtMsgType, type);
    QFETCH(QString, message);
    say(type, message);
    QCOMPARE(received, QStringList());
}

void StubCallWarningsTest::otherMessagesGoOn_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("message");
    // The same call failing for a reason a real system has.
    QTest::newRow("the call, access denied")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (5) (Access is denied.)");
    QTest::newRow("another call, not implemented")
        << QtCriticalMsg << QStringLiteral("SetProcessDpiAwarenessContext() failed (120) (Call not implemented.)");
    QTest::newRow("a warning of the game's") << QtWarningMsg << QStringLiteral("Velmora cannot play sounds");
}

void StubCallWarningsTest::otherMessagesGoOn()
{
    QFETCH(QtMsgType, type);
    QFETCH(QString, message);
    say(type, message);
    QCOMPARE(received, QStringList{message});
}

QTEST_GUILESS_MAIN(StubCallWarningsTest)
#include "tst_stub_call_warnings.moc"
