#include "platform/WindowRegion.h"

#include <QWidget>

namespace platform {

QRegion createEllipticRegion(int left, int top, int right, int bottom)
{
    return QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
}

void setWindowRegion(QWidget* window, const QRegion& region)
{
    // On X11 a mask on a top-level window becomes its window shape, which
    // clips both drawing and pointer input.
    window->setMask(region);
}

}
