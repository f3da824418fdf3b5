/// Picking what a mat holds in the host: its attached members by their links or its areas by their tags on
/// drawn outlines, or one of them at a point, with an Enter to confirm. Millimetres.
#pragma once

#include "geometry/point_list.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrane {

class UcCadLink;
struct UcEnt;

/// Of the mode, the last two digits other than 0 ask for a selection and 0 for one point; the hundreds ask
/// for a confirmation.
struct MatPickMode {
    int mode = 0;

    bool BySelection() const { return mode % 100 != 0; }
    bool Confirmed() const { return mode / 100 != 0; }
};

/// How the items of one list are picked, by their positions in the list.
struct MatPickRules {
    /// The item that a drawn entity stands for.
    std::function<std::optional<int>(const UcEnt&)> fromEntity;
    std::function<std::optional<int>(const UcPoint&)> atPoint;
    /// Shown while the user confirms an item picked by point.
    std::function<PointList(int)> outlineOf;
};

/// The positions picked, each once, in the order picked; empty when the user cancels or does not confirm.
std::vector<int> PickMatItems(UcCadLink& link, MatPickMode mode, const MatPickRules& rules);

} // namespace kestrane
