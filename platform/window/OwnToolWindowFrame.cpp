#include "platform/window/OwnToolWindowFrame.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace platform {

void dropWindowManagerFrame(QWidget* window)
{
    // Not Qt::Tool: with a menu bar inside, a frameless utility window under
    // openbox loses track of its own position once activated, and menus
    // then pop up far from their titles.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void keepSize(QWidget* window)
{
    window->setFixedSize(window->size());
}

void closeOnAltF4(QWidget* window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), window);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}

void layOutOwnFrame(QWidget* window, QMenuBar* menuBar, QWidget* client)
{
    const int clientWidth = window->width() - 2 * kBorderWidth;
    const int clientHeight = window->height() - kClientOffset.y() - kBorderWidth;
    const int menuBarHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(kClientOffset.x(), kClientOffset.y() - menuBarHeight, clientWidth, menuBarHeight);
    client->setGeometry(kClientOffset.x(), kClientOffset.y(), clientWidth, clientHeight);
    // Where the window system does not clip the window to its region, the
    // menu bar's band and the client's ground would fill its corners.
    for (QWidget* part : {static_cast<QWidget*>(menuBar), client})
        part->setMask(window->mask().translated(-part->pos()) & part->rect());
}

}
