/// The alignment of a text or picture, numbered like the keys of a numeric keypad.
#pragma once

namespace kestrane {

enum class Keypad {
    BottomLeft = 1,
    BottomCentre,
    BottomRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    TopLeft,
    TopCentre,
    TopRight,
};

/// Where the anchor lies across the width: 0 left, 0.5 centre, 1 right.
constexpr double ShareFromLeft(Keypad alignment)
{
    const int column = static_cast<int>(alignment) % 3;
    return column == 1 ? 0.0 : column == 2 ? 0.5 : 1.0;
}

/// Where the anchor lies along the height: 0 bottom, 0.5 middle, 1 top.
constexpr double ShareFromBottom(Keypad alignment)
{
    return alignment <= Keypad::BottomRight ? 0.0 : alignment <= Keypad::MiddleRight ? 0.5 : 1.0;
}

} // namespace kestrane
