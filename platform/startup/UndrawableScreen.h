#pragma once

#include <QString>

namespace platform {

// Once the application object is made: the line that tells the player the
// game cannot draw on the screen it was given, one of colours that Qt
// cannot paint in (an 8-bit screen of 256 colours: Qt 6 would map a window
// and leave it black); empty where Qt can draw.
QString undrawableScreen();

}
