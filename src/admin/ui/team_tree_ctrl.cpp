#include "admin/ui/team_tree_ctrl.h"

#include "admin/firm_changes.h"
#include "admin/ui/sector_dialog.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QContextMenuEvent>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

enum MenuCommand : int { kAddCompany = 1, kAddTeam, kDeleteTeam, kEditCompany, kDeleteCompany };
/// The menus' titles, which take no click.
constexpr int kTeamTitle = -90;
constexpr int kCompanyTitle = -91;

QIcon CompanyIcon()
{
    return QIcon(GetStockPicture(StockPicture::Folder));
}

QIcon TeamIcon()
{
    return QIcon(GetStockPicture(StockPicture::Page));
}

/// Runs the check's refusal or question; true when the change may go on.
bool Confirm(QWidget* owner, const ChangeCheck& check, bool noQuestion = false)
{
    switch (check.step) {
    case ChangeCheck::Step::Nothing:
        return false;
    case ChangeCheck::Step::Refuse:
        ShowWarning(owner, kProgramCaption, GetMessageText(check.message));
        return false;
    case ChangeCheck::Step::Ask:
        return noQuestion || AskYesNo(owner, kProgramCaption, GetMessageText(check.message));
    }
    return false;
}

} // namespace

CTeamTreeCtrl::CTeamTreeCtrl(SiteServerData& data, QWidget* parent) : KtTreeCtrlExt(parent), data_(data)
{
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CTeamTreeCtrl::OnSelectionChanged);
}

void CTeamTreeCtrl::Fill(int accountId)
{
    const TeamTreeLayout layout = LayOutTeamTree(data_, accountId);
    Rebuild(layout.selectPath);
}

void CTeamTreeCtrl::Rebuild(const QString& selectPath)
{
    notify = false;
    layout_ = LayOutTeamTree(data_, 0);
    clear();
    auto* root = new QTreeWidgetItem(this, {kTeamTreeRootText.toString()});
    root->setIcon(0, CompanyIcon());
    root->setData(0, Qt::UserRole, 0);
    for (const TeamTreeCompany& company : layout_.companies) {
        auto* item = new QTreeWidgetItem(root, {company.name});
        item->setIcon(0, CompanyIcon());
        item->setData(0, Qt::UserRole, company.id);
        for (const TeamTreeTeam& team : company.teams) {
            auto* teamItem = new QTreeWidgetItem(item, {team.text});
            teamItem->setIcon(0, TeamIcon());
            teamItem->setData(0, Qt::UserRole, team.id);
        }
        item->setExpanded(true);
    }
    root->setExpanded(true);
    notify = true;
    if (!TreeSelectItemByPath(*this, selectPath))
        TreeSelectItemByPath(*this, u"1");
}

QString CTeamTreeCtrl::PathOf(QTreeWidgetItem* item) const
{
    return item ? TreeGetItemPath(*this, item) : TreeGetItemPath(*this);
}

TeamTreeLevel CTeamTreeCtrl::GetLevel(QTreeWidgetItem* item) const
{
    return GetTeamTreeLevel(PathOf(item));
}

const CompanyRow* CTeamTreeCtrl::GetSelectedCompany(QTreeWidgetItem* item, QString* path) const
{
    const QString itemPath = PathOf(item);
    if (path)
        *path = itemPath;
    if (GetTeamTreeLevel(itemPath) != TeamTreeLevel::Company)
        return nullptr;
    return data_.FindCompany(GetCompanyIdOfPath(layout_, itemPath));
}

const TeamRow* CTeamTreeCtrl::GetSelectedTeam(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* target = item ? item : TreeGetSelectedItem(*this);
    if (!target || GetTeamTreeLevel(PathOf(target)) != TeamTreeLevel::Team)
        return nullptr;
    return data_.teams.Find(target->data(0, Qt::UserRole).toInt());
}

int CTeamTreeCtrl::GetSelectedCompanyId() const
{
    return GetCompanyIdOfPath(layout_, PathOf(nullptr));
}

std::vector<int> CTeamTreeCtrl::CollectTeamIds() const
{
    return kestrane::CollectTeamIds(layout_, PathOf(nullptr), data_.user);
}

void CTeamTreeCtrl::OnSelectionChanged()
{
    // The selection stays marked while another control has the focus.
    for (QTreeWidgetItem* item : TreeCollectItems(*this))
        item->setBackground(0, item->isSelected() ? palette().brush(QPalette::Inactive, QPalette::Highlight)
                                                  : QBrush());
    if (notify)
        emit SelectionNotice();
}

void CTeamTreeCtrl::AddTeam(QTreeWidgetItem* companyItem, bool noQuestion)
{
    if (!companyItem || GetLevel(companyItem) != TeamTreeLevel::Company)
        return;
    companyItem->setExpanded(true);
    const int companyId = companyItem->data(0, Qt::UserRole).toInt();
    if (!Confirm(this, CheckAddTeam(data_, companyId, CanAddTeamNow()), noQuestion))
        return;
    const std::variant<TeamRow, Message> added = kestrane::AddTeam(data_, companyId);
    if (const Message* refused = std::get_if<Message>(&added)) {
        ShowWarning(this, kProgramCaption, GetMessageText(*refused));
        return;
    }
    const QString companyPath = PathOf(companyItem);
    Rebuild(companyPath + TreeIndexToPathChar(static_cast<int>(data_.teams.OfCompany(companyId).size())));
}

void CTeamTreeCtrl::DeleteTeam(QTreeWidgetItem* teamItem)
{
    if (!teamItem || GetLevel(teamItem) != TeamTreeLevel::Team)
        return;
    const int teamId = teamItem->data(0, Qt::UserRole).toInt();
    if (!Confirm(this, CheckDeleteTeam(data_, teamId)))
        return;
    const QString companyPath = PathOf(teamItem).left(2);
    if (kestrane::DeleteTeam(data_, teamId))
        Rebuild(companyPath);
}

void CTeamTreeCtrl::AddCompany()
{
    if (!IsOperator(data_.user))
        return;
    CompanyRow company = MakeNewCompany();
    CSetSectorDlg dialog(company, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<int> id = kestrane::AddCompany(data_, company);
    if (!id)
        return;
    Rebuild(CompanyPath(static_cast<int>(layout_.companies.size()) + 1));
    // A new company starts with its first team.
    if (QTreeWidgetItem* item = TreeGetSelectedItem(*this);
        item && item->data(0, Qt::UserRole).toInt() == *id)
        AddTeam(item, true);
}

void CTeamTreeCtrl::EditCompany(QTreeWidgetItem* companyItem)
{
    const CompanyRow* company = GetSelectedCompany(companyItem);
    if (!company)
        return;
    CompanyRow copy = *company;
    CSetSectorDlg dialog(copy, this);
    if (dialog.exec() == QDialog::Accepted && UpdateCompany(data_, copy))
        companyItem->setText(0, copy.name);
}

void CTeamTreeCtrl::DeleteCompany(QTreeWidgetItem* companyItem)
{
    if (!companyItem || GetLevel(companyItem) != TeamTreeLevel::Company)
        return;
    companyItem->setExpanded(true);
    TreeSelectItem(*this, companyItem);
    const int companyId = companyItem->data(0, Qt::UserRole).toInt();
    if (!Confirm(this, CheckDeleteCompany(data_, companyId, companyItem->childCount() > 0)))
        return;
    if (kestrane::DeleteCompany(data_, companyId))
        Rebuild(u"1"_s);
}

void CTeamTreeCtrl::ShowItemMenu(QTreeWidgetItem* item)
{
    if (locked > 0 || !item || !MayChangeTeams(data_.user))
        return;
    const TeamTreeLevel level = GetLevel(item);
    const bool operatorUser = IsOperator(data_.user);
    QStringList texts;
    QList<int> ids;
    const auto add = [&](const QString& text, int id) {
        texts << text;
        ids << id;
    };
    if (level == TeamTreeLevel::Root) {
        if (!operatorUser)
            return;
        add(u"=== 회사구성 ===="_s, kCompanyTitle);
        add(LabelText("Add Item"), kAddCompany);
    } else {
        const bool onCompany = level == TeamTreeLevel::Company;
        add(u"=== 팀구성 ===="_s, kTeamTitle);
        add(LabelText("Add Item"), onCompany ? kAddTeam : -kAddTeam);
        add(LabelText("Delete Item"), onCompany ? -kDeleteTeam : kDeleteTeam);
        if (operatorUser) {
            add(u"=== 회사구성 ===="_s, kCompanyTitle);
            add(LabelText("Edit Item"), onCompany ? kEditCompany : -kEditCompany);
            add(LabelText("Delete Item"), onCompany ? kDeleteCompany : -kDeleteCompany);
        }
    }
    switch (ShowPopupMenu(this, texts, ids)) {
    case kAddCompany:
        AddCompany();
        break;
    case kAddTeam:
        AddTeam(item);
        break;
    case kDeleteTeam:
        DeleteTeam(item);
        break;
    case kEditCompany:
        EditCompany(item);
        break;
    case kDeleteCompany:
        DeleteCompany(item);
        break;
    default:
        break;
    }
}

void CTeamTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    ShowItemMenu(itemAt(event->pos()));
}

} // namespace kestrane
