/*
 * Gives a tower-crane footing its Fck and its solid, and searches a list for a free name or an
 * equal boundary.
 */
#include "members/footing/qo_tow.h"

#include "geometry/poly_face.h"

namespace kestrane {

QoTOW::QoTOW(bool newId) : PolygonMemberOf<QoTOW>(MemberKind::TowerCraneFooting, newId)
{
    SetFck(kFck);
}

bool QoTOW::Build3D(UcPolyFace& mesh, int) const
{
    // A copy, because its z is set to the bottom level. From -3000 with a height of 2000 the solid
    // ends at -1000.
    PointList profile = boundary.points;
    SetPointListZ(profile, GetBottomLevel());
    UcPolyFace solid;
    solid.ExtrudeProfile(profile, GetHeight(), MeshCaps::SidesAndCaps, kKeepFaceValue);
    mesh = UcPolyFace();
    mesh.AppendMesh(solid, kKeepFaceValue);
    return true;
}

QString NextTowerName(const QoTOWPtrArray& towers)
{
    return MakeNextMemberName(towers, QStringLiteral("T%1"));
}

QoTOW* FindSameBoundary(const QoTOWPtrArray& towers, PointSpan points, double tolerance)
{
    for (QoTOW* tower : towers) {
        if (IsSamePointList(tower->boundary.points, points, tolerance))
            return tower;
    }
    return nullptr;
}

} // namespace kestrane
