#include "board/accessible/Announcements.h"

#include "board/GameEnd.h"

namespace board::accessible {

namespace {

QString directionName(Direction direction)
{
    switch (direction) {
    case Direction::Left: return QStringLiteral("left");
    case Direction::Right: return QStringLiteral("right");
    case Direction::Up: return QStringLiteral("up");
    case Direction::Down: return QStringLiteral("down");
    }
    return {};
}

QString moveText(MoveRecord move)
{
    return QStringLiteral("%1 over %2 to %3")
        .arg(pointName(move.source), pointName(move.jumped()), pointName(move.target));
}

bool holdsMarble(const Occupancy& occupied, std::int16_t point)
{
    return occupied.test(static_cast<std::size_t>(point));
}

}

QString pointName(std::int16_t point)
{
    return QStringLiteral("%1%2").arg(QChar(u'A' + columnOf(point))).arg(rowOf(point) + 1);
}

QString holeName(std::int16_t point, Holds holds)
{
    switch (holds) {
    case Holds::Empty: return pointName(point) + QStringLiteral(", empty");
    case Holds::Marble: return pointName(point) + QStringLiteral(", marble");
    case Holds::PickedUp: return pointName(point) + QStringLiteral(", marble, picked up");
    }
    return {};
}

QString marblesLeftText(int count)
{
    return count == 1 ? QStringLiteral("1 marble left") : QStringLiteral("%1 marbles left").arg(count);
}

QString boardSummary(const Occupancy& occupied)
{
    const auto count = static_cast<int>(occupied.count());
    QString summary = count == 1 ? QStringLiteral("1 marble") : QStringLiteral("%1 marbles").arg(count);
    if (!holdsMarble(occupied, kCentre))
        summary += QStringLiteral(", centre empty");
    return summary;
}

QString jumpText(MoveRecord move, int marblesLeft)
{
    return moveText(move) + QStringLiteral(", ") + marblesLeftText(marblesLeft);
}

QString undoText(MoveRecord move, int marblesLeft)
{
    return QStringLiteral("Taken back: ") + jumpText(move, marblesLeft);
}

QString redoText(MoveRecord move, int marblesLeft)
{
    return QStringLiteral("Made again: ") + jumpText(move, marblesLeft);
}

QString refusedJumpText(std::int16_t source, Direction direction, const Occupancy& occupied)
{
    const QString refusal = QStringLiteral("No jump %1 from %2").arg(directionName(direction), pointName(source));
    const std::optional<std::int16_t> target = pointToward(source, direction, 2);
    if (!target)
        return refusal + QStringLiteral(": the board ends there");
    const QString to = pointName(*target);
    if (holdsMarble(occupied, *target))
        return refusal + QStringLiteral(" to %1: %1 is not empty").arg(to);
    const std::int16_t over = *pointToward(source, direction);
    return refusal + QStringLiteral(" to %1: no marble on %2 to jump over").arg(to, pointName(over));
}

std::optional<QString> gameEndText(const Occupancy& occupied)
{
    if (anyJumpLeft(occupied))
        return std::nullopt;
    const auto count = static_cast<int>(occupied.count());
    if (count != 1)
        return QStringLiteral("No moves left, ") + marblesLeftText(count);
    if (holdsMarble(occupied, kCentre))
        return QStringLiteral("One marble left, in the centre");
    for (std::int16_t point = 1; point < kPointCount; ++point) {
        if (holdsMarble(occupied, point))
            return QStringLiteral("One marble left, at ") + pointName(point);
    }
    return std::nullopt;
}

}
