/*
 * Lists a schedule's bars in a grid and exports that grid as it stands to a workbook. The
 * constructor fixes the column order, which SetRows relies on when it fills rows by position. Form
 * 2 also gathers the weights by size while the bars are listed and appends a row for each size.
 */
#include "barlist/ui/rebar_detail_view.h"

#include "base/number_format.h"
#include "platform/strings.h"
#include "rebar/shape_codes.h"
#include "widgets/grid/grid.h"
#include "widgets/report/report_manager.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrane {
namespace {

constexpr int kSegmentColumns = 7;
// Indexed by segment column, so it needs at least kSegmentColumns letters.
const QString kSegmentNames = u"ABCDEFG"_s;

} // namespace

CSubViewRebarDetail::CSubViewRebarDetail(int form, const QString& title, QWidget* parent)
    : QDialog(parent), form_(form), grid_(new KtGridCtrl(this))
{
    setWindowTitle(title);
    grid_->setObjectName(u"grid"_s);
    grid_->CreateGrid({});
    for (const auto& [heading, width] :
         {std::pair{u"No"_s, 40}, {u"부호"_s, 45}, {u"부재명"_s, 90}, {u"규격"_s, 70}, {u"형번"_s, 60}})
        grid_->AddColumn(heading, width);
    for (int i = 0; i < kSegmentColumns; ++i)
        grid_->AddColumn(QString(kSegmentNames[i]), 55);
    for (const auto& [heading, width] : {std::pair{u"길이"_s, 60}, {u"수량"_s, 50}, {u"중량 (Kg)"_s, 80}})
        grid_->AddColumn(heading, width);
    auto* excel = new QPushButton(u"엑셀출력"_s, this);
    excel->setObjectName(u"excel"_s);
    auto* close = new QPushButton(u"종료"_s, this);
    close->setObjectName(u"close"_s);
    connect(excel, &QPushButton::clicked, this, [this] { ExportToExcel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(excel);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(1000, 600);
}

void CSubViewRebarDetail::SetRows(const std::vector<DwgRebarRow>& rows)
{
    grid_->DeleteNonFixedRows();
    UcBarSizeArray sizes;
    for (const DwgRebarRow& bar : rows) {
        // The texts follow the columns: 5 leading, 7 segments and 3 closing ones make 15, and a
        // value added here needs its heading in the constructor.
        QStringList texts{QString(), bar.mark, bar.name, FormatBarSize(bar.barSize),
                          ShapeCodeToText(bar.shapeCode)};
        // GetSegment counts from 1, so 1 to 7 fill A to G; a zero length leaves a blank cell.
        for (int i = 1; i <= kSegmentColumns; ++i) {
            const int length = bar.geometry.GetSegment(i);
            texts << (length != 0 ? QString::number(length) : QString());
        }
        texts << FormatThousands(bar.length) << FormatThousands(bar.quantity) << FormatThousands(bar.weight);
        const int row = grid_->AppendRow(texts);
        // The number is the row's own index, known only once the row is appended, hence the empty
        // first text.
        grid_->PutText(row, 0, QString::number(row));
        sizes.Add(bar.barSize, bar.weight);
    }
    if (form_ != 2)
        return;
    // Form 2: the weight of each size below the bars.
    for (const UcBarSize& size : sizes) {
        const int row = grid_->InsertRow();
        grid_->PutText(row, 3, FormatBarSize(size));
        // The summed weight is carried in the size's spare field and goes into the last column,
        // 14, under the bars' weights.
        grid_->PutText(row, grid_->GetColumnCount() - 1, FormatThousands(size.spare));
    }
}

bool CSubViewRebarDetail::ExportToExcel(const QString& savePath)
{
    CReportManager reports;
    return reports.ExportGridToExcel(*grid_, windowTitle(), 1, false, savePath);
}

} // namespace kestrane
