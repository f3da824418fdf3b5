#include "dialogs/system-settings/color_rows_page.h"

#include "base/messages.h"
#include "platform/program_language.h"
#include "widgets/dialogs/color_dialog.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QPushButton>

namespace kestrane {
namespace {

/// A row of the grid is the data row before it, under the heading.
constexpr int kHeadingRows = 1;
constexpr int kNameMargin = 10;
constexpr int kSwatchMargin = 15;
constexpr int kByLayer = 0;
constexpr int kScrollBarRoom = 24;
constexpr int kShownRows = 16;
constexpr int kRowHeight = 22;

} // namespace

std::optional<int> AskColorIndex(QWidget* owner, int current)
{
    CAutoColorDlg dialog(current, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ColorIndex();
}

ColorRowsPage::ColorRowsPage(DrawingEnvironment& environment,
                             std::initializer_list<KtGridCtrl::Column> columns, QWidget* parent)
    : OptionPage(parent), environment_(environment), grid_(Make<KtGridCtrl>("colorRows")),
      setColor_(MakeButton("setColor", LabelText("Set Color"))), reset_(MakeButton("reset", u"초기화 (&i)"_s))
{
    grid_->CreateGrid(columns);
    int width = kScrollBarRoom;
    for (const KtGridCtrl::Column& column : columns)
        width += column.width;
    grid_->setMinimumSize(width, kShownRows * kRowHeight);
    grid_->SetListMode(true);
    grid_->SetEditable(false);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    setColor_->setEnabled(false);
    setLayout(Column({Grow(grid_), Row({Stretch(), setColor_, reset_})}));
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int column) { OnDoubleClick(row, column); });
    connect(grid_, &GridView::SelectionChanged, this,
            [this] { setColor_->setEnabled(!grid_->GetSelectedRows().empty()); });
    connect(setColor_, &QPushButton::clicked, this, [this] { OnSetColor(); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
}

void ColorRowsPage::Refill()
{
    grid_->DeleteNonFixedRows();
    for (int index = 0; index < GetRowCount(); ++index) {
        grid_->AppendRow(RowTexts(index));
        ShowRow(index);
    }
    grid_->SetCellMargin(kHeadingRows, 1, kNameMargin);
    grid_->StretchColumnToFit();
    setColor_->setEnabled(false);
}

void ColorRowsPage::ShowRow(int index)
{
    const int row = index + kHeadingRows;
    grid_->SetCellMargin(row, 1, kNameMargin);
    for (const int column : ColorColumns()) {
        grid_->SetCellMargin(row, column, kSwatchMargin);
        if (const int* color = ColorAt(index, column))
            grid_->SetCellColors(row, column, ColorOfIndex(*color));
    }
}

void ColorRowsPage::OnDoubleClick(int row, int column)
{
    const int index = row - kHeadingRows;
    const std::vector<int> columns = ColorColumns();
    if (index < 0 || std::ranges::find(columns, column) == columns.end())
        return;
    int* color = ColorAt(index, column);
    if (!color)
        return;
    if (const std::optional<int> chosen = AskColorIndex(this, *color)) {
        *color = *chosen;
        ShowRow(index);
        SetModified();
    }
}

void ColorRowsPage::OnSetColor()
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    const int first = ColorColumns().front();
    if (rows.empty() || !ColorAt(rows.front() - kHeadingRows, first))
        return;
    const std::optional<int> chosen = AskColorIndex(this, *ColorAt(rows.front() - kHeadingRows, first));
    // "By layer" is for one row at a time.
    if (!chosen || *chosen == kByLayer)
        return;
    for (const int row : rows) {
        for (const int column : ColorColumns()) {
            if (int* color = ColorAt(row - kHeadingRows, column))
                *color = *chosen;
        }
        ShowRow(row - kHeadingRows);
    }
    SetModified();
}

void ColorRowsPage::OnReset()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::ResetAllToDefaults)))
        return;
    ResetToDefaults();
    Refill();
    SetModified();
}

void ColorRowsPage::Export()
{
    environment_.ExportZip(this);
}

void ColorRowsPage::Import(bool)
{
    if (environment_.ImportZip(this))
        window()->close();
}

} // namespace kestrane
