#include "platform/startup/PlatformWish.h"

#include <QtGlobal>

namespace platform {

const char* platformWish()
{
    // On a Wayland desktop that runs Xwayland too, X11 first: there the
    // window centres itself, which a Wayland client cannot do. Where no X
    // server answers, Qt goes on to Wayland.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return "xcb;wayland";
    return nullptr;
}

}
