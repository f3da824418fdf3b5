/*
 * Lists, makes, explodes and purges blocks in a drawing database. The functions keep no state
 * between calls and work on the database they are given. ListBlockNames supplies the names for
 * purging and for syncing attributes, while ExplodeInsert passes each piece through
 * DropUnwantedData before it enters the database.
 */
#include "plugin/cad/blocks.h"

#include "host/database/attributes.h"
#include "host/database/explode.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/symbols.h"

namespace kestrane {
namespace {

using drafter::Entity;

/// Its extended data are the host's own, such as the overrides of a dimension.
const QString kHostApplication = u"ACAD"_s;

void DropUnwantedData(Entity& piece, const ExplodeOptions& options)
{
    const drafter::Dictionary& records = piece.extension;
    // Settled before anything is cleared, because `records` refers to the very dictionary that is
    // emptied next.
    const bool mayKeep = KeepsExtDataInCopies(GetEntKind(piece)) &&
                         (records.IsEmpty() || HasExtEntryPrefix(records, options.prefix) ||
                          HasExtEntryPrefix(records, kGroupApplication));
    if (!mayKeep || !options.keepRecords)
        piece.extension = {};
    if (!mayKeep || !options.keepXData) {
        // Taken out before the clearing and put back after it, so the host's own data survive in
        // either case.
        const drafter::Tags hostData = piece.XData(kHostApplication);
        piece.xdata.clear();
        piece.SetXData(kHostApplication, hostData);
    }
}

} // namespace

QStringList ListBlockNames(const Database& db, bool anonymous, const QString& prefix)
{
    QStringList names = db.Blocks().Names();
    names.removeIf([&](const QString& name) {
        // Names with a star belong to anonymous blocks and layouts. Case is ignored for the
        // anonymous mark, but not for `prefix`.
        const bool isOfSort = anonymous ? name.startsWith(drafter::kAnonymousBlock, Qt::CaseInsensitive)
                                        : !name.startsWith(u'*');
        return !isOfSort || !name.startsWith(prefix);
    });
    return names;
}

QString MakeBlockFromEntities(Database& db, const QString& name, const UcPoint& basePoint, IdSpan ids)
{
    std::vector<Entity> copies;
    for (const ObjectId id : ids) {
        if (const Entity* entity = db.Find(id))
            copies.push_back(*entity);
    }
    // The layer of the first entity found decides for the whole set; ids that are not found were
    // passed over.
    if (copies.empty() || IsLayerLocked(db, copies.front().properties.layer))
        return {};
    return db.AddBlock(name.isEmpty() ? drafter::kAnonymousBlock : name, basePoint, std::move(copies));
}

ObjectIds ExplodeInsert(Database& db, ObjectId reference, const ExplodeOptions& options)
{
    if (!db.FindShape<drafter::Insert>(reference))
        return {};
    // Exploded before the erasure, as the pieces are made from the reference.
    std::vector<Entity> pieces = drafter::Explode(*db.Find(reference), db);
    if (options.erase)
        db.Erase(reference);
    ObjectIds ids;
    for (Entity& piece : pieces) {
        DropUnwantedData(piece, options);
        if (const ObjectId id = db.Append(std::move(piece)); id != ObjectId::Null)
            ids.push_back(id);
    }
    return ids;
}

bool PurgeBlocks(Database& db, const QStringList& names)
{
    bool purged = false;
    for (const QString& name : names)
        purged |= db.PurgeBlock(name);
    return purged;
}

bool PurgeUnreferencedBlocks(Database& db, const QString& name)
{
    // An empty name stands for the anonymous blocks together.
    return PurgeBlocks(db, name.isEmpty() ? ListBlockNames(db, true) : QStringList{name});
}

void SyncAttributes(Database& db, const QString& prefix)
{
    for (const QString& name : ListBlockNames(db, false, prefix))
        drafter::SyncBlockAttributes(db, name);
}

} // namespace kestrane
