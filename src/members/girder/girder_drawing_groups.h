/// The lettered groups in which continuous girders are drawn and numbered: formed by direction or kept from
/// the group and order that the rebar objects store, with identical girders merged into the first of them.
#pragma once

#include "geometry/point_list.h"
#include "shop/member/shop_group_list.h"

#include <span>

namespace kestrane {

class RbObject;

struct GirderGroupOptions {
    bool mergeSameMembers = false;
    bool splitByAngle = false;
    /// Forms every group anew by direction.
    bool reform = false;
    double angleTolerance = 5;
    /// Only girders inside or across it, when it is closed.
    PointSpan pourOutline{};
};

/// Groups the girders of `selection`, which stays the whole selection however often it is grouped again:
/// merged identical girders and their counts come back with every rebuild.
ShopGroupList BuildGirderGroups(std::span<RbObject* const> selection, const GirderGroupOptions& options);

} // namespace kestrane
