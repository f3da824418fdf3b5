/// "그룹해체" and "블럭해체": the groups of a selection taken apart, and block references exploded down to
/// their loose entities.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"

#include <QString>

namespace kestrane {

class UcCadLink;

/// The distinct groups of the entities, highlighted while the command line asks; on yes, ungrouped.
void UngroupEntities(UcCadLink& link, const UcEntList& ents);
void UngroupCommand(UcCadLink& link, const QString& name);

/// Explodes what comes out again, until a pass yields no block reference, at most ten passes. Answers the
/// number of passes that exploded something.
int ExplodeNested(UcCadLink& link, EntIdSpan references);
void ExplodeBlocksCommand(UcCadLink& link, const QString& name);

} // namespace kestrane
