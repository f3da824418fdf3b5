/*
 * Selects entities through requests on the link, for their handles or for their records. Requests
 * through PickCore bring back handles; those through SelectEntsCore bring back records and differ
 * in the read mode and in the Selector fields that they fill. Where the user selects,
 * AskUserToSelect folds the reply into a UserSelection, while the searches by place or kind hand
 * on the optional list alone. The two functions that pick a single entity also read the link's
 * lastInputStatus after each request, so no other request may come between the two.
 */
#include "cadlink/pick_requests.h"

#include "base/messages.h"
#include "cadlink/entity_answer.h"

namespace kestrane {
namespace {

using enum LinkKey;

// Callers differ in the request code and in the answer's fields that they read: a single pick
// takes handle3 and its details, the others take the list in handles4.
std::optional<UcLinkArgs> PickCore(UcCadLink& link, LinkRequest code, const QString& prompt,
                                   const PickFilter& filter)
{
    return LinkCall(link, code)
        .With(Text1, prompt)
        .With(Text8, filter.layers)
        .With(Text2, filter.application)
        .WithKinds(filter.kinds)
        .AskUser();
}

// Carries what one read mode needs; the rest keeps its defaults. A point search fills one point
// and the aperture, a window its two corners, InsidePolyline the polyline's id, and the modes that
// ask the user a prompt. The points are only viewed here, so their owner must outlive the request.
struct Selector {
    ReadMode mode;
    PointSpan points{};
    double aperture = 0;
    QString prompt{};
    std::optional<UcEntId> polyline{};
    ReadForm form = ReadForm::Records;
};

EntityAnswer SelectEntsCore(UcCadLink& link, const Selector& selector, const EntKinds& kinds,
                            const ReadOptions& options)
{
    LinkCall call(link, LinkRequest::ReadEntities, LinkCheck::Activate);
    call.With(Int15, selector.mode)
        .WithPoints(selector.points)
        .WithKinds(kinds)
        .With(Real9, selector.aperture)
        .With(selector.polyline)
        .With(Text1, selector.prompt)
        .With(Int14, selector.form);
    return AskForEntities(link, AddReadOptions(call, options));
}

// Flattens the answer for callers that need no reason for an empty result: a missing list and an
// empty one both become an empty list. The answer's single number is a keyword's position or a
// count of kept entities, depending on the outcome, so at most one of the two fields is set. With
// the outcome Keyword and the number 2, keyword is 2 and keptCount stays 0.
UserSelection AskUserToSelect(UcCadLink& link, const Selector& selector, const EntKinds& kinds,
                              const ReadOptions& options)
{
    // The plug-in would answer at once, and a caller that asks until Escape would never end.
    const EntKinds filter = kinds.empty() ? EntKinds{EntKind::Any} : kinds;
    EntityAnswer answer = SelectEntsCore(link, selector, filter, options);
    return {.ents = std::move(answer.ents).value_or(UcEntList()),
            .keyword = answer.outcome == SelectionOutcome::Keyword ? answer.number : 0,
            .keptCount = answer.outcome == SelectionOutcome::Kept ? answer.number : 0};
}

} // namespace

PickedEnt PickOneEnt(UcCadLink& link, const QString& prompt, const PickFilter& filter)
{
    std::optional<UcLinkArgs> answer;
    // A point that hits nothing is asked again, as the host's own commands do; Enter alone ends.
    do
        answer = PickCore(link, LinkRequest::PickEntity, prompt, filter);
    while (!answer && link.lastInputStatus == LinkInputStatus::EnterAlone);
    if (!answer)
        return {};
    // The outcome must be tested before the fields are read, since a keyword answer brings a
    // position in int15 and no picked entity.
    if (SelectionOutcome{answer->result} != SelectionOutcome::Keyword)
        return {answer->handle3, EntKind{answer->int5}, answer->point10, answer->text1};
    // The keyword's position came in place of the status.
    link.lastInputStatus = LinkInputStatus::Normal;
    // The id stays at its default, so this reply tests false although the user did answer. Callers
    // that offer keywords must look at keyword before they take false for a cancelled pick.
    return {.keyword = answer->int15};
}

std::optional<EntIdList> SelectEntsByPrompt(UcCadLink& link, const QString& prompt, const PickFilter& filter)
{
    return AnswerField(PickCore(link, LinkRequest::SelectEntities, prompt, filter), &UcLinkArgs::handles4);
}

std::optional<EntIdList> GetEntsOfKinds(UcCadLink& link, const PickFilter& filter)
{
    return AnswerField(PickCore(link, LinkRequest::SelectAll, {}, filter), &UcLinkArgs::handles4);
}

std::optional<FenceLine> PickFenceLine(UcCadLink& link, const EntKinds& kinds, std::optional<int> snap,
                                       std::optional<UcPoint> start)
{
    // A given start changes the request code as well as adding the point. Both prompts are sent in
    // either case.
    const auto answer =
        LinkCall(link, start ? LinkRequest::SelectByFenceFrom : LinkRequest::SelectByFence, LinkCheck::Quiet)
            .With(Text1, GetMessageText(Message::PickStartPoint))
            .With(Text2, GetMessageText(Message::PickNextPoint))
            .With(Int14, snap)
            .WithKinds(kinds)
            .With(start)
            .Ask();
    const std::optional<LineSegment> line = AnsweredPointPair(answer);
    // The crossed handles are read only once a line was found, which relies on AnsweredPointPair
    // giving nothing for a missing answer.
    return line ? std::optional(FenceLine{*line, answer->handles4}) : std::nullopt;
}

bool SetPickFirst(UcCadLink& link, EntIdSpan ids, bool withGrips)
{
    // An empty list is refused before any request is made, so this cannot be used to clear the
    // host's selection. The flag goes out inverted: withGrips true is sent as false in Int15.
    return !ids.empty() && LinkCall(link, LinkRequest::SetPickFirst, LinkCheck::Quiet)
                               .With(Int15, !withGrips)
                               .WithHandleList(ids)
                               .Succeeds();
}

std::optional<UcEntList> SelectEntsAtPoint(UcCadLink& link, const UcPoint& point, const EntKinds& kinds,
                                           double aperture, const ReadOptions& options)
{
    // The point is wrapped as a view of length one over the caller's own variable, which is enough
    // because the request is finished before this returns.
    return SelectEntsCore(link, {ReadMode::AtPoint, {&point, 1}, aperture}, kinds, options).ents;
}

std::optional<UcEntList> SelectEntsInWindow(UcCadLink& link, const UcPoint& corner1, const UcPoint& corner2,
                                            const EntKinds& kinds, const ReadOptions& options)
{
    // The temporary list lives until the end of the whole return expression, and so through the
    // request. Building the Selector in a statement of its own would leave its view of the points
    // dangling.
    return SelectEntsCore(link, {ReadMode::Window, PointList{corner1, corner2}}, kinds, options).ents;
}

std::optional<UcEntList> SelectEntsOnFence(UcCadLink& link, PointSpan fence, const EntKinds& kinds,
                                           const ReadOptions& options)
{
    return SelectEntsCore(link, {ReadMode::Fence, fence}, kinds, options).ents;
}

std::optional<UcEntList> SelectEntsOnLine(UcCadLink& link, const UcPoint& start, const UcPoint& end,
                                          const EntKinds& kinds, const ReadOptions& options)
{
    return SelectEntsOnFence(link, PointList{start, end}, kinds, options);
}

std::optional<UcEntList> SelectEntsInsidePolyline(UcCadLink& link, UcEntId polyline, const EntKinds& kinds)
{
    return SelectEntsCore(link, {.mode = ReadMode::InsidePolyline, .polyline = polyline}, kinds, {}).ents;
}

std::optional<UcEntList> GetEntDataOfKinds(UcCadLink& link, const EntKinds& kinds, const ReadOptions& options,
                                           const QString& layers)
{
    // This request is built apart from SelectEntsCore because its texts lie elsewhere: Text1 holds
    // the application here and the prompt there. A change to the keys of one must not be carried
    // over to the other unseen.
    LinkCall call(link, LinkRequest::ReadEntities, LinkCheck::Activate);
    call.With(Int15, ReadMode::AllOfKinds).WithKinds(kinds);
    // Without an application neither the layers nor onlyWithXData are sent, and the kinds alone
    // decide.
    if (!options.application.isEmpty())
        call.With(Text1, options.application).With(Text2, layers).With(Int7, options.onlyWithXData);
    return AskForEntities(link, call).ents;
}

UserSelection PickEnt(UcCadLink& link, const QString& prompt, const EntKinds& kinds,
                      const ReadOptions& options)
{
    // A point that hits nothing is asked again, as the host's own commands do; Enter alone ends.
    for (;;) {
        UserSelection picked = AskUserToSelect(link, {.mode = ReadMode::Pick, .prompt = prompt}, kinds, options);
        // A keyword reply holds no records either, so it has to be tested by itself; otherwise the
        // status alone would decide whether the user is asked again after choosing a keyword.
        if (picked || picked.keyword != 0 || link.lastInputStatus != LinkInputStatus::EnterAlone)
            return picked;
    }
}

UserSelection SelectEnts(UcCadLink& link, const QString& prompt, const EntKinds& kinds,
                         const ReadOptions& options)
{
    // Asked once, without the loop of PickEnt: an empty selection goes straight back to the
    // caller.
    return AskUserToSelect(link, {.mode = ReadMode::Select, .prompt = prompt}, kinds, options);
}

UserSelection SelectEntsNoGroups(UcCadLink& link, const QString& prompt, const EntKinds& kinds,
                                 const ReadOptions& options)
{
    return AskUserToSelect(link, {.mode = ReadMode::SelectWithoutGroups, .prompt = prompt}, kinds, options);
}

bool SetKeptSelection(UcCadLink& link, EntIdSpan ids, bool groups)
{
    // Success means that Tell gave a value at all; the value itself is not looked at.
    return LinkCall(link, LinkRequest::KeepEntities).WithHandles(ids).With(Int5, groups).Tell().has_value();
}

bool FreeKeptSelection(UcCadLink& link)
{
    return LinkCall(link, LinkRequest::FreeKeptSelection).Succeeds();
}

} // namespace kestrane
