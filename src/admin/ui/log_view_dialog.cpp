#include "admin/ui/log_view_dialog.h"

#include "admin/ui/period_dialog.h"
#include "platform/program_language.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"
#include "widgets/report/report_manager.h"
#include "widgets/windows/message_boxes.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QColor kRefusedText(0xC0, 0x00, 0x00);

struct LogColumn {
    QStringView heading;
    int width;
};

constexpr LogColumn kLoginColumns[] = {{u"No.", 29},    {u"DATE", 100},   {u"IP ADDRESS", 200},
                                       {u"LOGIN", 150}, {u"LOGOUT", 150}, {u"NOTE", 200}};
constexpr LogColumn kWorkColumns[] = {{u"No.", 29},      {u"DATE", 107},     {u"IP ADDRESS", 200},
                                      {u"PROJECT", 180}, {u"DWG FILE", 200}, {u"작업내용", 100}};
constexpr int kNoteColumn = 5;
constexpr int kEmptyColumnWidth = 20;

} // namespace

CLogViewDlg::CLogViewDlg(SiteServerData& data, int accountId, LogKind kind, UnixTime start, UnixTime end,
                         QWidget* parent)
    : QDialog(parent), data_(data), accountId_(accountId), kind_(kind), start_(start), end_(end),
      title_(MakeLabel("title", kind == LogKind::Login ? u"로그인 LOG DATA"_s : u"도면작업 LOG DATA"_s)),
      period_(MakeLabel("period")), grid_(Make<CSubGridWnd2>("logs"))
{
    setWindowTitle(LabelText("Log Viewer"));
    auto* setPeriod = Make<KtButtonST>("setPeriod", u"기간설정 .."_s);
    auto* excel = Make<KtButtonST>("excelOut", LabelText("Excel Out"));
    auto* close = Make<KtButtonST>("close", u"종료"_s);
    connect(setPeriod, &QPushButton::clicked, this, &CLogViewDlg::ChoosePeriod);
    connect(excel, &QPushButton::clicked, this, [this] { ExportToExcel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &GridView::CellEdited, this, &CLogViewDlg::OnCellEdited);
    setLayout(
        Column({Row({title_, Stretch(), period_, setPeriod}), Grow(grid_), Row({excel, Stretch(), close})}));
    resize(900, 640);
    MakeColumns();
    Reload();
}

QString CLogViewDlg::PeriodText() const
{
    return period_->text();
}

void CLogViewDlg::MakeColumns()
{
    grid_->DeleteAllItems();
    grid_->SetFixedRowCount(1);
    grid_->SetListMode(false);
    grid_->SetEditable(kind_ == LogKind::Login);
    grid_->m_nStretchColumn = 0;
    for (const LogColumn& column :
         kind_ == LogKind::Login ? std::span(kLoginColumns) : std::span(kWorkColumns))
        grid_->AddColumn(TranslateLines(kLabelContext, column.heading.toString()), column.width);
    grid_->AddColumn({}, kEmptyColumnWidth);
}

void CLogViewDlg::Reload()
{
    period_->setText(FormatPeriodText(start_, end_));
    grid_->ClearRows();
    const auto rows = kind_ == LogKind::Login ? ReadLoginLog(data_, accountId_, start_, end_)
                                              : ReadDrawingWorkLog(data_, accountId_, start_, end_);
    // A read that failed leaves the list empty.
    int number = 0;
    for (const LogRow& log : rows.value_or(std::vector<LogRow>{})) {
        QStringList texts = {QString::number(++number)};
        texts += log.cells.mid(0, CSubGridWnd2::kRowTexts - 1);
        const int row = grid_->AddRow(texts);
        grid_->SetItemData(row, 0, log.id);
        if (log.cells.size() >= CSubGridWnd2::kRowTexts)
            grid_->PutTextFormat(row, kNoteColumn, log.cells[CSubGridWnd2::kRowTexts - 1], kCellLeft);
        for (int col = 0; col < grid_->GetColumnCount(); ++col) {
            const bool note = kind_ == LogKind::Login && col == kNoteColumn;
            grid_->SetCellEditable(row, col, note, note ? QColor() : QColor(Qt::white));
        }
        // A wrong password or a lock stands apart from the logins; its note stays as the user may edit it.
        if (log.refused)
            grid_->SetRangeColors(row, 0, row, kNoteColumn - 1, QColor(Qt::white), kRefusedText);
    }
}

void CLogViewDlg::OnCellEdited(int row, int col)
{
    if (kind_ != LogKind::Login || col != kNoteColumn)
        return;
    const QVariant id = grid_->GetItemData(row, 0);
    // A failed write leaves the text shown; the server keeps its note.
    if (id.isValid())
        WriteLoginNote(data_, id.toInt(), grid_->GetItemText(row, col));
}

void CLogViewDlg::ChoosePeriod()
{
    UnixTime start = start_;
    UnixTime end = end_;
    CSetDateDlg dialog(this);
    dialog.start = &start;
    dialog.end = &end;
    if (dialog.exec() != QDialog::Accepted)
        return;
    start_ = start;
    end_ = end;
    Reload();
}

bool CLogViewDlg::ExportToExcel(const QString& savePath)
{
    if (!AskYesNo(this, std::nullopt, u"Excel로 출력합니다."_s))
        return false;
    CReportManager reports;
    return reports.ExportGridToExcel(*grid_, title_->text(), 1, false, savePath);
}

} // namespace kestrane
