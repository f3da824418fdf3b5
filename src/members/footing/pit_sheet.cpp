// The pit's sheet: its scale, its placement in the host, the grid of nine panels and their titles.
#include "members/footing/pit_sheet_layout.h"
#include "members/footing/rb_pit.h"

#include "base/rounding.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "platform/prompts.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/member/shop_draw_page.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

// The search for a scale starts here and only goes up, so a small pit is still drawn at 50.
constexpr double kLeastScale = 50;
constexpr int kScaleRounds = 3;
constexpr double kTitleOffsetTexts = 2;
constexpr double kTitleHeightTexts = 2;
constexpr int kTitleColor = 4;
constexpr int kTitleJustification = 3;
/// The title sheet with its lap table, as the environment chooses it, at its lower left corner.
constexpr int kEnvironmentSheet = -1;
constexpr int kLowerLeft = 1;
constexpr int kTopLeft = 7;
constexpr int kLapTableKind = 1;

struct Panel {
    int row;
    int column;
    const char16_t* title;
};

// Row times three plus column must give the panel's value in `PitPanel`, because `DrawPanel` gets
// that number.
constexpr std::array kPanels{
    Panel{0, 0, u"[구조평면]"},       Panel{0, 1, u"[기초 상부근]"},     Panel{0, 2, u"[기초 하부근]"},
    Panel{1, 0, u"[SECTION]"},        Panel{1, 1, u"[벽체 내측수평근]"}, Panel{1, 2, u"[벽체 외측수평근]"},
    Panel{2, 0, u"[벽체 수직근]"},    Panel{2, 1, u"[우마근]"},          Panel{2, 2, u"[시공철근]"},
};

double PaperFactor()
{
    return GetDrawingEnvironment().GetPaperScaleFactor();
}

} // namespace

SheetFrame GetPitSheetFrame(double scale)
{
    const double k = PaperFactor();
    SheetFrame frame;
    frame.width = kPitSheetWidth * scale * k;
    frame.height = kPitSheetHeight * scale * k;
    frame.gridLeft = kPitGridLeft * scale * k;
    frame.gridTop = kPitGridTop * scale * k;
    frame.panelWidth = kPitPanelWidth * scale * k;
    frame.panelHeight = kPitPanelHeight * scale * k;
    return frame;
}

// Draws the plan on trial to find its size with dimensions. The dimension room is counted in text
// heights, which follow the scale, so a new scale changes the size and the fit is repeated. With a
// paper factor of 1, a plan 14000 wide and 9000 high needs 14000 / 233.67 = 59.9, which becomes
// 60.
double RbPIT::ChoosePitDrawingScale(PitPanelLayout& layout)
{
    const double k = PaperFactor();
    const double paperWidth = kPitPanelWidth * k;
    const double paperHeight = kPitPanelHeight * k;
    double scale = kLeastScale;
    Extents extents;
    for (int round = 0; round < kScaleRounds; ++round) {
        maker.SetScale(scale);
        extents = {};
        DrawPlanOutline({}, &extents);
        // The extents cover whatever the maker holds, so each trial is dropped before the next;
        // the caller's entities would go with it.
        maker.Clear();
        const double fit = TruncateNumber(std::max(extents.Width() / paperWidth, extents.Height() / paperHeight) + 0.5);
        if (scale <= fit)
            scale = fit;
    }
    layout.width = scale * paperWidth;
    layout.height = scale * paperHeight;
    // The trial put the label point at the origin, so these offsets lead from a panel's top left
    // corner to the label point of a centred plan. In a panel 12000 wide, a plan from -4000 to
    // 6000 gets 1000 + 4000 = 5000, which leaves 1000 free on either side.
    layout.offsetX = (layout.width - extents.Width()) / 2 - extents.min.x;
    layout.offsetY = (layout.height - extents.Height()) / 2 + extents.max.y;
    return scale;
}

// Takes the panel offsets off `at` again to get back to the panel's corner, then steps in from the
// lower right one by two text heights each way.
void RbPIT::AddPanelTitle(const UcPoint& at, const PitPanelLayout& layout, const QString& title)
{
    const double shift = kTitleOffsetTexts * maker.GetTextHeight();
    const UcPoint corner{at.x - layout.offsetX + layout.width - shift, at.y + layout.offsetY - layout.height + shift, 0};
    maker.SetLayer(EntClass::DimensionText);
    maker.current.color = kTitleColor;
    maker.AddText(title, corner, kTitleHeightTexts * maker.GetPaperTextSize(), kTitleJustification);
}

bool RbPIT::DrawSheetByDragging(UcCadLink& link)
{
    UcPoint point;
    return DrawPitSheet(link, nullptr, point, PitSheetMode::PlaceAndDraw);
}

// `AtPoint` uses the given point as the sheet's top left corner; the other modes ask for it, and
// `PlaceOnly` returns with the point before anything is drawn. After a full drawing the point has
// moved right by the sheet's width, ready for a next sheet beside it. False means no member, no
// link, a cancelled placement or a stopped progress.
bool RbPIT::DrawPitSheet(UcCadLink& link, const QoPIT* pit, UcPoint& point, PitSheetMode mode)
{
    QoPIT* first = GetFirstMember() ? GetMember(0) : nullptr;
    if (!first || !link.CheckLink())
        return false;
    SendDrawingEnv(link);
    // The strength is written into this object's own first member, which the lap table and the bar
    // panels read; 0 leaves the member's own value.
    if (pit && pit->GetFck() != 0)
        first->SetFck(pit->GetFck());
    PitPanelLayout layout;
    // This empties the maker, so it has to come before anything that is to stay on the sheet.
    const double scale = ChoosePitDrawingScale(layout);
    maker.SetScale(scale);
    maker.Clear();
    const SheetFrame frame = GetPitSheetFrame(scale);
    if (mode != PitSheetMode::AtPoint) {
        const PointReply placed = DragBox(link, frame.width, frame.height, kTopLeft);
        if (!placed.point)
            return false;
        point = *placed.point;
        if (mode == PitSheetMode::PlaceOnly)
            return true;
    }
    ShopDrawPage page;
    page.AddLapTable(link, {point.x, point.y - frame.height, 0}, kEnvironmentSheet, kLapTableKind, first->GetFck(),
                     scale, {}, kLowerLeft, false);

    const std::unique_ptr<Progress> progress = CurrentPrompts().BeginProgress({}, static_cast<int>(kPanels.size()));
    const double left = point.x + frame.gridLeft;
    const double top = point.y - frame.gridTop;
    maker.SetLayer(EntClass::DimensionLine);
    for (int i = 1; i <= 2; ++i) {
        maker.AddLine({left, top - i * layout.height, 0}, {left + 3 * layout.width, top - i * layout.height, 0});
        maker.AddLine({left + i * layout.width, top, 0}, {left + i * layout.width, top - 3 * layout.height, 0});
    }
    for (const Panel& panel : kPanels) {
        // The panels are gathered in the maker and sent after the loop, so stopping here sends
        // none of them.
        if (progress && !progress->Step())
            return false;
        // This is where the plan's label point goes, not the panel's corner; panels without a plan
        // start from it too.
        const UcPoint at{left + panel.column * layout.width + layout.offsetX,
                         top - panel.row * layout.height - layout.offsetY, 0};
        DrawPanel(panel.row * 3 + panel.column, at);
        AddPanelTitle(at, layout, QString::fromUtf16(panel.title));
    }
    DrawEntList(link, maker);
    point.x += frame.width;
    return true;
}

void RbPIT::DrawPanel(int index, const UcPoint& at)
{
    switch (static_cast<PitPanel>(index)) {
    case PitPanel::Plan:
        DrawPlanOutline(at, nullptr);
        break;
    case PitPanel::FootingTop:
    case PitPanel::FootingBottom: {
        // Both slab panels show the plan with the bars of the two directions of one layer.
        const BarFace layer = static_cast<PitPanel>(index) == PitPanel::FootingTop ? BarFace::Top : BarFace::Bottom;
        DrawPlanOutline(at, nullptr);
        DrawFootingBars(at, 0, layer);
        DrawFootingBars(at, 1, layer);
        break;
    }
    case PitPanel::Section:
        DrawSection(at);
        break;
    case PitPanel::InnerHorizontal:
    case PitPanel::OuterHorizontal:
        DrawPlanOutline(at, nullptr);
        DrawWallHorizontalBars(at, static_cast<PitPanel>(index) == PitPanel::InnerHorizontal ? PitWallFace::Inner
                                                                                               : PitWallFace::Outer);
        break;
    case PitPanel::Vertical:
        DrawPlanOutline(at, nullptr);
        DrawWallVerticalBars(at, PitWallFace::Inner);
        DrawWallVerticalBars(at, PitWallFace::Outer);
        break;
    case PitPanel::Chairs:
        DrawPlanOutline(at, nullptr);
        DrawChairBars(at);
        break;
    case PitPanel::FixingBars:
        DrawFixingBarTags(at);
        break;
    }
}

} // namespace kestrane
