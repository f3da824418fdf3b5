/*
 * Turns a column type into the points of its cross-section: the outline, the hoop and bar lines
 * inset from it, and the bars themselves, for box, round and polygon columns. `ColumnSection`
 * insets the outline by cover and bar size, but places a polygon's bars with a nominal size.
 * `GetMainBarPoints` is a second route: boxes and circles start from the real hoop and bar
 * diameters, while polygons go back to `ColumnSection`. It drops the repeated bar where sides of
 * the first row meet, and `GetMainBarPoint` picks from that list by index, so the order of the
 * sides matters throughout.
 */
#include "schedule/column_section.h"

#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "schedule/column_edge_bars.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kRingCorners = 32;
/// A wall's bars keep this far from the column's faces, and stand this far apart around an offset.
constexpr double kWallBarMargin = 100;
constexpr double kWallBarStep = 100;
/// Of the polygon outline's arcs, for its extents.
constexpr double kArcDivision = 100;
// Serves both for telling whether two bars are the same and for cutting a moved side with its
// neighbours.
constexpr double kBarMatchTolerance = 0.1;
/// The pictures and the ties put the bar line half a bar inside the cover.
constexpr double kTieBarOffsetFactor = 0.5;

// The faces are passed as lists and compared whole, so two of them joined with `|` would match no
// case in `GetBoxBars`.
enum Face { kBottom = 1, kTop = 2, kLeft = 4, kRight = 8 };

/// The positions of `n` bars from `first` over `length`, grouped at the corners when `groups` is set.
UcArrayTemplate<double> SpreadAlong(int n, double length, bool groups, double groupSpacing)
{
    UcArrayTemplate<double> at;
    if (n <= 0)
        return at;
    // A lone bar stays on the first corner; the even spacing below would divide by zero for it.
    if (n == 1) {
        at.Add(0);
        return at;
    }
    // Four bars over 300 with a group spacing of 50 land at 0, 50, 250 and 300. With five, the
    // second group takes the odd bar: 0, 50, 200, 250 and 300.
    const double spacing = groups ? groupSpacing : length / (n - 1);
    double offset = 0;
    for (int i = 0; i < n; ++i) {
        at.Add(offset);
        offset += spacing;
        // The second group ends on the far corner.
        if (groups && i == n / 2 - 1)
            offset += length - (n / 2 - 1) * 2 * spacing - spacing * (n % 2 == 1 ? 2 : 1);
    }
    return at;
}

/// `m` bars about the middle of the segment, `spacing` apart.
void AddAboutMiddle(PointList& out, const UcPoint& a, const UcPoint& b, int m, double spacing, double z = 0)
{
    const UcPoint middle = GetMidPoint(a, b);
    const double length = GetDistance(a, b);
    // A segment without length has no direction, and the division below needs one.
    if (length <= 0 || m <= 0)
        return;
    const UcPoint along((b.x - a.x) / length, (b.y - a.y) / length, 0);
    if (m % 2 == 1)
        out.Add({middle.x, middle.y, z});
    // The pairs go outwards from the middle, so the points are not in order along the segment.
    // Four bars at a spacing of 100 lie 50 and 150 to either side.
    for (int j = 0; j < m / 2; ++j) {
        const double d = (j + 0.5) * spacing;
        out.Add({middle.x - along.x * d, middle.y - along.y * d, z});
        out.Add({middle.x + along.x * d, middle.y + along.y * d, z});
    }
}

// Closed, so five points, running from the lower left corner along the bottom, up the right, back
// along the top and down the left. Code that takes side `i` as points `i` and `i + 1` relies on
// this order.
PointList BoxCorners(const UcPoint& centre, double width, double height)
{
    const double x0 = centre.x - width / 2;
    const double y0 = centre.y - height / 2;
    return {{x0, y0, 0}, {x0 + width, y0, 0}, {x0 + width, y0 + height, 0}, {x0, y0 + height, 0}, {x0, y0, 0}};
}

} // namespace

// The sign of `size` carries a meaning: a negative one replaces the type's cover as well, so -40
// gives a bar size of 40 and a cover of 40. Zero picks the nominal bar and keeps the type's cover.
ColumnSection::ColumnSection(const MbColumnType& type, double size, const UcPoint& centre)
    : type_(type), centre_(centre), barSize_(size == 0 ? kNominalColumnBar : std::abs(size)),
      cover_(size < 0 ? -size : type.cover), barOffsetFactor_(type.barOffsetFactor)
{
}

// Overrides the cover and offset factor that the constructor took from the type. With a main bar
// of 20 and a settings cover of 40, the first bar line lies 50 inside the outline.
ColumnSection ColumnSection::ForTies(const MbColumnType& type, const StdSettingsDB& settings)
{
    ColumnSection section(type, type.mainBar.diameter > 0 ? type.mainBar.diameter : kNominalColumnBar);
    section.cover_ = settings.covers[Cover::Column];
    section.barOffsetFactor_ = kTieBarOffsetFactor;
    return section;
}

// Without the cover, which callers add. Each further row lies two bar sizes deeper: at a factor of
// 0.5 and a bar of 20, row 0 gives 10 and row 1 gives 50.
double ColumnSection::GetBarInset(int row) const
{
    return barOffsetFactor_ * barSize_ + 2 * row * barSize_;
}

PointList ColumnSection::GetOutline() const
{
    if (type_.IsBox())
        return BoxCorners(centre_, type_.sizeX, type_.sizeY);
    if (type_.IsRound()) {
        PointList ring = MakeRegularPolygon(centre_, kRingCorners, type_.sizeX / 2.0, 0, PolygonSize::InnerRadius);
        // The ring has to end on its first point, as the box outline does, but must not get that
        // point twice.
        if (!ring.IsEmpty() && !IsSamePoint(ring.GetFirst(), ring.GetLast()))
            ring.Add(ring.GetFirst());
        return ring;
    }
    // Only x and y are moved to the centre; z holds the bulge of the edge that starts at the point
    // and has to stay as it is.
    PointList points = type_.outline.GetOutlineVertices();
    for (UcPoint& p : points) {
        p.x += centre_.x;
        p.y += centre_.y;
    }
    return points;
}

// The row deepens the hoop line and the bar line, but has no effect on the outline or the surface
// bars. A part that the column's shape does not have gives an empty list.
PointList ColumnSection::GetSectionPoints(ColumnPart part, int row) const
{
    switch (part) {
    case ColumnPart::Outline:
        return GetOutline();
    case ColumnPart::HoopLine:
        return InsetOutline(GetOutline(), cover_ + 2 * row * barSize_);
    case ColumnPart::BarLine:
        return InsetOutline(GetOutline(), cover_ + GetBarInset(row));
    case ColumnPart::SurfaceBars:
        return GetSurfaceBars();
    default:
        break;
    }
    // A polygon reads the part as a number, with `BarsAlongX` standing for side 0 and the next
    // value for side 1. The order of the enumerators therefore matters here, and a number beyond
    // the polygon's sides is turned away by `GetSideBars`.
    const int kind = static_cast<int>(part);
    if (kind < static_cast<int>(ColumnPart::BarsAlongX) || kind > static_cast<int>(ColumnPart::TopBars) + 1)
        return {};
    if (type_.IsPolygon())
        return GetSideBars(kind - static_cast<int>(ColumnPart::BarsAlongX), row);
    if (type_.IsRound()) {
        if (part != ColumnPart::BarsAlongX && part != ColumnPart::BottomBars && part != ColumnPart::TopBars)
            return {};
        PointList bars;
        const int n = type_.GetBarCount(0, false, row);
        const double radius = type_.sizeX / 2.0 - cover_ - GetBarInset(row);
        // The first bar is at a quarter turn, and eight bars follow each other by 45 degrees. With
        // no bars the loop never divides by `n`.
        for (int i = 0; i < n; ++i)
            bars.Add(GetPolarPoint(centre_, kTwoPi / n * i + kHalfPi, radius));
        return bars;
    }
    switch (part) {
    case ColumnPart::BarsAlongX:
        // Both faces are filled at each offset before the next one, so the list alternates between
        // top and bottom instead of finishing one face first.
        return GetBoxBars(kColumnSideX, row, {kTop, kBottom});
    case ColumnPart::BottomBars:
        return GetBoxBars(kColumnSideX, row, {kBottom});
    case ColumnPart::TopBars:
        return GetBoxBars(kColumnSideX, row, {kTop});
    case ColumnPart::BarsAlongY:
        return GetBoxBars(kColumnSideY, row, {kLeft, kRight});
    case ColumnPart::LeftBars:
        return GetBoxBars(kColumnSideY, row, {kLeft});
    case ColumnPart::RightBars:
        return GetBoxBars(kColumnSideY, row, {kRight});
    default:
        return {};
    }
}

// The wall's count is shared by two faces, so `wallBarCount` of 8 puts 4 on each. Any face other
// than `kBottom` counts as the top, and any other than `kLeft` as the right.
PointList ColumnSection::GetWallBars(const UcPoint& size, std::initializer_list<int> faces) const
{
    PointList bars;
    const bool alongX = type_.wallSide == kColumnSideX;
    const int perFace = type_.wallBarCount / 2;
    const double length = alongX ? size.x : size.y;
    const double x0 = centre_.x - size.x / 2;
    const double y0 = centre_.y - size.y / 2;
    // Half a bar inside the cover whatever the section's offset factor is, so wall bars need not
    // line up with the bar line.
    const double inset = cover_ + barSize_ / 2;
    for (int i = 0; i < perFace; ++i) {
        double along = 0;
        if (type_.wallOffset == kSpreadWallBars) {
            // Each bar takes the middle of an equal share between the margins: 4 bars on a face of
            // 1000 lie at 200, 400, 600 and 800.
            along = kWallBarMargin + (length - 2 * kWallBarMargin) / perFace * (i + 0.5);
        } else {
            // The group is centred on the middle of the face plus the offset, and its first bar is
            // cut to a whole millimetre. For 4 bars on 1000 with an offset of 0 that gives 350,
            // 450, 550 and 650.
            along = std::trunc(length / 2 + type_.wallOffset - (perFace * 0.5 - 0.5) * kWallBarStep) +
                    kWallBarStep * i;
        }
        for (const int face : faces) {
            if (alongX) {
                // A spread wall runs from the left; so does an offset one.
                const double x = x0 + along;
                bars.Add({x, face == kBottom ? y0 + inset : y0 + size.y - inset, 0});
            } else {
                // Spread positions are symmetrical, so counting from the top changes only their
                // order. Offset ones are not, and must be measured from the bottom for a positive
                // offset to move them up.
                const double y = type_.wallOffset == kSpreadWallBars ? y0 + size.y - along : y0 + along;
                bars.Add({face == kLeft ? x0 + inset : x0 + size.x - inset, y, 0});
            }
        }
    }
    return bars;
}

PointList ColumnSection::GetWallBars() const
{
    if (type_.wallSide == kNoWallSide)
        return {};
    // Taken from the extents, so a polygon, which is not described by `sizeX` and `sizeY` here,
    // can have wall bars too.
    const UcPoint size = GetSectionSize(type_);
    const bool alongX = type_.wallSide == kColumnSideX;
    return alongX ? GetWallBars(size, {kBottom, kTop}) : GetWallBars(size, {kLeft, kRight});
}

PointList ColumnSection::GetBoxBars(int side, int row, std::initializer_list<int> faces) const
{
    const int n = type_.GetBarCount(side, false, row);
    if (n == 0)
        return {};
    // A wall on this side replaces its ordinary bars, in whichever row is asked for. The count
    // above still decides first: a side with no bars in that row gets no wall bars either.
    if (type_.wallSide == side && type_.wallBarCount > 0)
        return GetWallBars({static_cast<double>(type_.sizeX), static_cast<double>(type_.sizeY), 0}, faces);
    const double inset = cover_ + GetBarInset(row);
    const double x0 = centre_.x - type_.sizeX / 2.0;
    const double y0 = centre_.y - type_.sizeY / 2.0;
    const double length = (side == kColumnSideX ? type_.sizeX : type_.sizeY) - 2 * inset;
    PointList bars;
    for (const double offset : SpreadAlong(n, length, type_.cornerGroups, type_.groupSpacing)) {
        for (const int face : faces) {
            switch (face) {
            case kTop:
                bars.Add({x0 + inset + offset, y0 + type_.sizeY - inset, 0});
                break;
            case kBottom:
                bars.Add({x0 + inset + offset, y0 + inset, 0});
                break;
            case kLeft:
                // Side faces are filled from the top down, so with corner groups and an odd count
                // the larger group is at the bottom.
                bars.Add({x0 + inset, y0 + type_.sizeY - inset - offset, 0});
                break;
            case kRight:
                bars.Add({x0 + type_.sizeX - inset, y0 + type_.sizeY - inset - offset, 0});
                break;
            default:
                break;
            }
        }
    }
    return bars;
}

PointList ColumnSection::GetSurfaceBars() const
{
    const PointList line = GetSectionPoints(ColumnPart::BarLine, 0);
    PointList bars;
    // An outline that has lost corners in the inset has no four sides to index, and gets no bars.
    if (type_.IsBox() && line.GetCount() >= 5) {
        constexpr int kSides = 4;
        const int s = type_.GetSurfaceCount(0);
        const bool wide = type_.sizeX >= type_.sizeY;
        for (int side = 0; side < kSides; ++side) {
            // Bottom, right, top and left; the bottom and top run along x.
            const bool alongLonger = (side % 2 == 0) == wide;
            // What is left after sharing by four goes to the two longer sides: 6 bars give 2 on
            // each longer side and 1 on each shorter. In a square the bottom and top count as the
            // longer.
            const int m = s / kSides + (alongLonger ? (s % kSides) / 2 : 0);
            AddAboutMiddle(bars, line[side], line[side + 1], m, type_.groupSpacing);
        }
    } else if (type_.IsPolygon()) {
        for (int side = 0; side + 1 < line.GetCount(); ++side)
            AddAboutMiddle(bars, line[side], line[side + 1], type_.GetSurfaceCount(side), type_.groupSpacing);
    }
    return bars;
}

// Works for one side of a polygon and includes the bars at both its ends, so neighbouring sides
// can repeat a corner. `GetPolygonBars` removes those repeats for the first row.
PointList ColumnSection::GetSideBars(int side, int row) const
{
    if (!type_.IsPolygon() || side < 0 || side >= type_.GetSideCount())
        return {};
    if (type_.GetBarCount(side, false, row) <= 0)
        return {};
    // This section's own size, cover and factor do not reach the bars; only its type and centre
    // do. Polygon bars therefore stay put when a caller asks with another bar size.
    const ColumnSection nominal(type_, kNominalPolygonBar, centre_);
    const PointList line = nominal.GetSectionPoints(ColumnPart::BarLine, row);
    std::optional<LineSegment> ends = type_.outline.GetEdgeEnds(side, line);
    if (!ends)
        return {};
    const bool hoopFirst = !type_.barItems.IsEmpty() && type_.barItems.GetFirst().IsHoop();
    if (row > 0 && hoopFirst) {
        // The extra inset of a deeper row is stored in the first bar item, and only a hoop there
        // is read for it. Zero leaves the side where the row's bar line put it.
        if (const int inset = GetEdgeOffsetEntry(type_.barItems.GetFirst(), side, row); inset != 0)
            ends = MoveSideInward(line, side, *ends, inset);
    }
    return GetEdgeBarPoints(type_, row, side, *ends, kNominalPolygonBar, false);
}

// Shifts the side and then stretches or trims it to meet the lines of its two neighbours, which
// themselves stay in place. Where a neighbour gives no crossing, the shifted end is kept.
LineSegment ColumnSection::MoveSideInward(const PointList& line, int side, const LineSegment& ends, double inset) const
{
    const double bulge = ends.start.z;
    LineSegment moved = OffsetSegment(ends.start, ends.end, inset);
    const int sides = type_.GetSideCount();
    const auto neighbour = [&](int other) -> std::optional<LineSegment> {
        // Adding `sides` first keeps the index from going negative: in a polygon of four, the side
        // before 0 is (-1 + 4) % 4 = 3.
        return type_.outline.GetEdgeEnds((other + sides) % sides, line);
    };
    if (const auto before = neighbour(side - 1)) {
        if (const auto cut = GetLineIntersection(moved.start, moved.end, before->start, before->end,
                                                 LineExtent::Infinite, kBarMatchTolerance))
            moved.start = *cut;
    }
    if (const auto after = neighbour(side + 1)) {
        if (const auto cut = GetLineIntersection(moved.start, moved.end, after->start, after->end,
                                                 LineExtent::Infinite, kBarMatchTolerance))
            moved.end = *cut;
    }
    // A cut replaces the whole start point, so the bulge saved at the top has to be put back last.
    moved.start.z = bulge;
    return moved;
}

// For a box or a polygon, a side without bars still adds an empty list, so the index of a list
// remains the index of its side.
UcArrayTemplate<PointList> ColumnSection::BuildBarLines() const
{
    UcArrayTemplate<PointList> rows;
    if (type_.IsBox()) {
        for (const ColumnPart part :
             {ColumnPart::BottomBars, ColumnPart::RightBars, ColumnPart::TopBars, ColumnPart::LeftBars})
            rows.Add(GetSectionPoints(part));
    } else if (type_.IsRound()) {
        rows.Add(GetSectionPoints(ColumnPart::BarsAlongX));
    } else {
        for (int side = 0; side < type_.GetSideCount(); ++side)
            rows.Add(GetSideBars(side, 0));
    }
    return rows;
}

UcPoint GetSectionSize(const MbColumnType& type)
{
    PointList outline = ColumnSection(type).GetSectionPoints(ColumnPart::Outline);
    if (type.IsPolygon()) {
        const BulgeList bulges = SplitBulgesFromZ(outline);
        // The vertices alone would miss what an arc reaches beyond its chord: a half circle on a
        // chord of 400 stands out by 200.
        outline = DividePolyline(outline, bulges, kArcDivision);
    }
    const Extents extents = GetExtents(outline);
    return extents.IsEmpty() ? UcPoint() : UcPoint(extents.Width(), extents.Height(), 0);
}

namespace {

/// The real bars of a box, side by side: bottom, right, top and left, each corner once.
class BoxBarWalk {
public:
    BoxBarWalk(const MbColumnType& type, ColumnBars which, double cover, const UcPoint& centre)
        : type_(type), which_(which)
    {
        // To the centre of the real main bar behind the real hoop: a cover of 40, a hoop of 10 and
        // a main bar of 25 give 62.5.
        const double inset = cover + type.hoopBar.diameter + type.mainBar.diameter / 2.0;
        line_ = OffsetPolyline(BoxCorners(centre, type.sizeX, type.sizeY), inset);
    }

    PointList Walk() const
    {
        PointList bars;
        if (line_.GetCount() < 5)
            return bars;
        constexpr int kSides = 4;
        for (int side = 0; side < kSides; ++side)
            AddSide(bars, side);
        return bars;
    }

private:
    void AddSide(PointList& bars, int side) const
    {
        const int countSide = side % 2 == 0 ? kColumnSideX : kColumnSideY;
        const bool onWall = countSide == type_.wallSide;
        const bool withAdded = which_ == ColumnBars::WithAdded || which_ == ColumnBars::OnlyAdded;
        const bool extras = type_.cornerGroups || (onWall && withAdded);
        int n = type_.GetBarCount(countSide, extras, 0);
        int added = 0;
        // With corner groups, the extra bars are split off to stand in the middle of the side.
        // Without them, they stay in `n` and are spread evenly with the rest. A count of 8 with
        // extras and 6 without gives 2 in the middle and 3 at each corner.
        if (type_.GetSurfaceCount(0) != 0) {
            const int plain = type_.GetBarCount(countSide, false, 0);
            added = type_.cornerGroups ? n - plain : 0;
            n = type_.cornerGroups ? plain : n;
        }
        if (n <= 0)
            return;
        const UcPoint& a = line_[side];
        const UcPoint& b = line_[side + 1];
        const double length = GetDistance(a, b);
        const UcPoint along = length > 0 ? UcPoint((b.x - a.x) / length, (b.y - a.y) / length, 0) : UcPoint();
        const auto at = [&](double d, double z = 0) { return UcPoint(a.x + along.x * d, a.y + along.y * d, z); };
        for (int i = 0; i < n; ++i) {
            // Placed between the two groups, and ahead of the skips below, so that these bars are
            // also returned when only added ones are wanted.
            if (type_.cornerGroups && i == n / 2 && added > 0 && withAdded)
                AddAboutMiddle(bars, a, b, added, type_.groupSpacing, kAddedBarZ);
            const bool corner = i == 0 || i == n - 1;
            // Each corner once: the start of every side but the first is the end of the one before.
            if (i == 0 && side != 0)
                continue;
            if (!Keeps(onWall, corner))
                continue;
            double d = n == 1 ? 0 : length * i / (n - 1);
            // Six bars over 500 at a group spacing of 50 lie at 0, 50, 100, 400, 450 and 500; the
            // second half is measured back from the far corner.
            if (type_.cornerGroups)
                d = i < n / 2 ? i * type_.groupSpacing : length - (n - 1 - i) * type_.groupSpacing;
            bars.Add(at(d));
        }
    }

    bool Keeps(bool onWall, bool corner) const
    {
        if (which_ != ColumnBars::OnlyAdded)
            return true;
        // The bars between the corners of a wall side count as added, while the corner bars belong
        // to the column itself.
        return onWall && !corner;
    }

    const MbColumnType& type_;
    ColumnBars which_;
    PointList line_;
};

PointList GetRoundBars(const MbColumnType& type, double cover, const UcPoint& centre)
{
    PointList bars;
    const int n = type.GetBarCount(0, false, 0);
    const double radius = type.sizeX / 2.0 - cover - (type.mainBar.diameter / 2.0 + type.hoopBar.diameter);
    for (int i = 0; i < n; ++i)
        bars.Add(GetPolarPoint(centre, kTwoPi / n * i + kHalfPi, radius));
    return bars;
}

PointList GetPolygonBars(const MbColumnType& type, ColumnBars which, const UcPoint& centre)
{
    PointList bars;
    const ColumnSection section(type, kNominalPolygonBar, centre);
    if (which != ColumnBars::OnlyAdded) {
        for (int row = 0; row < kColumnRowCount; ++row) {
            for (int side = 0; side < type.GetSideCount(); ++side) {
                PointList sideBars = section.GetSideBars(side, row);
                // Only the first row is joined into one ring. A side's first bar repeats the last
                // one of the side before, and the closing side's last bar may repeat the very
                // first. Deeper rows are appended whole, after it.
                if (row == 0 && !sideBars.IsEmpty() && !bars.IsEmpty()) {
                    sideBars.RemoveAt(0);
                    // Checked again because a side with a single bar is empty by now.
                    if (!sideBars.IsEmpty() &&
                        IsSamePoint(sideBars.GetLast(), bars.GetFirst(), kBarMatchTolerance))
                        sideBars.RemoveAt(sideBars.GetCount() - 1);
                }
                bars.Append(std::move(sideBars));
            }
        }
    }
    const bool withAdded = which == ColumnBars::WithAdded || which == ColumnBars::OnlyAdded;
    if (withAdded && type.IsFreeShapeRectangle() && type.wallSide != kNoWallSide) {
        for (UcPoint p : section.GetWallBars()) {
            // The z value is a mark and not a height; it tells these bars from the main ones in
            // the same list.
            p.z = kAddedBarZ;
            bars.Add(p);
        }
    }
    return bars;
}

} // namespace

PointList GetMainBarPoints(const MbColumnType& type, ColumnBars which, double cover, const UcPoint& centre)
{
    // A type without bars along x in its first row yields nothing, whatever its other sides hold.
    if (type.GetBarCount(kColumnSideX, false, 0) == 0)
        return {};
    PointList bars;
    if (type.IsBox())
        bars = BoxBarWalk(type, which, cover, centre).Walk();
    else if (type.IsRound())
        bars = GetRoundBars(type, cover, centre);
    else
        bars = GetPolygonBars(type, which, centre);
    // The walk round a box ends on the corner where it began. A list of one is left alone, since
    // its bar would match itself and be lost.
    if (which != ColumnBars::OnlyAdded && bars.GetCount() > 1 &&
        IsSamePoint(bars.GetLast(), bars.GetFirst(), kBarMatchTolerance))
        bars.RemoveAt(bars.GetCount() - 1);
    return bars;
}

// The index follows the order of `GetMainBarPoints` for main bars: a box counts from its lower
// left corner along the bottom, a circle from its top. The whole list is built on each call, so a
// loop over many bars does better to fetch it once.
std::optional<UcPoint> GetMainBarPoint(const MbColumnType& type, int index, double cover, const UcPoint& centre)
{
    const PointList bars = GetMainBarPoints(type, ColumnBars::Main, cover, centre);
    if (!bars.IsValidIndex(index))
        return std::nullopt;
    return bars[index];
}

} // namespace kestrane
