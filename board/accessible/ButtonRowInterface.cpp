/*
 * Corrects one flag in Qt's own answer: the row counts as focused only when the application's
 * focus widget is the row itself.
 */
#include "board/accessible/ButtonRowInterface.h"

#include <QApplication>
#include <QDialogButtonBox>

namespace board::accessible {

ButtonRowInterface::ButtonRowInterface(QDialogButtonBox* row) : QAccessibleWidget(row, QAccessible::Grouping)
{
}

QAccessible::State ButtonRowInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = QApplication::focusWidget() == widget();
    return state;
}

}
