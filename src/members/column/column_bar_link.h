/// How each main bar of a column continues into the column above, and the splice codes that say how its
/// ends are joined. Lengths are millimetres.
#pragma once

#include "base/array.h"
#include "rebar/bar_size.h"

#include <QStringList>

namespace kestrane {

/// A column rebar object's place in the building, kept as the floor class of its header.
enum class ColumnFloorKind : int {
    Ordinary = 0,
    Top = 1,
    /// The dowels of a footing.
    Dowel = 3,
    DowelAndTop = 4,
    DowelAndMiddle = 5,
};

/// "일반층", "최상층", "DOWEL", "DOWEL+최상층" or "DOWEL+중층"; empty for another value.
QString GetColumnFloorKindName(int kind);
/// The entries of a storey's splice list, each its digit and name: "0=No", "1=Yes", on an ordinary floor
/// "2=이음->커플러" and "3=커플러->이음", and "4=압접".
QStringList GetSpliceChoices(int floorKind);
bool IsTopFloorKind(int kind);
bool IsDowelFloorKind(int kind);

/// The splice of a storey's bars at both ends: 0 lapped, -1 gas-pressure welded; else the tens digit is the
/// bottom (0 none, 1 coupler on a top storey, 3 coupler, 4 coupler between diameters, 9 lap) and the units
/// digit the top (0 none, 2 coupler, 9 lap).
namespace SpliceCode {
inline constexpr int kLapped = 0;
inline constexpr int kWelded = -1;
inline constexpr int kTopStoreyCoupler = 10;
inline constexpr int kDowelCoupler = 2;
inline constexpr int kCoupler = 32;
inline constexpr int kLapThenCoupler = 92;
inline constexpr int kCouplerThenLap = 39;
/// From this on the bottom is lapped.
inline constexpr int kLapBelow = 90;
inline constexpr int kLapDigit = 9;
inline constexpr int kCouplerDigit = 3;
inline constexpr int kMixedCouplerDigit = 4;

/// 0 for a lap below, -1 for a weld, else the tens digit.
int GetLowerKind(int code);
/// 0 for a lap above, -1 for a weld, else the units digit.
int GetUpperKind(int code);
/// The choice of five that the pages show: "0" no coupler, "1" coupler, "2" lap then coupler, "3" coupler
/// then lap, "4" weld.
int GetDigit(int code);
/// The code that a digit stands for on a floor kind.
int FromDigit(int digit, int floorKind);
/// The plain coupler of a floor kind, for a code that has one.
int ForFloorKind(int code, int floorKind);
/// A coupler whose tens digit is 3 becomes the one between diameters.
int WithMixedDiameters(int code);
} // namespace SpliceCode

/// How a bar continues upward.
enum class BarLinkKind : int {
    None = -1, ///< No own bar at this index.
    Straight = 0,
    Anchored = 1, ///< No partner: anchored into the column above.
    Hooked = 2,   ///< No partner: stopped below the slab top with a hook.
    Cranked = 10,
};

struct ColumnBarLink {
    UcBarSize bar;
    int upperIndex = -1;
    int linkKind = static_cast<int>(BarLinkKind::Straight);
    /// The upper bar of this index meets no bar of this storey, so a dowel starts here.
    int upperUnmatched = 0;
    /// To the nearest upper bar, rounded.
    int offset = 0;
    /// From the level of the floor above; negative below it.
    int topEnd = -1;
    /// Up from the floor level.
    int bottomStart = 0;
    int hookLength = 0;
    int barSpliceCode = 0;
    int dowelSpliceKind = 0;
    int dowelUpperLength = 0;
    int dowelLowerLength = 0;

    bool operator==(const ColumnBarLink&) const = default;
    BarLinkKind GetKind() const { return static_cast<BarLinkKind>(linkKind); }
};

using ColumnBarLinkArray = UcArrayTemplate<ColumnBarLink>;

/// The highest bar end of the links, or of the straight and cranked ones only; -1 without one.
int GetMaxTopEnd(const ColumnBarLinkArray& links, bool all);

} // namespace kestrane
