/*
 * Turns stored contours into triangles that refer to one shared vertex list. The Add methods only
 * collect contours, the first being the outer one and the rest holes; the work happens in
 * TriangulateContours. There GEOS checks the polygon, the monotone triangulation is tried first,
 * and the GEOS one steps in when that gives no result. Both number the points in contour order,
 * which is also the order in which the vertices are written, so a change to one order must be made
 * to the others.
 */
#include "geometry/triangulator.h"

#include "geometry/cleanup.h"
#include "geometry/geos.h"
#include "geometry/monotone_triangulation.h"
#include "geometry/polygon.h"

#include <map>

namespace kestrane {

namespace {

using Geometry = GeosPtr<GEOSGeometry>;

constexpr int kLeastContourPoints = 3;
/// Three corners, the first again, and the value.
constexpr int kFaceRecord = 5;

// Expects any start point and direction. A contour that cleaning leaves with fewer than three
// points comes back as it is, without being turned.
PointList PrepareContour(PointSpan outline)
{
    PointList contour(outline);
    RemoveAllDuplicatePoints(contour);
    RemoveCollinearVertices(contour);
    if (contour.GetCount() < kLeastContourPoints)
        return contour;
    MakeCounterClockwise(contour, Closing::Close);
    // The step above closed the ring; the closing point goes again because it would count as a
    // second vertex at the same place.
    contour.PopLast();
    return contour;
}

// GEOS wants a closed ring, so the modulo writes the first point once more at the end: four
// corners give five coordinates. The ring takes ownership of the sequence, and the caller owns the
// ring.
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
    // This check comes before any ring is made, so the early return has no GEOS object to free.
    for (const PointList& contour : contours)
        if (!std::ranges::all_of(contour, IsValidPoint))
            return nullptr;
    std::vector<GEOSGeometry*> holes;
    for (std::size_t i = 1; i < contours.size(); ++i)
        if (contours[i].GetCount() >= kLeastContourPoints)
            holes.push_back(MakeRing(contours[i]));
    GEOSGeometry* shell = MakeRing(contours.front());
    // The polygon takes ownership of the shell and the holes, so only the polygon is freed, by its
    // smart pointer.
    return Geometry(
        GEOSGeom_createPolygon_r(GeosContext(), shell, holes.data(), static_cast<unsigned>(holes.size())));
}

/// The triangles of the valid polygon by the constrained Delaunay triangulation, for the shapes that the
/// monotone pieces leave unfilled. Their corners are the contour points.
std::optional<std::vector<TriangleCorners>> TriangulateByGeos(const GEOSGeometry* polygon,
                                                              const std::vector<PointList>& contours)
{
    const Geometry triangles(GEOSConstrainedDelaunayTriangulation_r(GeosContext(), polygon));
    if (!triangles)
        return std::nullopt;
    std::map<std::pair<double, double>, int> places;
    int place = 0;
    // Numbers run on through the contours: with four outer points, a hole starts at 4. A point met
    // twice keeps its first number, yet the count still advances, which keeps later numbers in
    // step with the vertex list.
    for (const PointList& contour : contours)
        for (const UcPoint& p : contour)
            places.try_emplace({p.x, p.y}, place++);
    std::vector<TriangleCorners> corners;
    for (int i = 0; i < GEOSGetNumGeometries_r(GeosContext(), triangles.get()); ++i) {
        const GEOSGeometry* triangle = GEOSGetGeometryN_r(GeosContext(), triangles.get(), i);
        const GEOSCoordSequence* ring =
            GEOSGeom_getCoordSeq_r(GeosContext(), GEOSGetExteriorRing_r(GeosContext(), triangle));
        TriangleCorners t{};
        // The ring's fourth coordinate repeats the first and is not read.
        for (unsigned k = 0; k < 3; ++k) {
            double x = 0;
            double y = 0;
            GEOSCoordSeq_getXY_r(GeosContext(), ring, k, &x, &y);
            // The lookup compares doubles exactly. That works because this triangulation adds no
            // points of its own; a corner that is not found gives up the whole result.
            const auto found = places.find({x, y});
            if (found == places.end())
                return std::nullopt;
            t[k] = found->second;
        }
        corners.push_back(t);
    }
    return corners;
}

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
    // The preparation turns the outline counter-clockwise, so the reversal that follows makes it
    // clockwise, opposite to the outer contour.
    outline = PrepareContour(outline);
    ReversePointList(outline);
    AddContour(outline);
}

TriangulationResult Triangulator::TriangulateContours(double z, int value) const
{
    TriangulationResult result;
    std::vector<PointList> contours;
    // Short holes are left out, but the first contour stays even when it is too short. MakePolygon
    // then refuses it, where otherwise the first hole would move up and be filled as the outline.
    for (const PointList& contour : contours_)
        if (contour.GetCount() >= kLeastContourPoints || contours.empty())
            contours.push_back(contour);
    const Geometry polygon = MakePolygon(contours);
    if (!polygon || !GEOSisValid_r(GeosContext(), polygon.get()))
        return result;
    std::optional<std::vector<TriangleCorners>> triangles = TriangulateMonotone(contours);
    if (!triangles)
        triangles = TriangulateByGeos(polygon.get(), contours);
    if (!triangles)
        return result;
    for (const PointList& contour : contours)
        for (const UcPoint& p : contour)
            result.vertices.Add({p.x, p.y, z});
    result.faces.SetCapacity(kFaceRecord * static_cast<int>(triangles->size()));
    for (TriangleCorners& t : *triangles) {
        const PointList& v = result.vertices;
        // Swapping the last two corners turns a clockwise triangle round and leaves its first
        // corner in place.
        if (GetTriangleArea(v[t[0]], v[t[1]], v[t[2]]) < 0)
            std::swap(t[1], t[2]);
        // Corners 0, 1, 2 with the value 7 become 1, 2, 3, 1, 7.
        for (const int slot : {t[0] + 1, t[1] + 1, t[2] + 1, t[0] + 1, value})
            result.faces.Add(slot);
    }
    return result;
}

void Triangulator::TriangulateToMesh(UcPolyFace& mesh, double z, int value) const
{
    TriangulationResult result = TriangulateContours(z, value);
    // The mesh is cleared before the result is looked at, so contours that give no triangles leave
    // it empty. The vertices go in before the faces that number them.
    mesh.Clear();
    mesh.SetVertexList(std::move(result.vertices));
    for (int i = 0; i + 4 < result.faces.GetCount(); i += 5)
        mesh.AddFace(result.faces[i], result.faces[i + 1], result.faces[i + 2], result.faces[i + 3],
                     result.faces[i + 4]);
}

} // namespace kestrane
