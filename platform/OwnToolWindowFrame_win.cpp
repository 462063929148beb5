#include "platform/OwnToolWindowFrame.h"

#include <QWidget>
#include <windows.h>

namespace platform {

void keepOutOfTaskbar(QWidget* window)
{
    // A tool window's style, set on the native window rather than through
    // Qt::Tool: Qt would then no longer end the program when the window
    // closes. The shell reads the style when the window is first shown.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

}
