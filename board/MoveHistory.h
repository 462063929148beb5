#pragma once

#include <array>
#include <cstdint>

namespace board {

// One move: the marble jumped from source to target. A record whose source
// is 0 is empty; the point jumped over is always the midpoint.
struct MoveRecord {
    std::int16_t source = 0;
    std::int16_t target = 0;

    bool isEmpty() const { return source == 0; }
    std::int16_t jumped() const { return static_cast<std::int16_t>((source + target) / 2); }
    bool operator==(const MoveRecord&) const = default;
};

// Records numbered 1 to 35. A game of 32 marbles has at most 31 moves, and
// the record after the last move is kept empty to cut off what could have
// been redone; reads past either end give an empty record and writes there
// are dropped, so no sequence of events can reach outside the table.
class MoveHistory {
public:
    static constexpr std::int16_t kRecordCount = 35;

    MoveRecord record(std::int16_t number) const;
    void write(std::int16_t number, MoveRecord move);
    void clear();

private:
    static bool holds(std::int16_t number) { return number >= 1 && number <= kRecordCount; }

    std::array<MoveRecord, kRecordCount> records_{};
};

}
