/// The rules that turn lengths into whole millimetres and onto modules.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// The common offset: truncate, but let 999.95 reach 1000.
inline constexpr double kWholeMillimetreOffset = 0.05;
/// The offset that rounds half away from zero.
inline constexpr double kNearestOffset = 0.5;
/// The module code for lengths that end in 000, 300, 500 or 700.
inline constexpr int kModule357 = 357;

enum class DeltaMode { X = 0, Y = 1, Distance = 2 };
enum class RoundDirection { Down = -1, Nearest = 0, Up = 1 };
/// Directions, numbered as on a numeric keypad.
enum class DirectionCode {
    DownLeft = 1,
    Down = 2,
    DownRight = 3,
    Left = 4,
    Right = 6,
    UpLeft = 7,
    Up = 8,
    UpRight = 9
};

/// Adds `offset` to the size of the value and truncates.
int RoundToInt(double value, double offset = kWholeMillimetreOffset);
/// The size of the value, rounded half up.
int RoundAbsToInt(double value);
int GetRoundedDistance(const UcPoint& p, const UcPoint& q, double offset = kWholeMillimetreOffset);
int GetRoundedLength(double dx, double dy);
int GetRoundedDelta(const UcPoint& p, const UcPoint& q, DeltaMode mode);
/// Rounds each segment before adding.
int GetRoundedPolylineLength(PointSpan points);
int SumAbsValues(std::span<const int> values);
/// The whole rise of a hook leg, negative when the leg runs to the right.
double GetSignedLegRise(double angle, double length);
DirectionCode GetDirectionCode(double angle);
/// The size of `length` on the module `step`; a tie goes down. A module of 0 or less only rounds.
int RoundToModule(double length, int step, RoundDirection direction);

} // namespace kestrane
