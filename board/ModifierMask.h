#pragma once

#include <Qt>
#include <cstdint>

// The mask a mouse press carries: Shift 1, Ctrl 2, Alt 4, added together.
// Other modifiers, and lock keys, take no part in it.
namespace board {

inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

constexpr std::int16_t modifierMask(Qt::KeyboardModifiers modifiers)
{
    std::int16_t mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= kShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= kCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= kAltMask;
    return mask;
}

}
