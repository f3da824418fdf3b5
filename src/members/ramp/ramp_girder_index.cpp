/*
 * Keeps one girder polygon index in a function static and returns a reference to it, building it
 * again when the given floor's girders differ from the recorded ones. GirdersOf takes a snapshot
 * of the girders with their faces, and SameGirders compares it with the snapshot stored beside the
 * index. A rebuild replaces the index in place, so a reference from an earlier call then shows the
 * new floor's girders.
 */
#include "members/ramp/ramp_girder_index.h"

#include "members/girder/girder_polygon_search.h"
#include "members/girder/qo_girder.h"
#include "model/floor_object.h"

#include <optional>
#include <vector>

namespace kestrane {

namespace {

/// What the index was made of: each girder with its faces.
struct IndexedGirder {
    // The comparison uses only the address and never reads through it, so a stored entry may
    // outlive its girder.
    const QoGirder* girder = nullptr;
    UcDblLine faces;
};

bool SameCurve(const UcCurve& a, const UcCurve& b)
{
    if (a.start != b.start || a.end != b.end || a.vertices.GetCount() != b.vertices.GetCount())
        return false;
    for (int i = 0; i < a.vertices.GetCount(); ++i) {
        if (a.vertices[i] != b.vertices[i])
            return false;
    }
    return true;
}

std::vector<IndexedGirder> GirdersOf(const MemberList& members)
{
    std::vector<IndexedGirder> girders;
    for (const QoObject* member : members) {
        if (const auto* girder = dynamic_cast<const QoGirder*>(member))
            girders.push_back({girder, girder->faces});
    }
    return girders;
}

bool SameGirders(const std::vector<IndexedGirder>& a, const std::vector<IndexedGirder>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Entries are matched by position, so the same girders in another member order count as a
        // change. The faces are compared too because a girder moved in place keeps its address.
        if (a[i].girder != b[i].girder || !SameCurve(a[i].faces.first, b[i].faces.first) ||
            !SameCurve(a[i].faces.second, b[i].faces.second))
            return false;
    }
    return true;
}

struct SharedIndex {
    std::vector<IndexedGirder> girders;
    std::optional<GirderPolygonIndex> index;
};

} // namespace

const GirderPolygonIndex& GetSharedGirderIndex(const FloorObject& floor)
{
    static SharedIndex shared;
    const MemberList members = floor.GetMembers();
    std::vector<IndexedGirder> girders = GirdersOf(members);
    if (!shared.index || !SameGirders(girders, shared.girders)) {
        shared.index.emplace(members);
        shared.girders = std::move(girders);
    }
    return *shared.index;
}

} // namespace kestrane
