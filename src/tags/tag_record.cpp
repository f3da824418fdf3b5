/*
 * Fills tag records with the entities of their markers' groups through a single request: the
 * records that still need entities are collected first, and the answer is handed out in that same
 * order.
 */
#include "tags/tag_record.h"

#include "cadlink/read_requests.h"

namespace kestrane {

bool FetchEntitiesAtMarkers(UcCadLink& link, std::span<const UcEnt* const> markers, std::span<TagRecord> records)
{
    if (markers.size() != records.size())
        return false;
    EntIdList groups;
    // Runs parallel to `groups`, so list i of the answer belongs to `waiting[i]`. A null marker or
    // one without a group adds to neither, and its record stays as it is.
    std::vector<TagRecord*> waiting;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (records[i].ents.IsEmpty() && markers[i] && !markers[i]->firstRelated.IsNone()) {
            groups.Add(markers[i]->firstRelated);
            waiting.push_back(&records[i]);
        }
    }
    if (waiting.empty())
        return true;
    const EntKinds kinds{EntKind::Circle,     EntKind::Insert, EntKind::Polyline,
                         EntKind::LwPolyline, EntKind::Line,   EntKind::Text};
    auto lists = ReadEntsEach(link, groups, {.application = kTagApplication, .onlyWithXData = true}, kinds);
    if (!lists || lists->size() != waiting.size())
        return false;
    for (std::size_t i = 0; i < waiting.size(); ++i)
        waiting[i]->ents.TakeAll((*lists)[i]);
    return true;
}

} // namespace kestrane
