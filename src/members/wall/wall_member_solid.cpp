// The solids of a wall member in the 3-D view, with the openings of its chain cut out.

#include "geometry/poly_face.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/project_object.h"

#include <set>

namespace kestrane {

namespace {

/// Pieces of wall lower than this between openings are left out.
constexpr double kLowestPiece = 9;

// An opening seen along the wall: `from` and `to` are stations on the wall path, `bottom` and
// `top` are heights that already include the wall's base.
struct OpeningRect {
    double from = 0;
    double to = 0;
    double bottom = 0;
    double top = 0;
};

} // namespace

// Cuts the wall at the edges of its openings into intervals, and extrudes in each the pieces of
// height that the openings leave. Both false returns come before anything is added to `out`, so
// the caller can still build the plain solid in it.
bool RbWall::BuildMember3D(UcPolyFace& out, const QoObject& object, double arcStep) const
{
    const auto* wall = dynamic_cast<const QoWall*>(&object);
    if (!wall)
        return false;
    const QoWall& member = *wall;
    const bool hasOpening =
        std::ranges::any_of(junctions, [](const WallJunction& j) { return j.IsOpening(); });
    if (!hasOpening || wallPath.GetCount() < 2)
        return false;
    const UcCurve centre = member.faces.GetCenterCurve();
    const double u = GetPathStation(wallPath, centre.start);
    const double v = GetPathStation(wallPath, centre.end);
    const BuildingObject* building = GetCurrentBuilding();
    const double base =
        (building ? building->settings.floorTable.GetElevation(member.GetFloor()) : 0) + member.GetTopLevel();
    const double height = member.GetMemberStoreyHeight();
    std::vector<OpeningRect> openings;
    // The set sorts the stations and drops equal ones, so two openings that share an edge make no
    // empty interval between them.
    std::set<double> stations{u, v};
    for (const WallJunction& junction : junctions) {
        if (!junction.IsOpening() || junction.end <= u || junction.start >= v)
            continue;
        // The opening is cut to this member: over stations 0 to 2000, an opening from 900 to 2100
        // counts from 900 to 2000.
        const OpeningRect rect{std::max<double>(junction.start, u), std::min<double>(junction.end, v),
                               base + junction.junctionParam1, base + junction.junctionParam2};
        openings.push_back(rect);
        stations.insert(rect.from);
        stations.insert(rect.to);
    }
    const double half = member.GetWidth() / 2.0;
    for (auto it = stations.begin(); std::next(it) != stations.end(); ++it) {
        const double from = *it;
        const double to = *std::next(it);
        // Every opening edge is a station, so an opening covers an interval wholly or not at all,
        // and its middle is enough to tell.
        const double middle = (from + to) / 2;
        // What the openings over the middle of the interval leave of the wall's height.
        std::vector<std::pair<double, double>> gaps;
        for (const OpeningRect& rect : openings) {
            if (rect.from < middle && middle < rect.to)
                gaps.emplace_back(rect.bottom, rect.top);
        }
        std::ranges::sort(gaps);
        std::vector<std::pair<double, double>> pieces;
        // Sweeps upwards from the base. With base 0, height 3000 and an opening from 900 to 2100,
        // the pieces are 0 to 900 and 2100 to 3000. Taking the larger top keeps overlapping
        // openings from giving back height already cut.
        double low = base;
        for (const auto& [bottom, top] : gaps) {
            if (bottom > low)
                pieces.emplace_back(low, bottom);
            low = std::max(low, top);
        }
        // The last piece is empty or negative when an opening reaches the wall's top; the
        // kLowestPiece test below drops it.
        pieces.emplace_back(low, base + height);
        // The stations count from the start of the path but the centre curve from its own start,
        // hence the subtraction of `u`.
        UcCurve piece = ClipCurve(centre, from - u, to - u);
        UcCurve face1 = piece;
        UcCurve face0 = piece;
        face1.Offset(-half);
        face0.Offset(half);
        for (const auto& [bottom, top] : pieces) {
            if (top - bottom <= kLowestPiece)
                continue;
            PointList profile = GetDividedFaceOutline(face1, face0, arcStep);
            for (UcPoint& p : profile)
                p.z = bottom;
            UcPolyFace solid;
            if (solid.ExtrudeProfile(profile, top - bottom, MeshCaps::SidesAndCaps, 0))
                out.AppendMesh(solid, 0);
        }
    }
    return true;
}

// Lets the rebar object build the solid first, as it knows the openings, and otherwise extrudes
// the whole outline over the storey height. Both ways compute the base alike, so walls with and
// without openings stand at the same level.
bool QoWall::Build3D(UcPolyFace& mesh, int) const
{
    mesh = UcPolyFace();
    constexpr double kDivision = -500;
    if (const RbObject* rebar = FindRbObject(); rebar && rebar->BuildMember3D(mesh, *this, kDivision))
        return true;
    const BuildingObject* building = GetCurrentBuilding();
    const double base =
        (building ? building->settings.floorTable.GetElevation(GetFloor()) : 0) + GetTopLevel();
    PointList profile = faces.GetDividedOutline(kDivision);
    for (UcPoint& p : profile)
        p.z = base;
    mesh.ExtrudeProfile(profile, GetMemberStoreyHeight(), MeshCaps::SidesAndCaps, 0);
    return true;
}

} // namespace kestrane
