/// The end code of a horizontal zone of a wall: its tens digit is the start end and its units digit the far
/// end; a few whole values describe both ends at once.
#pragma once

#include "members/wall/wall_bar_zone.h"

namespace kestrane {

/// Caps the first two lengths at `length` rounded down to 10 mm; with `correctAngle` an angle within 3
/// degrees of square becomes 90, and another lengthens a leg by the third length times the tangent of its
/// deviation.
void ClipHookGroup(WallBarHook& hook, int length, bool correctAngle);

namespace horz_end {
// Digits.
inline constexpr int kFree = 0;
/// A straight end with U-bar legs; with both digits, "11", the code of a plain double-layer wall.
inline constexpr int kStraight = 1;
inline constexpr int kWrapped = 2;
/// Bent ends of bend class 1 to 3.
inline constexpr int kBentSquare = 3;
inline constexpr int kBentToStart = 4;
inline constexpr int kBentAway = 5;
/// Ends that take the crossing wall's dimensions, of class 1 and 2.
inline constexpr int kCrossing1 = 6;
inline constexpr int kCrossing2 = 7;
inline constexpr int kHairpin = 8;
/// A closed loop with an overlap.
inline constexpr int kLoop = 9;

// Whole codes.
inline constexpr int kPlainDoubleLayer = 11;
/// A wrapped start and a straight end: a short wall closed by one U-bar.
inline constexpr int kWrappedStart = 21;
inline constexpr int kClosedBothEnds = 22;
inline constexpr int kHookedHoop = -99;

/// The digit of a code at an end (`start` true for the tens).
constexpr int Digit(int code, bool start)
{
    return start ? code / 10 % 10 : code % 10;
}
constexpr int WithDigit(int code, bool start, int digit)
{
    return start ? digit * 10 + code % 10 : code / 10 * 10 + digit;
}
/// 1 to 3 for the bent digits, else 0.
constexpr int BendClass(int digit)
{
    return digit >= kBentSquare && digit <= kBentAway ? digit - kBentSquare + 1 : 0;
}
/// 1 and 2 for the crossing digits, else 0.
constexpr int CrossClass(int digit)
{
    return digit == kCrossing1 ? 1 : digit == kCrossing2 ? 2 : 0;
}
/// The end type that the option page offers as 10 for the start: a closed loop with a lap, coded
/// `kHookedHoop`.
inline constexpr int kLoopWithLapType = 10;

/// The end type of one end as the option page shows it: 8 and 9 stand for the whole zone, and
/// `kHookedHoop` for a start of `kLoopWithLapType`.
constexpr int EndType(int code, bool start)
{
    if (code == kHookedHoop)
        return start ? kLoopWithLapType : kFree;
    return Digit(code, start);
}

/// The code with one end's type chosen: a hairpin code starts again from 0; a wrapped end beside a
/// bent or wrapped one closes both ends; a hairpin or a loop takes the whole zone; the loop with a lap
/// is its own code; any other type replaces the end's digit.
constexpr int SetEndType(int code, bool start, int type)
{
    if (type == kLoopWithLapType)
        return kHookedHoop;
    if (code == kHookedHoop || Digit(code, true) == kHairpin || Digit(code, false) == kHairpin)
        code = 0;
    if (type == kWrapped)
        return Digit(code, !start) >= kWrapped ? kClosedBothEnds : WithDigit(code, start, kWrapped);
    if (type == kHairpin || type == kLoop)
        return start ? type * 10 : type;
    return WithDigit(code, start, type);
}
} // namespace horz_end

} // namespace kestrane
