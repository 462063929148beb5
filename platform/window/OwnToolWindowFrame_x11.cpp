#include "platform/window/OwnToolWindowFrame.h"

#include "platform/window/X11Connection.h"

#include <QWidget>

namespace platform {

void keepOutOfTaskbar(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t states[] = {x11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 x11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        x11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    // The frame extents of a window that draws its own frame, here one
    // without any margin of its own: compositors then draw no shadow behind
    // the window's whole box, which would show through outside the disc
    // (picom's sample configuration leaves such windows out, as Mutter does).
    const std::uint32_t noMargins[] = {0, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        x11Atom(connection, "_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, noMargins);
    xcb_flush(connection);
}

}
