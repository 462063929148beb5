#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Qt's own connection to the X server, or null when the program runs on
// another platform (offscreen, Wayland).
xcb_connection_t* x11Connection();

// The name of the display Qt's connection was opened on, as -display or
// DISPLAY gave it, for a connection of the program's own to the same server;
// empty where Qt keeps no Xlib display to ask.
std::string x11DisplayName();

// The atom of that name, made if the server has none yet.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

// The atoms of those names, in their order, asked for together: one wait
// for the server's answer, where one name at a time waits once a name.
std::vector<xcb_atom_t> x11Atoms(xcb_connection_t* connection, std::initializer_list<const char*> names);

// The root window of the screen a window is on.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window);

// The top-level window that holds a window: the window manager's frame
// round it, where there is one, else the window itself.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window);

// The first number of a property of 32-bit numbers (a time, a window), if
// the window has it.
std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* connection, xcb_window_t window, const char* name);

// A property of text, in whichever encoding the window has it (a name of
// plain letters reads the same in each), empty where the window has none.
QByteArray textProperty(xcb_connection_t* connection, xcb_window_t window, const char* name);

// Whether the window manager lists the hint or request of that name among
// those it supports.
bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, const char* name);

// Sends a request about a window to the window manager, as the desktop's
// conventions have them sent: to the root window, for the window manager
// that redirects its children's requests.
void askWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, const char* request,
                      const std::array<std::uint32_t, 5>& data);

}
