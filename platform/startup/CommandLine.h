#pragma once

#include <optional>
#include <string>

class QTranslator;

// What the program reads of its command line itself; Qt reads the rest
// (-display, -platform and its other options) when the application object
// is made.
namespace platform {

// -h or --help prints a short usage, -v or --version the program's name and
// version, on standard output, before anything needs a display, in the
// player's language where texts has them. Returns the program's exit status
// when one of them was given.
std::optional<int> answerInformationOption(int argc, char* argv[], const QTranslator* texts);

// The X display Qt's own -display (or --display) option names, the last one
// given as Qt takes it; empty when there is none.
std::string displayOption(int argc, char* argv[]);

}
