#include "platform/window/ExposeAtMap.h"

namespace platform {

// Only Qt's X11 platform exposes a window twice at its map, once on the
// map's notice and again on the server's expose.
void drawOnceAtMap(QWidget*)
{
}

}
