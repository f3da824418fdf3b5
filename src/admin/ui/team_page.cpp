#include "admin/ui/team_page.h"

#include "admin/accounts.h"
#include "admin/log_rows.h"
#include "admin/ui/admin_pictures.h"
#include "admin/ui/log_view_dialog.h"
#include "admin/ui/period_dialog.h"
#include "admin/ui/site_editing.h"
#include "admin/ui/subcon_dialog.h"
#include "admin/ui/team_tree_ctrl.h"
#include "admin/ui/worker_dialog.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "server/server_rows.h"
#include "server/table_record.h"
#include "widgets/controls/button.h"
#include "widgets/controls/button_face.h"
#include "widgets/controls/splitter.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"

#include <QDateTime>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct GridColumn {
    QStringView heading;
    int width;
};

constexpr GridColumn kLoginColumns[] = {{u"No.", 29}, {u"DATE", 88}, {u"LOGIN", 80}, {u"LOGOUT", 80}};
constexpr GridColumn kWorkColumns[] = {{u"No.", 29},      {u"DATE", 107},          {u"IP ADDRESS", 180},
                                       {u"PROJECT", 180}, {u"DWG FILE NAME", 220}, {u"작업내용", 100}};
/// The work grid's headings while it lists sites: a site's second worker and its ID, then its name.
constexpr std::array<QStringView, 6> kWorkSiteHeadings = {u"No.",     u"작업자 ID", u"현장 ID",
                                                          u"PROJECT", u"",          u""};
static_assert(kWorkSiteHeadings.size() == std::size(kWorkColumns));
constexpr int kNameColumn = 1;
constexpr int kNameMargin = 10;
constexpr int kNoteMargin = 5;
constexpr QRgb kOperatorTextColor = 0x2B59F0;
constexpr QRgb kLeftTextColor = 0x969696;
constexpr int kFirstSplitterMove = 1;
const QString kHidden = u"******"_s;
const QString kWorkSitePrefix = u"wid: "_s;
const QString kSiteIdPrefix = u"sid: "_s;
constexpr int kTwoWeeksSeconds = 15 * 24 * 60 * 60;
constexpr int kAccountGridShare = 120;
constexpr int kHistoryShare = 66;

void MakeGridColumns(CSubGridWnd2& grid, std::span<const GridColumn> columns)
{
    grid.DeleteAllItems();
    grid.SetFixedRowCount(1);
    grid.SetListMode(true);
    grid.SetEditable(false);
    for (const GridColumn& column : columns)
        grid.AddColumn(TranslateLines(kLabelContext, column.heading.toString()), column.width);
    grid.ClearRows();
}

bool IsManagerOrOperator(const WorkerRow& user)
{
    const UserKind kind = GetUserKind(user);
    return kind == UserKind::Manager || IsOperator(user);
}

} // namespace

CSubViewTeam::CSubViewTeam(SiteServerData& data, CTeamTreeCtrl& tree, QWidget* parent)
    : QWidget(parent), data_(data), tree_(tree), accounts_(Make<CSubGridWnd2>("accounts")),
      logins_(Make<CSubGridWnd2>("logins")), works_(Make<CSubGridWnd2>("works")),
      splitter_(Make<CSplitterControl>("splitter", Qt::Vertical)), histories_(Make<QWidget>("histories")),
      addButton_(Make<KtButtonST>("newAdd", LabelText("New Add"))),
      modifyButton_(Make<KtButtonST>("modify", LabelText("Modify"))),
      deleteButton_(Make<KtButtonST>("delete", LabelText("Delete"))),
      loginPeriod_(Make<KtButtonST>("loginPeriod", u"기간설정 .."_s)),
      workPeriod_(Make<KtButtonST>("workPeriod", u"기간설정 .."_s)), loginLog_(Make<KtButtonST>("loginLog")),
      workLog_(Make<KtButtonST>("workLog")), loginLabel_(MakeLabel("loginPeriodText")),
      workLabel_(MakeLabel("workPeriodText")),
      partner_(Make<KtButtonCheck>("partnerMode", u"협력사 ID 관리"_s))
{
    const UnixTime now = QDateTime::currentSecsSinceEpoch();
    loginStart = loginEnd = workStart = workEnd = now;

    faces_ = std::make_unique<ButtonFaceCache>(ButtonFaceColors{.fill = FromColorRef(0xD7C4BD),
                                                                .corner = palette().color(QPalette::Button),
                                                                .border = Qt::white,
                                                                .inner = Qt::white});
    for (KtButtonST* button : {addButton_, modifyButton_, deleteButton_, loginPeriod_, workPeriod_})
        faces_->ApplyTo(*button);
    for (KtButtonST* button : {loginLog_, workLog_}) {
        button->SetupButton(DrawLogPicture(), KtButtonST::FlatMode::Flat, Qt::white);
        button->setToolTip(LabelText("Log Viewer"));
    }

    histories_->setLayout(
        Column({Row({loginLabel_, loginPeriod_, loginLog_, Stretch(), workLabel_, workPeriod_, workLog_}),
                Grow(Row({Grow(logins_, kLoginColumns[1].width * 2), Grow(works_, 216 * 2)}))}));
    splitter_->addWidget(accounts_);
    splitter_->addWidget(histories_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setSizes({kAccountGridShare, kHistoryShare});
    setLayout(
        Column({Row({Stretch(), partner_, addButton_, deleteButton_, modifyButton_}), Grow(splitter_)}));

    MakeGridColumns(*logins_, kLoginColumns);
    MakeGridColumns(*works_, kWorkColumns);
    MakeColumns();

    connect(addButton_, &QPushButton::clicked, this, &CSubViewTeam::AddAccount);
    connect(modifyButton_, &QPushButton::clicked, this, &CSubViewTeam::ModifyAccount);
    connect(deleteButton_, &QPushButton::clicked, this, &CSubViewTeam::DeleteAccounts);
    connect(loginPeriod_, &QPushButton::clicked, this, &CSubViewTeam::ChooseLoginPeriod);
    connect(workPeriod_, &QPushButton::clicked, this, &CSubViewTeam::ChooseWorkPeriod);
    connect(loginLog_, &QPushButton::clicked, this, &CSubViewTeam::OpenLoginLog);
    connect(workLog_, &QPushButton::clicked, this, &CSubViewTeam::OpenWorkLog);
    connect(partner_, &QCheckBox::toggled, this, &CSubViewTeam::Refresh);
    connect(accounts_, &GridView::SelectionChanged, this, &CSubViewTeam::OnSelectionChanged);
    connect(accounts_, &GridView::CellDoubleClicked, this, &CSubViewTeam::OnAccountDoubleClicked);
    connect(works_, &GridView::CellDoubleClicked, this, &CSubViewTeam::OnWorkDoubleClicked);
    connect(accounts_, &GridView::DeletePressed, this, &CSubViewTeam::DeleteAccounts);
    ApplyKindLayout();
}

CSubViewTeam::~CSubViewTeam() = default;

bool CSubViewTeam::IsPartnerMode() const
{
    return partner_->isChecked();
}

void CSubViewTeam::SetPartnerMode(bool partner)
{
    partner_->setChecked(partner);
}

int CSubViewTeam::StatusColumn() const
{
    return IsOperator(data_.user) ? 5 : -1;
}

void CSubViewTeam::MakeColumns()
{
    std::vector<GridColumn> columns = {{u"No.", 27},
                                       {IsPartnerMode() ? u"MEMBER MODE" : u"MEMBER NAME", 100},
                                       {u"LOGIN ID", 85},
                                       {u"LOGIN PW", 0},
                                       {u"구분", 150}};
    if (IsOperator(data_.user))
        columns.push_back({u"로그인 현황", 250});
    columns.push_back({u"비고", 100});
    MakeGridColumns(*accounts_, columns);
    accounts_->m_nStretchColumn = -static_cast<int>(columns.size() - 1);
}

void CSubViewTeam::ApplyKindLayout()
{
    // Team members and leaders see only the accounts.
    histories_->setVisible(IsManagerOrOperator(data_.user));
}

void CSubViewTeam::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    MoveSplitter(kFirstSplitterMove);
}

void CSubViewTeam::MoveSplitter(int delta)
{
    QList<int> sizes = splitter_->sizes();
    if (sizes.size() != 2)
        return;
    sizes[0] += delta;
    sizes[1] -= delta;
    splitter_->setSizes(sizes);
    splitter_->SetRange(kAccountSplitterTravel, kAccountSplitterTravel, splitter_->sizes().front());
}

const WorkerRow* CSubViewTeam::AccountOfRow(int row) const
{
    if (row < accounts_->GetFixedRowCount() || row >= accounts_->GetRowCount())
        return nullptr;
    const QVariant id = accounts_->GetItemData(row, 0);
    return id.isValid() ? data_.workers.Find(id.toInt()) : nullptr;
}

void CSubViewTeam::FillRow(int row, const WorkerRow& worker)
{
    if (row < 0)
        row = accounts_->AddRow({QString::number(accounts_->GetRowCounter())});
    const bool partner = GetUserKind(worker) == UserKind::Subcontractor;
    const bool showLogin = partner || IsOperator(data_.user);
    const int last = accounts_->GetColumnCount() - 1;
    accounts_->PutText(row, 0, QString::number(row));
    accounts_->PutTextFormat(row, kNameColumn, partner ? GetPartnerTypeText(worker.name) : worker.name,
                             kCellLeft);
    accounts_->SetCellMargin(row, kNameColumn, kNameMargin);
    accounts_->PutText(row, 2, showLogin ? worker.loginId : kHidden);
    accounts_->PutText(row, 3, kHidden);
    accounts_->PutText(row, 4, data_.GetWorkerKindText(worker, teamIndex_));
    if (const int status = StatusColumn(); status >= 0)
        accounts_->PutText(row, status, GetLoginStatusText(worker, QDateTime::currentSecsSinceEpoch()));
    accounts_->PutTextFormat(row, last, GetAccountNoteText(worker), kCellLeft);
    accounts_->SetCellMargin(row, last, kNoteMargin);
    accounts_->SetItemData(row, 0, worker.id);
    QColor text;
    if (IsOperator(worker))
        text = FromColorRef(kOperatorTextColor);
    else if (worker.userMode == 0)
        text = FromColorRef(kLeftTextColor);
    accounts_->SetRowColors(row, {}, text);
}

void CSubViewTeam::Refresh()
{
    MakeColumns();
    std::vector<const WorkerRow*> collected;
    if (IsPartnerMode()) {
        collected = data_.workers.SelectPartners(tree_.GetSelectedCompanyId());
    } else {
        const TeamTreeLevel level = tree_.GetLevel();
        const int company = level == TeamTreeLevel::Company ? tree_.GetSelectedCompanyId() : 0;
        collected = CollectTeamAccounts(data_, tree_.CollectTeamIds(), company);
        if (level == TeamTreeLevel::Company || level == TeamTreeLevel::Team) {
            ShowLoginHistory(nullptr);
            ShowWorkHistory(nullptr, &collected);
        }
    }
    // The rows look their teams up by ID.
    const TeamIndex teams = data_.teams.IndexById();
    teamIndex_ = &teams;
    for (const WorkerRow* worker : collected)
        if (IsPartnerMode() || GetUserKind(*worker) != UserKind::Subcontractor)
            FillRow(-1, *worker);
    teamIndex_ = nullptr;
    accounts_->StretchToFit();
}

void CSubViewTeam::OnSelectionChanged()
{
    const WorkerRow* worker = AccountOfRow(accounts_->GetFocusRow());
    if (!worker) {
        accounts_->SelectRow(kAllRows, false);
        ShowLoginHistory(nullptr);
        ShowWorkHistory(nullptr);
        return;
    }
    ShowLoginHistory(worker);
    ShowWorkHistory(worker);
}

void CSubViewTeam::ShowLoginHistory(const WorkerRow* worker)
{
    logins_->ClearRows();
    if (!worker) {
        loginLabel_->clear();
        return;
    }
    int number = 0;
    for (const LoginHistoryRow& row :
         ReadLoginHistory(data_, *worker, loginStart, loginEnd).value_or(std::vector<LoginHistoryRow>{}))
        logins_->AddRow({QString::number(++number), row.date, row.login, row.logout});
    loginLabel_->setText(FormatPeriodText(loginStart, loginEnd));
}

void CSubViewTeam::ShowWorkHeadings(bool sites)
{
    for (std::size_t col = 0; col < kWorkSiteHeadings.size(); ++col)
        works_->PutText(
            0, static_cast<int>(col),
            TranslateLines(kLabelContext,
                           (sites ? kWorkSiteHeadings[col] : kWorkColumns[col].heading).toString()));
}

void CSubViewTeam::ShowWorkHistory(const WorkerRow* worker, const std::vector<const WorkerRow*>* accounts)
{
    works_->ClearRows();
    workLabel_->clear();
    std::optional<std::vector<WorkSiteRow>> sites;
    if (!worker) {
        if (!IsOperator(data_.user) || !accounts)
            return;
        sites = ReadWorkSites(data_, *accounts, false);
    } else if (worker->userMode < 1) {
        sites = ReadWorkSites(data_, {worker}, true);
    }
    ShowWorkHeadings(sites.has_value());
    if (sites) {
        int number = 0;
        for (const WorkSiteRow& site : *sites)
            works_->AddRow({QString::number(++number), kWorkSitePrefix + QString::number(site.workId2),
                            kSiteIdPrefix + QString::number(site.id), site.name});
        return;
    }
    if (!worker)
        return;
    int number = 0;
    for (const LogRow& log :
         ReadDrawingWorkLog(data_, worker->id, workStart, workEnd).value_or(std::vector<LogRow>{})) {
        const int row = works_->AddRow(QStringList{QString::number(++number)} + log.cells.mid(0, 4));
        works_->PutText(row, 5, log.cells.value(4));
    }
    workLabel_->setText(FormatPeriodText(workStart, workEnd));
}

bool CSubViewTeam::EditAccount(WorkerRow& account, QString& password)
{
    if (IsPartnerMode()) {
        CSetWorkerSubConDlg dialog(data_, account, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        password = dialog.Password();
        return true;
    }
    CSetWorkerDlg dialog(data_, account, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.Password();
    return true;
}

void CSubViewTeam::AddAccount()
{
    if (!IsPartnerMode() && !IsManagerOrOperator(data_.user)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::AdministratorNeeded));
        return;
    }
    const int companyId = tree_.GetSelectedCompanyId();
    const TeamRow* team = tree_.GetSelectedTeam();
    if (!team && companyId > 0) {
        const std::vector<const TeamRow*> teams = data_.teams.OfCompany(companyId);
        team = teams.empty() ? nullptr : teams.front();
    }
    if (canAddWorker && !canAddWorker()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::ItemLimitExceeded));
        return;
    }
    WorkerRow account;
    account.userMode = 1;
    account.companyId = companyId;
    if (IsPartnerMode()) {
        account.kind = static_cast<int>(UserKind::Subcontractor);
        account.name = u"1"_s;
    } else if (std::ranges::none_of(data_.workers,
                                    [&](const WorkerRow& w) { return w.companyId == companyId; })) {
        account.kind = static_cast<int>(UserKind::Manager);
        account.teamId = 0;
    } else {
        account.kind = static_cast<int>(UserKind::Member);
        account.teamId = team ? team->id : 0;
    }
    QString password;
    if (!EditAccount(account, password))
        return;
    const std::optional<int> id = InsertAccount(data_, account, password);
    if (!id) {
        ShowMessageBoxAt(this, kProgramCaption,
                         u"변경에 실패했습니다, 다시 실행하십시오. (다른 암호를 시도 하십시오)"_s,
                         MessageIcon::Error);
        return;
    }
    FillRow(-1, *data_.workers.Find(*id));
    accounts_->viewport()->update();
}

const WorkerRow* CSubViewTeam::SingleSelected()
{
    const std::vector<int> rows = accounts_->GetSelectedRows();
    const WorkerRow* worker = rows.size() == 1 ? AccountOfRow(rows.front()) : nullptr;
    if (!worker)
        ShowWarning(this, kProgramCaption, u"There is no selected item."_s);
    return worker;
}

void CSubViewTeam::ModifyAccount()
{
    const std::vector<int> rows = accounts_->GetSelectedRows();
    if (rows.size() != 1)
        return;
    const WorkerRow* worker = AccountOfRow(rows.front());
    if (!worker)
        return;
    WorkerRow copy = *worker;
    QString password;
    if (!EditAccount(copy, password))
        return;
    const int oldTeam = worker->teamId;
    if (!UpdateAccount(data_, copy, password)) {
        ShowMessageBoxAt(this, kProgramCaption,
                         u"변경에 실패했습니다, 다시 실행하십시오. (다른 암호를 시도하세요)"_s,
                         MessageIcon::Error);
        return;
    }
    // An account moved to another team belongs elsewhere in the tree.
    if (copy.teamId == oldTeam)
        FillRow(rows.front(), copy);
    else
        accounts_->DeleteRow(rows.front());
}

void CSubViewTeam::DeleteAccounts()
{
    std::vector<int> rows = accounts_->GetSelectedRows();
    if (rows.empty())
        return;
    const UserKind kind = GetUserKind(data_.user);
    if (!IsPartnerMode() && kind != UserKind::Leader && !IsManagerOrOperator(data_.user)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::AdministratorNeeded));
        return;
    }
    std::vector<int> remaining;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const WorkerRow* worker = AccountOfRow(*row);
        const bool refused = worker && !IsOperator(data_.user) && !data_.CanDeleteAccount(*worker);
        if (worker && !refused) {
            remaining.push_back(*row);
            continue;
        }
        // The warning comes once, when the last candidate is refused.
        if (refused && remaining.empty() && std::next(row) == rows.rend())
            ShowWarning(this, kProgramCaption,
                        u"프로젝트에 포함되어 있습니다. 프로젝트에서 제외시켜야 합니다."_s);
    }
    accounts_->SelectRow(kAllRows, false);
    for (const int row : remaining)
        accounts_->SelectRow(row, true, true);
    if (remaining.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    for (const int row : remaining) {
        const WorkerRow* worker = AccountOfRow(row);
        if (worker && DeleteAccount(data_, worker->id))
            accounts_->DeleteRow(row);
    }
    accounts_->StretchToFit();
    accounts_->viewport()->update();
}

bool CSubViewTeam::ChoosePeriod(UnixTime& start, UnixTime& end)
{
    UnixTime from = start;
    UnixTime to = end;
    CSetDateDlg dialog(this);
    dialog.start = &from;
    dialog.end = &to;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    start = from;
    end = to;
    return true;
}

void CSubViewTeam::ChooseLoginPeriod()
{
    if (const WorkerRow* worker = SingleSelected(); worker && ChoosePeriod(loginStart, loginEnd))
        ShowLoginHistory(worker);
}

void CSubViewTeam::ChooseWorkPeriod()
{
    if (const WorkerRow* worker = SingleSelected(); worker && ChoosePeriod(workStart, workEnd))
        ShowWorkHistory(worker);
}

void CSubViewTeam::OpenLog(int kind, UnixTime start, UnixTime end)
{
    const WorkerRow* worker = SingleSelected();
    if (!worker)
        return;
    CLogViewDlg viewer(data_, worker->id, static_cast<LogKind>(kind), start, end, this);
    viewer.exec();
}

void CSubViewTeam::OpenLoginLog()
{
    // A period of one day opens on the fortnight before it.
    OpenLog(static_cast<int>(LogKind::Login),
            loginStart == loginEnd ? loginStart - kTwoWeeksSeconds : loginStart, loginEnd);
}

void CSubViewTeam::OpenWorkLog()
{
    OpenLog(static_cast<int>(LogKind::DrawingWork), workStart, workEnd);
}

void CSubViewTeam::OnWorkDoubleClicked(int row, int)
{
    const QString work = works_->GetItemText(row, 1);
    const QString siteText = works_->GetItemText(row, 2);
    const SiteEditor& edit = GetSiteEditor();
    if (!edit || !work.startsWith(kWorkSitePrefix) || !siteText.startsWith(kSiteIdPrefix))
        return;
    const std::optional<protocol::Row> stored =
        SiteTable(data_.Agent()).ReadById(siteText.mid(kSiteIdPrefix.size()).toLongLong());
    if (!stored)
        return;
    SiteRow site = ReadSiteRow(*stored);
    // While the site is edited the administration works on its company.
    const int company = data_.currentCompanyId;
    data_.currentCompanyId = site.companyId;
    if (edit(data_, site, this))
        ShowMessageBoxAt(this, kProgramCaption, u"Ok!"_s, MessageIcon::Information);
    data_.currentCompanyId = company;
}

void CSubViewTeam::OnAccountDoubleClicked(int row, int col)
{
    if (!AccountOfRow(row))
        return;
    if (col == StatusColumn())
        OpenLoginLog();
    else
        ModifyAccount();
}

} // namespace kestrane
