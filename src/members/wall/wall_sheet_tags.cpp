// The tags of a wall's drawings: moved to the places that the user arranged and the wall keeps, and the
// crossing tags of a vertical-bar frame counted once over the whole sheet.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_sheet.h"
#include "members/wall/wall_tag_placement_layout.h"

#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/box_index.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "records/ent_transform.h"
#include "records/link_modes.h"
#include "shop/area/marker_lines.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/tag_xdata.h"

#include <cmath>
#include <unordered_set>

namespace kestrane {

namespace {

// Keeps user-arranged tag places per drawing kind and key, puts them back on a new drawing, and
// thins out the crossing tags of a sheet. Saved places are matched to tags by their order alone,
// so they are applied only when the numbers agree. The thinning runs once over the page's finished
// entities: it first sorts the tags into count-bar regions, tags already drawn and tags to keep,
// then hides each kept tag whose outline encloses another's or a region. Hidden tags change layer
// and stay in the list.
constexpr double kEarlierMarkReach = 10;
constexpr double kCountBarTolerance = 1;
constexpr double kInsideTolerance = 1;
constexpr int kCountedAgainColour = 251;
const QString kCountedKey = QStringLiteral("MRebar");

bool IsTag(const UcEnt& ent)
{
    return IsWallDrawingTag(ent);
}

bool IsCountBarTag(const UcEnt& ent)
{
    return VyShopWCross::HasBarCount(ent);
}

// Drops the height, so that marks and tags are compared in plan.
UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// The entities of the tag's group, or the tag alone.
EntRefs GroupOf(UcEntList& ents, UcEnt& tag)
{
    if (const std::optional<int> group = ents.GetGroupOf(tag))
        return ents.GetGroupEnts(*group);
    EntRefs alone;
    alone.Add(&tag);
    return alone;
}

// A point on the outline counts as inside. No points, or an outline of fewer than three, gives
// false, so a tag without an outline is never taken as enclosed.
bool AllInside(PointSpan points, PointSpan outline)
{
    if (points.empty() || outline.size() < 3)
        return false;
    return std::ranges::all_of(points, [&](const UcPoint& p) {
        return TestPointInPolygon(p, outline, kInsideTolerance) != PointLocation::Outside;
    });
}

} // namespace

WallTagPlacementList RbWall::GetSavedTagPlaces(int kind, int key) const
{
    WallTagPlacementList places;
    if (kind < 0 || kind >= kWallDrawingKinds)
        return places;
    // Places are filed under the key's low byte, so 260 finds those of key 4. SetSavedTagPlaces
    // cuts the key the same way.
    const auto byte = static_cast<std::uint8_t>(key & 0xff);
    for (const WallTagPlacement& place : tagPlacements[kind])
        if (place.key == byte)
            places.Add(place);
    return places;
}

// Replaces the places of one key and keeps those of the others in their order; an empty list
// clears the key.
void RbWall::SetSavedTagPlaces(int kind, int key, const WallTagPlacementList& places)
{
    if (kind < 0 || kind >= kWallDrawingKinds)
        return;
    const auto byte = static_cast<std::uint8_t>(key & 0xff);
    WallTagPlacementList kept;
    for (const WallTagPlacement& place : tagPlacements[kind])
        if (place.key != byte)
            kept.Add(place);
    for (WallTagPlacement place : places) {
        // The key is stamped on each copy, whatever it held before, so that the places are found
        // again under this key.
        place.key = byte;
        kept.Add(std::move(place));
    }
    tagPlacements[kind] = std::move(kept);
}

void RbWall::ApplySavedTagPlaces(QoEntMake& ents, int first, int kind, int key) const
{
    const std::vector<int> tags = CollectWallDrawingTags(ents, first, kind);
    WallTagPlacementList places = GetSavedTagPlaces(kind, key);
    const QoObject* member = GetFirstMember();
    // With a different number of tags the pairing by order would move tags to places meant for
    // others, so all of them stay where the drawing put them.
    if (places.GetCount() != static_cast<int>(tags.size()) || tags.empty() || !member ||
        !member->GetDblLine())
        return;
    const UcPoint reference = GetTagReferencePoint(*this);
    for (std::size_t n = 0; n < tags.size(); ++n) {
        WallTagPlacement& place = places[static_cast<int>(n)];
        MoveTagToPlace(ents, tags[n], reference, place, false);
        AddPlaceArrow(ents, place, reference);
    }
}

void DedupCrossingTags(ShopDrawPage& page, PointSpan earlierMarks)
{
    QoEntMake& ents = page.maker;
    // Each earlier mark becomes a box without size, and the boxes keep the order of the marks: an
    // index found here is also an index into `earlierMarks`.
    BoxIndex earlier([&] {
        std::vector<Extents> boxes;
        for (const UcPoint& p : earlierMarks)
            boxes.push_back({Flat(p), Flat(p)});
        return boxes;
    }());
    std::vector<PointList> countRegions;
    struct Kept {
        UcEnt* tag;
        PointList outline;
    };
    std::vector<Kept> kept;
    for (int i = ents.GetCount() - 1; i >= 0; --i) {
        UcEnt& tag = ents[i];
        if (!IsTag(tag) || !VyShopWCross::IsWallCrossTagGroup(&tag))
            continue;
        EntRefs group = GroupOf(ents, tag);
        VyShopWCross cross;
        // The record may sit on the tag or on another entity of its group; the search ends at the
        // first one that reads.
        bool read = cross.GetRecord(tag);
        for (int k = 0; !read && k < group.GetCount(); ++k)
            read = VyShopWCross::HasWallCrossXData(*group[k]) && cross.GetRecord(*group[k]);
        if (IsCountBarTag(tag)) {
            UcEntPtrArray copy;
            for (const UcEnt* ent : group)
                copy.Add(*ent);
            TagRecord path;
            if (ReadShopBarPath(copy, path, false) == TagGroup::None || path.points1.IsEmpty())
                continue;
            // The bar's first point tells which wall's group the tag belongs to. The group's
            // region is noted for the second pass, and the tag itself is not among those weighed
            // there.
            for (RbObject* object : page.rebarObjects)
                if (const auto* wall = dynamic_cast<const RbWall*>(object))
                    if (const CountBarGroup* found =
                            wall->FindCountBarGroupAtPoint(path.points1[0], kCountBarTolerance))
                        if (found->owner) {
                            countRegions.push_back(found->owner->GetCountBarRegion(*found));
                            break;
                        }
            continue;
        }
        if (read && cross.kind % kSingleModeStep == 0)
            continue;
        const UcPoint at = tag.points.IsEmpty() ? UcPoint{} : Flat(tag.points[0]);
        // The index gives candidates, and the test on both axes decides: a mark 8 and 9 away
        // counts as the same place, one 8 and 11 away does not.
        const bool drawnBefore = std::ranges::any_of(earlier.FindAt(at, kEarlierMarkReach), [&](int k) {
            const UcPoint& p = earlierMarks[k];
            return std::abs(p.x - at.x) <= kEarlierMarkReach && std::abs(p.y - at.y) <= kEarlierMarkReach;
        });
        if (drawnBefore) {
            // Tagged in an earlier frame: drawn again in grey and not counted twice.
            for (int k = 1; k < group.GetCount(); ++k)
                if (group[k]->kind == EntKind::Polyline || group[k]->kind == EntKind::Insert)
                    group[k]->color = kCountedAgainColour;
            tag.RemoveXData(kTagApplication, kCountedKey);
            continue;
        }
        PointList outline;
        cross.GetOutline(outline);
        kept.push_back({&tag, outline});
    }
    // A tag without an outline gets an empty box rather than none, which keeps the box numbers
    // equal to those in `kept`.
    std::vector<Extents> boxes;
    for (const Kept& item : kept)
        boxes.push_back(item.outline.IsEmpty() ? Extents{} : GetExtents(item.outline));
    const BoxIndex index(boxes);
    // The tags to hide are collected first and moved afterwards, so each one is judged against the
    // full set.
    std::vector<UcEnt*> gone;
    for (int i = static_cast<int>(kept.size()) - 1; i >= 0; --i) {
        const Kept& item = kept[i];
        if (item.outline.GetCount() < 3)
            continue;
        bool encloses = std::ranges::any_of(index.FindOverlapping(boxes[i]), [&](int k) {
            return k != i && AllInside(kept[k].outline, item.outline);
        });
        encloses = encloses || std::ranges::any_of(countRegions, [&](const PointList& region) {
                       return AllInside(region, item.outline);
                   });
        if (encloses)
            gone.push_back(item.tag);
    }
    const int temp = ents.GetLayerIndex(kTemporaryLayer);
    for (UcEnt* tag : gone)
        for (UcEnt* ent : GroupOf(ents, *tag))
            ent->layer = temp;
}

} // namespace kestrane
