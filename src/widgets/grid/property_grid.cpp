#include "widgets/grid/property_grid.h"

#include "widgets/pictures/stock_pictures.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr QColor kHeadingBack(110, 110, 110);
constexpr int kItemHeight = 17;

} // namespace

void KtPropertyGridCtrl::AddGroup(const QString& caption)
{
    AddItem(caption, PropertyItem::kGroupKey);
}

void KtPropertyGridCtrl::AddItem(const QString& caption, int key, std::optional<QStringList> choices,
                                 ComboStyle style, bool captionButton)
{
    items_.push_back(
        {key, static_cast<int>(items_.size()), caption, captionButton, std::move(choices), style});
}

void KtPropertyGridCtrl::AddNumberItem(const QString& caption, int key, const NumberRule& rule,
                                       std::optional<QStringList> choices, ComboStyle style)
{
    AddItem(caption, key, std::move(choices), style);
    items_.back().number = rule;
}

bool KtPropertyGridCtrl::AcceptCellText(int row, int col, const QString& text)
{
    const auto item = std::ranges::find(items_, row, &PropertyItem::row);
    if (col != kValueColumn || item == items_.end() || !item->number)
        return KtGridCtrl::AcceptCellText(row, col, text);
    if ((item->choices && item->choices->contains(text)) || IsAllowedNumberText(text, *item->number))
        return true;
    RefuseCellText(row, col, item->caption, *item->number);
    return false;
}

void KtPropertyGridCtrl::BuildGrid(int markerWidth, int captionWidth, int valueWidth)
{
    const int spareRow = static_cast<int>(items_.size());
    DeleteAllItems();
    SetRowCount(spareRow + 1);
    SetColumnCount(kValueColumn + 1);
    SetEditable(true);
    SetColumnWidth(0, markerWidth);
    SetColumnWidth(kCaptionColumn, captionWidth);
    SetColumnWidth(kValueColumn, valueWidth);
    SetRangeReadOnly(0, 0, kLast, kCaptionColumn);
    SetRangeReadOnly(spareRow, kValueColumn, spareRow, kValueColumn);
    for (const PropertyItem& item : items_) {
        SetRowHeight(item.row, std::max(kItemHeight, fontMetrics().height() + 2));
        SetItemText(item.row, kCaptionColumn, item.caption);
        if (item.captionButton)
            AddCellState(item.row, kCaptionColumn, kCellButton);
        if (item.choices)
            SetCellCombo(item.row, kValueColumn, *item.choices, item.choiceStyle);
    }
    for (int group = 0; const auto rows = GetGroupRows(group); ++group)
        BuildGroup(rows->first, rows->second);
    ShowGridScrollBar(Qt::Horizontal, false);
    ShowGridScrollBar(Qt::Vertical, true);
    SetLastRowIsInput(false);
    StretchToFit();
}

void KtPropertyGridCtrl::BuildGroup(int first, int last)
{
    MergeCellRange(first, 0, last, 0);
    MergeCellRange(first, kCaptionColumn, first, kValueColumn);
    AddCellState(first, kValueColumn, kCellReadOnly);
    SetCellColors(first, kCaptionColumn, kHeadingBack, Qt::white);
    SetCellPicture(first, 0, GetStockPicture(StockPicture::GroupMarker), {});
}

int KtPropertyGridCtrl::RowOfKey(int key) const
{
    const auto item = std::ranges::find(items_, key, &PropertyItem::key);
    return item != items_.end() ? item->row : -1;
}

int KtPropertyGridCtrl::KeyOfRow(int row) const
{
    return row >= 0 && row < std::ssize(items_) ? items_[row].key : -1;
}

int KtPropertyGridCtrl::GetGroupCount() const
{
    return static_cast<int>(std::ranges::count(items_, PropertyItem::kGroupKey, &PropertyItem::key));
}

const PropertyItem* KtPropertyGridCtrl::GetGroupItem(int group, int n) const
{
    const auto rows = GetGroupRows(group);
    return rows && n >= 0 && rows->first + n <= rows->second ? &items_[rows->first + n] : nullptr;
}

std::optional<std::pair<int, int>> KtPropertyGridCtrl::GetGroupRows(int group) const
{
    std::optional<std::pair<int, int>> rows;
    int current = -1;
    for (const PropertyItem& item : items_) {
        if (item.key == PropertyItem::kGroupKey)
            ++current;
        if (group >= 0 && current == group)
            rows = {rows ? rows->first : item.row, item.row};
    }
    return rows;
}

} // namespace kestrane
