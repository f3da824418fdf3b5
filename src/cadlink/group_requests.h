/// The drawing's groups, which hold a tag or a shop drawing together. An empty list is success.
#pragma once

#include "cadlink/read_options.h"

namespace kestrane {

class UcCadLink;

/// Of everything drawn after the marker or, with a layer, of what lies on it. Nothing when there is none.
std::optional<UcEntId> MakeGroupAfter(UcCadLink& link, UcEntId marker, const QString& layer = {});
/// Of everything drawn after the marker but what lies on `exceptLayer`.
std::optional<UcEntId> MakeGroupAfterExcept(UcCadLink& link, UcEntId marker, const QString& exceptLayer);
bool AddToGroup(UcCadLink& link, UcEntId group, EntIdSpan ids);
bool AddOneToGroup(UcCadLink& link, UcEntId group, UcEntId id);

/// Takes each entity out of its first or its last group. With `groups`, the members of each group
/// leave the one group that they share.
bool RemoveFromGroup(UcCadLink& link, EntIdSpan ids, bool groups = false, bool last = false);

/// The entities stay.
bool UngroupEnts(UcCadLink& link, EntIdSpan groups);
bool UngroupEnt(UcCadLink& link, UcEntId group);
/// The entities go too.
bool DeleteGroup(UcCadLink& link, UcEntId group);
/// Removes the unnamed groups that hold no entity any more.
bool PurgeEmptyGroups(UcCadLink& link);

} // namespace kestrane
