/// The table view under every grid: cells, sizes, headings that stay in place, editing and its signals.
#pragma once

#include "base/number_rule.h"
#include "widgets/grid/grid_cell.h"

#include <QStringList>
#include <QTableView>

#include <functional>
#include <map>
#include <optional>

namespace kestrane {

class GridModel;

/// Rows and columns count from 0 and include the fixed ones. Operations on a missing cell do nothing.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);

    int GetRowCount() const;
    int GetColumnCount() const;
    int GetFixedRowCount() const;
    int GetFixedColumnCount() const;
    void SetRowCount(int count);
    void SetColumnCount(int count);
    /// These add rows or columns where the grid has fewer.
    void SetFixedRowCount(int count);
    void SetFixedColumnCount(int count);
    void DeleteRow(int row);
    void DeleteNonFixedRows();
    /// Leaves no rows and no columns, fixed or not.
    virtual void DeleteAllItems();

    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    int GetDefaultRowHeight() const;
    void SetRowHeight(int row, int height);
    void SetColumnWidth(int col, int width);

    const GridCell* GetCell(int row, int col) const;
    QString GetItemText(int row, int col) const;
    void SetItemText(int row, int col, const QString& text);
    QVariant GetItemData(int row, int col) const;
    void SetItemData(int row, int col, const QVariant& data);

    /// A new grid is not editable.
    void SetEditable(bool editable) { editable_ = editable; }
    bool IsEditable() const { return editable_; }
    /// In list mode a click selects the whole row.
    void SetListMode(bool listMode, bool singleRow = false);
    int GetFocusRow() const { return currentIndex().row(); }
    int GetFocusColumn() const { return currentIndex().column(); }
    /// Moves the focus and leaves the selection; no signal is sent.
    void SetFocusCell(int row, int col);
    void EnsureVisible(int row, int col);
    CellRange GetSelectedRange() const;
    bool IsCellSelected(int row, int col) const;
    /// The cell, or its merged range, in the coordinates of `contentsRect()`'s corner.
    QRect GetCellRect(int row, int col);
    /// The selected range, with tabs between the columns; Ctrl+C copies it.
    QString GetSelectedText() const;
    /// Opens the cell's editor, with the focus, as a click on the cell would.
    void EditCell(int row, int col);
    /// A text typed into a cell of the column below its headings that `rule` refuses, and that is none of
    /// `words` ("Auto"), is not taken: the user is told, by the column's heading, and the cell is edited
    /// again.
    void SetColumnNumberRule(int col, const NumberRule& rule, const QStringList& words = {})
    {
        numberColumns_[col] = {rule, words};
    }
    std::optional<NumberRule> GetColumnNumberRule(int col) const;
    /// For OK and Apply: the text of an open editor is taken as Enter takes it. False when the grid refuses
    /// it, or has refused a text that it has not told yet: the user is told now, and the cell is edited
    /// again.
    bool CommitOpenEditor();

    void doItemsLayout() override;

signals:
    /// Row and column are -1 beside the cells.
    void CellClicked(int row, int col);
    void CellDoubleClicked(int row, int col);
    void CellRightClicked(int row, int col);
    /// The user changed the selection; the cell is the one with the focus.
    void SelectionChanged(int row, int col);
    void DeletePressed(int row, int col);
    /// An edit has ended and the cell holds its text.
    void CellEdited(int row, int col);

protected:
    /// Subclasses may refuse further cells.
    virtual bool CanEditCell(int row, int col) const;
    /// False keeps the cell's text as it was, and reports no edit.
    virtual bool AcceptCellText(int row, int col, const QString& text);
    /// Tells the user once the editor has closed, or at once when OK or Apply asks first, then edits the cell
    /// again.
    void RefuseCellText(int row, int col, const QString& field, const NumberRule& rule);
    /// A line edit, or a combo box.
    virtual QWidget* CreateCellEditor(int row, int col, QWidget* parent);
    /// The user, or `Click`, has clicked a cell that is not fixed.
    virtual void OnCellClicked(int /*row*/, int /*col*/) {}
    virtual void OnRowsChanged() {}

    GridModel& Cells() const { return *model_; }
    /// The cell to change, or null; the grid is repainted afterwards.
    GridCell* Touch(int row, int col);
    void InsertRows(int row, int count);
    void InsertColumns(int col, int count);
    /// Sizes and merges reach the view together, so that filling a long grid stays linear.
    void InvalidateLayout();
    /// Runs `change` without sending `SelectionChanged`.
    void ChangeSelectionQuietly(const std::function<void()>& change);
    /// The room for all cells, fixed ones included.
    QSize ClientSize();
    bool IsCellVisible(int row, int col);
    /// Presses and releases the left button over the middle of the cell.
    void Click(int row, int col);

    using QTableView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegate;
    class Heading;

    struct Refusal {
        int row;
        int col;
        QString message;
    };

    QSize FixedSize() const;
    void ApplyLayout();
    void ApplySizes(QHeaderView& header, const std::vector<int>& sizes, int fixedCount);
    void ApplyMerges();
    void ReportSelection();
    /// `area` is one of the two heading strips or their corner.
    void PaintFixedCells(QWidget& area);
    QList<QPoint> FixedCellsIn(const QRect& rect);
    void ReportFixedCellClick(QWidget& area, const QMouseEvent& event);
    void Repaint();
    /// The refusal that is still to be told, if any; false when there was none, or its window has closed.
    bool TellRefusal();

    GridModel* model_;
    QWidget* corner_;
    QPersistentModelIndex pressedCell_;
    /// A click on a selected cell, to be edited when Qt has handled the release.
    QPersistentModelIndex clickedEdit_;
    bool editable_ = false;
    bool layoutValid_ = true;
    bool quiet_ = false;
    std::map<int, std::pair<NumberRule, QStringList>> numberColumns_;
    std::optional<Refusal> refusal_; ///< Until told; the cursor stays on the refused cell.
    bool selectionUnreported_ = false;
    bool mouseDown_ = false;
};

/// Takes the text of every open cell editor within `window` before its OK or Apply stores anything; false
/// when a grid refused one, which has then been told and is edited again.
bool CommitGridEdits(QWidget& window);

} // namespace kestrane
