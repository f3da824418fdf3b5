/// The bars that the rebar tags drawn into a host stand for, as a bending schedule collects them.
#pragma once

#include "barlist/bar_list.h"
#include "cadlink/pick_requests.h"
#include "tags/tag_xdata.h"

#include <limits>
#include <vector>

namespace kestrane::test {

/// One item for each tag whose insertion point lies right of `fromX`, in the schedule's order.
inline std::vector<UcRebar> ReadScheduleItems(UcCadLink& link,
                                              double fromX = std::numeric_limits<double>::lowest())
{
    UcBarList list;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read)
            if (GetRebarTagKind(ent) != TagKind::None && !ent.points.IsEmpty() && ent.points[0].x > fromX)
                list.selection.Add(ent);
    }
    std::vector<UcRebar> items;
    if (list.selection.IsEmpty() || !list.CollectSelection(MergeMode::Separate, 1))
        return items;
    for (const UcRebar* bar : list.GetItems())
        items.push_back(*bar);
    return items;
}

} // namespace kestrane::test
