#include "platform/window/WindowPlace.h"

#include "platform/window/X11Connection.h"

#include <QWidget>
#include <cstdlib>

namespace platform {

namespace {

QRect geometryOnScreen(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root)
{
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t* place
        = xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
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

}
