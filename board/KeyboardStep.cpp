/*
 * Splits a point into row and column, steps it, and renumbers it if it lands on the cross.
 */
#include "board/KeyboardStep.h"

namespace board {

std::optional<std::int16_t> pointToward(std::int16_t point, Direction direction, int steps)
{
    int row = rowOf(point);
    int column = columnOf(point);
    switch (direction) {
    case Direction::Left: column -= steps; break;
    case Direction::Right: column += steps; break;
    case Direction::Up: row -= steps; break;
    case Direction::Down: row += steps; break;
    }
    // Checked before renumbering: one step right from 20 (row 2, column 6) gives column 7, which
    // would come out as 21, a hole in row 3.
    const bool onGrid = row >= 0 && row < kGridSize && column >= 0 && column < kGridSize;
    if (!onGrid || !isBoardPoint(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column)))
        return std::nullopt;
    return static_cast<std::int16_t>(row * kGridSize + column);
}

}
