/*
 * Keeps drop-down lists for single cells and whole columns in one map, where a column's list has
 * kAllRows as its row. Lookups go through FindCovering, which decides between a cell's list and
 * its column's by age. Clicking a cell may lead to EditCell, which has the view open an editor;
 * CreateCellEditor then builds a combo box from a copy of the covering list.
 */
#include "widgets/grid/combo_grid.h"

#include "widgets/forms/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

std::optional<CComboGridCtrl::Key> CComboGridCtrl::FindCovering(int row, int col) const
{
    const auto cell = lists_.find({row, col});
    const auto column = lists_.find({kAllRows, col});
    // The lower serial wins: a cell's list numbered 0 still covers its cell after the column gets
    // a list numbered 1, while the column's list serves the other rows.
    if (cell != lists_.end() && (column == lists_.end() || cell->second.serial < column->second.serial))
        return cell->first;
    return column != lists_.end() ? std::optional(column->first) : std::nullopt;
}

void CComboGridCtrl::SetComboList(int row, int col, const std::optional<QStringList>& items, ComboStyle style,
                                  bool openOnClick)
{
    if (const auto old = FindCovering(row, col))
        lists_.erase(*old);
    if (!items)
        return;
    // Looks again, because erasing the older list can bring the column's list to light. In that
    // case the items are appended to that list, which keeps its serial but takes the new style and
    // click behaviour.
    const auto [entry, added] = lists_.try_emplace(FindCovering(row, col).value_or(Key{row, col}));
    ComboList& list = entry->second;
    if (added)
        list.serial = nextSerial_++;
    list.items += *items;
    list.style = style;
    list.openOnClick = openOnClick;
}

void CComboGridCtrl::SetColumnComboList(int col, const QStringList& items, ComboStyle style, bool openOnClick)
{
    SetComboList(kAllRows, col, items, style, openOnClick);
}

void CComboGridCtrl::RemoveColumnCombo(int col)
{
    lists_.erase({kAllRows, col});
}

bool CComboGridCtrl::HasComboList(int row, int col) const
{
    return FindCovering(row, col).has_value();
}

int CComboGridCtrl::GetComboIndex(int row, int col) const
{
    const auto key = FindCovering(row, col);
    return key ? static_cast<int>(lists_.at(*key).items.indexOf(GetItemText(row, col))) : -1;
}

void CComboGridCtrl::AddComboItem(int row, int col, const QString& text)
{
    // An item added through a cell that its column's list covers shows up in the whole column.
    // Without a covering list nothing happens.
    if (const auto key = FindCovering(row, col); key && !lists_[*key].items.contains(text))
        lists_[*key].items << text;
}

void CComboGridCtrl::DeleteAllItems()
{
    GridView::DeleteAllItems();
    std::erase_if(lists_, [](const auto& entry) { return entry.first.first != kAllRows; });
}

void CComboGridCtrl::EditCell(int row, int col)
{
    const QModelIndex index = model()->index(row, col);
    if (!CanEditCell(row, col))
        return;
    SetFocusCell(row, col);
    edit(index, AllEditTriggers, nullptr);
    // An editable combo box also takes the second branch, since the cell's widget is then the
    // QComboBox itself.
    if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index)))
        line->end(false);
    else if (auto* combo = qobject_cast<QComboBox*>(indexWidget(index)))
        combo->showPopup();
}

QWidget* CComboGridCtrl::CreateCellEditor(int row, int col, QWidget* parent)
{
    const auto key = FindCovering(row, col);
    if (!key && !GetCell(row, col)->combo)
        return GridView::CreateCellEditor(row, col, parent);
    // A cell marked as combo but without a list gets an empty, editable combo box.
    const ComboList list = key ? lists_.at(*key) : ComboList{};
    Touch(row, col)->combo = true;
    auto* combo = new QComboBox(parent);
    if (list.style == ComboStyle::Editable)
        Editable(combo);
    combo->addItems(list.items);
    // Must follow addItems, as the size hint depends on the entries; it keeps the popup readable
    // in a narrow column.
    combo->view()->setMinimumWidth(combo->sizeHint().width());
    return combo;
}

void CComboGridCtrl::OnCellClicked(int row, int col)
{
    if (const auto key = FindCovering(row, col); key && lists_.at(*key).openOnClick)
        EditCell(row, col);
}

} // namespace kestrane
