// Which platform plugin the program asks Qt for, from the Linux desktop it
// starts on: X11 through Xwayland where a Wayland desktop offers it, unless the
// player chose. The wish goes to Qt among the arguments; the environment,
// which the programs the game starts inherit, stays as it was.
#include "platform/startup/WindowSystem.h"

#include <QTest>

// Each row sets the two display variables and the player's choice, hands WindowSystemChoice an
// argument list like main's, and compares the list that comes back.
class WindowSystemTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void platformAskedFor_data();
    void platformAskedFor();

private:
    // Read anew before every row, since Qt Test calls init for each of them.
    QByteArray savedChoice_;
};

namespace {
constexpr char kPlatform[] = "QT_QPA_PLATFORM";

// Tells null from empty: QByteArray() removes the variable, while QByteArray("") leaves it set
// with nothing in it. The rows need both cases.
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
    QTest::addColumn<QByteArrayList>("playersArguments");
    QTest::addColumn<QByteArrayList>("argumentsForQt");

    const QByteArray unset;
    const QByteArrayList justTheName{"velmora"};
    // The option goes right behind the program's name, ahead of the player's own arguments. Qt
    // tries the listed plugins in order, so wayland is used if xcb cannot start.
    const QByteArrayList x11ThenWayland{"velmora", "-platform", "xcb;wayland"};
    QTest::newRow("Wayland with Xwayland")
        << QByteArray("wayland-0") << QByteArray(":1") << unset << justTheName << x11ThenWayland;
    // An empty choice counts as none, so the option is still added.
    QTest::newRow("Wayland with Xwayland, an empty choice")
        << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("") << justTheName << x11ThenWayland;
    // Any plugin named in the variable leaves the arguments untouched, even where Xwayland is
    // there.
    QTest::newRow("Wayland with Xwayland, the player's Wayland")
        << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland") << justTheName << justTheName;
    QTest::newRow("Wayland with Xwayland, the player's list")
        << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland;xcb") << justTheName << justTheName;
    // Qt takes the last -platform it is given.
    QTest::newRow("Wayland with Xwayland, the player's option")
        << QByteArray("wayland-0") << QByteArray(":1") << unset << QByteArrayList{"velmora", "-platform", "wayland"}
        << QByteArrayList{"velmora", "-platform", "xcb;wayland", "-platform", "wayland"};
    QTest::newRow("Wayland alone") << QByteArray("wayland-0") << unset << unset << justTheName << justTheName;
    // An empty DISPLAY counts as no X server, so the outcome is that of Wayland alone.
    QTest::newRow("Wayland with an empty DISPLAY")
        << QByteArray("wayland-0") << QByteArray("") << unset << justTheName << justTheName;
    QTest::newRow("X11 alone") << unset << QByteArray(":0") << unset << justTheName << justTheName;
    QTest::newRow("X11, the player's offscreen")
        << unset << QByteArray(":0") << QByteArray("offscreen") << justTheName << justTheName;
    // With no first argument there is nothing to put the option behind, and the list stays empty.
    QTest::newRow("no program name") << QByteArray("wayland-0") << QByteArray(":1") << unset << QByteArrayList{}
                                     << QByteArrayList{};
}

void WindowSystemTest::platformAskedFor()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, playersChoice);
    QFETCH(QByteArrayList, playersArguments);
    QFETCH(QByteArrayList, argumentsForQt);
    setOrUnset("WAYLAND_DISPLAY", waylandDisplay);
    setOrUnset("DISPLAY", display);
    setOrUnset(kPlatform, playersChoice);
    // The pointers lead into playersArguments, which must stay alive and unchanged while choice is
    // in use. The loop takes non-const references because argv needs writable characters.
    std::vector<char*> argv;
    for (QByteArray& argument : playersArguments)
        argv.push_back(argument.data());
    // Ends the list as main's argv ends. The count below comes from playersArguments, as
    // argv.size() would include this entry: 2 instead of 1 for the name alone.
    argv.push_back(nullptr);

    platform::WindowSystemChoice choice(static_cast<int>(playersArguments.size()), argv.data());
    QByteArrayList given;
    for (int index = 0; index < choice.argc(); ++index)
        given << choice.argv()[index];
    QCOMPARE(given, argumentsForQt);
    // The new list must keep the closing null too, for code that walks argv without argc.
    QCOMPARE(choice.argv()[choice.argc()], nullptr);
    QCOMPARE(qgetenv(kPlatform), playersChoice);
}

// Without a GUI application no platform plugin is loaded, so the displays named in the rows need
// not exist.
QTEST_GUILESS_MAIN(WindowSystemTest)
#include "tst_window_system.moc"
