/*
 * An event filter on the box turns its hide into a call of the platform's askForKeyboardBack.
 */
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
        // Without a parent there is no owner, so nothing is asked.
        if (event->type() == QEvent::Hide && box->parentWidget() != nullptr)
            askForKeyboardBack(box, box->parentWidget()->window());
        return false;
    }
};

}

void returnKeyboardOnClose(QWidget* box)
{
    // The box owns the filter and deletes it.
    box->installEventFilter(new KeyboardReturn(box));
}

}
