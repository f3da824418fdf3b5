/*
 * Draws the section of a wall or of a balcony parapet and gathers the property rows that apply to
 * it. The wall answers numbered parts as lists of points; the outline is measured first, text and
 * bar sizes follow from the preview's pixels, and the bars are then fetched at those sizes. The
 * selected row turns its bars and its dimension magenta. The listing functions clear
 * view.applicable and the dimensions add to it, so the listing has to run first. A buffer of
 * several objects gets only a placard and leaves the view as it was.
 */
#include "members/wall/ui/wall_section_preview.h"

#include "base/number_format.h"
#include "members/wall/rb_wall.h"
#include "records/canvas/canvas.h"
#include "schedule/member_schedules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTextPixels = 14;
constexpr int kBalconyTextPixels = 12;
constexpr int kOuterBarColour = 11;
constexpr int kSlabEdgeColour = 12;
constexpr int kSlabColour = 13;
// One more than the highest index above, 13; a further section colour has to raise it.
constexpr int kPaletteSize = 14;
constexpr std::array<std::pair<int, Rgb>, 3> kSectionColours{{
    {kOuterBarColour, {128, 0, 0}},
    {kSlabEdgeColour, {68, 68, 68}},
    {kSlabColour, {90, 89, 45}},
}};
constexpr int kBoldPen = 3;
// Not positive, so List drops it and a dimension that carries it is not highlighted.
constexpr int kNoProperty = -2;
/// The answer of a part that applies to the wall but has no dimension.
constexpr int kNotApplicable = -2;
constexpr double kMultiEditExtent = 100;
constexpr double kMultiEditTextHeight = 10;
constexpr double kLeastHook = 500;
constexpr double kMostHookAllowance = 700;
constexpr double kDowelRoom = 2000;
constexpr double kSlabRoom = 1000;
constexpr double kDowelDepthRoom = 500;
constexpr double kDowelHeightRoom = 2500;
/// Above a label, in text heights.
constexpr double kLabelRoom = 2;
// The bar size as a share of the text height: a text height of 80 gives 15, and dots of radius
// 0.75 * 15 = 11.25.
constexpr double kBarSizeShare = 0.1875;

// The shapes of the top connection.
constexpr int kStraightTop = static_cast<int>(WallBarShape::I);
constexpr int kHookTop = static_cast<int>(WallBarShape::T);
constexpr int kLegTop = static_cast<int>(WallBarShape::L);
constexpr int kBentTop = static_cast<int>(WallBarShape::S);

// Where the line of a dimension stands. Left and Right move it in x, Above and Below in y, each
// past the outer one of the two points; Through leaves the points where they are.
enum class Side { Left, Right, Above, Below, Through };

bool IsDowelFloor(const RbWall& wall)
{
    return wall.GetFloorClass() == static_cast<int>(FloorClass::Foundation);
}

// Both flags are needed. The outer face's lap, hook and cover dimensions then belong to no row, as
// the inner face's rows stand for both.
bool IsSameFaces(const RbWall& wall)
{
    return wall.sameBothFaces != 0 && wall.vertFacesSame != 0;
}

bool IsBasementWall(const RbWall& wall)
{
    return wall.IsBasementExteriorWall();
}

/// Everything one drawing needs: the canvas, the view and the sizes found so far.
struct Section {
    KtDrawLib& canvas;
    const QRect& target;
    RbWall& wall;
    WallSectionView& view;
    // The bar size handed to the wall with each part: 0 while the outline is measured, then a
    // share of K.
    double size = 0;
    // The hook allowance, also handed over with each part, so it is set before the first one is
    // asked for.
    double g = 0;
    // The text height in drawing units, and the unit in which the wall section's offsets and
    // margins are given.
    double K = 0;

    bool IsSelected(std::initializer_list<int> ids) const
    {
        return std::ranges::find(ids, view.selectedProperty) != ids.end();
    }

    // Several dimensions can bring the same row: parts 42 and 44 both bring 19 when the inner face
    // has no splice code. The row is listed once.
    void List(int id)
    {
        if (id > 0 && std::ranges::find(view.applicable, id) == view.applicable.end())
            view.applicable.push_back(id);
    }

    // The callers read the answer as a number of points; zero or less means that there is nothing
    // to draw, and kNotApplicable has a meaning of its own in HookDimension.
    int Part(int part, PointList& out) { return wall.BuildSectionPart({0, 0, 0}, part, out, size, g); }

    /// The points as strokes: a point whose z is not 0 starts a new one.
    void DrawStrokes(const PointList& points, int colour = kCurrentColour, bool closed = false)
    {
        // The z values 0, 0, 1, 0 give two strokes, from the first point to the second and from
        // the third to the fourth. A stroke of a single point is dropped, and z is cleared before
        // the points reach the canvas.
        PointList stroke;
        const auto flush = [&] {
            if (stroke.GetCount() > 1)
                canvas.AddPolyline(stroke, false, colour);
            stroke.RemoveAll();
        };
        for (const UcPoint& p : points) {
            if (p.z != 0)
                flush();
            stroke.Add({p.x, p.y, 0});
        }
        flush();
        // Joins the ends of the whole list, not those of each stroke, so it suits an outline drawn
        // in one stroke.
        if (closed && points.GetCount() > 2)
            canvas.AddLine({points[0].x, points[0].y, 0}, {points.GetLast().x, points.GetLast().y, 0},
                           colour);
    }

    /// An invisible point `gap` below the list's box at its left (side 2), or above it at its right (8).
    void AddExtentMargin(const PointList& points, int side, double gap)
    {
        if (points.IsEmpty())
            return;
        const Extents box = GetExtents(points);
        canvas.GrowExtents(side == 2 ? UcPoint{box.min.x, box.min.y - gap, 0}
                                     : UcPoint{box.max.x, box.max.y + gap, 0});
    }

    void AddPropertyDimension(const UcPoint& from, const UcPoint& to, const UcPoint& linePos,
                              const QString& text, double height, DimPlacement placement, int propertyId)
    {
        const int colour =
            propertyId > 0 && propertyId == view.selectedProperty ? kCanvasMagenta : kCanvasWhite;
        canvas.currentColour = colour;
        canvas.dimensionTextColour = colour;
        // Whatever gets a dimension also gets its row, even if ListProperties left it out.
        List(propertyId);
        // The z values are dropped: in a dimension part they can carry a number to print, not a
        // position.
        canvas.AddDimension({from.x, from.y, 0}, {to.x, to.y, 0}, {linePos.x, linePos.y, 0}, text, height,
                            placement);
        // Back to white, so that the highlight does not run on into what is drawn next.
        canvas.currentColour = kCanvasWhite;
        canvas.dimensionTextColour = kCanvasWhite;
    }

    /// A dimension of a part that answers two points, beside them by `offset` and with its line `line`
    /// further.
    bool Dimension(int part, Side side, double line, bool valueText, int propertyId, double offset = 0.5)
    {
        PointList points;
        const int answer = Part(part, points);
        // Anything but two points draws nothing and lists nothing; callers use the answer to place
        // neighbouring dimensions.
        if (answer != 2)
            return false;
        UcPoint a = points[0];
        UcPoint b = points[1];
        // The second point's z is the number to print when the part brings its own value.
        const QString text = valueText ? FormatDouble(b.z) : u"#"_s;
        UcPoint at;
        switch (side) {
        case Side::Left:
            a.x -= offset * K;
            b.x -= offset * K;
            // Measured from the outer point after the shift. With K = 80, points at x 0 and 20
            // move to -40 and -20, and a line of 2.5 K stands at -240.
            at = {std::min(a.x, b.x) - line, a.y, 0};
            break;
        case Side::Right:
            a.x += offset * K;
            b.x += offset * K;
            at = {std::max(a.x, b.x) + line, a.y, 0};
            break;
        case Side::Above:
            a.y += offset * K;
            b.y += offset * K;
            at = {a.x, std::max(a.y, b.y) + line, 0};
            break;
        case Side::Below:
            a.y -= offset * K;
            b.y -= offset * K;
            at = {a.x, std::min(a.y, b.y) - line, 0};
            break;
        case Side::Through:
            at = {a.x - line, a.y, 0};
            break;
        }
        AddPropertyDimension(a, b, at, text, K, DimPlacement::Outside, propertyId);
        return true;
    }

    /// A hook part: listed without a dimension where it applies but has none.
    bool HookDimension(int part, Side side, double line, int propertyId)
    {
        PointList points;
        // Only this answer lists the row without a dimension. Any other goes on to Dimension,
        // which asks for the part again and lists the row if it has two points.
        if (Part(part, points) == kNotApplicable) {
            List(propertyId);
            return false;
        }
        return Dimension(part, side, line, true, propertyId);
    }
};

void GrowPalette(KtDrawLib& canvas)
{
    // Setting the last entry grows the palette to its size.
    canvas.SetColour(kPaletteSize - 1, canvas.ColourOf(kPaletteSize - 1));
    for (const auto& [index, colour] : kSectionColours)
        canvas.SetColour(index, colour);
}

void DrawMultiEditPlacard(KtDrawLib& canvas)
{
    // Nothing else gives the canvas a size here; the two corners make a square of 100 with the
    // text at its middle, (50, 50).
    canvas.GrowExtents({0, 0, 0});
    canvas.GrowExtents({kMultiEditExtent, kMultiEditExtent, 0});
    canvas.currentColour = kCanvasGrey;
    canvas.AddText({kMultiEditExtent / 2, kMultiEditExtent / 2, 0}, u"MULTI-EDIT"_s, kMultiEditTextHeight,
                   kCurrentColour, 0, Keypad::MiddleCentre);
}

void DrawBars(Section& s, std::initializer_list<int> parts, bool bold, int colour)
{
    for (const int part : parts) {
        PointList points;
        if (s.Part(part, points) <= 0)
            continue;
        // The selected bars are told apart by width and colour together; the pen goes back to 1
        // after each part, since the canvas keeps it.
        s.canvas.penWidth = bold ? kBoldPen : 1;
        s.DrawStrokes(points, bold ? kCanvasMagenta : colour);
        s.canvas.penWidth = 1;
    }
}

void DrawDots(Section& s, int part, double radius, double shift)
{
    PointList points;
    if (s.Part(part, points) <= 0)
        return;
    for (const UcPoint& p : points)
        s.canvas.AddCircle({p.x - shift, p.y, 0}, radius, false, kCanvasRed);
}

/// The rows of the wall before its dimensions add theirs.
void ListProperties(Section& s)
{
    RbWall& wall = s.wall;
    std::vector<int>& list = s.view.applicable;
    list.clear();
    const int floorClass = wall.GetFloorClass();
    const bool dowel = IsDowelFloor(wall);
    const bool ordinary = floorClass == static_cast<int>(FloorClass::Ordinary);
    const bool special = wall.IsBalcony() || wall.IsWallType9();
    const int inner = wall.GetTopEndType(1);
    const int outer = wall.GetTopEndType(0);
    s.List(1);
    s.List(16);
    // A lap row needs a straight top and a length that is not negative. The splice row also needs
    // a splice code, and is left out on a foundation floor, for a balcony and for wall type 9.
    if (wall.lapLength1 >= 0 && inner == kStraightTop) {
        s.List(19);
        if (!special && wall.spliceCode1 != 0 && !dowel)
            s.List(21);
    }
    if (ordinary)
        s.List(8);
    if (inner == kHookTop || inner == kLegTop)
        s.List(23);
    if (inner == kBentTop) {
        s.List(10);
        s.List(12);
    }
    if (!dowel) {
        s.List(6);
        s.List(7);
        s.List(28);
        if (wall.HasTopAddedBar(1))
            s.List(30);
    }
    if (!wall.IsBalcony() && wall.IsDoubleLayer()) {
        s.List(57);
        if (!IsBasementWall(wall) && wall.ScheduleVertSame())
            s.List(58);
    }
    // With equal faces the outer rows of this block are left out. Rows 25, 29 and 31 stand after
    // it and do not depend on the faces.
    if (!IsSameFaces(wall)) {
        s.List(17);
        if (wall.lapLength0 >= 0 && outer == kStraightTop) {
            s.List(20);
            if (!special && wall.spliceCode0 != 0 && !dowel)
                s.List(22);
        }
        if (ordinary)
            s.List(9);
        if (outer == kHookTop || outer == kLegTop)
            s.List(24);
        if (outer == kBentTop) {
            s.List(11);
            s.List(13);
        }
    }
    // A foundation floor offers row 25 in place of the outer dowel's rows.
    if (dowel) {
        s.List(25);
    } else {
        s.List(29);
        if (wall.HasTopAddedBar(0))
            s.List(31);
    }
}

void DrawSectionDimensions(Section& s)
{
    RbWall& wall = s.wall;
    const double K = s.K;
    const bool dowel = IsDowelFloor(wall);
    const bool same = IsSameFaces(wall);
    const bool ordinaryWall = !wall.IsSpecialWall();
    // Selecting a dowel row of a face changes which of its dimensions are drawn: the dowel's own
    // come in, and some of the hook and cover dimensions give way to them.
    const bool innerDowelShown = s.IsSelected({28, 30});
    const bool outerDowelShown = s.IsSelected({29, 31});
    // The dimension of part 42 belongs to the splice row where a splice code is set on a wall that
    // is not special, else to the lap row. As drawing it lists the row, this choice also decides
    // what the grid offers.
    const int innerLap = wall.spliceCode1 != 0 && ordinaryWall ? 21 : 19;
    const int outerLap = same ? kNoProperty : wall.spliceCode0 != 0 && ordinaryWall ? 22 : 20;
    const int inner = wall.GetTopEndType(1);

    s.Dimension(39, Side::Right, 2.5 * K, false, 5);
    s.Dimension(40, Side::Left, 2.5 * K, false, dowel ? 2 : 3);
    if (inner == kHookTop || inner == kLegTop) {
        // The hook reaches across the wall: the dimension stands inside the section's right edge.
        PointList outline;
        s.Part(2, outline);
        PointList points;
        if (s.Part(41, points) == 2 && !outline.IsEmpty()) {
            UcPoint a = points[0];
            UcPoint b = points[1];
            a.x -= 0.5 * K;
            b.x -= 0.5 * K;
            s.AddPropertyDimension(a, b, {GetExtents(outline).max.x - K, a.y, 0}, u"#"_s, K,
                                   DimPlacement::Outside, 4);
        }
    } else {
        s.Dimension(41, Side::Left, 4.5 * K, false, 4);
    }
    s.Dimension(42, Side::Left, 4.5 * K, false, innerLap);
    if (innerDowelShown)
        s.Dimension(-42, Side::Left, 2.5 * K, false, 30);
    s.Dimension(43, Side::Right, 4.5 * K, false, outerLap);
    const bool outerDowelDrawn = outerDowelShown && s.Dimension(-43, Side::Right, 2.5 * K, false, 31);
    s.Dimension(44, Side::Left, 4.5 * K, false, 19);
    s.Dimension(45, Side::Right, 4.5 * K, false, same ? kNoProperty : 20);
    s.Dimension(46, Side::Right, 2.5 * K, false, 6);
    // The dowel's dimension already has its line at 2.5 K on this side, so this one moves in to
    // 1.5 K when that was drawn.
    s.Dimension(47, Side::Right, (outerDowelDrawn ? 1.5 : 2.5) * K, false, 7);
    s.Dimension(48, Side::Left, 2.5 * K, true, kNoProperty);
    s.Dimension(49, Side::Right, 2.5 * K, true, kNoProperty);
    const int outerHook = same ? kNoProperty : 24;
    const int outerCover = same ? kNoProperty : 27;
    if (!innerDowelShown)
        s.HookDimension(50, Side::Above, K, 23);
    s.HookDimension(-50, Side::Below, 2.5 * K, 23);
    if (!outerDowelShown)
        s.HookDimension(51, Side::Above, K, outerHook);
    s.HookDimension(-51, Side::Below, 2.5 * K, outerHook);
    const auto coverDimension = [&](int part, Side side, double line, int property) {
        // Room is added only for a dimension that was drawn, three text heights above the top
        // right of its points.
        if (!s.HookDimension(part, side, line, property))
            return;
        PointList points;
        s.Part(part, points);
        s.AddExtentMargin(points, 8, 3 * K);
    };
    if (!innerDowelShown)
        coverDimension(52, Side::Left, K, 26);
    if (!outerDowelShown)
        s.HookDimension(-52, Side::Left, 2.5 * K, 26);
    coverDimension(53, Side::Right, 2.5 * K, outerCover);
    s.HookDimension(-53, Side::Right, 2.5 * K, outerCover);
}

void DrawWallSection(Section& s)
{
    KtDrawLib& canvas = s.canvas;
    RbWall& wall = s.wall;
    const bool dowel = IsDowelFloor(wall);
    s.g = GetSectionHookAllowance(wall);
    GrowPalette(canvas);
    canvas.currentColour = kCanvasYellow;

    // Measured once without sizes, then drawn with sizes fitted to the preview.
    Extents measured;
    s.size = 0;
    for (const int part : {0, 1, 2}) {
        PointList points;
        if (s.Part(part, points) > 0)
            UpdateExtents(measured, points);
    }
    // An empty measurement counts as 1 by 1, so the scale is not worked out from a size of zero.
    const double W = measured.IsEmpty() ? 1 : measured.Width();
    const double H = measured.IsEmpty() ? 1 : measured.Height();
    // The text height depends on the extent and the extent on the room for text. A first height
    // from the bare outline is used to estimate that room, and K follows from the widened size:
    // with u = 60, a width of 300 counts as 5 * 60 + 300 = 600.
    const double u = canvas.PixelsToDrawingUnits(kTextPixels, s.target, W, H);
    const double H2 = 3 * u + H + (dowel ? kDowelRoom : kSlabRoom);
    s.K = canvas.PixelsToDrawingUnits(kTextPixels, s.target, 5 * u + W, H2);
    s.size = kBarSizeShare * s.K;
    const double K = s.K;
    const double L = s.size;

    canvas.RemoveAll();
    PointList outline;
    for (const int part : {0, 1, 2}) {
        PointList points;
        if (s.Part(part, points) <= 0)
            continue;
        // Only part 0 is joined into a closed shape; the other two stay open lines.
        s.DrawStrokes(points, kCurrentColour, part == 0);
        const Extents box = GetExtents(points);
        canvas.GrowExtents({box.max.x, box.max.y + K / 3, 0});
        if (part == 2)
            outline = points;
    }
    if (!outline.IsEmpty()) {
        Extents box = GetExtents(outline);
        box.min.x -= K;
        // On a foundation floor the section needs space for bars below and above it: with K = 80
        // the box grows by 580 downwards and 2580 upwards, elsewhere by 80 each way.
        box.min.y -= K + (dowel ? kDowelDepthRoom : 0);
        box.max.x += K;
        box.max.y += K + (dowel ? kDowelHeightRoom : 0);
        canvas.GrowExtents(box.min);
        canvas.GrowExtents(box.max);
    }
    if (!dowel) {
        PointList slab;
        // A filled slab needs at least three points.
        if (s.Part(4, slab) > 2)
            canvas.AddFilledPolygon(slab, kSlabColour);
    }
    canvas.currentColour = kCanvasWhite;
    PointList anchor;
    // The face labels stand above the dowels' tops: room for their brackets, which reach above the letters.
    if (s.Part(6, anchor) == 1) {
        canvas.AddText({anchor[0].x - K, anchor[0].y, 0}, u"(내측)"_s, K, kCurrentColour, 0,
                       Keypad::BottomRight);
        canvas.GrowExtents({anchor[0].x - K, anchor[0].y + kLabelRoom * K, 0});
    }
    if (s.Part(7, anchor) == 1) {
        canvas.AddText({anchor[0].x + K, anchor[0].y, 0}, u"(외측)"_s, K, kCurrentColour, 0,
                       Keypad::BottomLeft);
        canvas.GrowExtents({anchor[0].x + K, anchor[0].y + kLabelRoom * K, 0});
    }

    const bool twoLayers = wall.IsDoubleLayer();
    if (twoLayers)
        DrawDots(s, 8, 0.75 * L, 0);
    // With a single layer the dots move left by their own radius.
    DrawDots(s, 9, 0.75 * L, twoLayers ? 0 : 0.75 * L);

    PointList bars;
    if (s.Part(10, bars) > 0) {
        s.DrawStrokes(bars, kCanvasRed);
        s.AddExtentMargin(bars, 2, K / 4);
    }
    // Rows 28 and 30 highlight part -10 alone; the rows of the top connection, hook and cover
    // highlight parts 11 to 13 below. Part 14 is not highlighted by any row.
    DrawBars(s, {-10}, s.IsSelected({28, 30}), kCanvasRed);
    if (s.Part(-10, bars) > 0)
        s.AddExtentMargin(bars, 2, K / 4);
    DrawBars(s, {11, 12, 13}, s.IsSelected({8, 23, 26, 10, 12}), kCanvasRed);
    DrawBars(s, {14}, false, kCanvasRed);
    if (twoLayers) {
        if (s.Part(20, bars) > 0) {
            s.DrawStrokes(bars, kOuterBarColour);
            s.AddExtentMargin(bars, 2, K / 4);
        }
        DrawBars(s, {-20}, s.IsSelected({29, 31}), kOuterBarColour);
        DrawBars(s, {21, 22, 23}, s.IsSelected({9, 24, 27, 11, 13}), kOuterBarColour);
        DrawBars(s, {24}, false, kOuterBarColour);
    }
    // Has to stand before the dimensions, since it clears the list they add to.
    ListProperties(s);
    DrawSectionDimensions(s);
}

// The balcony section.

int BalconyPart(RbWall& wall, int part, PointList& out, double size)
{
    return wall.GetBalconySectionPart({0, 0, 0}, part, out, size);
}

void ListBalconyProperties(Section& s)
{
    RbWall& wall = s.wall;
    s.view.applicable.clear();
    // Wall type 9 and a wall without a balcony type get no rows here; only their dimensions can
    // still add some.
    if (wall.IsWallType9() || !wall.balconyType)
        return;
    const MbBalconyType& type = *wall.balconyType;
    if (type.HasUpperFace()) {
        s.List(39);
        s.List(48);
    }
    if (type.HasLowerFace()) {
        s.List(40);
        s.List(49);
    }
    struct PartRow {
        bool upper;
        bool top;
        int height;
        int detail;
    };
    // Each entry names a floor part, its top or bottom, the row of its height and the row of its
    // bars.
    for (const PartRow& row : {PartRow{false, true, 44, 46}, PartRow{false, false, 45, 47},
                               PartRow{true, true, 53, 55}, PartRow{true, false, 54, 56}}) {
        const int height = row.top ? wall.GetBalconyTopHeight(row.upper, false)
                                   : wall.GetBalconyBottomHeight(row.upper, false);
        // kNoBalconyPart marks a part that does not exist and is tested apart from heights of zero
        // or less.
        if (height <= 0 || height == RbWall::kNoBalconyPart)
            continue;
        s.List(row.height);
        const int barType =
            row.top ? wall.GetBalconyTopType(row.upper) : wall.GetBalconyBottomType(row.upper);
        // A part with a height but bar type 0 keeps its height row only: the lower part's top then
        // lists 44 without 46.
        if (barType != 0)
            s.List(row.detail);
    }
}

void DrawBalconyDimensions(Section& s, double o)
{
    RbWall& wall = s.wall;
    struct Dim {
        int part;
        double offset;
        double line;
        int property;
    };
    const auto draw = [&](const Dim& d, bool up) {
        PointList points;
        if (BalconyPart(wall, d.part, points, o) != 2) {
            // A clearance without a dimension still applies to a hoop of the other part.
            const bool upper = d.part >= 100;
            // Parts from 100 on belong to the upper floor part and repeat the lower one's numbers.
            // Part 133 without two points looks at the upper bottom bar type, and with type 3 or 4
            // still lists row 50.
            const int k = d.part % 100;
            const int other = k == 33   ? wall.GetBalconyBottomType(upper)
                              : k == 34 ? wall.GetBalconyTopType(upper)
                                        : 0;
            if ((k == 33 || k == 34) && (other == 3 || other == 4))
                s.List(d.property);
            return;
        }
        UcPoint a = points[0];
        UcPoint b = points[1];
        UcPoint at;
        if (up) {
            a.y += d.offset;
            b.y += d.offset;
            at = {a.x, std::max(a.y, b.y) + d.line, 0};
        } else {
            a.x += d.offset;
            b.x += d.offset;
            // The sign of the line chooses the side and 0 keeps it on the shifted points. With o =
            // 50, part 33 stands 25 + 100 = 125 right of its rightmost point, and part 35 stands
            // 100 left of its first.
            at = {d.line == 0 ? a.x : (d.line < 0 ? std::min(a.x, b.x) : std::max(a.x, b.x)) + d.line, a.y,
                  0};
        }
        s.AddPropertyDimension(a, b, at, u"#"_s, o, DimPlacement::Outside, d.property);
    };
    draw({30, 0.5 * o, o, kNoProperty}, true);
    for (const Dim& d :
         {Dim{5, -0.5 * o, -4 * o, kNoProperty}, Dim{31, -0.5 * o, -4 * o, 39}, Dim{32, -0.5 * o, -4 * o, 40},
          Dim{131, -0.5 * o, -4 * o, 48}, Dim{132, -0.5 * o, -4 * o, 49}, Dim{33, 0.5 * o, 2 * o, 41},
          Dim{34, 0.5 * o, 2 * o, 42}, Dim{133, 0.5 * o, 2 * o, 50}, Dim{134, 0.5 * o, 2 * o, 51},
          Dim{35, -2 * o, 0, 43}, Dim{135, -2 * o, 0, 52}, Dim{37, 0, 5 * o, 3}})
        draw(d, false);
}

void DrawBalconySection(Section& s)
{
    KtDrawLib& canvas = s.canvas;
    RbWall& wall = s.wall;
    const bool lintel = wall.IsWallType9();
    canvas.currentColour = kCanvasYellow;
    PointList points;
    // The outlines are drawn before a text size is known, with -1 in its place. What they leave in
    // the canvas's extents is the measure for all sizes below, so nothing else may be drawn before
    // them.
    for (const int part : {0, 1, 100, 101})
        if (BalconyPart(wall, part, points, -1) > 1)
            s.DrawStrokes(points, kCanvasYellow);
    for (const int part : {5, 6})
        if (BalconyPart(wall, part, points, -1) > 1)
            s.DrawStrokes(points, kCanvasGrey);
    const Extents box = canvas.extents;
    const double width = box.IsEmpty() ? 1 : box.Width();
    const double height = box.IsEmpty() ? 1 : box.Height();
    const double u = canvas.PixelsToDrawingUnits(kBalconyTextPixels, s.target, width, height);
    // Wall type 9 takes a tenth of its longer side, so 1000 by 400 gives 100. Otherwise the height
    // follows from the preview's pixels, estimated once and then taken again with room for the
    // dimensions.
    const double o = lintel ? std::max(width, height) / 10
                            : canvas.PixelsToDrawingUnits(kBalconyTextPixels, s.target, 12 * u + width,
                                                          2 * u + height, KtDrawLib::kCanvasMargin);
    const double t = (lintel ? 0.35 : 0.25) * o;
    if (!box.IsEmpty()) {
        // Space for the dimension lines, most of it on the left. With o = 100 wall type 9 gets
        // 1000 on the left and 1100 on the right, a parapet only 300 on the right.
        canvas.GrowExtents({box.min.x - 10 * o, box.min.y - o, 0});
        canvas.GrowExtents({box.max.x + 3 * o + (lintel ? 8 * o : 0), box.max.y + o, 0});
    }
    if (BalconyPart(wall, 2, points, t) > 0)
        canvas.AddText(points[0], u"현재층"_s, 1.25 * o, kCanvasWhite);
    if (BalconyPart(wall, 102, points, t) > 0)
        canvas.AddText(points[0], u"상부층"_s, 1.25 * o, kCanvasWhite);
    struct Bars {
        std::initializer_list<int> parts;
        int first;
        int second;
    };
    // The two numbers are the height row and the bar row of the part, the same pairs as in
    // ListBalconyProperties; selecting either highlights the whole group.
    for (const Bars& group : {Bars{{10, 11, 12}, 44, 46}, Bars{{15, 16, 17}, 45, 47},
                              Bars{{110, 111, 112}, 53, 55}, Bars{{115, 116, 117}, 54, 56}}) {
        const bool selected = s.IsSelected({group.first, group.second});
        for (const int part : group.parts)
            if (BalconyPart(wall, part, points, t) > 1)
                s.DrawStrokes(points, selected ? kCanvasMagenta : kCanvasRed);
    }
    for (const int part : {21, 22, 23, 25, 24, 121, 122, 123, 125, 124})
        if (BalconyPart(wall, part, points, t) > 0)
            for (const UcPoint& p : points)
                canvas.AddCircle({p.x, p.y, 0}, 0.75 * t, false, kCanvasRed);
    // Clears the rows first, so the dimensions have to follow it.
    ListBalconyProperties(s);
    DrawBalconyDimensions(s, o);
}

} // namespace

double GetSectionHookAllowance(RbWall& wall)
{
    int longest = 0;
    for (const int face : {1, 0}) {
        // A straight top keeps the length of the hook it no longer has.
        const int top = wall.GetTopEndType(face);
        if (top == kHookTop || top == kLegTop)
            longest = std::max(longest, wall.GetTopHookLength(face));
        // Dowel hooks: the feet on the foundation, else a hooked upper dowel's leg.
        if (IsDowelFloor(wall))
            longest = std::max(longest, wall.GetFootLength(face));
        else if (const WallBarZone* dowel = wall.GetTopAddedBar(face); dowel && dowel->shape == kLegTop)
            longest = std::max(longest, dowel->legStart);
    }
    // The allowance is the longest hook plus 500, capped at 700: a hook of 150 gives 650, one of
    // 300 gives 700, and without hooks it is 0.
    return longest > 0 ? std::min(longest + kLeastHook, kMostHookAllowance) : 0;
}

void DrawWallSectionPreview(KtDrawLib& canvas, const QRect& target, RbWall& wall, WallSectionView& view)
{
    canvas.RemoveAll();
    // Merged objects have no single section to show. The return comes before the view is touched,
    // so its list of rows keeps what it held.
    if (wall.IsEditBuffer()) {
        DrawMultiEditPlacard(canvas);
        return;
    }
    Section section{canvas, target, wall, view};
    if (wall.IsBalcony())
        DrawBalconySection(section);
    else
        DrawWallSection(section);
}

} // namespace kestrane
