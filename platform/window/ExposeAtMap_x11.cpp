#include "platform/window/ExposeAtMap.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <cstdint>

#include <xcb/xcb.h>

namespace platform {

namespace {

// Qt takes a window's MapNotify for an expose of the whole window, and then
// the server's Expose events of the map for another one, which it answers
// by flushing its backing store there again. An Expose that carries the
// sequence number of the MapNotify was made before the server had seen any
// further request of the program's, so before the program drew anything
// after the map: the whole window's expose covers it.
class MapExposeFilter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit MapExposeFilter(QWidget* window) : QObject(window), window_(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto window = static_cast<xcb_window_t>(window_->internalWinId());
        if (eventType != "xcb_generic_event_t" || window == XCB_WINDOW_NONE)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window) {
                mapSequence_ = event->full_sequence;
                mapped_ = true;
            }
            return false;
        case XCB_EXPOSE:
            return mapped_ && reinterpret_cast<const xcb_expose_event_t*>(event)->window == window
                && event->full_sequence == mapSequence_;
        default: return false;
        }
    }

private:
    QWidget* window_;
    bool mapped_ = false;
    std::uint32_t mapSequence_ = 0;
};

}

void drawOnceAtMap(QWidget* window)
{
    new MapExposeFilter(window);
}

}
