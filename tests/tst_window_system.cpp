// Which platform plugin the program asks Qt for, from the desktop it starts
// on: X11 through Xwayland where a Wayland desktop offers it, unless the
// player chose.
#include "platform/startup/WindowSystem.h"

#include <QTest>

class WindowSystemTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void platformAskedFor_data();
    void platformAskedFor();

private:
    QByteArray savedChoice_;
};

namespace {
constexpr char kPlatform[] = "QT_QPA_PLATFORM";

void setOrUnset(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}
}

void WindowSystemTest::init()
{
    savedChoice_ = qgetenv(kPlatform);
}

void WindowSystemTest::cleanup()
{
    qputenv(kPlatform, savedChoice_);
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
}

// A null value is a variable that is not set.
void WindowSystemTest::platformAskedFor_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("playersChoice");
    QTest::addColumn<QByteArray>("askedFor");

    const QByteArray unset;
    QTest::newRow("Wayland with Xwayland") << QByteArray("wayland-0") << QByteArray(":1") << unset
                                           << QByteArray("xcb;wayland");
    QTest::newRow("Wayland with Xwayland, an empty choice") << QByteArray("wayland-0") << QByteArray(":1")
                                                            << QByteArray("") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland with Xwayland, the player's Wayland")
        << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("Wayland with Xwayland, the player's list")
        << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland;xcb") << QByteArray("wayland;xcb");
    QTest::newRow("Wayland alone") << QByteArray("wayland-0") << unset << unset << unset;
    QTest::newRow("Wayland with an empty DISPLAY") << QByteArray("wayland-0") << QByteArray("") << unset << unset;
    QTest::newRow("X11 alone") << unset << QByteArray(":0") << unset << unset;
    QTest::newRow("X11, the player's offscreen") << unset << QByteArray(":0") << QByteArray("offscreen")
                                                 << QByteArray("offscreen");
}

// Qt reads the variable while the application object is made; after that
// the program's own choice is gone again and the player's stays.
void WindowSystemTest::platformAskedFor()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, playersChoice);
    QFETCH(QByteArray, askedFor);
    setOrUnset("WAYLAND_DISPLAY", waylandDisplay);
    setOrUnset("DISPLAY", display);
    setOrUnset(kPlatform, playersChoice);

    platform::WindowSystemChoice choice;
    QCOMPARE(qgetenv(kPlatform), askedFor.isNull() ? playersChoice : askedFor);
    choice.applicationCreated();
    QCOMPARE(qgetenv(kPlatform), playersChoice);
}

QTEST_GUILESS_MAIN(WindowSystemTest)
#include "tst_window_system.moc"
