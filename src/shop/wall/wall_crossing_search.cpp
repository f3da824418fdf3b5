// Finding the crossing groups that stand on a wall, in the drawing or in a list already read, and entering
// each as a dot line and a tag copy in order along the wall.
#include "shop/wall/vy_shop_wall_vert.h"

#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wcross.h"

#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/dbl_line.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "tags/rebar_tag.h"

#include <unordered_set>

namespace kestrane {
namespace {

/// The search reaches this far beyond the wall's faces.
constexpr double kSearchMargin = 200;
constexpr double kPointTolerance = 0.1;
/// A group's dots must stand abreast of the first face within this.
constexpr double kGroupBandTolerance = 50;
/// In z of the dots of end bars, for the gap rule of their group.
constexpr double kEndBarMark = -3;
/// Of a found group: through its crossing tag, or a count-bar group through its dots.
constexpr int kFoundByTag = 1;
constexpr int kFoundByCountBars = 0;

// A dot is a polyline of three points that comes back to its first one. The first two points are
// then the opposite ends of the dot, which is why DotCentre takes their midpoint.
bool IsDot(const UcEnt& ent)
{
    return ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3 &&
           IsSamePoint(ent.points[0], ent.points[2], kPointTolerance);
}

UcPoint DotCentre(const UcEnt& dot)
{
    UcPoint centre = GetMidPoint(dot.points[0], dot.points[1]);
    // The z is free to carry a mark: the collectors later set it to kEndBarMark for end bars, so
    // it has to start at 0 for the others.
    centre.z = 0;
    return centre;
}

PointList WallOutline(const VyShopSpot& wall)
{
    return GetDividedFaceOutline(wall.face1, wall.face2);
}

/// The dots of a group, those of count bars only inside the wall; `inside` counts those inside or on it.
PointList CollectDots(const UcEntPtrArray& ents, bool allDots, const PointList& outline, int& inside)
{
    PointList dots;
    inside = 0;
    for (const UcEnt& ent : ents) {
        if (!IsDot(ent))
            continue;
        const UcPoint centre = DotCentre(ent);
        const PointLocation where = TestPointInPolygon(centre, outline, kPointTolerance);
        if (where != PointLocation::Outside)
            inside += static_cast<int>(where);
        // With `allDots` the dots outside the wall are kept too, since a crossing's box can reach
        // beyond this wall, but they do not add to `inside`.
        if (allDots || where != PointLocation::Outside)
            dots.Add(centre);
    }
    return dots;
}

// Sums the counts of the tag's bar entries, so entries of 2 and 3 give 5. A null tag or one that
// does not read gives 0, which matches no group, as the callers also ask for `inside` above 0.
int GetTagBarCount(const UcEnt* tag)
{
    UcMRebarTag read;
    if (!tag || !read.ReadFromEntity(*tag))
        return 0;
    int count = 0;
    for (const UcRebar& bar : read.bars.bars)
        count += bar.count;
    return count;
}

// Decides whether a group belongs to the wall. With a tag count of 4, two dots inside are enough
// through the second test, while one dot inside passes only when the tag count is 1 as well.
bool IsUsable(const VyShopSpot& wall, const PointList& dots, int inside, int tagCount)
{
    if (dots.IsEmpty() || inside <= 0)
        return false;
    const Extents box = GetExtents(dots);
    // The middle of the dots' bounding box is tested, not each dot, so a group may reach past the
    // end of the face as long as its middle stands abreast of it.
    if (!wall.face1.IsPointInBand(GetMidPoint(box.min, box.max), kGroupBandTolerance))
        return false;
    return inside == tagCount || (inside > 1 && dots.GetCount() >= 2);
}

// Looks only at the first and last entries of crossingDots, so it has to run after the last group
// is added and relies on the entries being in order along the wall. IsGroupAtEnd tells the ends
// apart by sign, 1 for the start and -1 for the end.
void SetEndFlags(VyShopSpot& wall)
{
    const int count = wall.crossingDots.GetCount();
    wall.startHasGroup = count > 0 && wall.IsGroupAtEnd(wall.crossingDots[0]) == 1;
    wall.endHasGroup = count > 0 && wall.IsGroupAtEnd(wall.crossingDots[count - 1]) == -1;
}

// Dots and tags are emptied together because an index into one list is used for the other.
void ClearCrossingGroups(VyShopSpot& wall)
{
    wall.crossingDots.Clear();
    wall.crossingTagList.RemoveAll();
    wall.startHasGroup = wall.endHasGroup = 0;
}

} // namespace

// Gathers the candidate groups and returns their number, 0 when the selection or the reading
// fails. On success `groups`, `handles` and `kinds` run parallel: index i is the same group in all
// three. `handles` and `kinds` are appended to, so the caller passes them in empty.
int FindCrossingGroupsInDrawing(UcCadLink& link, VyShopWallVert&, const PointList& outline,
                                std::vector<UcEntList>& groups, UcArrayTemplate<UcEntId>& handles,
                                UcArrayTemplate<int>& kinds)
{
    const Extents box = GetExtents(outline);
    // The window is the upright bounding box of the outline. For a slanted wall it takes in much
    // more than the wall, hence the polygon tests below.
    const auto found = SelectEntsInWindow(link, box.min, box.max, {EntKind::Insert, EntKind::LwPolyline},
                                          {.application = kTagApplication, .onlyWithXData = true});
    if (!found)
        return 0;
    // Each group once, by its handle.
    std::unordered_map<UcEntId, int> listed;
    UcArrayTemplate<UcEntId> groupHandles;
    for (const UcEnt& ent : *found) {
        const bool byTag = ent.kind == EntKind::Insert && VyShopWCross::IsWallCrossTagGroup(&ent);
        const bool byCount = ent.kind == EntKind::LwPolyline && VyShopWCross::HasBarCount(ent);
        if ((!byTag && !byCount) || ent.firstRelated.IsNone())
            continue;
        if (const auto known = listed.find(ent.firstRelated); known != listed.end()) {
            // A count-bar group may have been listed through one of its dots. When its tag turns
            // up later, the tag's handle replaces the dot's; the kind stays as first entered.
            if (ent.kind == EntKind::Insert && VyShopWCross::HasBarCount(ent))
                handles[known->second] = ent.handle;
            continue;
        }
        if (ent.points.IsEmpty())
            continue;
        // A tag can stand well away from its bars, so a first point outside the outline does not
        // rule the group out. Its dots are read then, and one centre inside or on the outline is
        // enough.
        if (TestPointInPolygon(ent.points[0], outline, kPointTolerance) == PointLocation::Outside) {
            const auto dots = ReadGroupEnts(link, ent.firstRelated, {}, {EntKind::LwPolyline});
            const bool dotInside =
                dots && std::ranges::any_of(*dots, [&](const UcEnt& dot) {
                    return IsDot(dot) && TestPointInPolygon(DotCentre(dot), outline, kPointTolerance) !=
                                             PointLocation::Outside;
                });
            if (!dotInside)
                continue;
        }
        listed.emplace(ent.firstRelated, handles.GetCount());
        groupHandles.Add(ent.firstRelated);
        handles.Add(ent.handle);
        kinds.Add(byTag ? kFoundByTag : kFoundByCountBars);
    }
    if (groupHandles.IsEmpty())
        return 0;
    // The selection held only inserts and polylines within the window. The groups are read again
    // whole, with their lines, circles and texts, because dots outside the window and the path
    // marker are needed later.
    const auto lists =
        ReadEntsEach(link, groupHandles, {.application = kTagApplication},
                     {EntKind::Circle, EntKind::Insert, EntKind::LwPolyline, EntKind::Line, EntKind::Text});
    if (!lists)
        return 0;
    groups = std::move(*lists);
    return static_cast<int>(groups.size());
}

BoxIndex IndexCrossingGroups(const std::vector<UcEntList>& groups)
{
    std::vector<Extents> boxes;
    boxes.reserve(groups.size());
    for (const UcEntList& group : groups) {
        PointList points;
        for (const UcEnt& ent : group)
            points.Append(ent.points);
        // A group without points still gets a box, so that positions in the index stay equal to
        // positions in `groups`.
        boxes.push_back(points.IsEmpty() ? Extents{} : GetExtents(points));
    }
    return BoxIndex(boxes);
}

// Refills the wall's crossing groups from groups already read. The tests use the wall's own faces,
// so a group found only through a wider search outline drops out here.
void CollectCrossingGroups(VyShopWallVert& wall, std::vector<UcEntList>& groups,
                           UcArrayTemplate<UcEntId>& handles, UcArrayTemplate<int>& kinds,
                           const BoxIndex* index)
{
    ClearCrossingGroups(wall);
    const PointList outline = WallOutline(wall);
    std::vector<int> candidates;
    if (index) {
        // The boxes are searched with the same 50 that the band test in IsUsable allows.
        candidates = index->FindOverlapping(GetExtents(outline), kGroupBandTolerance);
    } else {
        for (int i = 0; i < static_cast<int>(groups.size()); ++i)
            candidates.push_back(i);
    }
    for (const int candidate : candidates) {
        const auto i = static_cast<std::size_t>(candidate);
        if (i >= groups.size() || candidate >= handles.GetCount())
            continue;
        UcEntList& group = groups[i];
        const bool byTag = kinds[static_cast<int>(i)] == kFoundByTag;
        // For a group found by its tag the handle names that insert. For one found by its dots the
        // handle may still be a dot's, so the first insert of the group is taken.
        const UcEnt* tag =
            byTag ? group.FindByHandle(handles[static_cast<int>(i)]) : group.FindEnt(0, EntKind::Insert);
        int inside = 0;
        PointList dots = CollectDots(group, byTag, outline, inside);
        if (!tag || !IsUsable(wall, dots, inside, GetTagBarCount(group.FindEnt(0, EntKind::Insert))))
            continue;
        UcEnt copy = *tag;
        if (byTag && wall.cadLink) {
            TagRecord path;
            VyShopWCross cross;
            // The group's record sits on its path marker. It is put on the copy before
            // ReadFromTagEntity runs, as that reads from the copy, and the entity in `groups`
            // stays unchanged.
            if (ReadShopBarPath(group, path, HasLine2Marker(group)) != TagGroup::None && path.marker &&
                cross.GetRecord(*path.marker))
                cross.PutRecord(copy);
            bool isEnd = false;
            if (cross.ReadFromTagEntity(*wall.cadLink, copy, &isEnd) && isEnd)
                SetPointListZ(dots, kEndBarMark);
        }
        wall.AddCrossingGroup(dots, &copy);
    }
    SetEndFlags(wall);
    // Each flag adds 1, so the sum equals the number of groups only when they all stand at the
    // wall's ends. Three groups with two at the ends give 2 against 3, and the wall stops being
    // laid by count unless it is linked to a member list.
    const int ends = wall.startHasGroup + wall.endHasGroup;
    if (wall.scheduleBuildingId == 0 && ends != wall.crossingDots.GetCount())
        wall.byCount = 0;
}

void VyShopWallVert::FindCrossingGroups(UcCadLink& link)
{
    ClearCrossingGroups(*this);
    UcCurve outer1 = face1;
    UcCurve outer2 = face2;
    // The faces are moved apart by 200 each, on copies, so that groups beside the wall become
    // candidates; CollectCrossingGroups then sorts them by the real faces.
    outer1.Offset(-kSearchMargin);
    outer2.Offset(kSearchMargin);
    const PointList outline = GetDividedFaceOutline(outer1, outer2);
    std::vector<UcEntList> groups;
    UcArrayTemplate<UcEntId> handles;
    UcArrayTemplate<int> kinds;
    if (FindCrossingGroupsInDrawing(link, *this, outline, groups, handles, kinds) != 0)
        CollectCrossingGroups(*this, groups, handles, kinds);
}

// Does the same from a list already in memory, without reading the drawing. Groups are recognised
// by their tag inserts only, and crossings nested in others are taken out at the end.
void CollectCrossingGroupsFromList(VyShopSpot& spot, UcEntList& ents, bool anyCount)
{
    ClearCrossingGroups(spot);
    spot.ownsCrossingTags = 0;
    const PointList outline = WallOutline(spot);
    std::unordered_set<int> seen;
    struct Kept {
        std::unique_ptr<VyShopWCross> cross;
        UcEntId tag;
    };
    std::vector<Kept> crossings;
    std::vector<PointList> countSpans;
    for (const UcEnt& ref : ents) {
        if (ref.kind != EntKind::Insert || !VyShopWCross::IsWallCrossTagGroup(&ref))
            continue;
        const auto groupIndex = ents.GetGroupOf(ref);
        // A group can hold more than one matching insert; only the first one met enters it.
        if (!groupIndex || !seen.insert(*groupIndex).second)
            continue;
        const UcEntGroup* record = ents.GetGroup(*groupIndex);
        UcEntPtrArray members;
        for (int k = record->first; k <= record->last; ++k)
            members.Add(ents[k]);
        const bool countBars = VyShopWCross::HasBarCount(ref);
        int inside = 0;
        PointList dots = CollectDots(members, !countBars, outline, inside);
        bool endBars = false;
        for (const UcEnt& ent : members) {
            const int kind = VyShopWCross::GetKindOfEntity(ent);
            // GetKindOfEntity gives -1 for entities without a record, which are passed over. Where
            // several carry one, the last decides.
            if (kind >= 0)
                endBars = kind == 0;
        }
        // Without `anyCount` a group needs at least two dots, so single added bars are left out.
        if (!(anyCount || dots.GetCount() > 1))
            continue;
        const int tagCount = GetTagBarCount(&ref);
        const Extents box = GetExtents(dots);
        if (dots.IsEmpty() || !spot.face1.IsPointInBand(GetMidPoint(box.min, box.max), kGroupBandTolerance) ||
            inside <= 0 || !(inside == tagCount || inside > 1))
            continue;
        if (endBars)
            SetPointListZ(dots, kEndBarMark);
        // The group is entered before its record is read. One whose record does not read therefore
        // stays on the wall and merely takes no part in the nesting test below.
        spot.AddCrossingGroup(dots, &ref);
        TagRecord path;
        path.ents = members;
        auto cross = std::make_unique<VyShopWCross>();
        if (ReadShopBarPath(path.ents, path, HasLine2Marker(path.ents)) == TagGroup::None ||
            !cross->ReadFromGroup(&ref, &path))
            continue;
        if (countBars) {
            PointList span;
            // Count bars have no box of their own to compare with, so their span between the two
            // wall faces stands in for it.
            cross->GetWallSpanOutline(span, spot.face1, spot.face2);
            countSpans.push_back(span);
        } else if (!endBars) {
            crossings.push_back({std::move(cross), ref.handle});
        }
    }
    // A crossing group that another one, or a count-bar span, lies wholly inside stands for neither.
    std::vector<PointList> outlines;
    for (Kept& kept : crossings) {
        PointList own;
        kept.cross->GetOutline(own);
        outlines.push_back(own);
    }
    // `outlines` keeps the outlines of crossings already removed, so the outcome does not depend
    // on the order of the loop.
    for (int i = static_cast<int>(crossings.size()) - 1; i >= 0; --i) {
        const PointList& own = outlines[static_cast<std::size_t>(i)];
        bool nested = false;
        for (std::size_t k = 0; k < outlines.size() && !nested; ++k)
            nested =
                static_cast<int>(k) != i && !outlines[k].IsEmpty() && IsPointsInPolygon(own, outlines[k]);
        for (std::size_t k = 0; k < countSpans.size() && !nested; ++k)
            nested = !countSpans[k].IsEmpty() && IsPointsInPolygon(own, countSpans[k]);
        if (!nested)
            continue;
        // The position is looked up by tag handle each time, because earlier removals shift the
        // entries and the lists also hold end bars and count bars. Dots and tag go at the same
        // index to keep the lists parallel.
        if (const auto index =
                spot.crossingTagList.FindHandleIndex(crossings[static_cast<std::size_t>(i)].tag)) {
            spot.crossingTagList.RemoveAt(*index);
            spot.crossingDots.RemoveAt(*index);
        }
    }
    // Set last, since a removal above can change which group is first or last.
    SetEndFlags(spot);
}

} // namespace kestrane
