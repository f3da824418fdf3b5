/*
 * Turns a closed point list into one slab panel, derives the figure inside it from the slab type,
 * and tests, draws and stores the result. The outline takes one of two forms, two faces or a
 * vertex list in the first face, and the geometry queries and the drawing read both through
 * `GetOutlinePoints`. A boundary has to be set before the inner figure is built from it, and a
 * polygon can be reduced to two faces only once a cut-off rectangle lies inside it. The slab type
 * is looked up by mark at each call, so answers that depend on it follow the current floor.
 */
#include "members/slab/slab_region.h"

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "members/slab/slab_type_lookup.h"
#include "records/curve_items.h"
#include "records/ent_list.h"
#include "schedule/slab_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"

#include <cmath>
#include <numeric>

namespace kestrane {

namespace {

constexpr double kTenthDegree = 0.1 * kDegree;
constexpr double kRightAngle = kHalfPi;
constexpr double kDuplicateTolerance = 1;
constexpr double kClosingTolerance = 0.1;
constexpr double kBandTolerance = 1;
constexpr int kMarkerCorners = 12;
/// How far each head of the arrow spreads from its shaft, and how long the shaft is in sizes.
constexpr double kArrowHeadSpread = 45 * kDegree;
constexpr double kArrowHalfLength = 3;
constexpr double kOutlineWidth = 100;
constexpr int kMarkerColor = 1;
constexpr int kArrowColor = 11;
/// The standard types whose cut-off values have no second ratio and no flag.
constexpr std::array kOneRatioTypes{10, 11};
/// The arc step with which a rectangle's outline is divided for the slab's solid.
constexpr double kSolidArcStep = -1000;

bool IsRightAngle(double angle)
{
    // The angle may be measured from either side of the corner, so 270 degrees counts as well as
    // 90: 269.95 passes, 89.8 does not.
    return std::abs(angle - kRightAngle) <= kTenthDegree || std::abs(angle - 3 * kRightAngle) <= kTenthDegree;
}

bool AreParallel(double a, double b, double tolerance)
{
    // Opposite directions have to count as a match, because `SetRectangle` compares sides that run
    // against each other around the outline.
    return CompareDirections(a, b, tolerance) != DirectionMatch::None;
}

bool HasDistinctEnds(const UcCurve& face)
{
    return face.start != face.end && IsValidPoint(face.start) && IsValidPoint(face.end);
}

/// How far the corner at the start of a face is from a right angle.
double StartCornerSkew(const UcCurve& face, const UcCurve& other)
{
    const double angle = GetVertexAngle(face.start, face.end, other.start);
    // Corners of 80 and of 280 degrees both give a skew of 10, whichever way round the angle was
    // measured.
    return std::min(std::abs(angle - kRightAngle), std::abs(angle - 3 * kRightAngle));
}

/// Turns two sides that are not parallel into a pair: the squarer one stays, and the other becomes its
/// copy at the larger distance of the other's ends.
void MakeFacesParallel(UcCurve& a, UcCurve& b)
{
    // On a tie `a` stays.
    const bool keepA = StartCornerSkew(a, b) <= StartCornerSkew(b, a);
    const UcCurve& kept = keepA ? a : b;
    const UcCurve& other = keepA ? b : a;
    const double distance = std::max(GetDistance(other.start, kept.GetClosestPoint(other.start)),
                                     GetDistance(other.end, kept.GetClosestPoint(other.end)));
    UcCurve moved = kept;
    // A positive offset of `a` leads towards `b`, and a negative one of `b` towards `a`;
    // `MakeCutoffRect` moves the faces inward by the same signs.
    moved.Offset(keepA ? distance : -distance);
    (keepA ? b : a) = moved;
}

/// Where one face ends short of the other, the other's end comes back to abreast of it.
void AlignEnd(UcPoint& endA, UcCurve& a, UcPoint& endB, UcCurve& b)
{
    if (!b.IsPointInBand(endA, kBandTolerance))
        endB = b.GetClosestPoint(endA);
    else if (!a.IsPointInBand(endB, kBandTolerance))
        endA = a.GetClosestPoint(endB);
}

} // namespace

double NormalizeRegionAngle(double angle)
{
    // The half turn comes first because it can produce a full turn: 180 degrees, when read as
    // reversed, becomes 360 and then 0. Angles within a tenth of a degree of the full turn become
    // 0 too.
    if (IsAngleReadReversed(angle))
        angle += kPi;
    if (AreParallel(angle, 2 * kPi, kTenthDegree))
        angle = 0;
    return angle;
}

bool CSlabRegion::IsPolygonOutline() const
{
    // The form is read from the geometry and not from `isPolygon`, which tells only how the
    // outline came in.
    return outline.first.IsPolyline();
}

int CSlabRegion::SetBoundary(PointList& points, double angleTolerance)
{
    // The caller's own list is shortened here, even when the answer is 0 afterwards.
    RemoveDuplicatePoints(points, kDuplicateTolerance);
    // A closed triangle has four points, its first one repeated, so three or fewer enclose
    // nothing.
    if (points.GetCount() <= 3 || !IsClosedPolyline(points, kClosingTolerance))
        return 0;
    // `SetRectangle` refuses before it touches the outline, so the polygon form below starts from
    // an unchanged region.
    if (SetRectangle(points, angleTolerance)) {
        mainAngle = NormalizeRegionAngle(mainAngle);
        return 1;
    }
    outline = {};
    outline.first.SetVertices(points);
    outline.first.start = points.GetFirst();
    outline.first.end = points.GetLast();
    isPolygon = 1;
    // Starting below zero lets the first segment count whatever its length. The strict comparison
    // then keeps the earliest of equally long segments, so a square takes the direction of its
    // first side.
    double longest = -1;
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        const double length = GetDistance(points[i], points[i + 1]);
        if (length > longest) {
            longest = length;
            mainAngle = GetAngle(points[i], points[i + 1]);
        }
    }
    mainAngle = NormalizeRegionAngle(mainAngle);
    return 1;
}

int CSlabRegion::SetRectangle(PointSpan p, double angleTolerance)
{
    constexpr std::size_t kRectanglePoints = 5;
    if (p.size() != kRectanglePoints)
        return 0;
    // Only the longer pair of sides has to be parallel, so a parallelogram passes too. Equal
    // lengths match neither branch, and the caller then stores a polygon.
    const double b = std::max(GetDistance(p[0], p[1]), GetDistance(p[2], p[3]));
    const double d = std::max(GetDistance(p[1], p[2]), GetDistance(p[3], p[0]));
    UcCurve face1;
    UcCurve face2;
    if (b > d && AreParallel(GetAngle(p[0], p[1]), GetAngle(p[2], p[3]), angleTolerance)) {
        face1 = UcCurve(p[0], p[1]);
        // The opposite side is taken backwards so that both faces run the same way. With corners
        // (0, 0), (6000, 0), (6000, 4000) and (0, 4000) the faces are (0, 0) to (6000, 0) and (0,
        // 4000) to (6000, 4000).
        face2 = UcCurve(p[3], p[2]);
    } else if (b < d && AreParallel(GetAngle(p[1], p[2]), GetAngle(p[3], p[0]), angleTolerance)) {
        face1 = UcCurve(p[1], p[2]);
        face2 = UcCurve(p[0], p[3]);
    } else {
        return 0;
    }
    outline.SetFaces(face1, face2);
    outline.Normalize();
    const UcCurve& first = outline.first;
    const UcCurve& second = outline.second;
    mainAngle = GetAngle(first.start, first.end);
    if (IsRightAngle(GetVertexAngle(first.start, first.end, second.start)) &&
        IsRightAngle(GetVertexAngle(first.end, second.end, first.start)))
        mainAngle = GetAngle(first.start, first.end);
    // The faces may differ in direction by the angle tolerance. This later test wins, so a second
    // face that meets both short sides squarely gives the main direction.
    if (IsRightAngle(GetVertexAngle(second.start, first.start, second.end)) &&
        IsRightAngle(GetVertexAngle(second.end, second.start, first.end)))
        mainAngle = GetAngle(second.start, second.end);
    return 1;
}

void CSlabRegion::Translate(const UcPoint& offset)
{
    // Both figures move together, as the inner one is stored in the same coordinates and not
    // relative to the outline.
    outline.Move(offset);
    innerRect.Move(offset);
}

// Slab type.

const MbSlabType* CSlabRegion::FindSlabType() const
{
    return FindSlabTypeOnFloor(typeMark);
}

const SlabLetterRow* CSlabRegion::FindStandardRow() const
{
    const MbSlabType* type = FindSlabType();
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    if (!type || !letters || type->IsDeckOrRamp())
        return nullptr;
    return type->GetLetterRow(*letters);
}

char16_t CSlabRegion::GetTypeLetter() const
{
    const MbSlabType* type = FindSlabType();
    return type ? type->letter : u'\0';
}

int CSlabRegion::GetThickness() const
{
    const MbSlabType* type = FindSlabType();
    return type ? type->thickness : 0;
}

int CSlabRegion::GetBarDepth() const
{
    const StdSettingsDB* settings = GetSlabSettings();
    const int cover = settings ? settings->covers[Cover::SlabS1] : 0;
    // A thickness of 200 with a cover of 20 leaves 160. Missing settings count as no cover and a
    // missing type as no thickness, so without a type the result is zero or less for any cover
    // from 0 up.
    return GetThickness() - 2 * cover;
}

bool CSlabRegion::IsDeck() const
{
    return GetTypeLetter() == kDeckLetter;
}

bool CSlabRegion::IsRamp() const
{
    return GetTypeLetter() == kRampLetter;
}

bool CSlabRegion::IsSpecialType() const
{
    const MbSlabType* type = FindSlabType();
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    return type && letters && type->IsType5Or9(*letters);
}

bool CSlabRegion::IsPlain() const
{
    return !IsDeck() && IsRectangle() && !IsSpecialType();
}

bool CSlabRegion::HasDeckBar(int position) const
{
    constexpr int kFirstShort = 10;
    constexpr int kFirstLong = 14;
    constexpr int kDeckEntries = 4;
    const MbSlabType* type = FindSlabType();
    if (!type || type->letter != kDeckLetter || position < kFirstShort || position >= kFirstLong + kDeckEntries)
        return false;
    const bool longSpan = position >= kFirstLong;
    // Position 12 reads entry 2 of the short span and position 15 entry 1 of the long span,
    // counted from 0. A zero diameter means that the entry holds no bar.
    const int entry = position - (longSpan ? kFirstLong : kFirstShort);
    return type->GetLayers(longSpan ? SlabSpan::Long : SlabSpan::Short)[static_cast<std::size_t>(entry)]
               .bar.diameter > 0;
}

bool CSlabRegion::HasStandardBar(int set, int sign) const
{
    const SlabLetterRow* row = FindStandardRow();
    return row && row->IsSingleBar(set, sign);
}

// Inner figure.

bool CSlabRegion::HasCutoffRect() const
{
    // Both faces need two different valid ends; the marker fills only the first face and so does
    // not pass as a rectangle.
    return HasDistinctEnds(innerRect.first) && HasDistinctEnds(innerRect.second);
}

bool CSlabRegion::HasMarker() const
{
    return innerRect.first.IsPolyline();
}

bool CSlabRegion::NeedsArrow() const
{
    return !HasCutoffRect() && !HasMarker();
}

std::optional<SlabCutoffValues> CSlabRegion::GetTypeCutoffValues() const
{
    const MbSlabType* type = FindSlabType();
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    if (!type || !letters || type->IsType5Or9(*letters))
        return std::nullopt;
    const bool oneRatio = type->IsStandardType(*letters, {kOneRatioTypes[0], kOneRatioTypes[1]});
    // With a second ratio of 0 the end edges are not moved inward, so the rectangle runs the full
    // length of its sides.
    return SlabCutoffValues(type->zones.dx, oneRatio ? 0 : type->zones.dy,
                            oneRatio ? 0 : static_cast<double>(type->zones.flags));
}

void CSlabRegion::BuildInnerFigure(double angleTolerance)
{
    (void)angleTolerance;
    // The old figure goes first, so each early return below leaves the region without one and the
    // arrow is drawn instead.
    innerKind = SlabInnerKind::None;
    innerRect = {};
    innerRect.Normalize();
    const MbSlabType* type = FindSlabType();
    if (!type || IsSpecialType() || type->letter == kDeckLetter)
        return;
    if (IsRectangle()) {
        const UcDblLine sides = outline;
        innerKind = BuildCutoffFromSides(sides) ? SlabInnerKind::CutoffRect : SlabInnerKind::None;
        return;
    }
    const PointList points = GetOutlinePoints();
    const std::optional<UcPoint> centre = GetPolygonCentroid(points);
    if (!centre)
        return;
    const PointList marker =
        MakeRegularPolygon(*centre, kMarkerCorners, kMarkerRadius, 0, PolygonSize::InnerRadius);
    PointList closed = marker;
    // The first corner is repeated only where the list is still open, which avoids a closing
    // segment of zero length.
    if (!closed.IsEmpty() && closed.GetFirst() != closed.GetLast())
        closed.push_back(closed.GetFirst());
    innerRect.first.SetVertices(closed);
    innerRect.first.start = closed.GetFirst();
    innerRect.first.end = closed.GetLast();
    innerKind = SlabInnerKind::Marker;
}

bool CSlabRegion::BuildCutoffFromSides(const UcDblLine& sides)
{
    const std::optional<SlabCutoffValues> values = GetTypeCutoffValues();
    if (!values)
        return false;
    innerRect = MakeCutoffRect(sides, *values);
    // The first face of the result runs the same way as the first supported side, so the main
    // direction follows the supports.
    mainAngle = GetAngle(innerRect.first.start, innerRect.first.end);
    return true;
}

int CSlabRegion::SetCutoffSides(const UcDblLine& sides, double angleTolerance)
{
    if (IsDeck())
        return 0;
    innerKind = BuildCutoffFromSides(sides) ? SlabInnerKind::CutoffRect : SlabInnerKind::None;
    // The answer is not needed: if the polygon cannot be reduced, its outline stays as it was and
    // the cut-off rectangle remains valid.
    if (innerKind == SlabInnerKind::CutoffRect)
        Rectangularize(angleTolerance, kLargestStep);
    return static_cast<int>(innerKind);
}

bool CSlabRegion::ApplyRatios(const SlabCutoffValues& values, double angleTolerance)
{
    if (!FindSlabType() || IsSpecialType())
        return false;
    innerRect = MakeCutoffRect(outline, values);
    if (innerKind != SlabInnerKind::None)
        Rectangularize(angleTolerance, kLargestStep);
    // These values are stored whether or not the outline was reduced. `GetRatios` reports them,
    // while `BuildCutoffFromSides` works from the values of the type.
    ratios = values;
    return true;
}

bool CSlabRegion::GetRatios(SlabCutoffValues& merged) const
{
    if (!FindSlabType() || IsSpecialType() || IsDeck() || IsPolygonOutline())
        return false;
    SlabCutoffValues values = ratios;
    // The region's own values count only while both ratios are non-zero; otherwise the type's
    // replace all three.
    if (ratios.x == 0 || ratios.y == 0)
        values = GetTypeCutoffValues().value_or(SlabCutoffValues());
    // All zeros means that no region has been folded in yet. After (0.25, 0.2, 0), a region with
    // (0.25, 0.15, 0) leaves (0.25, -999, 0), and the mark for a difference then stays through
    // later regions.
    if (merged == SlabCutoffValues()) {
        merged = values;
        return true;
    }
    if (merged.x != values.x)
        merged.x = kDiffers;
    if (merged.y != values.y)
        merged.y = kDiffers;
    if (merged.z != values.z)
        merged.z = kDiffers;
    return true;
}

UcDblLine CSlabRegion::MakeCutoffRect(const UcDblLine& sides, const SlabCutoffValues& values)
{
    // Works on copies, so the caller's sides keep their place. The two sides must run the same
    // way, since starts are paired with starts and ends with ends.
    UcCurve a = sides.first;
    UcCurve b = sides.second;
    if (!AreParallel(GetAngle(a.start, a.end), GetAngle(b.start, b.end), kTenthDegree))
        MakeFacesParallel(a, b);
    UcDblLine pair;
    pair.SetFaces(a, b);
    const double lx = pair.GetWidth(true);
    // The length is taken before the faces are moved and trimmed, so the second ratio refers to
    // the full supported side.
    const double ly = std::max(a.GetLength(), b.GetLength());
    const int flag = values.z > 0 ? static_cast<int>(std::lround(values.z)) : 0;
    const double c1 = lx * values.x;
    // For a panel 6000 long and 4000 wide with both ratios 0.25, the long sides move in by 1000
    // and the ends by 1500. With the flag set, the ends also go by the width and move by 1000.
    const double c2 = (flag ? lx : ly) * values.y;
    a.Offset(c1);
    b.Offset(-c1);
    // The ends are passed as references into `a` and `b`, so a start moved here already counts
    // when the far ends are tested.
    AlignEnd(a.start, a, b.start, b);
    AlignEnd(a.end, a, b.end, b);
    // One edge runs from `b` to `a` and the other from `a` to `b`, so the same positive distance
    // moves both inward.
    const LineSegment startEdge = OffsetSegment(b.start, a.start, c2);
    const LineSegment endEdge = OffsetSegment(a.end, b.end, c2);
    UcDblLine result;
    result.SetFaces(UcCurve(startEdge.end, endEdge.start), UcCurve(startEdge.start, endEdge.end));
    return result;
}

bool CSlabRegion::Rectangularize(double angleTolerance, double largestStep)
{
    // Replaces a polygon with small jogs by the rectangle around its cut-off figure. Each polygon
    // segment must belong to exactly one of the four sides, and the outline is rewritten only
    // after all tests have passed, so a refusal changes nothing.
    if (!IsPolygonOutline() || innerKind != SlabInnerKind::CutoffRect)
        return false;
    const PointList points = GetOutlinePoints();
    const int segments = points.GetCount() - 1;
    const PointList rect = GetCutoffOutline();
    if (segments < 4 || rect.GetCount() < 5)
        return false;
    const auto segmentAngle = [&](int k) { return GetAngle(points[k], points[k + 1]); };
    // Segment numbers form a ring: with 8 segments, number 7 is followed by 0.
    const auto wrap = [&](int k) { return ((k % segments) + segments) % segments; };
    constexpr int kSides = 4;
    std::array<std::vector<int>, kSides> listed;
    for (int side = 0; side < kSides; ++side) {
        const UcPoint& s = rect[side];
        const UcPoint& e = rect[side + 1];
        for (int k = 0; k < segments; ++k) {
            if (AreParallel(segmentAngle(k), GetAngle(s, e), angleTolerance) &&
                GetPointSide(s, e, points[k]) == LineSide::Right)
                listed[static_cast<std::size_t>(side)].push_back(k);
        }
    }
    const int withSegments = static_cast<int>(std::ranges::count_if(listed, [](const auto& l) { return !l.empty(); }));
    if (withSegments < 3)
        return false;
    // A side without parallel segments takes the run between its neighbours' segments.
    for (int side = 0; side < kSides; ++side) {
        auto& own = listed[static_cast<std::size_t>(side)];
        if (!own.empty())
            continue;
        const auto& previous = listed[static_cast<std::size_t>((side + kSides - 1) % kSides)];
        const auto& next = listed[static_cast<std::size_t>((side + 1) % kSides)];
        if (previous.empty() || next.empty())
            return false;
        // With the previous side ending at segment 1 and the next beginning at 4, this side
        // receives 2 and 3. If the two neighbours touch, nothing is left for it and the polygon is
        // refused.
        for (int k = wrap(previous.back() + 1); k != next.front(); k = wrap(k + 1))
            own.push_back(k);
        if (own.empty())
            return false;
    }
    std::vector<int> used;
    for (const auto& own : listed) {
        for (std::size_t i = 0; i < own.size(); ++i) {
            used.push_back(own[i]);
            if (i + 1 == own.size())
                continue;
            for (int k = wrap(own[i] + 1); k != own[i + 1]; k = wrap(k + 1)) {
                // Segments between two parallel ones are the jogs of that side. With a largest
                // step of 300, a jog of 250 is absorbed into the side and one of 400 ends the
                // attempt.
                if (GetDistance(points[k], points[k + 1]) > largestStep)
                    return false;
                used.push_back(k);
            }
        }
    }
    std::ranges::sort(used);
    std::vector<int> all(static_cast<std::size_t>(segments));
    std::iota(all.begin(), all.end(), 0);
    // The sorted list must be exactly 0, 1, 2 and so on: a gap is a segment that no side claimed,
    // and a repeat is one claimed twice.
    if (used != all)
        return false;
    const auto corner = [&](int side) { return points[listed[static_cast<std::size_t>(side)].front()]; };
    outline = {};
    // A corner is the start of a side's first segment. The second face goes from corner 3 to
    // corner 2, against the order around the outline, so that both faces run the same way.
    outline.SetFaces(UcCurve(corner(0), corner(1)), UcCurve(corner(3), corner(2)));
    return true;
}

// Geometry.

PointList CSlabRegion::GetOutlinePoints(double offset) const
{
    PointList points = IsPolygonOutline() ? outline.first.vertices : outline.GetDividedOutline();
    if (offset != 0)
        points = OffsetPolyline(points, offset);
    return points;
}

PointList CSlabRegion::GetCutoffOutline(double spacing) const
{
    return HasCutoffRect() ? innerRect.GetDividedOutline(spacing) : PointList();
}

UcPoint CSlabRegion::GetCenter() const
{
    const PointList points = GetOutlinePoints();
    if (const std::optional<UcPoint> centre = GetPolygonCentroid(points))
        return *centre;
    // An outline without a centroid still needs a point to place the arrow, so the middle of its
    // box stands in.
    const Extents box = GetExtents(points);
    return (box.min + box.max) * 0.5;
}

int CSlabRegion::ContainsPoint(const UcPoint& p, double tolerance) const
{
    return static_cast<int>(TestPointInPolygon(p, GetOutlinePoints(), tolerance));
}

bool CSlabRegion::TouchesBox(const UcPoint& corner1, const UcPoint& corner2, double tolerance) const
{
    const PointList points = GetOutlinePoints();
    // Points on the outline count as touching, because any non-zero answer passes.
    if (ContainsPoint(corner1, tolerance) || ContainsPoint(corner2, tolerance))
        return true;
    const UcPoint grow(tolerance, tolerance);
    // Taking the extents puts the corners in order, so the box may be given from either diagonal.
    const Extents box = GetExtents(PointList{corner1, corner2});
    for (const UcPoint& p : points) {
        if (IsPointInRect(p, box.min - grow, box.max + grow))
            return true;
    }
    // Catches a box that lies across the region like a cross, where neither figure has a corner
    // inside the other.
    const PointList edges = MakeRectPolygon(corner1, corner2);
    for (int i = 0; i + 1 < edges.GetCount(); ++i) {
        if (DoesSegmentCrossPolyline(edges[i], edges[i + 1], points, tolerance))
            return true;
    }
    return false;
}

// Drawing.

PointList CSlabRegion::GetArrowSymbol(double size) const
{
    const UcPoint centre = GetCenter();
    // With a size of 400 each tip lies 1200 from the centre and each head line is 400 long.
    const UcPoint s = GetPolarPoint(centre, mainAngle + kPi, kArrowHalfLength * size);
    const UcPoint e = GetPolarPoint(centre, mainAngle, kArrowHalfLength * size);
    const auto head = [&](const UcPoint& at, double turn) { return GetPolarPoint(at, mainAngle + turn, size); };
    // The path returns to each tip after drawing the first half of its head, so one unbroken
    // polyline covers the whole symbol.
    return {head(s, kArrowHeadSpread), s, head(s, -kArrowHeadSpread), s, e, head(e, kPi - kArrowHeadSpread), e,
            head(e, kArrowHeadSpread - kPi)};
}

int CSlabRegion::AddToEntList(UcEntList& list) const
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    list.AddPolyline(GetOutlinePoints(), true, environment.GetEntColor(EntClass::MemberBars, MemberKind::Slab),
                     kOutlineWidth);
    // Taken before the inner figure is added, since the last index would then belong to that
    // figure.
    const int outlineIndex = list.GetCount() - 1;
    if (HasCutoffRect())
        list.AddPolyline(GetCutoffOutline(), true, environment.GetEntColor(EntClass::Structure, MemberKind::Any));
    else if (HasMarker())
        list.AddPolyline(innerRect.first.vertices, true, kMarkerColor, kOutlineWidth);
    else
        list.AddPolyline(GetArrowSymbol(), false, kArrowColor);
    return outlineIndex;
}

void CSlabRegion::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kRecordVersion);
    out.WriteString(typeMark);
    // The order of the fields has to match `Read`, and a change to it needs a new record version.
    // Entity handles and the selection are not written.
    out.Write(standardType, mainAngle, isPolygon, static_cast<int>(innerKind), levelOffset);
    AddCurvePair(out, innerRect);
    AddCurvePair(out, outline);
    out.WritePoint(ratios);
}

void CSlabRegion::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    // Reading goes on after the failure is noted, so the caller has to check the reader before
    // using the region.
    if (version < 1 || version > kRecordVersion)
        in.Fail();
    int kind = 0;
    typeMark = in.ReadString();
    in.Read(standardType, mainAngle, isPolygon, kind, levelOffset);
    innerKind = static_cast<SlabInnerKind>(kind);
    innerRect = ReadCurvePair(in);
    outline = ReadCurvePair(in);
    // Records of version 1 end before the ratios; zeros make `GetRatios` fall back on the slab
    // type.
    ratios = version >= kRatiosVersion ? in.ReadPoint() : SlabCutoffValues();
}

} // namespace kestrane
