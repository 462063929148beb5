/*
 * Gives a widget the flags of a frameless tool window and places it and its parts from its current
 * size, so the size has to be set before layOutToolWindow and centreOnScreen run.
 */
#include "platform/ToolWindowFrame.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace platform {

void makeToolWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

void layOutToolWindow(QWidget* window, QMenuBar* menuBar, QWidget* client)
{
    const int clientWidth = window->width() - 2 * kBorderWidth;
    // A window 300 high leaves 300 - 38 - 4 = 258 for the client.
    const int clientHeight = window->height() - kClientOffset.y() - kBorderWidth;
    const int menuBarHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(kClientOffset.x(), kClientOffset.y() - menuBarHeight, clientWidth, menuBarHeight);
    client->setGeometry(kClientOffset.x(), kClientOffset.y(), clientWidth, clientHeight);
}

void centreOnScreen(QWidget* window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window->move(screen.center() - QPoint(window->width() / 2, window->height() / 2));
}

}
