#include "geometry/triangulator.h"

#include "geometry/cleanup.h"
#include "geometry/geos.h"
#include "geometry/polygon.h"

#include <map>

namespace kestrane {

namespace {

using Geometry = GeosPtr<GEOSGeometry>;

constexpr int kLeastContourPoints = 3;

PointList PrepareContour(PointSpan outline)
{
    PointList contour(outline);
    RemoveAllDuplicatePoints(contour);
    RemoveCollinearVertices(contour);
    if (contour.GetCount() < kLeastContourPoints)
        return contour;
    MakeCounterClockwise(contour, Closing::Close);
    contour.PopLast();
    return contour;
}

GEOSGeometry* MakeRing(const PointList& contour)
{
    GEOSCoordSequence* points =
        GEOSCoordSeq_create_r(GeosContext(), static_cast<unsigned>(contour.GetCount() + 1), 2);
    for (int i = 0; i <= contour.GetCount(); ++i) {
        const UcPoint& p = contour[i % contour.GetCount()];
        GEOSCoordSeq_setXY_r(GeosContext(), points, static_cast<unsigned>(i), p.x, p.y);
    }
    return GEOSGeom_createLinearRing_r(GeosContext(), points);
}

Geometry MakePolygon(const std::vector<PointList>& contours)
{
    if (contours.empty() || contours.front().GetCount() < kLeastContourPoints)
        return nullptr;
    for (const PointList& contour : contours)
        if (!std::ranges::all_of(contour, IsValidPoint))
            return nullptr;
    std::vector<GEOSGeometry*> holes;
    for (std::size_t i = 1; i < contours.size(); ++i)
        if (contours[i].GetCount() >= kLeastContourPoints)
            holes.push_back(MakeRing(contours[i]));
    GEOSGeometry* shell = MakeRing(contours.front());
    return Geometry(
        GEOSGeom_createPolygon_r(GeosContext(), shell, holes.data(), static_cast<unsigned>(holes.size())));
}

/// The vertex numbers of the contour points, so that each triangle corner finds its vertex.
class VertexNumbers {
public:
    explicit VertexNumbers(PointList& vertices) : vertices_(vertices) {}

    void Add(const UcPoint& p) { Find(p); }
    int Find(const UcPoint& p)
    {
        const auto [place, added] = numbers_.try_emplace({p.x, p.y}, vertices_.GetCount() + 1);
        if (added)
            vertices_.Add({p.x, p.y, z_});
        return place->second;
    }
    void SetZ(double z) { z_ = z; }

private:
    PointList& vertices_;
    std::map<std::pair<double, double>, int> numbers_;
    double z_ = 0;
};

} // namespace

void Triangulator::AddContour(PointSpan points)
{
    contours_.emplace_back(points);
}

void Triangulator::AddOuterContour(PointSpan outline)
{
    AddContour(PrepareContour(outline));
}

void Triangulator::AddHoleContour(PointList& outline)
{
    if (outline.GetCount() < kLeastContourPoints)
        return;
    outline = PrepareContour(outline);
    ReversePointList(outline);
    AddContour(outline);
}

TriangulationResult Triangulator::TriangulateContours(double z, int value) const
{
    TriangulationResult result;
    const Geometry polygon = MakePolygon(contours_);
    if (!polygon || !GEOSisValid_r(GeosContext(), polygon.get()))
        return result;
    const Geometry triangles(GEOSConstrainedDelaunayTriangulation_r(GeosContext(), polygon.get()));
    if (!triangles)
        return result;
    VertexNumbers numbers(result.vertices);
    numbers.SetZ(z);
    for (const PointList& contour : contours_)
        for (const UcPoint& p : contour)
            numbers.Add(p);
    const int count = GEOSGetNumGeometries_r(GeosContext(), triangles.get());
    result.faces.SetCapacity(5 * count);
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* triangle = GEOSGetGeometryN_r(GeosContext(), triangles.get(), i);
        const GEOSCoordSequence* ring =
            GEOSGeom_getCoordSeq_r(GeosContext(), GEOSGetExteriorRing_r(GeosContext(), triangle));
        std::array<UcPoint, 3> corners;
        for (unsigned k = 0; k < 3; ++k)
            GEOSCoordSeq_getXY_r(GeosContext(), ring, k, &corners[k].x, &corners[k].y);
        if (GetTriangleArea(corners[0], corners[1], corners[2]) < 0)
            std::swap(corners[1], corners[2]);
        const int a = numbers.Find(corners[0]);
        for (const int corner : {a, numbers.Find(corners[1]), numbers.Find(corners[2]), a, value})
            result.faces.Add(corner);
    }
    return result;
}

void Triangulator::TriangulateToMesh(UcPolyFace& mesh, double z, int value) const
{
    TriangulationResult result = TriangulateContours(z, value);
    mesh.Clear();
    mesh.SetVertexList(std::move(result.vertices));
    for (int i = 0; i + 4 < result.faces.GetCount(); i += 5)
        mesh.AddFace(result.faces[i], result.faces[i + 1], result.faces[i + 2], result.faces[i + 3],
                     result.faces[i + 4]);
}

} // namespace kestrane
