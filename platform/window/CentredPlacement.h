#pragma once

class QWidget;

// A window is placed, frame included, before it is first shown, with the
// frame the window manager says it will add; once it is on the screen, it is
// moved once more only where the window manager did not put it there (i3
// shifts a window without a frame by the frame it leaves out).
namespace platform {

// The middle of the window on the middle of the primary screen, but its top
// edge, where its menu bar is, not above the screen's on a screen too small
// for the window. Under X11 only: a Wayland client has no say in where its
// window goes, and Qt ignores the move there; the compositor places it
// (sway centres a floating window, weston puts it where it likes).
void centreOnScreen(QWidget* window);

// The middle of a box, frame included, on the middle of the window it
// belongs to (its parent's window). Call it before the box is shown.
void centreOverOwner(QWidget* box);

}
