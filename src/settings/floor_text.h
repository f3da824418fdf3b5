/// Floor lists as users type them and drawings show them: "B2~3F", "1,3,5", "지하1층", "PH1~PHR".
#pragma once

#include "base/array.h"
#include "base/floor_code.h"

#include <QString>

namespace kestrane {

/// Codes above this are the named levels: roof, penthouses, pits and foundation.
inline constexpr int kLastOrdinaryFloor = 900;
/// In a record being edited: the floors differ across the selection.
inline constexpr int kMixedFloor = 900;
/// In a list, a floor raised by this ends a range that starts at the code before it.
inline constexpr int kRangeEndOffset = 10000;

constexpr bool IsSpecialFloor(int floor)
{
    return floor > kLastOrdinaryFloor;
}

/// The end of a range of basements lies just below the offset.
constexpr bool IsRangeEnd(int code)
{
    return code > 9000;
}

/// The floor of a list's code, whether or not it ends a range.
constexpr int FloorOfCode(int code)
{
    return IsRangeEnd(code) ? code - kRangeEndOffset : code;
}

/// The codes of a floor list. An unknown word gives `kAllFloors`.
UcArrayTemplate<int> ParseFloorList(QStringView text);
/// Whether no code is `kMixedFloor`.
bool FloorCodesValid(std::span<const int> codes);

/// In capitals, with a token of one character for each named level.
QString NormalizeFloorText(const QString& text);
/// The token of exactly "R", "PH", "PH1" and the like; any other name as it is.
QString SpecialFloorToken(const QString& name);
bool IsSpecialFloorToken(QChar character);
/// The floor of a normalised word; `kAllFloors` for one with letters.
int FloorTokenToCode(QStringView token);

} // namespace kestrane
