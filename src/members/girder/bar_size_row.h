/// How the main bars of one size are lapped, cut and ended in a girder. Lengths are millimetres.
#pragma once

#include "members/girder/end_anchorage.h"
#include "rebar/bar_size.h"

namespace kestrane {

struct RbGirderBarSizeRow {
    /// Negative for the standard's; the magnitude keeps the last manual value.
    int topLap = 0;
    int bottomLap = 0;
    int orderLength = 0;
    int startLength = 0;
    int shortAdjust = 0;
    /// Of the bars that stop inside the girder.
    RbGirderEndAnchorage topCutEnd{};
    RbGirderEndAnchorage bottomCutEnd{};

    bool operator==(const RbGirderBarSizeRow&) const = default;
};

struct GirderBarSizeEntry {
    UcBarSize size;
    RbGirderBarSizeRow row;
};

} // namespace kestrane
