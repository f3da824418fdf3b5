/*
 * Shows the table in a grid whose row 0 and column 0 hold the headings, so table cell (r, c)
 * stands at grid cell (r + 1, c + 1). Turning leaves the table alone: it flips a flag and lays the
 * grid out anew, with rows and columns exchanged on the way. Laying out sets the counts, headings
 * and first widths, then fills in the texts, merges the cells and widens the columns, in that
 * order. Copying takes its text from the grid, while the workbook is written from the table.
 */
#include "utilities/ui/table_copy_window.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/strings.h"
#include "platform/workbook/cell.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

namespace kestrane {

namespace {

constexpr int kNumberColumnWidth = 35;
// Column width given to a cell that is as wide as it is high.
constexpr double kWidthPerHeight = 30;
/// Beside a text in its cell, as the grid draws it.
constexpr int kTextPadding = 12;
constexpr QSize kWindowSize{980, 720};
const QString kSheetName = u"sheet"_s;

} // namespace

CUtilGridCopyDlg::CUtilGridCopyDlg(UcGridTable table, QWidget* parent)
    : QDialog(parent), table_(std::move(table)), grid_(new KtGridCtrl(this)),
      keepMerged_(new QCheckBox(u"병합셀 유지"_s, this))
{
    setWindowTitle(u"도표 엑셀출력"_s);
    resize(kWindowSize);
    grid_->setObjectName(u"grid"_s);
    keepMerged_->setObjectName(u"keepMerged"_s);
    keepMerged_->setChecked(true);
    QPushButton* transpose = MakeButton("transpose", u"행/열 반전"_s);
    QPushButton* copy = MakeButton("copy", u"선택 복사"_s);
    QPushButton* excel = MakeButton("excel", u"엑셀 출력"_s);
    QPushButton* close = MakeButton("close", u"종료"_s);
    setLayout(
        Column({Grow(grid_), Row({transpose, copy, new QLabel(u"* 복사 후 엑셀에서 '붙여넣기' "_s, this),
                                  Stretch(), keepMerged_, excel, close})}));
    LayOut();
    connect(transpose, &QPushButton::clicked, this, &CUtilGridCopyDlg::Transpose);
    connect(copy, &QPushButton::clicked, this, &CUtilGridCopyDlg::CopySelection);
    // The lambda drops the button's checked flag, so the default empty path applies.
    connect(excel, &QPushButton::clicked, this, [this] { ExportToWorkbook(); });
    connect(close, &QPushButton::clicked, this, &CUtilGridCopyDlg::reject);
}

void CUtilGridCopyDlg::Transpose()
{
    transposed_ = !transposed_;
    LayOut();
}

void CUtilGridCopyDlg::LayOut()
{
    int rows = table_.GetRowCount();
    int columns = table_.GetColumnCount();
    if (transposed_)
        std::swap(rows, columns);
    grid_->DeleteAllItems();
    grid_->SetRowCount(rows + 1);
    grid_->SetColumnCount(columns + 1);
    grid_->SetFixedRowCount(1);
    grid_->SetFixedColumnCount(1);
    grid_->SetListMode(false);
    grid_->SetColumnWidth(0, kNumberColumnWidth);
    for (int column = 1; column <= columns; ++column) {
        // The column is measured by its first cell alone, which for a turned table is the first
        // cell of the table row shown there.
        const std::optional<CellRect> rect =
            transposed_ ? table_.GetCellRect(column - 1, 0) : table_.GetCellRect(0, column - 1);
        // The width follows the cell's shape: 60 wide and 20 high gives 60 / 20 * 30 = 90. A cell
        // without height would divide by zero, so its column keeps the width it has.
        if (rect && rect->Height() > 0) {
            grid_->SetColumnWidth(column, static_cast<int>(rect->Width() / rect->Height() * kWidthPerHeight));
        }
        grid_->PutTextFormat(0, column, CellAddress(column, 0), kCellCentre);
    }
    for (int row = 1; row <= rows; ++row)
        grid_->PutTextFormat(row, 0, QString::number(row), kCellCentre);
    Fill();
}

void CUtilGridCopyDlg::Fill()
{
    for (const UcGridCell& cell : std::as_const(table_).Cells()) {
        const GridRange& range = cell.Range();
        int row = range.firstRow + 1;
        int column = range.firstColumn + 1;
        // The spans count the rows and columns beyond the first. Table rows 2 to 4 give a span of
        // 2 and, from grid row 3, a merge down to row 5.
        int rowSpan = range.lastRow - range.firstRow;
        int columnSpan = range.lastColumn - range.firstColumn;
        if (transposed_) {
            std::swap(row, column);
            std::swap(rowSpan, columnSpan);
        }
        QString text = table_.GetCellText(range.firstRow, range.firstColumn, true);
        // A line break inside a cell would split its row when the selection is pasted as text.
        text.replace(u'\n', u' ');
        grid_->PutTextFormat(row, column, text, kCellCentre);
        if (rowSpan > 0 || columnSpan > 0)
            grid_->MergeCellRange(row, column, row + rowSpan, column + columnSpan);
    }
    // Comes after the merging, because the fitting passes over cells merged across columns.
    FitColumnsToTexts();
    grid_->update();
}

void CUtilGridCopyDlg::FitColumnsToTexts()
{
    const QFontMetrics metrics = grid_->fontMetrics();
    for (int column = 1; column < grid_->GetColumnCount(); ++column) {
        // Starts from the width already set, so a column can only grow here.
        int widest = grid_->GetColumnWidth(column);
        for (int row = 1; row < grid_->GetRowCount(); ++row) {
            // A merged cell has the room of all its columns.
            const CellRange merged = grid_->GetCellMergeRange(row, column);
            // Cells merged only downwards still count, since they have just one column's room.
            if (merged.IsValid() && merged.col2 > merged.col1)
                continue;
            widest =
                std::max(widest, metrics.horizontalAdvance(grid_->GetItemText(row, column)) + kTextPadding);
        }
        grid_->SetColumnWidth(column, widest);
    }
}

void CUtilGridCopyDlg::CopySelection()
{
    const CellRange range = grid_->GetSelectedRange();
    if (!range.IsValid() || range.row2 < range.row1 || range.col2 < range.col1) {
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::SelectItemFirst),
                         MessageIcon::Warning);
        return;
    }
    QApplication::clipboard()->setText(grid_->GetSelectedText());
    ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::CopiedToClipboard),
                     MessageIcon::Information);
}

bool CUtilGridCopyDlg::ExportToWorkbook(const QString& path)
{
    return table_.ExportExcel(path, kSheetName, 0, keepMerged_->isChecked());
}

} // namespace kestrane
