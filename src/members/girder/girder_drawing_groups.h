/// The lettered groups in which continuous girders are drawn and numbered: formed by direction or kept from
/// the group and order that the rebar objects store, with identical girders merged into the first of them.
#pragma once

#include "geometry/point_list.h"

#include <vector>

namespace kestrane {

class QoObject;
class RbGirder;
class RbObject;

struct ShopGroupItem {
    RbGirder* girder = nullptr;
    /// Of the girder's members, the first, by which the item finds its rebar object again.
    const QoObject* firstMember = nullptr;
    int order = 0;
    /// Degrees from 0 to 180.
    double direction = 0;
};

struct ShopGroup {
    int key = 0;
    std::vector<ShopGroupItem> items;
};

class ShopGroupList {
public:
    std::vector<ShopGroup> groups;

    /// To the first group that runs within `tolerance` degrees of the item, else to a new one.
    void AddByAngle(ShopGroupItem item, double tolerance);
    /// The group of that key, or a new one before the first with a greater key.
    ShopGroup& FindOrAddGroup(int key);
    /// In order; an order of 0 or below appends.
    static void AddByOrder(ShopGroup& group, ShopGroupItem item);
    /// Every later group's items join the first.
    void MergeAll();
};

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

/// The rebar objects of the groups in drawing order, numbered from `startNumber` within each group; a
/// `group` of -1 takes all. With `withMerged` the identical girders follow each one, numbered alike.
std::vector<RbObject*> CollectGroupObjects(const ShopGroupList& list, int startNumber, int group, bool withMerged,
                                           bool* changed = nullptr);

} // namespace kestrane
