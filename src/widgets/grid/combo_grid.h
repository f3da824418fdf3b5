/// A grid whose cells or columns can offer a drop-down list.
#pragma once

#include "widgets/grid/grid_view.h"

#include <QStringList>

#include <map>
#include <optional>

namespace kestrane {

enum class ComboStyle { Editable = 2, ListOnly = 3 };

/// As a row: every row.
inline constexpr int kAllRows = -1;

class CComboGridCtrl : public GridView {
    Q_OBJECT

public:
    using GridView::GridView;

    /// Replaces the list that covers the cell, even when that is its column's. No `items` only removes.
    void SetComboList(int row, int col, const std::optional<QStringList>& items,
                      ComboStyle style = ComboStyle::ListOnly, bool openOnClick = true);
    void SetColumnComboList(int col, const QStringList& items, ComboStyle style = ComboStyle::ListOnly,
                            bool openOnClick = true);
    void RemoveColumnCombo(int col);
    bool HasComboList(int row, int col) const;
    /// Where the cell's text stands in its list, or -1.
    int GetComboIndex(int row, int col) const;
    void AddComboItem(int row, int col, const QString& text);
    /// Opens the cell's editor, with the caret behind the text.
    void EditCell(int row, int col);

    /// The lists of single cells go with them; those of columns stay.
    void DeleteAllItems() override;

protected:
    QWidget* CreateCellEditor(int row, int col, QWidget* parent) override;
    void OnCellClicked(int row, int col) override;

private:
    struct ComboList {
        QStringList items;
        ComboStyle style = ComboStyle::Editable;
        bool openOnClick = true;
        int serial = 0; ///< Of a cell's and its column's list, the older one counts.
    };
    using Key = std::pair<int, int>;

    std::optional<Key> FindCovering(int row, int col) const;

    std::map<Key, ComboList> lists_;
    int nextSerial_ = 0;
};

} // namespace kestrane
