#include "platform/OwnToolWindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <windows.h>

namespace platform {

void keepOutOfTaskbar(QWidget* window)
{
    // A tool window's style, set on the native window rather than through
    // Qt::Tool: Qt would then no longer end the program when the window
    // closes. The shell reads the style when the window is first shown.
    // Only the windows platform's window ids are the system's handles: one
    // of another platform (offscreen) may name another program's window.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    const auto handle = reinterpret_cast<HWND>(window->winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

}
