/// What a schedule reads of a rebar tag in the drawing.
#pragma once

#include "barlist/bar_list.h"

namespace kestrane {

/// The bars of a single-bar or multi-bar tag; nothing for another entity or a damaged tag, such as one whose
/// counts multiply beyond what a tag holds or with a bar longer than any order length lapped into one.
std::optional<TagBars> ReadTagBars(const UcEnt& tag);
/// Whether the entity carries the data of a rebar tag, readable or not.
bool IsRebarTag(const UcEnt& tag);
/// 100 to 800 for a tag of a shop group, else 0.
int ReadTagGroupCode(const UcEnt& tag);

} // namespace kestrane
