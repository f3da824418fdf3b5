// Tables as tab-separated text.
#include "base/text_file.h"
#include "records/grid_table.h"

namespace kestrane {
namespace {

QString FormatTabText(const UcGridTable& table)
{
    const std::optional<GridRange> used = table.GetUsedRange();
    // Without cells the text is still one line with one tab. Rows and columns start at 0, not at
    // the used range, to keep positions: a lone A at (1, 1) is written as two tabs, then tab, A,
    // tab.
    const int lastRow = used ? used->lastRow : 0;
    const int lastColumn = used ? used->lastColumn : 0;
    QString text;
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column <= lastColumn; ++column) {
            if (const UcGridCell* cell = table.GetCell(row, column))
                text += cell->text;
            text += u'\t';
        }
        text += u'\n';
    }
    return text;
}

QStringView WithoutLeadingBlanks(QStringView field)
{
    while (!field.isEmpty() && field.front().isSpace())
        field = field.mid(1);
    return field;
}

void AddTabText(UcGridTable& table, QStringView text)
{
    QList<QStringView> lines = text.split(u'\n');
    // A closing line break leaves an empty piece after it, which is not a row.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    int row = 0;
    for (const QStringView line : lines) {
        int column = 0;
        for (const QStringView field : line.split(u'\t')) {
            // The tab after the last position yields one more, empty field, so a line with A, tab,
            // B, tab gives cells in columns 0 to 2.
            table.AddMergedCell({row, column, row, column}, WithoutLeadingBlanks(field).toString());
            ++column;
        }
        ++row;
    }
    table.AddMergedCell({row, 0, row, 0}, {});
}

} // namespace

bool UcGridTable::WriteTextFile(const QString& path) const
{
    // Qualified because the member of the same name hides the free function.
    return kestrane::WriteTextFile(path, FormatTabText(*this));
}

bool UcGridTable::ReadTextFile(const QString& path)
{
    const std::optional<QString> text = kestrane::ReadTextFile(path);
    if (!text)
        return false;
    AddTabText(*this, *text);
    return !cells_.empty();
}

} // namespace kestrane
