#pragma once

#include <QObject>

class QMenuBar;

// Left and Right in the menu bar stop only at menus with a title: the spacer
// menus, whose captions are blanks, are there to place the Game menu for the
// eye and have nothing to tell a keyboard player. The mouse reaches them as
// before.
class MenuBarStops : public QObject {
    Q_OBJECT
public:
    // Watches bar, whose child it becomes.
    explicit MenuBarStops(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* bar_;
};
