/*
 * Writes the symbol tables, the block definitions and the entities of the two spaces as DXF
 * records. A table goes out as its head, the database's own records, the preserved records and an
 * ENDTAB. Handles tie the parts together: a record, the marks of its block and the styles that
 * point to it all ask HandleOf, which remembers its answer for as long as the writer lives, so
 * they agree whichever asks first.
 */
#include "host/dxf/table_writer.h"

#include <algorithm>

#include "host/database/preserved_content.h"
#include "host/dxf/scanner.h"

namespace drafter::dxf {
namespace {

bool IsWrittenAsEntities(const Block& block)
{
    return block.name == kModelSpace || block.name == kPaperSpace;
}

} // namespace

// The map is keyed by the symbol's address, so callers must pass the database's own object, and
// the database must not move its symbols while the writer is in use.
Handle TableWriter::HandleOf(const Symbol& symbol)
{
    const auto [entry, isNew] = symbolHandles_.try_emplace(&symbol);
    if (isNew)
        entry->second = handles_.Claim(symbol.file.handle);
    return entry->second;
}

void TableWriter::WriteExtraFields(const Layer& layer)
{
    constexpr int kPlotStyle = 390;
    // A layer whose kept tags already hold a plot style gets no second one.
    if (!FindTag(layer.file.Kept(), kPlotStyle))
        out_.Put(kPlotStyle, objects_.DefaultPlotStyle());
}

void TableWriter::WriteExtraFields(const DimStyle& style)
{
    // A name that finds no text style or block writes no field. The block table follows the
    // dimension styles, so an arrow's handle is often claimed here, before its record is written.
    if (const TextStyle* textStyle = database_.TextStyles().Find(style.textStyle))
        out_.Put(kDimTextStyleCode, HandleOf(*textStyle));
    if (const Block* arrow = database_.Blocks().Find(style.arrowBlock))
        out_.Put(kDimArrowBlockCode, HandleOf(*arrow));
}

template <class Record>
void TableWriter::WriteRecord(const TableKind& kind, const Record& record, Handle table)
{
    const Handle handle = HandleOf(record);
    const bool isModel = std::is_same_v<Record, Block> && record.name == kModelSpace;
    const Handle extension = isModel ? objects_.WriteModelExtension(record.extension, handle)
                                     : objects_.WriteExtension(record.extension, handle);
    // HandleOf was given `record`, since this copy has another address and would be taken for a
    // new symbol.
    Record written = record;
    out_.Put(kType, kind.name);
    out_.Begin({handle, table, record.file.Reactors(), extension, kind.HandleCode()}, record.file.Kept());
    out_.Subclass(kSymbolSubclass);
    out_.AdoptUnmarked();
    out_.Subclass(kind.subclass);
    Fields(out_, written);
    WriteExtraFields(record);
    out_.End(written.xdata);
}

template <class Records>
void TableWriter::WriteTable(const TableKind& kind, const Records& records)
{
    // Stands in for a table of which nothing is preserved, so that both cases run through the same
    // code.
    static const PreservedTable kNew;
    const auto& tables = database_.Preserved().tables;
    const auto found = std::ranges::find(tables, FromAscii(kind.name), &PreservedTable::name);
    const PreservedTable& table = found == tables.end() ? kNew : *found;

    const Handle handle = handles_.Claim(table.head.file.handle);
    out_.Put(kType, "TABLE");
    out_.Put(kName, kind.name);
    out_.Begin({handle}, table.head.file.Kept());
    out_.Subclass("AcDbSymbolTable");
    // The count covers both loops below: three records of the database and two preserved ones give
    // 5.
    out_.Derived(kFlags, records.size() + table.records.size());
    if (kind.name == "DIMSTYLE")
        out_.Subclass("AcDbDimStyleTable");
    out_.End();
    for (const auto& record : records)
        WriteRecord(kind, record, handle);
    for (const PreservedRecord& record : table.records) {
        out_.Put(kType, kind.name);
        out_.Begin({handles_.Claim(record.file.handle), handle, record.file.Reactors(), Handle::Null,
                    kind.HandleCode()},
                   record.file.Kept());
        out_.Subclass(kSymbolSubclass);
        out_.AdoptUnmarked();
        out_.Subclass(kind.subclass);
        out_.End();
    }
    out_.Put(kType, "ENDTAB");
}

void TableWriter::WriteTables()
{
    // The names bind by position, so they must follow the order of kTableKinds.
    const auto& [viewports, linetypes, layers, styles, views, systems, applications, dimStyles, blocks] =
        kTableKinds;
    WriteTable(viewports, std::span(&database_.ActiveViewport(), 1));
    WriteTable(linetypes, database_.Linetypes());
    WriteTable(layers, database_.Layers());
    WriteTable(styles, database_.TextStyles());
    // The database holds no views or coordinate systems of its own; the empty span leaves the head
    // and the preserved records. Application merely gives the span an element type.
    WriteTable(views, std::span<const Application>());
    WriteTable(systems, std::span<const Application>());
    WriteTable(applications, database_.Applications());
    WriteTable(dimStyles, database_.DimStyles());
    WriteTable(blocks, database_.Blocks());
}

// Leaves the record open, so that the caller can add its fields before End.
void TableWriter::BeginMark(std::string_view type, const FileData& file, Handle owner)
{
    out_.Put(kType, type);
    out_.Begin({handles_.Claim(file.handle), owner}, file.Kept());
    out_.Subclass("AcDbEntity");
    out_.Put(8, kDefaultLayer);
    out_.AdoptUnmarked();
}

void TableWriter::WriteBlocks()
{
    for (const Block& block : database_.Blocks()) {
        Block written = block;
        BeginMark("BLOCK", block.begin, HandleOf(block));
        BlockBeginFields(out_, written);
        out_.End();
        // Model space and the first paper space get an empty pair of marks here; WriteEntities
        // applies the opposite test and writes their content.
        if (!IsWrittenAsEntities(block))
            entities_.Write(block, HandleOf(block));
        BeginMark("ENDBLK", block.end, HandleOf(block));
        out_.Subclass("AcDbBlockEnd");
        out_.End();
    }
}

void TableWriter::WriteEntities()
{
    for (const Block& block : database_.Blocks()) {
        if (IsWrittenAsEntities(block))
            entities_.Write(block, HandleOf(block));
    }
}

} // namespace drafter::dxf
