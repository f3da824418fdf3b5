/*
 * Puts colour questions to the host and gives optional values, empty when there is no answer or
 * the user cancels. The palette and dialog requests share one helper, while picking from an entity
 * goes through selection, highlighting and confirmation.
 */
#include "cadlink/color_requests.h"

#include "base/messages.h"
#include "cadlink/edit_requests.h"
#include "cadlink/link_call.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"

namespace kestrane {
namespace {

std::optional<int> AskAboutColor(UcCadLink& link, LinkRequest code, int colorIndex)
{
    return AnswerField(LinkCall(link, code, LinkCheck::Quiet).With(LinkKey::Int7, colorIndex).Ask(),
                       &UcLinkArgs::int15);
}

} // namespace

std::optional<int> GetColorRgb(UcCadLink& link, int colorIndex)
{
    return AskAboutColor(link, LinkRequest::GetColorRgb, colorIndex);
}

std::optional<int> PickColorDialog(UcCadLink& link, int initialIndex)
{
    const std::optional<int> chosen = AskAboutColor(link, LinkRequest::ChooseColor, initialIndex);
    // An empty optional compares less than any number, so this one test turns away both a missing
    // answer and a negative one.
    return chosen >= 0 ? chosen : std::nullopt;
}

std::optional<PickedColor> PickEntColor(UcCadLink& link, const EntKinds& kinds)
{
    if (!link.CheckLink())
        return {};
    const UserSelection picked = PickEnt(link, GetMessageText(Message::SelectColorEntity), kinds);
    if (!picked)
        return {};
    const UcEnt& ent = picked.ents[0];
    HighlightEnts(link, ent.handle, HighlightMode::On);
    const bool confirmed = WaitForEnter(link, {}, true);
    // Must come before the return, so that the highlight also ends when the user declines.
    HighlightEnts(link, ent.handle, HighlightMode::Off);
    return confirmed ? std::optional(PickedColor{ent.color, picked.ents.GetEntLayer(ent)}) : std::nullopt;
}

} // namespace kestrane
