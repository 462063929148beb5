#pragma once

#include <QString>

namespace board {

// The Instructions box's title and text, in the player's language.
QString instructionsTitle();
QString instructionsText();

}
