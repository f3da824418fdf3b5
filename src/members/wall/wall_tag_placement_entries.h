/// The working copy of the tag places of the walls that the tag dialog shows, with the handles of what its
/// preview drew for them, and the key by which each drawn tag part names its wall, entry and part.
/// Points are millimetres relative to the middle of the wall's first member; their z is an angle in radians.
#pragma once

#include "cadlink/read_options.h"
#include "members/wall/wall_tag_placement.h"
#include "model/member_id.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace kestrane {

class RbObject;
class RbWall;
class ShopDrawPage;
class UcEnt;

/// The part of a tag key that names the arrow of a tag; the tag itself is part 0, its shape anchors 1 on.
inline constexpr int kTagArrowPart = 999;
/// The z of an arrow point taken from a polyline of the user's and not yet read back from the drawing.
inline constexpr double kUnreadArrowZ = -999.0;

/// One tag of one wall: its place and switches, and what the preview drew of it.
struct WallTagPostEntry : WallTagPlacement {
    RbWall* wall = nullptr;
    /// One for each point: the drawn tag, then the drawn anchor of each shape drawing. None when not drawn.
    EntIdList handles;
    /// The drawn arrow, or the polyline of the user's taken as the arrow.
    UcEntId arrowHandle;

    void AppendPoint(const UcPoint& p, double z);
    /// Point `part` becomes (p, z); part 0 also drops the anchors, and with `resetHandles` their handles. A
    /// part beyond the points is appended.
    void SetPoint(int part, const UcPoint& p, double z, bool resetHandles);
    /// With `first`, the page's six tag switches take the entry's; otherwise each that differs from the
    /// entry's becomes the mixed value.
    void MergeOptionsInto(ShopDrawPage& page, bool first) const;
};

/// The entries of one bar direction, by wall; the entries of a wall are in the order of its tags.
class WallTagPostEntryList {
public:
    /// Empty for a wall without entries.
    std::span<WallTagPostEntry> CollectOf(const RbWall* wall);
    std::span<const WallTagPostEntry> CollectOf(const RbWall* wall) const;
    /// Null when the wall has no entry `index`.
    WallTagPostEntry* Find(const RbWall* wall, int index);

    WallTagPostEntry& AddNew(RbWall* wall, const UcPoint& p, double z);
    /// Only an existing handle changes.
    void SetHandle(const RbWall* wall, int index, int part, UcEntId handle);
    void RemoveOf(const RbWall* wall);
    void Clear() { byWall_.clear(); }
    /// From 0: each entry's tag and arrow; from 1: each entry's anchors, each followed by the arrow.
    EntIdList CollectHandles(const RbWall* wall, int from) const;

private:
    std::unordered_map<const RbWall*, std::vector<WallTagPostEntry>> byWall_;
};

/// Null when there is no entry `index`.
WallTagPostEntry* EntryAt(std::span<WallTagPostEntry> entries, int index);

/// What a tag key names.
struct WallTagKey {
    MemberId member;
    int index = 0;
    int part = 0;
};

/// "member:index:part", the member being the wall's first member.
QString FormatTagEntKey(const RbWall& wall, int index, int part);
void SetTagEntKey(UcEnt& ent, const RbWall& wall, int index, int part);
std::optional<WallTagKey> ParseTagEntKey(QStringView text);
std::optional<WallTagKey> GetTagEntKey(const UcEnt& ent);

/// The walls of a page found by the id of any of their members.
class WallTagWallIndex {
public:
    explicit WallTagWallIndex(std::span<RbObject* const> objects);

    /// The first wall of the page that holds the member, or null.
    RbWall* Find(MemberId member) const;
    /// The wall, entry and part that the entity's key names; no wall without a key or a wall of the page.
    struct Found {
        RbWall* wall = nullptr;
        int index = 0;
        int part = 0;
    };
    Found FindWallOfTag(const UcEnt& ent) const;

private:
    std::unordered_map<MemberId, RbWall*> byMember_;
};

/// The middle of the wall's first member, the point that its tag places are measured from.
UcPoint GetTagReferencePoint(const RbWall& wall);

/// The places that the entries keep, for storing with the wall.
WallTagPlacementList MakeTagPlacements(std::span<const WallTagPostEntry> entries, std::uint8_t key);

} // namespace kestrane
