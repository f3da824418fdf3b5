/*
 * Moves freshly drawn wall tags, their shape drawings and arrows to stored places, and reads
 * places back from drawn entities. Both ways rest on drawing order: a tag is a block reference,
 * and the anchors after it, up to the next block reference, are its parts 1, 2 and so on.
 * PlaceTags applies or creates the entries and writes a key on each part; ReadTagPlacesBack later
 * uses those keys to find the entries again. Stored points are relative to the wall's reference
 * point and carry an angle in z, which has to be dropped before points are added or subtracted.
 */
#include "members/wall/wall_tag_placement_layout.h"

#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "members/wall/wall_sheet.h"
#include "records/ent_forms.h"
#include "records/ent_transform.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"

#include <cmath>

namespace kestrane {
namespace {

/// How far apart the two points of an anchor may lie, in each of x and y.
constexpr double kAnchorReach = 0.05;
/// An anchor's direction is read from its points pushed this many times their distance apart.
constexpr double kAnchorDirectionReach = 1000;
constexpr int kArrowPoints = 3;
/// The polyline of a drawn arrow: tip at vertex 1, bend at 0 and 6, end at 7.
constexpr int kArrowVertices = 8;
/// Below this the z of a first arrow point marks points not yet read back.
constexpr double kUnreadArrowBelow = -900;

UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// Turns the entity about `centre`; a block reference and a text turn with it.
void TurnEnt(UcEnt& ent, const UcPoint& centre, double angle)
{
    if (angle == 0)
        return;
    if (ent.kind == EntKind::Insert) {
        // RotatePointList is given just the points, so the block's own rotation is read first and
        // set separately.
        const double before = GetTagRefPlacement(ent).rotation;
        RotatePointList(ent.points, centre, angle);
        SetInsertRotation(ent, before + angle);
        return;
    }
    RotateEnt(ent, centre, centre, angle);
}

/// The shape drawing that the anchor stands for: the entities of its group but the tag, or the anchor.
EntRefs ShapeOf(UcEntList& ents, UcEnt& anchor, const UcEnt& tag)
{
    EntRefs shape;
    // The tag is left out because MoveTagToPlace has already moved it; taken along with its group,
    // it would move twice.
    if (const std::optional<int> group = ents.GetGroupOf(anchor)) {
        for (UcEnt* ent : ents.GetGroupEnts(*group))
            if (ent != &tag)
                shape.Add(ent);
        return shape;
    }
    shape.Add(&anchor);
    return shape;
}

void MoveShape(EntRefs& shape, const UcPoint& offset, const UcPoint& centre, double angle)
{
    // The move comes before the turn, so centre must be the point where the shape lands, not where
    // it started.
    for (UcEnt* ent : shape) {
        ent->Move(offset);
        TurnEnt(*ent, centre, angle);
    }
}

bool IsCrossingTag(const UcEnt& ent)
{
    return GetRebarTagKind(ent) == TagKind::Multi && VyShopWCross::IsWallCrossTagGroup(&ent) &&
           !VyShopWCross::HasBarCount(ent);
}

bool IsPolyline(const UcEnt& ent)
{
    return ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline;
}

/// The wall that a run of tag parts names, with its entries and the point that its places are measured
/// from. A wall's parts are drawn one after another, so the wall of the part before is looked up once for all.
struct TagPartWall {
    TagPartWall() = default;
    // A failed lookup is remembered as well: wall stays null and looked is set, so further parts
    // naming the same member are passed over without another search. A null resetting means that
    // the handles of any wall found are reset.
    TagPartWall(const WallTagWallIndex& walls, WallTagPostEntryList& entries, MemberId named,
                const std::unordered_set<const RbWall*>* resetting)
        : member(named), looked(true), wall(walls.Find(named))
    {
        if (!wall)
            return;
        this->entries = entries.CollectOf(wall);
        reference = GetTagReferencePoint(*wall);
        reset = !resetting || resetting->contains(wall);
    }

    // Without looked, a key whose member equals the default MemberId would match before anything
    // had been looked up.
    bool Names(MemberId named) const { return looked && member == named; }

    MemberId member;
    bool looked = false;
    RbWall* wall = nullptr;
    std::span<WallTagPostEntry> entries;
    UcPoint reference;
    bool reset = false;
};

} // namespace

bool IsWallDrawingTag(const UcEnt& ent)
{
    return ent.kind == EntKind::Insert;
}

bool IsShapeAnchor(const UcEnt& ent)
{
    // Callers of GetAnchorDirection rely on this test for the two points that it reads.
    if (ent.kind != EntKind::Line || ent.color != kMarkerColor || ent.points.GetCount() < 2)
        return false;
    const UcPoint& a = ent.points[0];
    const UcPoint& b = ent.points[1];
    // The reach is tested per axis, so points 0.05 apart in both x and y still pass, though they
    // lie about 0.07 apart.
    return std::abs(a.x - b.x) <= kAnchorReach && std::abs(a.y - b.y) <= kAnchorReach;
}

double GetAnchorDirection(const UcEnt& anchor)
{
    const UcPoint& a = anchor.points[0];
    const UcPoint& b = anchor.points[1];
    // With a at (0, 0) and b at (0.01, 0) the second point goes to (10.01, 0): the same direction
    // over a far longer distance. Points that coincide stay together.
    return GetAngle(Flat(a), Flat(b + (b - a) * kAnchorDirectionReach));
}

UcPoint GetTagPlace(const UcEnt& tag)
{
    const TagRefPlacement placement = GetTagRefPlacement(tag);
    // The result has the form of a stored place, with the rotation in z, so it needs Flat before
    // it is used as a position.
    return {placement.point.x, placement.point.y, placement.rotation};
}

std::vector<int> CollectWallDrawingTags(const UcEntList& ents, int first, int kind)
{
    std::vector<int> tags;
    // A negative first starts at the beginning. The indices come out in drawing order, which
    // PlaceTags uses as the order of the wall's entries.
    for (int i = std::max(first, 0); i < ents.GetCount(); ++i) {
        const UcEnt& ent = ents[i];
        if (!IsWallDrawingTag(ent))
            continue;
        if (kind == wall_sheet_kind::kVertical && IsCrossingTag(ent))
            continue;
        tags.push_back(i);
    }
    return tags;
}

std::vector<int> CollectTagAnchors(const UcEntList& ents, int tag)
{
    std::vector<int> anchors;
    // With a tag at 4, anchors at 5 and 7 and the next block reference at 9, the result is 5 and
    // 7. A crossing tag ends the run too, even where CollectWallDrawingTags leaves it out.
    for (int i = tag + 1; i < ents.GetCount() && !IsWallDrawingTag(ents[i]); ++i)
        if (IsShapeAnchor(ents[i]))
            anchors.push_back(i);
    return anchors;
}

void MoveTagToPlace(UcEntList& ents, int tag, const UcPoint& reference, WallTagPlacement& place, bool extend)
{
    if (place.points.IsEmpty())
        return;
    UcEnt& ref = ents[tag];
    // The drawn place is read before the tag moves, since offset and turn are measured from it.
    // With the reference at (1000, 500), a stored point (20, 30) and the tag drawn at (1010, 500),
    // the target is (1020, 530) and the offset (10, 30).
    const UcPoint at = GetTagPlace(ref);
    const UcPoint target = reference + Flat(place.points[0]);
    const UcPoint offset = target - Flat(at);
    const double turn = place.points[0].z - at.z;
    ref.Move(offset);
    TurnEnt(ref, target, turn);
    int j = 1;
    for (const int index : CollectTagAnchors(ents, tag)) {
        UcEnt& anchor = ents[index];
        // Position and direction are taken before the shape moves, because the anchor is part of
        // the shape and moves with it.
        const UcPoint from = Flat(anchor.points[0]);
        const double direction = GetAnchorDirection(anchor);
        EntRefs shape = ShapeOf(ents, anchor, ref);
        if (j < place.points.GetCount()) {
            const UcPoint to = reference + Flat(place.points[j]);
            // A known anchor goes to its own stored point and angle, independent of how far the
            // tag moved or turned.
            MoveShape(shape, to - from, to, place.points[j].z - direction);
        } else {
            // A shape drawing that the place does not know follows its tag.
            MoveShape(shape, offset, target, turn);
            if (extend) {
                // This repeats for the anchor point what MoveShape did to the drawing, so the
                // stored point matches where the anchor now lies. Each added point keeps the count
                // level with j, so the anchors that follow come to this branch as well.
                const UcPoint moved = RotatePoint(from + offset, target, turn) - reference;
                place.points.Add({moved.x, moved.y, direction + turn});
            }
        }
        ++j;
    }
}

void ReadTagPlace(const UcEntList& ents, int tag, const UcPoint& reference, WallTagPlacement& place)
{
    const UcPoint at = GetTagPlace(ents[tag]);
    // The points alone are replaced; switches, key and arrow points keep their values. Run after
    // MoveTagToPlace with the same reference, it gives the stored positions again.
    place.points.RemoveAll();
    place.points.Add({at.x - reference.x, at.y - reference.y, at.z});
    for (const int index : CollectTagAnchors(ents, tag)) {
        const UcEnt& anchor = ents[index];
        const UcPoint from = Flat(anchor.points[0]) - reference;
        place.points.Add({from.x, from.y, GetAnchorDirection(anchor)});
    }
}

UcEnt* AddPlaceArrow(QoEntMake& maker, const WallTagPlacement& place, const UcPoint& reference)
{
    if (place.arrowPoints.GetCount() != kArrowPoints)
        return nullptr;
    PointList arrow;
    // The z of an arrow point is dropped, so a marker such as kUnreadArrowZ does not reach the
    // drawing.
    for (const UcPoint& p : place.arrowPoints)
        arrow.Add(reference + Flat(p));
    return maker.AddArrowLeader(arrow);
}

void PlaceTags(RbWall& wall, QoEntMake& maker, int start, int kind, WallTagPostEntryList& entries)
{
    const std::vector<int> tags = CollectWallDrawingTags(maker, start, kind);
    const std::size_t kept = entries.CollectOf(&wall).size();
    // A stored layout fits only a drawing with as many tags.
    if (kept != 0 && kept != tags.size())
        entries.RemoveOf(&wall);
    // kept is the count from before the removal. With 3 entries and 4 tags the entries are gone
    // and apply is false, so all four are made anew; with no entries and 2 tags it is false as
    // well.
    const bool apply = kept == tags.size();
    const UcPoint reference = GetTagReferencePoint(wall);
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const int index = static_cast<int>(k);
        const int tag = tags[k];
        SetTagEntKey(maker[tag], wall, index, 0);
        WallTagPostEntry* entry = apply ? entries.Find(&wall, index) : nullptr;
        if (entry) {
            MoveTagToPlace(maker, tag, reference, *entry, true);
            // A stored place comes without handles and MoveTagToPlace may have added points, so
            // the handles are filled up to one for each point.
            while (entry->handles.GetCount() < entry->points.GetCount())
                entry->handles.Add(UcEntId{});
        } else {
            const UcPoint at = GetTagPlace(maker[tag]);
            // The wall has no entries when this branch first runs, so the entry added for tag k
            // gets index k, the number already written in the tag's key. The tag is not moved
            // here: its drawn place becomes the stored one.
            entry = &entries.AddNew(&wall, Flat(at) - reference, at.z);
            WallTagPlacement read;
            ReadTagPlace(maker, tag, reference, read);
            // Point 0 is skipped because AddNew has already stored it.
            for (int j = 1; j < read.points.GetCount(); ++j)
                entry->AppendPoint(read.points[j], read.points[j].z);
        }
        if (UcEnt* arrow = AddPlaceArrow(maker, *entry, reference))
            SetTagEntKey(*arrow, wall, index, kTagArrowPart);
        // Anchors are numbered in the order in which their points were stored, so part n in a key
        // is points[n] of the entry.
        int part = 1;
        for (const int anchor : CollectTagAnchors(maker, tag))
            SetTagEntKey(maker[anchor], wall, index, part++);
    }
}

std::vector<WallTagPostEntry*> ReadTagPlacesBack(const UcEntList& drawn, const WallTagWallIndex& walls,
                                                 WallTagPostEntryList& entries, const UcPoint& basePoint,
                                                 const std::unordered_set<const RbWall*>* resetting)
{
    std::vector<WallTagPostEntry*> reread;
    const UcPoint base = Flat(basePoint);
    // The arrows are read after every tag, whose reading drops its entry's arrow points.
    struct Arrow {
        const UcEnt* ent;
        WallTagPostEntry* entry;
        // Kept with the arrow because current may stand for another wall by the time the arrows
        // are read.
        UcPoint origin;
    };
    std::vector<Arrow> arrows;
    TagPartWall current;
    for (const UcEnt& ent : drawn) {
        const std::optional<WallTagKey> key = GetTagEntKey(ent);
        if (!key)
            continue;
        // The span in current stays valid through the loop, since reading changes the entries in
        // place and neither adds nor removes one.
        if (!current.Names(key->member))
            current = TagPartWall(walls, entries, key->member, resetting);
        if (!current.wall)
            continue;
        WallTagPostEntry* entry = EntryAt(current.entries, key->index);
        if (key->part == kTagArrowPart) {
            // A polyline with another number of vertices is passed over, as the corners read below
            // are fixed positions among the eight.
            if (entry && IsPolyline(ent) && ent.points.GetCount() == kArrowVertices)
                arrows.push_back({&ent, entry, base + current.reference});
            continue;
        }
        if (ent.points.IsEmpty())
            continue;
        double angle = 0;
        if (ent.kind == EntKind::Insert) {
            angle = GetTagPlace(ent).z;
            if (entry && !entry->arrowHandle.IsNone() && entry->arrowPoints.GetCount() == kArrowPoints) {
                // Points still marked unread are kept and their entry is handed to the caller.
                // Otherwise they are dropped, so an arrow that is no longer among the drawn
                // entities leaves the entry without arrow points.
                if (entry->arrowPoints[0].z < kUnreadArrowBelow)
                    reread.push_back(entry);
                else
                    entry->arrowPoints.RemoveAll(); // read again below from the drawn arrow
            }
        } else if (IsShapeAnchor(ent)) {
            angle = GetAnchorDirection(ent);
        }
        // With the base at (100, 0) and the reference at (1000, 500), a tag drawn at (1120, 530)
        // is stored as (20, 30). A tag has to come before its anchors in drawn, because setting
        // part 0 removes the anchors' points.
        if (entry)
            entry->SetPoint(key->part, Flat(ent.points[0]) - base - current.reference, angle, current.reset);
    }
    for (const auto& [ent, entry, origin] : arrows) {
        // Tip, bend and end in the order that AddPlaceArrow passes on. Their z becomes 0, which is
        // above kUnreadArrowBelow, so the points no longer count as unread.
        entry->arrowPoints = {Flat(ent->points[1]) - origin, Flat(ent->points[6]) - origin,
                              Flat(ent->points[7]) - origin};
        entry->arrowHandle = ent->handle;
    }
    return reread;
}

} // namespace kestrane
