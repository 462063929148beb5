#pragma once

#include <QRect>
#include <optional>
#include <xcb/xcb.h>

class QWidget;

// The few things the program asks of the X server itself.
namespace platform {

// Qt's own connection to the X server, or null when the program runs on
// another platform (offscreen, Wayland).
xcb_connection_t* x11Connection();

// Where a top-level window and the frame that the window manager put round
// it (the window itself where there is none) lie now, in Qt's logical
// pixels, as the X server has them: Qt hears of the frame and of the
// manager's moves only some time after they are made, and not of all.
struct PlaceOnScreen {
    QRect client;
    QRect frame;
};
std::optional<PlaceOnScreen> placeOnX11Screen(const QWidget* window);

}
