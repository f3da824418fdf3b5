/// How the main bars of one size are lapped, cut and ended in a girder. Lengths are millimetres.
#pragma once

#include "members/girder/end_anchorage.h"
#include "rebar/bar_size.h"

namespace kestrane {

/// In a row given to `SetBarSizeRow`: leave this field as it is. A kind of this leaves a whole end.
inline constexpr int kUnchangedField = -2;

struct RbGirderBarSizeRow {
    /// Negative for the standard's; the magnitude keeps the last manual value.
    int topLap = -1;
    int bottomLap = -1;
    int orderLength = 0;
    int startLength = 0;
    int shortAdjust = 0;
    /// Of the bars that stop inside the girder: anchored or hooked.
    RbGirderEndAnchorage topCutEnd{};
    RbGirderEndAnchorage bottomCutEnd{};

    bool operator==(const RbGirderBarSizeRow&) const = default;
};

struct GirderBarSizeEntry {
    UcBarSize size;
    RbGirderBarSizeRow row;

    bool operator==(const GirderBarSizeEntry&) const = default;
};

} // namespace kestrane
