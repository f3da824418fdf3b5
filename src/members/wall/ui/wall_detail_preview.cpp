/*
 * Draws the preview under the tabs, as a plan of the wall run or as its elevation, depending on
 * the page type. DrawWallDetailPreview first draws the base, whose extents give the text height m,
 * and only then the details, dimensions and end letters, which are all sized by m. The selection
 * is asked from the host at each drawing and nothing is kept between calls. The functions share
 * one Preview and the canvas's current colours, so whoever changes those colours sets them back to
 * white.
 */
#include "members/wall/ui/wall_detail_preview.h"

#include "geometry/plane.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "members/wall/rb_wall.h"
#include "records/canvas/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTextPixels = 15;
// The three numbers below are palette entries that hold these colours only after SetColour: the
// greys are set in DrawWallDetailPreview, the dark red in DrawPlanDetails.
constexpr int kDarkGrey = 8;
constexpr int kLightGrey = 9;
constexpr int kDarkRed = 11;
constexpr Rgb kDarkGreyRgb{100, 100, 100};
constexpr Rgb kLightGreyRgb{200, 200, 200};
constexpr Rgb kDarkRedRgb{128, 0, 0};
constexpr double kPlanWidening = 2000;
constexpr double kLevelLineReach = 0.2;
constexpr double kStageLineReach = 500;
constexpr double kShearMarkHalf = 20;
constexpr double kWidthBarMarkHalf = 50;
constexpr double kNearStart = 200;
constexpr int kPlanDotSides = 32;
constexpr int kCrossingDotSides = 16;
constexpr double kCircleFactor = 1.2;

// The codes of the engine's preview shapes.
constexpr int kJunctionRanges = 11;
constexpr int kOpenings = 12;
// Added to a shape code when face 0 is drawn, so openings are 12 for face 1 and 22 for face 0.
constexpr int kFaceZeroStep = 10;
constexpr int kOpeningDimensions = 53;

DimPlacement Code(int code)
{
    return static_cast<DimPlacement>(code);
}

// Drops z before a point is drawn. Some points from the wall carry a tag in z, as in
// DrawOpeningBars, and it must not reach the canvas as a height.
UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

UcPoint Middle(const UcPoint& a, const UcPoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

// Needs at least three sides. The corner distance is radius / cos(pi / sides): about 1.005 times
// the radius for 32 sides and 1.02 times for 16, so the flat sides touch the circle of the given
// radius.
void AddRegularPolygon(KtDrawLib& canvas, const UcPoint& centre, double radius, int sides, int colour)
{
    // A polygon of that inner radius: its corners stand further out.
    const double corner = radius / std::cos(std::numbers::pi / sides);
    PointList points;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        points.Add({centre.x + corner * std::cos(angle), centre.y + corner * std::sin(angle), 0});
    }
    canvas.AddFilledPolygon(points, colour);
}

// What the drawing functions share during one call. It holds references, so it must not outlive
// that call. t is the page type as a number; m is the text height in drawing units and stays 0
// until the base is drawn, so nothing that writes text or dimensions may run before then.
struct Preview {
    KtDrawLib& canvas;
    const QRect& target;
    RbWall& wall;
    const WallDetailHost& host;
    int t = 0;
    double m = 0;
    UcPoint origin{0, 0, 0};

    WallProfiles Lines(int face) { return wall.GetProfiles(face, origin, false); }

    // A height of 0 or less means the common text height m.
    void Dimension(const UcPoint& a, const UcPoint& b, const UcPoint& line, int code, double height = 0)
    {
        canvas.AddDimension(Flat(a), Flat(b), Flat(line), u"#"_s, height > 0 ? height : m, Code(code));
    }

    /// The top and bottom lines of the face in one box.
    Extents LineBox(int face)
    {
        const WallProfiles lines = Lines(face);
        Extents box = GetExtents(lines.top);
        UpdateExtents(box, lines.bottom);
        return box;
    }

    // Measures from x = 0 to the right end of the face's lines, so it relies on the run starting
    // at the origin. The dimension line lies 2.5 m outside: with m = 100 and a top at y = 3000 it
    // is drawn at 3250.
    void AddLengthDimension(int face, bool atBottom)
    {
        const Extents box = LineBox(face);
        if (box.IsEmpty())
            return;
        const double y = atBottom ? box.min.y : box.max.y;
        const double offset = atBottom ? -m : m;
        Dimension({0, y, 0}, {box.max.x, y, 0}, {0, y + offset + (atBottom ? -1.5 * m : 1.5 * m), 0}, 8);
    }

    // Draws two dimensions in a row, from the run's start to the zone and then along the zone.
    // Face -1 puts them 2.5 m below the bottom line, other values above the top line. A zone
    // starting at 150, nearer than kNearStart, takes code 9 for the first dimension; one starting
    // at 200 takes 8.
    void AddZoneDimensions(double start, double end, int face)
    {
        const WallProfiles lines = Lines(1);
        if (lines.top.IsEmpty() || lines.bottom.IsEmpty())
            return;
        const double y = face == -1 ? GetExtents(lines.bottom).min.y : GetExtents(lines.top).max.y;
        const double at = y + face * m + (face < 0 ? -1.5 * m : 1.5 * m);
        Dimension({0, y, 0}, {start, y, 0}, {0, at, 0}, start < kNearStart ? 9 : 8);
        Dimension({start, y, 0}, {end, y, 0}, {start, at, 0}, 8);
    }

    void Outline(const PointList& points, int colour)
    {
        if (points.GetCount() > 1)
            canvas.AddPolyline(points, true, colour);
    }
};

// The plan.

void DrawPlanBase(Preview& p)
{
    const UcDblLineArray segments = p.wall.GetMemberDblLines(100);
    for (const UcDblLine& segment : segments) {
        const PointList outline = segment.GetDividedOutline(UcDblLine::kOutlineSpacing);
        if (p.t == 0)
            p.canvas.AddFilledPolygon(outline, kDarkGrey);
        p.Outline(outline, kCanvasWhite);
    }
    // Makes the plan at least 4000 wide so that a short wall is not blown up to the full preview:
    // a run of 3000 is shown in 4000, while one of 6000 already reaches past both points and is
    // unchanged. This has to happen before m is worked out from the extents.
    if (!p.canvas.extents.IsEmpty()) {
        const UcPoint centre = p.canvas.extents.Center();
        p.canvas.GrowExtents({centre.x - kPlanWidening, centre.y, 0});
        p.canvas.GrowExtents({centre.x + kPlanWidening, centre.y, 0});
    }
}

/// The bars of a group's dots: marked ones yellow with a magenta ring, the others dark grey beside them.
void DrawGroupDots(Preview& p, const PointList& dots, const std::vector<int>& marked, int sides)
{
    const double r = 0.125 * p.m;
    for (int i = 0; i < dots.GetCount(); ++i) {
        // marked holds positions in dots. With {0, 2} and four dots, dots 0 and 2 turn yellow with
        // a ring and 1 and 3 grey; with nothing marked all four are red.
        const bool isMarked = std::ranges::find(marked, i) != marked.end();
        const int colour = isMarked ? kCanvasYellow : !marked.empty() ? kDarkGrey : kCanvasRed;
        AddRegularPolygon(p.canvas, dots[i], r, sides, colour);
        if (isMarked)
            p.canvas.AddCircle(Flat(dots[i]), p.m / 4, false, kCanvasMagenta);
    }
}

void DrawPlanDetails(Preview& p)
{
    KtDrawLib& canvas = p.canvas;
    RbWall& wall = p.wall;
    const double m = p.m;
    // Needed before the crossing outlines below, which use this palette entry.
    canvas.SetColour(kDarkRed, kDarkRedRgb);
    const bool endPage = p.t == static_cast<int>(WallPageType::EndsAndCrossings);
    std::vector<const WallBarGroup*> selectedGroups;
    std::vector<int> marked;
    if (endPage) {
        WallZoneSelection zones;
        p.host.GetSelectedZones(zones, static_cast<WallBarGroup*>(nullptr));
        for (const WallBarZone* zone : zones)
            if (zone && zone->group)
                selectedGroups.push_back(zone->group);
        // Bar positions mean something only within one group, so bars are marked only when a
        // single zone is selected.
        if (zones.size() == 1)
            marked = p.host.GetSelectedBars();
    }
    const auto isSelected = [&](const WallBarGroup* group) {
        return std::ranges::find(selectedGroups, group) != selectedGroups.end();
    };

    // Dimensions the second line of each wall and the gap to the wall before it. The first line is
    // dimensioned only while no group is selected.
    const UcDblLineArray segments = wall.GetMemberDblLines(100);
    for (int i = 0; i < segments.GetCount(); ++i) {
        const UcDblLine& s = segments[i];
        p.Outline(s.GetDividedOutline(UcDblLine::kOutlineSpacing), kCanvasWhite);
        UcPoint a = s.second.start;
        UcPoint b = s.second.end;
        canvas.AddDimensionOffset(a, b, 0.5 * m, 1.5 * m, u"#"_s, m, Code(8));
        if (i > 0) {
            UcPoint c = segments[i - 1].second.end;
            UcPoint d = s.second.start;
            canvas.AddDimensionOffset(c, d, 0.5 * m, 1.5 * m, u"#"_s, m, Code(8));
        }
        if (selectedGroups.empty()) {
            UcPoint e = s.first.start;
            UcPoint f = s.first.end;
            canvas.AddDimensionOffset(e, f, -0.5 * m, -1.5 * m, u"#"_s, m, Code(8));
        }
    }

    // The threshold extensions of each wall beyond its ends.
    for (int i = 0; i < segments.GetCount(); ++i) {
        const UcDblLine& s = segments[i];
        // Drawn again over the white outline of the loop above: grey on the end page, where the
        // selected groups should stand out, red elsewhere.
        p.Outline(s.GetDividedOutline(UcDblLine::kOutlineSpacing), endPage ? kDarkGrey : kCanvasRed);
        const QoWall* member = i < wall.GetMemberCount() ? wall.GetMember(i) : nullptr;
        if (!member)
            continue;
        const double startExtension = member->GetEndExtension(0, WallEnd::Start);
        const double endExtension = member->GetEndExtension(0, WallEnd::End);
        canvas.currentColour = kCanvasWhite;
        // Extensions are measured along x only. With a start at x = 0 and an extension of 300 the
        // dimension runs from 300 to 0; with an end at 4000 it runs from 4000 to 3700. An
        // extension of 0 gets no dimension.
        if (startExtension > 0) {
            UcPoint a{s.second.start.x + startExtension, s.second.start.y, 0};
            UcPoint b = Flat(s.second.start);
            canvas.AddDimensionOffset(a, b, 0, 0.5 * m, u"#"_s, m, Code(7));
        }
        if (endExtension > 0) {
            UcPoint a = Flat(s.second.end);
            UcPoint b{s.second.end.x - endExtension, s.second.end.y, 0};
            canvas.AddDimensionOffset(a, b, 0, 0.5 * m, u"#"_s, m, Code(9));
        }
    }

    const double r = 0.125 * m;
    if (!endPage)
        for (const WallBarZone& zone : wall.vertZones)
            if (zone.IsKind(WallBarKind::Vertical))
                for (const UcPoint& dot : wall.PlaceVertBarsOf(zone))
                    AddRegularPolygon(canvas, dot, r, kPlanDotSides, kCanvasRed);

    // For a basement exterior wall the plan ends with the vertical bars; end and crossing groups
    // are not drawn.
    if (wall.IsBasementExteriorWall())
        return;
    for (const WallPiece& piece : wall.GetEndPieces(1)) {
        // On the end page an end group that is not selected is left out altogether, unlike an
        // unselected crossing, which keeps two grey lines.
        if (endPage && !isSelected(piece.group))
            continue;
        DrawGroupDots(p, wall.GetEndGroupDots(piece, m / 4), marked, kPlanDotSides);
    }
    std::vector<int> kinds;
    const WallPieceList crossings = wall.GetCrossingPieces(kinds, 0, -1.0);
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        // kinds runs parallel to crossings; the size test covers a shorter list, whose missing
        // entries count as not 1.
        if (i < kinds.size() && kinds[i] == 1)
            continue;
        const WallPiece& piece = crossings[i];
        if (!endPage || isSelected(piece.group)) {
            p.Outline(piece.lines.GetOutlinePoints(), marked.empty() ? kDarkRed : kDarkGrey);
            DrawGroupDots(p, wall.GetCrossingDots(piece, m / 4), marked, kCrossingDotSides);
            continue;
        }
        canvas.AddLine(Flat(piece.lines.first.start), Flat(piece.lines.second.start), kDarkGrey);
        canvas.AddLine(Flat(piece.lines.first.end), Flat(piece.lines.second.end), kDarkGrey);
    }
}

// The elevation.

void DrawBalconyBase(Preview& p)
{
    RbWall& wall = p.wall;
    // The lower level comes first and also draws the grey uprights at both ends; the upper pass
    // stops before them. A level with fewer than two points in any of its lines is skipped, which
    // keeps the first and last points below valid.
    for (const bool upper : {false, true}) {
        PointList slab, top, bottom;
        wall.GetBalconyOutlineLines(upper, p.origin, slab, top, bottom);
        if (slab.GetCount() < 2 || top.GetCount() < 2 || bottom.GetCount() < 2)
            continue;
        const double drop = upper ? wall.upperBeamDepth : wall.upperSlabThickness;
        // A copy, because the uprights need both heights: the left one is measured from the slab
        // line itself, the right one ends at the lowered line. With a slab at y = 0 and a drop of
        // 150 the pair lies at 0 and -150.
        PointList lowered = slab;
        for (UcPoint& q : lowered)
            q.y -= drop;
        p.canvas.AddPolyline(slab, false, kDarkGrey);
        p.canvas.AddPolyline(lowered, false, kDarkGrey);
        p.canvas.AddPolyline(top, false, kCanvasWhite);
        p.canvas.AddPolyline(bottom, false, kCanvasWhite);
        p.canvas.AddLine(Flat(top[0]), Flat(bottom[0]), kCanvasWhite);
        p.canvas.AddLine(Flat(top.GetLast()), Flat(bottom.GetLast()), kCanvasWhite);
        if (upper)
            continue;
        p.canvas.AddLine(Flat(top[0]), {top[0].x, slab[0].y + wall.storeyHeight, 0}, kDarkGrey);
        p.canvas.AddLine(Flat(top.GetLast()), {top.GetLast().x, lowered.GetLast().y, 0}, kDarkGrey);
    }
}

/// The face drawn: the face of the shown tab on the bar pages, else the first.
int ShownFace(const Preview& p)
{
    const auto page = static_cast<WallPageType>(p.t);
    if (page == WallPageType::HorzBars || page == WallPageType::VertBars)
        return p.host.IsInnerTab(page) ? 1 : 0;
    return 1;
}

// One face's own profile is used only on the horizontal-bar page of a straight wall whose skew-end
// kind is not 0. In the other cases the profile asked for is -1, the whole wall.
bool DrawsWholeWall(Preview& p)
{
    return p.t != static_cast<int>(WallPageType::HorzBars) || p.wall.IsCurved() ||
           p.wall.GetSkewEndKind() == 0;
}

void DrawElevationBase(Preview& p)
{
    RbWall& wall = p.wall;
    if (wall.IsBalcony()) {
        DrawBalconyBase(p);
        return;
    }
    const int f = ShownFace(p);
    const bool whole = DrawsWholeWall(p);
    const WallProfiles lines = p.Lines(whole ? -1 : f);
    if (lines.top.IsEmpty() || lines.bottom.IsEmpty())
        return;
    p.canvas.AddPolyline(lines.storey, false, kDarkGrey);
    p.canvas.AddPolyline(lines.top, false, kCanvasWhite);
    p.canvas.AddPolyline(lines.bottom, false, kCanvasWhite);
    p.canvas.AddLine(Flat(lines.top[0]), Flat(lines.bottom[0]), kCanvasWhite);
    p.canvas.AddLine(Flat(lines.top.GetLast()), Flat(lines.bottom.GetLast()), kCanvasWhite);
    if (wall.GetFloorClass() != static_cast<int>(FloorClass::Foundation) && !lines.storey.IsEmpty()) {
        // Closes the area between storey line and top line. The storey line is reversed first:
        // joined as they come, both running left to right, the outline would cross itself.
        PointList band = lines.storey;
        band.Reverse();
        for (const UcPoint& q : lines.top)
            band.Add(q);
        for (UcPoint& q : band)
            q.z = 0;
        // A negative area means the points run clockwise; turning them gives the filled polygon
        // one fixed direction.
        if (GetPolygonArea(band) < 0)
            band.Reverse();
        p.canvas.AddFilledPolygon(band, kLightGrey);
    }

    // The sign tells the horizontal-bar page from the others and the step tells the faces apart.
    // Openings on that page are 12 for face 1 and 22 for face 0; on the vertical-bar page they are
    // -12 and -22. Junction ranges follow the same scheme from 11.
    const int sign = p.t == static_cast<int>(WallPageType::HorzBars) ? 1 : -1;
    const int step = f == 1 ? 0 : kFaceZeroStep;
    UcPolySet shapes;
    wall.GetPreviewShapes(p.origin, sign * (kOpenings + step), shapes);
    for (const PointList& rect : shapes)
        p.Outline(rect, kDarkGrey);
    wall.GetPreviewShapes(p.origin, sign * (kJunctionRanges + step), shapes);
    for (const PointList& band : shapes) {
        // The edges are points 0-1 and 2-3, so four points are needed.
        if (band.GetCount() < 4)
            continue;
        p.canvas.AddLine(Flat(band[0]), Flat(band[1]), kDarkGrey);
        p.canvas.AddLine(Flat(band[2]), Flat(band[3]), kDarkGrey);
        // The junction is looked up by its distance along the run, hence without the origin: a
        // band from x = 2000 to 2200 asks at 2100.
        const double middle = (band[0].x + band[2].x) / 2 - p.origin.x;
        const int kind = wall.GetJunctionTypeAt(middle, whole ? -1 : f);
        PointList flat;
        for (const UcPoint& q : band)
            flat.Add(Flat(q));
        p.canvas.AddFilledPolygon(flat, kind == 1 ? kDarkGrey : kLightGrey);
    }

    // A copy, so that the first level line, which widens the canvas extents, does not lengthen the
    // second. A base of 6000 by 3000 gives lines reaching 600 past either side.
    const Extents box = p.canvas.extents;
    const double d = std::min(box.Width(), box.Height());
    for (const double y : {lines.top[0].y, lines.bottom[0].y})
        p.canvas.AddLine({box.min.x - kLevelLineReach * d, y, 0}, {box.max.x + kLevelLineReach * d, y, 0},
                         kDarkGrey);
}

/// The bars of an opening over its outline in the preview: they reach past the opening by their
/// anchorages, or are as long as the record's fixed lengths; a diagonal reaches its anchorage to either side
/// of its corner.
WallOpeningBarRequest MakeOpeningBarRequest(const WallJunctionBars& bars, const Extents& opening)
{
    using Bars = WallJunctionBars;
    // Values of 0 or less count as off here and as length 0 below, so a -999 in the record neither
    // draws a bar nor gives a negative length.
    const auto on = [&bars](Bars::Value value) { return bars[value] > 0; };
    const auto length = [&bars](Bars::Value value) { return static_cast<double>(std::max(bars[value], 0)); };
    return {.start = opening.min.x,
            .end = opening.max.x,
            .bottom = opening.min.y,
            .height = opening.Height(),
            .diagonalLength = length(Bars::kDiagAnchorage),
            .horzExtension = length(Bars::kHorzAnchorage),
            .vertExtension = length(Bars::kVertAnchorage),
            .horzLength = length(Bars::kXLength),
            .vertLength = length(Bars::kYLength),
            .top = on(Bars::kTop),
            .bottomBar = on(Bars::kBottom),
            .left = on(Bars::kLeft),
            .right = on(Bars::kRight),
            .upperDiagonals = on(Bars::kUpperDiagonals),
            .lowerDiagonals = on(Bars::kLowerDiagonals)};
}

/// The tag of a bar of the preview, by the tag that the engine gives its line: "2-HD16", its row's count
/// and size.
QString OpeningBarTag(const WallJunctionBars& bars, int tag)
{
    using Bars = WallJunctionBars;
    constexpr std::array<std::pair<Bars::Bar, Bars::Value>, 3> kRows{
        {{Bars::kHorzBar, Bars::kHorzCount}, {Bars::kVertBar, Bars::kVertCount}, {Bars::kDiagBar, Bars::kDiagCount}}};
    // Tags 0 and 1 are the horizontal bars, 2 and 3 the vertical ones and anything higher a
    // diagonal. Tag 3 thus takes the second row, the vertical bar with its count.
    const auto& [bar, count] = kRows[static_cast<std::size_t>(tag < 2 ? 0 : tag < 4 ? 1 : 2)];
    return bars.bars[static_cast<std::size_t>(bar)].FormatCount(bars[count]);
}

/// Each bar round the opening in magenta, its tag beside it, outside the opening: over the top bar and under
/// the bottom one from their left ends, along the side bars and at the outer ends of the diagonals.
void DrawOpeningBars(Preview& p, const WallJunction& opening, const PointList& outline)
{
    const Extents box = GetExtents(outline);
    UcPolySet lines;
    p.wall.GetOpeningBarPreview(MakeOpeningBarRequest(opening.bars, box), lines);
    const double gap = 0.3 * p.m;
    const UcPoint centre = box.Center();
    for (const PointList& line : lines) {
        if (line.GetCount() != 2)
            continue;
        const UcPoint a = Flat(line[0]);
        const UcPoint b = Flat(line[1]);
        p.canvas.AddLine(a, b, kCanvasMagenta);
        // Read from the original point, since Flat has already cleared z in a and b.
        const int tag = static_cast<int>(line[0].z);
        const QString text = OpeningBarTag(opening.bars, tag);
        const UcPoint middle = Middle(a, b);
        const double left = std::min(a.x, b.x) + gap;
        constexpr double kAlong = std::numbers::pi / 2;
        if (tag == 0)
            p.canvas.AddText({left, middle.y + gap, 0}, text, p.m, kCanvasWhite, 0, Keypad::BottomLeft);
        else if (tag == 1)
            p.canvas.AddText({left, middle.y - gap, 0}, text, p.m, kCanvasWhite, 0, Keypad::TopLeft);
        else if (tag == 2)
            p.canvas.AddText({middle.x - gap, middle.y, 0}, text, p.m, kCanvasWhite, kAlong, Keypad::BottomCentre);
        else if (tag == 3)
            p.canvas.AddText({middle.x + gap, middle.y, 0}, text, p.m, kCanvasWhite, kAlong, Keypad::TopCentre);
        else {
            // The end further from the opening's centre is the outer one, and the tag goes on its
            // far side. With the centre at x = 500, an outer end at x = 1200 and m = 100, the gap
            // is 30 and the text starts at 1230.
            const UcPoint outer = GetDistance(a, centre) > GetDistance(b, centre) ? a : b;
            const bool rightSide = outer.x > centre.x;
            p.canvas.AddText({outer.x + (rightSide ? gap : -gap), outer.y, 0}, text, p.m, kCanvasWhite, 0,
                             rightSide ? Keypad::MiddleLeft : Keypad::MiddleRight);
        }
    }
}

void DrawOpeningDetails(Preview& p, const WallTabPage& page)
{
    p.AddLengthDimension(-1, false);
    const std::vector<WallJunction*> selected = page.GetSelectedOpenings();
    // Openings, dimension points and outlines are matched by index, so all three have to keep the
    // wall's order of cross junctions; the count tests below skip an opening whose shapes are
    // absent. The selection is matched by address and must point to the wall's own junctions.
    const UcArrayTemplate<WallJunction*> openings = p.wall.SelectCrossJunctions(-1);
    UcPolySet dimensions;
    p.wall.GetPreviewShapes(p.origin, kOpeningDimensions, dimensions);
    UcPolySet outlines;
    p.wall.GetPreviewShapes(p.origin, kOpenings, outlines);
    const double m = p.m;
    for (int i = 0; i < openings.GetCount(); ++i) {
        if (std::ranges::find(selected, openings[i]) == selected.end())
            continue;
        if (i < dimensions.GetCount() && dimensions[i].GetCount() == 6) {
            const PointList& q = dimensions[i];
            // Of the six points, 0 to 2 give two dimensions in a row below the opening and 3 to 5
            // two beside it on the right.
            for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}}) {
                const UcPoint from{q[a].x, q[a].y - m, 0};
                const UcPoint to{q[b].x, q[b].y - m, 0};
                p.Dimension(from, to, {from.x, from.y - 1.5 * m, 0}, 8);
            }
            for (const auto& [a, b] : {std::pair{3, 4}, std::pair{4, 5}}) {
                const UcPoint from{q[a].x + 0.5 * m, q[a].y, 0};
                const UcPoint to{q[b].x + 0.5 * m, q[b].y, 0};
                p.Dimension(from, to, {from.x + 1.5 * m, from.y, 0}, 8);
            }
        }
        if (i < outlines.GetCount()) {
            p.Outline(outlines[i], kCanvasRed);
            DrawOpeningBars(p, *openings[i], outlines[i]);
        }
    }
}

// Takes tabs 1 to 3 only, as tab - 1 is the index of the level marks. The run's length is
// dimensioned on the side away from the edited line, so that it does not collide with the step's
// own dimension.
void DrawLevelLineDetails(Preview& p, const WallTabPage& page, int tab)
{
    const bool bottomSteps = tab == 3;
    p.AddLengthDimension(-1, !bottomSteps);
    const WallProfiles lines = p.Lines(1);
    const PointList& line = bottomSteps ? lines.bottom : lines.top;
    if (line.IsEmpty())
        return;
    const Extents box = GetExtents(line);
    const double m = p.m;
    p.canvas.currentColour = kCanvasRed;
    p.canvas.dimensionTextColour = kCanvasRed;
    const double y = bottomSteps ? box.min.y - m : box.max.y + m;
    const double lineY = bottomSteps ? y - 1.5 * m : y + 1.5 * m;
    const LevelMarkList& marks = p.wall.levelMarks[tab - 1];
    const std::vector<int> rows = page.GetSelectedSteps();
    // Only a single selected row that is still in the list is dimensioned. With none, several or a
    // station of 0, the whole line is measured instead.
    const LevelMark* mark = rows.size() == 1 && marks.IsValidIndex(rows[0]) ? &marks[rows[0]] : nullptr;
    if (mark && mark->station > 0) {
        p.Dimension({box.min.x, y, 0}, {box.min.x + mark->station, y, 0}, {box.min.x, lineY, 0}, 8);
        // Girder-line steps are measured from the storey line, top and bottom steps from the line
        // they belong to. The same line is passed twice, and only the first height is used.
        const PointList& measured = tab == 1 ? lines.storey : line;
        const auto [upper, lower] = p.wall.GetHeightsAt(measured, measured, mark->station);
        Q_UNUSED(lower);
        const double change = mark->b;
        const double x = box.min.x + mark->station;
        // The sign of the change picks the side of the height dimension. On tab 2 with m = 100 and
        // the step at x = 2000, a change of 300 puts it at 1950 and one of -300 at 2100; tabs 1
        // and 3 go the other way round.
        const bool leftSide = tab == 1 ? change < 0 : tab == 2 ? change > 0 : change < 0;
        const double at = leftSide ? x - 0.5 * m : x + m;
        p.Dimension({x, upper, 0}, {x, upper + change, 0}, {at, upper, 0}, 8);
    } else {
        p.Dimension({box.min.x, y, 0}, {box.max.x, y, 0}, {box.min.x, lineY, 0}, 8);
    }
    // The canvas keeps its current colours between calls, so they go back to white for the stage
    // lines and letters that follow.
    p.canvas.currentColour = kCanvasWhite;
    p.canvas.dimensionTextColour = kCanvasWhite;
}

void DrawZoneDetails(Preview& p, const WallZoneSelection& zones, bool horizontal)
{
    bool first = true;
    for (WallBarZone* zone : zones) {
        if (!zone)
            continue;
        p.Outline(horizontal ? zone->GetRectPoints(p.origin) : p.wall.GetVertZoneRect(*zone), kCanvasRed);
        // Only the first zone is dimensioned; with several selected, their dimensions would lie on
        // the same line. Null entries are skipped without using up the first place.
        if (first)
            p.AddZoneDimensions(zone->start, zone->end, -1);
        first = false;
        UcPolySet bars;
        if (horizontal)
            p.wall.DrawHorzZoneSymbol(*zone, bars, p.m);
        else
            p.wall.DrawVertZoneSymbol(*zone, bars, p.m / 2, 2);
        // Horizontal bars are all magenta. For vertical bars the z of the first point decides: 0
        // is magenta, anything else white.
        for (const PointList& bar : bars)
            if (bar.GetCount() > 1)
                p.canvas.AddPolyline(bar, false, horizontal || bar[0].z == 0 ? kCanvasMagenta : kCanvasWhite);
    }
}

void DrawStageLines(Preview& p)
{
    RbWall& wall = p.wall;
    if (wall.IsBalcony() || wall.IsWallType9())
        return;
    const WallProfiles lines = p.Lines(0);
    if (lines.top.IsEmpty())
        return;
    const Extents box = GetExtents(lines.top);
    const double x = box.min.x - kStageLineReach;
    p.canvas.currentColour = kDarkGrey;
    p.canvas.dimensionTextColour = kDarkGrey;
    // The vertical-bar page shows one height from 0 to the top; the other pages show a line and a
    // height for each pour stage.
    if (p.t == static_cast<int>(WallPageType::VertBars)) {
        p.Dimension({x, 0, 0}, {x, box.max.y, 0}, {x - p.m, 0, 0}, 8);
    } else {
        for (int i = 0; i < wall.GetTierCount(); ++i) {
            // SumTierHeights includes the stage it is given, so stage 0 has to start from 0 by
            // itself. Heights of 1200 and 1500 give 0 to 1200 and 1200 to 2700.
            const double bottom = i == 0 ? 0 : wall.SumTierHeights(i - 1);
            const double top = wall.SumTierHeights(i);
            p.canvas.AddLine({x, top, 0}, {box.max.x + kStageLineReach, top, 0}, kDarkGrey);
            p.Dimension({x, bottom, 0}, {x, top, 0}, {x - p.m, bottom, 0}, 8);
        }
    }
    p.canvas.currentColour = kCanvasWhite;
    p.canvas.dimensionTextColour = kCanvasWhite;
}

void DrawElevationDetails(Preview& p)
{
    RbWall& wall = p.wall;
    const auto page = static_cast<WallPageType>(p.t);
    switch (page) {
    case WallPageType::ElevationDesign: {
        const WallTabPage* shown = p.host.GetPage(page);
        const int tab = shown ? shown->GetSelectedTab() : 0;
        if (!shown)
            p.AddLengthDimension(-1, false);
        else if (tab == 0)
            DrawOpeningDetails(p, *shown);
        else
            DrawLevelLineDetails(p, *shown, tab);
        break;
    }
    case WallPageType::HorzBars: {
        p.AddLengthDimension(ShownFace(p), false);
        WallZoneSelection zones;
        p.host.GetSelectedZones(zones, static_cast<WallBarZone*>(nullptr), false);
        DrawZoneDetails(p, zones, true);
        break;
    }
    case WallPageType::VertBars: {
        p.AddLengthDimension(-1, false);
        WallZoneSelection details;
        // Asks for the paired details too, so that face-0 twins are marked along with their face-1
        // rows.
        p.host.GetSelectedDetails(details, nullptr, true);
        DrawZoneDetails(p, details, false);
        break;
    }
    case WallPageType::ShearBars: {
        p.AddLengthDimension(-1, false);
        UcPolySet openings;
        wall.GetPreviewShapes(p.origin, kOpenings, openings);
        WallZoneSelection selected;
        p.host.GetSelectedRegions(selected, nullptr);
        // By reference, because the selection is compared by address; a copy of the region would
        // never match.
        for (const WallBarZone& region : wall.shearZones) {
            const bool isSelected = std::ranges::find(selected, &region) != selected.end();
            for (const UcPoint& q : wall.GetShearBarPoints(region, openings))
                p.canvas.AddRectangle({q.x - kShearMarkHalf, q.y - kShearMarkHalf, 0},
                                      {q.x + kShearMarkHalf, q.y + kShearMarkHalf, 0},
                                      isSelected ? kCanvasRed : kDarkGrey);
        }
        break;
    }
    case WallPageType::ConstructionBars: {
        p.AddLengthDimension(-1, false);
        for (int i = 0; i < wall.GetTierCount(); ++i) {
            PointList points;
            wall.GetWidthBarPoints(points, i);
            // The bars of the wall's current stage stand out in red, those of the other stages are
            // grey.
            const int colour = i == wall.currentTier ? kCanvasRed : kDarkGrey;
            for (const UcPoint& q : points) {
                const double h = kWidthBarMarkHalf;
                p.canvas.AddLine({q.x - h, q.y - h, 0}, {q.x + h, q.y + h, 0}, colour);
                p.canvas.AddLine({q.x - h, q.y + h, 0}, {q.x + h, q.y - h, 0}, colour);
            }
        }
        break;
    }
    case WallPageType::RebarOptions:
        p.AddLengthDimension(-1, false);
        break;
    default:
        break;
    }
    DrawStageLines(p);
}

void DrawEndLetters(Preview& p, bool plan)
{
    KtDrawLib& canvas = p.canvas;
    const double m = p.m;
    if (plan) {
        const UcDblLineArray segments = p.wall.GetMemberDblLines(100);
        if (segments.IsEmpty())
            return;
        const UcDblLine& first = segments[0];
        const UcDblLine& last = segments.GetLast();
        canvas.AddText({first.second.start.x + 4 * m, first.second.start.y, 0}, u"외측"_s, m, kCanvasWhite, 0,
                       Keypad::BottomLeft);
        const UcPoint l = Middle(first.first.start, first.second.start);
        canvas.AddCircledText({l.x - 1.5 * m, l.y, 0}, u"L"_s, m, 0, kCircleFactor, kCanvasWhite);
        // Widens the view past the circle around the letter, which would otherwise touch the edge
        // of the preview.
        canvas.GrowExtents({l.x - 2.5 * m, l.y, 0});
        const UcPoint r = Middle(last.first.end, last.second.end);
        canvas.AddCircledText({r.x + 1.5 * m, r.y, 0}, u"R"_s, m, 0, kCircleFactor, kCanvasWhite);
        canvas.GrowExtents({r.x + 2.5 * m, r.y, 0});
        return;
    }
    const WallProfiles lines = p.Lines(-1);
    if (lines.top.IsEmpty() || lines.bottom.IsEmpty())
        return;
    // The letters stand a quarter of the way up each end edge, or halfway for a balcony wall: an
    // edge from y = 0 to 3000 gives 750 or 1500. x is interpolated as well, so they follow a
    // sloping end.
    const double share = p.wall.IsBalcony() ? 0.5 : 0.25;
    const auto at = [share](const UcPoint& bottom, const UcPoint& top) {
        return UcPoint{bottom.x + (top.x - bottom.x) * share, bottom.y + (top.y - bottom.y) * share, 0};
    };
    const UcPoint l = at(lines.bottom[0], lines.top[0]);
    const UcPoint r = at(lines.bottom.GetLast(), lines.top.GetLast());
    canvas.AddCircledText({l.x - 1.75 * m, l.y, 0}, u"L"_s, m, 0, kCircleFactor, kCanvasWhite);
    canvas.AddCircledText({r.x + 1.75 * m, r.y, 0}, u"R"_s, m, 0, kCircleFactor, kCanvasWhite);
}

} // namespace

// Works in two steps, since the annotations need room whose size depends on the text itself. The
// first size s0 is for the bare drawing; the second call allows 4 s0 more width and 10 s0 more
// height. A drawing of 6000 by 3000 with s0 = 150 is measured again as 6600 by 4500.
double GetDetailPreviewTextSize(const KtDrawLib& canvas, const QRect& target, double width, double height)
{
    const double s0 = canvas.PixelsToDrawingUnits(kTextPixels, target, width, height, 0);
    return canvas.PixelsToDrawingUnits(kTextPixels, target, width + 4 * s0, height + 10 * s0, 0);
}

void DrawWallDetailPreview(KtDrawLib& canvas, const QRect& target, RbWall& wall, const WallDetailHost& host,
                           WallPageType page)
{
    canvas.RemoveAll();
    canvas.dimensionTextColour = kCanvasWhite;
    canvas.SetColour(kDarkGrey, kDarkGreyRgb);
    canvas.SetColour(kLightGrey, kLightGreyRgb);
    Preview p{canvas, target, wall, host, static_cast<int>(page)};
    // The end and crossing page is drawn as a plan, and so is type 0, which means that no tab is
    // selected.
    const bool plan = p.t == 0 || p.t == 3 || p.t == static_cast<int>(WallPageType::EndsAndCrossings);
    if (plan)
        DrawPlanBase(p);
    else
        DrawElevationBase(p);
    // Taken before the margins below are added, so m depends on the base alone. An empty base ends
    // the drawing here, and the details never run with m = 0.
    const Extents box = canvas.extents;
    if (box.IsEmpty())
        return;
    p.m = GetDetailPreviewTextSize(canvas, target, box.Width(), box.Height());
    canvas.GrowExtents({box.min.x - p.m, box.min.y - p.m, 0});
    canvas.GrowExtents({box.max.x + p.m, box.max.y + p.m, 0});
    if (plan) {
        DrawEndLetters(p, true);
        DrawPlanDetails(p);
    } else {
        DrawElevationDetails(p);
        DrawEndLetters(p, false);
    }
}

} // namespace kestrane
