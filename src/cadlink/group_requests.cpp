#include "cadlink/group_requests.h"

#include "cadlink/link_call.h"

namespace kestrane {

using enum LinkKey;

std::optional<UcEntId> MakeGroupAfter(UcCadLink& link, UcEntId marker, const QString& layer)
{
    return AnsweredEntity(LinkCall(link, LinkRequest::MakeGroup).With(marker).With(Text1, layer).Ask());
}

std::optional<UcEntId> MakeGroupAfterExcept(UcCadLink& link, UcEntId marker, const QString& exceptLayer)
{
    return AnsweredEntity(LinkCall(link, LinkRequest::MakeGroup).With(marker).With(Text2, exceptLayer).Ask());
}

bool AddToGroup(UcCadLink& link, UcEntId group, EntIdSpan ids)
{
    return ids.empty() || LinkCall(link, LinkRequest::AddToGroup).With(group).WithHandles(ids).Succeeds();
}

bool AddOneToGroup(UcCadLink& link, UcEntId group, UcEntId id)
{
    return AddToGroup(link, group, {&id, 1});
}

bool RemoveFromGroup(UcCadLink& link, EntIdSpan ids, bool groups, bool last)
{
    return ids.empty() || LinkCall(link, LinkRequest::RemoveFromGroups)
                              .WithHandles(ids)
                              .With(Int7, last)
                              .With(Int5, groups)
                              .Succeeds();
}

bool UngroupEnts(UcCadLink& link, EntIdSpan groups)
{
    return groups.empty() || LinkCall(link, LinkRequest::DissolveGroups).WithHandles(groups).Succeeds();
}

bool UngroupEnt(UcCadLink& link, UcEntId group)
{
    return UngroupEnts(link, {&group, 1});
}

bool DeleteGroup(UcCadLink& link, UcEntId group)
{
    return LinkCall(link, LinkRequest::EraseGroup).With(group).Succeeds();
}

bool PurgeEmptyGroups(UcCadLink& link)
{
    // Without handles the request dissolves nothing and only clears away the empty groups.
    return LinkCall(link, LinkRequest::DissolveGroups).Succeeds();
}

} // namespace kestrane
