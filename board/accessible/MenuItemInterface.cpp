/*
 * Presents one action of a menu bar or a menu, its owner, as an item that a reader can find, read
 * and operate. The kind of owner decides where the rectangle and the active item come from;
 * whether the action has a menu decides whether it has a child and whether it is opened or
 * pressed. Action and owner are held by QPointers, and the other methods count on isValid() being
 * true.
 */
#include "board/accessible/MenuItemInterface.h"

#include "board/accessible/MenuOpening.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace board::accessible {

MenuItemInterface::MenuItemInterface(QAction* action, QWidget* owner, QAccessible::Role role, QString name,
                                     QString description)
        : action_(action), owner_(owner), role_(role), name_(std::move(name)), description_(std::move(description))
{
}

bool MenuItemInterface::isValid() const
{
    return !action_.isNull() && !owner_.isNull();
}

QObject* MenuItemInterface::object() const
{
    return action_;
}

QWindow* MenuItemInterface::window() const
{
    return owner_->window()->windowHandle();
}

QAccessibleInterface* MenuItemInterface::parent() const
{
    return QAccessible::queryAccessibleInterface(owner_);
}

QAccessibleInterface* MenuItemInterface::child(int index) const
{
    return index == 0 && action_->menu() != nullptr ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
}

int MenuItemInterface::childCount() const
{
    return action_->menu() != nullptr ? 1 : 0;
}

int MenuItemInterface::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuItemInterface::childAt(int x, int y) const
{
    // An item without a menu has no child and so nothing at any point; rect() is in screen
    // coordinates, as x and y are.
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuItemInterface::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return name_;
    case QAccessible::Description: {
        // The item a menu opened on, its first, tells the menu's name
        // instead, once.
        const auto* menu = qobject_cast<const QMenu*>(owner_);
        // On the menu bar the cast gives null, so a title keeps its own description.
        if (menu == nullptr || MenuOpening::openedOn(menu) != action_)
            return description_;
        const QString menuName = QAccessible::queryAccessibleInterface(owner_)->text(QAccessible::Name);
        //: Said with the first item of a menu just opened; %1 is the menu's title, such as Game.
        return QCoreApplication::translate("MenuItemInterface", "%1 menu").arg(menuName);
    }
    case QAccessible::Accelerator: {
        // The access key of the caption, as Alt+letter.
        const QString caption = action_->text();
        const qsizetype ampersand = caption.indexOf(QLatin1Char('&'));
        // A caption without an ampersand, or ending in one, has no access key. In "E&xit" the
        // ampersand is at 1, so the letter at 2 gives X.
        if (ampersand < 0 || ampersand + 1 >= caption.size())
            return {};
        return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(ampersand + 1).toUpper();
    }
    default: return {};
    }
}

QRect MenuItemInterface::rect() const
{
    QRect place;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_))
        place = bar->actionGeometry(action_);
    else if (auto* menu = qobject_cast<QMenu*>(owner_))
        place = menu->actionGeometry(action_);
    // actionGeometry() is relative to the owner, so the owner's place on the screen is added.
    return place.translated(owner_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State MenuItemInterface::state() const
{
    QAccessible::State state;
    state.invisible = !owner_->isVisible() || !action_->isVisible();
    // Stays null when nothing is active, and then the item is not focused.
    QAction* active = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_))
        active = bar->activeAction();
    else if (auto* menu = qobject_cast<QMenu*>(owner_))
        active = menu->activeAction();
    state.focused = active == action_;
    state.disabled = !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* MenuItemInterface::interface_cast(QAccessible::InterfaceType type)
{
    // This is how Qt reaches actionNames() and doAction(); without it the item could be read but
    // not operated.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemInterface::actionNames() const
{
    return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

void MenuItemInterface::doAction(const QString& actionName)
{
    if (!action_->isEnabled())
        return;
    if (actionName == pressAction()) {
        // Triggering also turns a checkable item over, just as choosing it does.
        action_->trigger();
    } else if (actionName == showMenuAction()) {
        // Only a title on a menu bar answers this; under another owner the request has no effect.
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            bar->setActiveAction(action_);
    }
}

}
