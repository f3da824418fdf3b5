/*
 * Recolours the tags of wall groups whose vertical bars differ from the floor below.
 * ColorChangedTags reads the entities in one request and walks them in order, carrying along the
 * owner named by the last group record. FloorBelowComparison decides for each owner, and the tags
 * found go back to the host in a single property change.
 */
#include "shop/wall/changed_tags.h"

#include "shop/wall/shop_record.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"

#include "cadlink/edit_requests.h"
#include "cadlink/ent_set.h"
#include "cadlink/read_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace kestrane {
namespace {

/// The wall and floor that a drawn group's record names.
struct GroupOwner {
    QString mark;
    int floor = 0;

    bool operator<(const GroupOwner& other) const
    {
        return std::tie(floor, mark) < std::tie(other.floor, other.mark);
    }
};

// `Object` needs a `mark` and a `floor`. A record that cannot be read gives no owner, so the tags
// after it stay as they are unless they carry a readable record themselves.
template <class Object>
std::optional<GroupOwner> ReadOwnerAs(const UcEnt& ent, const QString& key)
{
    Object object;
    if (!ReadShopRecord(object, ent, key))
        return std::nullopt;
    return GroupOwner{object.mark, object.floor};
}

std::optional<GroupOwner> ReadOwner(const UcEnt& ent, const QString& key)
{
    if (!ent.HasXData(kTagApplication, key))
        return std::nullopt;
    if (key == kWallCrossKey)
        return ReadOwnerAs<VyShopWCross>(ent, key);
    if (key == kWallVBarKey)
        return ReadOwnerAs<VyShopWallVert>(ent, key);
    if (key == kSpotBarKey)
        return ReadOwnerAs<VyShopSpot>(ent, key);
    return std::nullopt;
}

// Must name the same keys as ReadOwner, which finds no owner for another one.
bool IsKeyOfWallGroup(const QString& key)
{
    return key == kWallCrossKey || key == kWallVBarKey || key == kSpotBarKey;
}

/// Whether the entity opens a drawn wall group of any kind.
bool HoldsGroupRecord(const UcEnt& ent)
{
    // More keys than ReadOwner knows, because a group of another kind must also end the current
    // one. After a `kWallVBarKey` group, a `kWallHBarKey` marker clears the owner, and the tags
    // behind it are not coloured for the wall before.
    return std::ranges::any_of(
        std::array{kWallCrossKey, kWallVBarKey, kSpotBarKey, kWallHBarKey, kWallSAddKey},
        [&](const QString& key) { return ent.HasXData(kTagApplication, key); });
}

/// Compared through the member list, each wall and floor once.
class FloorBelowComparison {
public:
    bool Differs(const GroupOwner& owner)
    {
        const auto [at, added] = known_.try_emplace(owner, false);
        if (added) {
            const BuildingObject* building = GetCurrentBuilding();
            const int below = building ? building->StepFloor(owner.floor, -1) : owner.floor;
            // When there is no building or StepFloor returns the same floor, nothing lies below to
            // compare with, and the wall counts as unchanged.
            at->second =
                below != owner.floor && WallVBarDiffersBetweenFloors(owner.mark, owner.floor, below) != 0;
        }
        return at->second;
    }

private:
    std::map<GroupOwner, bool> known_;
};

} // namespace

bool ColorChangedTags(UcCadLink& link, EntIdSpan handles, const QString& key, int color)
{
    if (color <= 0 || handles.empty() || !IsKeyOfWallGroup(key))
        return true;
    const std::optional<UcEntList> drawn = ReadEnts(link, handles, kTagApplication);
    if (!drawn)
        return false;
    FloorBelowComparison comparison;
    std::optional<GroupOwner> group;
    EntIdList changed;
    for (const UcEnt& ent : *drawn) {
        const std::optional<GroupOwner> own = ReadOwner(ent, key);
        const bool isTag = ent.kind == EntKind::Insert && GetRebarTagKind(ent) != TagKind::None;
        if (!isTag) {
            // A group's record stands on its first marker; its tags follow it up to the next group.
            if (HoldsGroupRecord(ent))
                group = own;
            continue;
        }
        // A tag's own record goes before that of the group it follows.
        const std::optional<GroupOwner>& owner = own ? own : group;
        if (owner && ent.color != color && comparison.Differs(*owner))
            changed.Add(ent.handle);
    }
    // With nothing to change the host is not asked, and the call succeeds.
    return changed.IsEmpty() || ChangeEntProps(link, EntSet(changed), {.color = color});
}

} // namespace kestrane
