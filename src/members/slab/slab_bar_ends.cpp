// How a slab bar ends: at an inner hole, at a designated outer edge, at an outer girder, at the joint of a
// pour area, or at a region of another level.
#include "members/slab/rb_4slab.h"

#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/slab/slab_plan_index.h"
#include "model/object_lists.h"
#include "model/pour_area.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"

namespace kestrane {

namespace {

constexpr double kEdgeTolerance = 1;
constexpr double kOutlineTolerance = 0.1;
// Used for finding girders and regions at a point, and also for matching a joint crossing to its
// pour edge.
constexpr double kGirderTolerance = 10;
/// Beyond a girder, so far a slab region or another girder means the bar runs on.
constexpr double kBeyondGirder = 100;
// Added to the girder's width so that an outer edge on the girder's far face is still reached.
constexpr double kGirderClearance = 10;
constexpr double kPourProbe = 100;
constexpr int kDeckOuterRoleA = 13;
constexpr int kDeckOuterRoleB = 17;
/// Edge rule modes: inner holes, outer edges, outer edges with the girder's width.
constexpr int kHoleMode = 0;
constexpr int kGirderWidthMode = 5;
// The modes are labels and not distances. `EdgeEndRule` has no branch for the hole mode, which
// therefore keeps the plain reach of cover plus anchorage.
constexpr int kOuterEdgeMode = 100;

int GetSlabCover()
{
    // Without settings the cover counts as 0, and the end lengths then run right up to the edge.
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->covers[Cover::SlabS1] : 0;
}

/// The girder's width, to whole millimetres.
int GetGirderWidth(const QoObject& girder)
{
    const UcDblLine* faces = girder.GetDblLine();
    return faces ? RoundToInt(faces->GetWidth()) : 0;
}

/// End lengths, hooks and flags of one end of the context.
struct EndFields {
    // The members refer into the context, so writing to them changes the context directly, and
    // they must not outlive it. `bit` is only a value; the flag itself is set in `endState`.
    int& length;
    int& hook;
    int& leg;
    int bit;
};

EndFields FieldsOf(RbShopInfo& context, int side)
{
    if (side < 0)
        return {context.startLength, context.startHook, context.startLeg, static_cast<int>(ShopEndBit::Start)};
    return {context.endLength, context.endHook, context.endLeg, static_cast<int>(ShopEndBit::End)};
}

/// A length code of an end-face range in millimetres.
int ResolveCode(int value, const RbShopInfo& context, int cover)
{
    // Values that match no code pass through as millimetres, so plain lengths and codes can share
    // one field.
    switch (static_cast<EndLengthCode>(value)) {
    case EndLengthCode::StandardHook: return context.hookLength;
    case EndLengthCode::LapLength: return context.lapUsed;
    case EndLengthCode::DevelopmentLength: return context.anchorLength;
    case EndLengthCode::CoverThickness: return cover;
    default: return value;
    }
}

/// The region's outline moved inward by the distance.
PointList GetInsetOutline(const CSlabRegion& region, double distance)
{
    // Which sign moves inward is not assumed: both outlines are made and the smaller area wins.
    // For a 4000 x 3000 region and a distance of 30, that is 3940 x 2940 and not 4060 x 3060.
    PointList a = region.GetOutlinePoints(distance);
    PointList b = region.GetOutlinePoints(-distance);
    return std::abs(GetPolygonArea(a)) <= std::abs(GetPolygonArea(b)) ? a : b;
}

} // namespace

// The plan index, when there is one, only narrows the choice; the containment test is the same
// either way. Without an index the regions of the first slab are searched, and without a slab the
// answer is false.
bool Rb4Slab::IsRegionAtPoint(const UcPoint& p, double tolerance) const
{
    const auto contains = [&](const CSlabRegion* region) { return region->ContainsPoint(p, tolerance) != 0; };
    if (planIndex_.index)
        return std::ranges::any_of(planIndex_.index->FindRegionsAt(p, tolerance), contains);
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    return slab && std::ranges::any_of(static_cast<const CSlabRegionPtrArray&>(*slab), contains);
}

QoObject* Rb4Slab::FindSupportGirderAt(const UcPoint& p, double tolerance) const
{
    // The index supplies only the girders near the point, and the final choice is made by the same
    // function as for the full list.
    if (planIndex_.index)
        return FindMemberAtPoint(planIndex_.index->FindGirdersAt(p, tolerance), p, tolerance);
    return FindMemberAtPoint(supportGirders, p, tolerance);
}

// Tries the rules for each end in a fixed order and stops at the first that decides: inner holes,
// outer edges, outer edges across a girder, then the girder itself. A rule may decide and still
// leave the lengths alone, and that also blocks the default.
void Rb4Slab::ApplyEndRules(RbShopInfo& context, const UcCurve& bar, bool& startDone, bool& endDone,
                            bool defaultDev) const
{
    const int role = context.drawKind % 100;
    // The outer deck roles and plans without a slab leave both flags and all end values as the
    // caller set them, with no default length either.
    if (role == kDeckOuterRoleA || role == kDeckOuterRoleB || GetTypedMembers().IsEmpty())
        return;
    const Qo4Slab& slab = *GetMember(0);
    const UcPoint middle = GetMidPoint(bar.start, bar.end);
    for (const int side : {-1, 1}) {
        const UcPoint& end = side < 0 ? bar.start : bar.end;
        const bool decided = EdgeEndRule(context, middle, end, side, slab.innerHoles, kHoleMode) ||
                             EdgeEndRule(context, middle, end, side, slab.outerEdges, kOuterEdgeMode) ||
                             EdgeEndRule(context, middle, end, side, slab.outerEdges, kGirderWidthMode) ||
                             GirderEndRule(context, middle, end, side);
        // The end is not marked as done, so the pour and step rules can still change this length.
        if (!decided && defaultDev)
            FieldsOf(context, side).length = context.anchorLength;
        (side < 0 ? startDone : endDone) = decided;
    }
}

// Looks from the bar's middle past its end for an edge of the polygons and applies the end face
// set for that edge. True means that the end is decided. False lets the next rule try, also when
// an edge was met but has no end face for this layer.
bool Rb4Slab::EdgeEndRule(RbShopInfo& context, const UcPoint& middle, const UcPoint& end, int side,
                          const SlabPolygonList& polygons, int mode) const
{
    if (polygons.empty())
        return false;
    const int cover = GetSlabCover();
    double reach = cover + context.anchorLength;
    if (mode == kGirderWidthMode) {
        if (const QoObject* girder = FindGirderAtPoint(end, kGirderTolerance)) {
            const int width = GetGirderWidth(*girder);
            const UcPoint beyond = GetPointTowards(end, middle, GetDistance(middle, end) + width + kBeyondGirder);
            // The longer look across the girder applies only where the slab stops behind it. If a
            // region continues there, the plain reach stays.
            if (!IsRegionAtPoint(beyond, kGirderTolerance))
                reach = width + kGirderClearance;
        }
    } else if (mode == kOuterEdgeMode) {
        if (const StdSettingsDB* settings = GetCurrentSettings())
            reach = std::max(reach, static_cast<double>(settings->Get(SlabOption::SlabEdgeLineRange)));
    }
    const double toEnd = GetDistance(middle, end);
    const UcPoint far = GetPointTowards(end, middle, toEnd + reach);
    for (const auto& polygon : polygons) {
        const PointList& points = polygon->points;
        const PointList hits = GetPolylineIntersections(middle, far, points, kEdgeTolerance);
        std::optional<UcPoint> crossing;
        for (const UcPoint& hit : hits) {
            // A crossing closer to the middle than to the end is not taken as the edge at this
            // end.
            if (GetDistance(hit, end) >= GetDistance(hit, middle))
                continue;
            if (!crossing || GetDistance(hit, end) < GetDistance(*crossing, end))
                crossing = hit;
        }
        if (!crossing)
            continue;
        const int distance = RoundToInt(GetDistance(end, *crossing));
        // Signed distance from the bar's end to the edge, positive when the edge lies beyond the
        // end. With the end 3000 from the middle, an edge at 3150 gives 150 and one at 2950 gives
        // -50. Less a cover of 30, the lengths are 120 and -80.
        const int f = GetDistance(middle, *crossing) < toEnd ? -distance : distance;
        const std::optional<int> edge = FindSegmentAtPoint(*crossing, points, kEdgeTolerance);
        // The first polygon with a usable crossing settles the call; later polygons are not tried.
        if (!edge)
            return false;
        const BarFace face = context.drawingKind == static_cast<int>(SlabDrawingKind::Top) ? BarFace::Top
                                                                                         : BarFace::Bottom;
        const EndFaceRange* range = polygon->endFaces.Get(face).FindCovering(*edge, polygon->GetEdgeCount());
        if (!range)
            return false;
        EndFields fields = FieldsOf(context, side);
        const int role = context.drawKind % 100;
        // `lf` is the gap to keep from the edge, and `l1` is the hook. Both may be codes.
        const auto endHook = [&](int lf, int l1) {
            fields.length = f - ResolveCode(lf, context, cover);
            fields.hook = ResolveCode(l1, context, cover);
            context.endState |= fields.bit;
        };
        switch (static_cast<EndFaceType>(range->endType)) {
        case EndFaceType::Protrusion: {
            // These deck roles need only the cover at the edge and keep the length they came with.
            if (role == 10 || role == 11 || role == 12) {
                if (f >= cover)
                    return true;
            } else {
                const int length = ResolveCode(range->lf, context, cover);
                fields.length = length;
                // The bar stays straight if the wanted length fits before the cover. With `lf` 300
                // and cover 30, an edge at 400 leaves 370 and fits. An edge at 200 leaves 170, so
                // the bar runs 170 and gets the standard hook.
                if (f - cover >= length)
                    return true;
            }
            endHook(static_cast<int>(EndLengthCode::CoverThickness), static_cast<int>(EndLengthCode::StandardHook));
            return true;
        }
        case EndFaceType::EndHook:
            endHook(range->lf, range->l1);
            return true;
        case EndFaceType::NeckAnchor: {
            endHook(range->lf, range->l1);
            int leg = range->l2;
            // For the leg, the lap code means the slab anchor length listed for the diameter, and
            // the lap in use serves only when the table gives 0. `ResolveCode` would go straight
            // to the lap, so this has to come first.
            if (leg == static_cast<int>(EndLengthCode::LapLength)) {
                const StdSettingsDB* settings = GetCurrentSettings();
                leg = settings ? settings->slabAnchorLengths.Lookup(context.barSize.diameter) : 0;
                if (leg == 0)
                    leg = context.lapUsed;
            }
            fields.leg = ResolveCode(leg, context, cover);
            return true;
        }
        case EndFaceType::EndLine:
            // Only the cover code is resolved here; other values are taken as millimetres. The end
            // gets no hook or flag.
            fields.length = range->lf == static_cast<int>(EndLengthCode::CoverThickness) ? f - cover : f - range->lf;
            return true;
        default:
            // Other end types still count as decided, which keeps the later rules and the default
            // length away from this end.
            return true;
        }
    }
    return false;
}

// Hooks a bar into the girder at its end when nothing continues behind it. False leaves the end to
// the default anchorage, if the caller asked for it.
bool Rb4Slab::GirderEndRule(RbShopInfo& context, const UcPoint& middle, const UcPoint& end, int side) const
{
    const QoObject* girder = FindGirderAtPoint(end, kGirderTolerance);
    if (!girder)
        return false;
    const int width = GetGirderWidth(*girder);
    const int cover = GetSlabCover();
    // A bottom bar anchors straight inside a girder wide enough for it.
    if (context.drawingKind != static_cast<int>(SlabDrawingKind::Top) && width >= cover + context.anchorLength)
        return false;
    const UcPoint beyond = GetPointTowards(end, middle, GetDistance(middle, end) + width + kBeyondGirder);
    // A region or a support girder 100 beyond the girder's width means that this is not an outer
    // girder, so no hook is wanted.
    if (IsRegionAtPoint(beyond, kGirderTolerance) || FindSupportGirderAt(beyond, kGirderTolerance))
        return false;
    EndFields fields = FieldsOf(context, side);
    // Runs through the girder up to the cover at its far face: 400 wide with cover 30 gives 370.
    fields.length = width - cover;
    fields.hook = context.hookLength;
    context.endState |= fields.bit;
    return true;
}

// Ends a bar at a joint of the drawn pour area, searching from its middle to 100 past each end. It
// replaces the default length from `ApplyEndRules` but leaves ends that a rule has decided.
void Rb4Slab::PourEdgeEndRule(RbShopInfo& context, const UcCurve& bar, bool& startDone, bool& endDone) const
{
    if (!drawnPourArea || context.pourArea < 0)
        return;
    const PointList& outline = drawnPourArea->outline.points;
    const UcPoint middle = GetMidPoint(bar.start, bar.end);
    for (const int side : {-1, 1}) {
        bool& done = side < 0 ? startDone : endDone;
        if (done)
            continue;
        const UcPoint& end = side < 0 ? bar.start : bar.end;
        const UcPoint& other = side < 0 ? bar.end : bar.start;
        const UcPoint probe = GetPointTowards(end, middle, GetDistance(middle, end) + kPourProbe);
        const PointList hits = GetPolylineIntersections(middle, probe, outline, kOutlineTolerance);
        std::optional<UcPoint> nearest;
        for (const UcPoint& hit : hits) {
            if (!nearest || GetDistance(hit, end) < GetDistance(*nearest, end))
                nearest = hit;
        }
        // A joint nearer to the opposite end is left to that end's own pass.
        if (!nearest || GetDistance(*nearest, end) >= GetDistance(*nearest, other))
            continue;
        const std::optional<int> edge = FindSegmentAtPoint(*nearest, outline, kGirderTolerance);
        if (!edge)
            continue;
        // The bar runs from the joint: its end lies on the joint, and it runs on by the lap into a later pour.
        const int shift = RoundToInt(GetDistance(end, *nearest));
        const bool inside = GetDistance(middle, *nearest) < GetDistance(middle, end);
        // The lap counts from the joint, while the length counts from the bar's end. For a lap of
        // 500, a joint 40 beyond the end gives 540, and one 40 before it gives 460.
        FieldsOf(context, side).length = GetPourEdgeLap(*drawnPourArea, *edge, context) - (inside ? shift : -shift);
        FieldsOf(context, side).hook = 0;
        context.endState &= ~FieldsOf(context, side).bit;
        // Keeps `StepEndRule` from shortening the lap.
        done = true;
    }
}

// Shortens and hooks an end whose extension would run into a region at another level. It works on
// the lengths already in the context, so it must run after the rules that set them. The flags are
// passed by value, so a change made here is not reported as done.
void Rb4Slab::StepEndRule(RbShopInfo& context, const UcCurve& bar, bool startDone, bool endDone) const
{
    if (GetTypedMembers().IsEmpty() || !context.currentGroup || context.currentGroup->IsEmpty())
        return;
    // The group's first region stands for the level and thickness of the whole group.
    const CSlabRegion& own = *context.currentGroup->GetFirst();
    const bool top = context.drawingKind == static_cast<int>(SlabDrawingKind::Top);
    const int cover = GetSlabCover();
    const UcPoint middle = GetMidPoint(bar.start, bar.end);
    for (const int side : {-1, 1}) {
        if (side < 0 ? startDone : endDone)
            continue;
        const UcPoint& end = side < 0 ? bar.start : bar.end;
        EndFields fields = FieldsOf(context, side);
        // An end that does not extend past the bar cannot reach another region.
        if (fields.length <= 0)
            continue;
        const UcPoint extended = GetPointTowards(end, middle, GetDistance(middle, end) + fields.length);
        // Only the regions near the extended end, where an index stands.
        std::vector<const CSlabRegion*> candidates;
        if (planIndex_.index)
            candidates = planIndex_.index->FindRegionsNear(GetExtents(PointList{end, extended}), cover);
        else
            candidates.assign(GetMember(0)->begin(), GetMember(0)->end());
        for (const CSlabRegion* region : candidates) {
            if (std::ranges::find(*context.currentGroup, region) != context.currentGroup->end())
                continue;
            // Bottom bars stop at a region whose underside lies higher, top bars at one whose top lies lower.
            const bool steps = top ? region->levelOffset < own.levelOffset
                                   : region->levelOffset - region->GetThickness() >
                                         own.levelOffset - own.GetThickness();
            if (!steps)
                continue;
            // The outline is drawn in by the cover, so the bar passes the region's edge and stops
            // the cover's distance inside it.
            const PointList outline = GetInsetOutline(*region, cover);
            const PointList hits = GetPolylineIntersections(end, extended, outline, kOutlineTolerance);
            if (hits.IsEmpty())
                continue;
            double nearest = GetDistance(end, hits.GetFirst());
            for (const UcPoint& hit : hits)
                nearest = std::min(nearest, GetDistance(end, hit));
            // The length now ends at the nearest crossing, and the hook replaces the part cut off.
            // The first stepping region that is hit settles this end.
            fields.length = RoundToInt(nearest);
            fields.hook = context.hookLength;
            context.endState |= fields.bit;
            break;
        }
    }
}

} // namespace kestrane
