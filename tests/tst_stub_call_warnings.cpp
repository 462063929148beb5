// What Qt says when a system call it makes fails reaches the standard error,
// but for the warning of a call the system has only as a stub (Wine's
// EnableNonClientDpiScaling, error 120), which Qt gives for every window.
#include "platform/startup/StubCallWarnings.h"

#include <QRegularExpression>
#include <QTest>

class StubCallWarningsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stubCallIsNotTold();
    void otherMessagesGoOn_data();
    void otherMessagesGoOn();
};

void StubCallWarningsTest::initTestCase()
{
    // Installed over Qt Test's own handler, which sees what gets through.
    platform::muteStubCallWarnings();
}

void StubCallWarningsTest::stubCallIsNotTold()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("EnableNonClientDpiScaling")));
    qWarning("EnableNonClientDpiScaling() failed for HWND 0x10064 (120) (Call not implemented.)");
    qWarning("EnableNonClientDpiScaling() failed for HWND 0x2007c (120) (Aufruf nicht implementiert.)");
}

void StubCallWarningsTest::otherMessagesGoOn_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("message");
    // The same call failing for a reason a real system has.
    QTest::newRow("the call, access denied")
        << QtWarningMsg << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (5) (Access is denied.)");
    QTest::newRow("another call, not implemented")
        << QtWarningMsg << QStringLiteral("SetProcessDpiAwarenessContext() failed (120) (Call not implemented.)");
    QTest::newRow("the stub's words, as a critical message")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (120) (Call not implemented.)");
    QTest::newRow("a warning of the game's") << QtWarningMsg << QStringLiteral("Velmora cannot play sounds");
}

void StubCallWarningsTest::otherMessagesGoOn()
{
    QFETCH(QtMsgType, type);
    QFETCH(QString, message);
    // Fails the test unless the message reaches Qt Test's handler.
    QTest::ignoreMessage(type, qPrintable(message));
    if (type == QtCriticalMsg)
        qCritical("%s", qPrintable(message));
    else
        qWarning("%s", qPrintable(message));
}

QTEST_GUILESS_MAIN(StubCallWarningsTest)
#include "tst_stub_call_warnings.moc"
