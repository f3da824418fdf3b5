/*
 * Indexes the section's objects by handle and lets each be taken at most once: by callers through
 * TakeDictionary, and by Finish for the root dictionary, the groups and the draw order. What is
 * still untaken then is stored as preserved records. One reader serves all records, so a function
 * takes what it needs from the open record before it opens another. TakeDictionary belongs before
 * Finish, which takes the first remaining dictionary for the root and preserves the rest.
 */
#include "host/dxf/object_reader.h"

#include <algorithm>

#include "host/dxf/object_names.h"

namespace drafter::dxf {

PreservedRecord PreserveRecord(RecordReader& reader, std::string_view type, int handleCode)
{
    PreservedRecord record{FromAscii(type)};
    record.owner = reader.ReadHead(record.file, handleCode);
    record.file.SetKept(reader.Leftovers());
    return record;
}

// Handles are all claimed up front, so that objects can be found in whatever order they refer to
// each other. `objects_` points into the section, which must outlive this reader.
ObjectReader::ObjectReader(RecordReader& reader, Database& database, const SectionText* section)
    : reader_(reader), database_(database)
{
    if (!section)
        return;
    for (const RecordText& record : std::span(section->records).subspan(1)) {
        FileData file;
        reader_.Open(record);
        reader_.ReadHead(file);
        const Handle handle = database_.ClaimHandle(file.handle);
        byHandle_.emplace(handle, objects_.size());
        objects_.push_back({&record, handle});
    }
}

bool ObjectReader::Take(Handle handle, std::string_view type, FileData& file)
{
    const auto found = byHandle_.find(handle);
    if (found == byHandle_.end())
        return false;
    Object& object = objects_[found->second];
    // An object of another type stays untaken, so that Finish still preserves it.
    if (object.taken || object.record->type != type)
        return false;
    object.taken = true;
    reader_.Open(*object.record);
    reader_.ReadHead(file);
    file.handle = handle;
    return true;
}

ObjectReader::Links ObjectReader::TakeLinks(Handle dictionary, FileData& file)
{
    Links links;
    if (!Take(dictionary, "DICTIONARY", file))
        return links;
    reader_.Subclass("AcDbDictionary");
    reader_.Drop(kCloningFlag);
    reader_.Drop(kHardOwnerFlag);
    // A name opens a link and the next handle fills it: name A, handle 1F, name B gives A the
    // handle 1F and leaves B null.
    for (GroupText& group : reader_.Groups()) {
        if (group.code == kEntryName)
            links.emplace_back(reader_.Text(group), Handle::Null);
        else if ((group.code == kSoftOwned || group.code == kHardOwned) && !links.empty() && !group.used)
            links.back().second = ToHandle(group.value);
        else
            continue;
        group.used = true;
    }
    file.SetKept(reader_.Leftovers());
    return links;
}

Dictionary::Entry ObjectReader::TakeEntry(const QString& name, Handle handle)
{
    // Unless it proves to be one of the two types read here, the entry stays foreign and holds no
    // more than the object's handle.
    Dictionary::Entry entry{name, Dictionary::ForeignObject(), FileData(handle)};
    if (Take(handle, "XRECORD", entry.file)) {
        reader_.Subclass("AcDbXrecord");
        reader_.ViewToEnd();
        // Only the first group can be the flag; the same code further on is the record's own data.
        if (const auto groups = reader_.Groups(); !groups.empty() && groups.front().code == kHardOwnerFlag)
            groups.front().used = true;
        entry.content = reader_.ReadValues();
        entry.file.SetKept(reader_.Leftovers());
    } else if (Take(handle, kByteBlockType, entry.file)) {
        reader_.Subclass(kByteBlockClass);
        QByteArray bytes;
        for (const Tag& tag : reader_.ReadValues()) {
            if (const auto* piece = std::get_if<QByteArray>(&tag.value))
                bytes += *piece;
        }
        entry.content = bytes;
    }
    return entry;
}

Dictionary ObjectReader::TakeDictionary(Handle handle)
{
    Dictionary dictionary;
    for (const auto& [name, target] : TakeLinks(handle, dictionary.File()))
        dictionary.Set(TakeEntry(name, target));
    return dictionary;
}

void ObjectReader::ReadGroup(const QString& name, Handle handle)
{
    Group group{name};
    if (!Take(handle, "GROUP", group.file))
        return;
    const Handle extension = reader_.ReadExtension();
    reader_.Subclass("AcDbGroup");
    reader_.Field(300, group.description);
    reader_.Field(kFlags, group.anonymous);
    reader_.Field(71, group.selectable);
    for (const GroupText& member : reader_.Groups()) {
        if (member.code == kPointer)
            group.members.push_back(database_.IdOf(ToHandle(member.value)));
    }
    // The extension dictionary comes last, because TakeDictionary opens other records and the
    // reader then leaves this group.
    group.xdata = reader_.ReadXData();
    group.extension = TakeDictionary(extension);
    database_.AddGroup(std::move(group));
}

void ObjectReader::ReadRoot()
{
    PreservedContent& preserved = database_.Preserved();
    const auto root = std::ranges::find_if(
        objects_, [](const Object& object) { return !object.taken && object.record->type == "DICTIONARY"; });
    if (root == objects_.end())
        return;
    for (const auto& [name, handle] : TakeLinks(root->handle, preserved.root.File())) {
        if (name == kGroupDictionary) {
            for (const auto& [groupName, group] : TakeLinks(handle, preserved.groupDictionary))
                ReadGroup(groupName, group);
            continue;
        }
        NamedDictionary named{{name}, TakeDictionary(handle)};
        // A handle is set only if a dictionary was taken; any other entry stays in the root
        // itself.
        if (named.entries.File().handle != Handle::Null)
            database_.Put(std::move(named));
        else
            preserved.root.Set(TakeEntry(name, handle));
    }
}

void ObjectReader::ReadDrawOrder()
{
    Block model = *database_.Blocks().Find(kModelSpace);
    const Dictionary::Entry* entry = model.extension.Find(kDrawOrderEntry);
    if (FileData file; !entry || !Take(entry->file.handle, "SORTENTSTABLE", file))
        return;
    // Entities are drawn by ascending handle, for which the table gives stand-ins; 0 is the last.
    std::unordered_map<Handle, std::uint64_t> standIns;
    Handle entity = Handle::Null;
    reader_.Subclass("AcDbSortentsTable");
    for (const GroupText& group : reader_.Groups()) {
        if (group.code == kSortedEntity)
            entity = ToHandle(group.value);
        else if (group.code == kHandle)
            standIns[entity] = static_cast<std::uint64_t>(ToHandle(group.value));
    }
    std::vector<std::pair<std::uint64_t, ObjectId>> ranked;
    for (const ObjectId id : database_.Entities()) {
        const Handle handle = database_.HandleOf(id);
        const auto found = standIns.find(handle);
        ranked.emplace_back(
            (found == standIns.end() ? static_cast<std::uint64_t>(handle) : found->second) - 1, id);
    }
    std::ranges::sort(ranked);
    // Goes from back to front, so that the last one brought forward ends on top.
    for (const auto& [rank, id] : ranked)
        database_.BringToFront({&id, 1});
    // The database now holds the order and the table has been taken, so the entry would point to
    // an object that is not preserved.
    model.extension.Remove(kDrawOrderEntry);
    database_.Put(std::move(model));
}

void ObjectReader::Finish()
{
    ReadRoot();
    ReadDrawOrder();
    for (const Object& object : objects_) {
        if (object.taken)
            continue;
        reader_.Open(*object.record);
        PreservedRecord record = PreserveRecord(reader_, object.record->type);
        record.file.handle = object.handle;
        database_.Preserved().objects.push_back(std::move(record));
    }
}

} // namespace drafter::dxf
