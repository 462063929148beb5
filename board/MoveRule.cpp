#include "board/MoveRule.h"

#include <cstdlib>

namespace board {

std::optional<std::int16_t> jumpedPoint(std::int16_t source, std::int16_t target, const Occupancy& occupied)
{
    const int rowDistance = std::abs(rowOf(target) - rowOf(source));
    const int columnDistance = std::abs(columnOf(target) - columnOf(source));
    const bool vertical = rowDistance == 2 && columnDistance == 0;
    const bool horizontal = columnDistance == 2 && rowDistance == 0;
    if (!vertical && !horizontal)
        return std::nullopt;

    // Source and target differ by 2 or by 14, so the midpoint is exact.
    const auto jumped = static_cast<std::int16_t>((source + target) / 2);
    if (!occupied.test(static_cast<std::size_t>(jumped)))
        return std::nullopt;
    return jumped;
}

}
