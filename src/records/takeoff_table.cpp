/*
 * Writes take-off tables as text: a mark line with the table count, then for each table its name
 * and number, its header, its row count and the lists and shape of each row.
 */
#include "records/takeoff_table.h"

#include "base/text_file.h"

namespace kestrane {

QString CleanTakeoffTableName(QString name)
{
    return name.replace(u'\'', u'_').replace(u'^', u'_').remove(u'"');
}

void WriteTextList(UcTextFile& file, const QStringList& items)
{
    QStringList written;
    for (QString item : items)
        written.append(item.replace(u';', u' ').replace(u'\r', u' ').replace(u'\n', u' '));
    // An empty list gives 0 and then an empty line, so a list takes two lines whatever it holds.
    file.WriteFormat(u"%d\n", static_cast<int>(written.size()));
    file.WriteString(written.join(u';') + u'\n');
}

void WriteTakeoffTable(UcTextFile& file, TakeoffTable& table)
{
    // The caret parts name and number on the next line, so the name may hold none. The caller's
    // table keeps the cleaned name.
    table.name = CleanTakeoffTableName(table.name);
    file.WriteFormat(u"%s^%d\n", table.name, table.number);
    WriteTextList(file, table.header);
    file.WriteFormat(u"%d\n", static_cast<int>(table.rows.size()));
    for (const TakeoffTableRow& row : table.rows) {
        WriteTextList(file, row.cells);
        WriteTextList(file, row.tags);
        WriteTextList(file, row.values);
        row.shape.Write(file);
    }
}

bool WriteTakeoffTableFile(TakeoffTableList& tables, const QString& path)
{
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    file.WriteFormat(u"%s;%d\n", kTakeoffFileMark, static_cast<int>(tables.size()));
    for (const std::unique_ptr<TakeoffTable>& table : tables)
        WriteTakeoffTable(file, *table);
    return file.Close();
}

} // namespace kestrane
