#pragma once

class QWidget;

namespace platform {

// Once a box closes, asks for the keyboard back for the window it belongs to
// (its parent's window), as the key or click that closed it asked: a window
// kept out of the taskbar is not always given it back by the window manager.
// The request is the ordinary one that the window system may turn down, so
// a window that the player chose, or a program started from the box, keeps
// the keyboard. Call it before the box is shown.
void returnKeyboardOnClose(QWidget* box);

// The platform's own request, made as the box has just been hidden.
void askForKeyboardBack(QWidget* box, QWidget* owner);

}
