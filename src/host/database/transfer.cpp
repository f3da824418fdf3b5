/*
 * Copies entities from one drawing to another, with the records that they name. What an entity or
 * record depends on is fetched before it is stored itself, and block names are rewritten where the
 * target uses another. Blocks bring their own entities through the same path, so copying goes as
 * deep as blocks are nested. `ExtractEntities` afterwards restores draw order and groups through a
 * map from old ids to new ones.
 */
#include "host/database/transfer.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "host/database/explode.h"

namespace drafter {
namespace {

/// Handles mean nothing in another drawing.
void DropHandles(FileData& file)
{
    // In DXF these codes hold handles; those between them, such as 370 for the lineweight, stay.
    const auto isHandle = [](const Tag& tag) {
        return (tag.code >= 320 && tag.code < 370) || (tag.code >= 390 && tag.code < 400) ||
               tag.code == 480 || tag.code == 481;
    };
    file.DropKept(isHandle);
}

class Copier {
public:
    Copier(Database& target, const Database& source) : target_(target), source_(source) {}

    ObjectId CopyEntity(ObjectId id, const QString& block)
    {
        // The id must be one that the source holds; `ExtractEntities` checks that before it calls.
        Entity entity = Portable(*source_.Find(id));
        Prepare(entity);
        // Read now, because the next statement moves the entity away. `Prepare` has already put in
        // the target's name.
        const QString picture = entity.As<Dimension>() ? entity.ReferencedBlock() : QString();
        const ObjectId copy = target_.Append(std::move(entity), block);
        if (!picture.isEmpty())
            target_.PurgeBlock(picture);
        return copy;
    }

    void CopyContent(const QString& from, const QString& to)
    {
        // Inside a block, the order of definition is the draw order.
        ObjectIds ids = source_.Entities(from);
        source_.SortByDrawOrder(ids);
        for (const ObjectId id : ids)
            CopyEntity(id, to);
    }

    /// A block of the source with this name is not the target's, and comes over as an anonymous one.
    void SetAside(const QString& block) { setAside_ = block; }

    /// For a new drawing, whose own would otherwise stay.
    void CopyStandardRecords()
    {
        // Lets `CopyRecord` overwrite what the new drawing has under these names. It also holds
        // for the records fetched on the way, such as the layer's linetype.
        replacing_ = true;
        CopyLayer(kDefaultLayer);
        CopyTextStyle(kStandardStyle);
        CopyDimStyle(kStandardStyle);
        replacing_ = false;
    }

private:
    template <class Record, class Adapt>
    void CopyRecord(const SymbolTable<Record>& from, const SymbolTable<Record>& to, const QString& name,
                    Adapt adapt)
    {
        // The target's record wins, and a name that the source does not define is passed over
        // silently.
        if ((to.Has(name) && !replacing_) || !from.Has(name))
            return;
        Record record = *from.Find(name);
        record.extension.Detach();
        DropHandles(record.file);
        // Fetches what the record names, and may still change the record, before it goes into the
        // table.
        adapt(record);
        target_.Put(std::move(record));
    }

    void CopyLinetype(const QString& name)
    {
        // Linetypes lose all their file data, not only the handles.
        CopyRecord(source_.Linetypes(), target_.Linetypes(), name,
                   [](Linetype& linetype) { linetype.file = {}; });
    }

    void CopyLayer(const QString& name)
    {
        CopyRecord(source_.Layers(), target_.Layers(), name,
                   [&](Layer& layer) { CopyLinetype(layer.linetype); });
    }

    void CopyTextStyle(const QString& name)
    {
        CopyRecord(source_.TextStyles(), target_.TextStyles(), name, [](TextStyle&) {});
    }

    void CopyDimStyle(const QString& name)
    {
        CopyRecord(source_.DimStyles(), target_.DimStyles(), name, [&](DimStyle& style) {
            CopyTextStyle(style.textStyle);
            // The block may get another name in the target, so the style must take the returned
            // one.
            style.arrowBlock = CopyBlock(style.arrowBlock);
        });
    }

    /// The block's name in the target.
    QString CopyBlock(const QString& name)
    {
        const Block* block = source_.Blocks().Find(name);
        if (!block)
            return {};
        // An invalid name or the one set aside is replaced by an anonymous one.
        const bool keepsName =
            IsValidSymbolName(block->name) && block->name.compare(setAside_, Qt::CaseInsensitive) != 0;
        // A renamed block is looked up in the map, so that ten references to it bring it over
        // once.
        const QString known = keepsName ? block->name : anonymous_.value(block->name);
        if (target_.Blocks().Has(known))
            return known;
        const QString copy = target_.AddBlock(keepsName ? block->name : kAnonymousBlock, block->basePoint);
        // Noted before the content is copied, so that references met while copying find the new
        // name instead of starting another copy.
        anonymous_.insert(block->name, copy);
        CopyContent(name, copy);
        return copy;
    }

    void Prepare(Entity& entity)
    {
        DropHandles(entity.file);
        CopyLinetype(entity.properties.linetype);
        CopyLayer(entity.properties.layer);
        VisitShape(
            [&]<class T>(T& shape) {
                // The `style` of dimensions and leaders names a dimension style, that of other
                // shapes a text style.
                if constexpr (std::is_same_v<T, Dimension> || std::is_same_v<T, Leader>)
                    CopyDimStyle(shape.style);
                else if constexpr (requires { shape.style; })
                    CopyTextStyle(shape.style);
                if constexpr (requires { shape.block; })
                    shape.block = CopyBlock(shape.block);
                // Attributes are entities with their own layer, linetype and style, so they go
                // through the same steps.
                if constexpr (requires { shape.attributes; }) {
                    for (Entity& attribute : shape.attributes)
                        Prepare(attribute);
                }
            },
            entity.shape);
    }

    Database& target_;
    const Database& source_;
    // From a block's name in the source to its anonymous name in the target.
    QHash<QString, QString> anonymous_;
    QString setAside_;
    bool replacing_ = false;
};

} // namespace

QString InsertAsBlock(Database& target, const QString& name, const Database& source)
{
    // Without a stored base point the block hangs on the origin.
    const Tag* base = source.Variable(u"INSBASE"_s);
    const QString block = target.AddBlock(name, base ? base->Point() : UcPoint());
    if (block.isEmpty())
        return {};
    Copier copier(target, source);
    // If the source has a block of the same name, say DOOR, `CopyBlock` would find the new DOOR in
    // the target, and a reference to the old one would make the block contain itself.
    copier.SetAside(block);
    copier.CopyContent(kModelSpace, block);
    return block;
}

std::unique_ptr<Database> ExtractEntities(const Database& source, std::span<const ObjectId> ids,
                                          const UcPoint& basePoint)
{
    auto target = std::make_unique<Database>();
    target->SetVariable(u"INSBASE"_s, {10, basePoint});
    if (const Tag* scale = source.Variable(u"LTSCALE"_s))
        target->SetVariable(u"LTSCALE"_s, *scale);
    Copier copier(*target, source);
    // Done before the entities, which would otherwise meet the new drawing's own layer and styles
    // and keep them.
    copier.CopyStandardRecords();

    std::unordered_map<ObjectId, ObjectId> copies;
    ObjectIds copied;
    std::set<ObjectId> groups;
    for (const ObjectId id : ids) {
        // Unknown ids are skipped, and an id given twice is copied once.
        if (!source.Find(id) || copies.contains(id))
            continue;
        copies[id] = copier.CopyEntity(id, kModelSpace);
        copied.push_back(id);
        // A set, so that a group with several chosen members is handled once.
        std::ranges::copy(source.GroupsOf(id), std::inserter(groups, groups.end()));
    }
    source.SortByDrawOrder(copied);
    // From the back to the front: each copy goes on top of those before it, so the last ends up
    // topmost.
    for (const ObjectId id : copied)
        target->BringToFront({&copies[id], 1});
    for (const ObjectId id : groups) {
        Group group = *source.FindGroup(id);
        group.members = source.GroupEntities(id);
        // A group comes over only when complete: with two of its three members chosen it is left
        // out.
        if (!std::ranges::all_of(group.members, [&](ObjectId member) { return copies.contains(member); }))
            continue;
        for (ObjectId& member : group.members)
            member = copies[member];
        target->AddGroup(std::move(group));
    }
    return target;
}

} // namespace drafter
