#include "platform/window/OwnToolWindowFrame.h"

#include "platform/window/X11Connection.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Long enough for the window manager to have dealt with a box that closed,
// and for Qt to report that the program lost the keyboard.
constexpr std::chrono::milliseconds kBoxClosingTime{2000};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void giveKeyboardTo(QWidget* window)
{
    // Asked of the window manager, which not every one grants to a window
    // kept out of the taskbar, and told the X server directly, which the
    // program may do as the box that had the keyboard was its own.
    window->activateWindow();
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}

void keepOutOfTaskbar(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t states[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

void takeKeyboard(QWidget* window)
{
    giveKeyboardTo(window);
    // A window manager that hands the keyboard on when the box goes (xfwm4
    // does, now and then) may do so after the program has taken it: as long
    // as the box is only just gone, the window takes it back whenever
    // another program's window gets it. Later on, that is the player's
    // choice.
    auto* watch = new QObject(window);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, watch, [window](QWindow* focus) {
        if (focus == nullptr)
            giveKeyboardTo(window);
    });
    QTimer::singleShot(kBoxClosingTime, watch, &QObject::deleteLater);
}

}
