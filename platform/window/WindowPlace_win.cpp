#include "platform/window/WindowPlace.h"

#include <QWidget>

namespace platform {

// Windows draws the frame itself and tells Qt of it at once.
WindowPlace placeOnScreen(const QWidget* window)
{
    return {window->geometry(), window->frameGeometry()};
}

}
