#pragma once

#include "board/BoardGeometry.h"

#include <optional>

namespace board {

// What the move rule makes of a marble's jump from source to target.
enum class JumpCheck { Legal, NotTwoApart, TargetTaken, NothingToJumpOver };

// A move is a jump of two points along a row or a column over a marble into
// an empty hole. A drop reaches only a hole whose marble is hidden, and the
// keyboard may aim anywhere: the same rule judges both.
JumpCheck checkJump(std::int16_t source, std::int16_t target, const Occupancy& occupied);

// The point jumped over by a legal jump, or nothing.
std::optional<std::int16_t> jumpedPoint(std::int16_t source, std::int16_t target, const Occupancy& occupied);

}
