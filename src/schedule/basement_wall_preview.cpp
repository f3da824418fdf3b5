/*
 * Draws a basement outer wall into a canvas, as a section or, when the wall's shear zone mode is
 * on, as an elevation. DrawBasementWallPreview settles one text height `h` and hands it to the
 * drawing steps: the wall with its zones, bars and leaders first, then the storey dimensions.
 * Those stand to the left of whatever the canvas already holds, and the margin and the final text
 * size come from the finished extents, so the steps cannot be swapped. `view.mode` decides which
 * bars and texts join the wall, and `view.selected` which items stand out.
 */
#include "schedule/basement_wall_preview.h"

#include "base/floor_code.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "settings/floor_table.h"

namespace kestrane {
namespace {

// The canvas colours that the preview adds to those that every canvas has.
constexpr int kWallBlack = 11;
constexpr int kWallDarkGrey = 12;
constexpr int kWallGrey = 13;
constexpr int kWallZone = 14;
constexpr int kWallNavy = 15;
constexpr std::pair<int, Rgb> kPreviewColours[] = {{kWallBlack, {0x00, 0x00, 0x00}},
                                                   {kWallDarkGrey, {0x3C, 0x3C, 0x3C}},
                                                   {kWallGrey, {0x64, 0x64, 0x64}},
                                                   {kWallZone, {0x00, 0x00, 0x50}},
                                                   {kWallNavy, {0x32, 0x00, 0x00}}};
// The least text heights in drawing units, for fixed and free text. A box more than ten times as
// wide takes a tenth of its width instead: 6000 gives 600, while 2000 stays at 250 or 350.
constexpr double kFixedText = 250;
constexpr double kFreeText = 350;
constexpr int kTextPixels = 14;
constexpr double kAnchorRadius = 70;
constexpr double kPointRadius = 52.5;
constexpr double kHorizontalBarGap = 200;
constexpr double kAddedBarOffset = 100;
constexpr double kDowelFoot = 400;
constexpr double kDowelLift = 20;
constexpr double kLeaderRise = 300;
constexpr double kLeaderRun = 600;
constexpr int kBoldPen = 2;
// These three numbers are the selectors that GetPreviewOutline takes to tell the wall's lines
// apart. The elevation's box is measured with selector 0 instead.
constexpr int kSectionOutline = 1;
constexpr int kInnerBarLine = 11;
constexpr int kOuterBarLine = 21;
const QString kVerticalAdded = u"(V ADD.)"_s;
const QString kHorizontalAdded = u"(H ADD.)"_s;

bool IsSelected(const MbWallPreviewView& view, int index)
{
    return std::ranges::find(view.selected, index) != view.selected.end();
}

// A height of -1 stands for an end that is not set, and equal ends leave nothing to draw. So 0 to
// 3000 passes, while -1 to 3000 and 1200 to 1200 do not. The order of the ends is not checked
// here; DrawZones does that itself.
bool IsDrawn(double from, double to)
{
    return from != -1 && to != -1 && from != to;
}

// The name in the floor table wins. A floor without a row, or with an empty name in its row, gets
// the name made from its code.
QString FloorName(const FloorTable& floors, int floor)
{
    if (const FloorTableRow* row = floors.FindRow(floor); row && !row->name.isEmpty())
        return row->name;
    return FormatFloorName(floor, true);
}

// The section fits the zones between `inner` and `outer`; the elevation takes their outlines from
// the set and the floors alone, so it passes both lists empty. `i` must stay the zone's index in
// the set even when zones are skipped, because `view.selected` is compared with it.
void DrawZones(KtDrawLib& canvas, const MbWallType& wall, const FloorTable& floors, const MbWallPreviewView& view,
               const PointList& inner, const PointList& outer, bool elevation)
{
    const MbWallShearZoneSet& set = wall.shearZones;
    for (int i = 0; i < set.zones.GetCount(); ++i) {
        const MbWallShearZone& zone = set.zones[i];
        if (zone.fromHeight > zone.toHeight || !IsDrawn(zone.fromHeight, zone.toHeight))
            continue;
        const std::optional<PointList> outline =
            elevation ? set.GetZoneOutline(i, floors) : set.GetZoneOutlineBetween(i, inner, outer);
        if (!outline)
            continue;
        canvas.AddFilledPolygon(*outline, kWallZone);
        // The tag is set after the fill and cleared after the border, so that it does not carry
        // over to the next zone or to what is drawn later.
        if (IsSelected(view, i))
            canvas.SetTag(u"DISPLAY"_s, u"AFTER"_s);
        canvas.AddPolyline(*outline, true, IsSelected(view, i) ? kCanvasRed : kCanvasBlue);
        canvas.SetTag({}, {});
    }
}

void DrawBarLines(KtDrawLib& canvas, const PointList& inner, const PointList& outer, const MbWallPreviewView& view)
{
    const bool bars = view.mode == MbWallPreviewView::kBars;
    // The pen width belongs to the canvas and would otherwise stay bold for everything drawn
    // afterwards, so the old value is kept and put back. Bold needs both the bar mode and fixed
    // text.
    const int pen = std::exchange(canvas.penWidth, bars && view.fixedText ? kBoldPen : 1);
    canvas.AddPolyline(inner, false, bars ? int{kCanvasRed} : kWallGrey);
    canvas.AddPolyline(outer, false, bars ? int{kCanvasRed} : kWallGrey);
    canvas.penWidth = pen;
}

// Finds where a bar line passes a height by interpolating on the first segment that reaches it.
// From (0, 0) to (100, 3000), height 1500 gives x = 0 + 100 * 1500 / 3000 = 50.
UcPoint PointAtHeight(const PointList& line, double height)
{
    for (int i = 0; i + 1 < line.GetCount(); ++i) {
        const UcPoint& a = line[i];
        const UcPoint& b = line[i + 1];
        // The product is zero or negative when the height lies between the two ends or on one of
        // them. Level segments are passed over, since the division below would be by zero.
        if ((a.y - height) * (b.y - height) <= 0 && a.y != b.y)
            return {a.x + (b.x - a.x) * (height - a.y) / (b.y - a.y), height, 0};
    }
    // A height beyond the line yields the line's first point, whose y is then not the height asked
    // for; an empty line yields a default point.
    return line.IsEmpty() ? UcPoint() : line.GetFirst();
}

// Each entry is labelled once, at the first of its floors, however many it covers. The leader
// directions keep the texts apart: outer bars go right and inner bars left, vertical bars up and
// horizontal bars down.
void DrawSectionTexts(KtDrawLib& canvas, const MbWallType& wall, const FloorTable& floors, const PointList& inner,
                      const PointList& outer, double h)
{
    for (const MbWallRebar& entry : wall.rebars) {
        const UcArrayTemplate<int> entryFloors = entry.GetFloors(true);
        // An entry without floors, or whose first floor has no row in the table, has no level to
        // stand at and gets no text.
        if (entryFloors.IsEmpty() || !floors.FindRow(entryFloors.GetFirst()))
            continue;
        const int floor = entryFloors.GetFirst();
        const double middle = floors.GetLevel(floor) + floors.GetStoreyHeight(floor) / 2.0;
        if (entry.vertOuterDia > 0) {
            const UcPoint at = PointAtHeight(outer, middle);
            DrawPreviewLeader(canvas, h, entry.FormatVertLabel(WallFace::Outer), at, at, kCanvasWhite, 9, kLeaderRise,
                              kLeaderRun);
        }
        if (entry.vertInnerDia > 0) {
            const UcPoint at = PointAtHeight(inner, middle);
            DrawPreviewLeader(canvas, h, entry.FormatVertLabel(WallFace::Inner), at, at, kCanvasWhite, 7, kLeaderRise,
                              kLeaderRun);
        }
        if (entry.horzOuterDia > 0) {
            // A quarter storey below the middle, so that horizontal texts keep clear of the
            // vertical ones. With a level of -3600 and a storey of 3600, the middle is -1800 and
            // this is -2700.
            const double low = middle - floors.GetStoreyHeight(floor) / 4.0;
            const UcPoint at = PointAtHeight(outer, low);
            // Uniform horizontal bars share one text for both faces, set at the outer line;
            // otherwise each face has its own.
            if (entry.IsHorzUniform()) {
                DrawPreviewLeader(canvas, h, entry.FormatHorzLabel(WallFace::Both), at, at, kCanvasWhite, 3,
                                  kLeaderRise, kLeaderRun);
            } else {
                DrawPreviewLeader(canvas, h, entry.FormatHorzLabel(WallFace::Outer), at, at, kCanvasWhite, 3,
                                  kLeaderRise, kLeaderRun);
                const UcPoint inside = PointAtHeight(inner, low);
                DrawPreviewLeader(canvas, h, entry.FormatHorzLabel(WallFace::Inner), inside, inside, kCanvasWhite, 1,
                                  kLeaderRise, kLeaderRun);
            }
        }
    }
}

void DrawSectionAddedBars(KtDrawLib& canvas, const MbWallType& wall, const FloorTable& floors,
                          const MbWallPreviewView& view, const PointList& inner, const PointList& outer, double h)
{
    for (int i = 0; i < wall.addVertBars.GetCount(); ++i) {
        const MbWallAddBar& bar = wall.addVertBars[i];
        if (!IsDrawn(bar.fromHeight, bar.toHeight))
            continue;
        // The bar's heights count from the level of its base floor, and a negative start is raised
        // to that level.
        const double base = floors.GetLevel(bar.baseFloor);
        const double from = base + std::max(bar.fromHeight, 0);
        const double to = base + bar.toHeight;
        const UcPoint low = PointAtHeight(inner, from);
        // The bar stands a quarter of the way from the inner to the outer line, measured at its
        // lower end: lines at 50 and 250 give 100. The same x serves the whole length, so the bar
        // is upright even where the wall's faces are not.
        const double x = low.x + (PointAtHeight(outer, from).x - low.x) / 4;
        const int colour = IsSelected(view, i) ? kCanvasMagenta : kCanvasWhite;
        // A dowel bar gets a level foot 400 long towards larger x, and both foot and bar start 20
        // above the lower end.
        if (bar.dowel != 0) {
            canvas.AddLine({x + kDowelFoot, from + kDowelLift, 0}, {x, from + kDowelLift, 0}, colour);
            canvas.AddLine({x, from + kDowelLift, 0}, {x, to, 0}, colour);
        } else {
            canvas.AddLine({x, from, 0}, {x, to, 0}, colour);
        }
        const UcPoint middle(x, (from + to) / 2, 0);
        DrawPreviewLeader(canvas, h, bar.FormatLabel(kVerticalAdded, true), middle, middle, colour, 9, kLeaderRise,
                          kLeaderRun);
    }
}

// The added horizontal bars have no branch here: in that mode the section shows just its outline
// and the grey bar lines.
void DrawSection(KtDrawLib& canvas, const MbWallType& wall, const FloorTable& floors, const MbWallPreviewView& view,
                 double h)
{
    canvas.AddPolyline(wall.GetPreviewOutline(kSectionOutline, floors), false, kCanvasYellow);
    const PointList inner = wall.GetPreviewOutline(kInnerBarLine, floors);
    const PointList outer = wall.GetPreviewOutline(kOuterBarLine, floors);
    DrawBarLines(canvas, inner, outer, view);
    if (view.mode == MbWallPreviewView::kZones || view.mode == MbWallPreviewView::kZonesToo)
        DrawZones(canvas, wall, floors, view, inner, outer, false);
    if (view.mode == MbWallPreviewView::kBars)
        DrawSectionTexts(canvas, wall, floors, inner, outer, h);
    if (view.mode == MbWallPreviewView::kAddedVertical)
        DrawSectionAddedBars(canvas, wall, floors, view, inner, outer, h);
}

void DrawRangeMark(KtDrawLib& canvas, const UcPoint& from, const UcPoint& to, double h, int colour)
{
    // The two calls swap the ends, which gives the range an arrow for each direction.
    canvas.AddPolyline(MakeSymbolOutline(to, from, SymbolType::OpenArrow, h / 2), false, colour);
    canvas.AddPolyline(MakeSymbolOutline(from, to, SymbolType::OpenArrow, h / 2), false, colour);
}

void DrawElevation(KtDrawLib& canvas, const MbWallType& wall, const FloorTable& floors,
                   const MbWallPreviewView& view, double h)
{
    const MbWallShearZoneSet& set = wall.shearZones;
    DrawZones(canvas, wall, floors, view, {}, {}, true);
    const LineSegment frame = set.GetFrame(floors);
    canvas.AddRectangle(frame.start, frame.end, kCanvasYellow);
    const PointList inner = wall.GetPreviewOutline(kInnerBarLine, floors);
    const PointList outer = wall.GetPreviewOutline(kOuterBarLine, floors);
    if (view.mode == MbWallPreviewView::kBars) {
        DrawBarLines(canvas, inner, outer, view);
        for (const MbWallRebar& entry : wall.rebars) {
            const UcArrayTemplate<int> entryFloors = entry.GetFloors(true);
            if (entryFloors.IsEmpty() || !floors.FindRow(entryFloors.GetFirst()))
                continue;
            const int floor = entryFloors.GetFirst();
            const double level = floors.GetLevel(floor);
            const double storey = floors.GetStoreyHeight(floor);
            const UcPoint innerAt = PointAtHeight(inner, level + storey / 2);
            const UcPoint outerAt = PointAtHeight(outer, level + storey / 2);
            DrawPreviewLeader(canvas, h, entry.FormatVertLabel(WallFace::Inner), innerAt, innerAt, kCanvasWhite, 7,
                              kLeaderRise, kLeaderRun);
            DrawPreviewLeader(canvas, h, entry.FormatVertLabel(WallFace::Outer), outerAt, outerAt, kCanvasWhite, 9,
                              kLeaderRise, kLeaderRun);
            if (entry.horzOuterDia <= 0)
                continue;
            // Outer bars are drawn a quarter storey above the floor and inner bars 200 higher, so
            // the two lines do not cover each other: level 0 and storey 3600 give 900 and 1100.
            const double y = level + storey / 4;
            for (const auto& [offset, face, diameter] :
                 {std::tuple{0.0, WallFace::Outer, entry.horzOuterDia},
                  std::tuple{kHorizontalBarGap, WallFace::Inner, entry.horzInnerDia}}) {
                const UcPoint left(frame.start.x, y + offset, 0);
                const UcPoint right(frame.end.x, y + offset, 0);
                // A face without a diameter keeps its line, in grey and without a text. That can
                // only be the inner one, as entries without outer bars were skipped above.
                canvas.AddLine(left, right, diameter > 0 ? int{kCanvasCyan} : kWallGrey);
                if (diameter > 0)
                    DrawPreviewLeader(canvas, h, entry.FormatHorzLabel(face), right, right, kCanvasWhite, 6, 0,
                                      kLeaderRun);
            }
        }
    }
    // `i` is compared with `view.selected`, which refers to the list of the current mode, so each
    // mode passes its own list.
    const auto drawAdded = [&](const UcArrayTemplate<MbWallAddBar>& bars, bool vertical) {
        for (int i = 0; i < bars.GetCount(); ++i) {
            const MbWallAddBar& bar = bars[i];
            if (!IsDrawn(bar.fromHeight, bar.toHeight))
                continue;
            const int colour = IsSelected(view, i) ? kCanvasMagenta : kCanvasWhite;
            if (vertical) {
                const double x = frame.end.x + kAddedBarOffset;
                const UcPoint from(x, bar.fromHeight, 0);
                const UcPoint to(x, bar.toHeight, 0);
                canvas.AddLine(from, to, colour);
                canvas.AddLine({frame.end.x, from.y, 0}, from, kWallGrey);
                canvas.AddLine({frame.end.x, to.y, 0}, to, kWallGrey);
                DrawRangeMark(canvas, from, to, h, colour);
                const UcPoint middle = GetMidPoint(from, to);
                DrawPreviewLeader(canvas, h, bar.FormatLabel(kVerticalAdded, true), middle, middle, colour, 9,
                                  kLeaderRise, kLeaderRun);
            } else {
                // The heights are integers, and dividing by 2.0 keeps the half: 0 and 1005 give
                // 502.5.
                const double y = (bar.fromHeight + bar.toHeight) / 2.0;
                // The left width is used directly as an x, which fits a frame that starts at x =
                // 0; the right width is taken back from the frame's end.
                const double left = set.GetLeftWidth();
                const double right = frame.end.x - set.GetRightWidth();
                canvas.AddLine({frame.start.x, y, 0}, {left, y, 0}, colour);
                canvas.AddLine({right, y, 0}, {frame.end.x, y, 0}, colour);
                const UcPoint from(frame.start.x - kAddedBarOffset, bar.fromHeight, 0);
                const UcPoint to(frame.start.x - kAddedBarOffset, bar.toHeight, 0);
                canvas.AddLine(from, to, kWallGrey);
                DrawRangeMark(canvas, from, to, h, kWallGrey);
                DrawPreviewLeader(canvas, h, bar.FormatLabel(kHorizontalAdded, true), {left, y, 0}, {left, y, 0},
                                  colour, 9, kLeaderRise, kLeaderRun);
            }
        }
    };
    if (view.mode == MbWallPreviewView::kAddedVertical)
        drawAdded(wall.addVertBars, true);
    if (view.mode == MbWallPreviewView::kAddedHorizontal)
        drawAdded(wall.addHorzBars, false);
}

void DrawElevationDimensions(KtDrawLib& canvas, const MbWallShearZoneSet& set, const FloorTable& floors, double h)
{
    const LineSegment frame = set.GetFrame(floors);
    const double y = frame.start.y - h / 2;
    const UcPoint line(frame.start.x, frame.start.y - 1.5 * h, 0);
    // Two side widths are dimensioned only when both ratios are set; if either is 0, one dimension
    // spans the whole frame.
    if (set.leftRatio != 0 && set.rightRatio != 0) {
        canvas.AddDimension({frame.start.x, y, 0}, {set.GetLeftWidth(), y, 0}, line, set.FormatLeftWidth(true), h);
        canvas.AddDimension({frame.end.x - set.GetRightWidth(), y, 0}, {frame.end.x, y, 0}, line,
                            set.FormatRightWidth(true), h);
    } else {
        canvas.AddDimension({frame.start.x, y, 0}, {frame.end.x, y, 0}, line, u"All"_s, h);
    }
}

void DrawFloorDimensions(KtDrawLib& canvas, const FloorTable& floors, double h)
{
    UcArrayTemplate<int> codes = floors.CollectFloors();
    std::ranges::sort(codes);
    // Read once, before the loop: the dimensions and names may widen the extents, and reading them
    // again would shift each storey further left.
    const double x = canvas.extents.min.x - h;
    for (const int floor : codes) {
        if (floor == kFoundationFloor)
            continue;
        UcPoint from(x, floors.GetLevel(floor), 0);
        UcPoint to(x, floors.GetLevel(floor) + floors.GetStoreyHeight(floor), 0);
        // AddDimensionOffset is given no colour, so the canvas's current one is changed for the
        // call and restored.
        const int colour = std::exchange(canvas.currentColour, kWallGrey);
        canvas.AddDimensionOffset(from, to, 0, h, u"#"_s, h);
        canvas.currentColour = colour;
        canvas.AddText({x - 2 * h, (from.y + to.y) / 2, 0}, FloorName(floors, floor), h, kCanvasWhite, 0,
                       Keypad::MiddleRight);
    }
}

} // namespace

// Both legs start at `to`; `from` matters only for a negative height, whose sign is a flag while
// its absolute value sizes the text. Direction 9 at (0, 0) with rise 300 and run 600 bends at (0,
// 300) and ends at (600, 300), and a height of 200 puts the text at x = 700.
void DrawPreviewLeader(KtDrawLib& canvas, double height, const QString& text, const UcPoint& from,
                       const UcPoint& to, int colour, int direction, double rise, double run)
{
    const double size = std::abs(height);
    const bool up = direction >= 7;
    const bool down = direction <= 3;
    const bool right = direction % 3 == 0;
    const UcPoint bend(to.x, to.y + (up ? rise : down ? -rise : 0), 0);
    const UcPoint end(bend.x + (right ? run : -run), bend.y, 0);
    canvas.AddLine(to, bend, kCanvasGrey);
    canvas.AddLine(bend, end, kCanvasGrey);
    canvas.AddCircle(to, kAnchorRadius, false, kCanvasGrey);
    if (height < 0) {
        canvas.AddCircle(from, kPointRadius, false, kCanvasWhite);
        canvas.AddCircle(to, kPointRadius, false, kCanvasWhite);
        canvas.AddCircle(to, kAnchorRadius, false, kCanvasWhite);
    }
    const UcPoint textAt(end.x + (right ? size / 2 : -size / 2), end.y, 0);
    canvas.AddText(textAt, text, size, colour, 0, right ? Keypad::MiddleLeft : Keypad::MiddleRight);
}

void DrawBasementWallPreview(KtDrawLib& canvas, const QRect& target, const MbWallType& wall,
                             const FloorTable& floors, MbWallPreviewView& view)
{
    for (const auto& [index, colour] : kPreviewColours)
        canvas.SetColour(index, colour);
    const bool elevation = wall.shearZones.IsShearZoneModeOn();
    const Extents box = GetExtents(wall.GetPreviewOutline(elevation ? 0 : kSectionOutline, floors));
    double h = std::max(view.fixedText ? kFixedText : kFreeText, box.IsEmpty() ? 0 : box.Width() / 10);
    // The first height merely estimates the room that texts need around the wall; the height is
    // then set again to 14 pixels at that scale. An empty box keeps the first height.
    if (!view.fixedText && !box.IsEmpty())
        h = canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width() + 5 * h, box.Height() + 3 * h);
    if (elevation) {
        DrawElevation(canvas, wall, floors, view, h);
        DrawElevationDimensions(canvas, wall.shearZones, floors, h);
    } else {
        DrawSection(canvas, wall, floors, view, h);
    }
    DrawFloorDimensions(canvas, floors, h);
    canvas.GrowExtents(canvas.extents.min - UcPoint(h, h, 0));
    // The section gets 4 heights of room on the right and the elevation 2.
    canvas.GrowExtents(canvas.extents.max + UcPoint(h + (elevation ? h : 3 * h), h, 0));
    if (!target.isEmpty()) {
        const Extents shown = canvas.extents;
        // The finished drawing can be larger than estimated, so the text is measured again and
        // only ever made smaller, fixed text included. An empty target has no pixels to measure
        // by.
        const double fits = canvas.PixelsToDrawingUnits(kTextPixels, target, shown.Width(), shown.Height());
        if (h > fits)
            canvas.ReplaceTextHeight(0, fits);
    }
}

} // namespace kestrane
