/*
 * Writes the entities of a block as records, the counterpart of the entity reader. Write gives
 * each entity its head, and WriteEntity writes it from a copy of its shape, so that turning it
 * over or dropping references leaves the database as it is. Polylines, meshes and inserts then go
 * on with records of their own for vertices, faces or attributes, closed by a SEQEND. All of them
 * share one RecordWriter, so a record is ended before the next begins.
 */
#include "host/dxf/entity_writer.h"

#include <algorithm>

#include "host/dxf/shape_fields.h"

namespace drafter::dxf {
namespace {

// What sets one polyline form apart in the file: the subclass and flag of the head, and those of
// its vertices.
struct PolylineLayout {
    std::string_view subclass;
    std::string_view vertexSubclass;
    int flag;
    int vertexFlag;
};

PolylineLayout LayoutOf(Polyline::Form form)
{
    if (form == Polyline::Form::Space)
        return {"AcDb3dPolyline", "AcDb3dPolylineVertex", kSpacePolyline, kSpaceVertex};
    if (form == Polyline::Form::Grid)
        return {"AcDbPolygonMesh", "AcDbPolygonMeshVertex", kGridPolyline, kMeshVertex};
    // A plane polyline has no flag, as the reader takes a head with neither the grid nor the space
    // bit for one. Light polylines do not come here; WriteEntity writes them as a single record.
    return {"AcDb2dPolyline", "AcDb2dVertex", 0, 0};
}

constexpr int kPartsFollow = 66;

} // namespace

EntityWriter::EntityWriter(const Database& database, RecordWriter& out, ObjectWriter& objects,
                           HandleAllocator& handles, ProgressShare& progress)
    : database_(database), out_(out), objects_(objects), handles_(handles), progress_(progress),
      grouped_(database)
{
}

void EntityWriter::Write(const Block& block, Handle owner)
{
    // Kept in a member because vertices, attributes and the SEQEND repeat it through WriteCommon.
    // Entities of a block that is no layout do not count as paper space.
    inPaperSpace_ = block.IsLayout() && block.name != kModelSpace;
    for (const ObjectId id : database_.Entities(block.name)) {
        const Entity& entity = *database_.Find(id);
        WriteEntity(entity, {entity.file.handle, owner, ReactorsOf(id, entity)});
        progress_.Step();
    }
}

// Groups are taken from the database rather than from the reactors read with the entity, so that
// one which the entity has left is not named again.
std::vector<Handle> EntityWriter::ReactorsOf(ObjectId id, const Entity& entity)
{
    std::vector<Handle> reactors;
    if (grouped_.Contains(id)) {
        for (const ObjectId group : database_.GroupsOf(id))
            reactors.push_back(database_.HandleOf(group));
    }
    // The groups are those above; a reactor that is not in the drawing may yet be written.
    for (const Handle reactor : entity.file.Reactors()) {
        const ObjectId target = database_.IdOf(reactor);
        // A reactor in the drawing is kept unless it is a group, which would otherwise be named
        // twice or wrongly. One that is not in the drawing is kept only if its handle exists.
        if (target != ObjectId::Null ? !database_.FindGroup(target) : handles_.Exists(reactor))
            reactors.push_back(reactor);
    }
    return reactors;
}

// The result holds until the next shape of the same kind is copied, so a caller must be done with
// it before it writes another entity.
Shape& EntityWriter::CopyToWrite(const Shape& shape)
{
    Shape& copy = copies_[shape.index()];
    copy = shape;
    return copy;
}

void EntityWriter::WriteCommon(const Properties& properties)
{
    Properties written = properties;
    out_.Subclass("AcDbEntity");
    out_.Optional(67, inPaperSpace_);
    Fields(out_, written);
    out_.AdoptUnmarked();
}

void EntityWriter::WriteEntity(const Entity& entity, RecordHead head)
{
    Shape& shape = CopyToWrite(entity.shape);
    // The reader turned such a shape over on the way in; the copy is turned back to match the
    // direction that the file's data still gives.
    if (IsSeenFromBelow(entity.file))
        FlipOver(shape);
    if (auto* hatch = std::get_if<Boxed<Hatch>>(&shape)) {
        // Sources whose handles are gone are dropped, so that the hatch does not refer to objects
        // that do not exist.
        for (HatchLoop& loop : hatch->get()->loops)
            std::erase_if(loop.sources, [&](Handle source) { return !handles_.Exists(source); });
    }
    // Comes before the record begins, as the head carries the dictionary's handle.
    head.extension = objects_.WriteExtension(entity.extension, head.handle);
    out_.Put(kType, entity.DxfName());
    out_.Begin(head, entity.file.Kept());
    WriteCommon(entity.properties);

    if (auto* polyline = std::get_if<Polyline>(&shape); polyline && polyline->form != Polyline::Form::Light)
        return WritePolyline(*polyline, entity);
    if (auto* mesh = std::get_if<Boxed<PolyFaceMesh>>(&shape))
        return WriteMesh(*mesh->get(), entity);
    Fields(out_, shape);
    out_.End(entity.xdata);
    if (const auto* insert = entity.As<Insert>(); insert && !insert->attributes.empty())
        WriteAttributes(*insert, entity);
}

// The part gets a newly claimed handle, since vertices and faces keep none in the database; its
// owner is the entity that it belongs to.
void EntityWriter::BeginPart(std::string_view type, Handle owner, const Properties& properties)
{
    out_.Put(kType, type);
    out_.Begin({handles_.Claim(), owner}, {});
    WriteCommon(properties);
}

void EntityWriter::EndSequence(const Entity& entity)
{
    // Only the layer is passed on; the other properties keep their defaults.
    BeginPart("SEQEND", entity.file.handle, {entity.properties.layer});
    out_.End();
}

void EntityWriter::WritePolyline(Polyline& polyline, const Entity& entity)
{
    const PolylineLayout layout = LayoutOf(polyline.form);
    const bool flat = polyline.form == Polyline::Form::Plane && !polyline.vertices.empty();
    out_.Subclass(layout.subclass);
    out_.Put(kPartsFollow, 1);
    // The head's point carries just the elevation, taken from the first vertex: a plane polyline
    // that starts at height 5 gets 0, 0, 5. An empty one gets 0.
    out_.Put({10, UcPoint(0, 0, flat ? polyline.vertices.front().point.z : 0)});
    // Puts back the closed bit and the form's bit, which the reader had taken out of the flags.
    out_.Put(kFlags, polyline.flags | layout.flag | (polyline.closed ? kClosedPolyline : 0));
    out_.Optional(40, polyline.constantWidth);
    out_.Optional(41, polyline.constantWidth);
    if (polyline.form == Polyline::Form::Grid) {
        // Of a smoothed grid, the counts are those of its frame.
        const auto frame = std::ranges::count_if(
            polyline.vertices, [](const Vertex& vertex) { return vertex.flags & Vertex::kFramePoint; });
        // The rows follow from the points: 12 points in 4 columns give 3. If a smoothed grid has 9
        // frame points among its vertices and 3 columns, the 9 count and give 3 as well. The lower
        // bound of 1 keeps a grid without columns from dividing by zero.
        out_.Derived(71, (frame > 0 ? frame : polyline.vertices.size()) / std::max(polyline.gridColumns, 1));
        out_.Put(72, polyline.gridColumns);
    }
    out_.End(entity.xdata);
    for (Vertex vertex : polyline.vertices) {
        BeginPart("VERTEX", entity.file.handle, entity.properties);
        out_.Subclass("AcDbVertex");
        out_.Subclass(layout.vertexSubclass);
        out_.Field(10, vertex.point);
        out_.Optional(40, vertex.startWidth);
        out_.Optional(41, vertex.endWidth);
        out_.Optional(42, vertex.bulge);
        out_.Put(kFlags, vertex.flags | layout.vertexFlag);
        out_.End();
    }
    EndSequence(entity);
}

void EntityWriter::WriteMesh(PolyFaceMesh& mesh, const Entity& entity)
{
    out_.Subclass("AcDbPolyFaceMesh");
    out_.Put(kPartsFollow, 1);
    out_.Put({10, UcPoint()});
    out_.Put(kFlags, kPolyFace);
    out_.Derived(71, mesh.vertices.size());
    out_.Derived(72, mesh.faces.size());
    out_.End(entity.xdata);
    // Points come before faces, and the mesh bit in their flags is what tells the reader the two
    // apart.
    for (UcPoint& vertex : mesh.vertices) {
        BeginPart("VERTEX", entity.file.handle, entity.properties);
        out_.Subclass("AcDbVertex");
        out_.Subclass("AcDbPolyFaceMeshVertex");
        out_.Field(10, vertex);
        out_.Put(kFlags, kPolyFaceVertex | kMeshVertex);
        out_.End();
    }
    Properties properties = entity.properties;
    for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
        // Set anew for each face, as `properties` still holds the color of the face before. Faces
        // beyond the end of the list, or all of them when it is empty, get the entity's color.
        properties.color = i < mesh.faceColors.size() ? mesh.faceColors[i] : entity.properties.color;
        BeginPart("VERTEX", entity.file.handle, properties);
        out_.Subclass("AcDbFaceRecord");
        out_.Put({10, UcPoint()});
        out_.Put(kFlags, kPolyFaceVertex);
        // Corner 0 goes to group 71 and corner 2 to 73, the groups that the reader takes them
        // from.
        for (int corner = 0; corner < std::ssize(mesh.faces[i]); ++corner)
            out_.Optional(71 + corner, mesh.faces[i][corner]);
        out_.End();
    }
    EndSequence(entity);
}

void EntityWriter::WriteAttributes(const Insert& insert, const Entity& entity)
{
    // Attributes are entities in full, with shape, extension and extended data, so they go through
    // WriteEntity with the insert as their owner.
    for (const Entity& attribute : insert.attributes)
        WriteEntity(attribute, {handles_.Claim(attribute.file.handle), entity.file.handle});
    EndSequence(entity);
}

} // namespace drafter::dxf
