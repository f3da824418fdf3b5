/// The grid of the dialogs: texts that make room for themselves, colours, buttons, merges and row selection.
#pragma once

#include "widgets/grid/combo_grid.h"

#include <vector>

namespace kestrane {

/// Sizes are in pixels. A colour that is not valid stands for the grid's own.
class KtGridCtrl : public CComboGridCtrl {
    Q_OBJECT

public:
    struct Column {
        QString heading;
        int width = 0;
        Qt::Alignment format = kCellCentre;
    };

    using CComboGridCtrl::CComboGridCtrl;

    /// The usual list: one heading row over these columns, with whole rows selected.
    void CreateGrid(std::initializer_list<Column> columns);
    void AddColumn(const QString& heading, int width, Qt::Alignment format = kCellCentre);
    void InsertColumnAt(int col, const QString& heading, int width, Qt::Alignment format = kCellCentre);
    /// Inserts before `row`, or appends; returns the new row.
    int InsertRow(const QString& heading = {}, int row = kLast);
    /// Appends a row with one text for each column; returns it.
    int AppendRow(const QStringList& texts, Qt::Alignment format = kCellCentre);

    /// These three add rows and columns as needed.
    void PutTextFormat(int row, int col, const QString& text, Qt::Alignment format);
    void PutText(int row, int col, const QString& text);
    void FillRange(int row1, int col1, int row2, int col2, const QString& text);
    /// Writes 1, 2, ... into column 0, down to its first empty cell.
    void NumberRows();

    void SetCellTextColor(int row, int col, const QString& text, const QColor& color);
    /// Without `back` the background stays as it is.
    void SetCellColors(int row, int col, const QColor& back, const QColor& text = {});
    void SetRowColors(int row, const QColor& back, const QColor& text = {});
    void SetRangeColors(int row1, int col1, int row2, int col2, const QColor& back, const QColor& text = {});
    /// A `height` of -1 keeps the size; `angle` is in radians.
    void SetCellFont(int row, int col, int height, bool bold, double angle = 0, bool underline = false);
    void SetCellMargin(int row, int col, int margin);
    void SetCellEditable(int row, int col, bool editable, const QColor& lockedBack = {});
    void SetRangeReadOnly(int row1, int col1, int row2, int col2);
    void AddCellState(int row, int col, unsigned bits);
    void SetCellPicture(int row, int col, const QPixmap& picture,
                        QPoint offset = {kPictureCentred, kPictureCentred});

    void MakeComboCell(int row, int col);
    void SetCellCombo(int row, int col, const QStringList& items, ComboStyle style = ComboStyle::ListOnly);

    /// A button cell whose text is "F:" and a colour number shows that colour.
    void SetCellButton(int row, int col, bool on = true);
    bool IsCellButton(int row, int col) const;
    /// For a handler of `CellClicked`: whether the click hit the button. The button comes up again.
    bool TakeCellButtonPress(int row, int col);
    void SetCellButtonPicture(int row, int col, const QPixmap& picture,
                              QPoint offset = {kPictureCentred, kPictureCentred});
    void SetCellButtonFrame(int row, int col, bool framed);

    void MergeCellRange(int row1, int col1, int row2, int col2);
    CellMergeState GetCellMergeState(int row, int col) const;
    CellRange GetCellMergeRange(int row, int col) const;

    /// Gives `col` the width that the others leave, now and whenever the grid is resized.
    void StretchColumnToFit(int col = kLast);
    /// Stretches one column to the grid's width and the last row to its height.
    void StretchToFit();
    void ShowGridScrollBar(Qt::Orientations bars, bool show);

    /// An input row is an empty last row that is never reported as selected.
    void SetLastRowIsInput(bool input) { lastRowIsInput_ = input; }
    /// `row` may be `kAllRows`. Deselecting clears the whole selection. No signal is sent.
    void SelectRow(int row, bool select = true, bool add = false);
    /// Ascending; merged cells do not count.
    std::vector<int> GetSelectedRows() const;
    /// Clicks a cell that is in view as the user would; (-1, -1) clears the selection.
    void ClickCell(int row, int col);

    /// What a resize stretches: 0 nothing, above 0 the last column, below 0 the column of that number.
    int m_nStretchColumn = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void OnRowsChanged() override;

private:
    void ForEachCell(CellRange range, const std::function<void(int, int)>& visit);
    void Decorate(int row, int col, const std::function<void(CellDecoration&)>& change);
    int WidthLeftFor(int col);
    void StretchColumn();
    void StretchLastRow();
    bool HasSpareRow() const;

    std::optional<int> fittedColumn_;
    std::optional<int> heightBeforeStretch_;
    bool lastRowIsInput_ = false;
    bool stretching_ = false;
};

} // namespace kestrane
