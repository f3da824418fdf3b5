#include "platform/workbook/sheet.h"

namespace kestrane {

KtXlsSheet::KtXlsSheet(QString sheetName, QColor backgroundColour, std::optional<double> size, QString face,
                       std::optional<KtXlsPageSetup> setup)
    : name(std::move(sheetName)), background(backgroundColour), fontSize(size), fontName(std::move(face)),
      pageSetup(std::move(setup))
{
}

KtXlsCell& KtXlsSheet::GetCell(const XlsRange& range)
{
    const auto [entry, isNew] = indexOfRange_.try_emplace(range, cells_.size());
    if (isNew)
        cells_.emplace_back().range = range;
    return cells_[entry->second];
}

QString KtXlsSheet::GetText(int column, int row) const
{
    for (auto entry = indexOfRange_.lower_bound({column, row, 0, 0});
         entry != indexOfRange_.end() && entry->first.firstColumn == column && entry->first.firstRow == row;
         ++entry) {
        if (const auto& content = cells_[entry->second].content)
            return content->text;
    }
    return {};
}

QSize KtXlsSheet::GetUsedSize() const
{
    QSize size(0, 0);
    for (const KtXlsCell& cell : cells_)
        size = size.expandedTo({cell.range.lastColumn, cell.range.lastRow});
    return size;
}

} // namespace kestrane
