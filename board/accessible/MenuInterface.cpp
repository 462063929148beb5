/*
 * Presents a menu as the list of its actions: child n is the interface of action n, and a child is
 * traced back to its index through the object behind it. Nothing is cached, so the answers follow
 * the menu as it stands. Construction also starts the MenuOpening watch, on which the items'
 * descriptions depend.
 */
#include "board/accessible/MenuInterface.h"

#include "board/accessible/MenuOpening.h"

#include <QMenu>

namespace board::accessible {

MenuInterface::MenuInterface(QMenu* menu, QString name)
        : QAccessibleWidget(menu, QAccessible::PopupMenu), name_(std::move(name))
{
    MenuOpening::watch(menu);
}

QString MenuInterface::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? name_ : QAccessibleWidget::text(t);
}

QMenu* MenuInterface::menu() const
{
    return static_cast<QMenu*>(widget());
}

QAccessibleInterface* MenuInterface::parent() const
{
    // The menu hangs from its title in the menu bar.
    return QAccessible::queryAccessibleInterface(menu()->menuAction());
}

int MenuInterface::childCount() const
{
    return static_cast<int>(menu()->actions().size());
}

QAccessibleInterface* MenuInterface::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return QAccessible::queryAccessibleInterface(menu()->actions().at(index));
}

int MenuInterface::indexOfChild(const QAccessibleInterface* child) const
{
    // An object that is not among the actions gives -1 too, as null does.
    return child != nullptr ? static_cast<int>(menu()->actions().indexOf(child->object())) : -1;
}

QAccessibleInterface* MenuInterface::childAt(int x, int y) const
{
    // A reader asks in screen coordinates, while actionAt() wants the menu's own.
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

}
