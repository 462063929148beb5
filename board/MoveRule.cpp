/*
 * Judges a jump by its distance first, then by the target hole, then by the point between, and the
 * first failure names the result; the second function returns that point just when the first finds
 * the jump legal.
 */
#include "board/MoveRule.h"

#include <cstdlib>

namespace board {

namespace {

// Source and target differ by 2 or by 14 when two apart, so the midpoint is
// exact.
std::int16_t midpoint(std::int16_t source, std::int16_t target)
{
    return static_cast<std::int16_t>((source + target) / 2);
}

}

JumpCheck checkJump(std::int16_t source, std::int16_t target, const Occupancy& occupied)
{
    const int rowDistance = std::abs(rowOf(target) - rowOf(source));
    const int columnDistance = std::abs(columnOf(target) - columnOf(source));
    const bool vertical = rowDistance == 2 && columnDistance == 0;
    const bool horizontal = columnDistance == 2 && rowDistance == 0;
    // Comparing the numbers alone would not do: points 2 apart in number may lie in neighbouring
    // rows, at distances 1 and 5.
    if (!vertical && !horizontal)
        return JumpCheck::NotTwoApart;
    if (holdsMarble(occupied, target))
        return JumpCheck::TargetTaken;
    if (!holdsMarble(occupied, midpoint(source, target)))
        return JumpCheck::NothingToJumpOver;
    return JumpCheck::Legal;
}

std::optional<std::int16_t> jumpedPoint(std::int16_t source, std::int16_t target, const Occupancy& occupied)
{
    if (checkJump(source, target, occupied) != JumpCheck::Legal)
        return std::nullopt;
    return midpoint(source, target);
}

}
