#include "members/girder/girder_sheets.h"

#include "base/program_caption.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/dbl_line.h"
#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "members/girder/girder_plan_marks.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/girder_stations.h"
#include "members/girder/qo_girder.h"
#include "members/girder/rb_girder.h"
#include "model/member_link.h"
#include "model/object_edit_state.h"
#include "model/pour_area.h"
#include "platform/prompts.h"
#include "records/link_modes.h"
#include "shop/member/shop_draw_page.h"
#include "tags/tag_leaders.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <set>

namespace kestrane {

namespace {

constexpr double kSheetHeightMargin = 1.35;
constexpr double kA1Width = 841;
constexpr double kA1Height = 594;
constexpr double kKeyPlanBorder = 7.5;
constexpr int kKeyPlanColor = 250;
constexpr int kTopLeft = 7;
constexpr double kFirstRowDrop = 0.17;
constexpr double kRowGapHeights = 5;
constexpr double kEmptyFrameTolerance = 0.1;
constexpr double kPercent = 100;
constexpr int kNumberPages = 1;
constexpr int kRestartPages = 100;
constexpr double kClosedTolerance = 0.1;
constexpr double kRegionTolerance = 0.1;
/// With the member drawings drawn in place of the sections, the drawings start this far under the frame.
constexpr double kOverviewRowDrop = 8000;
const QString kMeasurementVariable = QStringLiteral("MEASUREMENT");
constexpr int kMetricMeasurement = 0;
const QString kProgressTitle = QStringLiteral("보 배근도");

struct SheetGirder {
    RbGirder* girder = nullptr;
    /// `kAllPourSegments`, or the pour part drawn.
    int part = kAllPourSegments;
    GirderSheetSize size;
};

/// The girder's number, as its group numbered it when the drawing was applied.
int GetRebarNumber(const RbGirder& girder)
{
    return girder.order;
}

const PointList* GetClosedRegion(const ShopDrawPage& page)
{
    if (!page.pourArea || !IsClosedPolyline(page.pourArea->outline.points, kClosedTolerance))
        return nullptr;
    return &page.pourArea->outline.points;
}

/// The page's girders and those linked to them, each once: the key plan shows where each drawing stands.
std::vector<const RbGirder*> GetKeyPlanGirders(const ShopDrawPage& page)
{
    std::vector<const RbGirder*> girders;
    std::set<const RbGirder*> taken;
    for (const RbObject* object : page.rebarObjects)
        if (const auto* girder = dynamic_cast<const RbGirder*>(object))
            for (const RbGirder* linked : GetLinkedGirders(*girder))
                if (taken.insert(linked).second)
                    girders.push_back(linked);
    return girders;
}

/// Members of the manager's list whose outline overlaps one of `drawn`.
std::vector<const QoObject*> FindNeighbours(std::span<const PointList> drawn)
{
    std::vector<const QoObject*> found;
    const MemberList* listed = GetEditState().currentMembers;
    if (!listed)
        return found;
    for (const QoObject* member : *listed) {
        if (!member)
            continue;
        const PointList outline = member->GetOutlinePoints();
        if (std::ranges::any_of(
                drawn, [&](const PointList& other) { return GetPolygonOverlap(outline, other).has_value(); }))
            found.push_back(member);
    }
    return found;
}

} // namespace

std::vector<int> GetPourPartsInRegion(const RbGirder& girder, PointSpan region)
{
    const RbGirderSpanList& spans = girder.spans;
    const int joints = spans.joints.GetCount();
    const double length = spans.GetTotalLength();
    std::vector<int> parts;
    for (int part = 0; part <= joints; ++part) {
        const double start = part == 0 ? 0 : std::abs(spans.joints[part - 1].position);
        const double end = part == joints ? length : std::abs(spans.joints[part].position);
        const std::optional<UcPoint> middle = GetPointAt(spans, (start + end) / 2);
        if (middle && TestPointInPolygon(*middle, region, kRegionTolerance) != PointLocation::Outside)
            parts.push_back(part);
    }
    if (parts.empty())
        parts.push_back(kAllPourSegments);
    return parts;
}

namespace {

/// One run of the sheets: where the current frame stands and where the next drawing goes.
class GirderSheetRun {
public:
    GirderSheetRun(UcCadLink& link, ShopDrawPage& page) : link_(link), page_(page) {}

    bool Run();

private:
    bool Measure();
    bool IsSplit() const
    {
        return page_.fitOption != 0 && page_.pourAreaIndex != -1 && GetClosedRegion(page_);
    }
    /// The member drawings stand in for the sections.
    bool WithSections() const { return page_.lineWidthStep != kMemberDrawingsInPlace; }
    void SetWindow(GirderRebarDrawing& drawing, int part) const
    {
        drawing.SetPartWindow(IsSplit() ? part : -1);
    }
    /// Counts a step of the progress; false once the user gave up.
    bool Step() { return !progress_ || progress_->Step(); }
    /// Draws a sheet's frame; once one could not be drawn, no further sheet is.
    void DrawFrame(double factor, int pageMode);
    /// What the run drew is taken away again, as the drawing stood before it.
    void Undraw();
    /// The key plan's scale; with `draw`, drawn at the frame origin.
    double DrawKeyPlan(int group, bool draw);
    /// The drawing inside `box`, copied into the plan.
    void AddBaseDrawing(QoEntMake& plan, const Extents& box);
    /// Where the member drawings of the sheet begin to be moved from.
    void MarkSheetStart() { page_.sheetMarker = GetLastEnt(link_).value_or(UcEntId()); }
    void StartRow(int group, double frameHeightAbove);
    void CloseFrame(double factor);
    void PlaceGirderDrawing(const SheetGirder& item);
    bool SendGirder(const SheetGirder& item, const UcPoint& at);
    SheetGrid GetRowFrame() const { return ScaleSheetGrid(base_, growth_ > 1 ? growth_ : 1); }

    UcCadLink& link_;
    ShopDrawPage& page_;
    std::vector<SheetGirder> items_;
    std::unique_ptr<Progress> progress_;
    int fck_ = 0;
    double sheetScale_ = 1;
    SheetGrid base_;
    double growth_ = 1;
    double rowGrowth_ = 1;
    double keyRatio_ = 1;
    double textHeight_ = 0;
    UcPoint pickedOrigin_;
    UcPoint frameOrigin_;
    UcPoint next_;
    /// What the girders' drawings could not draw, told once the sheets are drawn.
    QStringList problems_;
    /// The last entity before the run drew, once the user placed the sheets.
    std::optional<UcEntId> start_;
    bool frameFailed_ = false;
};

void GirderSheetRun::DrawFrame(double factor, int pageMode)
{
    if (!frameFailed_)
        frameFailed_ = !page_.DrawA1Sheet(link_, frameOrigin_, sheet_kind::kGirder, fck_, factor, pageMode);
}

void GirderSheetRun::Undraw()
{
    if (start_)
        EraseEntsAfter(link_, *start_, {.purge = true});
    page_.maker.Clear();
}

bool GirderSheetRun::Measure()
{
    const PointList* region = GetClosedRegion(page_);
    progress_ = CurrentPrompts().BeginProgress(kProgressTitle, page_.rebarObjects.GetCount());
    double tallest = 0;
    for (RbObject* object : page_.rebarObjects) {
        auto* girder = dynamic_cast<RbGirder*>(object);
        if (!girder || (page_.drawingGroup != 0 && girder->group != page_.drawingGroup - 1))
            continue;
        const std::vector<int> parts =
            region ? GetPourPartsInRegion(*girder, *region) : std::vector<int>{kAllPourSegments};
        for (const int part : parts) {
            GirderRebarDrawing drawing(*girder);
            drawing.maker.SetScale(page_.scale);
            SetWindow(drawing, part);
            UcPoint size;
            const double height = drawing.Measure(page_.scale, part, size);
            if (height <= 0)
                continue;
            textHeight_ = textHeight_ > 0 ? textHeight_ : drawing.maker.GetTextHeight();
            items_.push_back({girder, part, {size.x, height, size.z}});
            // The frame must hold the tallest part, wherever it lies in the girder.
            tallest = std::max(tallest, height);
        }
        fck_ = std::max(fck_, girder->GetFck());
        if (!Step()) {
            progress_.reset();
            return false;
        }
    }
    progress_.reset();
    FocusCad(link_);
    if (tallest <= 0)
        return false;
    std::ranges::stable_sort(items_, {}, [](const SheetGirder& item) { return item.girder->group; });
    sheetScale_ = GetGirderSheetScale(tallest, page_.minScale);
    base_ = GetA1SheetGrid(1, 1, sheetScale_);
    return true;
}

double GirderSheetRun::DrawKeyPlan(int group, bool draw)
{
    QoEntMake plan(&page_.maker);
    plan.SetLayer(EntClass::Structure);
    std::vector<PointList> outlines;
    for (const RbGirder* girder : GetKeyPlanGirders(page_))
        for (const QoObject* member : girder->GetMembers())
            outlines.push_back(member->GetOutlinePoints());
    // A copy of the plan beneath stands in for the outlines, the members' names included.
    const bool copyPlan = page_.keyPlanOffset > 0;
    Extents box;
    for (const PointList& outline : outlines) {
        UpdateExtents(box, outline);
        if (!copyPlan)
            plan.AddPolyline(outline, true, kKeyPlanColor);
    }
    if (copyPlan) {
        box.min = {box.min.x - page_.keyPlanOffset, box.min.y - page_.keyPlanOffset, 0};
        box.max = {box.max.x + page_.keyPlanOffset, box.max.y + page_.keyPlanOffset, 0};
        if (draw)
            AddBaseDrawing(plan, box);
    } else {
        // What the girders rest on and run into, so that the reader finds them on the plan.
        for (const QoObject* neighbour : FindNeighbours(outlines))
            plan.AddPolyline(neighbour->GetOutlinePoints(), true, kKeyPlanColor);
        const Extents drawn = plan.GetExtents();
        UpdateExtents(box, drawn.min);
        UpdateExtents(box, drawn.max);
    }
    const SheetGrid unit = GetA1SheetGrid(1, 1, 1);
    const double usableWidth = unit.cellWidth - 2 * unit.cellWidth / kKeyPlanBorder;
    const double usableHeight = unit.cellHeight - 2 * unit.cellHeight / kKeyPlanBorder;
    const double k = std::max({box.Width() / usableWidth, box.Height() / usableHeight, 1.0});
    if (!draw)
        return k;
    const SheetGrid frame = ScaleSheetGrid(unit, k);
    const UcPoint centre = GetFirstCellCentre(frame, frameOrigin_);
    const UcPoint shift{centre.x - (box.min.x + box.max.x) / 2, centre.y - (box.min.y + box.max.y) / 2, 0};
    page_.maker.CopySettings(plan);
    // A girder drawn part by part, or linked to more than one drawn, is marked once.
    std::set<const RbGirder*> marked;
    for (const SheetGirder& item : items_) {
        if (item.girder->group != group)
            continue;
        for (const RbGirder* girder : GetLinkedGirders(*item.girder)) {
            if (!marked.insert(girder).second)
                continue;
            DrawGirderKeyMark(page_, *girder, GetRebarNumber(*item.girder), k);
            if (!copyPlan)
                girder->DrawMemberNames(page_.tagTextSize != 0, page_.maker);
        }
    }
    page_.maker.Move(shift);
    plan.Move(shift);
    plan.Append(page_.maker);
    DrawEntListWithEnv(link_, plan);
    page_.maker.Clear();
    DrawFrame(frame.sheetWidth / kA1Width, kRestartPages);
    frameOrigin_.x += page_.GetPageGap() + frame.sheetWidth;
    growth_ = 1;
    return k / sheetScale_;
}

void GirderSheetRun::AddBaseDrawing(QoEntMake& plan, const Extents& box)
{
    page_.extentsMin = box.min;
    page_.extentsMax = box.max;
    UcEntList read;
    if (!page_.GroupDrawing(link_, read, kSystemLayers))
        return;
    DropMembersAndTemporaryMarks(read);
    plan.Append(read);
}

void GirderSheetRun::StartRow(int group, double frameHeightAbove)
{
    frameOrigin_ = {pickedOrigin_.x, frameOrigin_.y - frameHeightAbove - kRowGapHeights * textHeight_, 0};
    rowGrowth_ = 1;
    keyRatio_ = DrawKeyPlan(group, true);
    MarkSheetStart();
    const SheetGrid frame = GetRowFrame();
    const double drop = WithSections() ? kFirstRowDrop * frame.sheetHeight : kOverviewRowDrop;
    next_ = {frameOrigin_.x + frame.sideMargin + items_.front().size.margin / 2, frameOrigin_.y - drop, 0};
}

void GirderSheetRun::CloseFrame(double factor)
{
    const SheetGrid frame = ScaleSheetGrid(base_, factor);
    InsertPendingMemberDrawings(link_, page_, frameOrigin_, frame, factor);
    DrawFrame(frame.sheetWidth / kA1Width, kNumberPages);
}

bool GirderSheetRun::SendGirder(const SheetGirder& item, const UcPoint& at)
{
    RbGirder& girder = *item.girder;
    GirderRebarDrawing drawing(girder);
    drawing.maker.SetScale(page_.scale);
    SetWindow(drawing, item.part);
    drawing.showMemberNames = page_.tagMemberName != 0;
    drawing.identicalCount = std::max(girder.count, 1);
    UcPoint origin = at;
    drawing.Draw(origin, page_.scale, item.part, WithSections());
    const QString mark = girder.spans.IsEmpty() ? QString() : girder.spans[0].mark;
    for (const QString& problem : drawing.problems)
        problems_.append(QStringLiteral("%1 %2").arg(mark, problem));
    page_.maker.CopySettings(drawing.maker);
    UcPoint numberAt = drawing.numberPoint;
    page_.AddBarNumber(numberAt, GetRebarNumber(girder), kBarNumberCircleFactor, drawing.identicalCount);
    drawing.maker.Append(page_.maker);
    page_.maker.Clear();
    const std::optional<UcEntId> marker = DrawEntListWithEnv(link_, drawing.maker);
    if (!marker)
        return false;
    if (std::optional<UcEntList> drawn =
            ReadEntsAfter(link_, *marker, kTagApplication, false, kTagXLineKinds))
        LinkTagXLines(link_, *drawn);
    if (!page_.pendingObjects.Contains(&girder))
        page_.pendingObjects.Add(&girder);
    return true;
}

void GirderSheetRun::PlaceGirderDrawing(const SheetGirder& item)
{
    const auto& [w, h, m] = item.size;
    const double l = m / 2;
    SheetGrid frame = GetRowFrame();
    auto remaining = [&] { return frameOrigin_.x + frame.sideMargin + frame.cellWidth - next_.x - l; };
    auto isEmpty = [&] {
        return std::abs(next_.x - (frameOrigin_.x + frame.sideMargin + l)) < kEmptyFrameTolerance;
    };
    auto newFrame = [&] {
        CloseFrame(std::max(growth_, 1.0));
        frameOrigin_.x += frame.sheetWidth + l;
        MarkSheetStart();
        growth_ = 1;
        frame = GetRowFrame();
        next_.x = frameOrigin_.x + frame.sideMargin + l;
    };
    const double limit = page_.maxExpandRatio;
    double room = remaining();
    if (!isEmpty() && room < w) {
        const double growth = GetFrameGrowth(frame.cellWidth, w - room) * growth_;
        if (w / 4 > room || (limit > 0 && growth * kPercent > limit)) {
            newFrame();
            room = remaining();
        }
    }
    if (room < w) {
        const double oldMargin = frame.sideMargin;
        growth_ *= GetFrameGrowth(frame.cellWidth, w - room);
        rowGrowth_ = std::max(rowGrowth_, growth_);
        frame = GetRowFrame();
        next_.x += frame.sideMargin - oldMargin;
    }
    next_.x += m;
    SendGirder(item, next_);
    next_.x += w + l - m;
}

bool GirderSheetRun::Run()
{
    // Every sheet stands in a title sheet: without its template no sheet is begun, and the user is told once.
    if (!CheckTitleSheetTemplate(link_) || !Measure())
        return false;
    const int firstGroup = items_.front().girder->group;
    frameOrigin_ = {};
    const double keyScale = DrawKeyPlan(firstGroup, false);
    const SheetGrid keyFrame = GetA1SheetGrid(1, 1, keyScale);
    const PointReply picked = DragBox(link_, keyFrame.sheetWidth, keyFrame.sheetHeight, kTopLeft);
    if (!picked.point) {
        page_.EraseEntities(link_);
        return false;
    }
    pickedOrigin_ = *picked.point;
    frameOrigin_ = pickedOrigin_;
    start_ = GetLastEnt(link_);
    // Nothing between the pick and the last frame changes a setting: the environment goes to the host once.
    const DrawingEnvOnce environment(link_);
    page_.maker.Clear();
    page_.maker.SetScale(page_.scale);
    progress_ = CurrentPrompts().BeginProgress(kProgressTitle, static_cast<int>(items_.size()));
    FocusCad(link_);
    SetCadVarInt(link_, kMeasurementVariable, kMetricMeasurement);
    StartRow(firstGroup, -kRowGapHeights * textHeight_);
    int currentGroup = firstGroup;
    for (const SheetGirder& item : items_) {
        if (item.girder->group != currentGroup) {
            CloseFrame(std::max(growth_, 1.0));
            const double height = base_.sheetHeight * std::max(keyRatio_, rowGrowth_);
            currentGroup = item.girder->group;
            StartRow(currentGroup, height);
        }
        if (frameFailed_)
            break;
        PlaceGirderDrawing(item);
        // What was sent stays; the frame around it is closed all the same.
        if (!Step())
            break;
    }
    if (!frameFailed_)
        CloseFrame(std::max(growth_, 1.0));
    progress_.reset();
    if (frameFailed_) {
        // A sheet without its title sheet is no sheet: the drawing goes back to what it was.
        Undraw();
        page_.Reset();
        return false;
    }
    page_.Reset();
    if (!problems_.isEmpty())
        CurrentPrompts().ShowMessage(
            {.text = problems_.join(u'\n'), .icon = MessageIcon::Warning, .caption = kProgramCaption});
    return true;
}

} // namespace

double GetGirderSheetScale(double height, int minimum)
{
    const double scale = height * kSheetHeightMargin / kA1Height;
    return minimum > 0 ? std::max(scale, static_cast<double>(minimum)) : scale;
}

double GetFrameGrowth(double areaWidth, double extra)
{
    return areaWidth > 0 ? (areaWidth + extra) / areaWidth : 1;
}

bool DrawGirderSheets(UcCadLink& link, ShopDrawPage& page)
{
    return GirderSheetRun(link, page).Run();
}

} // namespace kestrane
