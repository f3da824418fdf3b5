/// Reads drawing entities back in the form in which the main program draws them, so that what it reads it
/// can draw again: points, numbers and texts as its entity maker writes them, and each block that a
/// reference names as a definition of the list.
#pragma once

#include "plugin/cad/ids.h"
#include "records/ent_list.h"

#include <unordered_map>

namespace kestrane {

/// The drawing must not change while a reader is in use.
class MakerFormReader {
public:
    MakerFormReader(const Database& db, UcEntList& list);

    /// Entities that give no record, such as a reference to a missing block's pieces, are left out.
    /// Answers the count of the list.
    int AddEntities(IdSpan ids);

private:
    /// Into `target`, whose references name the definitions of the list.
    UcEnt* AddEntity(UcEntList& target, ObjectId id);
    UcEnt* AddShape(UcEntList& target, const drafter::Entity& entity);
    UcEnt* AddInsert(UcEntList& target, const drafter::Entity& entity);
    /// The index of the block's definition in the list, made with the definitions it needs first.
    std::optional<int> DefineBlock(const QString& name);

    const Database& db_;
    UcEntList& list_;
    std::unordered_map<QString, int> definitions_;
};

} // namespace kestrane
