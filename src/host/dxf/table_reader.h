/// Reads the TABLES and BLOCKS sections.
#pragma once

#include <QSet>

#include "host/dxf/entity_reader.h"
#include "host/dxf/symbol_fields.h"

namespace drafter::dxf {

class TableReader {
public:
    TableReader(RecordReader& reader, ObjectReader& objects, Database& database)
        : reader_(reader), objects_(objects), database_(database)
    {
    }

    void ReadTables(std::span<const RecordText> records);
    /// Each record of an entity read is a step of `progress`.
    void ReadBlocks(std::span<const RecordText> records, EntityReader& entities, ProgressShare& progress);
    /// Joins the records that refer to each other.
    void Finish();

private:
    struct PendingDimStyle {
        DimStyle style;
        Handle textStyle = Handle::Null;
        Handle arrowBlock = Handle::Null;
    };

    PreservedTable& Table(std::string_view name);
    void ReadHead(const RecordText& record);
    void ReadRecord(const RecordText& record, const TableKind& kind);
    /// False for a record that has to be preserved as it is.
    bool ReadKnownRecord(const TableKind& kind);
    template <class Record>
    Record ReadSymbol(const TableKind& kind);
    void ReadExtraFields(Symbol&) {}
    void ReadExtraFields(Linetype& linetype);
    void ReadExtraFields(DimStyle& style);
    void ReadExtraFields(Block& block);
    Block ReadBlockBegin(const RecordText& record);
    void ReadMark(FileData& file);

    RecordReader& reader_;
    ObjectReader& objects_;
    Database& database_;
    /// Table and record names met so far, in capitals.
    QSet<QString> seen_;
    std::unordered_map<Handle, QString> nameOfHandle_;
    std::vector<PendingDimStyle> dimStyles_;
    /// The block records that wait for their definitions.
    SymbolTable<Block> blockRecords_;
};

} // namespace drafter::dxf
