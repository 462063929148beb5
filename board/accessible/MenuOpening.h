#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace board::accessible {

// The item that a menu's opening made active, until the player moves on
// from it. A screen reader that follows the keyboard into the menu skips
// the title that opened it, and hears the menu's name only from that item.
class MenuOpening : public QObject {
    Q_OBJECT
public:
    // Starts watching menu, once: later calls for the same menu do nothing.
    static void watch(QMenu* menu);
    // The item menu opened on, or none once another item has been active.
    static const QAction* openedOn(const QMenu* menu);

private:
    explicit MenuOpening(QMenu* menu);

    QPointer<QAction> openedOn_;
    bool opening_ = true;
};

}
