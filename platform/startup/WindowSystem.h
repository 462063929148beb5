#pragma once

#include <vector>

// Which window system the program shows its window on. Qt picks its
// platform plugin when the application object is made; the program's wish is
// made here and nowhere else.
namespace platform {

// The arguments the application object is made with: the program's own,
// with the platform the program wishes for (platformWish) in front of them,
// unless the player chose a platform of their own (QT_QPA_PLATFORM, or
// -platform among the arguments), which always wins. The wish travels as an
// argument, never through the environment, so that the programs the game
// starts (the browser of the About box's link) get the environment the game
// was started with, and nothing changes the environment while other threads
// may read it.
class WindowSystemChoice {
public:
    WindowSystemChoice(int argc, char* argv[]);
    WindowSystemChoice(const WindowSystemChoice&) = delete;
    WindowSystemChoice& operator=(const WindowSystemChoice&) = delete;

    // For the application object, which keeps both for its whole life.
    int& argc() { return count_; }
    char** argv() { return arguments_.data(); }

private:
    std::vector<char*> arguments_;
    int count_ = 0;
};

}
