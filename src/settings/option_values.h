/// The values of those detailing options that are packed into one key or spread over several.
/// Lengths are millimetres.
#pragma once

#include "rebar/bar_size.h"

namespace kestrane {

/// How many diameters of the top and of the bottom bars a chair is lower than the room between the covers.
struct ChairBarMultipliers {
    int top = 0;
    int bottom = 0;
};

/// The length of a chair's foot.
struct ChairL3 {
    int diameter = 0;
    int lengthAbove = 0;
    int lengthBelow = 0;

    int GetLength(int chairDiameter) const { return chairDiameter < diameter ? lengthBelow : lengthAbove; }
};

enum class DeckBar : int { X1 = 1, X2, X3, X4, Y1, Y2, Y3, Y4 };

// In place of the length of a deck slab's connection bar.
inline constexpr int kDeckCompressionLap = -999;
inline constexpr int kDeckTensionLap = -998;

struct ColumnDowelBars {
    UcBarSize size;
    int count = 0;
    int length1 = 0;
    int length2 = 0;
};

struct ColumnFootingHoops {
    int spacing = 0;
    int topCount = 0;
};

enum class GirderEndMode : int { StraightAnchorage = 0, HookAnchorage = 1, HookClearance = 2 };

// In place of the ratio of the stirrups' end zone.
inline constexpr double kStirrupEndAsMainBars = -1;
inline constexpr double kStirrupEndTwoDepths = -2;

enum class TiePlacement : int { LikeStirrups = 0, OneInN = 1, OwnSpacing = 2 };

/// How a girder's cap bars, or its additional bars, are placed.
struct GirderTies {
    TiePlacement mode = TiePlacement::LikeStirrups;
    /// N, or the spacing.
    int value = 1;
    /// With one in N: both ends are full over this many depths.
    int ends = 0;
};

struct GirderWidthBarCounts {
    /// Else the bars go by spacing, and the counts wait for the next switch.
    bool byCount = false;
    int end = 0;
    int middle = 0;
};

/// What the type texts of balconies and slabs call the two parts.
struct BalconyPartLetters {
    QString beam;
    QString upturn;
};

/// For a zone shorter than the order length.
struct OrderFit {
    /// 0 is the order length.
    int start = 0;
    int step = 0;
};

} // namespace kestrane
