#include "platform/workbook/stored_sheet.h"

namespace kestrane {
namespace {

constexpr double kReadFontSize = 10;
/// Formatting alone can stretch the used range to the end of the sheet.
constexpr int kMostRowsAfterValues = 1000;

double SizeAt(const std::map<int, double>& sizes, int index, double otherwise)
{
    const auto found = sizes.find(index);
    return found == sizes.end() ? otherwise : found->second;
}

} // namespace

QString CellNumberText(double number)
{
    QString text = QString::number(number, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

KtXlsSheet StoredSheet::ToSheet(const QString& name) const
{
    KtXlsSheet sheet(name, {}, kReadFontSize);
    if (values.empty())
        return sheet;
    const int left = used.left() - 1;
    const int top = used.top() - 1;
    const int lastRow = std::min(used.bottom(), values.rbegin()->first.first + kMostRowsAfterValues);
    auto value = values.begin();
    for (int row = used.top(); row <= lastRow; ++row) {
        for (; value != values.end() && value->first.first == row; ++value) {
            const int column = value->first.second;
            const auto merge = merges.find(value->first);
            const XlsRange at = merge == merges.end() ? XlsRange{column, row, column, row} : merge->second;
            sheet.GetCell({column - left, row - top, at.lastColumn - left, at.lastRow - top})
                .SetText(value->second, kReadFontSize);
        }
        for (int column = used.left(); row == used.top() && column <= used.right(); ++column)
            sheet.GetCell(column - left, 1).columnWidth = SizeAt(columnWidths, column, defaultColumnWidth);
        sheet.GetCell(1, row - top).rowHeight = SizeAt(rowHeights, row, defaultRowHeight);
    }
    return sheet;
}

} // namespace kestrane
