#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Where a shown top-level window lies, and the frame that the window manager
// put round it (the window itself where there is none), in Qt's logical
// pixels, as the window system has them now.
struct WindowPlace {
    QRect client;
    QRect frame;
};
WindowPlace placeOnScreen(const QWidget* window);

}
