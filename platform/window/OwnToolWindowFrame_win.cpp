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
    // Deleted with the window, after Qt has destroyed the native one, which
    // Windows would otherwise destroy along with its owner.
    static_cast<QObject*>(owner)->setParent(window);
    owner->create();
    window->winId();
    window->windowHandle()->setTransientParent(owner);
}

}
