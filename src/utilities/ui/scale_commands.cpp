#include "utilities/ui/scale_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/face_input.h"
#include "cadlink/host_requests.h"
#include "cadlink/view_requests.h"
#include "platform/strings.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

#include <array>

namespace kestrane {
namespace {

enum class ScaleAction { Entities, DimensionTextSize, DimensionScale };

struct MultiScaleItem {
    EntKind kind;
    ScaleAction action;
};

const NumberedItems kMultiScaleItems{u"BLOCK (블럭)"_s, u"TEXT (문자)"_s, u"DIM 문자크기"_s,
                                     u"DIM 축척변경"_s, u"모든 엔티티"_s};
constexpr std::array kMultiScaleActions{
    MultiScaleItem{EntKind::Insert, ScaleAction::Entities},
    MultiScaleItem{EntKind::Text, ScaleAction::Entities},
    MultiScaleItem{EntKind::Dimension, ScaleAction::DimensionTextSize},
    MultiScaleItem{EntKind::Dimension, ScaleAction::DimensionScale},
    MultiScaleItem{EntKind::Any, ScaleAction::Entities},
};
const QString kFactorPrompt = u"\n>> Specify scale factor <2.0> :"_s;
const QString kJustifyPrompt = u"\n>> Specify justify (1~9) <5> :"_s;
constexpr double kDefaultFactor = 2.0;
constexpr int kDefaultJustification = 5;
/// The nine points of a box, as a keypad has them.
constexpr NumberRule kJustificationRule = Between(1, 9, true);

constexpr std::array kDimensionScales{25, 50, 75, 100, 200};
const NumberedItems kDimensionItems{u"Scale=25"_s, u"Scale=50"_s, u"Scale=75"_s, u"Scale=100"_s,
                                    u"Scale=200"_s};
const QString kDimensionTitle = u"치수선 작도"_s;

/// False when an input was cancelled.
bool ApplyScale(UcCadLink& link, ScaleAction action, const EntIdList& ids)
{
    const std::optional<double> factor = InputDouble(link, kFactorPrompt, kDefaultFactor, number_rules::kScale);
    if (!factor)
        return false;
    if (action != ScaleAction::Entities) {
        const auto operation = action == ScaleAction::DimensionTextSize ? DimensionScaling::MultiplyTextHeight
                                                                        : DimensionScaling::MultiplyScale;
        return ScaleDimensions(link, ids, operation, *factor);
    }
    const std::optional<int> justification = InputInt(link, kJustifyPrompt, kDefaultJustification, kJustificationRule);
    if (!justification)
        return false;
    return ScaleEntsAbout(link, ids, *factor, *justification);
}

} // namespace

void MultiScale(UcCadLink& link, int param, const QString& title)
{
    const int command = utility_command::kMultiScale;
    NumberedPrompt prompt{title, kMultiScaleItems, kMultiScaleItems.Start(param, GetRememberedMode(command))};
    UserSelection selection;
    {
        const SinglePicks singlePicks(link);
        for (;;) {
            ShowCommandBar(link, prompt.title, prompt.items.Items(), prompt.current);
            const EntKind kind = kMultiScaleActions[static_cast<std::size_t>(prompt.current - 1)].kind;
            selection = SelectEnts(link, GetPromptText(Message::SelectEntity) + prompt.items.PromptKeywords(),
                                   {kind});
            if (!prompt.items.IsItem(selection.keyword))
                break;
            prompt.current = selection.keyword;
        }
    }
    if (!selection || link.WasCancelled())
        return;
    RememberMode(command, prompt.current);
    EntIdList ids;
    for (const UcEnt& ent : selection.ents)
        ids.Add(ent.handle);
    HighlightEnts(link, ids);
    if (!ApplyScale(link, kMultiScaleActions[static_cast<std::size_t>(prompt.current - 1)].action, ids))
        HighlightEnts(link, ids, HighlightMode::Off);
}

void DrawScaledDimension(UcCadLink& link, int param)
{
    const int command = utility_command::kScaledDimension;
    int current = kDimensionItems.Start(param, GetRememberedMode(command));
    ShowCommandBar(link, kDimensionTitle, kDimensionItems.Items(), current);
    PointReply first;
    for (;;) {
        first = GetPointKeywords(link, {.prompt = GetPromptText(Message::PickStartPoint)},
                                 kDimensionItems.Keywords());
        if (!kDimensionItems.IsItem(first.keyword))
            break;
        current = first.keyword;
    }
    if (!first.point)
        return;
    RememberMode(command, current);
    const PointReply second = GetPoint(link, {.base = first.point});
    if (!second.point)
        return;
    const PointReply side = PickFace(link, {*first.point, *second.point}, GetPromptText(Message::PickPoint));
    if (!side.point)
        return;
    QoEntMake maker;
    maker.SetScale(kDimensionScales[static_cast<std::size_t>(current - 1)]);
    maker.SetLayer(EntClass::DimensionText);
    maker.AddDimension(*first.point, *second.point, *side.point);
    SendDrawingEnv(link);
    DrawEntList(link, maker);
}

} // namespace kestrane
