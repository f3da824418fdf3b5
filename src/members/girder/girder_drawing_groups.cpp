#include "members/girder/girder_drawing_groups.h"

#include "geometry/dbl_line.h"
#include "members/girder/girder_rebar_list.h"
#include "members/girder/qo_girder.h"
#include "members/girder/rb_girder.h"
#include "model/member_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr double kHalfTurn = 180;

double GetDirection(const QoObject* member)
{
    const UcDblLine* faces = member ? member->GetDblLine() : nullptr;
    if (!faces)
        return 0;
    const UcCurve side = faces->GetSide(DblLineSide::First);
    double degrees = std::atan2(side.end.y - side.start.y, side.end.x - side.start.x) * kHalfTurn / std::numbers::pi;
    degrees = std::fmod(degrees + 2 * kHalfTurn, kHalfTurn);
    return degrees;
}

double AngleBetween(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, kHalfTurn - d);
}

} // namespace

void ShopGroupList::AddByAngle(ShopGroupItem item, double tolerance)
{
    for (ShopGroup& group : groups)
        if (!group.items.empty() && AngleBetween(group.items.front().direction, item.direction) <= tolerance) {
            group.items.push_back(item);
            return;
        }
    groups.push_back({static_cast<int>(groups.size()), {item}});
}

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
    const auto it = std::ranges::find_if(group.items, [&](const ShopGroupItem& other) { return other.order > item.order; });
    group.items.insert(it, item);
}

void ShopGroupList::MergeAll()
{
    for (std::size_t i = groups.size(); i-- > 1;) {
        auto& before = groups[i - 1].items;
        before.insert(before.end(), groups[i].items.begin(), groups[i].items.end());
        groups.pop_back();
    }
}

ShopGroupList BuildGirderGroups(std::span<RbObject* const> selection, const GirderGroupOptions& options)
{
    ShopGroupList list;
    GirderRebarList girders;
    girders.AddShopGroups(selection, options);
    for (RbGirder* girder : girders.girders) {
        const QoObject* first = girder->GetFirstMember();
        ShopGroupItem item{girder, first, girder->order, GetDirection(first)};
        if (options.reform || girder->group == kNoDrawingGroup) {
            list.AddByAngle(item, options.angleTolerance);
            continue;
        }
        ShopGroup& group = list.FindOrAddGroup(girder->group);
        const bool held = first && std::ranges::any_of(group.items, [&](const ShopGroupItem& other) {
                              return other.firstMember == first;
                          });
        if (!held)
            ShopGroupList::AddByOrder(group, item);
    }
    if (!options.splitByAngle)
        list.MergeAll();
    return list;
}

std::vector<RbObject*> CollectGroupObjects(const ShopGroupList& list, int startNumber, int group, bool withMerged,
                                           bool* changed)
{
    std::vector<RbObject*> out;
    for (int i = 0; i < static_cast<int>(list.groups.size()); ++i) {
        if (group != -1 && i != group)
            continue;
        int number = startNumber;
        for (const ShopGroupItem& item : list.groups[i].items) {
            RbGirder* girder = item.girder;
            if (!girder || (item.firstMember && !girder->ContainsMember(item.firstMember)))
                continue;
            if (changed && group == -1 && (girder->order != number || girder->group != i))
                *changed = true;
            girder->order = number;
            girder->group = i;
            out.push_back(girder);
            if (withMerged)
                for (RbObject* twin : girder->identical) {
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
