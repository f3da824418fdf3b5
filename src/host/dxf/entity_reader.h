/// Reads entities, with the vertex and attribute records that follow some of them.
#pragma once

#include "host/dxf/object_reader.h"
#include "host/dxf/progress_share.h"

namespace drafter::dxf {

class EntityReader {
public:
    EntityReader(RecordReader& reader, ObjectReader& objects, Database& database, ProgressShare& progress)
        : reader_(reader), objects_(objects), database_(database), progress_(progress)
    {
    }

    /// Appends the entities to a block; those of model space that say so go to paper space. Each record
    /// read is a step of the progress.
    void Read(std::span<const RecordText> records, const QString& block);

private:
    Entity ReadEntity();
    void ReadPolylineHead(Entity& entity);
    void ReadVertices(Entity& entity);
    bool NextIs(std::string_view type) const { return !rest_.empty() && rest_.front().type == type; }
    const RecordText& OpenNext();

    RecordReader& reader_;
    ObjectReader& objects_;
    Database& database_;
    ProgressShare& progress_;
    std::span<const RecordText> rest_;
    bool inPaperSpace_ = false;
    /// What the head of a POLYLINE gives its vertices.
    Vertex vertexDefaults_;
};

} // namespace drafter::dxf
