#include "platform/WindowRegion.h"

#include "platform/WindowSystem.h"

#include <QWidget>

namespace platform {

QRegion createEllipticRegion(int left, int top, int right, int bottom)
{
    return QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
}

void setWindowRegion(QWidget* window, const QRegion& region)
{
    // On X11 a mask on a top-level window becomes its window shape, which
    // clips both drawing and pointer input. On Wayland it becomes the
    // surface's input region alone: what the window leaves unpainted is
    // transparent there, and the frame layer keeps the window's parts inside
    // the region (layOutOwnFrame).
    if (onWayland())
        window->setAttribute(Qt::WA_TranslucentBackground);
    window->setMask(region);
}

}
