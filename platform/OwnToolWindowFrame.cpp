#include "platform/OwnToolWindowFrame.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace platform {

void dropWindowManagerFrame(QWidget* window)
{
    // Not Qt::Tool: with a menu bar inside, a frameless utility window under
    // openbox loses track of its own position once activated, and menus
    // then pop up far from their titles.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void layOutOwnFrame(QWidget* window, QMenuBar* menuBar, QWidget* client)
{
    const int clientWidth = window->width() - 2 * kBorderWidth;
    const int clientHeight = window->height() - kClientOffset.y() - kBorderWidth;
    const int menuBarHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(kClientOffset.x(), kClientOffset.y() - menuBarHeight, clientWidth, menuBarHeight);
    client->setGeometry(kClientOffset.x(), kClientOffset.y(), clientWidth, clientHeight);
}

void centreOnScreen(QWidget* window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize margin = (screen.size() - window->size()) / 2;
    window->move(screen.topLeft() + QPoint(margin.width(), margin.height()));
}

}
