#include "platform/CentredPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

namespace platform {

namespace {

QPoint middleOf(const QRect& rect)
{
    return rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);
}

QPoint screenMiddle()
{
    return middleOf(QGuiApplication::primaryScreen()->geometry());
}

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

// Where the window and its frame lie now, as the X server has them: Qt
// hears of the window manager's frame and of its moves only some time after
// they are made, and does not hear of all of them.
struct PlaceOnScreen {
    QRect client;
    QRect frame;
};

PlaceOnScreen placeOnScreen(const QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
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
    // The X server counts device pixels, Qt's places count logical ones.
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](const QRect& rect) {
        return QRect(qRound(rect.x() / ratio), qRound(rect.y() / ratio), qRound(rect.width() / ratio),
                     qRound(rect.height() / ratio));
    };
    return {logical(geometryOnScreen(connection, client, root)), logical(geometryOnScreen(connection, frame, root))};
}

void putMiddleOn(QWidget* window, QPoint middle)
{
    const PlaceOnScreen place = placeOnScreen(window);
    const QPoint shift = middle - middleOf(place.frame);
    // A window without a frame is placed as such, also where Qt believes it
    // already is: it may not have heard where the window manager put it (i3
    // puts it where a title bar would leave it). A framed one is moved by
    // its client area, which window managers take as asked, whatever they
    // make of a frame's place.
    if (place.frame == place.client)
        window->windowHandle()->setFramePosition(place.frame.topLeft() + shift);
    else
        window->windowHandle()->setPosition(place.client.topLeft() + shift);
}

// Places the window again when it is first exposed, by then with the frame
// the window manager gave it, and goes away.
class PlacementOnFirstShow : public QObject {
public:
    PlacementOnFirstShow(QWidget* window, std::function<QPoint()> middle)
        : QObject(window)
        , window_(window)
        , middle_(std::move(middle))
    {
        window->installEventFilter(this);
        if (window->windowHandle() != nullptr)
            window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window of a box is made when it is first shown.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != nullptr)
            window_->windowHandle()->installEventFilter(this);
        if (watched == window_->windowHandle() && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            putMiddleOn(window_, middle_());
            window_->removeEventFilter(this);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<QPoint()> middle_;
};

}

void centreOnScreen(QWidget* window)
{
    window->move(screenMiddle() - QPoint(window->width() / 2, window->height() / 2));
    new PlacementOnFirstShow(window, screenMiddle);
}

void centreOverOwner(QWidget* box)
{
    // A box of no window stays where Qt puts it, in the middle of the screen.
    if (box->parentWidget() == nullptr)
        return;
    const QWidget* owner = box->parentWidget()->window();
    new PlacementOnFirstShow(box, [owner] { return middleOf(placeOnScreen(owner).frame); });
}

}
