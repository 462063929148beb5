#pragma once

#include "board/BoardGeometry.h"

#include <optional>

namespace board {

// A move is a jump of two points along a row or a column over a marble. The
// target is taken to be empty: a drop can only reach a hole where no marble
// lies. Returns the point jumped over, or nothing when the move is not a jump.
std::optional<std::int16_t> jumpedPoint(std::int16_t source, std::int16_t target, const Occupancy& occupied);

}
