#include "platform/window/WindowPlace.h"

#include "platform/window/X11Connection.h"

#include <QDeadlineTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <poll.h>

namespace platform {

namespace {

// A window manager answers at once; a busy machine may keep it a while,
// and past that the window is placed without its frame and moved once shown.
constexpr std::chrono::milliseconds kFrameAnswerTime{500};

// The frame's left, right, top and bottom widths, once the window manager
// has put them on the window.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, x11Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> extents;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* widths = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]), static_cast<int>(widths[1]),
                           static_cast<int>(widths[3]));
    }
    std::free(reply);
    return extents;
}

// The next event of a connection, or null if none comes by deadline or the
// connection breaks.
xcb_generic_event_t* nextEvent(xcb_connection_t* connection, const QDeadlineTimer& deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return event;
        if (xcb_connection_has_error(connection) != 0 || deadline.hasExpired())
            return nullptr;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&readable, 1, int(deadline.remainingTime()));
    }
}

// The window manager's answer to the request for a window's frame, asked
// on a connection of the program's own, which hears the property's change
// as it is made: Qt reads the events of its own connection on a thread of
// its own, for its event loop. It is opened on Qt's display, which the
// command line may have named instead of DISPLAY.
std::optional<QMargins> askedFrameExtents(xcb_window_t window)
{
    const std::string display = x11DisplayName();
    xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    std::optional<QMargins> extents;
    if (xcb_connection_has_error(connection) == 0) {
        const std::uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &changes);
        const xcb_atom_t extentsAtom = x11Atom(connection, "_NET_FRAME_EXTENTS");
        askWindowManager(connection, rootOf(connection, window), window, "_NET_REQUEST_FRAME_EXTENTS", {});
        extents = frameExtents(connection, window);
        const QDeadlineTimer deadline(kFrameAnswerTime);
        while (!extents) {
            xcb_generic_event_t* event = nextEvent(connection, deadline);
            if (event == nullptr)
                break;
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->atom == extentsAtom)
                extents = frameExtents(connection, window);
            std::free(event);
        }
    }
    xcb_disconnect(connection);
    return extents;
}

QRect geometryOnScreen(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root)
{
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    QRect rect;
    if (size != nullptr && place != nullptr)
        rect = QRect(place->dst_x, place->dst_y, size->width, size->height);
    std::free(size);
    std::free(place);
    return rect;
}

}

// Asked of the X server: Qt hears of the window manager's frame and of its
// moves only some time after they are made, and not of all of them.
WindowPlace placeOnScreen(const QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return {window->geometry(), window->frameGeometry()};
    const auto client = static_cast<xcb_window_t>(window->winId());
    // The frame is the window's ancestor just below the root window.
    xcb_window_t frame = client;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr);
        if (tree == nullptr)
            break;
        root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        frame = parent;
    }
    // The X server counts device pixels.
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](const QRect& rect) {
        return QRect(qRound(rect.x() / ratio), qRound(rect.y() / ratio), qRound(rect.width() / ratio),
                     qRound(rect.height() / ratio));
    };
    return {logical(geometryOnScreen(connection, client, root)), logical(geometryOnScreen(connection, frame, root))};
}

// The window manager is asked what frame it will add, and puts the answer
// on the window: Qt's own guess at a frame it has not seen is a fixed one.
QMargins frameBeforeShow(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    // A window that asks for no frame gets none where the window manager
    // honours that, and xfwm4 answers with the frame it gives other windows.
    if (connection == nullptr || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    if (!windowManagerSupports(connection, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    const std::optional<QMargins> extents = askedFrameExtents(id);
    if (!extents)
        return {};
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(extents->left() / ratio), qRound(extents->top() / ratio), qRound(extents->right() / ratio),
                    qRound(extents->bottom() / ratio));
}

}
