/// The lettered groups (A, B, C ...) in which the rebar objects of a member drawing are drawn and
/// numbered: formed by direction or kept from the group and order that the rebar objects store.
#pragma once

#include <vector>

namespace kestrane {

class QoObject;
class RbObject;

/// One entry: the rebar object of one member or chain of members.
struct ShopGroupItem {
    RbObject* object = nullptr;
    /// Of the object's members, the first, by which the item finds its rebar object again.
    const QoObject* firstMember = nullptr;
    int order = 0;
    /// Of the first member, in degrees from 0 to 180.
    double direction = 0;
};

/// A new item for the object, with its stored order and the direction of its first member.
ShopGroupItem MakeShopGroupItem(RbObject& object);

struct ShopGroup {
    /// The stored group number of a group rebuilt from the objects; -1 for any other.
    int key = -1;
    std::vector<ShopGroupItem> items;
};

class ShopGroupList {
public:
    /// The group's letter is its place here.
    std::vector<ShopGroup> groups;

    /// To the first group that runs within `tolerance` degrees of the item, else to a new one.
    void AddByAngle(ShopGroupItem item, double tolerance);
    /// The group of that key, or a new one before the first with a greater key.
    ShopGroup& FindOrAddGroup(int key);
    /// In order; an order of 0 or below appends.
    static void AddByOrder(ShopGroup& group, ShopGroupItem item);
    /// Whether the group has an item for that first member; never for an object without members.
    static bool Holds(const ShopGroup& group, const QoObject* firstMember);
    /// Every later group's items join the first.
    void MergeAll();
};

/// The rebar objects of the groups in drawing order, their group bytes set to the group's place and their
/// order bytes numbered from `startNumber` within each group; a `group` of -1 takes all. With
/// `withMerged` the identical objects follow each one, numbered alike. `changed` is set when a byte of
/// all groups changed.
std::vector<RbObject*> CollectGroupObjects(const ShopGroupList& list, int startNumber, int group,
                                           bool withMerged, bool* changed = nullptr);

} // namespace kestrane
