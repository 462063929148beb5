#pragma once

#include "board/BoardGeometry.h"
#include "board/MoveHistory.h"

#include <QList>
#include <cstdint>
#include <optional>

// The game as a player keeps it on paper: the marbles on the cross, the
// moves made and those taken back that could be made again, and the hole the
// counter stands in. It knows nothing of the window, so that the window can
// be checked against it, and works out the jump rule for itself.
class ReferenceGame {
public:
    ReferenceGame() { newGame(); }

    // The board the moves lead to from the start, or nothing when one of them
    // is no jump on the board it meets.
    static std::optional<board::Occupancy> boardAfter(const QList<board::MoveRecord>& moves)
    {
        ReferenceGame game;
        for (const board::MoveRecord& move : moves) {
            if (!game.jump(move))
                return std::nullopt;
        }
        return game.marbles();
    }

    static bool onCross(int point)
    {
        if (point < 0 || point >= 49)
            return false;
        const int row = point / 7;
        const int column = point % 7;
        return (row >= 2 && row <= 4) || (column >= 2 && column <= 4);
    }

    void newGame()
    {
        marbles_.reset();
        for (int point = 0; point < 49; ++point)
            marbles_.set(static_cast<std::size_t>(point), onCross(point) && point != kCentre);
        records_.clear();
        moveNo_ = 0;
        counterPoint_ = kCentre;
    }

    // A marble jumps over a marble into an empty hole of the cross; anything
    // else changes nothing and gives false. A jump forgets the moves that
    // could have been made again.
    bool jump(board::MoveRecord move)
    {
        if (!legalJumps().contains(move))
            return false;
        records_.resize(moveNo_);
        records_ << move;
        makeMove(move);
        return true;
    }

    bool undo()
    {
        if (moveNo_ == 0)
            return false;
        const board::MoveRecord move = records_[--moveNo_];
        place(move.source, true);
        place(midpoint(move), true);
        place(move.target, false);
        counterPoint_ = move.target;
        return true;
    }

    bool redo()
    {
        if (moveNo_ == records_.size())
            return false;
        makeMove(records_[moveNo_]);
        return true;
    }

    // Every jump the board allows now.
    QList<board::MoveRecord> legalJumps() const
    {
        static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        QList<board::MoveRecord> jumps;
        for (int source = 0; source < 49; ++source) {
            if (!holds(source))
                continue;
            for (const auto& step : kSteps) {
                const int row = source / 7 + 2 * step[0];
                const int column = source % 7 + 2 * step[1];
                if (row < 0 || row > 6 || column < 0 || column > 6)
                    continue;
                const int target = row * 7 + column;
                if (onCross(target) && !holds(target) && holds((source + target) / 2))
                    jumps << board::MoveRecord{static_cast<std::int16_t>(source), static_cast<std::int16_t>(target)};
            }
        }
        return jumps;
    }

    bool holds(int point) const { return onCross(point) && marbles_.test(static_cast<std::size_t>(point)); }
    const board::Occupancy& marbles() const { return marbles_; }
    int marblesLeft() const { return static_cast<int>(marbles_.count()); }
    // The moves made first, then those that could be made again.
    const QList<board::MoveRecord>& records() const { return records_; }
    int moveNo() const { return static_cast<int>(moveNo_); }
    QList<board::MoveRecord> movesMade() const { return records_.first(moveNo_); }
    int counterPoint() const { return counterPoint_; }

private:
    static constexpr int kCentre = 24;

    static int midpoint(board::MoveRecord move) { return (move.source + move.target) / 2; }

    void makeMove(board::MoveRecord move)
    {
        ++moveNo_;
        place(move.source, false);
        place(midpoint(move), false);
        place(move.target, true);
        counterPoint_ = midpoint(move);
    }

    void place(int point, bool marble) { marbles_.set(static_cast<std::size_t>(point), marble); }

    board::Occupancy marbles_;
    QList<board::MoveRecord> records_;
    qsizetype moveNo_ = 0;
    int counterPoint_ = kCentre;
};
