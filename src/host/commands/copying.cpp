/*
 * Copies entities inside a database or by way of the clipboard. Copying in place appends the
 * changed entities first and rebuilds their groups afterwards, because a group can only be made
 * from the ids of finished copies. The clipboard carries a whole drawing as formatted data,
 * written and read under one MIME type.
 */
#include "host/commands/copying.h"

#include "host/database/transfer.h"
#include "host/dxf/drawing_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <set>
#include <unordered_map>

namespace drafter {
namespace {

const QString kDrawingMimeType = u"image/vnd.dxf"_s;

} // namespace

void CopyGroups(const Database& source, const ObjectIds& ids, Database& target, const ObjectIds& copies)
{
    // The lists are matched by position, so with unequal lengths no group is made.
    if (ids.size() != copies.size()) {
        return;
    }
    std::unordered_map<ObjectId, ObjectId> copyOf;
    // A set, so that a group reached through several of its members is copied once.
    std::set<ObjectId> groups;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        copyOf[ids[i]] = copies[i];
        std::ranges::copy(source.GroupsOf(ids[i]), std::inserter(groups, groups.end()));
    }
    for (const ObjectId id : groups) {
        ObjectIds members = source.GroupEntities(id);
        // A group of A, B and C is not copied when only A and B were; a partial group would be a
        // different one.
        if (std::ranges::all_of(members, [&](ObjectId member) { return copyOf.contains(member); })) {
            std::ranges::transform(members, members.begin(),
                                   [&](ObjectId member) { return copyOf.at(member); });
            const Group& group = *source.FindGroup(id);
            target.AddGroup({.selectable = group.selectable,
                             .members = members,
                             .extension = group.extension,
                             .xdata = group.xdata});
        }
    }
}

ObjectIds CopyWithGroups(Database& database, ObjectIds ids, const std::function<void(Entity&)>& change)
{
    // Ids without an entity must go before the loop, which dereferences each lookup. Filtering and
    // sorting `ids` itself also keeps it in step with `copies`.
    std::erase_if(ids, [&](ObjectId id) { return database.Find(id) == nullptr; });
    database.SortByDrawOrder(ids);
    ObjectIds copies;
    for (const ObjectId id : ids) {
        Entity copy = *database.Find(id);
        change(copy);
        copies.push_back(database.Append(std::move(copy)));
    }
    CopyGroups(database, ids, database, copies);
    return copies;
}

void CopyToClipboard(const Database& database, const ObjectIds& ids)
{
    Extents extents;
    for (const ObjectId id : ids) {
        extents.Add(database.EntityExtents(id));
    }
    // Without any extents the entities keep their coordinates.
    const UcPoint origin = extents.IsEmpty() ? UcPoint() : UcPoint(extents.min.x, extents.min.y);
    auto data = std::make_unique<QMimeData>();
    data->setData(kDrawingMimeType, FormatDrawing(*ExtractEntities(database, ids, origin)));
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

std::unique_ptr<Database> ReadClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(kDrawingMimeType)) {
        return nullptr;
    }
    return ParseDrawing(data->data(kDrawingMimeType), u"클립보드"_s).database;
}

} // namespace drafter
