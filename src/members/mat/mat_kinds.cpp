/*
 * Registers factories for mats and flat slabs and installs a finder that leads from a polygon to
 * the rebar object of the mat under it. Each search goes through the current building's floor
 * afresh and keeps nothing between calls.
 */
#include "members/mat/mat_kinds.h"

#include "members/mat/rb_fslab.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_kinds.h"
#include "model/project_object.h"

namespace kestrane {

namespace {

template <MemberKind Kind>
void Register()
{
    RegisterMemberKind({Kind, [] { return std::make_unique<QoFSlab>(false, Kind); },
                        [] { return std::make_unique<RbFSlab>(Kind); }});
}

/// The rebar object of the one mat or flat slab of the floor that the polygon lies in or crosses.
const MatSite* FindFloorMatSite(int floor, PointSpan polygon)
{
    const QoFSlab* found = nullptr;
    for (MemberKind kind : {MemberKind::Mat, MemberKind::FlatSlab}) {
        for (const QoFSlab* mat : CollectFloorMats(floor, kind, nullptr)) {
            if (!mat->FindEnclosingRegion(polygon) && mat->GetRegionsCrossing(polygon).empty())
                continue;
            // A second match, even one of the other kind, makes the answer ambiguous, so null is
            // returned instead of the first one found.
            if (found)
                return nullptr;
            found = mat;
        }
    }
    return found ? dynamic_cast<const RbFSlab*>(found->FindRbObject()) : nullptr;
}

} // namespace

QoFSlabPtrArray CollectFloorMats(int floor, MemberKind kind, const PointList* polygon)
{
    QoFSlabPtrArray mats;
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floorObject = building ? building->FindFloor(floor) : nullptr;
    if (!floorObject)
        return mats;
    for (int i = 0; i < floorObject->GetMemberCount(); ++i) {
        auto* mat = dynamic_cast<QoFSlab*>(floorObject->GetMember(i));
        // The cast drops the floor's other members. A null polygon takes each mat of the kind, and
        // it is tested first because the crossing test dereferences it.
        if (mat && mat->GetKind() == kind && (!polygon || !mat->GetRegionsCrossing(*polygon).empty()))
            mats.push_back(mat);
    }
    return mats;
}

void RegisterMatKinds()
{
    Register<MemberKind::Mat>();
    Register<MemberKind::FlatSlab>();
    InstallFloorMatFinder(FindFloorMatSite);
}

} // namespace kestrane
