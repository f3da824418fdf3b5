/*
 * Turns a stream of records into entities. Next passes over strays, has ReadOne read a record and
 * the vertices of a polyline, and adds the attributes that follow an insert. Records are opened
 * through OpenNext, which counts them and makes the new record the one that the field calls read,
 * so a record must be finished before the next is opened. Read puts the entities straight into the
 * database; a caller of Next without an ObjectReader passes them to AppendEntity instead, which
 * takes the dictionaries left open.
 */
#include "host/dxf/entity_reader.h"

#include "host/dxf/shape_fields.h"

namespace drafter::dxf {
namespace {

// Bits that follow from the polyline's form; they are not kept in a vertex, as the writer adds
// them again from the form.
constexpr int kFormFlags = kSpaceVertex | kMeshVertex | kPolyFaceVertex;

// A record with the mesh bit is a point, one without it a face whose corners are in the groups
// from 71 on.
void ReadMeshPart(RecordReader& reader, PolyFaceMesh& mesh, int meshColor)
{
    int flags = 0;
    reader.Field(kFlags, flags);
    if (flags & kMeshVertex) {
        reader.Field(10, mesh.vertices.emplace_back());
        return;
    }
    PolyFaceMesh::Face& face = mesh.faces.emplace_back();
    for (int i = 0; i < std::ssize(face); ++i)
        reader.Field(71 + i, face[i]);
    int color = meshColor;
    reader.Field(62, color);
    // The colors stay empty while the faces all have the mesh's own. With mesh color 7 and faces
    // of 7, 7 and 1, the third face fills the list to 7, 7, 7 and then sets its last to 1; from
    // there on each face adds an entry.
    if (color != meshColor || !mesh.faceColors.empty()) {
        mesh.faceColors.resize(mesh.faces.size(), meshColor);
        mesh.faceColors.back() = color;
    }
}

} // namespace

void EntityReader::ReadPolylineHead(Entity& entity)
{
    Polyline& polyline = *entity.As<Polyline>();
    for (const auto* subclass : {"AcDb2dPolyline", "AcDb3dPolyline", "AcDbPolyFaceMesh", "AcDbPolygonMesh"})
        reader_.Subclass(subclass);
    reader_.Subclass({});
    bool space = false;
    bool grid = false;
    bool polyFace = false;
    // The defaults outlive the entity, so without this a head that lacks a width would pass on
    // that of the polyline before.
    vertexDefaults_ = {};
    reader_.Drop(66);
    reader_.Field(10, vertexDefaults_.point);
    // Takes the named bits out of the flags into the members, so that the flags keep just the bits
    // with no member of their own.
    reader_.Bits(kFlags, polyline.flags,
                 {{kClosedPolyline, polyline.closed},
                  {kSpacePolyline, space},
                  {kGridPolyline, grid},
                  {kPolyFace, polyFace}});
    reader_.Field(40, vertexDefaults_.startWidth);
    reader_.Field(41, vertexDefaults_.endWidth);
    if (grid || polyFace) {
        reader_.Drop(71);
        reader_.Field(72, polyline.gridColumns);
    }
    polyline.form = grid ? Polyline::Form::Grid : space ? Polyline::Form::Space : Polyline::Form::Plane;
    // Replaces the Polyline in the shape, so `polyline` must not be used after this.
    if (polyFace)
        entity.shape = PolyFaceMesh();
}

// Stops at the first record that is not a VERTEX. A closing SEQEND is left for the following call
// of Next, which counts it with the next entity.
void EntityReader::ReadVertices(Entity& entity)
{
    while (NextIs("VERTEX")) {
        OpenNext();
        if (auto* mesh = entity.As<PolyFaceMesh>()) {
            ReadMeshPart(reader_, *mesh, entity.properties.color);
            continue;
        }
        Polyline& polyline = *entity.As<Polyline>();
        Vertex vertex = vertexDefaults_;
        reader_.Field(10, vertex.point);
        reader_.Field(40, vertex.startWidth);
        reader_.Field(41, vertex.endWidth);
        reader_.Field(42, vertex.bulge);
        reader_.Field(kFlags, vertex.flags);
        vertex.flags &= ~(kFormFlags | kHasTangent);
        // An elevation in the head holds for the whole plane polyline: with 5 there, a vertex at
        // height 0 comes to 5. With 0 in the head, the vertex keeps its own height.
        if (polyline.form == Polyline::Form::Plane && vertexDefaults_.point.z != 0)
            vertex.point.z = vertexDefaults_.point.z;
        polyline.vertices.push_back(vertex);
    }
}

Entity EntityReader::ReadOne(ReadEntity& read, int attribute)
{
    const RecordText& record = OpenNext();
    const bool hasVertices = record.type == "POLYLINE";
    Entity entity{ShapeOfType(record.type)};
    reader_.ReadHead(entity.file);
    const Handle extension = reader_.ReadExtension();
    // Some programs put the layer outside its subclass.
    reader_.Field(8, entity.properties.layer);
    reader_.Subclass("AcDbEntity");
    reader_.Field(67, read.inPaperSpace);
    Fields(reader_, entity.properties);
    if (hasVertices)
        ReadPolylineHead(entity);
    else
        Fields(reader_, entity.shape);
    entity.xdata = reader_.ReadXData();
    // Comes after the reads above, as it keeps what none of them has taken.
    entity.file.SetKept(reader_.Leftovers());
    // Without `objects_`, the dictionary is noted along with the number of warnings so far, for
    // AppendEntity to take in the right place.
    if (extension != Handle::Null && objects_)
        entity.extension = objects_->TakeDictionary(extension);
    else if (extension != Handle::Null)
        read.extensions.push_back({attribute, extension, reader_.WarningCount()});
    if (hasVertices)
        ReadVertices(entity);
    // Waits for the vertices, so that they are turned over with the rest of the shape.
    if (IsSeenFromBelow(entity.file))
        FlipOver(entity.shape);
    return entity;
}

bool EntityReader::Next(RecordSource& records, ReadEntity& read)
{
    rest_ = &records;
    const std::int64_t opened = opened_;
    while (NextIs("SEQEND") || NextIs("VERTEX")) {
        if (OpenNext().type == "VERTEX")
            reader_.Warn(u"폴리선에 속하지 않은 정점을 건너뛰었습니다."_s);
    }
    if (records.AtEnd())
        return false;
    // The caller may pass the same `read` again, so what the last entity left in it is cleared.
    read.inPaperSpace = false;
    read.extensions.clear();
    read.entity = ReadOne(read, ReadEntity::Extension::kOwnEntity);
    for (auto* insert = read.entity.As<Insert>(); insert && NextIs("ATTRIB");)
        insert->attributes.push_back(ReadOne(read, static_cast<int>(insert->attributes.size())));
    // For an insert with two attributes after the SEQEND of a polyline, this is 4.
    read.records = opened_ - opened;
    return true;
}

void EntityReader::Read(RecordSource& records, const QString& block, Database& database,
                        ProgressShare& progress)
{
    ReadEntity read;
    std::int64_t stepped = opened_;
    while (Next(records, read)) {
        const bool toPaperSpace = read.inPaperSpace && block == kModelSpace;
        auto* insert = read.entity.As<Insert>();
        // Done before Append, which moves the entity and its attributes away.
        for (Entity& attribute : insert ? std::span(insert->attributes) : std::span<Entity>())
            attribute.file.handle = database.ClaimHandle(attribute.file.handle);
        database.Append(std::move(read.entity), toPaperSpace ? kPaperSpace : block);
        progress.Step(opened_ - std::exchange(stepped, opened_));
    }
    // Stray records at the end belong to no entity, and are stepped here so that the progress
    // counts them too.
    progress.Step(opened_ - stepped);
}

void AppendEntity(ReadEntity& read, const QString& block, ObjectReader& objects, Database& database,
                  std::span<const Problem> readWarnings, std::size_t& warned, std::vector<Problem>& warnings)
{
    auto* insert = read.entity.As<Insert>();
    for (const ReadEntity::Extension& extension : read.extensions) {
        // With two read warnings given before the dictionary was met, those two join first and the
        // dictionary's own come third. Warnings after the last dictionary stay for the caller, who
        // finds the first of them at `warned`.
        for (; warned < extension.warningsBefore; ++warned)
            warnings.push_back(readWarnings[warned]);
        Entity& owner = extension.attribute == ReadEntity::Extension::kOwnEntity
                            ? read.entity
                            : insert->attributes[extension.attribute];
        owner.extension = objects.TakeDictionary(extension.handle);
    }
    for (Entity& attribute : insert ? std::span(insert->attributes) : std::span<Entity>())
        attribute.file.handle = database.ClaimHandle(attribute.file.handle);
    const bool toPaperSpace = read.inPaperSpace && block == kModelSpace;
    database.Append(std::move(read.entity), toPaperSpace ? kPaperSpace : block);
}

} // namespace drafter::dxf
