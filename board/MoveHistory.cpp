/*
 * Keeps records in a fixed array, each one place below its number: record 1 at index 0, record 35
 * at 34.
 */
#include "board/MoveHistory.h"

namespace board {

MoveRecord MoveHistory::record(std::int16_t number) const
{
    return holds(number) ? records_[static_cast<std::size_t>(number - 1)] : MoveRecord{};
}

void MoveHistory::write(std::int16_t number, MoveRecord move)
{
    if (holds(number))
        records_[static_cast<std::size_t>(number - 1)] = move;
}

void MoveHistory::clear()
{
    records_.fill(MoveRecord{});
}

}
