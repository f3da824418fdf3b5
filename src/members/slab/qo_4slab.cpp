/*
 * Holds a slab made of regions together with its outer edges, inner holes and an angle limit, and
 * copies, moves, stores and meshes them. The regions are raw pointers in the base array that this
 * class frees with DeleteAll, while the polygons belong to their lists. Copying, assigning and
 * reading therefore treat the two in separate steps. Write and Read must keep the same order of
 * items.
 */
#include "members/slab/qo_4slab.h"

#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "members/slab/slab_type_lookup.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/end_face_items.h"

namespace kestrane {

namespace {

/// The points of a polygon, then its end faces.
constexpr int kItemsPerPolygon = 1 + 2 * 2;
/// The degrees of the angle limit are stored moved this far away from zero, then cut.
constexpr double kDegreeRoundOffset = 0.05;
constexpr double kSolidArcStep = -1000;

// The lists own their polygons through unique pointers and can't be copied as they are, so each
// polygon is made anew and the two slabs share none.
SlabPolygonList CopyPolygons(const SlabPolygonList& source)
{
    SlabPolygonList copy;
    for (const auto& polygon : source)
        copy.push_back(std::make_unique<XBoundPoly>(*polygon));
    return copy;
}

// Writes the count, then for each polygon its points and its end faces. ReadPolygons takes them in
// the same order.
void WritePolygons(UcTypedBuffer& out, const SlabPolygonList& polygons)
{
    out.WriteInt(static_cast<int>(polygons.size()));
    for (const auto& polygon : polygons) {
        out.WritePointArray(polygon->points, ArrayForm::OneItem);
        AddEndFaceBlock(out, polygon->endFaces);
    }
}

SlabPolygonList ReadPolygons(TypedReader& in)
{
    SlabPolygonList polygons;
    const int count = in.ReadCount(kItemsPerPolygon);
    // The loop ends at the first failed read. The list may then be incomplete, and the caller has
    // to check the reader before using it.
    for (int i = 0; i < count && in.IsOk(); ++i) {
        auto polygon = std::make_unique<XBoundPoly>(in.ReadPointArray(ArrayForm::OneItem));
        // The end faces are reset first and then filled from the data; the other way round the
        // values just read would be lost.
        polygon->ResetEndFaces();
        ReadEndFaceBlock(in, polygon->endFaces);
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

// Gives null for a negative index or one past the end. The polygon stays owned by the list.
XBoundPoly* At(const SlabPolygonList& polygons, int index)
{
    return index >= 0 && index < static_cast<int>(polygons.size()) ? polygons[static_cast<std::size_t>(index)].get()
                                                                  : nullptr;
}

std::unique_ptr<XBoundPoly> MakeCounterClockwisePolygon(PointSpan points, Closing closing)
{
    auto polygon = std::make_unique<XBoundPoly>(points);
    // The points are turned before the end faces are set up, so that the faces are made for the
    // final order of the points.
    MakeCounterClockwise(polygon->points, closing);
    polygon->ResetEndFaces();
    return polygon;
}

} // namespace

Qo4Slab::Qo4Slab(bool newId) : MemberOf<Qo4Slab>(newId)
{
    SetKindColor(MemberKind::FourEdgeSlab, kColor);
    SetTopLevel(0);
    SetBottomLevel(0);
    SetFck(0);
}

Qo4Slab::Qo4Slab(const Qo4Slab& other)
    : MemberOf<Qo4Slab>(other), outerEdges(CopyPolygons(other.outerEdges)), innerHoles(CopyPolygons(other.innerHoles))
{
    angleTol = other.angleTol;
    CloneFrom(other);
}

Qo4Slab& Qo4Slab::operator=(const Qo4Slab& other)
{
    // Without this check DeleteAll below would free the very regions that are to be cloned.
    if (this == &other)
        return *this;
    MemberOf<Qo4Slab>::operator=(other);
    outerEdges = CopyPolygons(other.outerEdges);
    innerHoles = CopyPolygons(other.innerHoles);
    angleTol = other.angleTol;
    DeleteAll();
    CloneFrom(other);
    return *this;
}

Qo4Slab::~Qo4Slab()
{
    // The polygons go with their lists, but the regions are plain pointers and have to be deleted
    // here.
    DeleteAll();
}

void Qo4Slab::Translate(const UcPoint& offset)
{
    CSlabRegionPtrArray::Translate(offset);
    // Edges and holes are kept apart from the regions and must move by the same offset, or they
    // would no longer lie on the slab.
    for (const SlabPolygonList* list : {&outerEdges, &innerHoles}) {
        for (const auto& polygon : *list) {
            for (UcPoint& p : polygon->points)
                p = p + offset;
        }
    }
}

bool Qo4Slab::Build3D(UcPolyFace& mesh, int) const
{
    mesh = UcPolyFace();
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = GetFloor();
    // The slab lies at the top of its storey: an elevation of 3000 and a storey height of 2800
    // give 5800. Without a current building the mesh is built from 0.
    const double top = building ? building->settings.floorTable.GetElevation(floor) +
                                      building->settings.floorTable.GetStoreyHeight(floor)
                                : 0;
    for (const CSlabRegion* region : static_cast<const CSlabRegionPtrArray&>(*this)) {
        PointList profile = region->IsPolygonOutline() ? region->GetOutlinePoints()
                                                       : region->outline.GetDividedOutline(kSolidArcStep);
        const int thickness = region->GetThickness();
        // Sets the profile at the region's underside, from which it is extruded by the thickness.
        // With a top of 5800, an offset of -50 and a thickness of 200 it lies at 5550, and the
        // upper face comes to 5750.
        for (UcPoint& p : profile)
            p.z = top + region->levelOffset - thickness;
        UcPolyFace solid;
        solid.ExtrudeProfile(profile, thickness, MeshCaps::SidesAndCaps, kKeepFaceValue);
        mesh.AppendMesh(solid, kKeepFaceValue);
    }
    return true;
}

void Qo4Slab::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    CSlabRegionPtrArray::Write(out);
    WritePolygons(out, outerEdges);
    WritePolygons(out, innerHoles);
    // Stored as whole degrees, so fractions are lost: 29.98 becomes 30.03 and is cut to 30, while
    // 29.5 becomes 29.55 and is cut to 29.
    out.WriteInt(RoundToInt(angleTol / kDegree, kDegreeRoundOffset));
}

void Qo4Slab::Read(TypedReader& in)
{
    // The number isn't used, but it has to be read to reach the data behind it.
    in.ReadInt(); // the version of the member data
    // Nothing is replaced unless all of it reads.
    CSlabRegionPtrArray regions;
    regions.Read(in);
    SlabPolygonList edges = ReadPolygons(in);
    SlabPolygonList holes = ReadPolygons(in);
    const int degrees = in.ReadInt();
    if (!in.IsOk()) {
        // The temporary array doesn't free its regions by itself, so those already read are
        // deleted before leaving. The slab keeps its old contents.
        regions.DeleteAll();
        return;
    }
    DeleteAll();
    // The pointers pass to this slab, which owns the regions from here on. That is why the
    // temporary array gets no DeleteAll on this path.
    for (CSlabRegion* region : regions)
        push_back(region);
    outerEdges = std::move(edges);
    innerHoles = std::move(holes);
    angleTol = degrees * kDegree;
}

// Replaces the regions only; edges, holes and the angle limit stay. A null source leaves the slab
// without regions, and the slab itself as source is left alone, since deleting first would empty
// it.
void Qo4Slab::CopyRegionsFrom(const Qo4Slab* source)
{
    if (source == this)
        return;
    DeleteAll();
    if (source)
        CloneFrom(*source);
}

XBoundPoly* Qo4Slab::GetOuterEdge(int index) const
{
    return At(outerEdges, index);
}

XBoundPoly* Qo4Slab::GetInnerHole(int index) const
{
    return At(innerHoles, index);
}

// Gives the new edge different ends below and above: the bottom ranges protrude by the development
// length, the top ranges end in a standard hook. Unlike a hole, the polygon isn't asked to be
// closed.
XBoundPoly* Qo4Slab::AddOuterEdge(PointSpan polygon)
{
    std::unique_ptr<XBoundPoly> edge = MakeCounterClockwisePolygon(polygon, Closing::AsGiven);
    for (EndFaceRange& range : edge->endFaces.bottom) {
        range.endType = static_cast<int>(EndFaceType::Protrusion);
        range.l2 = 0;
        range.lf = static_cast<int>(EndLengthCode::DevelopmentLength);
    }
    for (EndFaceRange& range : edge->endFaces.top) {
        range.endType = static_cast<int>(EndFaceType::EndHook);
        range.l1 = static_cast<int>(EndLengthCode::StandardHook);
        range.lf = static_cast<int>(EndLengthCode::CoverThickness);
    }
    outerEdges.push_back(std::move(edge));
    // The pointer stays valid when more edges are added, as the list moves only its unique
    // pointers. Assigning to the slab or reading it anew replaces the polygons and ends that.
    return outerEdges.back().get();
}

XBoundPoly* Qo4Slab::AddInnerHole(PointSpan polygon)
{
    innerHoles.push_back(MakeCounterClockwisePolygon(polygon, Closing::Close));
    return innerHoles.back().get();
}

const MbSlabType* Qo4Slab::FindSlabType(const QString& typeMark) const
{
    return FindSlabTypeOnFloor(typeMark, GetFloor());
}

} // namespace kestrane
