#include "platform/window/NativeWindowFollower.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

NativeWindowFollower::NativeWindowFollower(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool NativeWindowFollower::eventFilter(QObject* watched, QEvent* event)
{
    // The native window exists once the widget is being shown; its own show
    // comes after the widget's.
    if (watched == window_ && event->type() == QEvent::Show) {
        window_->removeEventFilter(this);
        window_->windowHandle()->installEventFilter(this);
    } else if (watched == window_->windowHandle() && nativeWindowEvent(event)) {
        watched->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

}
