#include "geometry/poly_face_ext.h"

#include "geometry/box_index.h"
#include "geometry/extents.h"
#include "geometry/mesh_section.h"
#include "geometry/poly_area_builder.h"
#include "geometry/triangulator.h"

#include <map>

namespace kestrane {

namespace {

/// The slack of the cuts of `ExtrudeCutByLine`.
constexpr double kCutTolerance = 1;

/// The first place of each point of an outline, found again by its plan coordinates.
class OutlinePlaces {
public:
    explicit OutlinePlaces(PointSpan outline) : outline_(outline)
    {
        for (std::size_t i = 0; i < outline.size(); ++i)
            places_.try_emplace({outline[i].x, outline[i].y}, i);
    }

    /// The triangulation keeps the coordinates, so the search is a fallback only.
    std::size_t Find(const UcPoint& p) const
    {
        const auto found = places_.find({p.x, p.y});
        if (found != places_.end())
            return found->second;
        return static_cast<std::size_t>(FindPointInList(outline_, p).value_or(0));
    }

private:
    PointSpan outline_;
    std::map<std::pair<double, double>, std::size_t> places_;
};

/// The nearest chain point in plan, the first of equals, by a search that widens until it finds one.
class NearestPoints {
public:
    explicit NearestPoints(PointSpan points) : points_(points), index_(MakeBoxes(points))
    {
        const Extents box = GetExtents(points);
        reach_ = box.IsEmpty() ? 0 : GetDistance(box.min, box.max);
    }

    int Find(const UcPoint& p) const
    {
        for (double radius = kFirstRadius; radius <= 2 * reach_ + kFirstRadius; radius *= kGrowth) {
            const std::optional<int> near = FindAmong(index_.FindAt(p, radius), p);
            if (!near)
                continue;
            // A nearer point may lie in a corner of the square searched so far, outside the circle.
            return FindAmong(index_.FindAt(p, GetDistance(p, points_[*near])), p).value_or(*near);
        }
        return FindNearestPointIndex(p, points_).value_or(0);
    }

private:
    static constexpr double kFirstRadius = 1;
    static constexpr double kGrowth = 4;

    static std::vector<Extents> MakeBoxes(PointSpan points)
    {
        std::vector<Extents> boxes;
        for (const UcPoint& p : points)
            boxes.push_back(GetPointBox(p, 0));
        return boxes;
    }

    std::optional<int> FindAmong(const std::vector<int>& found, const UcPoint& p) const
    {
        std::optional<int> nearest;
        for (const int i : found)
            if (!nearest || GetDistance(p, points_[i]) < GetDistance(p, points_[*nearest]))
                nearest = i;
        return nearest;
    }

    PointSpan points_;
    BoxIndex index_;
    double reach_ = 0;
};

PointList Raised(PointSpan outline, double height)
{
    PointList raised(outline);
    TranslatePointList(raised, {0, 0, height}, Measure::InSpace);
    return raised;
}

} // namespace

bool UcPolyFaceExt::BuildFromOutline(PointSpan outline, int /*value*/)
{
    if (outline.size() < 3)
        return false;
    Triangulator triangulator;
    triangulator.AddOuterContour(outline);
    triangulator.TriangulateToMesh(*this, outline.front().z, kKeepFaceValue);
    return true;
}

bool UcPolyFaceExt::BuildBetween(PointSpan first, PointSpan second, MeshCaps caps, int value)
{
    if (first.size() != second.size() || first.size() < 2)
        return false;
    Clear();
    AddVertices(first);
    AddVertices(second);
    if (caps != MeshCaps::CapsOnly)
        for (std::size_t i = 1; i < first.size(); ++i)
            AddFaceByPoints(first[i - 1], first[i], second[i], second[i - 1], value);
    if (caps == MeshCaps::SidesOnly)
        return true;
    UcPolyFaceExt cap;
    cap.BuildFromOutline(second, value);
    AppendMesh(cap, value);
    // The triangulation numbers its vertices its own way, so each corner of the second cap finds the point of
    // the first outline by its place in the second.
    const OutlinePlaces places(second);
    for (int i = 0; i < cap.GetFaceCount(); ++i) {
        std::array<UcPoint, 4> corners = cap.GetFacePoints(i)->corners;
        for (UcPoint& corner : corners)
            corner = first[places.Find(corner)];
        AddFaceByPoints(corners[3], corners[2], corners[1], corners[0], value);
    }
    return true;
}

bool BuildBetweenSplitAtPlane(UcPolyFace& mesh, PointSpan first, PointSpan second,
                              const std::array<UcPoint, 3>& plane, MeshCaps caps, int value)
{
    const double z = plane[0].z;
    const bool horizontal = plane[1].z == z && plane[2].z == z;
    if (!horizontal || first.size() != second.size() || first.size() < 3)
        return mesh.BuildBetween(first, second, caps, value);
    UcPolyFaceExt solid;
    solid.BuildBetween(first, second, MeshCaps::SidesOnly, value);
    const UcPolySet chains = UcMeshSection(solid, plane[0], plane[0]).Section(UcMeshSection::Chains::United);
    if (chains.GetCount() != 1 || chains[0].size() != first.size())
        return mesh.BuildBetween(first, second, caps, value);
    PointList middle;
    const NearestPoints section(chains[0]);
    for (const UcPoint& p : first) {
        UcPoint nearest = chains[0][section.Find(p)];
        nearest.z = z;
        middle.Add(nearest);
    }
    mesh.Clear();
    for (const auto& [low, high] :
         {std::pair(first, PointSpan(middle)), std::pair(PointSpan(middle), second)}) {
        UcPolyFaceExt part;
        part.BuildBetween(low, high, caps, value);
        mesh.AppendMesh(part, kKeepFaceValue);
    }
    return true;
}

void UcPolyFace::ExtrudeCutByLine(PointSpan outline, const UcPoint& a, const UcPoint& b, double height,
                                  MeshCaps caps, int value)
{
    const Extents box = GetExtents(outline);
    if (box.IsEmpty())
        return;
    const LineSegment line = ExtendSegment(a, b, (box.max - box.min).Length());
    UcPolyAreaBuilder builder;
    builder.SetOutline(outline);
    builder.AddCutSegment(line.start, line.end, kCutTolerance);
    builder.Build(kCutTolerance);
    // A line that misses the outline leaves it whole.
    std::vector<PointList> areas(builder.GetAreas().begin(), builder.GetAreas().end());
    if (areas.empty())
        areas.emplace_back(outline);
    const double base = height < 0 ? box.min.z + height : box.min.z;
    for (PointList& area : areas) {
        SetPointListZ(area, base);
        UcPolyFaceExt prism;
        prism.ExtrudeProfile(area, std::abs(height), caps, value);
        AppendMesh(prism, kKeepFaceValue);
    }
}

bool UcPolyFace::ExtrudeSplitAtPlane(PointSpan outline, const std::array<UcPoint, 3>& plane, double height,
                                     MeshCaps caps, int value)
{
    const PointList raised = Raised(outline, height);
    return height > 0 ? BuildBetweenSplitAtPlane(*this, outline, raised, plane, caps, value)
                      : BuildBetweenSplitAtPlane(*this, raised, outline, plane, caps, value);
}

} // namespace kestrane
