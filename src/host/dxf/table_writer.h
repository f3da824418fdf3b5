/// Writes the records of the TABLES, BLOCKS and ENTITIES sections.
#pragma once

#include <unordered_map>

#include "host/dxf/entity_writer.h"
#include "host/dxf/symbol_fields.h"

namespace drafter::dxf {

class TableWriter {
public:
    /// Each entity that is written is a step of `progress`.
    TableWriter(const Database& database, RecordWriter& out, ObjectWriter& objects, HandleAllocator& handles,
                ProgressShare& progress)
        : database_(database), out_(out), objects_(objects), handles_(handles),
          entities_(database, out, objects, handles, progress)
    {
    }

    void WriteTables();
    void WriteBlocks();
    /// Those of model space and of the first paper space.
    void WriteEntities();

private:
    /// Claimed on first use.
    Handle HandleOf(const Symbol& symbol);
    template <class Records>
    void WriteTable(const TableKind& kind, const Records& records);
    template <class Record>
    void WriteRecord(const TableKind& kind, const Record& record, Handle table);
    void WriteExtraFields(const Symbol&) {}
    void WriteExtraFields(const Layer& layer);
    void WriteExtraFields(const DimStyle& style);
    void BeginMark(std::string_view type, const FileData& file, Handle owner);

    const Database& database_;
    RecordWriter& out_;
    ObjectWriter& objects_;
    HandleAllocator& handles_;
    EntityWriter entities_;
    std::unordered_map<const Symbol*, Handle> symbolHandles_;
};

} // namespace drafter::dxf
