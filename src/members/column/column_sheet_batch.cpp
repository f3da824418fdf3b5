/*
 * Draws the sheets of a set of columns into the host drawing: first a key plan, then one sheet per
 * column, set out on pages that run to the right. The column list is gathered, the scales and
 * template frames are settled, and a measuring pass of the key plan sizes the box that the user
 * drags to its place. From then on a failed title sheet takes back what the run drew, while a
 * cancel between sheets keeps it. The page's own maker is shared working space throughout, so its
 * scale and contents change during a run.
 */
#include "members/column/column_sheet_batch.h"

#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/column/column_sheet.h"
#include "members/column/rb_column_list.h"
#include "model/member_link.h"
#include "model/object_edit_state.h"
#include "model/pour_area.h"
#include "platform/prompts.h"
#include "records/ent_forms.h"
#include "records/link_modes.h"
#include "settings/drawing/sheets.h"
#include "shop/member/shop_draw_page.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kTopLeft = 7;
constexpr int kNumberPages = 1;
constexpr int kRestartPages = 100;
constexpr int kNeighbourColor = 250;
constexpr int kColumnColor = 2;
constexpr int kNameColor = 7;
constexpr double kNameHeights = 2.5;
constexpr double kNumberGapSizes = 2;
/// The key plan's cell leaves this share of its width free on each side.
constexpr double kPlanBorder = 7.5;
constexpr double kOutlineTolerance = -100;
constexpr double kSheetDrawingScale = 100;

// The page's paper width as a share of A1's, or 1 when either width is not positive. A paper half
// as wide as A1 gives 0.5, so a page at scale 100 gets a sheet scale of 50.
double GetPaperFactor(const QoEntMake& maker)
{
    const double a1 = GetPaperDimensions(PaperSize::A1).width;
    const double width = GetPaperDimensions(maker.paper).width;
    return a1 > 0 && width > 0 ? width / a1 : 1;
}

/// A listed member's outline meets the box: a corner of the box lies inside it, or it crosses or lies
/// inside the box.
bool MeetsBox(PointSpan outline, const Extents& box)
{
    // The first corner is repeated at the end so that the crossing test below also sees the fourth
    // edge of the box.
    const PointList corners{box.min, {box.max.x, box.min.y, 0}, box.max, {box.min.x, box.max.y, 0}, box.min};
    for (const UcPoint& corner : corners)
        if (TestPointInPolygon(corner, outline, kOutlineTolerance) != PointLocation::Outside)
            return true;
    // The corner test above finds an outline that encloses the box; these two find one with a
    // point inside it, and one that only cuts across it with no point of either inside the other.
    return std::ranges::any_of(outline,
                               [&](const UcPoint& p) { return IsPointInRect(p, box.min, box.max); }) ||
           DoPolylinesIntersect(outline, corners);
}

// An unset base point leaves the two elevation offsets without a value, but turns the two list
// offsets into 0.
ColumnElevationOverrides GetPageOverrides(const ShopDrawPage& page)
{
    ColumnElevationOverrides overrides;
    overrides.enlarge = page.fitOption == 1;
    const auto set = [](int value) {
        return value != kBasePointUnset ? std::optional<double>(value) : std::nullopt;
    };
    overrides.dowelElevationOffset = set(page.basePoint[0]);
    overrides.elevationOffset = set(page.basePoint[1]);
    overrides.dowelListOffset = page.basePoint[2] != kBasePointUnset ? page.basePoint[2] : 0;
    overrides.listOffset = page.basePoint[3] != kBasePointUnset ? page.basePoint[3] : 0;
    // True only when both offsets were given. Presence is tested, not the number, so a given
    // offset of 0 counts.
    overrides.elevationOffsetsSet = overrides.dowelElevationOffset && overrides.elevationOffset;
    return overrides;
}

/// One run of the batch: the key plan, then the sheets.
class ColumnSheetRun {
public:
    ColumnSheetRun(UcCadLink& link, ShopDrawPage& page) : link_(link), page_(page) {}

    bool Run();

private:
    bool TakeColumns();
    /// The key plan into a maker of its own; answers its frame factor.
    double BuildKeyPlan(QoEntMake& plan, bool measuring);
    void AddBaseDrawing(QoEntMake& plan, const Extents& box);
    void DrawRebarNumber(QoEntMake& plan, const RbColumn& column) const;
    /// False when its page's title sheet could not be drawn.
    bool DrawKeyPlan();
    bool StartSheetPage();
    /// What the run drew after `start`, taken away again.
    void Undraw(const std::optional<UcEntId>& start);
    void DrawSheet(RbColumn& column, const UcPoint& at, const ColumnSheetFrameArray& frames);

    UcCadLink& link_;
    ShopDrawPage& page_;
    RbColumnList columns_;
    // The page's own scale, used for the elevations and put back on the page's maker at the end;
    // `sheetScale_` is this times the paper factor and sizes the sheets and their title sheets.
    double scale_ = kSheetDrawingScale;
    double sheetScale_ = kSheetDrawingScale;
    int fck_ = 0;
    // Upper left corner of the page being drawn; it moves right by a page width and the gap for
    // each new page.
    UcPoint origin_;
};

// With only the top dowels selected, columns without an upper dowel drawing are left out. Objects
// that are not columns are passed over. False when nothing remains, which also guards the read of
// the first column below.
bool ColumnSheetRun::TakeColumns()
{
    const bool dowelsOnly = page_.IsDrawingSelected(drawing_kind::kTopDowels) &&
                            !page_.IsDrawingSelected(drawing_kind::kColumnOrVerticalBars);
    for (RbObject* object : page_.rebarObjects)
        if (auto* column = dynamic_cast<RbColumn*>(object);
            column && (!dowelsOnly || column->HasUpperDowelDrawing()))
            columns_.Add(column);
    if (columns_.IsEmpty())
        return false;
    // The first column's value goes on every title sheet of the run.
    fck_ = columns_[0]->GetFck();
    return true;
}

// The page draws bar numbers into its own maker, so that maker first takes the plan's settings and
// its contents are then appended to the plan. A column without a member gets no number.
void ColumnSheetRun::DrawRebarNumber(QoEntMake& plan, const RbColumn& column) const
{
    const QoColumn* member = column.GetTypedMembers().IsEmpty() ? nullptr : column.GetMember(0);
    if (!member)
        return;
    const Extents box = member->GetExtents();
    // Left of the column, level with its top edge: a text size of 3 at scale 100 puts the number
    // 600 from the box.
    UcPoint at{box.min.x - kNumberGapSizes * page_.numberTextSize * page_.scale, box.max.y, 0};
    page_.maker.CopySettings(plan);
    page_.AddBarNumber(at, column.order, kBarNumberCircleFactor, 1);
    plan.Append(page_.maker);
}

// Reads the drawing round the columns, the box widened by the key plan offset on all four sides.
// The page's extents carry that window to the read and keep it afterwards. When the read fails the
// plan goes on without it.
void ColumnSheetRun::AddBaseDrawing(QoEntMake& plan, const Extents& box)
{
    page_.extentsMin = {box.min.x - page_.keyPlanOffset, box.min.y - page_.keyPlanOffset, 0};
    page_.extentsMax = {box.max.x + page_.keyPlanOffset, box.max.y + page_.keyPlanOffset, 0};
    UcEntList read;
    if (!page_.GroupDrawing(link_, read, kSystemLayers))
        return;
    // Members and temporary marks are drawn by the plan itself.
    DropMembersAndTemporaryMarks(read);
    plan.Append(read);
}

// The box round all columns and their identical ones must be complete before neighbours are chosen
// by it. Both the measuring and the drawing pass also write the order and group of the columns;
// only the drawing pass reads the base drawing.
double ColumnSheetRun::BuildKeyPlan(QoEntMake& plan, bool measuring)
{
    plan.SetLayer(EntClass::Structure);
    Extents box;
    for (const RbColumn* column : columns_) {
        if (!column->GetTypedMembers().IsEmpty())
            UpdateExtents(box, column->GetMember(0)->GetOutlinePoints());
        for (const RbObject* same : column->identical)
            if (const auto* twin = dynamic_cast<const RbColumn*>(same);
                twin && !twin->GetTypedMembers().IsEmpty())
                UpdateExtents(box, twin->GetMember(0)->GetOutlinePoints());
    }
    if (const MemberList* listed = GetEditState().listedMembers) {
        for (const QoObject* member : *listed) {
            const PointList outline = member->GetOutlinePoints();
            if (outline.GetCount() > 2 && MeetsBox(outline, box))
                plan.AddPolyline(outline, true, kNeighbourColor);
        }
    }
    if (page_.keyPlanOffset > 0 && !measuring)
        AddBaseDrawing(plan, box);
    for (RbColumn* column : columns_) {
        std::vector<RbColumn*> places{column};
        for (RbObject* same : column->identical)
            if (auto* twin = dynamic_cast<RbColumn*>(same))
                places.push_back(twin);
        for (RbColumn* place : places) {
            // An identical column takes the number of the one that stands for it, since the number
            // drawn beside each place is read from that place.
            place->order = column->order;
            place->group = 0;
            if (place->GetTypedMembers().IsEmpty())
                continue;
            const QoColumn* member = place->GetMember(0);
            plan.AddPolyline(member->GetOutlinePoints(), true, kColumnColor);
            DrawRebarNumber(plan, *place);
            // Names are written only when no base drawing is asked for. The layer goes back
            // afterwards because the next column's outline is drawn on it.
            if (page_.keyPlanOffset <= 0) {
                plan.SetLayer(EntClass::CenterLine);
                plan.current.color = kNameColor;
                plan.AddText(member->GetName(), member->GetCenter(), kNameHeights * plan.GetTextSize(),
                             kMiddleCenter);
                plan.SetLayer(EntClass::Structure);
            }
        }
    }
    const Extents drawn = plan.GetExtents();
    const SheetGrid unit = GetA1SheetGrid(1, 1, 1);
    // A cell 750 wide keeps 100 free on each side and has 550 to use, so a plan 1100 wide needs a
    // factor of 2. The larger need of width and height decides, and a small plan stays at 1.
    const double usableWidth = unit.cellWidth - 2 * unit.cellWidth / kPlanBorder;
    const double usableHeight = unit.cellHeight - 2 * unit.cellHeight / kPlanBorder;
    return std::max({drawn.Width() / usableWidth, drawn.Height() / usableHeight, 1.0});
}

// The plan is built where the members stand, then moved so that its middle falls on the middle of
// the page's cell.
bool ColumnSheetRun::DrawKeyPlan()
{
    QoEntMake plan(&page_.maker);
    const double u = BuildKeyPlan(plan, false);
    const SheetGrid frame = GetA1SheetGrid(1, 1, u);
    const Extents box = plan.GetExtents();
    const UcPoint target = GetFirstCellCentre(frame, origin_);
    plan.Move({target.x - box.Center().x, target.y - box.Center().y, 0});
    DrawEntListWithEnv(link_, plan);
    if (!page_.DrawA1Sheet(link_, origin_, sheet_kind::kColumn, fck_, u, kRestartPages))
        return false;
    // This page is as wide as its own factor `u` makes it, so the step cannot use the grid of the
    // sheets that follow.
    origin_.x += page_.GetPageGap() + frame.sheetWidth;
    return true;
}

bool ColumnSheetRun::StartSheetPage()
{
    return page_.DrawA1Sheet(link_, origin_, sheet_kind::kColumn, fck_, sheetScale_, kNumberPages);
}

// The page is reset and its maker emptied and returned to the page's scale whether or not there is
// an entity to erase from.
void ColumnSheetRun::Undraw(const std::optional<UcEntId>& start)
{
    if (start)
        EraseEntsAfter(link_, *start, {.purge = true});
    page_.maker.Clear();
    page_.Reset();
    page_.maker.SetScale(scale_);
}

// The column's display fields are set for this one sheet and then put to fixed values, not to
// those they had before. If the sheet's fill or its drawing fails, the elevation is left out and
// the run goes on.
void ColumnSheetRun::DrawSheet(RbColumn& column, const UcPoint& at, const ColumnSheetFrameArray& frames)
{
    column.upperDowelsOnly = page_.IsDrawingSelected(drawing_kind::kTopDowels) ? 1 : 0;
    column.tagSize = page_.tagTextSize;
    QoEntMake maker(&page_.maker);
    const ColumnElevationOverrides overrides = GetPageOverrides(page_);
    if (column.FillColumnSheet(link_, maker, at, sheetScale_) && DrawEntList(link_, maker)) {
        column.showMemberName = page_.tagMemberName;
        // The elevation goes in at the page's scale, although its sheet was made at the sheet
        // scale. A count of 0 is passed as 1.
        column.PlaceElevationOnSheet(link_, maker, at, frames, scale_, &overrides, column.order,
                                     std::max(column.count, 1));
    }
    column.showMemberName = 1;
    column.tagSize = 0;
    column.upperDowelsOnly = 0;
}

bool ColumnSheetRun::Run()
{
    // Every page stands in a title sheet: without its template no page is begun, and the user is told once.
    if (!TakeColumns() || !CheckTitleSheetTemplate(link_))
        return false;
    scale_ = page_.scale;
    page_.maker.Clear();
    page_.maker.SetScale(scale_);
    sheetScale_ = GetPaperFactor(page_.maker) * scale_;
    page_.maker.SetScaleValue(sheetScale_);
    SendDrawingEnv(link_);
    ColumnSheetFrameArray frames;
    // Read once, before the user is asked for anything, and shared by all sheets of the run.
    if (!ReadColumnSheetFrames(link_, sheetScale_, &frames))
        return false;
    const SheetGrid grid = GetA1SheetGrid(kSheetsPerRow, kSheetsPerPage / kSheetsPerRow, sheetScale_);
    {
        // A trial plan in a maker of its own, built only for its factor, so that the dragged box
        // has the size of the key plan's page.
        QoEntMake measure(&page_.maker);
        const SheetGrid planFrame = GetA1SheetGrid(1, 1, BuildKeyPlan(measure, true));
        const PointReply picked = DragBox(link_, planFrame.sheetWidth, planFrame.sheetHeight, kTopLeft);
        if (!picked.point) {
            page_.EraseEntities(link_);
            return false;
        }
        origin_ = *picked.point;
    }
    // Must be taken before the first entity is drawn, as undoing erases what comes after it.
    const std::optional<UcEntId> start = GetLastEnt(link_);
    // One step for each column and one for the key plan.
    const std::unique_ptr<Progress> progress =
        CurrentPrompts().BeginProgress(QStringLiteral("기둥 배근도"), columns_.GetCount() + 1);
    FocusCad(link_);
    // A page without its title sheet is no page: the drawing goes back to what it was.
    if (!DrawKeyPlan()) {
        Undraw(start);
        return false;
    }
    // Cancel stops before the next sheet; what was sent stays, its page closed.
    bool going = progress->Step();
    // The first sheet page is begun even when the step above was cancelled; the loop then draws no
    // column on it.
    if (!StartSheetPage()) {
        Undraw(start);
        return false;
    }
    for (int i = 0; going && i < columns_.GetCount(); ++i) {
        const SheetSlot slot = GetSheetSlot(i);
        // The first slot of a later page opens that page; page 0 was opened before the loop.
        if (slot.page > 0 && slot.column == 0 && slot.row == 0) {
            origin_.x += grid.sheetWidth + page_.GetPageGap();
            if (!StartSheetPage()) {
                Undraw(start);
                return false;
            }
        }
        // Lower left corner of the slot. Rows count downwards from the page's top, so row 0
        // already lies one cell height below the top margin.
        const UcPoint at{origin_.x + grid.sideMargin + slot.column * grid.cellWidth,
                         origin_.y - grid.topMargin - (slot.row + 1) * grid.cellHeight, 0};
        DrawSheet(*columns_[i], at, frames);
        going = progress->Step();
    }
    page_.Reset();
    page_.maker.SetScale(scale_);
    return true;
}

} // namespace

// Only a closed pour area outline limits the columns; otherwise the boundary passed on is empty.
int BuildColumnDrawingList(RbObjectSpan objects, const ShopDrawPage& page, RbColumnList& out)
{
    PointSpan boundary;
    if (page.pourArea && IsClosedPolyline(page.pourArea->outline.points))
        boundary = page.pourArea->outline.points;
    return out.CollectForPage(objects, boundary, page.mergeSameMembers != 0);
}

bool HasUpperDowelColumns(RbObjectSpan objects)
{
    return std::ranges::any_of(objects, [](const RbObject* object) {
        const auto* column = dynamic_cast<const RbColumn*>(object);
        return column && column->HasUpperDowelDrawing();
    });
}

// Fills a row from the left, then the next row, then the next page. If a page held 6 sheets in
// rows of 3, index 10 would be page 1, column 1, row 1. The index must not be negative.
SheetSlot GetSheetSlot(int index)
{
    const int onPage = index % kSheetsPerPage;
    return {index / kSheetsPerPage, onPage % kSheetsPerRow, onPage / kSheetsPerRow};
}

// True also when the user cancels between sheets; false when there are no columns, a template is
// lacking, no point is picked or a title sheet fails.
bool DrawColumnSheets(UcCadLink& link, ShopDrawPage& page)
{
    return ColumnSheetRun(link, page).Run();
}

} // namespace kestrane
