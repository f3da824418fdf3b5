// Editing single modules: lengthen or shorten at one end, shift, add one at a free end of its wall, and flip
// its label. A module's ends stay on joint points, the bars of its wall's faces and of the crossings on it.
#include "geometry/plane.h"
#include "shop/wall/vy_prefab_wall.h"

namespace kestrane {
namespace {

constexpr double kJointTolerance = 1;

UcCurve& FaceOf(UcDblLine& faces, int face)
{
    return face == 0 ? faces.first : faces.second;
}

void SetCurveEnds(UcCurve& curve, const UcPoint& a, const UcPoint& b)
{
    if (curve.IsLine()) {
        curve = UcCurve(a, b);
        return;
    }
    curve.SetStartPoint(a);
    curve.SetEndPoint(b);
}

/// Moves both face ends of a module along the joint points of its faces: `move` turns the joint indices of
/// the start and end into new ones and answers whether the move may be made. All faces or none change.
template <typename Move>
bool MoveModuleEnds(const VyPrefabWall& wall, VyPrefabModule& module, Move move)
{
    std::array<PointList, 2> joints;
    wall.GetJointPoints(*module.piece, joints);
    UcDblLine faces = module.faces;
    for (int face = 0; face < 2; ++face) {
        const PointList& points = joints[static_cast<std::size_t>(face)];
        if (points.GetCount() < 2)
            return false;
        UcCurve& curve = FaceOf(faces, face);
        std::optional<int> b = FindPointInList(points, curve.start, kJointTolerance);
        std::optional<int> c = FindPointInList(points, curve.end, kJointTolerance);
        if (!b || !c || !move(points, *b, *c))
            return false;
        if (*b < 0 || *c < 0 || *b >= points.GetCount() || *c >= points.GetCount())
            return false;
        SetCurveEnds(curve, points[*b], points[*c]);
    }
    module.faces = faces;
    return true;
}

} // namespace

bool VyPrefabWall::ResizeModule(int index, int steps, bool atStart)
{
    if (index < 0 || index >= static_cast<int>(modules.size()))
        return false;
    return MoveModuleEnds(
        *this, *modules[static_cast<std::size_t>(index)], [&](const PointList& points, int& b, int& c) {
            if (atStart)
                b -= steps;
            else
                c += steps;
            const bool inside = b >= 0 && c >= 0 && b < points.GetCount() && c < points.GetCount();
            return inside && b != c && GetDistance(points[b], points[c]) <= maxModuleLength;
        });
}

bool VyPrefabWall::ShiftModule(int index, int steps)
{
    if (index < 0 || index >= static_cast<int>(modules.size()))
        return false;
    return MoveModuleEnds(*this, *modules[static_cast<std::size_t>(index)],
                          [steps](const PointList&, int& b, int& c) {
                              b += steps;
                              c += steps;
                              return true;
                          });
}

bool VyPrefabWall::AddModuleAtEnd(int index, int end)
{
    if (index < 0 || index >= static_cast<int>(modules.size()))
        return false;
    VyPrefabModule& module = *modules[static_cast<std::size_t>(index)];
    std::array<PointList, 2> joints;
    GetJointPoints(*module.piece, joints);
    UcDblLine faces = module.faces;
    for (int face = 0; face < 2; ++face) {
        const PointList& points = joints[static_cast<std::size_t>(face)];
        const int count = points.GetCount();
        if (count < 2)
            return false;
        const UcPoint& first = points[0];
        const UcPoint& last = points[count - 1];
        int from = 0;
        int to = count - 1;
        if (end == -1) {
            for (int j = 1; j < count; ++j) {
                if (IsInsideModule(points[j]) || GetDistance(points[j], first) > maxModuleLength) {
                    to = j - 1;
                    break;
                }
            }
        } else {
            for (int j = count - 2; j >= 0; --j) {
                if (IsInsideModule(points[j]) || GetDistance(points[j], last) > maxModuleLength) {
                    from = j + 1;
                    break;
                }
            }
        }
        if (from == to)
            return false;
        SetCurveEnds(FaceOf(faces, face), points[from], points[to]);
    }
    AddModule(module.piece, faces);
    return true;
}

bool VyPrefabWall::SetModuleSide(int index, int side)
{
    if (index < 0 || index >= static_cast<int>(modules.size()))
        return false;
    VyPrefabModule& module = *modules[static_cast<std::size_t>(index)];
    if (module.side == side)
        return false;
    module.side = side;
    return true;
}

} // namespace kestrane
