#include "board/accessible/Announcements.h"

#include "board/GameEnd.h"
#include "board/MoveRule.h"

#include <QCoreApplication>

namespace board::accessible {

namespace {

// A text marked where it is written; a count n picks its plural form.
QString translated(const char* text, int n = -1)
{
    return QCoreApplication::translate("Announcements", text, nullptr, n);
}

// A jump's sentence, with the count after it where the sentence has one.
QString jumpSentence(const char* sentence, MoveRecord move, int marblesLeft = -1)
{
    return translated(sentence, marblesLeft)
        .arg(pointName(move.source), pointName(move.jumped()), pointName(move.target));
}

std::size_t directionIndex(Direction direction)
{
    return static_cast<std::size_t>(direction);
}

}

QString pointName(std::int16_t point)
{
    return QStringLiteral("%1%2").arg(QChar(u'A' + columnOf(point))).arg(rowOf(point) + 1);
}

QString holeName(std::int16_t point, Holds holds)
{
    switch (holds) {
    //: A hole of the board by its name, D4 in the centre.
    case Holds::Empty: return translated(QT_TRANSLATE_NOOP("Announcements", "%1, empty")).arg(pointName(point));
    //: A hole of the board by its name, D4 in the centre.
    case Holds::Marble: return translated(QT_TRANSLATE_NOOP("Announcements", "%1, marble")).arg(pointName(point));
    //: A hole of the board by its name; its marble is held by the keyboard, ready to jump.
    case Holds::PickedUp:
        return translated(QT_TRANSLATE_NOOP("Announcements", "%1, marble, picked up")).arg(pointName(point));
    }
    return {};
}

QString marblesLeftText(int count)
{
    //: The counter's name.
    return translated(QT_TRANSLATE_N_NOOP("Announcements", "%n marbles left"), count);
}

QString boardSummary(const Occupancy& occupied)
{
    const auto count = static_cast<int>(occupied.count());
    //: The board at a glance.
    if (holdsMarble(occupied, kCentre))
        return translated(QT_TRANSLATE_N_NOOP("Announcements", "%n marbles"), count);
    //: The board at a glance; the centre, D4, is the hole the game ends in at best.
    return translated(QT_TRANSLATE_N_NOOP("Announcements", "%n marbles, centre empty"), count);
}

QString jumpText(MoveRecord move, int marblesLeft)
{
    //: A jump and the count after it: the marble's hole, the hole jumped over, the hole it lands in.
    return jumpSentence(QT_TRANSLATE_N_NOOP("Announcements", "%1 over %2 to %3, %n marbles left"), move, marblesLeft);
}

QString undoText(MoveRecord move, int marblesLeft)
{
    //: A jump taken back, and the count after it.
    return jumpSentence(QT_TRANSLATE_N_NOOP("Announcements", "Taken back: %1 over %2 to %3, %n marbles left"), move,
                        marblesLeft);
}

QString redoText(MoveRecord move, int marblesLeft)
{
    //: A jump taken back and made again, and the count after it.
    return jumpSentence(QT_TRANSLATE_N_NOOP("Announcements", "Made again: %1 over %2 to %3, %n marbles left"), move,
                        marblesLeft);
}

QString moveText(MoveRecord move)
{
    //: A jump: the marble's hole, the hole jumped over, the hole it lands in.
    return jumpSentence(QT_TRANSLATE_NOOP("Announcements", "%1 over %2 to %3"), move);
}

QString lastRedoText(MoveRecord move)
{
    //: The jump that ends the game, made again; the game's end and its count follow.
    return jumpSentence(QT_TRANSLATE_NOOP("Announcements", "Made again: %1 over %2 to %3"), move);
}

QString refusedJumpText(std::int16_t source, Direction direction, const Occupancy& occupied)
{
    // One whole sentence for each way and each reason, for translators.
    static const char* const offTheBoard[] = {
        QT_TRANSLATE_NOOP("Announcements", "No jump left from %1: the board ends there"),
        QT_TRANSLATE_NOOP("Announcements", "No jump right from %1: the board ends there"),
        QT_TRANSLATE_NOOP("Announcements", "No jump up from %1: the board ends there"),
        QT_TRANSLATE_NOOP("Announcements", "No jump down from %1: the board ends there"),
    };
    static const char* const ontoAMarble[] = {
        QT_TRANSLATE_NOOP("Announcements", "No jump left from %1 to %2: %2 is not empty"),
        QT_TRANSLATE_NOOP("Announcements", "No jump right from %1 to %2: %2 is not empty"),
        QT_TRANSLATE_NOOP("Announcements", "No jump up from %1 to %2: %2 is not empty"),
        QT_TRANSLATE_NOOP("Announcements", "No jump down from %1 to %2: %2 is not empty"),
    };
    static const char* const overAHole[] = {
        QT_TRANSLATE_NOOP("Announcements", "No jump left from %1 to %2: no marble on %3 to jump over"),
        QT_TRANSLATE_NOOP("Announcements", "No jump right from %1 to %2: no marble on %3 to jump over"),
        QT_TRANSLATE_NOOP("Announcements", "No jump up from %1 to %2: no marble on %3 to jump over"),
        QT_TRANSLATE_NOOP("Announcements", "No jump down from %1 to %2: no marble on %3 to jump over"),
    };
    const std::size_t way = directionIndex(direction);
    const std::optional<std::int16_t> target = pointToward(source, direction, 2);
    if (!target)
        return translated(offTheBoard[way]).arg(pointName(source));
    const std::int16_t over = *pointToward(source, direction);
    if (checkJump(source, *target, occupied) == JumpCheck::TargetTaken)
        return translated(ontoAMarble[way]).arg(pointName(source), pointName(*target));
    return translated(overAHole[way]).arg(pointName(source), pointName(*target), pointName(over));
}

QString edgeText(std::int16_t point, Direction direction)
{
    static const char* const edges[] = {
        QT_TRANSLATE_NOOP("Announcements", "The board ends left of %1"),
        QT_TRANSLATE_NOOP("Announcements", "The board ends right of %1"),
        QT_TRANSLATE_NOOP("Announcements", "The board ends above %1"),
        QT_TRANSLATE_NOOP("Announcements", "The board ends below %1"),
    };
    return translated(edges[directionIndex(direction)]).arg(pointName(point));
}

QString nothingToPickUpText(std::int16_t point)
{
    return translated(QT_TRANSLATE_NOOP("Announcements", "No marble on %1 to pick up")).arg(pointName(point));
}

QString nothingToUndoText()
{
    return translated(QT_TRANSLATE_NOOP("Announcements", "Nothing to take back"));
}

QString nothingToRedoText()
{
    return translated(QT_TRANSLATE_NOOP("Announcements", "Nothing to make again"));
}

QString putDownText()
{
    //: The marble picked up by the keyboard is no longer held.
    return translated(QT_TRANSLATE_NOOP("Announcements", "Marble put down"));
}

QString newGameText()
{
    //: A new game begun; the board's own name says what it holds.
    return translated(QT_TRANSLATE_NOOP("Announcements", "New game"));
}

std::optional<QString> gameEndText(const Occupancy& occupied)
{
    if (anyJumpLeft(occupied))
        return std::nullopt;
    const auto count = static_cast<int>(occupied.count());
    if (count != 1)
        return translated(QT_TRANSLATE_N_NOOP("Announcements", "No moves left, %n marbles left"), count);
    if (holdsMarble(occupied, kCentre))
        return translated(QT_TRANSLATE_NOOP("Announcements", "One marble left, in the centre"));
    for (std::int16_t point = 1; point < kPointCount; ++point) {
        if (holdsMarble(occupied, point))
            return translated(QT_TRANSLATE_NOOP("Announcements", "One marble left, at %1")).arg(pointName(point));
    }
    return std::nullopt;
}

}
