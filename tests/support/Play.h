#pragma once

#include "board/BoardImage.h"
#include "board/MoveHistory.h"
#include "board/frmVelmora.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <optional>

namespace play {

// A drag as the window receives it: the first drag-over comes from the
// marble's own image and lifts it, then the drop lands on the target hole.
inline void jump(frmVelmora& window, board::MoveRecord move)
{
    BoardImage* marble = window.marbleImage(move.source);
    window.imgMarble_DragOver(marble);
    window.imgHole_DragDrop(move.target, marble);
}

// A place on the board background, in client pixels, between the images of
// columns 0 and 1 and inside the disc.
inline constexpr QPoint kBackground{115, 210};

// Where a client point lies in the window system's window, for input that
// comes the way the window system delivers it.
inline QPoint windowPoint(const frmVelmora& window, QPoint clientPoint)
{
    return window.windowHandle()->mapFromGlobal(window.client()->mapToGlobal(clientPoint));
}

// The arrow keys, by name ("Up", "Left"), that take the keyboard cursor from
// one point to another without leaving the cross: up or down to the middle
// row, along it, then up or down.
inline QStringList arrowsBetween(int from, int to)
{
    QStringList arrows;
    const auto walk = [&arrows](int& at, int goal, int step, const char* less, const char* more) {
        for (; at != goal; at += goal > at ? step : -step)
            arrows << QString::fromLatin1(goal > at ? more : less);
    };
    int row = from / 7;
    int column = from % 7;
    walk(row, 3, 1, "Up", "Down");
    walk(column, to % 7, 1, "Left", "Right");
    walk(row, to / 7, 1, "Up", "Down");
    return arrows;
}

// The arrow that jumps the move's marble.
inline QString arrowOf(board::MoveRecord move)
{
    const int step = (move.target - move.source) / 2;
    return QString::fromLatin1(step == -1 ? "Left" : step == 1 ? "Right" : step == -7 ? "Up" : "Down");
}

// "10>24" is the move from point 10 to point 24; a token of another form is
// no move.
inline std::optional<board::MoveRecord> moveFromToken(const QString& token)
{
    const QStringList points = token.split(QLatin1Char('>'));
    if (points.size() != 2)
        return std::nullopt;
    bool sourceIsNumber = false;
    bool targetIsNumber = false;
    const auto source = static_cast<std::int16_t>(points[0].toInt(&sourceIsNumber));
    const auto target = static_cast<std::int16_t>(points[1].toInt(&targetIsNumber));
    if (!sourceIsNumber || !targetIsNumber)
        return std::nullopt;
    return board::MoveRecord{source, target};
}

// Moves written as "10>24 15>17".
inline QList<board::MoveRecord> moves(const QString& text)
{
    QList<board::MoveRecord> result;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result << moveFromToken(token).value();
    return result;
}

// A solution of the cross from the centre back to the centre, found once by a
// depth-first search.
inline const QList<board::MoveRecord> kSolution =
    moves(QStringLiteral("10>24 15>17 2>16 4>2 17>15 14>16 18>4 20>18 23>9 2>16 21>23 23>9 25>11 4>18 27>25 25>11 "
                         "37>23 28>30 30>16 9>23 23>25 32>18 11>25 34>32 31>33 46>32 25>39 44>46 46>32 33>31 38>24"));

// The first count moves of the solution, written out.
inline QString solution(int count)
{
    QStringList tokens;
    for (const board::MoveRecord& move : kSolution.first(count))
        tokens << QStringLiteral("%1>%2").arg(move.source).arg(move.target);
    return tokens.join(QLatin1Char(' '));
}

}
