#include "board/accessible/AccessibleFactory.h"

#include "about/LinkLabel.h"
#include "about/accessible/LinkInterface.h"
#include "board/accessible/BoardInterface.h"
#include "board/accessible/BoardNarrator.h"
#include "board/accessible/ButtonRowInterface.h"
#include "board/accessible/CounterInterface.h"
#include "board/accessible/MenuInterface.h"
#include "board/accessible/MenuItemInterface.h"
#include "board/accessible/NamedWidgetInterface.h"
#include "board/frmVelmora.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace board::accessible {

namespace {

// The board's window when the widget is the board itself or lies on it.
frmVelmora* boardWindowOf(const QObject* object, bool onTheBoard)
{
    const QObject* board = onTheBoard ? object->parent() : object;
    auto* window = board != nullptr ? qobject_cast<frmVelmora*>(board->parent()) : nullptr;
    return window != nullptr && window->client() == board ? window : nullptr;
}

QWidget* ownerOf(QAction* action)
{
    for (QObject* holder : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(holder) != nullptr || qobject_cast<QMenuBar*>(holder) != nullptr)
            return static_cast<QWidget*>(holder);
    }
    return nullptr;
}

bool belongsToTheMainWindow(const QObject* object)
{
    for (; object != nullptr; object = object->parent()) {
        if (qobject_cast<const frmVelmora*>(object) != nullptr)
            return true;
    }
    return false;
}

// The caption as a reader says it: without the access key's ampersand.
QString spokenCaption(const QString& caption)
{
    QString spoken = caption;
    return spoken.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The spacer menus are there to be seen, not read.
bool isSpacer(const QMenu* menu)
{
    return menu != nullptr && (menu->objectName() == QLatin1String("a") || menu->objectName() == QLatin1String("b"));
}

QAccessibleInterface* menuItemInterface(QAction* action)
{
    QWidget* owner = ownerOf(action);
    if (owner == nullptr || !belongsToTheMainWindow(action))
        return nullptr;
    if (isSpacer(action->menu()))
        return new MenuItemInterface(action, owner, QAccessible::MenuItem, QString());
    const QString name = action->objectName();
    //: The Redo item as a screen reader names it, without the mouse's way of doing it.
    if (name == QLatin1String("mnuRedo"))
        return new MenuItemInterface(action, owner, QAccessible::MenuItem,
                                     QCoreApplication::translate("GameMenu", "Redo"),
                                     //: The mouse's way of redoing a move, as a screen reader tells it.
                                     QCoreApplication::translate("GameMenu", "Shift+click"));
    //: The Undo item as a screen reader names it, without the mouse's way of doing it.
    if (name == QLatin1String("mnuUndo"))
        return new MenuItemInterface(action, owner, QAccessible::MenuItem,
                                     QCoreApplication::translate("GameMenu", "Undo"),
                                     //: The mouse's way of taking a move back, as a screen reader tells it.
                                     QCoreApplication::translate("GameMenu", "Ctrl+click"));
    // Qt has no role of a checkable menu item; a check box is what a reader
    // says of one.
    const QAccessible::Role role = action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    return new MenuItemInterface(action, owner, role, spokenCaption(action->text()));
}

QAccessibleInterface* velmoraInterface(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<frmVelmora*>(object))
        return new NamedWidgetInterface(window, QAccessible::Window, [] { return QStringLiteral("Velmora"); });
    if (auto* action = qobject_cast<QAction*>(object))
        return menuItemInterface(action);
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        if (!belongsToTheMainWindow(menu))
            return nullptr;
        return new MenuInterface(menu, isSpacer(menu) ? QString() : spokenCaption(menu->title()));
    }
    if (auto* link = qobject_cast<LinkLabel*>(object))
        return new about::accessible::LinkInterface(link);
    if (auto* row = qobject_cast<QDialogButtonBox*>(object))
        return new ButtonRowInterface(row);
    if (frmVelmora* window = boardWindowOf(object, false))
        return new BoardInterface(window);
    frmVelmora* window = boardWindowOf(object, true);
    if (window == nullptr)
        return nullptr;
    // By name: the counter's first event comes while it is being made.
    if (object->objectName() == QLatin1String("lblMarblesLeft")) {
        return new CounterInterface(window);
    }
    if (object->objectName() == QLatin1String(BoardNarrator::kNoticeName)) {
        auto* notice = static_cast<QLabel*>(object);
        return new NamedWidgetInterface(notice, QAccessible::Notification, [notice] { return notice->text(); });
    }
    return nullptr;
}

}

void installAccessibleFactory()
{
    QAccessible::installFactory(velmoraInterface);
}

}
