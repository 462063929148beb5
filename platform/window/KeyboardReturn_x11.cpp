#include "platform/window/KeyboardReturn.h"

#include "platform/window/X11Connection.h"

#include <QByteArray>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

namespace platform {

namespace {

// How soon after a box closes xfwm4 hands the keyboard on by itself, now
// and then, to another window already there: well before a program started
// from the box can show a window.
constexpr std::chrono::milliseconds kHandOnTime{300};
constexpr std::chrono::milliseconds kHandOnLook{20};

// The time of the player's last key or click in the window, which Qt keeps
// on it for the window manager (on a window of its own that the window
// names, where the window manager asks for that).
std::uint32_t lastInputTime(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t timeWindow = cardinalProperty(connection, window, "_NET_WM_USER_TIME_WINDOW").value_or(window);
    return cardinalProperty(connection, timeWindow, "_NET_WM_USER_TIME").value_or(XCB_CURRENT_TIME);
}

// Asks, with the time of the player's input that asked for it, which lets
// the window manager and the X server turn it down where the player has
// since gone elsewhere; never with the current time, which they could not.
void askForKeyboard(xcb_connection_t* connection, xcb_window_t window, xcb_window_t from, std::uint32_t time)
{
    if (time == XCB_CURRENT_TIME)
        return;
    const xcb_window_t root = rootOf(connection, window);
    if (windowManagerSupports(connection, root, "_NET_ACTIVE_WINDOW")) {
        // From an application (1), at that time, while the box was active.
        askWindowManager(connection, root, window, "_NET_ACTIVE_WINDOW", {1, time, from, 0, 0});
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, time);
        xcb_flush(connection);
    }
}

// Of the window managers the game is tried under, xfwm4 alone hands the
// keyboard on by itself once a box has gone, before it deals with the
// program's request: under openbox, i3 and kwin the window has it back
// without a second look.
bool windowManagerHandsOn(xcb_connection_t* connection, xcb_window_t root)
{
    const std::optional<std::uint32_t> manager = cardinalProperty(connection, root, "_NET_SUPPORTING_WM_CHECK");
    return manager && textProperty(connection, *manager, "_NET_WM_NAME") == "Xfwm4";
}

// Whether the pointer lies on the window, as it does when the player has
// just clicked there.
bool pointerIsOn(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootOf(connection, window)), nullptr);
    const bool on =
        pointer != nullptr && pointer->child != XCB_WINDOW_NONE && pointer->child == topLevelOf(connection, window);
    std::free(pointer);
    return on;
}

// The window that has the keyboard now.
xcb_window_t keyboardOwner(xcb_connection_t* connection)
{
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t window = focus != nullptr ? focus->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(focus);
    return window;
}

// A window manager that hands the keyboard on once the box has gone, before
// it has dealt with the program's request, wins: its own came later, and the
// program's is turned down, as is a second request with the time of the
// closing key or click (tried under xfwm4). So for a moment, until the
// window has the keyboard, the program looks where it is; if another window
// has it that the player has gone to since the box closed, neither pressing
// a key there (its own time says so, where it keeps one) nor clicking there
// (the pointer lies on it), the program asks once more, with no time of the
// player's, which the window manager grants or turns down by its own rules.
// A program started from the box shows its window later than that.
void askAgainIfHandedOn(QWidget* owner, std::uint32_t closingTime)
{
    auto* watch = new QTimer(owner);
    watch->setInterval(kHandOnLook);
    const auto looks = std::make_shared<int>(0);
    QObject::connect(watch, &QTimer::timeout, watch, [owner, closingTime, watch, looks] {
        xcb_connection_t* connection = x11Connection();
        const auto window = static_cast<xcb_window_t>(owner->winId());
        const xcb_window_t focus = keyboardOwner(connection);
        // Given back: what comes after that is the player's doing.
        if (focus == window) {
            watch->deleteLater();
            return;
        }
        if (focus != XCB_WINDOW_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT) {
            const std::uint32_t othersTime = lastInputTime(connection, focus);
            const bool playerWentThere =
                (othersTime != XCB_CURRENT_TIME && static_cast<std::int32_t>(othersTime - closingTime) > 0)
                || pointerIsOn(connection, focus);
            if (!playerWentThere)
                askWindowManager(connection, rootOf(connection, window), window, "_NET_ACTIVE_WINDOW", {1, 0, 0, 0, 0});
            watch->deleteLater();
        } else if (++*looks * kHandOnLook >= kHandOnTime) {
            watch->deleteLater();
        }
    });
    watch->start();
}

}

void askForKeyboardBack(QWidget* box, QWidget* owner)
{
    xcb_connection_t* connection = x11Connection();
    // On Wayland the compositor decides, and Qt asks it.
    if (connection == nullptr) {
        owner->activateWindow();
        return;
    }
    const auto boxWindow = static_cast<xcb_window_t>(box->winId());
    const std::uint32_t closingTime = lastInputTime(connection, boxWindow);
    const auto ownerWindow = static_cast<xcb_window_t>(owner->winId());
    askForKeyboard(connection, ownerWindow, boxWindow, closingTime);
    if (closingTime != XCB_CURRENT_TIME && windowManagerHandsOn(connection, rootOf(connection, ownerWindow)))
        askAgainIfHandedOn(owner, closingTime);
}

}
