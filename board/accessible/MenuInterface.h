#pragma once

#include <QAccessibleWidget>

class QMenu;

namespace board::accessible {

// A menu of the main window to a screen reader: its items are those of
// MenuItemInterface, the Sound item among them as a check box, which a
// menu of Qt's own would not count among its children. It is named after
// its title, which the item it opens on tells a reader (MenuOpening).
class MenuInterface : public QAccessibleWidget {
public:
    MenuInterface(QMenu* menu, QString name);

    QString text(QAccessible::Text t) const override;

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QMenu* menu() const;

    QString name_;
};

}
