#include "platform/window/KeyboardReturn.h"

#include <QWidget>

namespace platform {

// Windows hands the keyboard back to the window that a closing box belonged
// to; it is asked for all the same, as on X11.
void askForKeyboardBack(QWidget*, QWidget* owner)
{
    owner->activateWindow();
}

}
