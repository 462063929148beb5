#pragma once

#include "board/BoardGeometry.h"

#include <optional>

// Where an arrow key leads on the cross, for the keyboard cursor and for a
// jump made from the keyboard.
namespace board {

enum class Direction { Left, Right, Up, Down };

// The board point steps points away that way, or nothing past the cross's
// edge.
std::optional<std::int16_t> pointToward(std::int16_t point, Direction direction, int steps = 1);

}
