/// Draws an entity list of the main program: layers, blocks, entities with their data, and groups.
#pragma once

#include "plugin/cad/entity_maker.h"
#include "records/ent_forms.h"

#include <optional>

namespace kestrane {

/// What drawing needs from outside the database. `MakeWriterContext` fills in the editor's share.
struct WriterContext {
    /// The width of a polyline whose record asks for a few pixels.
    double pickTolerance = 0;
    /// Whose records the pieces of an inserted tag drawing keep; everybody's when empty.
    QString application = {};
    /// Gets those pieces, to cut the tags among them from their schedule.
    std::function<void(IdSpan)> takeTagReferences = {};
    /// Shows the new entities for a while; called with a delay other than 0.
    std::function<void(int delay)> continuePrompt = {};
    std::function<void()> groupMade = {};
};

/// One writer draws one list.
class EntityListWriter {
public:
    explicit EntityListWriter(Database& db, WriterContext context = {});

    /// Each record gets the handle of its entity, or none when it could not be drawn.
    void DrawList(UcEntList& list, int continueDelay = 0);

private:
    void CreateMissingLayers(const UcEntPtrArray& records);
    void DefineBlocks(const UcEntList& list);
    void DrawEntities(UcEntPtrArray& records);
    void TakeProperties(const UcEntPtrArray& records, const UcEnt& record);
    /// Records drawn in one line style share its text, which is then read once.
    const std::optional<LineStyle>& LineStyleOf(const UcEnt& record);
    ObjectId Draw(const UcEnt& record);
    ObjectId DrawPolyline(const UcEnt& record);
    ObjectId DrawHatch(const UcEnt& record);
    ObjectId DrawDimension(const UcEnt& record);
    ObjectId DrawInsert(const UcEnt& record);
    void ExplodeTagDrawing(ObjectId reference);
    void MakeGroup(const UcEntPtrArray& records, const UcEntGroup& group);

    Database& db_;
    WriterContext context_;
    CadEntityMaker maker_;
    QStringList blockNames_; ///< Of the list's definitions, in their order.
    ObjectIds backHatches_;
    std::optional<QString> styleText_;
    std::optional<LineStyle> style_;
};

/// The handle texts of the solids that carry data, one to a line.
QString GetSolidHandlesWithExtData(const Database& db, const UcEntPtrArray& records);

} // namespace kestrane
