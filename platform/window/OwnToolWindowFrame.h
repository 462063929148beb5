#pragma once

#include <QPoint>

class QMenuBar;
class QWidget;

// The main window is frameless as far as the window manager is concerned and
// carries a tool-window frame of its own: the window's outer corner is the
// origin of its region, and the client area starts at a fixed offset from
// it, as a narrow caption bar, a thin border and a menu bar would place it.
namespace platform {

inline constexpr QPoint kClientOffset{4, 38};
inline constexpr int kBorderWidth = 4;

// Asks the window manager for no frame of its own, so there is no
// minimise or maximise button either.
void dropWindowManagerFrame(QWidget* window);

// Tells the window manager that the window keeps the size it has now (its
// minimum size is its maximum), as a fixed tool-window border does: a tiling
// window manager then floats it at that size instead of tiling it.
void keepSize(QWidget* window);

// Alt+F4 closes the window, the main window or a box, as the frame's own
// system menu would; this holds where the window manager binds no such key
// too.
void closeOnAltF4(QWidget* window);

// Leaves the window out of the taskbar (on X11 the pager too, through window
// states that Qt keeps since it does not manage them). Call it once the
// window has its final size and place, just before it is first shown: it
// creates the native window, and a native window created earlier and then
// moved may go on reporting its first place to Qt, which then maps pointer
// positions, drops and menus wrongly. Under X11 only: Wayland gives a
// client no way to ask this, and a Wayland desktop's taskbar lists the game.
// On X11 it also tells compositors that the window draws its own frame, so
// that they draw no shadow of its whole box.
void keepOutOfTaskbar(QWidget* window);

// Asks the window manager to offer a box no minimise or maximise, only its
// close button, where the box's hints alone do not (openbox, KDE's kwin).
// Call it before the box is first shown.
void offerOnlyClose(QWidget* box);

// Puts the client area at kClientOffset and the menu bar directly above it,
// both cut to the window's region (its mask).
void layOutOwnFrame(QWidget* window, QMenuBar* menuBar, QWidget* client);

}
