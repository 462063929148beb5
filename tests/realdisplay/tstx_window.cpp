// How the window and its boxes come onto the screen and leave the keyboard,
// whichever window manager the session runs (VELMORA_TEST_DESKTOP): each is
// first shown where it stays, the window is drawn once, whole, when it is
// first shown, its top edge stays on a screen too small for it, and once a
// box closes the keyboard stays with a window the player chose or a program
// opened from the box.
#include "DiscShape.h"
#include "GameMenu.h"
#include "ToolRun.h"
#include "X11Harness.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <set>
#include <thread>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

using namespace std::chrono_literals;
using gamemenu::Item;
using harness::runTool;

namespace {

const QString kAboutTitle = QStringLiteral("Velmora");
const QPoint kWebLink(56 + 12, 96 + 8);
// Well past the time in which a window manager hands the keyboard on by
// itself once a box has closed.
constexpr std::chrono::milliseconds kKeyboardWatch = 3s;
// The middles of two windows, frames included, apart by no more than the
// rounding of odd sizes and frames.
constexpr int kCentredWithin = 2;

// i3 puts a window without a frame where the frame it leaves out would have
// put it, and so the game moves it once, right after it is first shown.
bool placesAsAsked()
{
    return qEnvironmentVariable("VELMORA_TEST_DESKTOP") != QLatin1String("i3");
}

QString keyboardOwner()
{
    QByteArray focus;
    runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &focus);
    return QString::fromLatin1(focus.trimmed());
}

// The window with that class once it is shown. Asked again and again: a
// search fails outright when a window goes while it looks.
QString windowOfClass(const QString& className)
{
    QString found;
    const bool shown = QTest::qWaitFor(
        [&] {
            QByteArray output;
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                     QLatin1Char('^') + className + QLatin1Char('$')},
                    &output, harness::kToolTimeout, QProcess::SeparateChannels);
            found = QString::fromLatin1(output.trimmed()).section(QLatin1Char('\n'), 0, 0);
            return !found.isEmpty();
        },
        static_cast<int>(harness::kPlaceTimeout.count()));
    return shown ? found : QString();
}

// Whether the window keeps the keyboard all through the watch; the window
// that took it otherwise.
QString keepsTheKeyboard(const QString& windowId)
{
    const QDeadlineTimer watch(kKeyboardWatch);
    while (!watch.hasExpired()) {
        const QString owner = keyboardOwner();
        if (owner != windowId)
            return owner;
        QTest::qWait(20);
    }
    return {};
}

// Past the time in which a window drawn in pieces draws its next piece, on a
// busy machine too: the game's pieces came a few milliseconds apart.
constexpr std::chrono::milliseconds kQuietAfterDrawing = 1500ms;
// Starts in which the watch may come too late for the window, on a machine
// too busy to answer its creation before its map.
constexpr int kMostStarts = 3;

// What is drawn on the screen's top-level windows, as the X server's DAMAGE
// extension reports it, rectangle by rectangle, in window coordinates. A
// window is watched from its creation, on a thread of the watch's own that
// answers the creation at once, so that its map and all drawing after it
// are seen: drawing on a window not yet mapped shows nowhere and is not
// reported. The window manager's frames are watched as well; what is drawn
// is kept for each window apart.
class DrawingWatch {
public:
    DrawingWatch() : connection_(xcb_connect(nullptr, nullptr))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            return;
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        thread_ = std::thread([this] { watch(); });
    }
    ~DrawingWatch()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        xcb_disconnect(connection_);
    }
    DrawingWatch(const DrawingWatch&) = delete;
    DrawingWatch& operator=(const DrawingWatch&) = delete;

    bool isWatching() const { return thread_.joinable(); }
    // Whether the watch began before the window was mapped.
    bool watchedBeforeItsMap(xcb_window_t window) const
    {
        const std::lock_guard lock(mutex_);
        return watchedBeforeMap_.count(window) != 0;
    }
    // Whether something was drawn on the window and then nothing for a while.
    bool quietAfterDrawing(xcb_window_t window, std::chrono::milliseconds spell) const
    {
        const std::lock_guard lock(mutex_);
        const auto last = lastDrawing_.find(window);
        return last != lastDrawing_.end() && std::chrono::steady_clock::now() - last->second >= spell;
    }
    std::vector<QRect> drawnOn(xcb_window_t window) const
    {
        const std::lock_guard lock(mutex_);
        const auto drawn = drawings_.find(window);
        return drawn != drawings_.end() ? drawn->second : std::vector<QRect>();
    }

private:
    void watch()
    {
        pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (!stop_) {
            poll(&server, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                record(event);
                std::free(event);
            }
        }
    }

    void record(const xcb_generic_event_t* event)
    {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<const xcb_create_notify_event_t*>(event)->window;
            xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            // Asked after the watch began: a window already mapped by then
            // would have all of it reported as drawn at once.
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
            const std::lock_guard lock(mutex_);
            if (attributes != nullptr && attributes->map_state == XCB_MAP_STATE_UNMAPPED)
                watchedBeforeMap_.insert(window);
            std::free(attributes);
        } else if (type == damageEvent_) {
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            const std::lock_guard lock(mutex_);
            drawings_[damage->drawable].emplace_back(damage->area.x, damage->area.y, damage->area.width,
                                                     damage->area.height);
            lastDrawing_[damage->drawable] = std::chrono::steady_clock::now();
        }
    }

    xcb_connection_t* connection_;
    std::uint8_t damageEvent_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex mutex_;
    std::set<xcb_window_t> watchedBeforeMap_;
    std::map<xcb_window_t, std::vector<QRect>> drawings_;
    std::map<xcb_window_t, std::chrono::steady_clock::time_point> lastDrawing_;
};

qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64{rect.width()} * rect.height();
    return area;
}

// The places of the screen's top-level windows (the frames that window
// managers put round windows) as the X server moves them, from their first
// mapping on, in the order the server made the changes.
class FrameWatch {
public:
    FrameWatch() : connection_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~FrameWatch() { xcb_disconnect(connection_); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // The first place at which a window's frame (the window's ancestor just
    // below the root) was on the screen at more than 1 x 1: kwin maps a
    // frame at that size first, and its compositor does not show it.
    QRect firstShownPlace(const QString& windowId)
    {
        const xcb_window_t frame = frameOf(static_cast<xcb_window_t>(windowId.toULong()));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            record(event);
            std::free(event);
        }
        return shown_[frame];
    }

private:
    xcb_window_t frameOf(xcb_window_t window)
    {
        for (;;) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
            if (tree == nullptr)
                return window;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == root_ || parent == XCB_WINDOW_NONE)
                return window;
            window = parent;
        }
    }

    void record(const xcb_generic_event_t* event)
    {
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            places_[created->window] = QRect(created->x, created->y, created->width, created->height);
            return;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* moved = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            window = moved->window;
            places_[window] = QRect(moved->x, moved->y, moved->width, moved->height);
            break;
        }
        case XCB_MAP_NOTIFY:
            window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
            mapped_[window] = true;
            break;
        default: return;
        }
        const QRect place = places_[window];
        if (mapped_[window] && shown_[window].isNull() && place.width() > 1 && place.height() > 1)
            shown_[window] = place;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::map<xcb_window_t, QRect> places_;
    std::map<xcb_window_t, bool> mapped_;
    std::map<xcb_window_t, QRect> shown_;
};

}

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowIsFirstShownWhereItStays();
    void windowIsDrawnOnceWhenFirstShown();
    void boxIsFirstShownWhereItStays_data();
    void boxIsFirstShownWhereItStays();
    void boxOffersNoMinimiseOrMaximise_data();
    void boxOffersNoMinimiseOrMaximise();
    void topEdgeStaysOnTheScreen();
    void programOpenedFromTheBoxKeepsTheKeyboard();
    void windowClickedAfterTheBoxKeepsTheKeyboard_data();
    void windowClickedAfterTheBoxKeepsTheKeyboard();

private:
    // Starts the game with DISPLAY and those arguments, opens the box by its
    // keys and returns it once shown.
    [[nodiscard]] QString openBox(Item item, const QString& title, const QString& displayVariable,
                                  const QStringList& arguments);
    // Starts the game with an opener that shows a window of its own a while
    // after it is called, as a browser does.
    [[nodiscard]] bool startWithSlowBrowser();

    QTemporaryDir opener_;
    std::unique_ptr<FrameWatch> frames_;
    std::unique_ptr<X11Harness> x11_;
    QProcess otherProgram_;
};

void WindowTest::init()
{
    frames_ = std::make_unique<FrameWatch>();
    x11_ = std::make_unique<X11Harness>();
}

void WindowTest::cleanup()
{
    x11_.reset();
    otherProgram_.kill();
    otherProgram_.waitForFinished();
    // The browser the opener started, if any.
    QFile pid(opener_.filePath(QStringLiteral("browser.pid")));
    if (pid.open(QIODevice::ReadOnly))
        runTool(QStringLiteral("kill"), {QString::fromLatin1(pid.readAll().trimmed())});
    pid.remove();
}

bool WindowTest::startWithSlowBrowser()
{
    QFile script(opener_.filePath(QStringLiteral("xdg-open")));
    if (!opener_.isValid() || !script.open(QIODevice::WriteOnly))
        return false;
    script.write(
        "#!/bin/sh\n"
        "(sleep 0.8; exec xmessage -name velmora-browser -geometry +0+0 browser) </dev/null >/dev/null 2>&1 &\n"
        "echo $! >\"$(dirname \"$0\")/browser.pid\"\n");
    script.close();
    if (!script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       opener_.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    return x11_->start(X11Harness::programPath(), environment);
}

QString WindowTest::openBox(Item item, const QString& title, const QString& displayVariable,
                            const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayVariable);
    if (!x11_->start(X11Harness::programPath(), arguments, environment) || !X11Harness::waitForFocus(x11_->windowId())
        || !gamemenu::chooseByKeys(*x11_, item))
        return {};
    return x11_->waitForWindow(title);
}

void WindowTest::windowIsFirstShownWhereItStays()
{
    QVERIFY(x11_->start());
    const QSize screen = X11Harness::screenshot().size();
    QRect last;
    const bool placed = QTest::qWaitFor(
        [&] {
            last = X11Harness::frameGeometry(x11_->windowId());
            return last.topLeft() == QPoint((screen.width() - last.width()) / 2, (screen.height() - last.height()) / 2);
        },
        static_cast<int>(harness::kPlaceTimeout.count()));
    QVERIFY2(placed, qPrintable(QStringLiteral("the window is at %1").arg(harness::rectText(last))));
    const QRect first = frames_->firstShownPlace(x11_->windowId());
    if (placesAsAsked())
        QVERIFY2(first == last, qPrintable(QStringLiteral("first shown at %1").arg(harness::rectText(first))));
}

// Drawn once: every pixel of the disc drawn, and none twice, from the map
// until the window has long been still. The X server drawing the window
// itself at its map, or the same pixels sent again, draws some twice.
void WindowTest::windowIsDrawnOnceWhenFirstShown()
{
    std::unique_ptr<DrawingWatch> drawings;
    xcb_window_t window = XCB_WINDOW_NONE;
    for (int start = 0; start < kMostStarts && window == XCB_WINDOW_NONE; ++start) {
        x11_ = std::make_unique<X11Harness>();
        drawings = std::make_unique<DrawingWatch>();
        QVERIFY2(drawings->isWatching(), "the X server has no DAMAGE extension");
        QVERIFY(x11_->start());
        const auto started = static_cast<xcb_window_t>(x11_->windowId().toULong());
        if (drawings->watchedBeforeItsMap(started))
            window = started;
    }
    QVERIFY2(window != XCB_WINDOW_NONE, "the window was mapped before its watch began, start after start");
    QVERIFY2(QTest::qWaitFor([&] { return drawings->quietAfterDrawing(window, kQuietAfterDrawing); },
                             static_cast<int>(harness::kPlaceTimeout.count())),
             "nothing was drawn on the window, or it never stopped");
    QRegion drawn;
    qint64 drawnArea = 0;
    for (const QRect& rect : drawings->drawnOn(window)) {
        drawn += rect;
        drawnArea += qint64{rect.width()} * rect.height();
    }
    const QRegion disc(discshape::kEllipse.toRect(), QRegion::Ellipse);
    QVERIFY2((disc - drawn).isEmpty(),
             qPrintable(QStringLiteral("%1 pixels of the disc were not drawn").arg(areaOf(disc - drawn))));
    QVERIFY2(drawnArea == areaOf(drawn),
             qPrintable(QStringLiteral("%1 pixels drawn for %2: %3 times over")
                            .arg(drawnArea)
                            .arg(areaOf(drawn))
                            .arg(static_cast<double>(drawnArea) / static_cast<double>(areaOf(drawn)), 0, 'f', 2)));
}

// The frame the window manager will add is asked on a connection of the
// program's own, which goes to the display Qt's option names where DISPLAY
// names one that does not answer; asked elsewhere, the box would be first
// shown where its frame was not reckoned with.
void WindowTest::boxIsFirstShownWhereItStays_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("displayVariable");
    QTest::addColumn<QStringList>("arguments");
    const QString display = qEnvironmentVariable("DISPLAY");
    QTest::newRow("About") << Item::About << kAboutTitle << display << QStringList();
    QTest::newRow("Instructions") << Item::Instructions << QStringLiteral("Velmora playing instructions") << display
                                  << QStringList();
    QTest::newRow("About, on Qt's -display")
        << Item::About << kAboutTitle << QStringLiteral(":65000") << QStringList{QStringLiteral("-display"), display};
}

void WindowTest::boxIsFirstShownWhereItStays()
{
    QFETCH(Item, item);
    QFETCH(QString, title);
    QFETCH(QString, displayVariable);
    QFETCH(QStringList, arguments);
    const QString box = openBox(item, title, displayVariable, arguments);
    QVERIFY(!box.isEmpty());
    const QRect window = X11Harness::frameGeometry(x11_->windowId());
    QRect last;
    const bool centred = QTest::qWaitFor(
        [&] {
            last = X11Harness::frameGeometry(box);
            const QPoint off = last.center() - window.center();
            return std::abs(off.x()) <= kCentredWithin && std::abs(off.y()) <= kCentredWithin;
        },
        static_cast<int>(harness::kPlaceTimeout.count()));
    QVERIFY2(centred,
             qPrintable(QStringLiteral("the box is at %1, the window at %2")
                            .arg(harness::rectText(last), harness::rectText(window))));
    const QRect first = frames_->firstShownPlace(box);
    // i3 draws a frame round a box, but tells no window of it beforehand.
    if (placesAsAsked())
        QVERIFY2(first == last, qPrintable(QStringLiteral("first shown at %1").arg(harness::rectText(first))));
}

void WindowTest::boxOffersNoMinimiseOrMaximise_data()
{
    boxIsFirstShownWhereItStays_data();
}

// What the program asks of the window manager (the Motif hints: functions
// and decorations), and what the window manager then lets the player do
// with the box, where it says so.
void WindowTest::boxOffersNoMinimiseOrMaximise()
{
    QFETCH(Item, item);
    QFETCH(QString, title);
    QFETCH(QString, displayVariable);
    QFETCH(QStringList, arguments);
    const QString box = openBox(item, title, displayVariable, arguments);
    QVERIFY(!box.isEmpty());
    // Flags, functions (minimise 8, maximise 16), decorations (their
    // buttons 32 and 64), each asked for by its flag (1 and 2).
    const QStringList motif = X11Harness::windowProperty(box, QStringLiteral("_MOTIF_WM_HINTS")).split(QStringLiteral(", "));
    QVERIFY2(motif.size() >= 3, qPrintable(motif.join(QLatin1Char(' '))));
    const auto field = [&motif](int index) { return motif[index].toUInt(nullptr, 16); };
    QCOMPARE(field(0) & 0x3, 0x3u);
    QCOMPARE(field(1) & 0x18, 0u);
    QCOMPARE(field(2) & 0x60, 0u);
    // i3 says nothing of what it allows.
    if (qEnvironmentVariable("VELMORA_TEST_DESKTOP") == QLatin1String("i3"))
        return;
    QString actions;
    QVERIFY(QTest::qWaitFor(
        [&] { return !(actions = X11Harness::windowProperty(box, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))).isEmpty(); },
        static_cast<int>(harness::kPlaceTimeout.count())));
    QVERIFY2(!actions.contains(QLatin1String("MAXIMIZE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QLatin1String("MINIMIZE")), qPrintable(actions));
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
}

// On a screen smaller than the window the menu bar stays within reach.
void WindowTest::topEdgeStaysOnTheScreen()
{
    QVERIFY(x11_->start());
    const QRect screen = X11Harness::screenshot().rect();
    QRect last;
    const bool placed = QTest::qWaitFor(
        [&] {
            last = X11Harness::frameGeometry(x11_->windowId());
            const int centreOffset = last.center().x() - screen.center().x();
            return std::abs(centreOffset) <= kCentredWithin
                && last.top() == std::max(0, (screen.height() - last.height()) / 2);
        },
        static_cast<int>(harness::kPlaceTimeout.count()));
    QVERIFY2(placed,
             qPrintable(QStringLiteral("the window is at %1 on a %2x%3 screen")
                            .arg(harness::rectText(last))
                            .arg(screen.width())
                            .arg(screen.height())));
}

// A browser that the About box's link opens shows its window after the box
// has closed, and keeps the keyboard the window manager gives it.
void WindowTest::programOpenedFromTheBoxKeepsTheKeyboard()
{
    QVERIFY(startWithSlowBrowser());
    QVERIFY(X11Harness::waitForFocus(x11_->windowId()));
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::About));
    const QString box = x11_->waitForWindow(kAboutTitle);
    QVERIFY(!box.isEmpty());
    QVERIFY(!X11Harness::steadyWindowShot(box).isNull());
    QVERIFY(x11_->click(x11_->placeOf(box).topLeft() + kWebLink));
    QVERIFY(X11Harness::waitForFocus(box));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(box));
    const QString browser = windowOfClass(QStringLiteral("velmora-browser"));
    QVERIFY(!browser.isEmpty());
    // Some window managers do not give a new window the keyboard at all;
    // where it is given, the game must not take it back.
    if (!QTest::qWaitFor([&] { return keyboardOwner() == browser; }, 2000))
        QSKIP("the window manager gives a new window no keyboard");
    const QString taker = keepsTheKeyboard(browser);
    QVERIFY2(taker.isEmpty(),
             qPrintable(QStringLiteral("window %1 took the keyboard (the game is %2)").arg(taker, x11_->windowId())));
}

void WindowTest::windowClickedAfterTheBoxKeepsTheKeyboard_data()
{
    QTest::addColumn<bool>("onceClosed");
    QTest::newRow("once the box has gone") << true;
    // Before the game has looked whether the window manager handed the
    // keyboard on by itself; the other program keeps no time of the
    // player's last click for the game to see.
    QTest::newRow("as the box goes") << false;
}

// The player closes a box and at once clicks another program's window.
void WindowTest::windowClickedAfterTheBoxKeepsTheKeyboard()
{
    QFETCH(bool, onceClosed);
    otherProgram_.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-geometry"), QStringLiteral("+0+0"), QStringLiteral("another program")});
    QVERIFY(otherProgram_.waitForStarted());
    const QString other = windowOfClass(QStringLiteral("xmessage"));
    QVERIFY(!other.isEmpty());
    QVERIFY(x11_->start());
    QVERIFY(X11Harness::waitForFocus(x11_->windowId()));
    QVERIFY(gamemenu::chooseByKeys(*x11_, Item::Instructions));
    const QString box = x11_->waitForWindow(QStringLiteral("Velmora playing instructions"));
    QVERIFY(!box.isEmpty());
    QVERIFY(X11Harness::waitForFocus(box));
    const QPoint onOther =
        X11Harness::windowGeometry(other).topLeft() + QPoint(10, 10) - x11_->windowGeometry().topLeft();
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Return")));
    if (onceClosed)
        QVERIFY(x11_->waitUntilClosed(box));
    QVERIFY(x11_->click(onOther));
    QVERIFY2(X11Harness::waitForFocus(other),
             qPrintable(QStringLiteral("the keyboard is with %1, not %2 (the game is %3)")
                            .arg(keyboardOwner(), other, x11_->windowId())));
    const QString taker = keepsTheKeyboard(other);
    QVERIFY2(taker.isEmpty(),
             qPrintable(QStringLiteral("window %1 took the keyboard (the game is %2)").arg(taker, x11_->windowId())));
}

QTEST_GUILESS_MAIN(WindowTest)
#include "tstx_window.moc"
