/// The answers that hand over entity records in an exchange file, which are read by position.
#pragma once

#include "cadlink/link_call.h"
#include "cadlink/read_options.h"
#include "records/ent_list.h"

namespace kestrane {

struct EntityAnswer {
    UcTypedBuffer items;
    SelectionOutcome outcome = SelectionOutcome::Nothing;
    /// The keyword's position, or the number of entities kept.
    int number = 0;
    std::optional<UcEntList> ents;
};

LinkCall& AddReadOptions(LinkCall& call, const ReadOptions& options);

/// Sends the call, loads and removes the file, and sets the link's input status and pick point.
EntityAnswer AskForEntities(UcCadLink& link, LinkCall& call);

} // namespace kestrane
