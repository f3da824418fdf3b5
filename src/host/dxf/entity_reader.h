/// Reads entities, with the vertex and attribute records that follow some of them.
#pragma once

#include "host/dxf/object_reader.h"
#include "host/dxf/progress_share.h"

namespace drafter::dxf {

/// An entity as its records give it, before the drawing gives it its handles and extension dictionaries.
struct ReadEntity {
    /// An extension dictionary that is still to be taken, for the entity or one of its attributes.
    struct Extension {
        static constexpr int kOwnEntity = -1;
        /// `kOwnEntity`, or the attribute's place.
        int attribute = kOwnEntity;
        Handle handle = Handle::Null;
        /// How many warnings the reading of the entity's records had given before it was met, that the
        /// dictionary's come in their place.
        std::size_t warningsBefore = 0;
    };

    Entity entity;
    /// Records read for it, with the stray ones before it.
    std::int64_t records = 0;
    /// Group 67: paper space, for an entity of model space.
    bool inPaperSpace = false;
    std::vector<Extension> extensions;
};

class EntityReader {
public:
    /// With `objects`, extension dictionaries are taken as the entities are read; without, they are left in
    /// the read entities for `AppendEntity`.
    EntityReader(RecordReader& reader, ObjectReader* objects) : reader_(reader), objects_(objects) {}

    /// The next entity of the records in place of `entity`, passing over stray vertices; false at their end,
    /// where `Opened` counts the stray ones left.
    bool Next(RecordSource& records, ReadEntity& entity);
    /// Appends the entities to a block; those of model space that say so go to paper space. Each record
    /// read is a step of `progress`.
    void Read(RecordSource& records, const QString& block, Database& database, ProgressShare& progress);
    /// Records read, with those passed over.
    std::int64_t Opened() const { return opened_; }

private:
    Entity ReadOne(ReadEntity& read, int attribute);
    void ReadPolylineHead(Entity& entity);
    void ReadVertices(Entity& entity);
    bool NextIs(std::string_view type) const { return rest_->NextIs(type); }
    const RecordText& OpenNext()
    {
        ++opened_;
        return reader_.Open(*rest_);
    }

    RecordReader& reader_;
    ObjectReader* objects_;
    RecordSource* rest_ = nullptr;
    std::int64_t opened_ = 0;
    /// What the head of a POLYLINE gives its vertices.
    Vertex vertexDefaults_;
};

/// Adds a read entity to `block` of the database: takes its extension dictionaries from `objects`, the
/// warnings of its reading before each joining `warnings` from `readWarnings`, and claims the handles of its
/// attributes and then its own. `warned` counts the read warnings that have joined.
void AppendEntity(ReadEntity& read, const QString& block, ObjectReader& objects, Database& database,
                  std::span<const Problem> readWarnings, std::size_t& warned, std::vector<Problem>& warnings);

} // namespace drafter::dxf
