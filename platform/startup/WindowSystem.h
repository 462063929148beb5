#pragma once

// Which window system the program shows its window on. Qt picks its
// platform plugin when the application object is made; the program's wish is
// made here and nowhere else.
namespace platform {

// Before the application object exists: on a Wayland desktop that runs
// Xwayland too, the program uses X11 through Xwayland, unless the player
// chose a platform of their own (QT_QPA_PLATFORM), which always wins: under
// X11 the window centres itself, which a Wayland client cannot do. Where no
// X server answers, Qt goes on to Wayland.
class WindowSystemChoice {
public:
    WindowSystemChoice();
    WindowSystemChoice(const WindowSystemChoice&) = delete;
    WindowSystemChoice& operator=(const WindowSystemChoice&) = delete;

    // Takes the choice out of the environment again once Qt has read it, so
    // that the programs the game starts (the browser of the About box's
    // link) choose for themselves.
    void applicationCreated();

private:
    bool chosen_ = false;
};

}
