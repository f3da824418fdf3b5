/*
 * Turns drawn schedule tables into a plain text file of headers and rows. Each stored table is
 * drawn again into a maker in memory, the entities that produces are read back as cells, and the
 * records of all tables are written together. Reading back relies on the order in which the maker
 * emits entities, so a change to its drawing order affects this code too.
 */
#include "barlist/transform_records.h"

#include "barlist/schedule_table_maker.h"
#include "barlist/sheet_file.h"
#include "barlist/table_record_keys.h"
#include "base/text_file.h"
#include "platform/strings.h"
#include "records/ent_file.h"
#include "records/ent_forms.h"

namespace kestrane {
namespace {

const QString kFileHeader = u"LK_XFORM_DATA;%1\n"_s;
const QString kTableLine = u"#Table;%1;%2;%3;%4\n"_s;
// Separates the parts within one field, and is therefore removed from every text that goes into a
// field.
constexpr QChar kBlockPartSeparator = u'|';

QString TextOf(const UcEnt& ent)
{
    return GetRecordText(ent);
}

// A block becomes its name followed by its attributes, as in "B1|A=10|B=20". A tag without a value
// is written as "A=".
QString CellField(const TransformCell& cell)
{
    if (cell.blockName.isEmpty())
        return CleanFieldText(cell.text).remove(kBlockPartSeparator);
    QStringList parts{CleanFieldText(cell.blockName).remove(kBlockPartSeparator)};
    for (qsizetype i = 0; i < cell.attributeTags.size(); ++i)
        parts << CleanFieldText(cell.attributeTags[i]).remove(kBlockPartSeparator) + u'=' +
                     CleanFieldText(cell.attributeValues.value(i)).remove(kBlockPartSeparator);
    return parts.join(kBlockPartSeparator);
}

// Every field ends with a semicolon, the last one included: "a" and "b" give "a;b;".
QString JoinFields(const QStringList& fields)
{
    QString line;
    for (const QString& field : fields)
        line += field + u';';
    return line + u'\n';
}

} // namespace

// A solid opens a table and a circle opens a row. Texts before the first circle are headers, and
// later texts and inserts are cells of the newest row. Whatever comes before the first solid is
// ignored.
std::vector<TransformTableRecord> ReadTransformRecords(const UcEntPtrArray& ents, const QString& title,
                                                       int colorMemberKind)
{
    std::vector<TransformTableRecord> records;
    TransformTableRecord* table = nullptr;
    bool inRows = false;
    for (const UcEnt& ent : ents) {
        if (ent.kind == EntKind::Solid) {
            // The pointer is renewed with every table, because growing the vector may move the
            // earlier records.
            table = &records.emplace_back(TransformTableRecord{title, colorMemberKind, {}, {}});
            inRows = false;
            continue;
        }
        if (!table)
            continue;
        if (ent.kind == EntKind::Circle) {
            inRows = true;
            table->rows.emplace_back();
            continue;
        }
        const bool isText = ent.kind == EntKind::Text;
        if (!isText && ent.kind != EntKind::Insert)
            continue;
        if (!inRows) {
            // Texts that start with a bracket do not count as headers, so they add no column.
            if (isText && !TextOf(ent).startsWith(u'('))
                table->headers << TextOf(ent);
            continue;
        }
        std::vector<TransformCell>& row = table->rows.back();
        // The number of headers limits the row: with three headers, a fourth text after the circle
        // is dropped.
        if (std::ssize(row) >= table->headers.size())
            continue;
        if (isText)
            row.push_back({TextOf(ent), {}, {}, {}});
        else
            row.push_back(
                {{}, ReadInsert(ent).value_or(InsertInfo{}).name, ent.attributeTags, ent.attributeValues});
    }
    return records;
}

// After the first failed write the rest are skipped, but the file is still closed, and a failure
// to close counts as well.
bool WriteTransformFile(const QString& path, const std::vector<TransformTableRecord>& records)
{
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    bool ok = file.WriteString(kFileHeader.arg(records.size()));
    for (const TransformTableRecord& record : records) {
        ok = ok && file.WriteString(kTableLine.arg(CleanFieldText(record.title))
                                        .arg(record.colorMemberKind)
                                        .arg(record.headers.size())
                                        .arg(record.rows.size()));
        QStringList headers;
        for (const QString& header : record.headers)
            headers << CleanFieldText(header);
        ok = ok && file.WriteString(JoinFields(headers));
        for (const std::vector<TransformCell>& row : record.rows) {
            QStringList cells;
            for (const TransformCell& cell : row)
                cells << CellField(cell);
            ok = ok && file.WriteString(JoinFields(cells));
        }
    }
    return file.Close() && ok;
}

bool ExportTablesAsTransformRecords(const QString& entityDataPath, const QString& outputPath)
{
    UcEntList read;
    if (!LoadEntListFile(read, entityDataPath))
        return false;
    std::vector<TransformTableRecord> records;
    // Entities come in pairs, the title first and then the table's record.
    for (int i = 0; i + 1 < read.GetCount(); i += 2) {
        UcBarList list;
        // An unreadable record ends the loop, but the tables before it are still exported; a table
        // that fails to draw is merely passed over.
        if (!list.ReadTableRecord(read[i + 1], 1))
            break;
        list.title = TextOf(read[i]).isEmpty() ? read[i].text : TextOf(read[i]);
        // Fixed here so that the exported columns do not depend on these settings of the stored
        // table.
        list.settings.memberNameColumn = false;
        list.settings.couplerNote = false;
        list.settings.shapeCodeColumn = true;
        ScheduleTableMaker maker(&list);
        maker.mode = ScheduleTableMaker::kQuietMode;
        // Makes shapes arrive as inserts, which ReadTransformRecords turns into block cells.
        maker.shapesAsBlocks = true;
        maker.SetScale(list.settings.scale, TableKind::Bars);
        if (!maker.DrawTables({0, 0, 0}))
            continue;
        for (TransformTableRecord& record :
             ReadTransformRecords(maker, list.title, list.settings.colorMemberKind))
            records.push_back(std::move(record));
    }
    // Without any records no file is written, and the answer is false.
    return !records.empty() && WriteTransformFile(outputPath, records);
}

} // namespace kestrane
