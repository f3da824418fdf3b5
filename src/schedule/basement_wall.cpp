// The added bars and shear zones of basement outer walls, and the outlines of their previews.
#include "base/floor_code.h"
#include "base/number_format.h"
#include "geometry/outlines.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "platform/strings.h"
#include "schedule/wall_type.h"
#include "settings/floor_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

// The grade that `GetSize` fills in before the settings may replace it.
constexpr int kPlainGrade = 30;
/// A width in this mode is kept negated.
constexpr double kSectionFrameWidth = 500;
/// A bar that reaches this far past the top of a segment ends at the top.
constexpr double kLongestOverrun = 1500;
constexpr double kQuarter = 0.25;
constexpr double kThird = 0.3333;
// Ratios of about 0.24 to 0.26 are shown as L / 4, and those of about 0.323 to 0.343 as L / 3.
constexpr double kNamedRatioSlack = 0.01;
constexpr int kRatioDecimals = 4;
constexpr double kSpanRoundingOffset = 0.05;
/// In the elevation view the faces stand this far left of the middle and this far apart.
constexpr double kElevationFaceOffset = 100;
constexpr double kElevationThickness = 200;
// Stands in for the thickness in the section when an entry has none above zero.
constexpr double kPreviewThickness = 500;
constexpr double kSlabStubX = 1700;
constexpr double kInnerBarInset = 50;
constexpr double kOuterBarInset = 40;
constexpr double kBarLineLeg = 600;
constexpr double kZoneCutReach = 1000;
constexpr int kFirstFloor = 1;

enum ZoneKind { kWholeWidth = 0, kLeftEnd = 1, kRightEnd = 2 };
enum PreviewOutline { kElevationFrame = 0, kSection = 1, kInnerBarLine = 11, kOuterBarLine = 21 };

// Below 1 the value is a share of the length, from 1 on it is the width itself: 0.25 of 4000 gives
// 1000, while 900 stays 900. So 1 means a width of 1, not the whole length.
double EndWidth(double ratio, double length)
{
    return ratio < 1 ? ratio * length : ratio;
}

QString FormatEndWidth(double ratio, double width, bool asRatio)
{
    // The named fractions come first and are used whether or not a ratio is asked for.
    if (std::abs(ratio - kQuarter) <= kNamedRatioSlack)
        return u"L / 4"_s;
    if (std::abs(ratio - kThird) <= kNamedRatioSlack)
        return u"L / 3"_s;
    if (asRatio) {
        QString text = FormatDecimal(ratio, kRatioDecimals);
        // Zeros are cut only behind a point: "0.2000" becomes "0.2" and "900.0000" becomes "900",
        // but a plain "900" keeps its own.
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        return text;
    }
    return FormatDouble(EndWidth(ratio, width));
}

/// The first crossing of the level line through `height` with a bar line, or its vertex.
UcPoint CutBarLine(const PointList& line, double height, bool first)
{
    // The level line runs from x = -1000 to 2700, so it also crosses the parts of a bar line that
    // lie left of the inner face.
    const double reach = kSlabStubX + kZoneCutReach;
    const UcPoint left(-kZoneCutReach, height, 0);
    const UcPoint right(reach, height, 0);
    if (const auto hit = FindPolylineIntersection(left, right, line))
        return hit->point;
    // When the level misses the line, the second point or the last but one is taken. On a line
    // from `OffsetBarLine` these are the points where the bar meets its legs. A line of fewer than
    // two points gives a default point.
    if (line.GetCount() < 2)
        return {};
    return first ? line[1] : line[line.GetCount() - 2];
}

/// The face polyline from its points, each floor continuing the one below.
void ContinueFace(PointList& face, const UcPoint& bottom, const UcPoint& top)
{
    if (!face.IsEmpty() && IsSamePoint(face.GetLast(), bottom))
        face.RemoveAt(face.GetCount() - 1);
    face.Add(bottom);
    face.Add(top);
}

/// Moved `shift` along x, with short legs at both ends that turn towards `legDirection`.
PointList OffsetBarLine(const PointList& face, double shift, double legDirection)
{
    PointList line;
    for (const UcPoint& p : face)
        line.Add({p.x + shift, p.y, 0});
    if (line.IsEmpty())
        return line;
    // A face from (0, 0) to (0, 3000), moved by 50 with direction -1, becomes (-550, 0), (50, 0),
    // (50, 3000), (-550, 3000). An empty face has no ends for legs and has returned above.
    line.InsertAt(0, {line.GetFirst().x + kBarLineLeg * legDirection, line.GetFirst().y, 0});
    line.Add({line.GetLast().x + kBarLineLeg * legDirection, line.GetLast().y, 0});
    return line;
}

} // namespace

int MbWallAddBar::GetCount() const
{
    // No spacing means a single bar, and the division below needs a spacing above zero.
    if (spacing <= 0)
        return 1;
    // Bars stand between the ends of the spread, not on them: 1000 at 200 holds 5 spacings and
    // gives 4 bars. Up to two spacings give one bar.
    const int q = spreadWidth / spacing;
    return q > 2 ? q - 1 : 1;
}

UcBarSize MbWallAddBar::GetSize(bool withGrade) const
{
    UcBarSize size{kPlainGrade, diameter};
    if (withGrade) {
        // Without current settings the plain grade stays, even when `withGrade` is set.
        if (const StdSettingsDB* settings = GetCurrentSettings())
            settings->AssignSteelGrade(size, MemberKind::Wall, kAllFloors);
    }
    return size;
}

QString MbWallAddBar::FormatLabel(const QString& suffix, bool withGrade) const
{
    return FormatBarSizeName(GetSize(withGrade)) + suffix;
}

QString MbWallAddBar::FormatText() const
{
    const QString size = FormatBarSizeName(GetSize(true));
    // A single bar is shown by its size alone; from two on the count stands in front.
    return GetCount() >= 2 ? u"%1-%2"_s.arg(GetCount()).arg(size) : size;
}

// The new bar takes over diameter, spacing and spread of the last one, but not its heights, which
// stay at their defaults. The reference is to the element in `bars`, so use it before the list
// changes again.
MbWallAddBar& AddNewAddBar(UcArrayTemplate<MbWallAddBar>& bars)
{
    MbWallAddBar bar;
    if (!bars.IsEmpty()) {
        bar.diameter = bars.GetLast().diameter;
        bar.spacing = bars.GetLast().spacing;
        bar.spreadWidth = bars.GetLast().spreadWidth;
    }
    return bars[bars.Add(bar)];
}

void MbWallShearZoneSet::ResetShearZones()
{
    // The absolute value comes first so that a second call does not turn the sign back: 4000
    // becomes -4000 and stays so.
    width = -std::abs(width);
    // Zones tied to one end go; those over the whole width stay.
    zones.RemoveIf([](const MbWallShearZone& zone) { return zone.kind != kWholeWidth; });
}

bool MbWallShearZoneSet::RemoveAt(int index)
{
    if (!zones.IsValidIndex(index))
        return false;
    zones.RemoveAt(index);
    return true;
}

double MbWallShearZoneSet::GetLeftWidth(std::optional<int> length) const
{
    // Without a `length` the share is taken of the set's own width. `ApplyToSpan` passes the
    // length of the span it cuts instead.
    return EndWidth(leftRatio, length.value_or(width));
}

double MbWallShearZoneSet::GetRightWidth(std::optional<int> length) const
{
    return EndWidth(rightRatio, length.value_or(width));
}

QString MbWallShearZoneSet::FormatLeftWidth(bool asRatio) const
{
    return FormatEndWidth(leftRatio, width, asRatio);
}

QString MbWallShearZoneSet::FormatRightWidth(bool asRatio) const
{
    return FormatEndWidth(rightRatio, width, asRatio);
}

LineSegment MbWallShearZoneSet::GetFrame(const FloorTable& floors) const
{
    // A negative width is no size to draw with, so a fixed one takes its place. The top of the
    // frame is the level of the first floor.
    const double frameWidth = width < 0 ? kSectionFrameWidth : width;
    return {{0, 0, 0}, {frameWidth, static_cast<double>(floors.GetLevel(kFirstFloor)), 0}};
}

std::optional<LineSegment> MbWallShearZoneSet::GetZoneRect(int index, const FloorTable& floors) const
{
    if (!zones.IsValidIndex(index))
        return std::nullopt;
    const MbWallShearZone& zone = zones[index];
    // Starts from the whole frame, takes the zone's heights and then moves one side. With a width
    // of 4000 and both ratios 0.25, a left zone runs from 0 to 1000 and a right one from 3000 to
    // 4000.
    LineSegment rect = GetFrame(floors);
    const double frameWidth = rect.end.x;
    rect.start.y = zone.fromHeight;
    rect.end.y = zone.toHeight;
    if (zone.kind == kLeftEnd)
        rect.end.x = GetLeftWidth();
    else if (zone.kind == kRightEnd)
        rect.start.x = frameWidth - GetRightWidth();
    return rect;
}

std::optional<PointList> MbWallShearZoneSet::GetZoneOutline(int index, const FloorTable& floors) const
{
    const std::optional<LineSegment> rect = GetZoneRect(index, floors);
    if (!rect)
        return std::nullopt;
    return MakeRectPolygon(rect->start, rect->end);
}

std::optional<PointList> MbWallShearZoneSet::GetZoneOutlineBetween(int index, const PointList& innerLine,
                                                                  const PointList& outerLine) const
{
    if (!zones.IsValidIndex(index))
        return std::nullopt;
    const MbWallShearZone& zone = zones[index];
    // The two cuts are opposite corners of the rectangle: the lower height on the inner line and
    // the upper height on the outer one.
    const UcPoint low = CutBarLine(innerLine, zone.fromHeight, true);
    const UcPoint high = CutBarLine(outerLine, zone.toHeight, false);
    return MakeRectPolygon(low, high);
}

void MbWallShearZoneSet::ApplyToSpan(double& x0, double& x1, const MbWallShearZone& zone) const
{
    // Measured before either end moves, so that both shares below come from the full span.
    const int length = RoundToInt(x1 - x0, kSpanRoundingOffset);
    switch (zone.kind) {
    case kWholeWidth:
        return;
    case kLeftEnd:
        x1 = x0 + GetLeftWidth(length);
        return;
    case kRightEnd:
        x0 = x1 - GetRightWidth(length);
        return;
    // Any other kind is the middle between the two ends: 0 to 4000 with both ratios 0.25 leaves
    // 1000 to 3000.
    default:
        x0 += GetLeftWidth(length);
        x1 -= GetRightWidth(length);
    }
}

// Gives the part of each bar to draw between the heights `a` and `b`, with the bar's index in
// `bars`. For 0 to 3000, a bar from 2000 to 4000 keeps its full length, as it passes the top by
// only 1000; one from 2000 to 5000 passes it by 2000 and is cut at 3000.
std::vector<MbWallSpan> AddAddBarsInRange(std::span<const MbWallAddBar> bars, double a, double b)
{
    std::vector<MbWallSpan> spans;
    for (int i = 0; i < std::ssize(bars); ++i) {
        const double c = bars[static_cast<std::size_t>(i)].fromHeight;
        const double d = bars[static_cast<std::size_t>(i)].toHeight;
        // A bar that runs far into the floor above ends at the top of this one.
        const double end = d - b > kLongestOverrun ? b : d;
        // A bar that starts above `a` keeps its own start. One that starts at `b` or higher and
        // ends above `b` gives no span.
        if (c > a) {
            if (c < b && b <= d)
                spans.push_back({c, end, i});
            else if (d <= b)
                spans.push_back({c, d, i});
        } else if (d >= b) {
            // The part below `a` is cut off, while the upper end may still pass `b` by the allowed
            // overrun.
            spans.push_back({a, end, i});
        } else if (c == a) {
            // Only bars that end below `b` come this far. One that starts exactly at `a` is taken
            // whole; one that starts lower gives no span.
            spans.push_back({c, d, i});
        }
    }
    return spans;
}

// Picks horizontal bars by where they start and leaves their two values uncut in the span.
std::vector<MbWallSpan> AddHorzAddBarsInRange(std::span<const MbWallAddBar> bars, double a, double b)
{
    std::vector<MbWallSpan> spans;
    for (int i = 0; i < std::ssize(bars); ++i) {
        const double start = bars[static_cast<std::size_t>(i)].fromHeight;
        const double end = bars[static_cast<std::size_t>(i)].toHeight;
        // A range of 0 to 0 picks the bars that start at 0, and other ranges leave those out.
        // Otherwise a bar must start from `a` to `b`, both included, or start lower and reach `a`.
        // So 3000 to 6000 takes 1000 to 3000 and 6000 to 7000, but not 1000 to 2900.
        const bool taken = a == 0 && b == 0 ? start == 0
                                            : start != 0 && ((a < start && start <= b) ||
                                                             (start <= a && (end >= a || start == a)));
        if (taken)
            spans.push_back({start, end, i});
    }
    return spans;
}

// Sorts its cases as `AddAddBarsInRange` does, but allows no overrun: for 0 to 3000, a zone from
// 2000 to 4000 gives 2000 to 3000.
std::vector<MbWallSpan> AddShearZonesInRange(std::span<const MbWallShearZone> zones, double a, double b)
{
    std::vector<MbWallSpan> spans;
    for (int i = 0; i < std::ssize(zones); ++i) {
        const double c = zones[static_cast<std::size_t>(i)].fromHeight;
        const double d = zones[static_cast<std::size_t>(i)].toHeight;
        if (c > a) {
            if (c < b && b <= d)
                spans.push_back({c, b, i});
            else if (d <= b)
                spans.push_back({c, d, i});
        } else if (d >= b) {
            spans.push_back({a, b, i});
        } else if (c == a) {
            spans.push_back({c, d, i});
        }
    }
    return spans;
}

std::pair<PointList, PointList> MbWallType::BuildFaceOutlines(const FloorTable& floors) const
{
    const bool elevation = shearZones.IsShearZoneModeOn();
    // With a width of 4000 the elevation has its faces at x = 1900 and 2100. In the section the
    // inner face stands at 0.
    const double x0 = elevation ? shearZones.width / 2.0 - kElevationFaceOffset : 0;
    PointList inner;
    PointList outer;
    std::optional<double> previousThickness;
    for (const MbWallRebar& entry : rebars) {
        const double thickness = elevation              ? kElevationThickness
                                 : entry.thickness > 0 ? entry.thickness
                                                       : kPreviewThickness;
        for (const int floor : entry.GetFloors(true)) {
            const FloorTableRow* row = floors.FindRow(floor);
            // A floor that the table does not hold adds no points and leaves `previousThickness`
            // as it was.
            if (!row)
                continue;
            const double level = floors.GetLevel(floor);
            const double slab = level - row->slabThickness;
            // The slab under a floor keeps the thickness of the wall drawn before it. When that
            // was 400 and this one is 300, the outer face has its slab point at x = 400 and its
            // level point at 300. The first floor drawn has only its own thickness to go by. The
            // order of `rebars` therefore shapes the outline.
            const double outerAtSlab = !elevation && previousThickness ? *previousThickness : thickness;
            inner.Add({x0, slab, 0});
            outer.Add({x0 + outerAtSlab, slab, 0});
            ContinueFace(inner, {x0, level, 0}, {x0, level + row->storeyHeight, 0});
            ContinueFace(outer, {x0 + thickness, level, 0}, {x0 + thickness, level + row->storeyHeight, 0});
            previousThickness = thickness;
        }
    }
    // Adds the underside of the top slab to both faces, just before their last point. The faces
    // are filled in step, so the test of `inner` holds for `outer` too.
    if (const FloorTableRow* first = floors.FindRow(kFirstFloor); first && !inner.IsEmpty()) {
        const auto topSlab = [&](PointList& face) {
            const UcPoint top = face.GetLast();
            face.InsertAt(face.GetCount() - 1, {top.x, top.y - first->slabThickness, 0});
        };
        topSlab(inner);
        topSlab(outer);
    }
    return {inner, outer};
}

PointList MbWallType::GetPreviewOutline(int kind, const FloorTable& floors) const
{
    const auto [inner, outer] = BuildFaceOutlines(floors);
    const bool elevation = shearZones.IsShearZoneModeOn();
    switch (kind) {
    case kElevationFrame: {
        const LineSegment frame = shearZones.GetFrame(floors);
        return MakeRectPolygon(frame.start, frame.end);
    }
    case kSection: {
        PointList outline = inner;
        for (int i = outer.GetCount() - 1; i >= 1; i -= 2) {
            for (const UcPoint& p : {outer[i], outer[i - 1]}) {
                outline.Add(p);
                outline.Add({kSlabStubX, p.y, 0});
            }
        }
        // The first point is repeated to close the outline. With no known floor both faces are
        // empty, and so is the result.
        if (!outline.IsEmpty())
            outline.Add(outline.GetFirst());
        return outline;
    }
    case kInnerBarLine:
        // The outer face is that of the slabs, towards which the outer bars turn; the inner ones turn away.
        return OffsetBarLine(inner, elevation ? 0 : kInnerBarInset, -1);
    case kOuterBarLine:
        // The negative shift moves the line from the outer face into the wall: at a thickness of
        // 300 it stands at x = 260. In the elevation the bar lines lie on the faces themselves.
        return OffsetBarLine(outer, elevation ? 0 : -kOuterBarInset, 1);
    default:
        return {};
    }
}

} // namespace kestrane
