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
    void Read(RecordSource& records, const QString& block);

private:
    Entity ReadEntity();
    void ReadPolylineHead(Entity& entity);
    void ReadVertices(Entity& entity);
    bool NextIs(std::string_view type) const { return rest_->NextIs(type); }
    const RecordText& OpenNext()
    {
        ++opened_;
        return reader_.Open(*rest_);
    }

    RecordReader& reader_;
    ObjectReader& objects_;
    Database& database_;
    ProgressShare& progress_;
    RecordSource* rest_ = nullptr;
    std::int64_t opened_ = 0;
    bool inPaperSpace_ = false;
    /// What the head of a POLYLINE gives its vertices.
    Vertex vertexDefaults_;
};

} // namespace drafter::dxf
