#include "platform/startup/WindowSystem.h"

#include "platform/startup/PlatformWish.h"

#include <QtGlobal>

namespace platform {

namespace {
char platformOption[] = "-platform";
}

WindowSystemChoice::WindowSystemChoice(int argc, char* argv[]) : arguments_(argv, argv + argc)
{
    // Right after the program's name: an option of the player's own, later
    // on the line, still wins, as does their QT_QPA_PLATFORM. Qt keeps the
    // arguments for the application's whole life, and never writes to them.
    const char* wish = argc > 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? platformWish() : nullptr;
    if (wish)
        arguments_.insert(arguments_.begin() + 1, {platformOption, const_cast<char*>(wish)});
    count_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
}

}
