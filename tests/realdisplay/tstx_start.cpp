// How the program starts and ends as the desktop around it sees it: a
// launcher that gave it a startup id hears once its window is on the
// screen, the environment is changed only before a thread runs, a fatal
// error in play is a crash, and a screen that Qt cannot draw on is one plain
// line.
#include "ToolRun.h"
#include "X11Harness.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unistd.h>
#include <xcb/xcb.h>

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

// The startup id that a window manager finds for a window: on the window,
// or on the client leader that its program names.
QString startupIdOf(const QString& windowId)
{
    const QString own = X11Harness::windowProperty(windowId, QStringLiteral("_NET_STARTUP_ID"));
    if (!own.isEmpty())
        return own;
    const QString leader = X11Harness::windowProperty(windowId, QStringLiteral("WM_CLIENT_LEADER"));
    return leader.isEmpty() ? QString() : X11Harness::windowProperty(leader, QStringLiteral("_NET_STARTUP_ID"));
}

// Whether both of the game's desktop entries, the one named after its
// AppStream component and the one of the older name, ask the launcher to
// show the start, and so to give the game a startup id.
bool entryAsksForStartupNotification()
{
    const QDir packaging(qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/packaging"));
    for (const QString& name : {QStringLiteral("io.velmora.Velmora.desktop.in"), QStringLiteral("velmora.desktop")}) {
        QFile entry(packaging.filePath(name));
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)
            || !QString::fromUtf8(entry.readAll())
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("StartupNotify=true")))
            return false;
    }
    return true;
}

// What a launcher hears of the programs it starts: the startup messages
// that they send to the root window, twenty bytes to a client message.
class LauncherWatch {
public:
    LauncherWatch() : connection_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        first_ = atom("_NET_STARTUP_INFO_BEGIN");
        more_ = atom("_NET_STARTUP_INFO");
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        // Once the server has the mask, no message sent later is missed.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~LauncherWatch() { xcb_disconnect(connection_); }
    LauncherWatch(const LauncherWatch&) = delete;
    LauncherWatch& operator=(const LauncherWatch&) = delete;

    // A startup id as a launcher makes one: unique, and ending in the time
    // of the click that launched, here now, as the X server counts it.
    QByteArray newStartupId()
    {
        const xcb_window_t window = xcb_generate_id(connection_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, 0, window, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 4,
                            "time");
        xcb_flush(connection_);
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        while (time == XCB_CURRENT_TIME) {
            xcb_generic_event_t* event = xcb_wait_for_event(connection_);
            if (event == nullptr)
                break;
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window)
                time = change->time;
            else
                take(event);
            std::free(event);
        }
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
        return "velmora-test-launcher-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(++launches_)
            + "_TIME" + QByteArray::number(time);
    }

    // Every message heard whole until now.
    QList<QByteArray> messages()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            take(event);
            std::free(event);
        }
        return messages_;
    }

    // Until a message that starts with start is heard, however late.
    bool waitForMessage(const QByteArray& start)
    {
        return QTest::qWaitFor(
            [&] {
                const QList<QByteArray> heard = messages();
                return std::any_of(heard.cbegin(), heard.cend(),
                                   [&](const QByteArray& message) { return message.startsWith(start); });
            },
            static_cast<int>(harness::kPlaceTimeout.count()));
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // Pieces come from each sender's window in order, a NUL after the last.
    void take(const xcb_generic_event_t* event)
    {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return;
        const auto* piece = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (piece->format != 8 || (piece->type != first_ && piece->type != more_))
            return;
        QByteArray& partial = partial_[piece->window];
        if (piece->type == first_)
            partial.clear();
        const char* bytes = reinterpret_cast<const char*>(piece->data.data8);
        const qsizetype length = qsizetype(strnlen(bytes, 20));
        partial.append(bytes, length);
        if (length < 20)
            messages_.append(std::exchange(partial, {}));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t first_;
    xcb_atom_t more_;
    int launches_ = 0;
    std::map<xcb_window_t, QByteArray> partial_;
    QList<QByteArray> messages_;
};

}

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void launcherHearsTheStartIsOver();
    void environmentChangesOnlyBeforeThreadsRun();
    void fatalErrorInPlayIsACrash();
    void eightBitScreenIsOnePlainLine_data();
    void eightBitScreenIsOnePlainLine();
};

void StartTest::launcherHearsTheStartIsOver()
{
    QVERIFY2(entryAsksForStartupNotification(), "a desktop entry does not have StartupNotify=true");
    LauncherWatch launcher;
    const QByteArray id = launcher.newStartupId();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(id));
    X11Harness game;
    QVERIFY(game.start(X11Harness::programPath(), environment));

    QVERIFY2(launcher.waitForMessage("remove:"),
             qPrintable(QStringLiteral("heard: ") + QString::fromUtf8(launcher.messages().join(" | "))));
    QCOMPARE(launcher.messages(), QList<QByteArray>{"remove: ID=" + id});
    // The window manager learns from the window when the game was launched.
    QCOMPARE(startupIdOf(game.windowId()), QLatin1Char('"') + QString::fromLatin1(id) + QLatin1Char('"'));
    // Launched by the player's click just now, the game has the keyboard.
    QVERIFY(X11Harness::waitForFocus(game.windowId()));

    QVERIFY(game.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")));
    QVERIFY(game.waitForExit(kExitTimeout));
    QCOMPARE(game.process().exitCode(), 0);
    // Said once: a later window of the game is not a new start.
    QCOMPARE(launcher.messages().size(), 1);
}

// fontconfig reads the environment on the font thread while the
// application object is made, and the C library lets nothing change it
// safely meanwhile.
void StartTest::environmentChangesOnlyBeforeThreadsRun()
{
    LauncherWatch launcher;
    QProcessEnvironment environment = preloading(qEnvironmentVariable("VELMORA_ENVIRONMENT_WATCH"));
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(launcher.newStartupId()));
    X11Harness game;
    QVERIFY(game.start(X11Harness::programPath(), environment));
    QVERIFY(launcher.waitForMessage("remove:"));
    QVERIFY(game.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")));
    QVERIFY(game.waitForExit(kExitTimeout));

    const QStringList changes = QString::fromLocal8Bit(game.errorOutput())
                                    .split(QLatin1Char('\n'))
                                    .filter(QRegularExpression(QStringLiteral("^environment_watch: ")));
    // The startup id is taken out of the environment, before any thread
    // runs; nothing else changes it while other threads do.
    QVERIFY2(changes.contains(QStringLiteral("environment_watch: unsetenv DESKTOP_STARTUP_ID, 1 thread")),
             qPrintable(changes.join(QLatin1String("; "))));
    const QStringList whileThreadsRun = changes.filter(QRegularExpression(QStringLiteral("threads$")));
    QVERIFY2(whileThreadsRun.isEmpty(), qPrintable(whileThreadsRun.join(QLatin1String("; "))));
}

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
void StartTest::eightBitScreenIsOnePlainLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expectedLine");
    const QString display = qEnvironmentVariable("DISPLAY");
    QTest::newRow("English") << QStringLiteral(
        "en") << QStringLiteral("Velmora cannot draw on the 8-bit screen of the display \"%1\".\n").arg(display);
    // Told once the player's translations are in place.
    QTest::newRow("German")
        << QStringLiteral("de")
        << QStringLiteral("Velmora kann auf dem 8-Bit-Bildschirm der Anzeige „%1“ nicht zeichnen.\n").arg(display);
}

void StartTest::eightBitScreenIsOnePlainLine()
{
    if (qEnvironmentVariable("VELMORA_TEST_DEPTH") != QLatin1String("8"))
        QSKIP("the session's screen is not an 8-bit one (VELMORA_TEST_DEPTH)");
    QFETCH(QString, language);
    QFETCH(QString, expectedLine);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(X11Harness::programPath(), {});
    QVERIFY(program.waitForFinished(static_cast<int>(kExitTimeout.count())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), expectedLine);
}

QTEST_GUILESS_MAIN(StartTest)
#include "tstx_start.moc"
