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

} // namespace

bool VyPrefabWall::ResizeModule(int index, int steps, bool atStart)
{
    if (index < 0 || index >= static_cast<int>(modules.size()))
        return false;
    VyPrefabModule& module = *modules[static_cast<std::size_t>(index)];
    std::array<PointList, 2> joints;
    GetJointPoints(*module.piece, joints);
    UcDblLine faces = module.faces;
    for (int face = 0; face < 2; ++face) {
        const PointList& points = joints[static_cast<std::size_t>(face)];
        if (points.GetCount() < 2)
            return false;
        UcCurve& curve = FaceOf(faces, face);
        std::optional<int> b = FindPointInList(points, curve.start, kJointTolerance);
        std::optional<int> c = FindPointInList(points, curve.end, kJointTolerance);
        if (!b || !c)
            return false;
        if (atStart)
            *b -= steps;
        else
            *c += steps;
        if (*b < 0 || *c < 0 || *b >= points.GetCount() || *c >= points.GetCount() || *b == *c)
            return false;
        if (GetDistance(points[*b], points[*c]) > maxModuleLength)
            return false;
        SetCurveEnds(curve, points[*b], points[*c]);
    }
    module.faces = faces;
    return true;
}

bool VyPrefabWall::ShiftModule(int index, int steps)
{
    if (index < 0 || index >= static_cast<int>(modules.size()))
        return false;
    VyPrefabModule& module = *modules[static_cast<std::size_t>(index)];
    std::array<PointList, 2> joints;
    GetJointPoints(*module.piece, joints);
    UcDblLine faces = module.faces;
    for (int face = 0; face < 2; ++face) {
        const PointList& points = joints[static_cast<std::size_t>(face)];
        if (points.GetCount() < 2)
            return false;
        UcCurve& curve = FaceOf(faces, face);
        std::optional<int> b = FindPointInList(points, curve.start, kJointTolerance);
        std::optional<int> c = FindPointInList(points, curve.end, kJointTolerance);
        if (!b || !c)
            return false;
        *b += steps;
        *c += steps;
        if (*b < 0 || *c < 0 || *b >= points.GetCount() || *c >= points.GetCount())
            return false;
        SetCurveEnds(curve, points[*b], points[*c]);
    }
    module.faces = faces;
    return true;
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
