#include "platform/window/WindowRegion.h"

#include "platform/window/X11Connection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Paints a translucent window's own ground, where no part of it covers it,
// inside the window's region alone: Qt paints a translucent window no ground
// at all, and would fill its whole box if asked to.
class GroundInsideRegion : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* window = static_cast<QWidget*>(watched);
            QPainter painter(window);
            painter.setClipRegion(window->mask());
            painter.fillRect(window->rect(), window->palette().window());
        }
        return false;
    }
};

// The name of the window through which the compositing manager of the
// screen with that root holds the screen's compositing selection, as
// compositing managers name it after themselves; empty where none runs.
QByteArray compositingManagerName(xcb_connection_t* connection, xcb_window_t root)
{
    int screenNumber = 0;
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
         screen.rem > 0 && screen.data->root != root; xcb_screen_next(&screen))
        ++screenNumber;
    const std::string selection = "_NET_WM_CM_S" + std::to_string(screenNumber);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, x11Atom(connection, selection.c_str())), nullptr);
    if (owner == nullptr)
        return {};
    const xcb_window_t holder = owner->owner;
    std::free(owner);
    if (holder == XCB_WINDOW_NONE)
        return {};
    return textProperty(connection, holder, "WM_NAME");
}

// Whether some client of the X server is told of the window's property
// changes.
bool propertiesWatched(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool watched = attributes != nullptr && (attributes->all_event_masks & XCB_EVENT_MASK_PROPERTY_CHANGE) != 0;
    std::free(attributes);
    return watched;
}

// xcompmgr, with its own shadows (-c), reckons the shadow of the window
// manager's frame when the frame is first placed, before it is mapped, from
// a translucency it reads only at the map: the shadow is drawn as for an
// opaque window, a dark square behind the disc, until the window's opacity
// changes and it reckons again, as for the translucent window it is, with no
// shadow. So, once the window is shown, its opacity is said, opaque, as
// xcompmgr takes it anyway, and the window manager passes it on to its frame.
// xcompmgr hears of the frame's properties only once it has seen the frame
// mapped, which the window manager does not wait for: so the opacity is said
// once someone watches the frame's properties (openbox, for one, does not).
// Other compositors are not told: picom, for one, would then keep the window
// opaque where its configuration dims the windows without the focus.
class OpacityRestatedOnceShown : public QObject {
public:
    explicit OpacityRestatedOnceShown(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        connect(&check_, &QTimer::timeout, this, &OpacityRestatedOnceShown::restateOnceWatched);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            connection_ = x11Connection();
            const auto id = static_cast<xcb_window_t>(window_->winId());
            if (connection_ == nullptr || compositingManagerName(connection_, rootOf(connection_, id)) != "xcompmgr") {
                deleteLater();
                return false;
            }
            frame_ = topLevelOf(connection_, id);
            check_.start(kCheckInterval);
        }
        return false;
    }

private:
    // Long enough for a busy machine; past it the opacity is said anyway.
    static constexpr std::chrono::milliseconds kCheckInterval{10};
    static constexpr int kMostChecks = 500;

    void restateOnceWatched()
    {
        if (!propertiesWatched(connection_, frame_) && ++checks_ < kMostChecks)
            return;
        check_.stop();
        const std::uint32_t opaque = 0xffffffff;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window_->winId()),
                            x11Atom(connection_, "_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, 32, 1, &opaque);
        xcb_flush(connection_);
        deleteLater();
    }

    QWidget* window_;
    QTimer check_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t frame_ = XCB_WINDOW_NONE;
    int checks_ = 0;
};

// Whether the X server itself puts the window on the screen, no compositing
// manager running on the window's screen: it then shows the window through
// its shape alone, and a translucent window only costs. A window of the
// translucent (32-bit) visual on the 24-bit screen is redirected by the
// server, which at the map fills the window with what lay under it, a
// drawing of its own before the program's first frame; an opaque window,
// which has no background of its own (Qt gives it none), is drawn once, by
// the program. GTK picks its visual by the same rule.
bool shownThroughShapeAlone(QWidget* window)
{
    if (x11Connection() == nullptr)
        return false;
    return QGuiApplication::platformNativeInterface()->nativeResourceForScreen("compositingenabled", window->screen())
        == nullptr;
}

}

void setWindowRegion(QWidget* window, const QRegion& region)
{
    // On X11 a mask on a top-level window becomes its window shape, which
    // clips drawing and pointer input alike; on Wayland it becomes the
    // surface's input region alone. So the window is translucent as well,
    // paints nothing outside the region, and the frame layer keeps the
    // window's parts inside it (layOutOwnFrame): a compositor that shows the
    // whole buffer then shows the disc too, as Wayland compositors do with
    // a native window and sway does with an Xwayland one. Where the X server
    // shows the window through its shape itself, the window stays opaque.
    if (!shownThroughShapeAlone(window)) {
        window->setAttribute(Qt::WA_TranslucentBackground);
        window->installEventFilter(new GroundInsideRegion(window));
        new OpacityRestatedOnceShown(window);
    }
    window->setMask(region);
}

}
