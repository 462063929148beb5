#pragma once

#include <string>
class QTranslator;

namespace platform {

// Qt ends the program with abort() when it cannot start, for instance when
// no display can be reached. Made before the application object, this prints
// Qt's message and ends the program with status 1 instead, so that a player
// sees the reason rather than a crash report. Once the application object is
// made, a fatal error is Qt's again: one that comes in play is a crash, and
// is reported as one.
//
// While the application object is being made, Qt connects to the window
// system, and what it says on the way is held back: if it fails because no
// display it was given can be reached, the player reads one plain line that
// says so and names the display, instead of Qt's account of its plugins and
// its advice to reinstall, in the player's language where texts gives it.
// Any other failure is told in Qt's own words.
class FatalErrorExit {
public:
    // displayOption: the X display named on the command line, if any; texts:
    // the player's language, for the line about an unreachable display.
    explicit FatalErrorExit(std::string displayOption, const QTranslator* texts = nullptr);
    FatalErrorExit(const FatalErrorExit&) = delete;
    FatalErrorExit& operator=(const FatalErrorExit&) = delete;

    // Passes on what was held back, in order, and every later message at
    // once, fatal ones included.
    void applicationCreated();
};

}
