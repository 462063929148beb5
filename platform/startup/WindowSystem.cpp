#include "platform/startup/WindowSystem.h"

#include <QtGlobal>

namespace platform {

namespace {
// Qt's option, followed by the plugins to try in turn.
char platformOption[] = "-platform";
char x11ThenWayland[] = "xcb;wayland";
}

WindowSystemChoice::WindowSystemChoice(int argc, char* argv[]) : arguments_(argv, argv + argc)
{
    // Right after the program's name: an option of the player's own, later
    // on the line, still wins.
    if (argc > 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        arguments_.insert(arguments_.begin() + 1, {platformOption, x11ThenWayland});
    count_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
}

}
