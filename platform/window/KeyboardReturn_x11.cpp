#include "platform/window/KeyboardReturn.h"

#include "platform/window/X11Connection.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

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

class KeyboardReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Hide || box->parentWidget() == nullptr)
            return false;
        QWidget* owner = box->parentWidget()->window();
        xcb_connection_t* connection = x11Connection();
        // On Wayland the compositor decides, and Qt asks it.
        if (connection == nullptr) {
            owner->activateWindow();
            return false;
        }
        const auto boxWindow = static_cast<xcb_window_t>(box->winId());
        askForKeyboard(connection, static_cast<xcb_window_t>(owner->winId()), boxWindow,
                       lastInputTime(connection, boxWindow));
        return false;
    }
};

}

void returnKeyboardOnClose(QWidget* box)
{
    box->installEventFilter(new KeyboardReturn(box));
}

}
