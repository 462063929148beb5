#include "platform/window/OwnToolWindowFrame.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void keepOutOfTaskbar(QWidget* window)
{
    // The taskbar has a button for every window that no other window owns,
    // so this one is owned by a window of its own that is never shown. Not
    // a tool window's style: under Wine, a window with it gets the keyboard
    // neither when it appears nor back when a box over it closes.
    auto* owner = new QWindow;
    // Not a child of the window's: the window deletes its children before
    // it destroys its native window, which Windows would then destroy along
    // with its owner, behind Qt's back. The owner goes once the window is
    // gone, native window and all.
    QObject::connect(window, &QObject::destroyed, [owner] { delete owner; });
    owner->create();
    window->winId();
    window->windowHandle()->setTransientParent(owner);
}

void takeKeyboard(QWidget* window)
{
    // Windows hands the keyboard back to the window that a closing box
    // belonged to; it is asked for all the same, as on X11.
    window->activateWindow();
}

}
