#include "platform/startup/WindowSystem.h"

#include "platform/startup/PlatformWish.h"

namespace platform {

namespace {
char platformOption[] = "-platform";
}

WindowSystemChoice::WindowSystemChoice(int argc, char* argv[]) : arguments_(argv, argv + argc)
{
    // Right after the program's name: an option of the player's own, later
    // on the line, still wins. Qt keeps the arguments for the application's
    // whole life, and never writes to them.
    if (const char* wish = platformWish(); argc > 0 && wish)
        arguments_.insert(arguments_.begin() + 1, {platformOption, const_cast<char*>(wish)});
    count_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
}

}
