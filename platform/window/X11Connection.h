#pragma once

#include <xcb/xcb.h>

namespace platform {

// Qt's own connection to the X server, or null when the program runs on
// another platform (offscreen, Wayland).
xcb_connection_t* x11Connection();

}
