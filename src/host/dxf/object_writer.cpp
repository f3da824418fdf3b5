/*
 * Writes dictionaries, groups and preserved objects as records into a buffer that hands them on to
 * `pieces_`. The constructor writes the root dictionary and what hangs on it, WriteExtension and
 * WriteModelExtension add dictionaries for other owners, and Finish adds the preserved objects and
 * returns the pieces. A dictionary goes out before its entries, so their handles are claimed
 * first. WriteDictionary and WriteEntries put back what was kept from reading only where the
 * record still has its old handle; a copy starts without it.
 */
#include "host/dxf/object_writer.h"

#include <algorithm>
#include <unordered_map>

#include "host/database/preserved_content.h"
#include "host/dxf/object_names.h"

namespace drafter::dxf {
namespace {

const Tags kNothingKept;
/// The section is kept in pieces of this many bytes, or more for a record that does not fit in one.
constexpr std::size_t kPieceRoom = std::size_t{1} << 20;

bool IsForeign(const Dictionary::Entry& entry)
{
    return std::holds_alternative<Dictionary::ForeignObject>(entry.content);
}

/// Each entity whose place in the draw order is not that of its handle, with the handle whose
/// place it has. Empty when the order of creation is the draw order.
std::vector<std::pair<Handle, Handle>> StandInHandles(const Database& database)
{
    ObjectIds ids = database.Entities();
    database.SortByDrawOrder(ids);
    if (std::ranges::is_sorted(ids))
        return {};
    std::vector<Handle> handles;
    for (const ObjectId id : ids)
        handles.push_back(database.HandleOf(id));
    std::vector<Handle> sorted = handles;
    std::ranges::sort(sorted);
    std::vector<std::pair<Handle, Handle>> standIns;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (handles[i] != sorted[i] || i == 0)
            standIns.emplace_back(handles[i], sorted[i]);
    }
    return standIns;
}

} // namespace

ObjectWriter::ObjectWriter(const Database& database, HandleAllocator& handles, TextCodec& codec, int version)
    : database_(database), handles_(handles), out_(codec, version)
{
    // The sink holds `this`, so the writer must stay where it is. It has to be set before
    // WriteRoot puts out the first record.
    out_.Output().StreamTo(
        [this](std::string_view bytes) {
            pieces_.emplace_back(bytes);
            return true;
        },
        kPieceRoom);
    WriteRoot();
}

void ObjectWriter::WriteLinks(const RecordHead& head, const Tags& kept, const Links& links, bool ownsEntries)
{
    out_.Put(kType, "DICTIONARY");
    out_.Begin(head, kept);
    out_.Subclass("AcDbDictionary");
    if (ownsEntries)
        out_.Put(kHardOwnerFlag, 1);
    out_.Put(kCloningFlag, 1);
    for (const auto& [name, handle] : links) {
        if (handle == Handle::Null)
            continue;
        out_.Put(kEntryName, name);
        out_.Put(ownsEntries ? kHardOwned : kSoftOwned, handle);
    }
    out_.End();
}

ObjectWriter::Links ObjectWriter::Link(const Dictionary& dictionary, Handle handle)
{
    // A foreign object stays with the dictionary that it was read in, not with copies of that.
    const bool isOriginal = handle == dictionary.File().handle;
    // Each entry gets a link, in the same order, if need be a null one that WriteLinks skips.
    // WriteEntries finds the handle of an entry by its position, so none may be left out.
    Links links;
    for (const Dictionary::Entry& entry : dictionary.Entries())
        links.emplace_back(entry.name, !IsForeign(entry) ? handles_.Claim(entry.file.handle)
                                       : isOriginal      ? entry.file.handle
                                                         : Handle::Null);
    return links;
}

void ObjectWriter::WriteEntries(const Dictionary& dictionary, const Links& links, Handle owner)
{
    for (std::size_t i = 0; i < dictionary.Entries().size(); ++i) {
        const Dictionary::Entry& entry = dictionary.Entries()[i];
        if (IsForeign(entry))
            continue;
        const auto* record = std::get_if<Tags>(&entry.content);
        out_.Put(kType, record ? "XRECORD" : kByteBlockType);
        out_.Begin({links[i].second, owner, {&owner, 1}},
                   links[i].second == entry.file.handle ? entry.file.Kept() : kNothingKept);
        out_.Subclass(record ? "AcDbXrecord" : kByteBlockClass);
        if (record) {
            out_.Put(kHardOwnerFlag, 1);
            out_.PutRecordValues(*record);
        } else {
            out_.PutBytes(kBinary, std::get<QByteArray>(entry.content));
            hasByteBlocks_ = true;
        }
        out_.End();
    }
}

void ObjectWriter::WriteDictionary(const Dictionary& dictionary, Handle handle, Handle owner,
                                   const Links& extra)
{
    const bool isOriginal = handle == dictionary.File().handle;
    Links links = Link(dictionary, handle);
    links.insert(links.end(), extra.begin(), extra.end());
    // The root and the dictionaries right below it refer to their entries softly, while extension
    // dictionaries own theirs. The test needs `root_` to be set already.
    WriteLinks({handle, owner, isOriginal ? dictionary.File().Reactors() : std::span<const Handle>()},
               isOriginal ? dictionary.File().Kept() : kNothingKept, links,
               owner != Handle::Null && owner != root_);
    WriteEntries(dictionary, links, handle);
}

void ObjectWriter::WriteRoot()
{
    const PreservedContent& preserved = database_.Preserved();
    // The root's links name dictionaries that are written after it, so all of their handles are
    // claimed before it goes out.
    root_ = handles_.Claim(preserved.root.File().handle);
    Links links;
    for (const NamedDictionary& named : database_.NamedDictionaries())
        links.emplace_back(named.name, handles_.Claim(named.entries.File().handle));
    const Handle groups =
        links.emplace_back(kGroupDictionary, handles_.Claim(preserved.groupDictionary.handle)).second;
    const bool hasPlotStyles =
        preserved.root.Find(kPlotStyleDictionary) || database_.NamedDictionaries().Has(kPlotStyleDictionary);
    if (!hasPlotStyles)
        links.emplace_back(kPlotStyleDictionary, handles_.Claim());
    WriteDictionary(preserved.root, root_, Handle::Null, links);

    // The named dictionaries were linked first and in this same order, so the iterator keeps step
    // with them.
    auto link = links.begin();
    for (const NamedDictionary& named : database_.NamedDictionaries())
        WriteDictionary(named.entries, (link++)->second, root_);
    WriteGroups(groups);
    // Where the drawing has plot styles, the first preserved placeholder serves as the default,
    // and without one `plotStyle_` stays null. Only where it has none is the last link the one
    // added for them.
    const auto placeholder =
        std::ranges::find(preserved.objects, u"ACDBPLACEHOLDER"_s, &PreservedRecord::type);
    if (!hasPlotStyles)
        WritePlotStyles(links.back().second);
    else if (placeholder != preserved.objects.end())
        plotStyle_ = placeholder->file.handle;
}

void ObjectWriter::WriteGroups(Handle dictionary)
{
    const ObjectIds groups = database_.Groups();
    Links links;
    for (const ObjectId id : groups)
        links.emplace_back(database_.FindGroup(id)->name, database_.HandleOf(id));
    WriteLinks({dictionary, root_, {&root_, 1}}, database_.Preserved().groupDictionary.Kept(), links, false);
    for (const ObjectId id : groups) {
        const Group& group = *database_.FindGroup(id);
        // The extension goes first: it makes records of its own, which cannot start inside the
        // group's, and the group's head needs its handle.
        const Handle extension = WriteExtension(group.extension, group.file.handle);
        out_.Put(kType, "GROUP");
        out_.Begin({group.file.handle, dictionary, {&dictionary, 1}, extension}, kNothingKept);
        out_.Subclass("AcDbGroup");
        out_.Put(300, group.description);
        out_.Put(kFlags, int{group.anonymous});
        out_.Put(71, int{group.selectable});
        for (const ObjectId member : database_.GroupEntities(id))
            out_.Put(kPointer, database_.HandleOf(member));
        out_.End(group.xdata);
    }
}

void ObjectWriter::WritePlotStyles(Handle dictionary)
{
    // One placeholder is both the only entry and the default, and DefaultPlotStyle returns its
    // handle from here on.
    plotStyle_ = handles_.Claim();
    out_.Put(kType, "ACDBDICTIONARYWDFLT");
    out_.Begin({dictionary, root_, {&root_, 1}}, kNothingKept);
    out_.Subclass("AcDbDictionary");
    out_.Put(kCloningFlag, 1);
    out_.Put(kEntryName, "Normal");
    out_.Put(kSoftOwned, plotStyle_);
    out_.Subclass("AcDbDictionaryWithDefault");
    out_.Put(kPointer, plotStyle_);
    out_.End();
    out_.Put(kType, "ACDBPLACEHOLDER");
    out_.Begin({plotStyle_, dictionary, {&dictionary, 1}}, kNothingKept);
    out_.End();
}

Handle ObjectWriter::WriteExtension(const Dictionary& dictionary, Handle owner)
{
    // An empty dictionary that has a handle is still written; null takes the lack of both entries
    // and handle.
    if (dictionary.IsEmpty() && dictionary.File().handle == Handle::Null)
        return Handle::Null;
    const Handle handle = handles_.Claim(dictionary.File().handle);
    WriteDictionary(dictionary, handle, owner);
    return handle;
}

Handle ObjectWriter::WriteModelExtension(const Dictionary& dictionary, Handle owner)
{
    const auto standIns = StandInHandles(database_);
    if (standIns.empty())
        return WriteExtension(dictionary, owner);
    // The table's handle is claimed ahead, because the dictionary that links to it is written
    // first. That dictionary is written even when it has no entries of its own.
    const Handle handle = handles_.Claim(dictionary.File().handle);
    const Handle table = handles_.Claim();
    WriteDictionary(dictionary, handle, owner, {{kDrawOrderEntry, table}});
    out_.Put(kType, "SORTENTSTABLE");
    out_.Begin({table, handle, {&handle, 1}}, kNothingKept);
    out_.Subclass("AcDbSortentsTable");
    out_.Put(kOwner, owner);
    for (const auto& [entity, standIn] : standIns) {
        out_.Put(kSortedEntity, entity);
        out_.Put(kHandle, standIn);
    }
    out_.End();
    return handle;
}

// Meant to be called once, after the last extension is written: a second call would add the
// preserved objects again.
const std::vector<std::string>& ObjectWriter::Finish()
{
    const auto& objects = database_.Preserved().objects;
    std::unordered_multimap<Handle, Handle> owned;
    std::vector<Handle> pending;
    for (const PreservedRecord& object : objects) {
        // An object without an owner is kept. One whose owner is itself preserved shares that
        // owner's fate, and one whose owner is gone starts the search below.
        if (handles_.IsPreservedObject(object.owner))
            owned.emplace(object.owner, object.file.handle);
        else if (object.owner != Handle::Null && !handles_.Exists(object.owner))
            pending.push_back(object.file.handle);
    }
    std::unordered_set<Handle> orphans;
    // The loss spreads down the chain: if the owner of 50 is gone, 51 belongs to 50 and 52 to 51,
    // all three are dropped. Each object has one owner and so is queued once, which ends the loop;
    // a ring of objects that own each other is never reached.
    while (!pending.empty()) {
        const Handle orphan = pending.back();
        pending.pop_back();
        orphans.insert(orphan);
        for (auto [child, last] = owned.equal_range(orphan); child != last; ++child)
            pending.push_back(child->second);
    }
    for (const PreservedRecord& object : objects) {
        if (orphans.contains(object.file.handle))
            continue;
        out_.Put(kType, object.type);
        out_.Begin({object.file.handle, object.owner, object.file.Reactors()}, object.file.Kept());
        out_.End();
    }
    // The last bytes still wait in the buffer and would be missing from the pieces.
    out_.Output().Flush();
    return pieces_;
}

} // namespace drafter::dxf
