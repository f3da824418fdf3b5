/*
 * Keeps the editable tag entries of walls and ties them to drawn entities through a text key
 * stored in the entity's xdata. An entry's points and handles run side by side, so part n of a key
 * is the position in both lists. Going from an entity back to its entry takes the key's member id
 * to a wall through WallTagWallIndex, then the key's index to an entry through EntryAt. Spans,
 * pointers and references to entries point into per-wall vectors and end when that wall gains
 * entries or loses them.
 */
#include "members/wall/wall_tag_placement_entries.h"

#include "base/mixed_value.h"
#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "records/ent.h"
#include "shop/member/shop_draw_page.h"
#include "tags/tag_xdata.h"

#include <array>
#include <utility>

namespace kestrane {
namespace {

const QString kTagEntKey = QStringLiteral("TAGENT");
constexpr int kKeyParts = 3;

/// The six switches of an entry beside the page fields that they become, in the order of the page.
constexpr std::array<std::pair<std::uint8_t WallTagPlacement::*, int RebarDrawOptions::*>, 6> kSwitches{{
    {&WallTagPlacement::tagMemberName, &RebarDrawOptions::tagMemberName},
    {&WallTagPlacement::tagMark, &RebarDrawOptions::tagMark},
    {&WallTagPlacement::tagShape, &RebarDrawOptions::tagShape},
    {&WallTagPlacement::shortTag, &RebarDrawOptions::shortTag},
    {&WallTagPlacement::fitOption, &RebarDrawOptions::fitOption},
    {&WallTagPlacement::lineWidthStep, &RebarDrawOptions::lineWidthStep},
}};

} // namespace

void WallTagPostEntry::AppendPoint(const UcPoint& p, double z)
{
    // The angle takes the place of p.z. The empty handle added beside it holds the slot until
    // SetHandle fills it, as SetHandle does not lengthen the list.
    points.Add({p.x, p.y, z});
    handles.Add(UcEntId{});
}

void WallTagPostEntry::SetPoint(int part, const UcPoint& p, double z, bool resetHandles)
{
    // An appended part takes the next free position, whatever its number: part 5 on an entry with
    // two points becomes point 2. A negative part is appended too.
    if (part < 0 || part >= points.GetCount()) {
        AppendPoint(p, z);
        return;
    }
    points[part] = {p.x, p.y, z};
    // Parts from 1 on overwrite their own point and leave the others alone.
    if (part != 0)
        return;
    // The anchors are read again after their tag.
    while (points.GetCount() > 1)
        points.RemoveAt(points.GetCount() - 1);
    // Without resetHandles the anchors' handles outlive their points, so handles can be longer
    // than points.
    if (resetHandles)
        while (handles.GetCount() > 1)
            handles.RemoveAt(handles.GetCount() - 1);
}

// Call it with first set for one entry, then without it for the rest. With shortTag 1, 1 and 0 the
// page shows 1, 1 and then the mixed value. A mixed field stays mixed: a differing switch writes
// the mark again and an equal one leaves it.
void WallTagPostEntry::MergeOptionsInto(ShopDrawPage& page, bool first) const
{
    for (const auto& [own, shown] : kSwitches) {
        const int value = this->*own;
        if (first)
            page.*shown = value;
        else if (page.*shown != value)
            page.*shown = kMixedValue;
    }
}

std::span<WallTagPostEntry> WallTagPostEntryList::CollectOf(const RbWall* wall)
{
    // A lookup with find leaves the map as it is, where operator[] would create an empty vector
    // for a wall that was merely asked about.
    const auto found = byWall_.find(wall);
    return found == byWall_.end() ? std::span<WallTagPostEntry>{} : std::span(found->second);
}

std::span<const WallTagPostEntry> WallTagPostEntryList::CollectOf(const RbWall* wall) const
{
    const auto found = byWall_.find(wall);
    return found == byWall_.end() ? std::span<const WallTagPostEntry>{} : std::span(found->second);
}

WallTagPostEntry* EntryAt(std::span<WallTagPostEntry> entries, int index)
{
    // The index can come from a key read out of a drawing, so it may be any int. The sign is
    // tested before the cast, which would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

WallTagPostEntry* WallTagPostEntryList::Find(const RbWall* wall, int index)
{
    return EntryAt(CollectOf(wall), index);
}

WallTagPostEntry& WallTagPostEntryList::AddNew(RbWall* wall, const UcPoint& p, double z)
{
    // operator[] makes the wall's vector on first use. The returned reference holds until the next
    // AddNew for the same wall, which may move the vector's storage; entries of other walls stay
    // where they are.
    WallTagPostEntry& entry = byWall_[wall].emplace_back();
    entry.wall = wall;
    entry.AppendPoint(p, z);
    return entry;
}

void WallTagPostEntryList::SetHandle(const RbWall* wall, int index, int part, UcEntId handle)
{
    WallTagPostEntry* entry = Find(wall, index);
    if (entry && part >= 0 && part < entry->handles.GetCount())
        entry->handles[part] = handle;
}

void WallTagPostEntryList::RemoveOf(const RbWall* wall)
{
    byWall_.erase(wall);
}

EntIdList WallTagPostEntryList::CollectHandles(const RbWall* wall, int from) const
{
    EntIdList out;
    for (const WallTagPostEntry& entry : CollectOf(wall)) {
        // With a tag T, anchors A and B and an arrow R, from 0 gives T, R and from 1 gives A, R,
        // B, R. An entry without anchors gives nothing from 1, not even its arrow. Empty handles
        // in the list are passed on, while an empty arrow handle is left out.
        if (from == 0) {
            if (!entry.handles.IsEmpty())
                out.Add(entry.handles[0]);
            if (!entry.arrowHandle.IsNone())
                out.Add(entry.arrowHandle);
            continue;
        }
        for (int i = 1; i < entry.handles.GetCount(); ++i) {
            out.Add(entry.handles[i]);
            if (!entry.arrowHandle.IsNone())
                out.Add(entry.arrowHandle);
        }
    }
    return out;
}

QString FormatTagEntKey(const RbWall& wall, int index, int part)
{
    // A wall without members gets the key of a default MemberId.
    const QoObject* first = wall.GetFirstMember();
    return u"%1:%2:%3"_qs.arg(FormatMemberId(first ? first->GetId() : MemberId{})).arg(index).arg(part);
}

void SetTagEntKey(UcEnt& ent, const RbWall& wall, int index, int part)
{
    ent.SetXDataString(kTagApplication, kTagEntKey, FormatTagEntKey(wall, index, part));
}

std::optional<WallTagKey> ParseTagEntKey(QStringView text)
{
    // Read in place: the tag dialog reads the key of every entity it drew.
    std::array<QStringView, kKeyParts> parts;
    std::size_t count = 0;
    for (const QStringView part : text.tokenize(u':')) {
        // A fourth part is refused before it could be written past the end of the array; the check
        // after the loop refuses fewer than three.
        if (count == parts.size())
            return std::nullopt;
        parts[count++] = part;
    }
    if (count != parts.size())
        return std::nullopt;
    const std::optional<MemberId> member = ParseMemberId(parts[0]);
    bool indexRead = false;
    bool partRead = false;
    const int index = parts[1].trimmed().toInt(&indexRead);
    const int part = parts[2].trimmed().toInt(&partRead);
    if (!member || !indexRead || !partRead)
        return std::nullopt;
    // Negative numbers pass, so the index still has to go through EntryAt before it is used.
    return WallTagKey{.member = *member, .index = index, .part = part};
}

std::optional<WallTagKey> GetTagEntKey(const UcEnt& ent)
{
    const std::optional<QString> text = ent.GetXDataString(kTagApplication, kTagEntKey);
    return text ? ParseTagEntKey(*text) : std::nullopt;
}

WallTagWallIndex::WallTagWallIndex(std::span<RbObject* const> objects)
{
    for (RbObject* object : objects) {
        auto* wall = dynamic_cast<RbWall*>(object);
        if (!wall)
            continue;
        // emplace does not replace an existing id, so a member shared by two walls stays with the
        // one that comes first in objects.
        for (const QoObject* member : wall->GetMembers())
            byMember_.emplace(member->GetId(), wall);
    }
}

RbWall* WallTagWallIndex::Find(MemberId member) const
{
    const auto found = byMember_.find(member);
    return found == byMember_.end() ? nullptr : found->second;
}

WallTagWallIndex::Found WallTagWallIndex::FindWallOfTag(const UcEnt& ent) const
{
    const std::optional<WallTagKey> key = GetTagEntKey(ent);
    if (!key)
        return {};
    // The index and part are filled in even when the member belongs to no wall here, so test wall
    // before using them.
    return {.wall = Find(key->member), .index = key->index, .part = key->part};
}

UcPoint GetTagReferencePoint(const RbWall& wall)
{
    const QoObject* first = wall.GetFirstMember();
    const UcDblLine* lines = first ? first->GetDblLine() : nullptr;
    // Without a first member or its lines the reference is the origin, and places are then
    // measured in plain drawing coordinates.
    if (!lines)
        return {};
    const UcPoint middle = lines->GetMidPoint();
    return {middle.x, middle.y, 0};
}

WallTagPlacementList MakeTagPlacements(std::span<const WallTagPostEntry> entries, std::uint8_t key)
{
    WallTagPlacementList places;
    for (const WallTagPostEntry& entry : entries) {
        // The copy takes just the WallTagPlacement base of the entry: the wall pointer and the
        // handles stay behind, and the entry's own key does not change.
        WallTagPlacement place = entry;
        place.key = key;
        places.Add(std::move(place));
    }
    return places;
}

} // namespace kestrane
