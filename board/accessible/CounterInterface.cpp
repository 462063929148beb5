/*
 * Answers the Name query from the window's current count, so that the name is never stale, and
 * adds the invisible flag to Qt's state; other texts are left to QAccessibleWidget.
 */
#include "board/accessible/CounterInterface.h"

#include "board/accessible/Announcements.h"
#include "board/frmVelmora.h"

#include <QLabel>

namespace board::accessible {

CounterInterface::CounterInterface(frmVelmora* window)
        : QAccessibleWidget(window->counter(), QAccessible::StaticText), window_(window)
{
}

QString CounterInterface::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? marblesLeftText(window_->marblesLeft()) : QAccessibleWidget::text(t);
}

QAccessible::State CounterInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
}

}
