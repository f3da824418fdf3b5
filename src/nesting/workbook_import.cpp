#include "nesting/workbook_import.h"

#include "nesting/language.h"

#include <utility>

namespace kestrane {
namespace {

/// So many blank rows, one after the other, end a table.
constexpr int kBlankRowsAtEnd = 5;
/// The rows in which a sheet's headings are sought: a schedule that the main program writes puts its title
/// and date above them.
constexpr int kHeadingRows = 10;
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

WovColumnMap MapOfHeadings(const QStringList& headings)
{
    WovColumnMap map;
    for (int column = 0; const QString& heading : headings)
        map.RecognizeHeader(column++, heading);
    return map;
}

/// The map of the sheet's heading row: the first row that names every column needed, or else the one that
/// names the most, so that the user is told what the others lack.
WovColumnMap FindHeadings(const KtXlsSheet& sheet)
{
    WovColumnMap best;
    for (int row = 1; row <= kHeadingRows; ++row) {
        const WovColumnMap map = MapOfHeadings(ReadRow(sheet, row));
        if (map.IsMapComplete())
            return map;
        if (map.CountNamed() > best.CountNamed())
            best = map;
    }
    return best;
}

void ReadSheet(const KtXlsSheet& sheet, WovImportSource& source)
{
    // The first sheet that has its headings gives the columns of all.
    if (!source.map.IsMapComplete())
        source.map = FindHeadings(sheet);
    for (int row = 1, blankRows = 0; blankRows < kBlankRowsAtEnd; ++row) {
        QStringList fields = ReadRow(sheet, row);
        blankRows = fields.isEmpty() ? blankRows + 1 : 0;
        if (!fields.isEmpty())
            source.lines.push_back(std::move(fields));
    }
}

/// The headings that a bar list needs, as the user is told them.
constexpr std::pair<WovField, Wording> kNeededHeadings[] = {
    {WovField::Mark, {u"부호", u"Mark"}},
    {WovField::Grade, {u"강종", u"Grade"}},
    {WovField::Size, {u"규격", u"Size"}},
    {WovField::Length, {u"길이", u"Length"}},
    {WovField::Quantity, {u"수량 또는 개수", u"Quantity or Count"}},
};

} // namespace

QString DescribeMissingHeadings(const WovColumnMap& map)
{
    QStringList missing;
    for (const auto& [field, name] : kNeededHeadings)
        if (map[field] == WovColumnMap::kNoColumn)
            missing << name.Text();
    return Say(u"처음 %1행 안의 머리글 행에 부호, 강종, 규격, 길이와 수량(또는 개수)의 열이 있어야 합니다. "
               u"찾지 못한 머리글: %2",
               u"A heading row within the first %1 rows must name the columns Mark, Grade, Size, Length and "
               u"Quantity (or Count). Not found: %2")
        .arg(kHeadingRows)
        .arg(missing.join(u", "));
}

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
