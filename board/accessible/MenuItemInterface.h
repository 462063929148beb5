#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace board::accessible {

// An item of the main window's menus to a screen reader, under a name that
// need not be its caption: the spacer menus' blanks are only there to place
// the Game menu, and the captions of Undo and Redo pad out a hint that is
// read as their description. The item a menu opens on is described by the
// menu's name instead. Its state is read from the item each time.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemInterface(QAction* action, QWidget* owner, QAccessible::Role role, QString name, QString description = {});

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
    QAccessible::Role role_;
    QString name_;
    QString description_;
};

}
