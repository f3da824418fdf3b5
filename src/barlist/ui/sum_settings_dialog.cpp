/*
 * Edits the view settings of the quantity totals on working copies. OnInitDialog loads the
 * controls, first_, last_ and workerId_ from settings_, the two choosers change only those members
 * and the labels, and Validate writes everything back on OK, so cancelling leaves settings_ as it
 * was. Both references given to the constructor must outlive the dialog.
 */
#include "barlist/ui/sum_settings_dialog.h"

#include "admin/ui/period_dialog.h"
#include "admin/ui/worker_chooser.h"
#include "base/date_text.h"
#include "server/site_server_data.h"
#include "server/work_state.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// The list position is stored as SumPeriod::dateKind, so reordering these names would change what
// a stored setting means.
const QStringList kDateKindNames = {u"가공요청일"_s, u"입고일자 (입고완료)"_s, u"입고일자"_s};

QStringList StateFilterNames()
{
    QStringList names;
    // The position in the list is the filter's number, from 0 to kWorkStateFilterCount - 1.
    for (int kind = 0; kind < kWorkStateFilterCount; ++kind)
        names << GetWorkStateFilterName(kind);
    return names;
}

/// A period not yet chosen runs through the current month.
std::pair<UnixTime, UnixTime> DefaultPeriod()
{
    // Both ends are local midnights: opened on 17 March, it gives 1 March 00:00 to 17 March 00:00.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    return {QDateTime(first, QTime(0, 0)).toSecsSinceEpoch(),
            QDateTime(today, QTime(0, 0)).toSecsSinceEpoch()};
}

} // namespace

QString FormatWorkerFilterText(const SiteServerData& data, int workerId)
{
    if (workerId == 0)
        return u"전체 작업자"_s;
    const WorkerRow* worker = data.workers.Find(workerId);
    return worker ? worker->name : QString::number(workerId);
}

CSetSumViewDlg::CSetSumViewDlg(SiteServerData& data, SumSettings& settings, QWidget* parent)
    : FormDialog(u"집계 설정"_s, parent), data_(data), settings_(settings),
      states_(MakeList("stateFilter", StateFilterNames())), dateKinds_(MakeList("dateKind", kDateKindNames)),
      periodOn_(MakeCheck("periodOn", u"기간 적용"_s)), periodText_(MakeLabel("periodText")),
      periodButton_(MakeButton("periodButton", u"기간설정 .."_s)),
      merge_(MakeCheck("mergeCells", u"건물 및 층 셀 병합"_s)), workerText_(MakeLabel("workerText")),
      workerButton_(MakeButton("workerButton", u"작업자 선택 .."_s)),
      allWorkers_(MakeButton("allWorkers", u"전체"_s))
{
    SetContent(Form({
        {u"작업상태"_s, states_},
        {u"일자 구분"_s, dateKinds_},
        {periodOn_, periodText_, periodButton_},
        {merge_},
        {u"작업자"_s, workerText_, Row({workerButton_, allWorkers_})},
    }));
    connect(periodButton_, &QPushButton::clicked, this, &CSetSumViewDlg::ChoosePeriod);
    connect(periodOn_, &QCheckBox::toggled, periodButton_, &QWidget::setEnabled);
    connect(workerButton_, &QPushButton::clicked, this, &CSetSumViewDlg::ChooseWorker);
    connect(allWorkers_, &QPushButton::clicked, this, [this] {
        workerId_ = 0;
        ShowWorker();
    });
}

void CSetSumViewDlg::OnInitDialog()
{
    const SumPeriod& period = settings_.period;
    states_->setCurrentIndex(std::clamp(period.stateFilter, 0, kWorkStateFilterCount - 1));
    // A stored value outside the list is brought to its nearest end: with 3 date kinds, 7 becomes
    // 2 and -1 becomes 0.
    dateKinds_->setCurrentIndex(std::clamp(period.dateKind, 0, static_cast<int>(kDateKindNames.size()) - 1));
    periodOn_->setChecked(period.periodOn);
    // toggled fires only on a change, so a box that starts and stays unticked would leave the
    // button enabled without this line.
    periodButton_->setEnabled(period.periodOn);
    // A start of 0 or less counts as no period yet, and the stored end is then ignored too.
    std::tie(first_, last_) = period.first > 0 ? std::pair{period.first, period.last} : DefaultPeriod();
    merge_->setChecked(settings_.mergeCells);
    workerId_ = settings_.workerId;
    ShowPeriod();
    ShowWorker();
}

bool CSetSumViewDlg::Validate()
{
    SumPeriod& period = settings_.period;
    period.stateFilter = states_->currentIndex();
    period.dateKind = dateKinds_->currentIndex();
    period.periodOn = periodOn_->isChecked();
    period.first = first_;
    period.last = last_;
    settings_.mergeCells = merge_->isChecked();
    settings_.workerId = workerId_;
    return true;
}

void CSetSumViewDlg::ChoosePeriod()
{
    CSetDateDlg dialog(this);
    // The chooser works through pointers, so it gets copies, and cancelling drops them.
    UnixTime first = first_;
    UnixTime last = last_;
    dialog.start = &first;
    dialog.end = &last;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Ends picked in reverse are swapped, so first_ does not exceed last_ after a choice.
    first_ = std::min(first, last);
    last_ = std::max(first, last);
    ShowPeriod();
}

void CSetSumViewDlg::ChooseWorker()
{
    CListWorkerDlg dialog(data_, workerId_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    workerId_ = dialog.workerId;
    ShowWorker();
}

void CSetSumViewDlg::ShowPeriod()
{
    periodText_->setText(u"%1~%2"_s.arg(FormatDate(first_), FormatDate(last_)));
}

void CSetSumViewDlg::ShowWorker()
{
    workerText_->setText(FormatWorkerFilterText(data_, workerId_));
    // The button resets the worker to 0, which stands for all, so it is of use only while one is
    // chosen.
    allWorkers_->setEnabled(workerId_ != 0);
}

} // namespace kestrane
