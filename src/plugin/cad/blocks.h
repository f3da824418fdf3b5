/// Making, exploding and purging blocks.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// The named blocks, or else the anonymous "*U" ones, that begin with `prefix`.
QStringList ListBlockNames(const Database& db, bool anonymous, const QString& prefix = {});

/// A block of copies, data included; anonymous without a name. Answers its name, which is empty when
/// there are no entities, the first lies on a locked layer, or the name is taken.
QString MakeBlockFromEntities(Database& db, const QString& name, const UcPoint& basePoint, IdSpan ids);

struct ExplodeOptions {
    bool erase = true;
    /// What the pieces keep of the data of the block's entities.
    bool keepXData = false;
    bool keepRecords = false;
    /// When given, an entity with records keeps nothing unless one begins with this or is a group record.
    QString prefix = {};
};

/// Adds the pieces of a block reference to the drawing and answers them in order.
ObjectIds ExplodeInsert(Database& db, ObjectId reference, const ExplodeOptions& options = {});

/// Erases those that nothing refers to, and says whether there was one.
bool PurgeBlocks(Database& db, const QStringList& names);
/// Without a name: all anonymous blocks.
bool PurgeUnreferencedBlocks(Database& db, const QString& name = {});
/// Brings the attributes of the references of the named blocks that begin with `prefix` up to date.
void SyncAttributes(Database& db, const QString& prefix);

} // namespace kestrane
