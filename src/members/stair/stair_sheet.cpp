// The layout of the stair's structural drawing: its scale, the cells of the first sheet with their
// headings, the typical section with the type's bar labels, the plan and the main section, and the second
// sheet of bar details.

#include "members/stair/stair_sheet.h"

#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/angles.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "platform/prompts.h"
#include "rebar/bar_size.h"
#include "schedule/stair_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/shop_draw_page.h"

#include <cmath>
#include <functional>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Layer codes of the drawing environment.
constexpr EntClass kGridLayer = EntClass::DimensionLine;
constexpr EntClass kTextLayer = EntClass::DimensionText;
constexpr EntClass kOutlineLayer = EntClass::Structure;
constexpr EntClass kBarLayer = EntClass::Rebar;
constexpr int kHeadingStyle = 4;
constexpr int kUpperLeft = 7;
constexpr int kGridColour = 8;
constexpr int kSectionMarkColour = 6;
constexpr double kSectionMarkWidth = 50;
constexpr double kSectionMarkSize = 150;
constexpr int kTitleSheetColour = 7;
constexpr int kLapTableKind = 3;
constexpr int kDrawingKind = 8;
// Around the plan, in text heights and millimetres.
constexpr double kPlanLeft = 8;
constexpr double kPlanRight = 5;
constexpr double kPlanUpDown = 3;
// Added on every side on top of the allowance in text heights, and unlike that allowance it
// doesn't change with the drawing scale.
constexpr double kPlanMargin = 200;
constexpr double kPlanOffset = -200;
// The typical section's sample and its labels.
constexpr double kSampleBefore = 1000;
constexpr double kSampleAfter = 1200;
// Height in millimetres between the two copies in which each lap sketch of the typical section is
// drawn.
constexpr double kSecondLapCopy = 80;
constexpr double kDotDiameter = 10;
constexpr double kCountDotSpacing = 60;
// How far the two rows of counted bars lie below the upper line of the section. The rows are 60
// apart, the same as the dots within a row.
constexpr double kTopCountRow = 45;
constexpr double kBottomCountRow = 105;
constexpr double kLabelDistance = 400;
constexpr double kLabelLength = 600;
constexpr int kTopColour = 6;
constexpr int kBottomColour = 4;
constexpr int kFirstSetColour = 6;
constexpr int kLapColour = 1;
// The main section.
constexpr int kManyCuts = 8;
// Multiplied by three text heights where it is used, so the dimension lines of the main section
// hang 4.5 text heights below their first point.
constexpr double kDimensionOffset = 1.5;
constexpr double kSecondFlightLift = 300;
// An entry must leave one and a half times its own width up to the right limit, or the next entry
// starts a new row.
constexpr double kDetailRowGrowth = 1.5;

// Turns a point about zero, counter-clockwise for a positive angle: (1, 0) turned by 90 degrees
// becomes (0, 1). The height is dropped, so everything placed through it lies flat on the sheet.
UcPoint Rotate(const UcPoint& p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c, 0};
}

QChar LayerLetter(bool top)
{
    return top ? u'T' : u'B';
}

} // namespace

// The order matters: the origin is moved to zero, then the point is turned and scaled, and the
// insert is added last. The insert is therefore in sheet units and is not scaled. With a factor of
// 0.5 and no turn, a point 2000 to the right of the origin lands 1000 to the right of the insert.
UcPoint StairPlanPlacement::operator()(const UcPoint& p) const
{
    const UcPoint turned = Rotate(p - origin, angle);
    return {insert.x + turned.x * factor, insert.y + turned.y * factor, 0};
}

PointList StairPlanPlacement::operator()(PointSpan points) const
{
    PointList placed;
    for (const UcPoint& p : points)
        placed.Add((*this)(p));
    return placed;
}

// A direction has no position, so neither the origin nor the insert enters, and its length stays
// as it was because the factor is left out too.
UcPoint StairPlanPlacement::Turn(const UcPoint& direction) const
{
    return Rotate(direction, angle);
}

// Rows count downwards, so y falls as the row grows. The indices are not held to 3: DrawGrid asks
// for row 4 and column 4 to get the far edges of the last cells.
UcPoint StairSheetGrid::Cell(int row, int column) const
{
    return {origin.x + Left() + (column - 1) * CellWidth(), origin.y - Top() - (row - 1) * CellHeight(), 0};
}

// Only references are kept, so the rebar object and the stair must outlive the sheet. Sheets made
// from the same rebar object share one drawing, its scale included.
StairSheet::StairSheet(RbStair& rebar, const QoStair& stair)
    : rebar_(rebar), stair_(stair), drawing_(rebar.drawing)
{
}

double StairSheet::TextHeight() const
{
    return drawing_.GetTextHeight();
}

// Tries each scale by measuring, since the margins of the boxes are partly text heights and so
// grow with the scale along with the cells. The two sizes answered are those of a single cell at
// the scale found. The passes with a box add nothing to the drawing.
double StairSheet::FindDrawingScale(double& cellWidth, double& cellHeight) const
{
    const double factor = GetDrawingEnvironment().GetPaperScaleFactor();
    const double kept = drawing_.scale;
    for (int s = kFirstScale;; s += kScaleStep) {
        // The second sheet object works on the same drawing as this one, so setting its scale
        // changes the scale that TextHeight sees here as well. That is why the old scale is noted
        // before the loop.
        StairSheet measuring(rebar_, stair_);
        measuring.drawing_.SetScale(s);
        Extents section;
        measuring.DrawTypicalSection({}, &section);
        const Extents plan = measuring.MeasurePlan(1);
        Extents main;
        measuring.DrawMainSection({}, &main);
        // At scale 50 and a paper factor of 1, a cell is 701 / 3 * 50 = 11683 wide and 554 / 3 *
        // 50 = 9233 high.
        cellWidth = StairSheetGrid::kCellWidth * s * factor;
        cellHeight = StairSheetGrid::kCellHeight * s * factor;
        // A drawing without extents takes no room and never holds the scale back.
        const auto fits = [&](const Extents& box, int columns, int rows) {
            return box.IsEmpty() || (box.Width() <= cellWidth * columns && box.Height() <= cellHeight * rows);
        };
        // The main section spans two cells: two columns of a type C stair, two rows of the others.
        const bool wide = stair_.GetStairType() == StairType::C;
        if (fits(section, 1, 1) && fits(plan, 1, 1) && fits(main, wide ? 2 : 1, wide ? 1 : 2)) {
            // Puts back the scale found on entry; a caller that wants the new one has to set it,
            // as Build does.
            measuring.drawing_.SetScale(kept);
            return s;
        }
    }
}

// Fills the drawing but leaves sending it to the caller. The scale and the grid unit must be set
// before anything is placed, since cell sizes, text heights and the dragged box all depend on
// them. When `ask` is set, the picked point replaces the origin passed in.
int StairSheet::Build(UcCadLink& link, UcPoint origin, bool ask)
{
    const int fck = rebar_.GetFck();
    double cellWidth = 0;
    double cellHeight = 0;
    const double s = FindDrawingScale(cellWidth, cellHeight);
    drawing_.SetScale(s);
    grid_.unit = s * GetDrawingEnvironment().GetPaperScaleFactor();
    if (ask) {
        // The box dragged at the cursor has the size of one whole sheet and hangs from its
        // upper-left corner, which is also the corner the grid is built from.
        const PointReply placed = DragBox(link, grid_.Width(), grid_.Height(), kUpperLeft);
        if (!placed.point)
            return 0;
        origin = *placed.point;
    }
    grid_.origin = origin;
    ShopDrawPage page;
    page.AddLapTable(link, {origin.x, origin.y - grid_.Height(), 0}, kSheetFromEnvironment, kLapTableKind, fck,
                     s, {}, kUpperLeft, false);
    std::unique_ptr<Progress> progress = CurrentPrompts().BeginProgress(u"구조 배근도"_s, 2);
    if (!progress->Step())
        return 0;
    if (!page.extraHandle2.IsNone())
        EraseEnt(link, page.extraHandle2);
    DrawGrid();
    bool needsDetails = false;
    DrawFirstSheet(needsDetails);
    // Every plan view could show its bars as one arrangement, so the first sheet is enough.
    if (!needsDetails)
        return 1;
    // From here on all cells belong to the second sheet, which stands to the right with a gap of
    // one left margin. At a unit of 50 the origin moves by 30 * 50 + 841 * 50 = 43550.
    grid_.origin.x += grid_.Left() + grid_.Width();
    // A title sheet stands on its lower left corner, as the first sheet's under its lap table.
    DrawTitleSheet(link, UcPoint(grid_.origin.x, grid_.origin.y - grid_.Height(), 0), kUpperLeft,
                   kSheetFromEnvironment, s, kDrawingKind);
    if (!progress->Step())
        return 0;
    DrawDetailSheet(link);
    return 1;
}

// Draws only the lines between the cells. The main section needs two cells without a line through
// them: for type C the vertical line at column 1 stops above the last row, for the others the
// horizontal line at row 2 starts at column 1. This has to agree with the cells that
// DrawFirstSheet gives the section.
void StairSheet::DrawGrid()
{
    drawing_.SetLayer(kGridLayer);
    const bool typeC = stair_.GetStairType() == StairType::C;
    // Edges count from 0 here while cells count from 1, so row(0) is the top of the first row and
    // row(3) the bottom of the third.
    const auto row = [&](int r) { return grid_.Cell(r + 1, 1).y; };
    const auto column = [&](int c) { return grid_.Cell(1, c + 1).x; };
    const double top = row(0);
    drawing_.AddLine({column(0), row(1)}, {column(3), row(1)}, kGridColour);
    drawing_.AddLine({column(typeC ? 0 : 1), row(2)}, {column(3), row(2)}, kGridColour);
    drawing_.AddLine({column(1), top}, {column(1), row(typeC ? 2 : 3)}, kGridColour);
    drawing_.AddLine({column(2), top}, {column(2), row(3)}, kGridColour);
}

void StairSheet::DrawCellHeading(const UcPoint& corner, const QString& text)
{
    const double t = drawing_.GetTextSize() * drawing_.scale;
    drawing_.SetLayer(kTextLayer, kHeadingStyle);
    drawing_.AddText(text, {corner.x + 2 * t, corner.y - 3 * t, 0}, 2 * drawing_.GetTextSize(), kUpperLeft);
}

// Answers a shift, not a position: what was measured into `box` ends up in the middle of the block
// when it is drawn with this shift. The box must have been measured at zero, or its own offset
// would be taken off as well. `rows` and `columns` widen the block to the right and downwards from
// the given cell.
UcPoint StairSheet::CentreIn(int row, int column, const Extents& box, int rows, int columns) const
{
    const UcPoint corner = grid_.Cell(row, column);
    const double width = grid_.CellWidth() * columns;
    const double height = grid_.CellHeight() * rows;
    const UcPoint wanted(corner.x + width / 2, corner.y - height / 2);
    return {wanted.x - box.Center().x, wanted.y - box.Center().y, 0};
}

// Each section is measured at zero first and then drawn again with the shift that centres it.
// Every plan view gets its own copy of the plan, and the placement answered by that copy is handed
// to the bar views so that bars and plan coincide.
void StairSheet::DrawFirstSheet(bool& needsDetails)
{
    const StairType type = stair_.GetStairType();
    DrawCellHeading(grid_.Cell(1, 1), u"[%1 : 구조 배근도]"_s.arg(stair_.GetName()));
    Extents section;
    DrawTypicalSection({}, &section);
    DrawTypicalSection(CentreIn(1, 1, section), nullptr);

    Extents plan = MeasurePlan(1);
    const auto planIn = [&](int r, int c) {
        const UcPoint shift = CentreIn(r, c, plan);
        return DrawPlan(shift, 1, nullptr, -1);
    };
    // Once set, the flag stays set: a later view that succeeds cannot take back the need for the
    // second sheet.
    const auto note = [&](int shown) { needsDetails = needsDetails || shown == 0; };
    DrawCellHeading(grid_.Cell(1, 2), u"[단변근 1]"_s);
    note(DrawShortBarsView(0, planIn(1, 2)));
    DrawCellHeading(grid_.Cell(1, 3), u"[단변근 2]"_s);
    note(DrawShortBarsView(1, planIn(1, 3)));

    const bool typeC = type == StairType::C;
    const UcPoint mainCorner = typeC ? grid_.Cell(3, 1) : grid_.Cell(2, 1);
    DrawCellHeading(mainCorner, u"[주단면도]"_s);
    Extents main;
    DrawMainSection({}, &main);
    DrawMainSection(typeC ? CentreIn(3, 1, main, 1, 2) : CentreIn(2, 1, main, 2, 1), nullptr);

    DrawCellHeading(grid_.Cell(2, 2), u"[장변근 1]"_s);
    const StairPlanPlacement long1 = planIn(2, 2);
    // One plan carries the upper part of one flight and, where the type allows, the lower part of
    // the other, so that both flights are in use in each long-bar cell.
    note(DrawLongBarsView(0, true, long1));
    if (!stair_.IsAngledTypeC())
        note(DrawLongBarsView(1, false, long1));
    DrawCellHeading(grid_.Cell(2, 3), u"[장변근 2]"_s);
    const StairPlanPlacement long2 = planIn(2, 3);
    note(DrawLongBarsView(1, true, long2));
    if (type == StairType::A)
        note(DrawLongBarsView(0, false, long2));
    DrawCellHeading(grid_.Cell(3, 3), u"[보강근]"_s);
    const StairPlanPlacement reinforcing = planIn(3, 3);
    // These two results are not passed to `note`, so the reinforcing bars alone never bring on the
    // second sheet.
    DrawReinforcingBarsView(0, reinforcing);
    DrawReinforcingBarsView(1, reinforcing);
}

bool StairSheet::DrawDetailSheet(UcCadLink& /*link*/)
{
    const double g = grid_.Left();
    const double m = grid_.Top();
    const double right = grid_.origin.x + 3 * grid_.CellWidth();
    // The title block begins where the cells end.
    const double titleBlock = grid_.Cell(1, 4).x;
    const double rowStart = grid_.origin.x + 2 * g;
    // The entries read this point by reference. A new row started between measuring and drawing
    // therefore moves the entry that is about to be drawn.
    UcPoint at(rowStart, grid_.origin.y - 2 * m);
    double rowHeight = 0;
    const auto newRow = [&] {
        at = {rowStart, at.y - rowHeight - m};
        rowHeight = 0;
    };
    // Sets entries from left to right in rows. An entry is measured where it would stand, moved to
    // a new row if it reaches the title block, and then drawn. The first entry of a row is never
    // moved, as a fresh row would give it no more room. An entry without bars takes no place.
    const auto place = [&](const std::function<bool(Extents&, DetailPass)>& entry) {
        Extents box;
        if (!entry(box, DetailPass::Measure))
            return;
        // The room that the last entry left may be too little for this one.
        if (at.x > rowStart && box.max.x > titleBlock)
            newRow();
        entry(box, DetailPass::Draw);
        rowHeight = std::max(rowHeight, box.Height());
        // Breaks the row early, before the next entry is known. After an entry 8000 wide, 12000
        // must be left from its own left edge to the right limit for the row to go on.
        if (at.x + kDetailRowGrowth * box.Width() > right) {
            newRow();
            return;
        }
        at.x += box.Width() + g;
    };
    const auto flight = [&](int f, bool upperPart) {
        place([&, f, upperPart](Extents& box, DetailPass pass) {
            return DrawFlightDetailEntry(f, upperPart, at, box, pass);
        });
    };
    const auto landing = [&](int l) {
        place([&, l](Extents& box, DetailPass pass) { return DrawLandingDetailEntry(l, at, box, pass); });
    };
    flight(0, true);
    landing(0);
    flight(1, false);
    flight(1, true);
    landing(1);
    flight(0, false);
    return true;
}

// The typical section.

void StairSheet::DrawTypicalSection(const UcPoint& at, Extents* box)
{
    QoStair sample;
    sample.MakeSample(StairType::A);
    const FlightProfile section = sample.BuildFlightProfile(0, kSampleBefore, kSampleAfter);
    PointList upper = section.profile;
    PointList lower(section.underside.begin(), section.underside.end());
    for (PointList* list : {&upper, &lower}) {
        for (UcPoint& p : *list)
            p = p + at;
    }
    if (box) {
        *box = GetExtents(upper);
        UpdateExtents(*box, lower);
        // The leaders and texts are not measured. This margin stands in for them: leader distance,
        // leader length and four text heights on each side, which is 400 + 600 + 600 = 1600 at a
        // text height of 150.
        const double margin = kLabelDistance + kLabelLength + 4 * TextHeight();
        box->min = box->min - UcPoint(margin, margin);
        box->max = box->max + UcPoint(margin, margin);
        return;
    }
    drawing_.SetLayer(kOutlineLayer);
    drawing_.AddPolyline(upper);
    drawing_.AddPolyline(lower);
    drawing_.SetLayer(kBarLayer);
    for (const int code : {-11, -12}) {
        PointList sketch;
        if (!rebar_.BuildSettingSketch(at, code, sketch, &sample, 0, 0, TextHeight()))
            continue;
        drawing_.AddPolyline(sketch, false, kLapColour);
        for (UcPoint& p : sketch)
            p.y += kSecondLapCopy;
        drawing_.AddPolyline(sketch, false, kLapColour);
    }

    const MbStairType* type = rebar_.stairType;
    // The labels are set out between the second and the last but one point of the upper line;
    // `along` is the fraction of the way between them.
    const UcPoint start = upper[1];
    const UcPoint end = upper[upper.GetCount() - 2];
    const double u = TextHeight();
    struct Label {
        StairBarSet set;
        int group;
        bool top;
        double along;
        int colour;
    };
    const Label labels[] = {
        {StairBarSet::Second, 0, false, 0.35, kBottomColour}, {StairBarSet::Second, 0, true, 0.35, kTopColour},
        {StairBarSet::Second, 1, false, 0.65, kBottomColour}, {StairBarSet::Second, 1, true, 0.65, kTopColour},
        {StairBarSet::First, 0, true, 0.1, kFirstSetColour},  {StairBarSet::First, 0, false, 0.1, kFirstSetColour},
        {StairBarSet::First, 1, true, 0.85, kFirstSetColour}, {StairBarSet::First, 1, false, 0.85, kFirstSetColour},
    };
    for (const Label& label : labels) {
        const StairBarSize size = rebar_.GetBarSpec(label.set, label.group, label.top);
        // Top bars are marked on the line itself, bottom bars one slab thickness straight below
        // it.
        const UcPoint base = start + (end - start) * label.along -
                             UcPoint(0, label.top ? 0 : sample.GetSlabThickness());
        drawing_.AddDot(base, kDotDiameter / 2, label.colour);
        const double angle = label.top ? kPi / 2 : -kPi / 2;
        // Top labels rise and run to the right, bottom labels drop and run to the left, so the two
        // labels at the same fraction keep clear of each other.
        const UcPoint text = DrawBarLeader(base, angle, kLabelDistance, kLabelLength, label.top ? 1 : -1);
        DrawBarText(text, size.diameter, size.spacing, label.top, u, label.colour);
    }
    // The counted bars, in rows of dots at the start and at the far end.
    for (const bool top : {true, false}) {
        const int index = top ? 0 : 1;
        // Without a stair type, two bars of the default diameter are shown in each row.
        const int count = type ? type->endCount[index] : 2;
        const int diameter = type ? type->endDia[index] : RbStair::kBarWithoutType.diameter;
        for (const UcPoint& anchor : {start, end}) {
            const double y = anchor.y - (top ? kTopCountRow : kBottomCountRow);
            for (int i = 0; i < count; ++i)
                drawing_.AddDot({anchor.x + i * kCountDotSpacing, y}, kDotDiameter / 2, kBottomColour);
        }
        // The leader starts from the middle of the row at the far end: with 4 dots that is 3 * 60
        // / 2 = 90 past the first one. The row at the start has no label of its own.
        const UcPoint rowMiddle(end.x + (count - 1) * kCountDotSpacing / 2,
                                end.y - (top ? kTopCountRow : kBottomCountRow));
        const UcPoint text = DrawBarLeader(rowMiddle, top ? 0 : -kPi / 4, kLabelDistance, kLabelLength, 1);
        // The minus sign tells DrawBarText that this is a number of bars and not a spacing.
        DrawBarText(text, diameter, -count, top, u, kBottomColour);
    }
}

// Draws an arrow from the knee to the bar and a level line on from the knee. The size of `symbol`
// picks the arrow and its sign the side of the line. The answer is the left end of the line either
// way, because the text reads to the right from there: the knee for a line to the right, the far
// end for one to the left.
UcPoint StairSheet::DrawBarLeader(const UcPoint& base, double angle, double distance, double length, int symbol)
{
    const UcPoint knee = base + UcPoint(std::cos(angle), std::sin(angle)) * distance;
    const UcPoint end = knee + UcPoint(symbol < 0 ? -length : length, 0);
    drawing_.SetLayer(kGridLayer);
    const PointList arrow =
        MakeSymbolOutline(knee, base, static_cast<SymbolType>(std::abs(symbol)), TextHeight() / 2);
    drawing_.AddPolyline(arrow, false, kTitleSheetColour);
    drawing_.AddLine(knee, end, kTitleSheetColour);
    return symbol < 0 ? end : knee;
}

void StairSheet::DrawBarText(const UcPoint& at, int diameter, int spacingOrCount, bool top, double height,
                             int colour)
{
    // SD300 is only the starting grade; the current settings, if there are some, may assign
    // another for stairs on this floor before the name is formed.
    UcBarSize size(kGradeSD300, diameter);
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->AssignSteelGrade(size, MemberKind::Stair, stair_.GetFloor());
    const QString name = FormatBarSizeName(size);
    // A positive value is a spacing and follows the name after an @; otherwise its absolute value
    // is a count and stands before the name.
    const QString text = spacingOrCount > 0
                             ? u"%1@%2(%3)"_s.arg(name).arg(spacingOrCount).arg(LayerLetter(top))
                             : u"%1-%2@(%3)"_s.arg(std::abs(spacingOrCount)).arg(name).arg(LayerLetter(top));
    drawing_.SetLayer(kTextLayer);
    drawing_.AddText(text, {at.x, at.y + height / 2, 0}, height, 1, 0, drawing_.textStyle, colour, 1.0);
}

// The plan.

StairPlanPlacement StairSheet::PlacePlan(const UcPoint& at, double factor) const
{
    UcPoint aStart, aEnd, bStart, bEnd;
    stair_.GetFlightFaces(0, aStart, aEnd, bStart, bEnd);
    const UcPoint walk = bStart - aStart;
    // The walk from face a to face b of flight 0 must end up at 180 degrees, so the turn is what
    // is missing to that. A walk straight up the plan, at 90 degrees, is turned by another 90 and
    // points left.
    return {at, aStart, kPi - std::atan2(walk.y, walk.x), factor};
}

Extents StairSheet::MeasurePlan(double factor) const
{
    const StairPlanPlacement plan = PlacePlan({}, factor);
    Extents box = GetExtents(plan(stair_.GetOutline().points));
    if (box.IsEmpty())
        return box;
    // The allowances are sheet sizes and are not multiplied by the factor. At a text height of 150
    // the box grows by 1400 on the left, 950 on the right and 650 above and below.
    const double u = TextHeight();
    box.min = box.min - UcPoint(kPlanLeft * u + kPlanMargin, kPlanUpDown * u + kPlanMargin);
    box.max = box.max + UcPoint(kPlanRight * u + kPlanMargin, kPlanUpDown * u + kPlanMargin);
    return box;
}

// The placement is answered in both modes, so a caller may measure and still learn where points
// would fall. Without a box it draws flights, steps, landings and the offset outline, then the
// section line if a mark asks for one.
StairPlanPlacement StairSheet::DrawPlan(const UcPoint& at, double factor, Extents* box, int mark)
{
    const StairPlanPlacement plan = PlacePlan(at, factor);
    if (box) {
        *box = MeasurePlan(factor);
        box->min = box->min + at;
        box->max = box->max + at;
        return plan;
    }
    drawing_.SetLayer(kOutlineLayer);
    const int outlineColour = GetDrawingEnvironment().GetEntColor(kOutlineLayer);
    const bool oneFlight = stair_.GetStairType() == StairType::B;
    for (int flight = 0; flight < (oneFlight ? 1 : 2); ++flight) {
        const PointList outline = stair_.GetFlightOutline(flight);
        drawing_.AddPolyline(plan(outline), true, kGridColour);
        DrawStepLines(outline, stair_.GetStepCount(flight), plan);
        // Each flight brings the landing of the other number, so a type B stair, with its single
        // flight, shows landing 1 and not landing 0.
        const int landing = flight == 0 ? 1 : 0;
        drawing_.AddPolyline(plan(stair_.GetLandingOutline(landing)), true, outlineColour);
        for (int step = 0; step < stair_.GetLandingStepCount(landing); ++step) {
            if (const std::optional<LineSegment> edge = stair_.GetLandingStepEdge(landing, step))
                drawing_.AddLine(plan(edge->start), plan(edge->end), outlineColour);
        }
    }
    const PointList whole = stair_.GetOutline().points;
    PointList offset = OffsetPolyline(whole, kPlanOffset);
    drawing_.AddPolyline(plan(offset), true, kGridColour);
    if (mark == -1)
        return plan;
    // The hundreds only distinguish marks of the same section: 102 and 2 both mean section 2.
    const int section = mark % 100;
    const std::optional<PartSectionFrame> frame = stair_.GetPartSectionFrame(static_cast<StairPart>(section));
    if (!frame)
        return plan;
    // Across the part at its middle.
    UcPoint from = GetMidPoint(frame->p0, frame->q0);
    UcPoint to = GetMidPoint(frame->p1, frame->q1);
    // The heights are dropped so that the distance below is the length in plan, also for a sloped
    // part.
    from.z = to.z = 0;
    if (IsFlightPart(static_cast<StairPart>(section)) && mark < 100) {
        const double t = rebar_.GetSlabThickness();
        // For marks below 100 the line of a flight is pulled in by the slab thickness at both
        // ends: 3000 long with a slab of 150 leaves 2700. The lower limit of 1 avoids a division
        // by zero when both ends coincide.
        const UcPoint d = (to - from) * (t / std::max(1.0, GetDistance(from, to)));
        from = from + d;
        to = to - d;
    }
    drawing_.AddPolyline(MakeSymbolOutline(plan(from), plan(to), SymbolType::OpenArrow, kSectionMarkSize * factor),
                         false, kSectionMarkColour, kSectionMarkWidth * factor);
    return plan;
}

// Expects the corners in the order a start, a end, b end, b start, and draws lines from one side
// to the other, spaced evenly from face a to face b. For 5 steps they lie at 0.25, 0.5, 0.75 and 1
// of the way; the line on face a itself is left to the flight's outline.
void StairSheet::DrawStepLines(const PointList& outline, int steps, const StairPlanPlacement& plan)
{
    if (outline.GetCount() < 4 || steps < 2)
        return;
    const UcPoint& aStart = outline[0];
    const UcPoint& aEnd = outline[1];
    const UcPoint& bEnd = outline[2];
    const UcPoint& bStart = outline[3];
    for (int k = 1; k < steps; ++k) {
        const double f = static_cast<double>(k) / (steps - 1);
        drawing_.AddLine(plan(aStart + (bStart - aStart) * f), plan(aEnd + (bEnd - aEnd) * f), kGridColour);
    }
}

// The main section.

void StairSheet::DrawMainSection(const UcPoint& at, Extents* box)
{
    const StairType type = stair_.GetStairType();
    std::vector<int> sections{0};
    if (type == StairType::A)
        sections.push_back(2);
    if (box)
        *box = {};
    double lift = 0;
    for (const int section : sections) {
        const StairBarGroupList& list = rebar_.GetGroups(0, section);
        const int outlines = (list.GetCount() + 1) / 2;
        if (outlines == 0)
            continue;
        // Only even-numbered groups are taken. With fewer than 8 outlines the first is used; with
        // 12 it is 12 / 4 - 1 = 2, which is group 4 of the list.
        const int chosen = outlines < kManyCuts ? 0 : outlines / 4 - 1;
        const StairBarGroup& cut = list[2 * chosen];
        // The second flight continues beside the first, turned to read the same way.
        const double shift = section == 0 ? 0 : rebar_.GetFlightSoffitLength(false);
        if (type == StairType::C && section == 2)
            lift = stair_.GetStoreyHeight() - stair_.landingLevel + kSecondFlightLift;
        const UcPoint move = at + UcPoint(shift, lift);
        drawing_.SetLayer(kOutlineLayer);
        for (const StairBar& line : cut.bars) {
            PointList placed;
            for (const UcPoint& p : line.points)
                placed.Add(p + move);
            if (box) {
                UpdateExtents(*box, placed);
                continue;
            }
            drawing_.AddPolyline(placed);
        }
        if (box || type == StairType::B)
            continue;
        const std::optional<std::array<UcPoint, 4>> frame = rebar_.GetSectionFrame(section, false);
        if (!frame)
            continue;
        drawing_.SetLayer(kGridLayer);
        const double u = TextHeight();
        for (int i = 0; i + 1 < 4; ++i) {
            const UcPoint a = (*frame)[i] + move;
            const UcPoint b = (*frame)[i + 1] + move;
            // Both points are given the height of the first one, so the dimension is level and
            // states the horizontal distance even where the part slopes.
            drawing_.AddDimension({a.x, a.y}, {b.x, a.y}, {a.x, a.y - kDimensionOffset * u * 3});
        }
    }
    if (box && !box->IsEmpty()) {
        const double u = TextHeight();
        // The dimensions are not measured, so this margin has to leave room for them.
        box->min = box->min - UcPoint(5 * u, 5 * u);
        box->max = box->max + UcPoint(5 * u, 5 * u);
    }
}

// The command.

int RbStair::DrawStructuralDrawing(UcCadLink& link)
{
    if (!link.CheckLink(true) || GetTypedMembers().IsEmpty())
        return 0;
    drawing.Clear();
    SendDrawingEnv(link);
    if (BuildStructuralSheets(link, {}, true) == 0)
        return 0;
    return DrawEntList(link, drawing) ? 1 : 0;
}

// Does not clear the drawing, so a caller can add the sheets to other contents. The sheets are
// laid out for the first member.
int RbStair::BuildStructuralSheets(UcCadLink& link, const UcPoint& origin, bool ask)
{
    if (GetTypedMembers().IsEmpty())
        return 0;
    StairSheet sheet(*this, *GetMember(0));
    return sheet.Build(link, origin, ask);
}

// Measuring sets the scale of this object's drawing and restores it afterwards, which is why the
// const has to be cast away. Without members the first scale is answered and the two cell sizes
// are left untouched.
double RbStair::FindDrawingScale(double& cellWidth, double& cellHeight) const
{
    if (GetTypedMembers().IsEmpty())
        return StairSheet::kFirstScale;
    StairSheet sheet(const_cast<RbStair&>(*this), *GetMember(0));
    return sheet.FindDrawingScale(cellWidth, cellHeight);
}

} // namespace kestrane
