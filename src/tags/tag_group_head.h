/// The tag that heads a tag group: the drawing of a tag's shapes and dots shares a group with its tag.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

/// Whether `ents` holds a rebar tag that belongs to `group`.
bool HoldsTagGroupHead(const UcEntList& ents, UcEntId group);

} // namespace kestrane
