/*
 * Lays out bar chairs in a grid over a slab area, draws them as crosses, and tags and stores them.
 * An area frame supplies the outline and a base line; LayOutChairGrid fits a rectangle along a
 * direction around the outline and keeps the grid points that lie inside. AddChairSymbols then
 * draws a cross at each point it is given, while MergeChairBars and AddChairTags turn bars into a
 * column of tags. The settings file carries the dialog's own values in the head of the stored bar,
 * so packing and unpacking must stay in step.
 */
#include "shop/slab/chair_grid.h"

#include "barlist/bar_list.h"
#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/extents.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/archive.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array kDefaultDimensions{100, 200, 300};
constexpr int kDefaultSpacing = 2000;
constexpr std::array kTagScales{100, 200, 300, 400, 500};
constexpr double kFitTolerance = 0.1;
constexpr double kInsideTolerance = 1.0;
/// The first side of the grid's frame before it is fitted to the area.
constexpr double kFrameStep = 100;
/// The half size of a cross, in text heights; its line width in units of the scale.
constexpr double kCrossSize = 0.75;
constexpr double kCrossWidth = 0.5;
/// Tags read along x, justified bottom right, two text heights apart.
constexpr int kTagJustification = 3;
constexpr double kEnvironmentWidth = -1;
constexpr double kTagStep = 2;
const QString kMemberName = u"-"_s;

/// The segment stretched along its line over the feet of all points, then moved sideways onto the point
/// farthest on `side` of it.
void FitLineToPolygon(PointSpan polygon, UcPoint& a, UcPoint& b, LineSide side)
{
    // Example: a = (0, 0), b = (100, 0), side Right, and points with x from -50 to 400 and a
    // lowest y of -30. That gives first = -50, last = 400 and shift = 30, so the segment becomes
    // (-50, -30) to (400, -30). It can grow but not shrink, because first starts at 0 and last at
    // the old length. The ends must differ to give a direction.
    const UcPoint u = GetUnitVector(a, b);
    const UcPoint left(-u.y, u.x);
    double first = 0;
    double last = GetDistance(a, b);
    double shift = 0;
    const double sign = side == LineSide::Left ? 1 : -1;
    for (const UcPoint& p : polygon) {
        const UcPoint d = p - a;
        first = std::min(first, d.Dot(u));
        last = std::max(last, d.Dot(u));
        shift = std::max(shift, sign * d.Dot(left));
    }
    // Tiny offsets count as rounding, so a segment already on the outline stays on its line.
    if (shift < kFitTolerance)
        shift = 0;
    const UcPoint move = left * (sign * shift);
    const UcPoint start = a + u * first + move;
    // Both ends are measured from the old a, so a is replaced last.
    b = a + u * last + move;
    a = start;
}

/// `count` points from `start` to `end`: both ends and the points `spacing` apart from the start between,
/// the rest falling into the last interval; a single point in the middle for a count of 1 or less.
void PlaceBarPoints(const UcPoint& start, const UcPoint& end, double spacing, int count,
                    std::vector<UcPoint>& points)
{
    if (count <= 1) {
        points.push_back(GetMidPoint(start, end));
        return;
    }
    // The caller's count has to suit the length, as the inner points are not checked against the
    // end. A length of 1000 with spacing 300 and count 5 gives 0, 300, 600, 900 and 1000.
    const UcPoint u = GetUnitVector(start, end);
    points.push_back(start);
    for (int i = 1; i < count - 1; ++i)
        points.push_back(start + u * (i * spacing));
    points.push_back(end);
}

bool IsInside(const UcPoint& p, PointSpan outline)
{
    // A point on the edge counts as inside, so it is kept on the area's outline but dropped on an
    // opening's.
    return TestPointInPolygon(p, outline, kInsideTolerance) != PointLocation::Outside;
}

int GetBaseShape(int shapeCode)
{
    // A built-in code is its own base.
    const int base = GetShapeCatalogue().GetBaseShapeCode(shapeCode);
    return base == kShapeNone || base == 0 ? shapeCode : base;
}

UcBarHead PackHead(const ChairSettings& s)
{
    // The head's fields serve as mere carriers here: memberKind holds the tag scale and barKind
    // the draw method. UnpackHead reads the same fields back.
    UcBarHead head;
    head.memberKind = static_cast<MemberKind>(s.tagScale);
    head.barKind = static_cast<BarKind>(s.drawMethod);
    head.multiplierCode = s.chairScaleCode;
    return head;
}

void UnpackHead(ChairSettings& s)
{
    s.tagScale = static_cast<int>(s.bar.head.memberKind);
    // A stored value other than Polyline is read as Box, so an unknown number cannot become an
    // invalid draw method.
    s.drawMethod = static_cast<int>(s.bar.head.barKind) == static_cast<int>(ChairArea::Polyline)
                       ? ChairArea::Polyline
                       : ChairArea::Box;
    s.chairScaleCode = s.bar.head.multiplierCode;
    // The carried values are cleared once read, or the bar would keep a tag scale as its member
    // kind.
    s.bar.head = UcBarHead();
    if (std::ranges::find(kTagScales, s.tagScale) == kTagScales.end())
        s.tagScale = kTagScales[0];
}

} // namespace

bool IsChairOneShape(int shapeCode)
{
    return shapeCode >= kChairShape && shapeCode <= kLastChairOneShape;
}

QString GetChairMark(int baseShapeCode)
{
    return baseShapeCode >= kChairShape && baseShapeCode <= kChairTwoShape ? u"우마철근"_s : u"폭고정근"_s;
}

int ChairSettings::GetSymbolScale() const
{
    if (chairScaleCode == kNoChairScale)
        return kNoChairScale;
    constexpr int kDigits = 10;
    // The part above the last digit is the scale less one: code 21 gives 21 / 10 + 1 = 3, and a
    // code below 10 gives 1.
    return chairScaleCode < kDigits ? 1 : chairScaleCode / kDigits + 1;
}

void ChairSettings::SetSymbolScale(int scale)
{
    constexpr int kDigits = 10;
    // The last digit survives a change of scale only when it is 1: with scale 5, code 21 becomes
    // 41 and code 23 becomes 40. A scale of 0 or less drops the digit as well.
    const int digit = chairScaleCode % kDigits == 1 ? 1 : 0;
    chairScaleCode = scale > 0 ? (scale - 1) * kDigits + digit : kNoChairScale;
}

void ChairSettings::SwitchShape(int shapeCode)
{
    // Asking for kChairShape leaves any shape of the chair-one range as it is, so a variant is not
    // reset to the basic code.
    const bool same = shapeCode == kChairShape ? IsChairOneShape(bar.shapeCode) : shapeCode == bar.shapeCode;
    if (same)
        return;
    // The dimensions are read before RemoveAll empties the segments.
    std::array<int, 3> abc{};
    for (int i = 0; i < 3; ++i) {
        const int value = bar.GetSegment(i + 1);
        abc[i] = value != 0 ? value : kDefaultDimensions[i];
    }
    bar.shapeCode = shapeCode;
    bar.segments.RemoveAll();
    for (int i = 0; i < 3; ++i)
        bar.SetSegment(i + 1, abc[i]);
    // The five-segment shape is symmetrical: 100, 200, 300 continues with 200, 100.
    if (shapeCode == kChairTwoShape) {
        bar.SetSegment(4, abc[1]);
        bar.SetSegment(5, abc[0]);
    }
}

bool ChairSettings::operator==(const ChairSettings& other) const
{
    // The bar is compared by chosen fields; a difference in its head alone leaves two settings
    // equal.
    return bar.shapeCode == other.bar.shapeCode && bar.segments == other.bar.segments &&
           bar.spacing == other.bar.spacing && bar.count == other.bar.count &&
           bar.barSize == other.bar.barSize && tagScale == other.tagScale && drawMethod == other.drawMethod &&
           chairScaleCode == other.chairScaleCode && innerRegion == other.innerRegion &&
           endClearanceOn == other.endClearanceOn && endClearanceX == other.endClearanceX &&
           endClearanceY == other.endClearanceY;
}

ChairSettings MakeDefaultChairSettings()
{
    ChairSettings s;
    s.bar = UcRebar(UcBarHead(), UcBarSize(), kChairShape, kDefaultSpacing);
    s.bar.spacing = kDefaultSpacing;
    for (int i = 0; i < 3; ++i)
        s.bar.SetSegment(i + 1, kDefaultDimensions[i]);
    return s;
}

ChairAreaFrame MakeCornerArea(const UcPoint& corner1, const UcPoint& corner2)
{
    PointList area = MakeRectPolygon(corner1, corner2);
    return {area, area[0], area[1]};
}

ChairAreaFrame MakeSideArea(UcPoint a, UcPoint b, const UcPoint& side)
{
    // The base line is turned to the reading direction first, so the side test below refers to the
    // turned line.
    if (IsAngleReadReversed(GetAngle(a, b)))
        std::swap(a, b);
    const UcPoint d = side - ProjectPointOnLine(side, a, b);
    UcPoint a2 = a + d;
    UcPoint b2 = b + d;
    // The returned base line has the area on its left. With a = (0, 0), b = (1000, 0) and side =
    // (300, -400), d is (0, -400) and the side is Right, so the base line becomes (0, -400) to
    // (1000, -400).
    if (GetPointSide(a, b, side) == LineSide::Right) {
        std::swap(a, a2);
        std::swap(b, b2);
    }
    return {PointList{a, b, b2, a2, a}, a, b};
}

UcPoint FindAreaOrigin(PointSpan area)
{
    // The corner of the bounding box may lie off a slanted or notched area, so the vertex nearest
    // to it is taken; the corner itself serves when no vertex is found.
    const Extents box = GetExtents(area);
    const std::optional<int> nearest = FindNearestPointIndex(box.min, area);
    return nearest ? area[static_cast<std::size_t>(*nearest)] : box.min;
}

std::optional<std::vector<UcPoint>> LayOutChairGrid(const UcPoint& origin, const UcPoint& direction,
                                                    PointSpan area, const ChairSettings& settings,
                                                    const UcPolySet& openings)
{
    const double sx = settings.GetSpacingAlong();
    const double sy = settings.GetSpacingAcross();
    // Nothing to lay out gives an empty list, while too many points give nullopt, so a caller can
    // tell the two apart.
    if (sx < 1 || sy < 1 || area.empty())
        return std::vector<UcPoint>();
    // The frame of the area's bounding rectangle along the direction: A its corner, e and f its sides.
    const double t = GetAngle(origin, direction);
    UcPoint a = origin;
    UcPoint b = GetPolarPoint(a, t, kFrameStep);
    // This fit puts the area on the left of a-b and moves a to its near end. The second side must
    // start from that moved a, so the order matters. The frame also spans the origin and is at
    // least kFrameStep long each way.
    FitLineToPolygon(area, a, b, LineSide::Right);
    UcPoint c = GetPolarPoint(a, t + std::numbers::pi / 2, kFrameStep);
    FitLineToPolygon(area, a, c, LineSide::Left);
    const double e = GetDistance(a, b);
    const double f = GetDistance(a, c);
    const UcPoint u = GetUnitVector(a, b);

    const double clearX = settings.endClearanceOn ? settings.endClearanceX : 0;
    const double clearY = settings.endClearanceOn ? settings.endClearanceY : 0;
    // A negative extension shortens the segment at both ends, matching the two clearances taken
    // off e and f in the counts below.
    const LineSegment bottom = ExtendSegment(a, b, -clearX);
    const LineSegment top = ExtendSegment(c, c + u * e, -clearX);
    const LineSegment left = ExtendSegment(bottom.start, top.start, -clearY);
    const LineSegment right = ExtendSegment(bottom.end, top.end, -clearY);
    const int nx = GetBarCount(e - 2 * clearX, sx);
    const int ny = GetBarCount(f - 2 * clearY, sy);
    // The product is widened before multiplying so that it cannot overflow an int. The limit
    // applies to the whole frame, including points that the area or an opening would drop, and is
    // tested before a point is built.
    if (static_cast<long long>(nx) * ny > kMaxChairPoints)
        return std::nullopt;

    std::vector<UcPoint> along, across;
    PlaceBarPoints(left.start, right.start, sx, nx, along);
    PlaceBarPoints(left.start, left.end, sy, ny, across);
    std::vector<UcPoint> points;
    for (const UcPoint& y : across) {
        for (const UcPoint& x : along) {
            const UcPoint p = x + (y - across.front());
            if (!IsInside(p, area))
                continue;
            // Openings cut points out only while innerRegion is on.
            if (settings.innerRegion &&
                std::ranges::any_of(openings, [&](const PointList& opening) { return IsInside(p, opening); }))
                continue;
            points.push_back(p);
        }
    }
    return points;
}

void DrawChair(QoEntMake& maker, const UcRebar& bar, const UcPoint& point)
{
    // The symbol stands for a single bar, so its data gets a count of 1 and an empty head; the
    // copy leaves the caller's bar untouched.
    UcRebar copy = bar;
    copy.head = UcBarHead();
    copy.count = 1;
    UcSRebarTag tag(copy, maker);
    tag.maker.SetScaleValue(maker.scale);
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = GetDrawingEnvironment().GetBarColor(bar.barSize);
    const double h = kCrossSize * maker.GetTextHeight();
    // The path returns through the middle, so both strokes form one polyline and the bar's data
    // needs just one entity. The cross is 1.5 text heights wide.
    const PointList cross{{point.x - h, point.y - h},
                          {point.x + h, point.y + h},
                          point,
                          {point.x - h, point.y + h},
                          {point.x + h, point.y - h}};
    UcEnt* symbol = maker.AddPolyline(cross, false, kCurrentColor, kCrossWidth * maker.scale);
    tag.WriteXData(*symbol);
    maker.Append(tag.maker);
}

void AddChairSymbols(QoEntMake& maker, std::span<const UcPoint> points, const ChairSettings& settings)
{
    // A scale of none still draws the smallest symbols.
    maker.SetScale(std::max(settings.GetSymbolScale(), 1));
    for (const UcPoint& point : points)
        DrawChair(maker, settings.bar, point);
}

std::vector<UcRebar> MergeChairBars(std::span<const UcRebar> bars)
{
    UcBarList list;
    for (const UcRebar& bar : bars)
        list.AddRebar(bar, MergeMode::Like);
    std::vector<UcRebar> merged;
    // The items are copied out because the list, which is local, ends with this function.
    for (const UcRebar* item : list.GetItems())
        merged.push_back(*item);
    return merged;
}

void AddChairTags(QoEntMake& maker, std::span<const UcRebar> bars, UcPoint point)
{
    maker.SetLayer(EntClass::Rebar);
    const double e = maker.GetTextHeight();
    for (const UcRebar& bar : bars) {
        UcSRebarTag tag(bar, maker);
        tag.bar.SetMemberName(kMemberName);
        const QString mark = GetChairMark(GetBaseShape(bar.shapeCode));
        tag.bar.SetMark(mark.isEmpty() ? u" "_s : mark);
        tag.tagShape = 1;
        tag.BuildAtAngle(point, 0, kTagJustification, kEnvironmentWidth);
        maker.Append(tag.maker);
        // The point is the function's own copy. With a text height of 300, the tags stand at y, y
        // - 600 and y - 1200.
        point.y -= kTagStep * e;
    }
}

bool LoadChairSettings(const QString& path, ChairSettings& settings)
{
    ArchiveReader reader = ArchiveReader::FromFile(path);
    // Reading goes into a copy, so a failed read leaves the caller's settings as they were.
    ChairSettings read = settings;
    if (reader.ReadHeader(kChairHeader) && read.bar.Load(reader))
        reader.Read(read.innerRegion, read.endClearanceX, read.endClearanceY, read.endClearanceOn);
    if (!reader.IsOk())
        return false;
    UnpackHead(read);
    settings = read;
    return true;
}

bool SaveChairSettings(const QString& path, const ChairSettings& settings)
{
    // The order of writing is the order in which LoadChairSettings reads: header, bar,
    // innerRegion, the two clearances, then their switch. A change on one side needs the same
    // change on the other.
    ArchiveWriter writer;
    writer.WriteString(kChairHeader);
    UcRebar stored = settings.bar;
    // The dialog's own values travel in the bar's head.
    stored.head = PackHead(settings);
    stored.Store(writer);
    writer.Write(settings.innerRegion, settings.endClearanceX, settings.endClearanceY,
                 settings.endClearanceOn);
    return writer.SaveToFile(path);
}

} // namespace kestrane
