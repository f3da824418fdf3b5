/// Writes entities, with the vertex and attribute records that follow some of them.
#pragma once

#include <array>

#include "host/dxf/grouped_entities.h"
#include "host/dxf/object_writer.h"
#include "host/dxf/progress_share.h"

namespace drafter::dxf {

class EntityWriter {
public:
    EntityWriter(const Database& database, RecordWriter& out, ObjectWriter& objects, HandleAllocator& handles,
                 ProgressShare& progress);

    /// The entities of a block, whose record has the handle `owner`, each a step of the progress.
    void Write(const Block& block, Handle owner);

private:
    /// Of the entity `id`.
    std::vector<Handle> ReactorsOf(ObjectId id, const Entity& entity);
    /// The copy of a shape that is written, which its description may adjust. It takes the place of the
    /// last copy of the same kind, whose room it reuses.
    Shape& CopyToWrite(const Shape& shape);
    void WriteEntity(const Entity& entity, RecordHead head);
    void WriteCommon(const Properties& properties);
    /// Starts a VERTEX or SEQEND record.
    void BeginPart(std::string_view type, Handle owner, const Properties& properties);
    void WritePolyline(Polyline& polyline, const Entity& entity);
    void WriteMesh(PolyFaceMesh& mesh, const Entity& entity);
    void WriteAttributes(const Insert& insert, const Entity& entity);
    void EndSequence(const Entity& entity);

    const Database& database_;
    RecordWriter& out_;
    ObjectWriter& objects_;
    HandleAllocator& handles_;
    ProgressShare& progress_;
    bool inPaperSpace_ = false;
    GroupedEntities grouped_;
    std::array<Shape, std::variant_size_v<Shape>> copies_;
};

} // namespace drafter::dxf
