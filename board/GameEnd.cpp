/*
 * Tries a two-step jump in four directions for each marble and stops at the first legal one.
 */
#include "board/GameEnd.h"

#include "board/KeyboardStep.h"
#include "board/MoveRule.h"

namespace board {

bool anyJumpLeft(const Occupancy& occupied)
{
    // Point 0 is kNoPoint, in a corner block, so starting at 1 misses no hole.
    for (std::int16_t source = 1; source < kPointCount; ++source) {
        if (!isBoardPoint(source) || !holdsMarble(occupied, source))
            continue;
        for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            const std::optional<std::int16_t> target = pointToward(source, direction, 2);
            if (target && jumpedPoint(source, *target, occupied))
                return true;
        }
    }
    return false;
}

}
