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
    void onlyTheStubCallIsLeftOut_data();
    void onlyTheStubCallIsLeftOut();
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

void StubCallWarningsTest::onlyTheStubCallIsLeftOut_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("getsThrough");
    // Qt reports a failed system call as a critical message, in the words of
    // the system's language.
    QTest::newRow("the stub, as Qt says it")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (120) (Call not implemented.)") << false;
    QTest::newRow("the stub, in German")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x2007c (120) (Aufruf nicht implementiert.)")
        << false;
    QTest::newRow("the stub, as a warning")
        << QtWarningMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (120) (Call not implemented.)") << false;
    // The same call failing for a reason a real system has.
    QTest::newRow("the call, access denied")
        << QtCriticalMsg
        << QStringLiteral("EnableNonClientDpiScaling() failed for HWND 0x10064 (5) (Access is denied.)") << true;
    QTest::newRow("another call, not implemented")
        << QtCriticalMsg << QStringLiteral("SetProcessDpiAwarenessContext() failed (120) (Call not implemented.)")
        << true;
    QTest::newRow("a warning of the game's") << QtWarningMsg << QStringLiteral("Velmora cannot play sounds") << true;
}

void StubCallWarningsTest::onlyTheStubCallIsLeftOut()
{
    QFETCH(QtMsgType, type);
    QFETCH(QString, message);
    QFETCH(bool, getsThrough);
    say(type, message);
    QCOMPARE(received, getsThrough ? QStringList{message} : QStringList());
}

QTEST_GUILESS_MAIN(StubCallWarningsTest)
#include "tst_stub_call_warnings.moc"
