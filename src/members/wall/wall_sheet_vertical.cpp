// The vertical bars of a wall in plan: the end and crossing groups, the count-bar groups, the runs of
// ordinary bars along the faces, the bars of extended ends, and face bars along a skewed outline.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_sheet.h"

#include "geometry/crossings.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "model/pour_area.h"
#include "settings/std_settings_db.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrane {

namespace {

// Lays out a wall's upright bars in plan, as shop objects filled by the methods shared with the
// other wall plans. DrawVerticalPlan draws end groups, crossings and count bars first, then links
// ordinary zones end to end into chains, one per face. DrawZoneChain cuts a chain into runs, and
// DrawZoneRun turns each run into one object. Where two runs meet, the gap to the next bar is
// measured on a trial drawing of the whole chain, made once and shared through the marks. With no
// ordinary zone and both ends skewed, the bars are placed along the outline instead.
constexpr double kClipTolerance = 10;
constexpr double kClipStep = -1000;
constexpr double kClosedTolerance = 0.1;
constexpr double kCrossingMarkReach = 5;
constexpr int kNearStation = 100;
constexpr double kMarkClosure = 0.1;
constexpr double kProjectionTolerance = 0.1;
constexpr double kJoinTolerance = 0.1;
constexpr int kSkewedBothEnds = 2;
constexpr int kPreviewMarker = -999;
/// Any link makes a group read the member list; the sheet's groups keep none of their own.
constexpr int kMemberListLink = 1;
constexpr int kCountedKind = 7;
constexpr int kDowelKind = 6;
constexpr int kSecondLayer = 2;

/// The sheet draws a wall's groups from the member list without linking them to it: the floor below is
/// compared through the member list all the same.
bool DiffersFromFloorBelow(VyShopWallVert& shop, int below)
{
    // The link is restored on return, so the object keeps it only for the length of the
    // comparison.
    const QScopedValueRollback linked(shop.scheduleBuildingId, kMemberListLink);
    return shop.DiffersOnFloor(below, false) != 0;
}

bool IsPreview(const ShopDrawPage& page)
{
    return page.openingPage == kPreviewMarker;
}

int LayoutMode(const ShopDrawPage& page)
{
    return page.pageOption != 0 ? 1 : 2;
}

// Null means that there is nothing to clip by: no pour area, or an outline whose ends lie too far
// apart to close. The pointer leads into the page's pour area and lasts no longer than that.
const PointList* ClipRegion(const ShopDrawPage& page)
{
    if (!page.pourArea || !IsClosedPolyline(page.pourArea->outline.points, kClosedTolerance))
        return nullptr;
    return &page.pourArea->outline.points;
}

/// Inside the clip region, or no region at all.
bool IsInsideClip(const ShopDrawPage& page, const UcPoint& p)
{
    return page.LocatePoint(p, kClipTolerance) != 0;
}

/// The category as a run reads it: 100 counts as ordinary.
int CategoryOf(const WallBarZone& zone)
{
    return zone.kind == kOrdinaryHundred ? 0 : zone.GetCategory();
}

// Bottom and height must be equal exactly; zones of different tiers never join in one chain.
bool SameRow(const WallBarZone& a, const WallBarZone& b)
{
    return a.face == b.face && CategoryOf(a) == CategoryOf(b) && a.bottom == b.bottom && a.height == b.height;
}

// Allows for stations rounded to whole numbers: 2400 and 2401 meet, 2400 and 2402 do not.
bool Near(int a, int b)
{
    return std::abs(a - b) < 2;
}

/// The first part of the curve inside the region, or the curve when it is wholly outside none.
UcCurve ClipToRegion(const UcCurve& curve, PointSpan region)
{
    const std::vector<PointList> parts = ClipPolylineByPolygon(region, curve.ToOffsetPoints());
    // A part of one point has no length to lay bars on and is passed over.
    for (const PointList& part : parts)
        if (part.GetCount() > 1)
            return UcCurve::Polyline(part);
    return curve;
}

void AppendShop(ShopDrawPage& page, VyShopSpot& shop)
{
    page.maker.Append(shop.maker);
}

/// Longer by `before` at the start and `after` at the end, along the end segments.
UcCurve ExtendCurveEnds(const UcCurve& curve, double before, double after)
{
    const PointList points = curve.ToOffsetPoints();
    if (points.GetCount() < 2)
        return curve;
    // Moves `to` away from `from` along their line: from (1000, 0) to (0, 0) by 50 gives (-50, 0).
    // A negative length pulls the end back, and a segment without length leaves it in place.
    const auto stretch = [](const UcPoint& from, const UcPoint& to, double by) {
        const double length = GetDistance(from, to);
        if (length <= 0)
            return to;
        return UcPoint{to.x + (to.x - from.x) / length * by, to.y + (to.y - from.y) / length * by, to.z};
    };
    UcCurve out = curve;
    out.start = stretch(points[1], points[0], before);
    out.end = stretch(points[points.GetCount() - 2], points[points.GetCount() - 1], after);
    // A curve with vertices holds its ends twice, so both copies are moved. Each vertex keeps its
    // own z, which the new start and end would otherwise overwrite.
    if (!out.vertices.IsEmpty()) {
        out.vertices[0] = UcPoint{out.start.x, out.start.y, out.vertices[0].z};
        const int last = out.vertices.GetCount() - 1;
        out.vertices[last] = UcPoint{out.end.x, out.end.y, out.vertices[last].z};
    }
    return out;
}

} // namespace

// Follows the zones forward from the given one; what lies before it is looked up by
// DrawVerticalPlan. The chain points into `zones`, so the list must not change while the chain is
// in use.
WallZoneChain CollectZoneChain(const WallBarZoneList& zones, const WallBarZone* zone)
{
    WallZoneChain chain;
    if (!zone)
        return chain;
    chain.push_back(zone);
    const WallBarZone* current = zone;
    for (;;) {
        const WallBarZone* next = nullptr;
        // A zone that starts where the current one ends comes first. A zone already in the chain
        // is refused, which also makes the loop end.
        for (const WallBarZone& other : zones)
            if (&other != current && SameRow(other, *current) && Near(other.start, current->end) &&
                std::ranges::find(chain, &other) == chain.end()) {
                next = &other;
                break;
            }
        // An end bar may touch with either of its ends, so it is tried only after the plain
        // continuation has failed.
        if (!next)
            for (const WallBarZone& other : zones)
                if (&other != current && SameRow(other, *current) && other.IsKind(WallBarKind::EndBar) &&
                    (Near(other.start, current->end) || Near(other.end, current->end)) &&
                    std::ranges::find(chain, &other) == chain.end()) {
                    next = &other;
                    break;
                }
        if (!next)
            return chain;
        chain.push_back(next);
        current = next;
    }
}

// Counts computed from the spacing are negative, hence the absolute value: -12 and 8 give 20. Only
// kinds that end in 0 are added, so end bars and counted bars in the chain stay out.
int SumCountedBars(std::span<const WallBarZone* const> chain)
{
    int sum = 0;
    for (const WallBarZone* zone : chain)
        if (zone->kind % 10 == 0)
            sum += std::abs(zone->count);
    return sum;
}

void RbWall::DrawVerticalPlan(ShopDrawPage& page, WallSheetIndex* index)
{
    for (const WallPiece& piece : GetEndPieces(0))
        DrawEndGroup(page, piece);
    std::vector<int> types;
    const WallPieceList crossings = GetCrossingPieces(types, 0, -1.0);
    // A crossing is drawn when its type is 0 or when no type was given for it.
    for (std::size_t i = 0; i < crossings.size(); ++i)
        if (i >= types.size() || types[i] == 0)
            DrawCrossingGroup(page, crossings[i], index);
    for (const CountBarGroup* group : ownCountBarGroups)
        if (group)
            DrawCountBarGroup(page, *group);

    constexpr std::array ordinary{static_cast<int>(WallBarKind::Vertical)};
    const UcArrayTemplate<WallBarZone*> selected = vertZones.Select(ordinary, 1, page.slot, -1, 0);
    std::vector<const WallBarZone*> drawn;
    // Single-layer and special walls have no separate zones for the other face: the zone serves as
    // its own twin, and both chains are then the same.
    const bool ownTwin = IsSingleLayer() || IsSpecialWall();
    for (const WallBarZone* p : selected) {
        // Zones taken into an earlier chain are skipped, or a later link of that chain would be
        // drawn a second time.
        if (std::ranges::find(drawn, p) != drawn.end() || CategoryOf(*p) != 0 || p->kind == kDowelKind ||
            p->layer == kSecondLayer)
            continue;
        const WallBarZone* p3 = ownTwin ? p : vertZones.FindFaceTwin(*p);
        if (!p3) {
            drawn.push_back(p);
            continue;
        }
        WallZoneChains chains;
        for (const WallBarZone* z : CollectZoneChain(vertZones, p))
            chains.a.push_back(z);
        for (const WallBarZone* z : CollectZoneChain(vertZones, p3))
            chains.b.push_back(z);
        // CollectZoneChain only walks forward, so the zone that ends where this one starts is
        // added at the front afterwards.
        const auto findBefore = [&](const WallBarZone& zone) -> const WallBarZone* {
            for (const WallBarZone& other : vertZones)
                if (&other != &zone && SameRow(other, zone) && other.kind == zone.kind &&
                    Near(other.end, zone.start))
                    return &other;
            return nullptr;
        };
        const auto findEndBefore = [&](const WallBarZone& zone) -> const WallBarZone* {
            for (const WallBarZone& other : vertZones)
                if (&other != &zone && SameRow(other, zone) && other.IsKind(WallBarKind::EndBar) &&
                    (Near(other.end, zone.start) || Near(other.start, zone.start)))
                    return &other;
            return nullptr;
        };
        const WallBarZone* beforeA = findBefore(*p);
        const WallBarZone* beforeB = findBefore(*p3);
        // End bars are tried only when neither face has an ordinary zone before it. The two chains
        // should grow together, as DrawZoneChain draws nothing for chains of different length.
        if (!beforeA && !beforeB) {
            beforeA = findEndBefore(*p);
            beforeB = findEndBefore(*p3);
        }
        if (beforeA)
            chains.a.insert(chains.a.begin(), beforeA);
        if (beforeB)
            chains.b.insert(chains.b.begin(), beforeB);
        DrawZoneChain(page, chains);
        // Marking face 1 is enough, because the selection holds zones of that face only.
        drawn.insert(drawn.end(), chains.a.begin(), chains.a.end());
    }
    if (selected.IsEmpty() && GetSkewEndKind() == kSkewedBothEnds) {
        WallPieceList pieces = GetWallPieces();
        std::vector<double> trims;
        GetBarLinePieces(pieces, trims);
        for (const int face : {1, 0}) {
            PointList outline;
            for (const WallPiece& piece : pieces) {
                const UcCurve& curve = face != 0 ? piece.lines.first : piece.lines.second;
                PointList points = curve.ToOffsetPoints();
                // Neighbouring pieces share a corner. The earlier copy is removed, so that the
                // outline has no segment without length.
                if (!outline.IsEmpty() && !points.IsEmpty() &&
                    GetDistance(outline.GetLast(), points[0]) <= kJoinTolerance)
                    outline.RemoveAt(outline.GetCount() - 1);
                for (const UcPoint& q : points)
                    outline.Add(q);
            }
            // No stored zone describes these bars, so one is made for the full storey height; its
            // end shape is set before the bars are placed.
            WallBarZone zone;
            zone.face = face;
            zone.height = storeyHeight;
            SetVertZoneEnd(zone);
            if (!TrimPathAtJunctions(outline))
                continue;
            PointList positions;
            const UcCurve path = UcCurve::Polyline(outline);
            PlaceVertBars(zone, path, true, true, &positions, 0);
            // The positions include the bar at each end. Two or fewer leave nothing between them;
            // 12 positions give a count of 10.
            if (positions.GetCount() <= 2)
                continue;
            UcCurve bars = path;
            // The faces are offset with opposite signs, which takes each bar line to its own side
            // by the cover of that face.
            bars.Offset(face != 0 ? -GetFaceCover(1) : GetFaceCover(0));
            zone.count = positions.GetCount() - 2;
            VyShopWallVert shop;
            // Passing true fixes a small number: 5 positions leave 3 bars, which are laid out by
            // count and not by spacing.
            FillShopBase(shop, zone, page, true);
            FillShopTwinEnd(shop, zone);
            const int n = positions.GetCount();
            // The gaps at the ends are what was really left between the outer bar and its
            // neighbour, cut to whole units.
            shop.endGapStart = static_cast<int>(GetDistance(positions[0], positions[1]));
            shop.endGapEnd = static_cast<int>(GetDistance(positions[n - 2], positions[n - 1]));
            shop.SetFace1(bars);
            shop.side = face != 0 ? -1 : 1;
            shop.maker.SetScale(page.scale);
            shop.MakeDrawing(LayoutMode(page));
            AppendShop(page, shop);
        }
    }
}

// Draws the bars gathered at one end of the wall. The piece must lie in the page's region and have
// a group with a zone, since the zone supplies the height and the end shape.
void RbWall::DrawEndGroup(ShopDrawPage& page, const WallPiece& piece)
{
    if (!IsInsideClip(page, piece.lines.GetMidPoint()) || !piece.group)
        return;
    const WallBarZone* zone = vertZones.FindByGroup(piece.group);
    if (!zone)
        return;
    // The end is known by the group's address: the piece must point at the wall's own start group,
    // not at a copy of it.
    const bool atStart = piece.group == &endBarsStart;
    VyShopWCross shop;
    FillShopBase(shop, *zone, page, false);
    FillShopEnd(shop, 0, *zone);
    shop.kind = static_cast<int>(WallCrossKind::EndBars) + (IsSingleLayer() ? kSingleModeStep : 0);
    const UcPoint a = atStart ? piece.lines.first.start : piece.lines.first.end;
    const UcPoint b = atStart ? piece.lines.second.start : piece.lines.second.end;
    shop.SetFace1(UcCurve(a, b));
    shop.endGapStart = atStart ? GetFaceCover(1) : GetFaceCover(0);
    shop.endGapEnd = atStart ? GetFaceCover(0) : GetFaceCover(1);
    // Replaces the face cover that FillShopBase has set, since these bars stand back from the
    // wall's end.
    shop.cover = GetEndCover(0);
    shop.endCount = piece.group->count3;
    shop.endRows = std::max(1, piece.group->count1);
    shop.spacing = piece.group->zoneWidth;
    // The group's diameter goes before that of the face 1 bar when it has one; 0 means that the
    // wall's bar is used. The grade follows after the diameter is final.
    shop.bar = GetVertBar(1, 0);
    if (piece.group->barSize.diameter > 0)
        shop.bar.diameter = piece.group->barSize.diameter;
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(shop.bar, MemberKind::Wall, GetFloor());
    shop.scale = page.scale;
    // Comes after the counts and rows, since the items are made anew here and must match the
    // group's ends in number.
    CopyGroupEndsToShop(shop, piece.group);
    shop.maker.SetScale(page.scale);
    shop.MakeDrawing(true);
    AppendShop(page, shop);
}

void RbWall::DrawCrossingGroup(ShopDrawPage& page, const WallPiece& piece, WallSheetIndex* index)
{
    const UcPoint m = piece.lines.GetMidPoint();
    if (!IsInsideClip(page, m))
        return;
    // Walls that meet share a crossing, and each of them finds it. The first one to come by claims
    // the point, and the others leave it, so the box is drawn once on the sheet or page.
    if (index ? index->IsMarkTaken(m, kCrossingMarkReach) : page.IsPointTaken(m, kCrossingMarkReach))
        return;
    if (index)
        index->AddMark(m);
    else
        page.takenPoints.Add({m.x, m.y, 0});
    const WallBarZone* zone = piece.group ? vertZones.FindByGroup(piece.group) : nullptr;
    if (!zone)
        return;
    const WallBarGroup* group = piece.group;
    VyShopWCross shop;
    FillShopBase(shop, *zone, page, false);
    FillShopEnd(shop, 0, *zone);
    shop.kind = static_cast<int>(WallCrossKind::Box);
    // The step is added to the kind, so the kind modulo the step stays the same; DedupCrossingTags
    // takes it that way when it reads the record back.
    if (IsSingleLayer() || (group && group->count1 == 1))
        shop.kind += kSingleModeStep;
    shop.bar = GetVertBar(1, 0);
    if (group && group->barSize.diameter > 0) {
        shop.bar.diameter = group->barSize.diameter;
        if (const StdSettingsDB* settings = GetSettings())
            settings->AssignSteelGrade(shop.bar, MemberKind::Wall, GetFloor());
    }
    shop.face1 = piece.lines.first;
    shop.face2 = piece.lines.second;
    shop.cover = GetFaceCover(1);
    shop.coverTop = GetFaceCover(0);
    // A side without a count gets 2 bars. The order of the sides is not that of the fields: count1
    // is the top, count2 the bottom, count3 the left and count4 the right.
    const auto countOr2 = [](int count) { return count > 0 ? count : 2; };
    shop.countBottom = group ? countOr2(group->count2) : 2;
    shop.countLeft = group ? countOr2(group->count3) : 2;
    shop.countTop = group ? countOr2(group->count1) : 2;
    shop.countRight = group ? countOr2(group->count4) : 2;
    shop.scale = page.scale;
    CopyGroupEndsToShop(shop, group);
    shop.maker.SetScale(page.scale);
    // Crossings are laid out in one mode: no page sets another.
    shop.MakeDrawing(true);
    AppendShop(page, shop);
}

// A group without an owner is read on the wall's first member. The points of both faces are put in
// one list and clipped to the page before the zone is looked up, so a group wholly outside adds
// nothing.
void RbWall::DrawCountBarGroup(ShopDrawPage& page, const CountBarGroup& group)
{
    const QoWall* owner = group.owner ? group.owner : GetFirstWall();
    if (!owner)
        return;
    PointList face1;
    PointList face0;
    owner->GetCountBarPoints(group, face1, face0);
    PointList points = face1;
    for (const UcPoint& p : face0)
        points.Add(p);
    page.RemovePointsOutside(points);
    if (points.IsEmpty())
        return;
    const WallBarZone* zone = FindCountZoneOfGroup(group);
    if (!zone)
        return;
    VyShopWCross shop;
    FillShopBase(shop, *zone, page, false);
    FillShopEnd(shop, 0, *zone);
    shop.kind = static_cast<int>(WallCrossKind::CountBars);
    shop.bar = group.bar;
    const UcDblLine* lines = owner->GetDblLine();
    // The direction of the owner's first line orients the bars. atan2 also handles a line straight
    // up the page: (0, 3000) gives a quarter turn.
    const double angle = lines ? std::atan2(lines->first.end.y - lines->first.start.y,
                                            lines->first.end.x - lines->first.start.x)
                               : 0;
    shop.SetCountBarsFromPoints(points, angle);
    shop.face1.vertices = points;
    // The points are in place before the reset, so the items are made for the bars that remain
    // after clipping.
    shop.ResetItems();
    shop.maker.SetScale(page.scale);
    shop.MakeDrawing(true);
    AppendShop(page, shop);
}

// Index i in one chain answers to index i in the other, hence the demand for equal lengths. The
// first ordinary zone stands for the chain; if it has no bars, nothing is drawn.
void RbWall::DrawZoneChain(ShopDrawPage& page, const WallZoneChains& chains)
{
    const auto& a = chains.a;
    if (a.empty() || a.size() != chains.b.size())
        return;
    const WallBarZone* candidate = a.front();
    if (candidate->GetKindDigit() != 0) {
        if (a.size() < 2)
            return;
        candidate = a[1];
    }
    if (candidate->count == 0)
        return;
    const bool single =
        std::ranges::count_if(a, [](const WallBarZone* z) { return z->GetKindDigit() == 0; }) == 1;
    // One set of marks serves all runs of the chain, so the trial drawing behind it is made at
    // most once.
    WallRunMarks marks;
    const int n = static_cast<int>(a.size());
    if (n == 1) {
        DrawZoneRun(page, chains, 0, 0, single, &marks);
    } else {
        int first = 0;
        // A run ends only between two ordinary zones whose stations agree exactly; end bars stay
        // with the run beside them. The chain end bar, ordinary, ordinary, end bar gives the runs
        // 0 to 1 and 2 to 3.
        for (int l = 1; l < n; ++l)
            if (a[l]->kind == 0 && a[l - 1]->kind == 0 && a[l]->start == a[l - 1]->end) {
                DrawZoneRun(page, chains, first, l - 1, single, &marks);
                first = l;
            }
        DrawZoneRun(page, chains, first, n - 1, single, &marks);
    }
    const QoWall* wall = GetFirstWall();
    if (!wall || wall->GetExtendedEnds() == 0)
        return;
    // Draws the bars of one extended end. The longer of the two extensions gives the length, but
    // the zone and box are those of face 1 whenever that face is extended at all.
    const auto extension = [&](WallEnd end, const WallBarZone* zone1, const WallBarZone* zone0) {
        const double length1 = wall->GetEndExtension(1, end);
        const double length0 = wall->GetEndExtension(0, end);
        const double length = std::max(length1, length0);
        if (length <= 0)
            return;
        const int face = length1 > 0 ? 1 : 0;
        const PointList box = wall->GetEndExtensionBox(face, end);
        if (box.GetCount() <= 3)
            return;
        const bool startEnd = end == WallEnd::Start;
        // The line joins corners 0 and 3 of the box. Its direction turns round with the end of the
        // wall and once more for face 0.
        UcCurve line = startEnd ? UcCurve(box[3], box[0]) : UcCurve(box[0], box[3]);
        if (face == 0)
            line = UcCurve(line.end, line.start);
        DrawExtensionBars(page, face != 0 ? *zone1 : *zone0, line, static_cast<int>(length));
    };
    // The twin is taken at the same place as the candidate: index 1 when an end bar leads the
    // chain, otherwise 0.
    extension(WallEnd::Start, candidate, chains.b[candidate == a.front() ? 0 : 1]);
    const WallBarZone* last1 = a.back();
    const WallBarZone* last0 = chains.b.back();
    // An end bar closing the chain has no ordinary bars to extend, so the zone before it is used,
    // on both faces.
    if (last1->GetKindDigit() != 0) {
        if (n < 2)
            return;
        last1 = a[n - 2];
        last0 = chains.b[n - 2];
    }
    extension(WallEnd::End, last1, last0);
}

// Draws the zones from `first` to `last` as one object. A null `marks` means the trial drawing of
// the whole chain: its inner ends are then not measured, which keeps this method and
// GetRunEndAllowance from calling each other without end.
void RbWall::DrawZoneRun(ShopDrawPage& page, const WallZoneChains& chains, int first, int last, bool single,
                         WallRunMarks* marks)
{
    const auto& a = chains.a;
    const WallBarZone* q = a[first];
    const WallBarZone* z = a[last];
    double from = 0;
    double to = 0;
    double ignored = 0;
    GetVertZonePlanRange(*q, from, ignored, 0, false);
    GetVertZonePlanRange(*z, ignored, to, 0, false);
    const double length = std::round(GetChainLength(-100));
    const int startCover = GetEndCover(-1);
    const int endCover = GetEndCover(1);
    double startAllowance = 0;
    double endAllowance = 0;
    // A run that starts within 100 of the end cover is taken to begin at the wall's end: with a
    // cover of 40, a start at 130 becomes 0 with an allowance of 40. The far end is treated alike,
    // measured from the wall's length.
    if (std::abs(from - startCover) <= kNearStation) {
        from = 0;
        startAllowance = startCover;
    } else if (marks && first > 0 && a[first - 1]->kind == 0 && q->kind == 0 &&
               a[first - 1]->end == q->start) {
        startAllowance = GetRunEndAllowance(page, chains, single, from, 1, *marks);
    }
    if (std::abs(length - to - endCover) <= kNearStation) {
        to = length;
        endAllowance = endCover;
    } else if (marks && last + 1 < static_cast<int>(a.size()) && a[last + 1]->kind == 0 && z->kind == 0 &&
               a[last + 1]->start == z->end) {
        endAllowance = GetRunEndAllowance(page, chains, single, to, -1, *marks);
    }
    UcCurve line1 = GetFaceBarLine(from, to, false, 1);
    UcCurve line0 = GetFaceBarLine(from, to, true, 1);
    // The extension has opposite signs on the two faces: at a skewed end one line grows by what
    // the other loses.
    if (GetSkewEndKind() != 0) {
        const auto [s, e] = GetSkewEnd(1, true);
        line1 = ExtendCurveEnds(line1, s, e);
        line0 = ExtendCurveEnds(line0, -s, -e);
    }
    // The range above was read from the end bar, so the run still covers it. Bar and shape must
    // come from an ordinary zone, and that is the chain's second.
    if (q->GetKindDigit() != 0) {
        if (a.size() < 2)
            return;
        q = a[1];
    }
    const WallBarZone* twin = vertZones.FindFaceTwin(*q);
    if (const PointList* region = ClipRegion(page)) {
        line1 = ClipToRegion(line1, *region);
        line0 = ClipToRegion(line0, *region);
    }
    VyShopWallVert shop;
    FillShopBase(shop, *q, page, false);
    FillShopTwinEnd(shop, *q);
    // The object holds the face cover and lays its dots that cover inside its two lines: it is handed the
    // bar lines moved out by it, the concrete faces where both faces take the same cover, so that its dots
    // stand on the bar lines and its net thickness is the distance between them.
    shop.face1 = line1;
    shop.face2 = line0;
    shop.face1.Offset(shop.cover);
    shop.face2.Offset(-shop.cover);
    shop.side = -1;
    shop.singleWall = IsSingleLayer() ? 1 : 0;
    if (IsCountPlaced() > 0) {
        shop.byCount = 1;
        shop.barCount = SumCountedBars(std::span(chains.a.data(), chains.a.size()));
    }
    shop.endGapStart = static_cast<int>(std::lround(startAllowance));
    shop.endGapEnd = static_cast<int>(std::lround(endAllowance));
    shop.scale = page.scale;
    shop.countWithAddedBars = IsSpecialWall() ? 0 : 1;
    // With different faces, a second object is filled only to work out the other face's bar,
    // spacing and shapes, which are then copied over. Without a twin both sides are filled from
    // the same zone.
    if (vertFacesSame == 0) {
        VyShopSpot outer;
        const WallBarZone& source = twin ? *twin : *q;
        FillShopBase(outer, source, page, false);
        FillShopTwinEnd(outer, source);
        shop.sameFaces = 0;
        shop.outerBar = outer.bar;
        shop.outerAltBar = outer.altBar;
        shop.outerSpacing = outer.spacing;
        shop.outerShape = outer.shape;
        shop.outerAltShape = outer.altShape;
        shop.outerAltPaired = 0;
        if (IsCountPlaced() > 0)
            shop.outerBarCount = SumCountedBars(std::span(chains.b.data(), chains.b.size()));
    }
    if (IsCurved()) {
        PointList path;
        BuildWallPath(path);
        const UcCurve centre = UcCurve::Polyline(path);
        shop.pathCurve = ClipCurve(centre, from, to);
    }
    if (q->bottom > 0)
        shop.checkSkewedEnds = -1;
    shop.maker.SetScale(page.scale);
    // Read at this point because GetRunEndAllowance may have emptied and refilled the page's
    // maker; an index from before that could be wrong.
    const int colourFrom = page.maker.GetCount();
    shop.MakeDrawing(LayoutMode(page));
    // Written before the append, so that the mark reaches the page together with its circle.
    if (IsPreview(page))
        WriteZoneMark(shop.maker, 0, *q);
    page.maker.Append(shop.maker);
    const int colour = GetWallOption(WallOption::WallChangeMarkColor);
    if (colour > 0 && page.startNumber == kMarkFloorChanges && DiffersFromFloorBelow(shop, GetFloor(-1)))
        for (int i = colourFrom; i < page.maker.GetCount(); ++i)
            if (page.maker[i].kind == EntKind::Insert)
                page.maker[i].color = colour;
}

// Gives the distance from a cut to the neighbouring bar as the uncut chain would place it, so that
// the bars keep their rhythm across the cut. `side` 1 measures towards the next mark, for the
// start of a run, and -1 back to the one before, for its end.
double RbWall::GetRunEndAllowance(ShopDrawPage& page, const WallZoneChains& chains, bool single,
                                  double station, int side, WallRunMarks& marks)
{
    if (!marks.drawn) {
        // The whole chain drawn once, aside, for the marks at its bar positions.
        marks.drawn = true;
        // What the page already holds is put aside, because the trial run writes to the same
        // maker; the page is cleared and gets its entities back below.
        QoEntMake aside(&page.maker);
        aside.Append(page.maker);
        DrawZoneRun(page, chains, 0, static_cast<int>(chains.a.size()) - 1, single, nullptr);
        for (const UcEnt& ent : page.maker)
            if (ent.kind == EntKind::Polyline && ent.points.GetCount() == 3 &&
                GetDistance(ent.points[0], ent.points[2]) <= kMarkClosure)
                marks.middles.Add(
                    {(ent.points[0].x + ent.points[1].x) / 2, (ent.points[0].y + ent.points[1].y) / 2, 0});
        page.maker.Clear();
        page.maker.Append(aside);
    }
    const UcPoint p = GetPathPoint(wallPath, station);
    // Looks for the two neighbouring marks between which the cut falls. With marks at 1000 and
    // 1200 and a cut at 1150, side 1 gives 50 and side -1 gives 150. When no pair encloses the
    // cut, the result is 0.
    for (int i = 0; i + 1 < marks.middles.GetCount(); ++i) {
        const UcPoint& s = marks.middles[i];
        const UcPoint& e = marks.middles[i + 1];
        if (!IsProjectionOnSegment(p, s, e, kProjectionTolerance))
            continue;
        const UcPoint foot = ProjectPointOnLine(p, s, e);
        return GetDistance(side == -1 ? s : e, foot);
    }
    return 0;
}

void RbWall::DrawExtensionBars(ShopDrawPage& page, const WallBarZone& zone, const UcCurve& line, int length)
{
    if (!IsInsideClip(page, line.GetMidPoint()))
        return;
    VyShopWCross shop;
    FillShopBase(shop, zone, page, false);
    FillShopEnd(shop, 0, zone);
    // The face's first vertical bar is set again after FillShopEnd, and the grade with it.
    shop.bar = GetVertBar(zone.face, 0);
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(shop.bar, MemberKind::Wall, GetFloor());
    shop.kind = static_cast<int>(WallCrossKind::EndBars) + kSingleModeStep;
    shop.SetFace1(line);
    // Half the extension's length, in whole numbers: 250 gives 125 and 251 gives 125 as well.
    shop.spacing = length / 2;
    shop.scale = page.scale;
    shop.ResetItems();
    // The reset gives the items their default shapes, so the zone's end is copied in afterwards,
    // and to the first item only.
    if (!shop.barItems.IsEmpty())
        ToSpotShape(shop.barItems[0], zone.GetEnd());
    shop.maker.SetScale(page.scale);
    shop.MakeDrawing(true);
    AppendShop(page, shop);
}

} // namespace kestrane
