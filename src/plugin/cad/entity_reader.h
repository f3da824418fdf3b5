/// Reads drawing entities into the records of the main program.
#pragma once

#include "plugin/cad/ids.h"
#include "records/ent_file.h"
#include "records/ent_list.h"

namespace kestrane {

/// The kinds that an outline can be picked from.
inline constexpr std::array kBoundaryKinds = {EntKind::Line, EntKind::LwPolyline, EntKind::Arc,
                                              EntKind::Circle};

/// Any entity as points. A step of 0 keeps arcs as bulges in z; another divides them. A block reference
/// gives the points of its shown pieces when exploded, and else four points that describe it.
PointList GetEntityPoints(const Database& db, const drafter::Entity& entity, double step = 0,
                          bool explodeInserts = false);
PointList GetEntityPointsById(const Database& db, ObjectId id, double step = 0, bool explodeInserts = false);

/// Appends a record whose numbers are the directions of its segments. An empty layer is none.
UcEnt& AddRecord(UcEntPtrArray& list, ObjectId id, PointList points, EntKind kind, int color,
                 const QString& layer, const QString& text = {});
/// Gives a polyline's record the text by which the main program learns its width.
void SetWidthText(UcEnt& record, double width);

struct EntityReadOptions {
    /// Whose data to read; none when empty. A leading backquote adds its regular extended data.
    QString application = {};
    /// What the entries' names end in. After "#DIZ_": what the keys of polylines begin with.
    QString keyFilter = {};
    bool onlyWithData = false;
    /// Of two groups, the one with a block reference comes first, not second.
    bool tagGroupFirst = false;
    bool explodeInserts = false;
    /// A dimension comes as its lines, its text and a circle at each end.
    bool explodeDimensions = false;
};

/// Shows how a long reading gets on.
class ReadProgress {
public:
    virtual ~ReadProgress() = default;
    virtual void Show(int steps) = 0;
    virtual void Step() = 0;
    virtual void Close() = 0;
};

/// The drawing must not change while a reader is in use.
class EntityReader {
public:
    EntityReader(const Database& db, UcEntPtrArray& list, EntityReadOptions options = {});

    /// The last new record; null when the entity gave none.
    UcEnt* AddEntity(ObjectId id);
    /// No kinds stands for all. Answers the count of the list.
    int AddEntities(IdSpan ids, KindSpan kinds = {}, ReadProgress* progress = nullptr);
    /// The same, but each entity's records go to `writer` as they are made, and none stay in the list.
    /// Answers the count of records written.
    int WriteEntities(EntListFileWriter& writer, IdSpan ids, KindSpan kinds = {}, ReadProgress* progress = nullptr);

private:
    void ReadEach(IdSpan ids, KindSpan kinds, ReadProgress* progress, const std::function<void()>& afterEach);
    UcEnt* AddRecordFromEntity(ObjectId id, int color, const QString& layer);
    UcEnt* AddDimensionPieces(const drafter::Entity& dimension);
    bool ReadExtData(ObjectId id, UcEnt& record) const;
    void ReadGroups(ObjectId id, UcEnt& record);

    const Database& db_;
    UcEntPtrArray& list_;
    EntityReadOptions options_;
    bool readsRegularData_ = false;
    QString keyPrefix_;
    std::unordered_map<ObjectId, bool> holdsInsert_;
};

} // namespace kestrane
