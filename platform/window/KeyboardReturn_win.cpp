#include "platform/window/KeyboardReturn.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

class KeyboardReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        // Windows hands the keyboard back to the window that a closing box
        // belonged to; it is asked for all the same, as on X11.
        if (event->type() == QEvent::Hide && box->parentWidget() != nullptr)
            box->parentWidget()->window()->activateWindow();
        return false;
    }
};

}

void returnKeyboardOnClose(QWidget* box)
{
    box->installEventFilter(new KeyboardReturn(box));
}

}
