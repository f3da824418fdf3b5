/*
 * Fills, decorates, merges, stretches and selects the cells of the dialogs' grid. Most setters
 * fetch the cell with Touch and change its record, while PutTextFormat first enlarges the grid to
 * hold the cell. Range methods run a single-cell method through ForEachCell. The stretching
 * methods share three pieces of state: the column to refit on a resize, the last row's height
 * before it was stretched, and a flag that stops resizeEvent from starting another stretch inside
 * one.
 */
#include "widgets/grid/grid.h"

#include "widgets/grid/grid_model.h"

#include <QScopedValueRollback>

#include <numeric>
#include <set>

namespace kestrane {
namespace {

/// For the last column or row when the others leave it no room.
constexpr int kOverflowSize = 100;
constexpr int kLeastStretchedHeight = 20;

} // namespace

void KtGridCtrl::CreateGrid(std::initializer_list<Column> columns)
{
    // Column lists survive this call, so lists set with SetColumnComboList before CreateGrid still
    // apply to the new columns.
    DeleteAllItems();
    SetFixedRowCount(1);
    SetListMode(true);
    for (const Column& column : columns)
        AddColumn(column.heading, column.width, column.format);
}

void KtGridCtrl::AddColumn(const QString& heading, int width, Qt::Alignment format)
{
    InsertColumnAt(GetColumnCount(), heading, width, format);
}

void KtGridCtrl::InsertColumnAt(int col, const QString& heading, int width, Qt::Alignment format)
{
    // A position outside the present columns appends instead of failing.
    if (col < 0 || col > GetColumnCount())
        col = GetColumnCount();
    InsertColumns(col, 1);
    PutTextFormat(0, col, heading, format);
    SetColumnWidth(col, width);
}

int KtGridCtrl::InsertRow(const QString& heading, int row)
{
    if (row < 0 || row > GetRowCount())
        row = GetRowCount();
    InsertRows(row, 1);
    SetItemText(row, 0, heading);
    return row;
}

int KtGridCtrl::AppendRow(const QStringList& texts, Qt::Alignment format)
{
    const int row = InsertRow();
    // More texts than columns widen the grid, because PutTextFormat adds the columns it needs.
    for (int col = 0; col < texts.size(); ++col)
        PutTextFormat(row, col, texts[col], format);
    return row;
}

void KtGridCtrl::PutTextFormat(int row, int col, const QString& text, Qt::Alignment format)
{
    if (row < 0 || col < 0)
        return;
    // The max means the grid only ever grows here; a cell inside it leaves both counts as they
    // are.
    SetColumnCount(std::max(col + 1, GetColumnCount()));
    SetRowCount(std::max(row + 1, GetRowCount()));
    GridCell& cell = *Touch(row, col);
    cell.text = text;
    cell.format = format;
}

void KtGridCtrl::PutText(int row, int col, const QString& text)
{
    PutTextFormat(row, col, text, kCellLeft);
}

void KtGridCtrl::ForEachCell(CellRange range, const std::function<void(int, int)>& visit)
{
    // Open ends are resolved once, before the first visit, so a visit that enlarges the grid does
    // not lengthen the walk. A range whose end lies before its start visits nothing.
    const int lastRow = range.row2 == kLast ? GetRowCount() - 1 : range.row2;
    const int lastColumn = range.col2 == kLast ? GetColumnCount() - 1 : range.col2;
    for (int row = range.row1; row <= lastRow; ++row) {
        for (int col = range.col1; col <= lastColumn; ++col)
            visit(row, col);
    }
}

void KtGridCtrl::FillRange(int row1, int col1, int row2, int col2, const QString& text)
{
    // Fixed ends beyond the grid enlarge it, while kLast stops at its present edge.
    ForEachCell({row1, col1, row2, col2},
                [&](int row, int col) { PutTextFormat(row, col, text, kCellCentre); });
}

void KtGridCtrl::NumberRows()
{
    // Column 0 must already hold some text in each row to be numbered, since the first empty one
    // ends the loop. The invalid colour also returns the numbers to the grid's own text colour.
    for (int row = 1; !GetItemText(row, 0).isEmpty(); ++row)
        SetCellTextColor(row, 0, QString::number(row), {});
}

void KtGridCtrl::SetCellTextColor(int row, int col, const QString& text, const QColor& color)
{
    SetItemText(row, col, text);
    SetCellColors(row, col, {}, color);
}

void KtGridCtrl::SetCellColors(int row, int col, const QColor& back, const QColor& text)
{
    if (GridCell* cell = Touch(row, col)) {
        // The two colours differ here: an invalid background leaves the old one, an invalid text
        // colour resets the cell to the grid's.
        if (back.isValid())
            cell->backColor = back;
        cell->textColor = text;
    }
}

void KtGridCtrl::SetRowColors(int row, const QColor& back, const QColor& text)
{
    if (row >= 0)
        SetRangeColors(row, 0, row, kLast, back, text);
}

void KtGridCtrl::SetRangeColors(int row1, int col1, int row2, int col2, const QColor& back,
                                const QColor& text)
{
    ForEachCell({row1, col1, row2, col2}, [&](int row, int col) { SetCellColors(row, col, back, text); });
}

void KtGridCtrl::Decorate(int row, int col, const std::function<void(CellDecoration&)>& change)
{
    if (GridCell* cell = Touch(row, col)) {
        // Decorations are shared and constant, so a change works on a copy and swaps the pointer.
        // Other cells holding the same decoration keep their look.
        CellDecoration decoration = cell->decoration ? *cell->decoration : CellDecoration{};
        change(decoration);
        cell->decoration = std::make_shared<const CellDecoration>(std::move(decoration));
    }
}

void KtGridCtrl::SetCellFont(int row, int col, int height, bool bold, double angle, bool underline)
{
    Decorate(row, col, [&](CellDecoration& look) {
        // The first call starts from the grid's font and later ones from the cell's own, so a
        // family or size set before is kept. The cell no longer follows a later change of the
        // grid's font.
        if (!std::exchange(look.hasFont, true))
            look.font = font();
        // Both 0 and -1 keep the size. Other negative heights count by their amount, so -12 gives
        // 12 pixels.
        if (height != -1 && height != 0)
            look.font.setPixelSize(std::abs(height));
        look.font.setBold(bold);
        look.font.setUnderline(underline);
        look.textAngle = angle;
    });
}

void KtGridCtrl::SetCellPicture(int row, int col, const QPixmap& picture, QPoint offset)
{
    Decorate(row, col, [&](CellDecoration& look) {
        look.picture = picture;
        look.pictureOffset = offset;
    });
}

void KtGridCtrl::SetCellMargin(int row, int col, int margin)
{
    if (GridCell* cell = Touch(row, col))
        cell->margin = margin;
}

void KtGridCtrl::SetCellEditable(int row, int col, bool editable, const QColor& lockedBack)
{
    if (GridCell* cell = Touch(row, col)) {
        // Either way the previous background is lost: unlocking resets it to the grid's, and
        // locking without a colour does the same.
        cell->backColor = editable ? QColor() : lockedBack;
        cell->state = editable ? cell->state & ~kCellReadOnly : cell->state | kCellReadOnly;
    }
}

void KtGridCtrl::SetRangeReadOnly(int row1, int col1, int row2, int col2)
{
    ForEachCell({row1, col1, row2, col2}, [&](int row, int col) { AddCellState(row, col, kCellReadOnly); });
}

void KtGridCtrl::AddCellState(int row, int col, unsigned bits)
{
    // Bits are only added here; SetCellEditable and SetCellButton are the ways to clear the
    // read-only and button bits.
    if (GridCell* cell = Touch(row, col))
        cell->state |= bits;
}

void KtGridCtrl::MakeComboCell(int row, int col)
{
    if (GridCell* cell = Touch(row, col))
        cell->combo = true;
}

void KtGridCtrl::SetCellCombo(int row, int col, const QStringList& items, ComboStyle style)
{
    SetComboList(row, col, items, style);
    // The mark makes the drop-down arrow appear at once, rather than after the first editor has
    // been opened.
    MakeComboCell(row, col);
}

void KtGridCtrl::SetCellButton(int row, int col, bool on)
{
    if (GridCell* cell = Touch(row, col)) {
        cell->state = on ? cell->state | kCellButton : cell->state & ~kCellButton;
        // Switching the button on or off also drops the combo mark and any press not yet taken. A
        // list set for the cell stays in place.
        cell->combo = false;
        cell->pressed = false;
    }
}

bool KtGridCtrl::IsCellButton(int row, int col) const
{
    const GridCell* cell = GetCell(row, col);
    return cell && (cell->state & kCellButton);
}

bool KtGridCtrl::TakeCellButtonPress(int row, int col)
{
    // Reading the press clears it, so one press is reported once. The button check comes first and
    // keeps Touch away from cells that do not exist.
    return IsCellButton(row, col) && std::exchange(Touch(row, col)->pressed, false);
}

void KtGridCtrl::SetCellButtonPicture(int row, int col, const QPixmap& picture, QPoint offset)
{
    // A null picture turns the cell back into an ordinary one instead of leaving an empty button.
    SetCellButton(row, col, !picture.isNull());
    SetCellPicture(row, col, picture, offset);
}

void KtGridCtrl::SetCellButtonFrame(int row, int col, bool framed)
{
    if (IsCellButton(row, col))
        Touch(row, col)->framed = framed;
}

void KtGridCtrl::MergeCellRange(int row1, int col1, int row2, int col2)
{
    // Single cells, reversed ranges and negative starts are ignored.
    if (row1 > row2 || col1 > col2 || (row1 == row2 && col1 == col2) || row1 < 0 || col1 < 0)
        return;
    // Empties all cells but the first, so the merged area shows one text. It also adds rows and
    // columns the range needs before Merge gets it.
    ForEachCell({row1, col1, row2, col2}, [&](int row, int col) {
        if (row != row1 || col != col1)
            PutTextFormat(row, col, {}, kCellCentre);
    });
    Cells().Merge({row1, col1, row2, col2});
    InvalidateLayout();
}

CellMergeState KtGridCtrl::GetCellMergeState(int row, int col) const
{
    if (!GetCellMergeRange(row, col).IsValid())
        return CellMergeState::Plain;
    // A covered cell stores its way to the first cell in toFirst; the first one has a null value
    // there.
    return GetCell(row, col)->toFirst.isNull() ? CellMergeState::First : CellMergeState::Covered;
}

CellRange KtGridCtrl::GetCellMergeRange(int row, int col) const
{
    return Cells().MergedRange(row, col);
}

int KtGridCtrl::WidthLeftFor(int col)
{
    const std::vector<int>& widths = Cells().widths;
    // For a client width of 400 and columns of 100, 150 and 80, the last may take 400 - (330 - 80)
    // = 150. The result is zero or negative when the others fill the grid.
    return ClientSize().width() - (std::accumulate(widths.begin(), widths.end(), 0) - GetColumnWidth(col));
}

void KtGridCtrl::StretchColumnToFit(int col)
{
    // Stored before kLast is resolved, so that a later resize fits whichever column is last by
    // then.
    fittedColumn_ = col;
    const QScopedValueRollback stretching(stretching_, true);
    if (col == kLast)
        col = GetColumnCount() - 1;
    if (const int width = WidthLeftFor(col); width > 0)
        SetColumnWidth(col, width);
}

void KtGridCtrl::StretchColumn()
{
    const int last = GetColumnCount() - 1;
    // A setting of -2 picks column 2; 0 and positive settings pick the last column.
    const int col = m_nStretchColumn < 0 ? -m_nStretchColumn : last;
    if (const int width = WidthLeftFor(col); width > 0)
        SetColumnWidth(col, width);
    else
        SetColumnWidth(last, kOverflowSize);
}

void KtGridCtrl::StretchLastRow()
{
    const int last = GetRowCount() - 1;
    if (last < GetFixedRowCount())
        return;
    const std::vector<int>& heights = Cells().heights;
    // In a client height of 300 with three rows of 20, the last gets 300 - 40 = 260. If only 5
    // were left it would get 20, and with nothing left kOverflowSize.
    const int height = ClientSize().height() - std::accumulate(heights.begin(), heights.end() - 1, 0);
    // Only the first stretch records the height. A second one would otherwise record the stretched
    // height as the original.
    heightBeforeStretch_ = heightBeforeStretch_.value_or(heights.back());
    SetRowHeight(last, height > 0 ? std::max(kLeastStretchedHeight, height) : kOverflowSize);
}

void KtGridCtrl::OnRowsChanged()
{
    // The stretched row may not be the last one much longer.
    if (const auto height = std::exchange(heightBeforeStretch_, std::nullopt))
        SetRowHeight(GetRowCount() - 1, *height);
}

void KtGridCtrl::StretchToFit()
{
    if (GetColumnCount() == 0)
        return;
    // Changing sizes can show or hide scroll bars and so resize the grid again; the flag makes
    // resizeEvent skip that nested call.
    const QScopedValueRollback stretching(stretching_, true);
    StretchLastRow();
    StretchColumn();
}

bool KtGridCtrl::HasSpareRow() const
{
    for (int col = 0; col < GetColumnCount(); ++col) {
        if (!GetItemText(GetRowCount() - 1, col).isEmpty())
            return false;
    }
    return true;
}

void KtGridCtrl::resizeEvent(QResizeEvent* event)
{
    CComboGridCtrl::resizeEvent(event);
    if (stretching_ || GetColumnCount() == 0)
        return;
    const QScopedValueRollback stretching(stretching_, true);
    // A layout resizes the grid after it was filled, and a last row that holds data must not balloon then.
    if (m_nStretchColumn != 0 && (heightBeforeStretch_ || (lastRowIsInput_ && HasSpareRow())))
        StretchLastRow();
    // A column chosen by StretchColumnToFit takes precedence over m_nStretchColumn, which still
    // decides whether the last row may stretch.
    if (fittedColumn_)
        StretchColumnToFit(*fittedColumn_);
    else if (m_nStretchColumn != 0)
        StretchColumn();
}

void KtGridCtrl::ShowGridScrollBar(Qt::Orientations bars, bool show)
{
    const auto policy = show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (bars & Qt::Horizontal)
        setHorizontalScrollBarPolicy(policy);
    if (bars & Qt::Vertical)
        setVerticalScrollBarPolicy(policy);
}

void KtGridCtrl::SelectRow(int row, bool select, bool add)
{
    const int first = row == kAllRows ? GetFixedRowCount() : row;
    // With 10 rows, one of them fixed, kAllRows covers rows 1 to 9, or 1 to 8 when the last is an
    // input row.
    const int last = row == kAllRows ? GetRowCount() - (lastRowIsInput_ ? 2 : 1) : row;
    const QModelIndex from = model()->index(first, GetFixedColumnCount());
    const QModelIndex to = model()->index(last, GetColumnCount() - 1);
    ChangeSelectionQuietly([&] {
        if (!select || !add)
            clearSelection();
        // Stands after the clearing, so deselecting, or selecting a row that does not qualify, can
        // still empty the selection. A grid without data rows has first above last and ends here
        // too.
        if (!select || first < GetFixedRowCount() || first > last || !from.isValid() || !to.isValid())
            return;
        selectionModel()->select({from, to}, QItemSelectionModel::Select);
        // The focus moves only when the row replaces the selection, not when it is added to it.
        if (!add)
            SetFocusCell(first, from.column());
    });
}

std::vector<int> KtGridCtrl::GetSelectedRows() const
{
    const int lastRow = GetRowCount() - (lastRowIsInput_ ? 2 : 1);
    // The set removes rows that occur in several selection ranges and puts them in order.
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = std::max(range.top(), GetFixedRowCount()); row <= std::min(range.bottom(), lastRow);
             ++row) {
            for (int col = std::max(range.left(), GetFixedColumnCount()); col <= range.right(); ++col) {
                // One selected plain cell is enough for its row; a row whose selected cells are
                // all merged is left out.
                if (GetCellMergeState(row, col) == CellMergeState::Plain)
                    rows.insert(row);
            }
        }
    }
    return {rows.begin(), rows.end()};
}

void KtGridCtrl::ClickCell(int row, int col)
{
    if (row == -1 && col == -1)
        ChangeSelectionQuietly([&] { selectionModel()->clear(); });
    else if (IsCellVisible(row, col))
        Click(row, col);
}

} // namespace kestrane
