#include "platform/window/WindowRegion.h"

#include <QWidget>

namespace platform {

void setWindowRegion(QWidget* window, const QRegion& region)
{
    // A mask on a top-level window becomes its window region
    // (SetWindowRgn), which clips both drawing and pointer input.
    window->setMask(region);
}

}
