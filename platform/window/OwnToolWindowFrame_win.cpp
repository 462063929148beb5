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
    owner->create();
    window->winId();
    QWindow* native = window->windowHandle();
    native->setTransientParent(owner);
    // Not a child of the window's, which the window deletes before its
    // native window, and Windows destroys the windows a window owns along
    // with it: the owner goes once the window's native window is gone, as
    // its Qt window goes after it.
    QObject::connect(native, &QObject::destroyed, [owner] { delete owner; });
}

void offerOnlyClose(QWidget*)
{
    // Windows offers a dialog box only its close button already.
}

}
