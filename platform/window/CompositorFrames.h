#pragma once

namespace platform {

// Whether the window system draws the frames of the program's windows: on
// Windows and X11 it does; on Wayland only where the compositor offers to
// (the xdg-decoration protocol, as sway and KDE's KWin do).
bool windowSystemFramesWindows();

}
