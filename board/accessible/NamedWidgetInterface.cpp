/*
 * Hands the Name query to the given function, which must not be empty, and other texts to
 * QAccessibleWidget.
 */
#include "board/accessible/NamedWidgetInterface.h"

namespace board::accessible {

NamedWidgetInterface::NamedWidgetInterface(QWidget* widget, QAccessible::Role role, std::function<QString()> name)
        : QAccessibleWidget(widget, role), name_(std::move(name))
{
}

QString NamedWidgetInterface::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? name_() : QAccessibleWidget::text(t);
}

}
