/*
 * Sorts rebar objects into drawing groups and numbers them. An item notes its object's first
 * member, order and direction when it is made; it then joins a group by angle, or one found by key
 * and is placed there by order. CollectGroupObjects finally writes number and group back into the
 * objects, so the lists must be complete by then.
 */
#include "shop/member/shop_group_list.h"

#include "geometry/dbl_line.h"
#include "model/rb_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr double kHalfTurn = 180;

// Degrees from 0 up to but not including 180, so a line has one direction whichever way it is
// drawn: -90 and 90 both give 90. A missing member or one without faces counts as 0.
double GetDirection(const QoObject* member)
{
    const UcDblLine* faces = member ? member->GetDblLine() : nullptr;
    if (!faces)
        return 0;
    const UcCurve side = faces->GetSide(DblLineSide::First);
    const double degrees =
        std::atan2(side.end.y - side.start.y, side.end.x - side.start.x) * kHalfTurn / std::numbers::pi;
    return std::fmod(degrees + 2 * kHalfTurn, kHalfTurn);
}

// Directions wrap at 180: 179 and 1 differ by 178, which gives 2. Both must lie in the range of
// GetDirection.
double AngleBetween(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, kHalfTurn - d);
}

} // namespace

ShopGroupItem MakeShopGroupItem(RbObject& object)
{
    const QoObject* first = object.GetFirstMember();
    return {&object, first, object.order, GetDirection(first)};
}

// Compares with a group's first item only, so groups do not drift: at a tolerance of 5, directions
// 0 and 4 share a group and 8 starts another.
void ShopGroupList::AddByAngle(ShopGroupItem item, double tolerance)
{
    for (ShopGroup& group : groups)
        if (!group.items.empty() &&
            AngleBetween(group.items.front().direction, item.direction) <= tolerance) {
            group.items.push_back(item);
            return;
        }
    groups.push_back({-1, {item}});
}

// Relies on groups in ascending key order and keeps it. Adding a group can move the others, so the
// reference should not be held across a further call.
ShopGroup& ShopGroupList::FindOrAddGroup(int key)
{
    auto it = std::ranges::find_if(groups, [key](const ShopGroup& group) { return group.key >= key; });
    if (it != groups.end() && it->key == key)
        return *it;
    return *groups.insert(it, ShopGroup{key, {}});
}

void ShopGroupList::AddByOrder(ShopGroup& group, ShopGroupItem item)
{
    if (item.order <= 0) {
        group.items.push_back(item);
        return;
    }
    // Stops at the first greater order, so an equal one goes behind those already there: 2 added
    // to 1, 2, 3 lands before the 3.
    const auto it = std::ranges::find_if(
        group.items, [&](const ShopGroupItem& other) { return other.order > item.order; });
    group.items.insert(it, item);
}

bool ShopGroupList::Holds(const ShopGroup& group, const QoObject* firstMember)
{
    return firstMember && std::ranges::any_of(group.items, [&](const ShopGroupItem& other) {
               return other.firstMember == firstMember;
           });
}

void ShopGroupList::MergeAll()
{
    // Running from the back keeps the order of the items; with no group or one, nothing happens.
    for (std::size_t i = groups.size(); i-- > 1;) {
        auto& before = groups[i - 1].items;
        before.insert(before.end(), groups[i].items.begin(), groups[i].items.end());
        groups.pop_back();
    }
}

std::vector<RbObject*> CollectGroupObjects(const ShopGroupList& list, int startNumber, int group,
                                           bool withMerged, bool* changed)
{
    std::vector<RbObject*> out;
    for (int i = 0; i < static_cast<int>(list.groups.size()); ++i) {
        if (group != -1 && i != group)
            continue;
        // Numbering restarts in each group. Skipped items use up no number.
        int number = startNumber;
        for (const ShopGroupItem& item : list.groups[i].items) {
            RbObject* object = item.object;
            if (!object || (item.firstMember && !object->ContainsMember(item.firstMember)))
                continue;
            // Compared before the new values are written. `changed` is never set to false here, so
            // the caller must initialise it.
            if (changed && group == -1 && (object->order != number || object->group != i))
                *changed = true;
            object->order = number;
            object->group = i;
            out.push_back(object);
            // Identical objects share the number: from 5, an object and its twin both get 5 and
            // the next item 6.
            if (withMerged)
                for (RbObject* twin : object->identical) {
                    twin->order = number;
                    twin->group = i;
                    out.push_back(twin);
                }
            ++number;
        }
    }
    return out;
}

} // namespace kestrane
