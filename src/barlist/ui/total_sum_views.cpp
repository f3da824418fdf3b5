/*
 * Runs the two steel total views and the tab that holds them. A refresh can first drop the
 * filters, then puts up the busy display, loads the drawings of the site, sums them and shows the
 * table in the grid. Each view keeps its own settings, which the stage list, the settings dialog,
 * the coupler box and the tab change and the next build reads. Switching pages or following the
 * site tree refreshes with reset, while a change made inside a view refreshes without it, so the
 * other filters survive.
 */
#include "barlist/ui/total_sum_views.h"

#include "barlist/ui/stage_range_dialog.h"
#include "barlist/ui/sum_settings_dialog.h"
#include "barlist/ui/sum_table_grid.h"
#include "core/progress_displays.h"
#include "platform/program_language.h"
#include "widgets/controls/label.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kProcessLine = u"총물량 집계"_s;
const QString kAllStages = u"전체단계"_s;

QString ProcessText(SumViewKind kind)
{
    return kind == SumViewKind::ByDate ? u"프로젝트의 일자별 총물량을 집계하고 있습니다."_s
                                       : u"프로젝트의 부재별 총물량을 집계하고 있습니다."_s;
}

// The order has to match `SumStageEntry`, because `ChooseStage` casts the list index to that enum.
// In range mode with the bounds 3 and 7 the last entry ends in "(3~7)", otherwise in two dots.
QStringList StageEntries(const SumStage& stage)
{
    return {kAllStages, u"지하층"_s, u"지상층"_s,
            stage.mode == static_cast<int>(SumStageMode::Range)
                ? u"층범위 (%1~%2)"_s.arg(stage.from).arg(stage.to)
                : u"층범위 .."_s};
}

int StageEntryOf(const SumStage& stage)
{
    // Goes from the stored mode back to the list index. A mode other than 0, 1 or 3 lands on the
    // Upper entry, so the list has a selection whatever the settings hold.
    switch (stage.mode) {
    case 0:
        return static_cast<int>(SumStageEntry::All);
    case 1:
        return static_cast<int>(SumStageEntry::Lower);
    case 3:
        return static_cast<int>(SumStageEntry::Range);
    default:
        return static_cast<int>(SumStageEntry::Upper);
    }
}

/// Disables the main window and shows the core's process window while it stands.
class BusyScope {
public:
    BusyScope(QWidget* mainWindow, SumViewKind kind, QWidget* parent) : mainWindow_(mainWindow)
    {
        ProgressDisplays& displays = GetProgressDisplays();
        displays.OpenProcessWindow(LabelText("Process"), kProcessLine, parent);
        displays.UpdateProcessWindow(ProcessText(kind));
        if (mainWindow_)
            mainWindow_->setEnabled(false);
    }
    ~BusyScope()
    {
        if (mainWindow_)
            mainWindow_->setEnabled(true);
        GetProgressDisplays().CloseProcessWindow();
    }
    // A copy would enable the main window and close the process window a second time when it is
    // destroyed.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QWidget* mainWindow_;
};

} // namespace

CSubViewSum::CSubViewSum(SumViewKind kind, SumViewServices services, QWidget* parent)
    : QWidget(parent), kind_(kind), services_(std::move(services)),
      banner_(Make<KtLabel>("banner", LabelText(" HEADER"))), periodText_(Make<KtLabel>("periodText")),
      settingsButton_(Make<QToolButton>("settings")), stageList_(MakeList("stageList")),
      grid_(Make<CSubGridWnd2>("grid"))
{
    banner_->MakeBold().ChangeBackground(QColor::fromRgb(CSubGridWnd2::kHeadingColor));
    banner_->setText(kind == SumViewKind::ByDate ? u" 일자별"_s : u" 부재별 총물량"_s);
    periodText_->ChangeBackground(Qt::white);
    // At least as wide as 34 zeros, so a short period text does not shrink the field.
    periodText_->setMinimumWidth(periodText_->fontMetrics().horizontalAdvance(u'0') * 34);
    settingsButton_->setText(u"..."_s);
    top_ = Row({banner_, MakeLabel("periodLabel", u"기간 :"_s), periodText_, settingsButton_, Stretch(),
                MakeLabel("stageLabel", u"단계 :"_s), stageList_});
    auto* layout = Column({top_, Grow(grid_)});
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    connect(settingsButton_, &QToolButton::clicked, this, &CSubViewSum::OpenSettings);
    // `activated` is sent for the user's choices only, and also when the current entry is picked
    // again, which lets the range be asked for anew.
    connect(stageList_, &QComboBox::activated, this, &CSubViewSum::ChooseStage);
    ShowStageFilterText();
}

void CSubViewSum::RefreshSummation(bool reset)
{
    // The order matters: `ResetSumFilters` empties the class filter, so the site tree's choice has
    // to be set after it. The call is virtual, and the date view drops its coupler count there
    // too. Stage and period are left alone and carry over a reset.
    if (reset) {
        ResetSumFilters();
        if (services_.classFilter)
            SetClassFilter(services_.classFilter());
        if (services_.data)
            services_.data->InvalidateDrawings();
        settings_.workerId = 0;
    }
    // Stands until the function returns, so the main window stays disabled through loading,
    // summing and filling the grid, and is enabled again even if the build throws.
    BusyScope busy(services_.mainWindow ? services_.mainWindow() : nullptr, kind_, this);
    BuildSummation();
}

void CSubViewSum::BuildSummation()
{
    periodText_->ChangeText(FormatPeriodText(settings_.period));
    SiteRow* site = services_.site ? services_.site() : nullptr;
    // Another site's workers are no filter for this one.
    const int siteId = site ? site->id : 0;
    // Has to come before the load, which is given these settings. Going from site 5 to site 8, or
    // to no site (0), clears the worker, while a rebuild for site 5 keeps it.
    if (siteId != lastSiteId_)
        settings_.workerId = 0;
    lastSiteId_ = siteId;
    SumInput input;
    // Without data the load is skipped, but the sum is still built, so `table_` is replaced and
    // does not keep the previous result.
    if (services_.data)
        LoadSummationInput(*services_.data, site, kind_, settings_, input);
    input.floorName = services_.floorName;
    input.catalogue = services_.catalogue;
    QuantitySummation summation(kind_, settings_);
    table_ = summation.Build(input);
    ShowSumTable(*grid_, table_);
}

void CSubViewSum::ResetSumFilters()
{
    settings_.classFilter.clear();
    ShowStageFilterText();
}

void CSubViewSum::SetClassFilter(std::vector<ClassFilter> filter)
{
    settings_.classFilter = std::move(filter);
    ShowStageFilterText();
}

void CSubViewSum::ShowStageFilterText()
{
    // Refilling the list clears it and moves its index; the blocker keeps those changes from being
    // signalled as if they were choices.
    const QSignalBlocker blocker(stageList_);
    stageList_->clear();
    // A class filter takes the place of the stages: two chosen buildings leave the single entry
    // "Filter=2 Ea" until the filter is emptied.
    if (!settings_.classFilter.empty()) {
        stageList_->addItem(LabelText("Filter=%1 Ea").arg(settings_.classFilter.size()));
        stageList_->setCurrentIndex(0);
        return;
    }
    stageList_->addItems(StageEntries(settings_.stage));
    stageList_->setCurrentIndex(StageEntryOf(settings_.stage));
}

void CSubViewSum::ChooseStage(int index)
{
    // The only entry is then the filter text, whose index 0 would otherwise be read as All and
    // overwrite the stage.
    if (!settings_.classFilter.empty())
        return;
    const SumStage before = settings_.stage;
    switch (static_cast<SumStageEntry>(index)) {
    case SumStageEntry::All:
        settings_.stage.mode = static_cast<int>(SumStageMode::None);
        break;
    case SumStageEntry::Lower:
        settings_.stage.mode = static_cast<int>(SumStageMode::Lower);
        break;
    case SumStageEntry::Upper:
        settings_.stage.mode = static_cast<int>(SumStageMode::Upper);
        break;
    case SumStageEntry::Range:
        // The list already shows the Range entry when the dialog is cancelled. Refilling it from
        // the unchanged settings puts it back, for example from index 3 to Lower at index 1.
        if (!AskStageRange()) {
            ShowStageFilterText();
            return;
        }
        settings_.stage.mode = static_cast<int>(SumStageMode::Range);
        break;
    }
    ShowStageFilterText();
    // Picking the current stage again costs no new count, except for Range, where the mode can be
    // the same while the bounds have changed.
    if (settings_.stage.mode != before.mode || settings_.stage.mode == static_cast<int>(SumStageMode::Range))
        RefreshSummation(false);
}

bool CSubViewSum::AskStageRange()
{
    // The dialog gets local copies, so the settings take new bounds only once it is accepted.
    int from = settings_.stage.from;
    int to = settings_.stage.to;
    CSetStageRangeDlg dialog(from, to, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings_.stage.from = from;
    settings_.stage.to = to;
    return true;
}

void CSubViewSum::OpenSettings()
{
    if (!services_.data)
        return;
    CSetSumViewDlg dialog(*services_.data, settings_, this);
    if (dialog.exec() == QDialog::Accepted)
        RefreshSummation(false);
}

CSubViewSumByDate::CSubViewSumByDate(SumViewServices services, QWidget* parent)
    : CSubViewSum(SumViewKind::ByDate, std::move(services), parent),
      couplers_(MakeCheck("couplers", u"커플러 개수"_s))
{
    // Index 4 follows the banner, the period label, the period text and the settings button, which
    // puts the box in front of the stretch.
    TopRow()->insertWidget(4, couplers_);
    connect(couplers_, &QCheckBox::toggled, this, [this](bool on) {
        Settings().countCouplers = on;
        RefreshSummation(false);
    });
}

void CSubViewSumByDate::ResetSumFilters()
{
    CSubViewSum::ResetSumFilters();
    Settings().countCouplers = false;
    // Unchecking would otherwise fire `toggled` and start a second refresh inside the one that is
    // resetting.
    const QSignalBlocker blocker(couplers_);
    couplers_->setChecked(false);
}

CSubViewSumByMember::CSubViewSumByMember(SumViewServices services, QWidget* parent)
    : CSubViewSum(SumViewKind::ByMember, std::move(services), parent)
{
}

CTotalSumTab::CTotalSumTab(SumViewServices services, QWidget* parent)
    : QTabWidget(parent), services_(services), date_(new CSubViewSumByDate(services)),
      member_(new CSubViewSumByMember(services))
{
    setObjectName(u"totalSumTab"_s);
    date_->setObjectName(u"sumByDate"_s);
    member_->setObjectName(u"sumByMember"_s);
    addTab(date_, u"일자별"_s);
    addTab(member_, u"부재별"_s);
    // Connected after the pages are added, because adding the first tab already changes the
    // current index and would start a count during construction.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!changing_)
            OnPageChanged();
    });
}

void CTotalSumTab::SelectPage(int page)
{
    // Mutes the handler of `currentChanged`, so the page changes without a refresh;
    // `SyncWithSiteTree` relies on this to count once and not twice.
    changing_ = true;
    setCurrentIndex(page == MemberPage ? MemberPage : DatePage);
    changing_ = false;
}

void CTotalSumTab::OnPageChanged()
{
    const bool byDate = currentIndex() == DatePage;
    date_->setVisible(byDate);
    member_->setVisible(!byDate);
    (byDate ? static_cast<CSubViewSum*>(date_) : member_)->RefreshSummation(true);
}

void CTotalSumTab::SyncWithSiteTree(std::optional<int> specialNode)
{
    // Code 200 selects the date page and another code, such as 201, the member page. Without a
    // code the current page stays and is only refreshed.
    if (specialNode)
        SelectPage(*specialNode == kDateNode ? DatePage : MemberPage);
    OnPageChanged();
}

void CTotalSumTab::ResetWorkerFilters()
{
    // Changes the settings only; the tables on show stay as they are until the next build.
    date_->Settings().workerId = 0;
    member_->Settings().workerId = 0;
}

CSubGridWnd2& CTotalSumTab::GetCurrentGrid()
{
    return currentIndex() == MemberPage ? member_->Grid() : date_->Grid();
}

QString CTotalSumTab::GetCurrentCaption() const
{
    return tabText(currentIndex());
}

SiteRow* CTotalSumTab::GetSummationSite() const
{
    return services_.site ? services_.site() : nullptr;
}

} // namespace kestrane
