/*
 * Works out the derived values of an area shop drawing: end, lap, neck and hook lengths from the
 * current settings, the kind of region it covers, its reading direction and its bend positions.
 * `UpdateEndLengths` is the centre of the length work; it calls the hook and neck updates and lets
 * edited values win at the end. The region tests sort a drawing by its arc, boundary and bar
 * count, and `NormalizeDirection` relies on them to leave bounded and arc regions alone. Lengths
 * depend on bar size, face and member kind, so these must be set first.
 */
#include "shop/area/shop_rect.h"

#include "base/floor_code.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {

namespace {

/// How far an arc may meet a straight segment off its tangent.
constexpr double kTangentTolerance = 0.12217304763960307;
/// Corner points of a region that lie closer count as one.
constexpr double kSamePlaceTolerance = 1;
/// A closed outline ends where it began, within this.
constexpr double kClosingTolerance = 0.1;
/// Bend points closer than this to an earlier one are the same.
constexpr double kSameBendTolerance = 0.1;

// Compares each axis by itself, not the distance: points 0.8 apart in both x and y count as one,
// although they lie 1.13 apart.
bool IsApart(const UcPoint& a, const UcPoint& b)
{
    return std::abs(a.x - b.x) >= kSamePlaceTolerance || std::abs(a.y - b.y) >= kSamePlaceTolerance;
}

/// The angle between the directions from `vertex` to `a` and to `b`, folded into [0, π).
double GetFoldedAngle(const UcPoint& vertex, const UcPoint& a, const UcPoint& b)
{
    const double angle = std::abs(GetAngleDiff(GetAngle(vertex, a), GetAngle(vertex, b)));
    // Folding makes the side of the centre irrelevant: 270° becomes 90°, so one comparison with a
    // right angle serves both.
    return std::fmod(angle, kPi);
}

/// Whether the arc from `arcStart` to `arcEnd` meets the straight neighbour of `vertex` along its tangent.
bool MeetsTangentially(const UcPoint& vertex, const UcPoint& arcStart, const UcPoint& arcEnd, double bulge,
                       const UcPoint& neighbour)
{
    const std::optional<UcPoint> center = GetBulgeCenter(arcStart, arcEnd, bulge);
    // Without a centre there is no tangent to compare, so the joint passes.
    if (!center)
        return true;
    // A tangent stands at a right angle to the radius; the tolerance is about 7 degrees either
    // way.
    return std::abs(GetFoldedAngle(vertex, *center, neighbour) - kPi / 2) <= kTangentTolerance;
}

int GetHookLength(int diameter)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->GetMainBarHookLength(diameter) : 0;
}

} // namespace

// Judges the inner points only, so a path of fewer than three points is smooth. Two arcs in a row
// fail even if they meet smoothly. A corner between straight segments is allowed at the first and
// last inner point: with five points, at 1 and 3 but not at 2.
PathCheck CheckTangentPath(PointSpan points, BulgeSpan bulges)
{
    const std::size_t count = points.size();
    PathCheck result = PathCheck::Smooth;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const double before = GetBulgeAt(bulges, i - 1);
        const double after = GetBulgeAt(bulges, i);
        const UcPoint& vertex = points[i];
        if (before != 0 && after != 0)
            return PathCheck::Fails;
        if (before != 0) {
            if (!MeetsTangentially(vertex, points[i - 1], vertex, before, points[i + 1]))
                return PathCheck::Fails;
        } else if (after != 0) {
            if (!MeetsTangentially(vertex, vertex, points[i + 1], after, points[i - 1]))
                return PathCheck::Fails;
        } else if (i == 1 || i + 2 == count) {
            // The loop goes on, since a later vertex can still fail the path; no later smooth
            // joint takes this result back.
            result = PathCheck::EndCorners;
        } else {
            return PathCheck::Fails;
        }
    }
    return result;
}

void VyShopRect::AfterLayRegion() {}

bool VyShopRect::GetBoundary(PointList& points) const
{
    points.RemoveAll();
    if (boundary.IsEmpty())
        return false;
    // The z of an outline point holds the bulge of the segment it starts, so it is dropped here
    // and arcs become chords.
    for (const UcPoint& p : boundary[0])
        points.Add({p.x, p.y, 0});
    // A closed triangle has four points, the first repeated at the end. For an open outline the
    // result is false, but `points` is filled all the same.
    return points.GetCount() > 3 && IsSamePoint(points.GetFirst(), points.GetLast(), kClosingTolerance);
}

void VyShopRect::UpdateEndLengths(bool reset, const VyShopData* edit)
{
    // A merged record with differing lap or face, or one without a real bar size, has no single
    // table length; its values stay untouched.
    if (lapLength == kShopValueDiffers || barSize.grade < 0 || barSize.diameter <= 0 ||
        GetFace() == kShopValueDiffers)
        return;
    const bool topBar = UsesTopBarLengths();
    const int oldStart = projectStart;
    const int oldEnd = projectEnd;
    projectStart = projectEnd = GetDevLength(topBar);
    // A length that was zero or negative, or is marked fixed, is put back over the table value.
    // With 0 at the start and an unfixed 500 at the end, the start stays 0 and the end takes the
    // development length.
    if (!reset && projectOn) {
        if (oldStart <= 0 || fixStart)
            projectStart = oldStart;
        if (oldEnd <= 0 || fixEnd)
            projectEnd = oldEnd;
    }
    const auto takeEdit = [](int& own, int edited) {
        if (edited != kShopValueDiffers)
            own = edited;
    };
    if (edit) {
        takeEdit(projectStart, edit->projectStart);
        takeEdit(projectEnd, edit->projectEnd);
    } else if (projectOn && alternate && !reset) {
        // Both layers of an alternate arrangement resolve the development length of their own bar.
        projectStart = projectEnd = kDevLengthCode;
    }
    // The necks get the lap length first; `UpdateNeckLengths` then sets them from the slab anchor
    // table where that has a value.
    lapLength = neckLenStart = neckLenEnd = GetLapLength(topBar);
    UpdateHookLengths();
    UpdateNeckLengths(0);
    // The edited values come last because the updates above overwrite the lap, neck, bend and hook
    // lengths.
    if (edit) {
        takeEdit(lapLength, edit->lapLength);
        takeEdit(neckLenStart, edit->neckLenStart);
        takeEdit(neckLenEnd, edit->neckLenEnd);
        takeEdit(bendLenStart, edit->bendLenStart);
        takeEdit(bendLenEnd, edit->bendLenEnd);
        takeEdit(openingHook, edit->openingHook);
    }
}

void VyShopRect::SetDefaults()
{
    // Resets the preset part only; the members set one by one below belong to the drawing, and its
    // axis, boundary and bend positions stay.
    static_cast<VyShopData&>(*this) = VyShopData();
    SetMemberKindCode(static_cast<int>(MemberKind::Mat));
    head.barKind = kShopBottomFace;
    head.multiplierCode = 0;
    head.uBarMode = UBarMode::Ordinary;
    barSize = UcBarSize();
    lapSplitValue = 0;
    if (const StdSettingsDB* settings = GetCurrentSettings()) {
        // Takes the member kind, so the head must be set before this.
        settings->NormalizeBarSize(barSize, head.memberKind, kCurrentFloor);
        lapSplitValue = settings->Get(GirderOption::GirderDoubleAnchorJointLength);
    }
    tagBase = {};
    tagOffsetFactor = kDefaultTagOffsetFactor;
    tagGroup = shop_tag_group::kOneGroup;
    alternate = shop_alternate::kOff;
    secondLikeMain = 0;
    secondSize = {0, 0};
    secondLap = kShopNotSet;
    endBarStart = {};
    endBarEnd = {};
    tagKind2 = 0;
    tagLayoutOption = 1;
    keepTagPositions = 1;
    restoreTags = 1;
    rowCountOverride = 0;
}

int VyShopRect::UpdateHookLengths()
{
    const int hook = GetHookLength(barSize.diameter);
    bendLenStart = bendLenEnd = openingHook = hook;
    return hook;
}

// A negative `which` sets the start, a positive one the end, and 0 both. The lap length stands in
// when the slab table gives 0.
void VyShopRect::UpdateNeckLengths(int which)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    const int table = settings ? settings->GetSlabAnchorLength(barSize) : 0;
    const int length = table != 0 ? table : GetLapLength(UsesTopBarLengths());
    if (which <= 0)
        neckLenStart = length;
    if (which >= 0)
        neckLenEnd = length;
}

void VyShopRect::UpdateSecondLap()
{
    // `GetLapLength` reads the record's own bar size, so a copy carries the second one and this
    // drawing keeps its own.
    VyShopData second = *this;
    second.barSize = secondSize;
    secondLap = second.GetLapLength(UsesTopBarLengths());
}

VyShopEndOverrides VyShopRect::GetEndOverrides() const
{
    // Filled by position, so the order here must follow the members of `VyShopEndOverrides`.
    return {projectStart, projectEnd,   lapLength,  neckLenStart,
            neckLenEnd,   bendLenStart, bendLenEnd, openingHook};
}

void VyShopRect::SetEndOverrides(const VyShopEndOverrides& overrides)
{
    projectStart = overrides.projectStart;
    projectEnd = overrides.projectEnd;
    lapLength = overrides.lapLength;
    neckLenStart = overrides.neckLenStart;
    neckLenEnd = overrides.neckLenEnd;
    bendLenStart = overrides.bendLenStart;
    bendLenEnd = overrides.bendLenEnd;
    openingHook = overrides.openingHook;
}

void VyShopRect::SetEndBar(bool atFinish, const VyShopEndBar& bar)
{
    (atFinish ? endBarEnd : endBarStart) = bar;
}

bool VyShopRect::HasStartBend() const
{
    return endType == shop_end::kStartBent || endType == shop_end::kU || endType == shop_end::kZ1 ||
           endType == shop_end::kZ2;
}

bool VyShopRect::HasEndBend() const
{
    return endType == shop_end::kFinishBent || endType == shop_end::kU || endType == shop_end::kZ1 ||
           endType == shop_end::kZ2;
}

int VyShopRect::GetStartCoupler() const
{
    // A bend takes precedence over a coupler at the same end; the stored coupler value is kept and
    // counts again once the end is straight.
    return HasStartBend() ? 0 : couplerStart;
}

int VyShopRect::GetEndCoupler() const
{
    return HasEndBend() ? 0 : couplerEnd;
}

bool VyShopRect::HasWidth() const
{
    return IsApart(startRight, startLeft);
}

bool VyShopRect::IsArcRegion() const
{
    return IsApart(arcStart, arcEnd) && arcBulge != 0 && !boundary.IsEmpty();
}

bool VyShopRect::IsPolygonBySpacing() const
{
    // Exactly 0 is needed here and a positive count below, so a mixed count of -1 belongs to
    // neither.
    return !IsArcRegion() && regionMode != shop_region::kArcBand && barCount == 0 && !boundary.IsEmpty();
}

bool VyShopRect::IsPolygonByCount() const
{
    return !IsArcRegion() && regionMode != shop_region::kArcBand && barCount > 0 && !boundary.IsEmpty();
}

bool VyShopRect::IsPlainRegion() const
{
    return !IsArcRegion() && boundary.IsEmpty();
}

bool VyShopRect::CountBoundaryHasArcs() const
{
    if (!IsPolygonByCount() || regionMode == shop_region::kArcBand)
        return false;
    const PointList& outline = boundary[0];
    // Stops before the last point, which starts no segment, so its z is not looked at.
    for (int i = 0; i + 1 < outline.GetCount(); ++i) {
        if (outline[i].z != 0)
            return true;
    }
    return false;
}

bool VyShopRect::HasPathWithEndCorner() const
{
    return std::ranges::any_of(boundary, [](const PointList& path) {
        BulgePolyline polyline{path, {}};
        polyline.bulges = SplitBulgesFromZ(polyline.points);
        return CheckTangentPath(polyline.points, polyline.bulges) == PathCheck::EndCorners;
    });
}

int VyShopRect::CountLaps(double span) const
{
    // Bends use up bar length too: a span of 10000 with 300 bent at both ends is counted as 10600.
    double total = span;
    if (HasStartBend())
        total += bendLenStart;
    if (HasEndBend() && bendLenEnd > 0)
        total += bendLenEnd;
    return bars.CountJoints(total, startLength, orderLength, lapLength);
}

double VyShopRect::GetTagOffsetFactor() const
{
    return tagOffsetFactor > 0 ? tagOffsetFactor
                               : GetDrawingEnvironment().GetRatio(DrawingOption::TagOffsetRatio);
}

bool VyShopRect::NormalizeDirection(bool toggleFace)
{
    if (IsArcRegion() || IsPolygonBySpacing() || IsPolygonByCount())
        return false;
    if (!IsAngleReadReversed(GetAngle(axisStart, axisEnd)))
        return false;
    // Turning the axis makes the old finish the new start and exchanges left and right, hence the
    // crosswise swap of the corners. The per-end and per-side values below must move with them, or
    // a cover or bend would land on the opposite end.
    std::swap(axisStart, axisEnd);
    std::swap(startLeft, endRight);
    std::swap(endLeft, startRight);
    std::swap(coverAtStart, coverAtEnd);
    std::swap(sideCoverLast, sideCoverFirst);
    std::swap(coverSideLast, coverSideFirst);
    std::swap(coverStart, coverEnd);
    std::swap(projectStart, projectEnd);
    std::swap(bendLenStart, bendLenEnd);
    std::swap(neckLenStart, neckLenEnd);
    std::swap(neckStart, neckEnd);
    // U and Z types bend both ends, so they need no change.
    if (endType == shop_end::kStartBent)
        endType = shop_end::kFinishBent;
    else if (endType == shop_end::kFinishBent)
        endType = shop_end::kStartBent;
    if (toggleFace)
        head.barKind = IsTopFace() && IsTopBarKind() && topFaceTopBar ? kShopBottomFace : kShopTopFace;
    return true;
}

void VyShopRect::SetBendPositions(PointSpan points)
{
    PointList kept;
    for (const UcPoint& p : points) {
        // Each point is compared with the kept ones only, and the first of a group stays: at 0,
        // 0.08 and 0.16 along a line, the second is dropped and the third kept.
        if (std::ranges::none_of(kept,
                                 [&](const UcPoint& q) { return IsSamePoint(p, q, kSameBendTolerance); }))
            kept.Add(p);
    }
    // Sorting before measuring makes the stored positions ascend from `axisStart`, which must be
    // set before this call.
    SortPointsByDistance(kept, axisStart);
    bendPositions.RemoveAll();
    for (const UcPoint& p : kept)
        bendPositions.Add(RoundAbsToInt(GetDistance(axisStart, p)));
}

} // namespace kestrane
