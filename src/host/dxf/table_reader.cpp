/*
 * Reads the tables and the block definitions into the database. `ReadTables` must run before
 * `ReadBlocks`, which joins each definition to its block record, and `Finish` comes last, when the
 * names and blocks that a dimension style refers to are known. Until then block records and
 * dimension styles wait in members, along with the names by handle and the names already seen.
 * Records without a type of their own here, and repeated ones, are preserved as they stand.
 */
#include "host/dxf/table_reader.h"

#include <algorithm>

#include "host/database/dimension.h"

namespace drafter::dxf {
namespace {

/// R12 names the two spaces with a "$".
QString ModernName(const QString& block)
{
    // Compares with the first character replaced by "$" and without regard to case; other names
    // come back unchanged.
    for (const QString& space : {kModelSpace, kPaperSpace}) {
        if (block.compare(u'$' + space.mid(1), Qt::CaseInsensitive) == 0)
            return space;
    }
    return block;
}

} // namespace

// Finds the preserved table of this name, or adds an empty one, so records can be kept even when
// no head was read for their table.
PreservedTable& TableReader::Table(std::string_view name)
{
    auto& tables = database_.Preserved().tables;
    const auto found = std::ranges::find(tables, FromAscii(name), &PreservedTable::name);
    return found != tables.end() ? *found : tables.emplace_back(FromAscii(name));
}

void TableReader::ReadHead(const RecordText& record)
{
    reader_.Open(record);
    // A table without a name cannot be placed, so its head is left out.
    const GroupText* name = reader_.Take(kName);
    if (!name)
        return;
    PreservedTable& table = Table(Trimmed(name->value));
    // The count and the list of the records are written anew.
    reader_.Subclass("AcDbSymbolTable");
    reader_.Drop(kFlags);
    reader_.Subclass("AcDbDimStyleTable");
    reader_.Drop(71);
    reader_.Drop(kPointer);
    table.head = PreserveRecord(reader_, record.type);
    table.head.file.handle = database_.ClaimHandle(table.head.file.handle);
}

// For patterns with letters or shapes, whose dashes `Fields` did not take. They are copied into
// the list but not marked as used, so the whole pattern is still among the leftovers. A plain
// pattern has no unused 49 left and gets nothing twice.
void TableReader::ReadExtraFields(Linetype& linetype)
{
    for (const GroupText& group : reader_.Groups()) {
        if (group.code == 49 && !group.used)
            linetype.dashes.push_back(reader_.Real(group));
    }
}

// Only notes the handles, since the records they point to may come later in the file; `Finish`
// looks them up. The style itself is put into the entry by `ReadKnownRecord`.
void TableReader::ReadExtraFields(DimStyle& style)
{
    PendingDimStyle& pending = dimStyles_.emplace_back();
    reader_.Field(kDimTextStyleCode, pending.textStyle);
    reader_.Field(kDimArrowBlockCode, pending.arrowBlock);
    // Before R2000, arrows are given by name.
    reader_.Field(5, style.arrowBlock);
    reader_.Drop(6);
    reader_.Drop(7);
}

void TableReader::ReadExtraFields(Block&)
{
    // The list of its references would soon be out of date, and no reader needs it.
    reader_.Drop(kBracket);
    reader_.Drop(331);
}

// Reads what all table records share around the `Fields` of their kind. The extended data must
// come before `Fields`, where a text style takes its face from it, and the leftovers after
// `ReadExtraFields`, since they are whatever has not been taken by then.
template <class Record>
Record TableReader::ReadSymbol(const TableKind& kind)
{
    Record record;
    reader_.ReadHead(record.file, kind.HandleCode());
    const Handle extension = reader_.ReadExtension();
    record.xdata = reader_.ReadXData();
    reader_.Subclass(kSymbolSubclass);
    reader_.Subclass(kind.subclass);
    Fields(reader_, record);
    ReadExtraFields(record);
    record.file.SetKept(reader_.Leftovers());
    record.extension = objects_.TakeDictionary(extension);
    // Stored under the handle that the file gives and before a new one can be claimed, because
    // references in the file use the old number.
    nameOfHandle_.emplace(record.file.handle, record.name);
    record.file.handle = database_.ClaimHandle(record.file.handle);
    return record;
}

// False means that the record was not taken and may be preserved by the caller. The name is only
// glanced at, so its group is still there for either way.
bool TableReader::ReadKnownRecord(const TableKind& kind)
{
    QString name;
    reader_.Glance(kName, name);
    // The table is part of the key and case does not count: after a layer "Walls", a layer "WALLS"
    // is refused, but a linetype of that name is not.
    const QString key = FromAscii(kind.name) + u' ' + name.toUpper();
    if (name.isEmpty() || seen_.contains(key))
        return false;
    seen_.insert(key);
    if (kind.name == "LAYER") {
        database_.Put(ReadSymbol<Layer>(kind));
    } else if (kind.name == "LTYPE") {
        database_.Put(ReadSymbol<Linetype>(kind));
    } else if (kind.name == "STYLE") {
        database_.Put(ReadSymbol<TextStyle>(kind));
    } else if (kind.name == "APPID") {
        database_.Put(ReadSymbol<Application>(kind));
    } else if (kind.name == "BLOCK_RECORD") {
        blockRecords_.Put(ReadSymbol<Block>(kind));
    } else if (kind.name == "DIMSTYLE") {
        // `ReadSymbol` adds the entry to `dimStyles_` through `ReadExtraFields`, so the last entry
        // exists, and is the right one, only after this call.
        DimStyle style = ReadSymbol<DimStyle>(kind);
        dimStyles_.back().style = std::move(style);
    } else if (kind.name == "VPORT" && name.compare(kActiveViewport, Qt::CaseInsensitive) == 0) {
        database_.SetActiveViewport(ReadSymbol<Viewport>(kind));
    } else {
        return false;
    }
    return true;
}

void TableReader::ReadRecord(const RecordText& record, const TableKind& kind)
{
    reader_.Open(record);
    // A block record that is not taken has no definition; each definition gets one of its own.
    if (ReadKnownRecord(kind) || kind.name == "BLOCK_RECORD")
        return;
    PreservedRecord kept = PreserveRecord(reader_, record.type, kind.HandleCode());
    kept.file.handle = database_.ClaimHandle(kept.file.handle);
    Table(kind.name).records.push_back(std::move(kept));
}

void TableReader::ReadTables(std::span<const RecordText> records)
{
    for (const RecordText& record : records) {
        const auto kind = std::ranges::find(kTableKinds, record.type, &TableKind::name);
        if (record.type == "TABLE") {
            ReadHead(record);
        } else if (kind != std::end(kTableKinds)) {
            ReadRecord(record, *kind);
        } else if (record.type != "ENDTAB") {
            reader_.Open(record);
            reader_.Warn(u"알 수 없는 테이블 항목을 건너뛰었습니다."_s);
        }
    }
}

// Reads the head of a BLOCK or ENDBLK, which the caller has opened already. The old data is
// cleared first.
void TableReader::ReadMark(FileData& file)
{
    file = {};
    reader_.ReadHead(file);
    file.handle = database_.ClaimHandle(file.handle);
    reader_.Subclass("AcDbEntity");
    reader_.Drop(8);
}

Block TableReader::ReadBlockBegin(const RecordText& record)
{
    Block begun;
    reader_.Open(record);
    ReadMark(begun.begin);
    BlockBeginFields(reader_, begun);
    begun.begin.SetKept(reader_.Leftovers());
    // The name must be in its modern form before the search, or the block record of a space would
    // not be found.
    begun.name = ModernName(begun.name);
    if (const Block* known = blockRecords_.Find(begun.name)) {
        begun.xdata = known->xdata;
        begun.extension = known->extension;
        begun.file = known->file;
        // Comes after the copying, as `known` points into this list. What remains in it are
        // records without a definition, which `Finish` goes through.
        blockRecords_.Remove(begun.name);
    }
    return begun;
}

// Cuts the records at each BLOCK and ENDBLK and takes what lies between as the block's content. A
// definition without an ENDBLK ends at the next BLOCK or at the end of the records and is still
// read. An ENDBLK or other record where a BLOCK should begin gives an empty name and is skipped
// with a warning.
void TableReader::ReadBlocks(std::span<const RecordText> records, EntityReader& entities,
                             ProgressShare& progress)
{
    const auto isMark = [](const RecordText& record) {
        return record.type == "BLOCK" || record.type == "ENDBLK";
    };
    for (auto next = records.begin(); next != records.end();) {
        const auto begin = next;
        next = std::find_if(begin + 1, records.end(), isMark);
        Block block = begin->type == "BLOCK" ? ReadBlockBegin(*begin) : Block();
        const QString key = u"BLOCK "_s + block.name.toUpper();
        const std::span content(begin + 1, next);
        const bool closed = next != records.end() && next->type == "ENDBLK";
        if (block.name.isEmpty() || seen_.contains(key)) {
            reader_.Open(*begin);
            reader_.Warn(u"이름이 없거나 겹치는 블록 정의를 건너뛰었습니다."_s);
            // Steps over the ENDBLK of the skipped definition; the next round would otherwise
            // begin there and warn again.
            next += closed;
            continue;
        }
        seen_.insert(key);
        if (closed) {
            reader_.Open(*next++);
            ReadMark(block.end);
            reader_.Subclass("AcDbBlockEnd");
            block.end.SetKept(reader_.Leftovers());
        }
        // The block goes into the database before its entities are read, as these are read under
        // its name.
        database_.Put(block);
        RecordList list(content);
        entities.Read(list, block.name, database_, progress);
    }
}

// The remaining block records go first, so that the arrows below can be found among them as well.
void TableReader::Finish()
{
    for (const Block& record : blockRecords_) {
        if (!seen_.contains(u"BLOCK "_s + record.name.toUpper()))
            database_.Put(record);
    }
    for (auto& [style, textStyle, arrowBlock] : dimStyles_) {
        // A handle that belongs to no record gives an empty name. The text style is replaced only
        // when the database has one of the name found.
        if (textStyle != Handle::Null && database_.TextStyles().Has(nameOfHandle_[textStyle]))
            style.textStyle = nameOfHandle_[textStyle];
        // A handle wins over a name from an older file. When the database has no block of that
        // name, `ProvideArrowBlock` decides what the style gets.
        const QString arrow = arrowBlock != Handle::Null ? nameOfHandle_[arrowBlock] : style.arrowBlock;
        style.arrowBlock = database_.Blocks().Has(arrow) ? arrow : ProvideArrowBlock(database_, arrow);
        database_.Put(style);
    }
}

} // namespace drafter::dxf
