#include "nesting/workbook_import.h"

namespace kestrane {
namespace {

/// So many blank rows, one after the other, end a table.
constexpr int kBlankRowsAtEnd = 5;
/// Only schedules to the Japanese standard have their marks in this column.
constexpr int kJisMarkColumn = 8;

QStringList ReadRow(const KtXlsSheet& sheet, int row)
{
    QStringList fields;
    for (int column = 1; column <= WovImportSource::kColumnCount; ++column)
        fields.append(sheet.GetText(column, row).trimmed());
    while (!fields.isEmpty() && fields.back().isEmpty())
        fields.removeLast();
    return fields;
}

void ReadSheet(const KtXlsSheet& sheet, WovImportSource& source)
{
    for (int column = 0; const QString& heading : ReadRow(sheet, 1))
        source.map.RecognizeHeader(column++, heading);
    for (int row = 1, blankRows = 0; blankRows < kBlankRowsAtEnd; ++row) {
        QStringList fields = ReadRow(sheet, row);
        blankRows = fields.isEmpty() ? blankRows + 1 : 0;
        if (!fields.isEmpty())
            source.lines.push_back(std::move(fields));
    }
}

} // namespace

bool IsWorkbookPath(const QString& path)
{
    return path.endsWith(u".xlsx", Qt::CaseInsensitive) || path.endsWith(u".xls", Qt::CaseInsensitive);
}

std::optional<WovImportSource> ReadExcel(const QString& path, const SheetSelector& chooseSheets)
{
    KtExcelLib2 workbook;
    if (!workbook.Import(path, {}, chooseSheets))
        return std::nullopt;
    WovImportSource source{.path = path};
    for (const KtXlsSheet& sheet : workbook.sheets)
        ReadSheet(sheet, source);
    if (source.map[WovField::Mark] == kJisMarkColumn)
        source.standard = WovStandard::JIS;
    return source;
}

} // namespace kestrane
