/*
 * Sends a request for entities over the link and turns the reply into an outcome, a number and a
 * loaded entity list, while the link keeps the input status and pick point.
 */
#include "cadlink/entity_answer.h"

#include "records/ent_file.h"

namespace kestrane {
namespace {

// The order is that of the items in the reply.
enum Item { kOutcomeItem, kNumberItem, kPathItem, kPickPointItem };

} // namespace

LinkCall& AddReadOptions(LinkCall& call, const ReadOptions& options)
{
    call.With(LinkKey::Int7, options.groupOrder);
    // The extended data flag goes out only together with an application name.
    if (!options.application.isEmpty())
        call.With(LinkKey::Text2, options.application).With(LinkKey::Int5, options.onlyWithXData);
    return call;
}

EntityAnswer AskForEntities(UcCadLink& link, LinkCall& call)
{
    EntityAnswer answer;
    // A failed call becomes an empty reply, which the item count below reports as cancelled.
    answer.items = call.AskItems().value_or(UcTypedBuffer());
    answer.outcome = SelectionOutcome{answer.items.GetInt(kOutcomeItem).value_or(0)};
    answer.number = answer.items.GetInt(kNumberItem).value_or(0);

    const bool hasStatus =
        answer.outcome == SelectionOutcome::Nothing || answer.outcome == SelectionOutcome::Entities;
    const bool hasNumber =
        answer.outcome == SelectionOutcome::Keyword || answer.outcome == SelectionOutcome::Kept;
    if (answer.items.GetItemCount() == 0 || !(hasStatus || hasNumber))
        link.lastInputStatus = LinkInputStatus::Cancelled;
    else
        link.lastInputStatus = hasStatus ? LinkInputStatus{answer.number} : LinkInputStatus::Normal;
    if (answer.outcome != SelectionOutcome::Entities)
        return answer;

    const ScopedExchangeFile file(answer.items.GetString(kPathItem).value_or(QString()));
    link.lastPickPoint = answer.items.GetPoint(kPickPointItem).value_or(UcPoint());
    // A file that fails to load leaves the answer's list untouched.
    if (UcEntList ents; LoadEntListFile(ents, file.Path()))
        answer.ents = std::move(ents);
    return answer;
}

} // namespace kestrane
