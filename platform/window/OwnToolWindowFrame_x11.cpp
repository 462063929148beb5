#include "platform/window/OwnToolWindowFrame.h"

#include "platform/window/NativeWindowFollower.h"
#include "platform/window/X11Connection.h"

#include <QEvent>
#include <QWidget>
#include <vector>

namespace platform {

void keepOutOfTaskbar(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    const std::vector<xcb_atom_t> atoms = x11Atoms(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_GTK_FRAME_EXTENTS"});
    const xcb_atom_t states[] = {atoms[1], atoms[2]};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atoms[0],
                        XCB_ATOM_ATOM, 32, 2, states);
    // The frame extents of a window that draws its own frame, here one
    // without any margin of its own: compositors then draw no shadow behind
    // the window's whole box, which would show through outside the disc
    // (picom's sample configuration leaves such windows out, as Mutter does).
    const std::uint32_t noMargins[] = {0, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atoms[3],
                        XCB_ATOM_CARDINAL, 32, 4, noMargins);
    xcb_flush(connection);
}

namespace {

// Every window manager reads a window's type as the first it knows of those
// the window lists. A dialog box's hints leave out minimise and maximise,
// but openbox offers minimise whatever the hints say but for a menu or a
// toolbar, and kwin for any dialog; a torn-off menu, framed with its title
// and a close button, is offered neither by any (openbox, xfwm4, kwin, i3),
// and kwin would offer no close button to a toolbar. Qt writes the type as
// it makes the native window, which exists once the box is being shown, and
// not again before the map.
class TypedAsTornOffMenu : public NativeWindowFollower {
public:
    using NativeWindowFollower::NativeWindowFollower;

protected:
    bool nativeWindowEvent(QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        writeType(window());
        return true;
    }

private:
    static void writeType(QWidget* box)
    {
        xcb_connection_t* connection = x11Connection();
        if (connection == nullptr)
            return;
        const std::vector<xcb_atom_t> atoms = x11Atoms(connection,
                                                       {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_MENU",
                                                        "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_NORMAL"});
        const xcb_atom_t types[] = {atoms[1], atoms[2], atoms[3]};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(box->winId()), atoms[0],
                            XCB_ATOM_ATOM, 32, 3, types);
        xcb_flush(connection);
    }
};

}

void offerOnlyClose(QWidget* box)
{
    new TypedAsTornOffMenu(box);
}

}
