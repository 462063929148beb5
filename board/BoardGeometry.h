#pragma once

#include <QPoint>
#include <bitset>
#include <cstdint>

// The 33-hole cross on a 7 x 7 grid. A point is numbered row * 7 + column;
// the same number indexes its hole and marble images.
namespace board {

inline constexpr std::int16_t kGridSize = 7;
inline constexpr std::int16_t kPointCount = kGridSize * kGridSize;
inline constexpr std::int16_t kCentre = 3 * kGridSize + 3;
inline constexpr std::int16_t kMarbleCount = 32;

// Point 0 lies in a corner block, so it can stand for "no point".
inline constexpr std::int16_t kNoPoint = 0;

// Client pixels of the main window.
inline constexpr int kPitch = 50;
inline constexpr QPoint kFirstImage{74, 44};
inline constexpr int kImageSize = 32;
inline constexpr QPoint kCounterInHole{7, 9};

// Which points hold a marble, indexed by point.
using Occupancy = std::bitset<kPointCount>;

inline bool holdsMarble(const Occupancy& occupied, std::int16_t point)
{
    return occupied.test(static_cast<std::size_t>(point));
}

constexpr std::int16_t rowOf(std::int16_t point)
{
    return static_cast<std::int16_t>(point / kGridSize);
}

constexpr std::int16_t columnOf(std::int16_t point)
{
    return static_cast<std::int16_t>(point % kGridSize);
}

// Everything but the four 2 x 2 corner blocks.
constexpr bool isBoardPoint(std::int16_t row, std::int16_t column)
{
    const bool cornerRow = row < 2 || row > 4;
    const bool cornerColumn = column < 2 || column > 4;
    return !(cornerRow && cornerColumn);
}

constexpr bool isBoardPoint(std::int16_t point)
{
    return isBoardPoint(rowOf(point), columnOf(point));
}

// Top-left corner of the point's hole and marble images.
constexpr QPoint imageTopLeft(std::int16_t point)
{
    return kFirstImage + QPoint(columnOf(point) * kPitch, rowOf(point) * kPitch);
}

// Where the marble counter goes to sit inside the point's ring.
constexpr QPoint counterTopLeft(std::int16_t point)
{
    return imageTopLeft(point) + kCounterInHole;
}

}
