#pragma once

class QWidget;

// Window managers place a new window only roughly where it asked to go: Qt
// guesses at a frame it cannot know before the window is shown, and some
// managers leave room for a title bar they then do not draw. So a window is
// placed once before it is shown and again, frame included, as soon as it
// is first on the screen.
namespace platform {

// The middle of the window on the middle of the primary screen. Under X11
// only: a Wayland client has no say in where its window goes, and Qt ignores
// the move there; the compositor places it (sway centres a floating window,
// weston puts it where it likes).
void centreOnScreen(QWidget* window);

// The middle of a box, frame included, on the middle of the window it
// belongs to (its parent's window). Call it before the box is shown.
void centreOverOwner(QWidget* box);

}
