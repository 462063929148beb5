#pragma once

#include "board/BoardGeometry.h"

// The game is over when no marble can jump any more; nothing in the window
// shows it, but a screen reader tells it.
namespace board {

bool anyJumpLeft(const Occupancy& occupied);

}
