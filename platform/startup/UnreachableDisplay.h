#pragma once

#include <QString>
#include <string>

class QTranslator;

namespace platform {

// Once Qt has found no window system to show the program on: the line that
// tells the player the game needs a graphical desktop and could not reach
// the display named (by Qt's -display option, passed as displayOption, which
// wins over DISPLAY; WAYLAND_DISPLAY), or names none. Empty when a display
// named does answer, or where the system has no displays to name: then the
// fault lies elsewhere, and Qt's own words say more. In the language of
// texts, where that has the line.
QString unreachableDisplay(const std::string& displayOption, const QTranslator* texts);

}
