#include "members/girder/girder_sheets.h"

#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "members/girder/girder_plan_marks.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/qo_girder.h"
#include "members/girder/rb_girder.h"
#include "geometry/dbl_line.h"
#include "shop/member/shop_draw_page.h"
#include "tags/tag_leaders.h"
#include "tags/tag_xdata.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr double kSheetHeightMargin = 1.35;
constexpr double kA1Width = 841;
constexpr double kA1Height = 594;
constexpr double kKeyPlanBorder = 7.5;
constexpr int kKeyPlanColor = 250;
constexpr int kTopLeft = 7;
constexpr int kLowerLeft = 1;
constexpr int kA1Sheet = 1;
constexpr double kFirstRowDrop = 0.17;
constexpr double kRowGapHeights = 5;
constexpr double kEmptyFrameTolerance = 0.1;
constexpr double kPercent = 100;
constexpr int kNumberPages = 1;
constexpr int kRestartPages = 100;

struct SheetGirder {
    RbGirder* girder = nullptr;
    GirderSheetSize size;
};

/// One run of the sheets: where the current frame stands and where the next drawing goes.
class GirderSheetRun {
public:
    GirderSheetRun(UcCadLink& link, ShopDrawPage& page) : link_(link), page_(page) {}

    bool Run();

private:
    bool Measure();
    /// The key plan's scale; with `draw`, drawn at the frame origin.
    double DrawKeyPlan(int group, bool draw);
    /// Where the member drawings of the sheet begin to be moved from.
    void MarkSheetStart() { page_.sheetMarker = GetLastEnt(link_).value_or(UcEntId()); }
    void StartRow(int group, double frameHeightAbove);
    void CloseFrame(double factor);
    void PlaceDrawing(SheetGirder& item, int number);
    bool SendGirder(RbGirder& girder, const UcPoint& at, int number);
    SheetGrid GetRowFrame() const { return ScaleSheetGrid(base_, growth_ > 1 ? growth_ : 1); }

    UcCadLink& link_;
    ShopDrawPage& page_;
    std::vector<SheetGirder> items_;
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
};

bool GirderSheetRun::Measure()
{
    double tallest = 0;
    for (RbObject* object : page_.rebarObjects) {
        auto* girder = dynamic_cast<RbGirder*>(object);
        if (!girder || (page_.drawingGroup != 0 && girder->group != page_.drawingGroup - 1))
            continue;
        GirderRebarDrawing drawing(*girder);
        drawing.maker.SetScale(page_.scale);
        drawing.SetPartWindow(-1);
        UcPoint size;
        const double height = drawing.Measure(page_.scale, kAllPourSegments, size);
        if (height <= 0)
            continue;
        textHeight_ = textHeight_ > 0 ? textHeight_ : drawing.maker.GetTextHeight();
        items_.push_back({girder, {size.x, height, size.z}});
        tallest = std::max(tallest, height);
        fck_ = std::max(fck_, girder->GetFck());
    }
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
    for (const SheetGirder& item : items_) {
        for (const QoObject* member : item.girder->GetMembers())
            plan.AddPolyline(member->GetOutlinePoints(), true, kKeyPlanColor);
    }
    const Extents box = plan.GetExtents();
    const SheetGrid unit = GetA1SheetGrid(1, 1, 1);
    const double usableWidth = unit.cellWidth - 2 * unit.cellWidth / kKeyPlanBorder;
    const double usableHeight = unit.cellHeight - 2 * unit.cellHeight / kKeyPlanBorder;
    const double k = std::max({box.Width() / usableWidth, box.Height() / usableHeight, 1.0});
    if (!draw)
        return k;
    const SheetGrid frame = ScaleSheetGrid(unit, k);
    const UcPoint centre{frameOrigin_.x + frame.sideMargin + frame.cellWidth / 2,
                         frameOrigin_.y - frame.topMargin - frame.cellHeight / 2, 0};
    const UcPoint shift{centre.x - (box.min.x + box.max.x) / 2, centre.y - (box.min.y + box.max.y) / 2, 0};
    page_.maker.CopySettings(plan);
    int number = page_.startNumber;
    for (const SheetGirder& item : items_) {
        if (item.girder->group == group) {
            DrawGirderKeyMark(page_, *item.girder, number, k);
            DrawGirderMemberNames(*item.girder, page_.tagTextSize != 0, page_.maker);
        }
        ++number;
    }
    page_.maker.Move(shift);
    plan.Move(shift);
    plan.Append(page_.maker);
    DrawEntListWithEnv(link_, plan);
    page_.maker.Clear();
    page_.AddLapTable(link_, {frameOrigin_.x, frameOrigin_.y - kA1Height, 0}, kA1Sheet, sheet_kind::kGirder, fck_,
                      1.0, page_.title, kLowerLeft, false);
    page_.PlaceFrame(link_, {}, frameOrigin_, frame.sheetWidth / kA1Width, false, kRestartPages);
    frameOrigin_.x += page_.GetPageGap() + frame.sheetWidth;
    growth_ = 1;
    return k / sheetScale_;
}

void GirderSheetRun::StartRow(int group, double frameHeightAbove)
{
    frameOrigin_ = {pickedOrigin_.x, frameOrigin_.y - frameHeightAbove - kRowGapHeights * textHeight_, 0};
    rowGrowth_ = 1;
    keyRatio_ = DrawKeyPlan(group, true);
    MarkSheetStart();
    const SheetGrid frame = GetRowFrame();
    next_ = {frameOrigin_.x + frame.sideMargin + items_.front().size.margin / 2,
             frameOrigin_.y - kFirstRowDrop * frame.sheetHeight, 0};
}

void GirderSheetRun::CloseFrame(double factor)
{
    const SheetGrid frame = ScaleSheetGrid(base_, factor);
    InsertPendingMemberDrawings(link_, page_, frameOrigin_, frame, factor);
    page_.AddLapTable(link_, {frameOrigin_.x, frameOrigin_.y - kA1Height, 0}, kA1Sheet, sheet_kind::kGirder, fck_,
                      1.0, page_.title, kLowerLeft, false);
    page_.PlaceFrame(link_, {}, frameOrigin_, frame.sheetWidth / kA1Width, false, kNumberPages);
}

bool GirderSheetRun::SendGirder(RbGirder& girder, const UcPoint& at, int number)
{
    GirderRebarDrawing drawing(girder);
    drawing.maker.SetScale(page_.scale);
    drawing.SetPartWindow(-1);
    drawing.showMemberNames = page_.tagMemberName != 0;
    drawing.identicalCount = std::max(girder.count, 1);
    UcPoint origin = at;
    drawing.Draw(origin, page_.scale, kAllPourSegments, true);
    page_.maker.CopySettings(drawing.maker);
    UcPoint numberAt = drawing.numberPoint;
    page_.AddBarNumber(numberAt, number, kBarNumberCircleFactor, drawing.identicalCount);
    drawing.maker.Append(page_.maker);
    page_.maker.Clear();
    const std::optional<UcEntId> marker = DrawEntListWithEnv(link_, drawing.maker);
    if (!marker)
        return false;
    if (std::optional<UcEntList> drawn = ReadEntsAfter(link_, *marker, kTagApplication))
        LinkTagXLines(link_, *drawn);
    page_.pendingObjects.Add(&girder);
    return true;
}

void GirderSheetRun::PlaceDrawing(SheetGirder& item, int number)
{
    const auto& [w, h, m] = item.size;
    const double l = m / 2;
    SheetGrid frame = GetRowFrame();
    auto remaining = [&] { return frameOrigin_.x + frame.sideMargin + frame.cellWidth - next_.x - l; };
    auto isEmpty = [&] { return std::abs(next_.x - (frameOrigin_.x + frame.sideMargin + l)) < kEmptyFrameTolerance; };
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
    SendGirder(*item.girder, next_, number);
    next_.x += w + l - m;
}

bool GirderSheetRun::Run()
{
    if (!Measure())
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
    page_.maker.Clear();
    page_.maker.SetScale(page_.scale);
    StartRow(firstGroup, -kRowGapHeights * textHeight_);
    int currentGroup = firstGroup;
    int number = page_.startNumber;
    for (SheetGirder& item : items_) {
        if (item.girder->group != currentGroup) {
            CloseFrame(std::max(growth_, 1.0));
            const double height = base_.sheetHeight * std::max(keyRatio_, rowGrowth_);
            currentGroup = item.girder->group;
            StartRow(currentGroup, height);
        }
        PlaceDrawing(item, number++);
    }
    CloseFrame(std::max(growth_, 1.0));
    page_.Reset();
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
