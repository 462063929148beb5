#include "platform/window/WindowRegion.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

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

}

void setWindowRegion(QWidget* window, const QRegion& region)
{
    // On X11 a mask on a top-level window becomes its window shape, which
    // clips drawing and pointer input alike; on Wayland it becomes the
    // surface's input region alone. So the window is translucent as well,
    // paints nothing outside the region, and the frame layer keeps the
    // window's parts inside it (layOutOwnFrame): a compositor that shows the
    // whole buffer then shows the disc too, as Wayland compositors do with
    // a native window and sway does with an Xwayland one.
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(new GroundInsideRegion(window));
    window->setMask(region);
}

}
