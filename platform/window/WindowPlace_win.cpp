#include "platform/window/WindowPlace.h"

#include <QWidget>
#include <QWindow>

namespace platform {

// Windows draws the frame itself and tells Qt of it at once.
WindowPlace placeOnScreen(const QWidget* window)
{
    return {window->geometry(), window->frameGeometry()};
}

// Windows knows the frame of a window's style as soon as the window exists.
QMargins frameBeforeShow(QWidget* window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
}

}
