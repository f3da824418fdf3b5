#include "utilities/ui/point_bar_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/host_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "settings/drawing/drawing_environment.h"
#include "utilities/point_bar_count.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

const NumberedItems kItems{u"점개수 총계"_s, u"색상별 선택"_s};
constexpr double kLegendScale = 100;
constexpr double kDotHeights = 0.5;
constexpr double kLineHeights = 1.5;
constexpr int kLeftMiddle = 4;

std::vector<int> SizeColours()
{
    std::vector<int> colours;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    for (const int diameter : GetBarTable().GetDiameters())
        colours.push_back(environment.GetBarColorByKey(diameter));
    return colours;
}

void DrawLegend(UcCadLink& link, const PointBarCount& count)
{
    const PointReply base = GetPoint(link, {.prompt = GetPromptText(Message::PickBasePoint)});
    if (!base.point)
        return;
    QoEntMake maker;
    maker.SetScale(kLegendScale);
    maker.SetLayer(EntClass::DimensionLine);
    const double h = maker.GetTextHeight();
    UcPoint at = *base.point;
    for (const LegendLine& line : OrderLegend(count.counts, SizeColours())) {
        maker.AddDot(at, kDotHeights * h, line.colour);
        if (UcEnt* text = maker.AddText(u": %1 EA"_s.arg(line.count), at + UcPoint(h, 0), maker.GetTextSize(),
                                        kLeftMiddle))
            text->color = line.colour;
        at.y -= kLineHeights * h;
    }
    DrawEntListWithEnv(link, maker);
    CloseCommandBar(link);
    if (count.duplicates != 0)
        MessageBox(link, FormatMessageText(Message::CountDuplicates, count.duplicates));
}

void SelectByColour(UcCadLink& link, const UcEntList& selection)
{
    const UserSelection reference = PickEnt(link, GetPromptText(Message::SelectColorEntity), {EntKind::Any});
    if (!reference)
        return;
    const int colour = reference.ents[0].color;
    EntIdList chosen;
    for (const UcEnt& ent : selection)
        if (const auto dot = ReadPointBar(ent); dot && dot->colour == colour)
            chosen.Add(ent.handle);
    SetCadVarInt(link, u"PICKSTYLE"_s, 0);
    SetCadVarInt(link, u"PICKBOX"_s, 1);
    SetPickFirst(link, chosen, true);
}

} // namespace

void PointBarUtility(UcCadLink& link, int param, const QString& title)
{
    NumberedPrompt prompt{title, kItems, kItems.Start(param, GetRememberedMode(utility_command::kPointBars))};
    UserSelection selection;
    {
        const SinglePicks singlePicks(link);
        selection =
            SelectWithItems(link, prompt, GetPromptText(Message::SelectSpotBars), {EntKind::LwPolyline});
    }
    if (!selection)
        return;
    RememberMode(utility_command::kPointBars, prompt.current);
    if (prompt.current == static_cast<int>(PointBarItem::SelectByColour)) {
        SelectByColour(link, selection.ents);
        return;
    }
    std::vector<PointBar> dots;
    for (const UcEnt& ent : selection.ents)
        if (const auto dot = ReadPointBar(ent))
            dots.push_back(*dot);
    const PointBarCount count = CountPointBars(dots);
    if (!count.kept.empty())
        DrawLegend(link, count);
}

} // namespace kestrane
