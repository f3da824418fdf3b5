/// The tree of the firm: the root "Kestrane", its companies and their teams, with the menu that adds, edits
/// and deletes them. Its owners read the selection through it and hear of every change of it.
#pragma once

#include "admin/team_tree.h"
#include "widgets/trees/tree.h"

#include <functional>

namespace kestrane {

class CTeamTreeCtrl : public KtTreeCtrlExt {
    Q_OBJECT

public:
    CTeamTreeCtrl(SiteServerData& data, QWidget* parent = nullptr);

    /// While above 0 the tree only chooses: no menu.
    int locked = 0;
    /// Whether a change of selection is reported (`SelectionNotice`).
    bool notify = true;
    /// The core's answer whether the user's company may have another team.
    std::function<bool()> canAddTeam;

    /// Builds the tree again and selects the item of the account's team (of his company for a manager).
    void Fill(int accountId = 0);
    /// The company of a company item (default: the selected one), and its path.
    const CompanyRow* GetSelectedCompany(QTreeWidgetItem* item = nullptr, QString* path = nullptr) const;
    const TeamRow* GetSelectedTeam(QTreeWidgetItem* item = nullptr) const;
    /// The selected company, or the company of the selected team; 0 else.
    int GetSelectedCompanyId() const;
    std::vector<int> CollectTeamIds() const;
    const TeamTreeLayout& Layout() const { return layout_; }
    TeamTreeLevel GetLevel(QTreeWidgetItem* item = nullptr) const;

    void AddTeam(QTreeWidgetItem* companyItem, bool noQuestion = false);
    void DeleteTeam(QTreeWidgetItem* teamItem);
    void AddCompany();
    void EditCompany(QTreeWidgetItem* companyItem);
    void DeleteCompany(QTreeWidgetItem* companyItem);
    /// The menu of the item, as a right click opens it.
    void ShowItemMenu(QTreeWidgetItem* item);

signals:
    void SelectionNotice();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Rebuild(const QString& selectPath);
    void OnSelectionChanged();
    QString PathOf(QTreeWidgetItem* item) const;
    bool CanAddTeamNow() const { return !canAddTeam || canAddTeam(); }

    SiteServerData& data_;
    TeamTreeLayout layout_;
};

} // namespace kestrane
