#include "project/ui/project_manager.h"

#include "admin/ui/backup_site_list_dialog.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "project/ui/site_dialog.h"
#include "server/server_rows.h"
#include "server/table_dump.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

CProjectManager::CProjectManager(SiteCatalog& catalog, QStringList shapeCodeSets, QWidget* parent)
    : QDialog(parent), catalog_(catalog), shapeCodeSets_(std::move(shapeCodeSets)), grid_(Make<KtGridCtrl>("sites")),
      open_(MakeButton("open", u"열기"_s)), add_(MakeButton("add", u"추가 .."_s)),
      edit_(MakeButton("edit", u"수정 .."_s)), delete_(MakeButton("delete", u"삭제"_s)),
      backUp_(MakeButton("backUp", u"백업 .."_s)), restore_(MakeButton("restore", u"복원 .."_s)),
      close_(MakeButton("close", u"닫기"_s))
{
    setWindowTitle(u"프로젝트 관리"_s);
    grid_->CreateGrid({{u"현장명"_s, 200, Qt::AlignLeft | Qt::AlignVCenter}, {u"분류"_s, 50}, {u"규격"_s, 60},
                       {u"현재"_s, 44}});
    grid_->setMinimumSize(380, 240);
    setLayout(Row({Grow(grid_), Column({open_, add_, edit_, delete_, Stretch(), backUp_, restore_, close_})}));
    // The backups are the operators' and the managers'.
    const SiteServerData* server = catalog_.ServerData();
    const bool backs = server && server->UserKindIs(static_cast<int>(UserKind::Manager));
    backUp_->setVisible(backs);
    restore_->setVisible(backs);
    connect(backUp_, &QPushButton::clicked, this, &CProjectManager::BackUp);
    connect(restore_, &QPushButton::clicked, this, &CProjectManager::Restore);

    connect(grid_, &GridView::SelectionChanged, this, &CProjectManager::UpdateButtons);
    connect(grid_, &GridView::CellDoubleClicked, this, &CProjectManager::OpenSite);
    connect(grid_, &GridView::DeletePressed, this, &CProjectManager::DeleteSite);
    connect(open_, &QPushButton::clicked, this, &CProjectManager::OpenSite);
    connect(add_, &QPushButton::clicked, this, &CProjectManager::AddSite);
    connect(edit_, &QPushButton::clicked, this, &CProjectManager::EditSite);
    connect(delete_, &QPushButton::clicked, this, &CProjectManager::DeleteSite);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
    SelectSite(catalog_.CurrentSite());
    // Over the window it was opened from, whose own place the window system may not have told it.
    ensurePolished();
    adjustSize();
    CentreWindow(GetOwnerRect(*this), *this);
}

void CProjectManager::Refresh()
{
    const QString selected = SelectedSite();
    sites_ = catalog_.ListSites();
    grid_->DeleteNonFixedRows();
    const QString current = catalog_.CurrentSite();
    for (const SiteRecord& site : sites_) {
        grid_->AppendRow({site.name, QString::number(site.classDepth),
                          CSetSiteDlg::BarStandardNames().value(site.barStandard),
                          site.name == current ? u"●"_s : QString()});
    }
    SelectSite(selected);
    UpdateButtons();
}

QString CProjectManager::SelectedSite() const
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.size() != 1)
        return {};
    const int index = rows.front() - grid_->GetFixedRowCount();
    return index >= 0 && index < static_cast<int>(sites_.size()) ? sites_[index].name : QString();
}

void CProjectManager::SelectSite(const QString& name)
{
    for (int i = 0; i < static_cast<int>(sites_.size()); ++i) {
        if (sites_[i].name == name)
            grid_->SelectRow(i + grid_->GetFixedRowCount());
    }
    UpdateButtons();
}

void CProjectManager::UpdateButtons()
{
    const bool selected = !SelectedSite().isEmpty();
    const bool changes = !catalog_.IsReadOnly();
    open_->setEnabled(selected);
    add_->setEnabled(changes);
    edit_->setEnabled(selected && changes);
    delete_->setEnabled(selected && changes);
}

QStringList CProjectManager::NamesBut(const QString& name) const
{
    QStringList names;
    for (const SiteRecord& site : sites_) {
        if (site.name.compare(name, Qt::CaseInsensitive) != 0)
            names << site.name;
    }
    return names;
}

bool CProjectManager::Report(const QString& failure)
{
    if (!failure.isEmpty())
        ShowMessageBoxAt(this, kProgramCaption, failure, MessageIcon::Error);
    return failure.isEmpty();
}

void CProjectManager::AddSite()
{
    CSetSiteDlg dialog({}, shapeCodeSets_, NamesBut({}), catalog_.ServerData(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (Report(catalog_.AddSite(dialog.Site()))) {
        Refresh();
        SelectSite(dialog.Site().name);
        SaveGuests(dialog);
    }
}

void CProjectManager::EditSite()
{
    const QString name = SelectedSite();
    const auto site = std::ranges::find(sites_, name, &SiteRecord::name);
    if (site == sites_.end())
        return;
    CSetSiteDlg dialog(*site, shapeCodeSets_, NamesBut(name), catalog_.ServerData(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (Report(catalog_.UpdateSite(name, dialog.Site()))) {
        Refresh();
        SelectSite(dialog.Site().name);
        SaveGuests(dialog);
    }
}

void CProjectManager::SaveGuests(CSetSiteDlg& dialog)
{
    const auto site = std::ranges::find(sites_, dialog.Site().name, &SiteRecord::name);
    if (site != sites_.end() && !dialog.SaveGuests(site->id))
        Report(GetMessageText(Message::DatabaseSaveFailed));
}

void CProjectManager::DeleteSite()
{
    const QString name = SelectedSite();
    if (name.isEmpty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    Report(catalog_.DeleteSite(name));
    Refresh();
}

void CProjectManager::OpenSite()
{
    const QString name = SelectedSite();
    if (!name.isEmpty() && Report(catalog_.OpenSite(name)))
        accept();
}

void CProjectManager::BackUp()
{
    SiteServerData* data = catalog_.ServerData();
    if (!data)
        return;
    const std::optional<QString> archive = DumpTables(*data, kBackupTables, CurrentTime());
    if (!archive) {
        Report(GetMessageText(Message::DatabaseSaveFailed));
        return;
    }
    ShowMessageBoxAt(this, kProgramCaption, QDir::toNativeSeparators(*archive), MessageIcon::Information);
}

namespace {

/// Between two restored sites, so that each site's title stands for a moment.
constexpr int kRestorePauseMs = 500;

/// The firm's tables that a restore puts back whole, by the backup list's action.
std::optional<protocol::Table> TableOfAction(int action)
{
    switch (action) {
    case CListProjectDlg::kSectors: return protocol::Table::Sector;
    case CListProjectDlg::kTeams: return protocol::Table::Team;
    case CListProjectDlg::kWorkers: return protocol::Table::Worker;
    case CListProjectDlg::kCompanies: return protocol::Table::Company;
    default: return std::nullopt;
    }
}

} // namespace

void CProjectManager::Restore()
{
    SiteServerData* data = catalog_.ServerData();
    if (!data)
        return;
    const std::optional<QString> path = CurrentPrompts().ChoosePath(
        {.kind = FilePrompt::Kind::Open,
         .defaultExtension = u"db"_s,
         .fileName = GetDumpFolder(*data) + u'/',
         .filter = u"현장 백업(DbSITE_*.db)|DbSITE_*.db||"_s,
         .owner = this});
    if (!path)
        return;
    const std::optional<RowList> rows = ReadTableDump(*path, protocol::Table::Site);
    const std::optional<UnixTime> stamp = ParseDumpStamp(*path);
    if (!rows || !stamp) {
        Report(GetMessageText(Message::FileReadFailed));
        return;
    }
    // Of the backup only the sites that the user may see.
    std::vector<SiteRow> sites;
    for (const protocol::Row& row : *rows) {
        SiteRow site = ReadSiteRow(row);
        if (IsOperator(data->user) || site.companyId == data->user.companyId)
            sites.push_back(std::move(site));
    }
    std::vector<const SiteRow*> shown;
    for (const SiteRow& site : sites)
        shown.push_back(&site);
    CListProjectDlg list(shown, *path, this);
    if (list.exec() != QDialog::Accepted)
        return;
    if (list.action == CListProjectDlg::kSites)
        RestoreSites(*data, *stamp, list.chosen);
    else if (const std::optional<protocol::Table> table = TableOfAction(list.action))
        RestoreTable(*data, *path, *table);
}

void CProjectManager::RestoreSites(SiteServerData& data, UnixTime stamp, const std::vector<const SiteRow*>& sites)
{
    const QString title = windowTitle();
    QElapsedTimer elapsed;
    elapsed.start();
    QString failure;
    // The window shows each site's title while it waits; nothing else of it runs meanwhile.
    setEnabled(false);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (i > 0) {
            QEventLoop pause;
            QTimer::singleShot(kRestorePauseMs, &pause, &QEventLoop::quit);
            pause.exec();
        }
        setWindowTitle(u"(%1/%2) %3"_s.arg(i + 1).arg(sites.size()).arg(sites[i]->name));
        const AgentReply reply = RestoreSiteFromDumps(data, stamp, sites[i]->id);
        if (!reply.IsOk() && failure.isEmpty())
            failure = reply.answer.message.isEmpty() ? GetMessageText(Message::DatabaseSaveFailed)
                                                     : reply.answer.message;
    }
    setWindowTitle(LabelText("END : %1").arg(elapsed.elapsed()));
    setEnabled(true);
    catalog_.ReloadSites();
    Refresh();
    Report(failure);
    setWindowTitle(title);
}

void CProjectManager::RestoreTable(SiteServerData& data, const QString& siteDump, protocol::Table table)
{
    const QString path = GetSiblingDumpPath(siteDump, table);
    const AgentReply reply = RestoreTableFromDump(data, path, table);
    if (!reply.IsOk())
        Report(reply.answer.message.isEmpty() ? GetMessageText(Message::DatabaseSaveFailed) : reply.answer.message);
    catalog_.ReloadSites();
    Refresh();
}

} // namespace kestrane
