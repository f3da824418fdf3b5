/*
 * Turns the items of a polygon column into polylines, and makes, moves and measures those items.
 * An item holds no coordinates, only vertex or edge numbers and distances along edges, so its
 * shape follows the outline, and the outline must be turned to its final start before items are
 * added to it. `GetItemPolyline` picks the builder by letter, shape code and text part. The
 * `spacing` field has two uses: for a hoop it holds the kind of hooks, for a tie the offset of its
 * start. A polyline that cannot be built comes back empty, and callers test for that.
 */
#include "schedule/column_polygon_items.h"

#include "base/names.h"
#include "base/number_parse.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "platform/strings.h"
#include "rebar/rebar.h"
#include "rebar/shape_codes.h"
#include "schedule/column_section.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

using namespace bar_letter;

// Tie offsets are kept in integer fields as thousandths of a millimetre, so that a tie does not
// jump to whole millimetres.
constexpr double kThousandths = 1000;
constexpr double kTolerance = 0.1;
constexpr QChar kAnchorTag = u'@';
constexpr int kAnchorParts = 3;
/// Of the standard shapes of columns.
constexpr int kPlainSizeKey = 1;
/// Codes below this are lengths by name, such as `kNormalLapCode`.
constexpr int kFirstNamedLength = -990;
constexpr double kSplitTolerance = 10;
// Passed to `DividePolyline` when a hoop's arcs are broken up for a band.
constexpr double kHookDivision = -50;
// The legs are lengths, multiplied only by the scale.
constexpr double kShortHookLeg = 180;
constexpr double kLongHookLeg = 250;
// The backs are multiples of the band width: at width 20 and scale 1 they come to 50 and 90.
constexpr double kShortHookBack = 2.5;
constexpr double kLongHookBack = 4.5;

int GetCover(const StdSettingsDB& settings)
{
    return settings.covers[Cover::Column];
}

PointList Vertices(const MbColumnType& type)
{
    // Extra points are included and counted, so the vertex numbers in items differ from those of
    // the bare outline as soon as it has extra points. The list is closed.
    return type.outline.GetOutlineVertices(true);
}

int VertexCount(const PointList& vertices)
{
    // Leaves out the repeated closing point: five points make four vertices. An empty list gives
    // 0, so that every range check on an index fails.
    return std::max(vertices.GetCount() - 1, 0);
}

UcPoint Plane(const UcPoint& p)
{
    // z holds a bulge in outline points and must not enter into plane geometry.
    return {p.x, p.y, 0};
}

/// The point `distance` from vertex `index` towards the next one.
UcPoint PointOnEdge(const PointList& vertices, int index, double distance)
{
    // The last vertex wraps round to the first. `index` must be valid and the list not empty, or
    // the remainder divides by zero. The distance runs along the chord and may go past the edge.
    const int n = VertexCount(vertices);
    const UcPoint from = Plane(vertices[index]);
    const UcPoint to = Plane(vertices[(index + 1) % n]);
    return GetPolarPoint(from, GetAngle(from, to), distance);
}

HoopHooks HooksOfShape(int shapeCode)
{
    if (shapeCode == kShapeHoop90)
        return HoopHooks::Both90;
    if (shapeCode == kShapeHoop135)
        return HoopHooks::Both135;
    // Any other code, such as `kShapeHoop135And90`, counts as a 135 degree hook at the start only.
    return HoopHooks::Start135;
}

int ShapeOfHooks(HoopHooks hooks)
{
    switch (hooks) {
    case HoopHooks::Both90:
        return kShapeHoop90;
    case HoopHooks::Start135:
        return kShapeHoop135And90;
    // `None` would end up here too, so `SetHoopHookLengths` returns before it asks.
    default:
        return kShapeHoop135;
    }
}

int HookOf(const MbColumnType& type, const StdSettingsDB& settings, int shapeCode, bool second)
{
    // `GetHookLength` is a method of an item, so a temporary one carries just the shape code.
    SectionBarItem probe;
    probe.shapeCode = shapeCode;
    return probe.GetHookLength(settings, MemberKind::Column, type.GetTieBarSize(), second);
}

int DefaultHoopShape(const StdSettingsDB& settings)
{
    return settings.GetKindCodeValue(MemberKind::Column, kPlainSizeKey, kMain);
}

/// The length of each segment, arcs along the arc, rounded to whole millimetres.
UcArrayTemplate<int> SegmentLengths(const PointList& polyline)
{
    UcArrayTemplate<int> lengths;
    for (int i = 0; i + 1 < polyline.GetCount(); ++i) {
        const double bulge = polyline[i].z;
        const double length = bulge != 0 ? GetSegmentLength(Plane(polyline[i]), Plane(polyline[i + 1]), bulge)
                                         : GetDistance(polyline[i], polyline[i + 1]);
        lengths.Add(RoundToInt(length));
    }
    return lengths;
}

/// The closed outline of a band `width` wide about the polyline.
PointList MakeBandOutline(const PointList& path, double width)
{
    // One side forwards and the other backwards give a single loop. The path (0, 0) to (100, 0)
    // with width 20 becomes (0, 10), (100, 10), (100, -10), (0, -10) and back to (0, 10).
    PointList left = OffsetPolyline(path, width / 2);
    PointList right = OffsetPolyline(path, -width / 2);
    PointList band = left;
    for (int i = right.GetCount() - 1; i >= 0; --i)
        band.Add(right[i]);
    if (!band.IsEmpty())
        band.Add(band.GetFirst());
    return band;
}

// Gives the two ends of a tie, or nothing when an edge number is out of range. A cover of 0 leaves
// them on the outline, which is what the offsets are measured on; any other value pulls them in to
// the hoop line.
PointList TiePolyline(const MbColumnType& type, const SectionBarItem& item, double cover)
{
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    if (item.from < 0 || item.from >= n || item.to < 0 || item.to >= n)
        return {};
    UcPoint start = PointOnEdge(vertices, item.from, item.spacing / kThousandths);
    UcPoint end = PointOnEdge(vertices, item.to, item.diameter / kThousandths);
    if (cover != 0) {
        const PointList hoopLine = ColumnSection(type, -cover).GetSectionPoints(ColumnPart::HoopLine);
        // The search goes from the middle of the tie outwards, so that each end is matched with
        // the hoop line on its own side. An end without a hit stays on the outline.
        if (const auto hit = FindPolylineIntersection(GetMidPoint(start, end), start, hoopLine, kTolerance))
            start = hit->point;
        if (const auto hit = FindPolylineIntersection(GetMidPoint(start, end), end, hoopLine, kTolerance))
            end = hit->point;
    }
    return {start, end};
}

int LegLength(const StdSettingsDB& settings, const MbColumnType& type, int stored)
{
    // Values from -990 up are lengths and taken as they are; anything lower is a code that the
    // settings resolve for the tie bar size.
    if (stored >= kFirstNamedLength)
        return stored;
    UcBarSize tie = type.GetTieBarSize();
    return settings.GetLengthByCode(stored, MemberKind::Column, tie);
}

// Gives four points: the end of one leg, the two corners of the base, and the end of the other
// leg. With an anchor entry the legs point towards the anchor vertex; without one they stand to
// the left of the line from `from` to `to`.
PointList UBarPolyline(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& item,
                       double cover)
{
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    if (item.from < 0 || item.from >= n || item.to < 0 || item.to >= n)
        return {};
    UcPoint a = Plane(vertices[item.from]);
    UcPoint b = Plane(vertices[item.to]);
    UcPoint legA;
    UcPoint legB;
    if (const std::optional<UBarAnchor> anchor = GetAnchorEntry(item)) {
        if (anchor->vertex < 0 || anchor->vertex >= n)
            return {};
        const UcPoint v = Plane(vertices[anchor->vertex]);
        // The anchor vertex must be on the left of the base, because the cover offsets below take
        // that side as the inside.
        if (GetPointSide(a, b, v) == LineSide::Right)
            std::swap(a, b);
        // The step from the foot to the vertex is square to the base and gives only the direction
        // of the legs. Their length comes from the anchor entry.
        const UcPoint foot = ProjectPointOnLine(v, a, b);
        const UcPoint shift(v.x - foot.x, v.y - foot.y, 0);
        const UcPoint movedA(a.x + shift.x, a.y + shift.y, 0);
        legA = GetPolarPoint(a, GetAngle(a, movedA), LegLength(settings, type, anchor->legLength));
        legB = {legA.x + b.x - a.x, legA.y + b.y - a.y, 0};
    } else {
        const double direction = GetAngle(a, b) + kHalfPi;
        const double leg = item.GetSegment(1);
        legA = GetPolarPoint(a, direction, leg);
        legB = GetPolarPoint(b, direction, leg);
    }
    // The second leg is also drawn towards the base, so its inside is on the right and its offset
    // is negative. With a = (0, 0), b = (300, 0), legs of 200 and a cover of 30 the result is (30,
    // 200), (30, 30), (270, 30), (270, 200).
    const LineSegment first = OffsetSegment(legA, a, cover);
    const LineSegment second = OffsetSegment(legB, b, -cover);
    const LineSegment base = OffsetSegment(first.end, second.end, cover);
    return {first.start, base.start, base.end, second.start};
}

PointList PartialHoopPolyline(const MbColumnType& type, const SectionBarItem& item, double cover)
{
    // Each corner is an edge number in `values` with a distance along it in `seconds`. Lists of
    // unequal length give no hoop.
    const ItemPositions corners = item.GetPositions();
    if (corners.values.GetCount() != corners.seconds.GetCount())
        return {};
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    PointList points;
    for (int i = 0; i < corners.values.GetCount(); ++i) {
        if (corners.values[i] < 0 || corners.values[i] >= n)
            return {};
        points.Add(PointOnEdge(vertices, corners.values[i], corners.seconds[i]));
    }
    // The direction has to be settled before the offset, since a positive cover goes inwards only
    // on a counter-clockwise outline.
    MakeCounterClockwise(points, Closing::Close);
    return OffsetPolyline(points, cover);
}

PointList FullHoopPolyline(const MbColumnType& type, const SectionBarItem& item, double cover)
{
    const PointList vertices = Vertices(type);
    PointList hoop = OffsetZBulgePolyline(vertices, cover);
    MakeCounterClockwise(hoop, Closing::Close);
    // `from` is the vertex where the hoop starts, and thus where its hooks are. An index the hoop
    // doesn't have leaves the start alone.
    if (item.from != 0 && hoop.IsValidIndex(item.from)) {
        // Kept as a point, because indices change with every turn. The loop stops after one full
        // round at the latest: four turns for a closed list of five points.
        const UcPoint first = hoop[item.from];
        ColumnOutline turned(hoop);
        for (int step = 0; step + 1 < hoop.GetCount() && !IsSamePoint(turned.GetFirst(), first, kTolerance); ++step)
            turned.RotateStart(1);
        hoop = turned;
    }
    return hoop;
}

PointList CapHoopPolyline(const MbColumnType& type, const SectionBarItem& item)
{
    const ItemPositions corners = item.GetPositions();
    if (corners.values.IsEmpty() || corners.values.GetCount() != corners.seconds.GetCount())
        return {};
    // The first stored distance is the inset of the cap and takes the place of the cover; later
    // corners are not used.
    PointList cap = OffsetZBulgePolyline(Vertices(type), corners.seconds.GetFirst());
    MakeCounterClockwise(cap, Closing::Close);
    return cap;
}

// Picks the code for the first standard shape that fits and fills in the segments and angles that
// shape needs. When none fits, the bar keeps the code it came with. The outline is a copy, so
// turning it here changes nothing for the caller.
void SetShapeByOutline(UcRebar& bar, const SectionBarItem& item, ColumnOutline outline)
{
    // Clamped so that it can index the three codes of each shape, which go from 90 degree hooks,
    // through the mixed pair, to 135 degree hooks.
    const int hooks = std::clamp(static_cast<int>(GetHoopHooks(item)), 0, 2);
    const auto pick = [hooks](std::array<int, 3> codes) { return codes[static_cast<std::size_t>(hooks)]; };
    const auto degrees = [](double angle) { return RoundToInt(angle / kDegree); };
    if (outline.IsRectangleOutline()) {
        bar.shapeCode = pick({kShapeHoop90, kShapeHoop135And90, kShapeHoop135});
        // The first and last segments are the hooks. If they differ, the bar takes the code for
        // unequal hooks, and the second length goes into segment 4.
        if (bar.shapeCode == kShapeHoop135And90 && !bar.segments.IsEmpty() &&
            bar.segments.GetFirst() != bar.segments.GetLast()) {
            bar.shapeCode = kShapeHoopUnequalHooks;
            bar.SetSegment(4, bar.segments.GetLast());
        }
    } else if (outline.IsRegularPentagon()) {
        bar.shapeCode = pick({4407, 4408, 4409});
    } else if (outline.IsRegularHexagon()) {
        bar.shapeCode = pick({4421, 4422, 4423});
    } else if (outline.IsOneArcQuad()) {
        bar.shapeCode = pick({4424, 4425, 4426});
        bar.SetSegment(4, item.GetSegment(5));
    } else if (outline.IsTwoArcQuad()) {
        bar.shapeCode = pick({4427, 4428, 4429});
    } else if (outline.IsChamferedRectangle()) {
        bar.shapeCode = pick({4410, 4411, 4412});
        // Must come before the angles are read. The chamfer then is edge 2, so its two corners are
        // vertices 2 and 3.
        outline.RotateChamferedRectangle();
        bar.SetAngle(1, degrees(outline.GetCornerAngle(2)));
        bar.SetAngle(2, degrees(outline.GetCornerAngle(3)));
    } else if (outline.IsRightPentagon()) {
        bar.shapeCode = pick({4418, 4419, 4420});
        outline.RotateRightPentagon();
        bar.SetAngle(1, degrees(outline.GetCornerAngle(1)));
        bar.SetAngle(2, degrees(outline.GetCornerAngle(2)));
    } else if (outline.IsTwoRightQuad()) {
        bar.shapeCode = pick({4430, 4431, 4432});
        outline.RotateTwoRightQuad();
        // The longer of the two sides has to be in segment 3, and the angle goes with it. Lengths
        // of 200 and 350 are stored as 350 and 200, with the angle of vertex 3 in place of that of
        // vertex 2.
        if (bar.GetSegment(3) < bar.GetSegment(5)) {
            const int third = bar.GetSegment(3);
            bar.SetSegment(3, bar.GetSegment(5));
            bar.SetSegment(5, third);
            bar.SetAngle(1, degrees(outline.GetCornerAngle(3)));
        } else {
            bar.SetAngle(1, degrees(outline.GetCornerAngle(2)));
        }
    }
}

/// Two points of the outline that the partial hoop of a T or an L passes through.
std::optional<UcPoint> Cross(const PointList& p, int a, int b, int c, int d)
{
    // The edges are extended without limit, so the crossing may lie inside the column, where the
    // outline has no vertex.
    return GetLineIntersection(p[a], p[b], p[c], p[d], LineExtent::Infinite, kTolerance);
}

void AddPartialHoop(MbColumnType& type, const StdSettingsDB& settings, int shape, const PointList& corners)
{
    // Corners that lie on no edge or its continuation, within the tolerance, add no hoop.
    if (const std::optional<ItemPositions> positions = type.outline.SplitPointsByOutline(corners, kSplitTolerance))
        AddHoopItem(type, settings, kMain, shape, *positions);
}

bool AddTShapeHoops(MbColumnType& type, const StdSettingsDB& settings, int shape)
{
    // Turned as a copy, so an outline that isn't a T stays as it was. It must be stored before
    // hoops are added, as their corners are numbered on the turned outline.
    ColumnOutline outline = type.outline;
    if (!outline.IsTShape() || !outline.RotateTShape())
        return false;
    type.outline = outline;
    const PointList& p = type.outline;
    // Vertex 1 is re-entrant here. With p0 to p7 at (0, 200), (100, 200), (100, 0), (200, 0),
    // (200, 200), (300, 200), (300, 300) and (0, 300), `flange` is (300, 200) and `web` is (100,
    // 200), which completes a hoop of 300 by 100 and one of 100 by 200.
    if (!type.outline.IsReentrantCorner(2)) {
        const auto flange = Cross(p, 0, 1, 5, 6);
        const auto web = Cross(p, 1, 2, 4, 5);
        if (!flange || !web)
            return false;
        AddPartialHoop(type, settings, shape, {p[0], *flange, p[6], p[7]});
        AddPartialHoop(type, settings, shape, {p[3], p[4], *web, p[2]});
    } else {
        // The same two rectangles when vertex 2 is re-entrant: each line is found one number
        // further on.
        const auto flange = Cross(p, 1, 2, 6, 7);
        const auto web = Cross(p, 2, 3, 5, 6);
        if (!flange || !web)
            return false;
        AddPartialHoop(type, settings, shape, {p[0], p[1], *flange, p[7]});
        AddPartialHoop(type, settings, shape, {p[3], p[4], p[5], *web});
    }
    return true;
}

bool AddLShapeHoops(MbColumnType& type, const StdSettingsDB& settings, int shape)
{
    ColumnOutline outline = type.outline;
    if (!outline.IsLShape() || !outline.RotateLShape())
        return false;
    type.outline = outline;
    const PointList& p = type.outline;
    // The re-entrant corner is vertex 3. For (0, 0), (400, 0), (400, 200), (200, 200), (200, 500),
    // (0, 500), `x` is (200, 0) and `y` is (0, 200), so the two hoops overlap in the corner at the
    // origin. p[6] is the closing point, the same as p[0].
    const auto x = Cross(p, 0, 1, 3, 4);
    const auto y = Cross(p, 2, 3, 5, 6);
    if (!x || !y)
        return false;
    AddPartialHoop(type, settings, shape, {p[0], p[1], p[2], *y});
    AddPartialHoop(type, settings, shape, {*x, p[4], p[5], p[0]});
    return true;
}

} // namespace

void SetStartOffset(SectionBarItem& tie, double millimetres)
{
    // An offset of 125.5 mm is stored as 125500.
    tie.spacing = RoundToInt(millimetres * kThousandths);
}

void SetEndOffset(SectionBarItem& tie, double millimetres)
{
    // A tie has its bar size elsewhere: `diameter` holds the offset along the edge `to`.
    tie.diameter = RoundToInt(millimetres * kThousandths);
}

std::optional<UBarAnchor> GetAnchorEntry(const SectionBarItem& item)
{
    const std::optional<QString> entry = item.GetTextPart(kAnchorTag);
    if (!entry)
        return std::nullopt;
    // The first character is the tag itself. "@3,200,150" reads as vertex 3, leg length 200 and
    // value 150; any other number of parts counts as no anchor.
    const QStringList parts = entry->mid(1).split(u',');
    if (parts.size() != kAnchorParts)
        return std::nullopt;
    return UBarAnchor{ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2])};
}

void SetAnchorEntry(SectionBarItem& item, const UBarAnchor& anchor)
{
    item.SetTextPart(kAnchorTag, u"%1,%2,%3"_s.arg(anchor.vertex).arg(anchor.legLength).arg(anchor.value));
}

std::optional<UBarAnchor> GetAddedBar(const MbColumnType& type, int item)
{
    // Only hoops with an anchor entry count, so a U-bar from `AddUBarBetween` gives nothing.
    if (item < 0 || item >= type.barItems.GetCount() || !type.barItems[item].IsHoop())
        return std::nullopt;
    return GetAnchorEntry(type.barItems[item]);
}

bool SetAddedBar(MbColumnType& type, int item, int length, int spacing)
{
    std::optional<UBarAnchor> bar = GetAddedBar(type, item);
    if (!bar)
        return false;
    // Changes the anchor entry only. The drawn legs follow it at once, while the item's segments
    // keep their lengths.
    bar->legLength = length;
    bar->value = spacing;
    SetAnchorEntry(type.barItems[item], *bar);
    return true;
}

PointList GetItemPolyline(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& item,
                          double cover)
{
    // The order of the tests matters: ties and caps are known by letter, U-bars by shape code,
    // partial hoops by their text part, and whatever remains is a hoop round the whole outline.
    if (item.letter == kTieX)
        return TiePolyline(type, item, cover);
    if (item.letter == kCap)
        return CapHoopPolyline(type, item);
    if (item.shapeCode == kShapeU)
        return UBarPolyline(type, settings, item, cover);
    if (item.GetTextPart(u'P'))
        return PartialHoopPolyline(type, item, cover);
    return FullHoopPolyline(type, item, cover);
}

PointList MakeHookedHoopBand(const PointList& hoop, HoopHooks hooks, double width, double scale)
{
    PointList path = hoop;
    const BulgeList bulges = SplitBulgesFromZ(path);
    path = DividePolyline(path, bulges, kHookDivision);
    MakeCounterClockwise(path, Closing::AsGiven);
    // Without the closing point the path is open and has two ends for the hooks. Fewer than three
    // points make no band.
    if (path.GetCount() >= 2 && IsSamePoint(path.GetFirst(), path.GetLast(), kTolerance))
        path.RemoveAt(path.GetCount() - 1);
    if (path.GetCount() < 3)
        return {};
    if (hooks != HoopHooks::None) {
        const bool longStart = hooks == HoopHooks::Start135 || hooks == HoopHooks::Both135;
        const bool longEnd = hooks == HoopHooks::Both135;
        // Taken before the first point moves. That point is pushed back, away from the next one,
        // so that the hook starts beyond the corner.
        const double startDirection = GetAngle(path[0], path[1]);
        path[0] = GetPolarPoint(path[0], startDirection + kPi, width * (longStart ? kLongHookBack : kShortHookBack) * scale);
        // The leg turns left, into a counter-clockwise hoop. At width 20 and scale 1 a 135 degree
        // hook starts 90 behind the corner and has a leg of 250; a 90 degree one has 50 and 180.
        path.InsertAt(0, GetPolarPoint(path[0], startDirection + (longStart ? kPi / 4 : kHalfPi),
                                       (longStart ? kLongHookLeg : kShortHookLeg) * scale));
        const int last = path.GetCount() - 1;
        // This direction looks back along the path, so the inside is now on the right and the hook
        // angle is subtracted.
        const double endDirection = GetAngle(path[last], path[last - 1]);
        path[last] = GetPolarPoint(path[last], endDirection + kPi, width * (longEnd ? kLongHookBack : kShortHookBack) * scale);
        path.Add(GetPolarPoint(path[last], endDirection - (longEnd ? kPi / 4 : kHalfPi),
                               (longEnd ? kLongHookLeg : kShortHookLeg) * scale));
    }
    return MakeBandOutline(path, width);
}

// Makes one rectangle for each hoop with an anchor entry, between its base and the parallel
// through the anchor vertex. Items with a number out of range are passed over.
UcPolySet GetAnchoredTieQuads(const MbColumnType& type)
{
    UcPolySet quads;
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    for (const SectionBarItem& item : type.barItems) {
        const std::optional<UBarAnchor> anchor = item.IsHoop() ? GetAnchorEntry(item) : std::nullopt;
        if (!anchor || item.from < 0 || item.from >= n || item.to < 0 || item.to >= n || anchor->vertex < 0 ||
            anchor->vertex >= n)
            continue;
        UcPoint a = Plane(vertices[item.from]);
        UcPoint b = Plane(vertices[item.to]);
        const UcPoint v = Plane(vertices[anchor->vertex]);
        // Keeps the vertex to the left, as in `UBarPolyline`. For a = (0, 0), b = (300, 0) and the
        // vertex (100, 200) the shift is (0, 200) and the quad is (0, 200), (0, 0), (300, 0),
        // (300, 200).
        if (GetPointSide(a, b, v) == LineSide::Right)
            std::swap(a, b);
        const UcPoint foot = ProjectPointOnLine(v, a, b);
        const UcPoint shift(v.x - foot.x, v.y - foot.y, 0);
        quads.AddQuad({a.x + shift.x, a.y + shift.y, 0}, a, b, {b.x + shift.x, b.y + shift.y, 0});
    }
    return quads;
}

void SetHoopHookLengths(const MbColumnType& type, const StdSettingsDB& settings, SectionBarItem& item)
{
    if (GetHoopHooks(item) == HoopHooks::None)
        return;
    const int shape = ShapeOfHooks(GetHoopHooks(item));
    // The first and last entries are written below, so there must be at least one.
    if (item.segments.IsEmpty())
        item.segments.Add(0);
    item.segments.GetFirst() = HookOf(type, settings, shape, false);
    item.segments.GetLast() = HookOf(type, settings, shape, true);
}

void AssignHoopShapeCode(const MbColumnType& type, const StdSettingsDB& settings, UcRebar& bar,
                         const SectionBarItem& item)
{
    static_cast<UcBarGeo&>(bar) = item;
    // `AddHoopItem` stores hook lengths as negative numbers, while the bar wants plain lengths.
    // The marker for an unset length must stay as it is.
    for (int& length : bar.segments) {
        if (length != kUnsetLength)
            length = std::abs(length);
    }
    bar.shapeCode = item.shapeCode;
    if (!type.IsPolygon())
        return;
    PointList polyline = GetItemPolyline(type, settings, item, GetCover(settings));
    if (polyline.GetCount() < 3)
        return;
    // The shape tests expect a closed outline, and a U-bar's polyline is open.
    if (!IsSamePoint(polyline.GetFirst(), polyline.GetLast(), kTolerance))
        polyline.Add(polyline.GetFirst());
    SetShapeByOutline(bar, item, ColumnOutline(polyline));
}

void InsertHoopItem(MbColumnType& type, SectionBarItem item)
{
    // Keeps the hoops together at the front of the list. The items behind the new hoop move up by
    // one, so indices held from before no longer fit them.
    int index = 0;
    while (index < type.barItems.GetCount() && type.barItems[index].IsHoop())
        ++index;
    type.barItems.InsertAt(index, std::move(item));
}

void AddHoopItem(MbColumnType& type, const StdSettingsDB& settings, char16_t letter, int shapeCode,
                 const ItemPositions& corners)
{
    // The hooks come from the settings' standard hoop, whatever `shapeCode` says.
    const int standard = DefaultHoopShape(settings);
    const int h0 = HookOf(type, settings, standard, false);
    const int h1 = HookOf(type, settings, standard, true);
    SectionBarItem item;
    item.Set(letter, 0, 0, shapeCode);
    item.spacing = static_cast<int>(HooksOfShape(standard));
    // Must be set before the polyline is asked for, since it decides which hoop is built. With
    // fewer than two corners the item goes round the whole outline.
    if (corners.values.GetCount() > 1)
        item.SetPositions(corners);
    const PointList polyline = GetItemPolyline(type, settings, item, GetCover(settings));
    // The segments are the first hook, the sides, then the second hook. A column of 400 by 600
    // with a cover of 30 and hooks of 100 gives -100, 340, 540, 340, 540, -100.
    item.segments = {-h0};
    for (const int length : SegmentLengths(polyline))
        item.segments.Add(length);
    item.segments.Add(-h1);
    InsertHoopItem(type, std::move(item));
}

void BuildDefaultHoops(MbColumnType& type, const StdSettingsDB& settings)
{
    // Every hoop goes, added U-bars included; ties stay. If the T or L can't be split into its
    // rectangles, one hoop round the whole outline takes their place.
    type.barItems.RemoveIf([](const SectionBarItem& item) { return item.IsHoop(); });
    const int shape = DefaultHoopShape(settings);
    const SectionShapeCode code = type.outline.GetShapeCode();
    if (code == SectionShapeCode::TShape && AddTShapeHoops(type, settings, shape))
        return;
    if (code == SectionShapeCode::LShape && AddLShapeHoops(type, settings, shape))
        return;
    AddHoopItem(type, settings, kMain, 0);
}

bool AddUBarBetween(MbColumnType& type, const StdSettingsDB& settings, int a, int b, int legLength)
{
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    if (a < 0 || a >= n || b < 0 || b >= n)
        return false;
    const int cover = GetCover(settings);
    const UcPoint pa = Plane(vertices[a]);
    const UcPoint pb = Plane(vertices[b]);
    // Tests a point one cover to the left of the base. In a square of side 400 with its corner at
    // the origin, the base from (0, 0) to (400, 0) gives (200, 30), which is inside. Taken the
    // other way it gives (200, -30), so the ends are swapped and the legs point into the column.
    const UcPoint probe = GetPolarPoint(GetMidPoint(pa, pb), GetAngle(pa, pb) + kHalfPi, cover);
    SectionBarItem item;
    const bool inside = TestPointInPolygon(probe, vertices, kTolerance) != PointLocation::Outside;
    item.Set(kMain, inside ? a : b, inside ? b : a, kShapeU);
    item.spacing = static_cast<int>(HoopHooks::None);
    // The base loses the cover at both ends: 400 with a cover of 30 becomes 340.
    item.segments = {legLength, GetRoundedDistance(pa, pb) - 2 * cover};
    InsertHoopItem(type, std::move(item));
    return true;
}

bool AddUBarToVertex(MbColumnType& type, const StdSettingsDB& settings, int a, int b, const UBarAnchor& anchor)
{
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    if (a < 0 || a >= n || b < 0 || b >= n || anchor.vertex < 0 || anchor.vertex >= n)
        return false;
    const int cover = GetCover(settings);
    const UcPoint pa = Plane(vertices[a]);
    const UcPoint pb = Plane(vertices[b]);
    const UcPoint v = Plane(vertices[anchor.vertex]);
    // The distance from the vertex square to the base. The ends need no swapping here, because
    // `UBarPolyline` turns them by the anchor. A reach of 200 with a cover of 30 gives a first
    // segment of 170, while the drawn leg takes its length from the anchor entry.
    const int reach = GetRoundedDistance(v, ProjectPointOnLine(v, pa, pb));
    SectionBarItem item;
    item.Set(kMain, a, b, kShapeU);
    item.spacing = static_cast<int>(HoopHooks::None);
    item.segments = {reach - cover, GetRoundedDistance(pa, pb) - 2 * cover};
    SetAnchorEntry(item, anchor);
    InsertHoopItem(type, std::move(item));
    return true;
}

bool IsLineOnBar(const UcCurve& line, const UcPolySet& bars, double barSize)
{
    // Only the middle of the line is tested, against a square about each bar: for a bar size of
    // 40, up to 20 away in x and in y. Line and bars must be in the same coordinates.
    const UcPoint middle = GetMidPoint(line.start, line.end);
    for (int i = 0; i < bars.GetCount(); ++i) {
        for (const UcPoint& bar : bars[i]) {
            if (std::abs(bar.x - middle.x) <= barSize / 2 && std::abs(bar.y - middle.y) <= barSize / 2)
                return true;
        }
    }
    return false;
}

void AddTiesFromLines(MbColumnType& type, const StdSettingsDB& settings, PointSpan drawn, const UcCurveArray& lines,
                      double barSize, const UcPolySet& bars)
{
    const int shape = settings.GetKindCodeValue(MemberKind::Column, kPlainSizeKey, kTieX);
    const int g = HookOf(type, settings, shape, false);
    const int h = HookOf(type, settings, shape, true);
    // A tie with 135 degree hooks has `h` at both ends, the mixed one `g` first and `h` last, and
    // any other shape `g` at both.
    const int firstLeg = shape == kShapeTie135 ? h : g;
    const int lastLeg = shape == kShapeTie90And135 || shape == kShapeTie135 ? h : g;
    const int cover = GetCover(settings);
    const Extents extents = GetExtents(drawn);
    // The drawn outline lies anywhere in the drawing, while the type's vertices are about the
    // section's centre, so each line is shifted by this point.
    const UcPoint centre = extents.Center();
    const PointList vertices = Vertices(type);
    for (const UcCurve& drawnLine : lines) {
        const UcPoint p(drawnLine.start.x - centre.x, drawnLine.start.y - centre.y, 0);
        const UcPoint q(drawnLine.end.x - centre.x, drawnLine.end.y - centre.y, 0);
        // Drops lines shorter than two bar sizes, and lines that belong to the symbol of a bar.
        // The bars are in drawing coordinates, so this test takes the unshifted line.
        if (GetDistance(p, q) < 2 * barSize || (bars.GetCount() > 0 && IsLineOnBar(drawnLine, bars, barSize)))
            continue;
        const std::optional<int> startEdge = FindNearestSegment(vertices, p);
        const std::optional<int> endEdge = FindNearestSegment(vertices, q);
        // A tie has to span two different edges.
        if (!startEdge || !endEdge || *startEdge == *endEdge)
            continue;
        const auto edgeStart = [&](int edge) { return Plane(vertices[edge]); };
        const auto edgeEnd = [&](int edge) { return Plane(vertices[edge + 1]); };
        // The line is lengthened or cut to meet both edges, so it need not be drawn exactly up to
        // the outline. Arc edges count as their chords.
        const auto start = GetLineIntersection(p, q, edgeStart(*startEdge), edgeEnd(*startEdge), LineExtent::Infinite,
                                               kTolerance);
        if (!start)
            continue;
        const auto end = GetLineIntersection(*start, q, edgeStart(*endEdge), edgeEnd(*endEdge), LineExtent::Infinite,
                                             kTolerance);
        if (!end || IsSamePoint(*start, *end, 1))
            continue;
        SectionBarItem tie;
        tie.Set(kTieX, *startEdge, *endEdge, shape);
        // Offsets are measured from the start of each edge, just as `TiePolyline` reads them back.
        SetStartOffset(tie, GetDistance(edgeStart(*startEdge), *start));
        SetEndOffset(tie, GetDistance(edgeStart(*endEdge), *end));
        // With a cover of 0 this is the length from edge to edge; the cover then comes off at both
        // ends, so 400 with a cover of 30 gives 340. Segments that would be 0 are left unset.
        const PointList polyline = TiePolyline(type, tie, 0);
        const int length = polyline.GetCount() == 2 ? GetRoundedDistance(polyline[0], polyline[1]) : 0;
        tie.segments.RemoveAll();
        if (firstLeg != 0)
            tie.SetSegment(1, firstLeg);
        if (length != 2 * cover)
            tie.SetSegment(2, length - 2 * cover);
        if (lastLeg != 0)
            tie.SetSegment(3, lastLeg);
        // Ties go to the end of the list, behind the hoops that `InsertHoopItem` keeps at the
        // front.
        type.barItems.Add(std::move(tie));
    }
}

bool ShiftItem(const MbColumnType& type, const StdSettingsDB& settings, SectionBarItem& item, double step,
               TieShift mode)
{
    const PointList vertices = Vertices(type);
    const int n = VertexCount(vertices);
    if (item.letter != kTieX) {
        if (!item.IsHoop() || GetHoopHooks(item) == HoopHooks::None || n == 0)
            return false;
        // For a hoop only the sign of `step` counts: the start moves by one vertex and wraps
        // round. With four vertices, one step back from 0 gives (-1 + 4) % 4 = 3.
        item.from = ((item.from + (step > 0 ? 1 : -1)) % n + n) % n;
        return true;
    }
    if (mode == TieShift::Reverse) {
        std::swap(item.from, item.to);
        // The offsets belong to the edges, so they change places together with them.
        std::swap(item.spacing, item.diameter);
        return true;
    }
    // Also checks both edge numbers, which the vertex lookups below rely on.
    const PointList ends = TiePolyline(type, item, 0);
    if (ends.GetCount() != 2)
        return false;
    const LineSegment moved = OffsetSegment(ends[0], ends[1], step);
    const UcPoint startA = Plane(vertices[item.from]);
    const UcPoint startB = Plane(vertices[(item.from + 1) % n]);
    const UcPoint endA = Plane(vertices[item.to]);
    const UcPoint endB = Plane(vertices[(item.to + 1) % n]);
    const auto newStart = GetLineIntersection(moved.start, moved.end, startA, startB, LineExtent::Infinite, kTolerance);
    const auto newEnd = GetLineIntersection(moved.start, moved.end, endA, endB, LineExtent::Infinite, kTolerance);
    const bool moveStart = mode == TieShift::BothEnds || mode == TieShift::Start;
    const bool moveEnd = mode == TieShift::BothEnds || mode == TieShift::End;
    // Everything is checked before the item is touched, so a refused shift leaves it unchanged. An
    // end that isn't to move is not checked, and one that is must stay on its own edge.
    if ((moveStart && (!newStart || !IsProjectionOnSegment(*newStart, startA, startB, kTolerance))) ||
        (moveEnd && (!newEnd || !IsProjectionOnSegment(*newEnd, endA, endB, kTolerance))))
        return false;
    if (moveStart)
        SetStartOffset(item, GetDistance(startA, *newStart));
    if (moveEnd)
        SetEndOffset(item, GetDistance(endA, *newEnd));
    // Moving one end alone makes the tie slant, and a parallel shift between slanting edges
    // changes its length too, so it is measured again.
    if (const PointList shifted = TiePolyline(type, item, 0); shifted.GetCount() == 2)
        item.SetSegment(2, GetRoundedDistance(shifted[0], shifted[1]) - 2 * GetCover(settings));
    return true;
}

} // namespace kestrane
