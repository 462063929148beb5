#pragma once

#include <QMargins>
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

// The frame that the window manager will put round a top-level window that
// is not shown yet, so that the window can be placed, frame included, before
// it first appears; none where the window system cannot tell. Creates the
// native window.
QMargins frameBeforeShow(QWidget* window);

}
