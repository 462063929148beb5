#pragma once

#include <QPoint>

class QMenuBar;
class QWidget;

// A tool window whose frame the program lays out itself: the window manager
// adds none, so the window's outer corner is the origin of its region and the
// client area starts at a fixed offset from it, as a narrow caption bar, a
// thin border and a menu bar would place it.
namespace platform {

inline constexpr QPoint kClientOffset{4, 38};
inline constexpr int kBorderWidth = 4;

// No window-manager frame, no taskbar entry, no minimise or maximise button.
void makeToolWindow(QWidget* window);

// Puts the client area at kClientOffset and the menu bar directly above it.
void layOutToolWindow(QWidget* window, QMenuBar* menuBar, QWidget* client);

void centreOnScreen(QWidget* window);

}
