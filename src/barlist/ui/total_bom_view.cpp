/*
 * Shows bar weights in tons, with a row for each entry that TotalBom makes and a column for each
 * bar size, inside a dialog with a banner, an Excel button and a Close button. Collect must run
 * before Fill, since the columns come from the sizes found, and the export takes the grid as Fill
 * left it. Cells are addressed by position: three leading columns, the sizes, the total, the note.
 */
#include "barlist/ui/total_bom_view.h"

#include "base/names.h"
#include "base/number_format.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "rebar/bar_size.h"
#include "widgets/controls/info_bar.h"
#include "widgets/grid/grid.h"
#include "widgets/report/report_manager.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrane {
namespace {

const QColor kHeadingBack(0xCF, 0xD7, 0xEB);
const QColor kHeadingText(0x32, 0x32, 0x32);
const QColor kBannerStart(0x1D, 0x2F, 0x4A);
const QColor kBannerText(0xFA, 0xFA, 0xFA);
constexpr int kBannerFontHeight = 35;
/// Between the Excel button and the banner's top and right edges, in pixels.
constexpr int kBannerButtonMargin = 5;
const QString kWindowTitle = u" 총물량 집계"_s;

struct FixedColumn {
    QString heading;
    int width;
};
const FixedColumn kLeadingColumns[] = {{u"No."_s, 37}, {u"도면명"_s, 250}, {u"구조물"_s, 70}};
constexpr int kSizeColumnWidth = 60;
constexpr int kNoteColumnWidth = 300;
// Equals the number of kLeadingColumns; a column added there moves this too.
constexpr int kFirstSizeColumn = 3;
/// The sizes' and the total's columns hold tons.
const QString kTonsUnit = u" (t)"_s;

} // namespace

CSubViewTotalBOM::CSubViewTotalBOM(QWidget* parent)
    : QWidget(parent), header_(new KtInfoBar(this)), grid_(new KtGridCtrl(this))
{
    header_->setObjectName(u"header"_s);
    grid_->setObjectName(u"grid"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(header_);
    layout->addWidget(grid_, 1);
    InitControls();
}

void CSubViewTotalBOM::InitControls()
{
    header_->SetMargin(5);
    header_->SetFont(u"Arial Black"_s, kBannerFontHeight);
    header_->SetTextColor(kBannerText);
    header_->SetGradient(Qt::Horizontal, kBannerStart, Qt::white);
    header_->SetText(LabelText("  TOTAL BOM"));
    grid_->SetEditable(false);
    grid_->SetListMode(true);
    grid_->ShowGridScrollBar(Qt::Horizontal | Qt::Vertical, true);
    connect(grid_, &GridView::SelectionChanged, this, [this](int row, int) { OnGridSelChanged(row); });
}

void CSubViewTotalBOM::Collect(const QStringList& drawingPaths, bool byStructure)
{
    // The progress display is held by this local, so it lasts until the totals are collected.
    const std::unique_ptr<Progress> progress = CurrentPrompts().BeginProgress(u"총물량 집계"_s, 0);
    progress->SetText(u"프로젝트의 부재별 총물량을 집계하고 있습니다."_s);
    totals_.Collect(drawingPaths, byStructure);
}

void CSubViewTotalBOM::Fill()
{
    // The grid is emptied with its columns, because the number of sizes can differ from one
    // collection to the next.
    grid_->DeleteAllItems();
    for (const FixedColumn& column : kLeadingColumns)
        grid_->AddColumn(column.heading, column.width);
    for (const UcBarSize& size : totals_.GetSizes())
        grid_->AddColumn(FormatBarSize(size) + kTonsUnit, kSizeColumnWidth);
    // With 4 sizes, the sizes take columns 3 to 6, the total 7 and the note 8.
    grid_->AddColumn(LabelText("TOTAL") + kTonsUnit, kSizeColumnWidth);
    grid_->AddColumn(u"비고"_s, kNoteColumnWidth);
    grid_->SetFixedRowCount(1);
    grid_->SetRowColors(0, kHeadingBack, kHeadingText);

    // The heading is row 0 by now, so the group rows number themselves from 1.
    for (const TotalRow& row : totals_.MakeRows())
        AddGroupRow(row);
    const int sizes = totals_.GetSizes().GetCount();
    // Without a size there is nothing to add up, and the summation row is left out.
    if (sizes > 0) {
        const int row = grid_->InsertRow();
        grid_->PutTextFormat(row, 1, u"TOTAL SUMMATION"_s, kCellCentre);
        const QStringList cells = totals_.MakeSummationCells();
        // The loop runs over the sizes, so cells needs an entry for each, in the order of the
        // columns.
        for (int i = 0; i < sizes; ++i)
            grid_->PutTextFormat(row, kFirstSizeColumn + i, cells[i], kCellCentre);
        grid_->PutTextFormat(row, kFirstSizeColumn + sizes, totals_.FormatSummationTotal(), kCellCentre);
    }
    // The filler row below, which no click selects.
    grid_->InsertRow();
    grid_->StretchToFit();
}

void CSubViewTotalBOM::AddGroupRow(const TotalRow& totalRow)
{
    const int row = grid_->InsertRow();
    const QString group = GetBarGroupName(totalRow.groupCode);
    grid_->PutTextFormat(row, 0, QString::number(row), kCellCentre);
    grid_->PutTextFormat(row, 1, totalRow.drawingName, kCellCentre);
    // A group code without a name shows as a dash.
    grid_->PutTextFormat(row, 2, group.isEmpty() ? u"-"_s : group, kCellCentre);
    for (int i = 0; i < totalRow.cells.size(); ++i)
        grid_->PutTextFormat(row, kFirstSizeColumn + i, totalRow.cells[i], kCellCentre);
    // The total goes right after the last cell, so it meets the TOTAL heading only while the row
    // has one cell for each size.
    grid_->PutTextFormat(row, kFirstSizeColumn + static_cast<int>(totalRow.cells.size()),
                         FormatDecimal(totalRow.tons, -3), kCellCentre);
}

void CSubViewTotalBOM::OnGridSelChanged(int row)
{
    // Column 1 holds the drawing name or the summation text, so an empty one marks the filler row.
    // The click on -1, -1 takes the selection off it, and row > 0 keeps the heading and a row of
    // -1 out of the test.
    if (row > 0 && grid_->GetItemText(row, 1).isEmpty())
        grid_->ClickCell(-1, -1);
}

CTotalManager::CTotalManager(QWidget* parent) : QDialog(parent), view_(new CSubViewTotalBOM(this))
{
    setWindowTitle(kWindowTitle);
    setObjectName(u"totalManager"_s);
    // The Excel button keeps to the top-right corner, on the view's banner; Close to the bottom-right one.
    auto* excel = new QPushButton(u"엑셀 출력"_s, &view_->Banner());
    excel->setObjectName(u"excel"_s);
    auto* onBanner = new QHBoxLayout(&view_->Banner());
    onBanner->setContentsMargins(0, kBannerButtonMargin, kBannerButtonMargin, 0);
    onBanner->addStretch(1);
    onBanner->addWidget(excel, 0, Qt::AlignTop);
    auto* close = new QPushButton(LabelText("&Close"), this);
    close->setObjectName(u"close"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The lambda drops the checked flag of clicked, so savePath keeps its empty default.
    connect(excel, &QPushButton::clicked, this, [this] { OnExcel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(1100, 640);
}

bool CTotalManager::OnExcel(const QString& savePath)
{
    CReportManager reports;
    return reports.ExportGridToExcel(view_->Grid(), windowTitle(), 1, false, savePath);
}

} // namespace kestrane
