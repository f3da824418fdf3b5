/// The accounts page "팀원관리" of the system manager: the accounts of the companies and teams chosen in the
/// tree, or in partner mode the subcontractor accounts of the chosen company, with their adding, editing and
/// deleting; below, for managers and operators, the chosen account's logins and drawing work over a period.
/// Every change goes to the server before the site data's account list takes it.
#pragma once

#include "base/time_text.h"
#include "server/site_server_data.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace kestrane {

class ButtonFaceCache;
class CSplitterControl;
class CSubGridWnd2;
class CTeamTreeCtrl;
class KtButtonCheck;
class KtButtonST;

/// The splitter travels this far either side of where it starts.
inline constexpr int kAccountSplitterTravel = 200;

class CSubViewTeam : public QWidget {
    Q_OBJECT

public:
    CSubViewTeam(SiteServerData& data, CTeamTreeCtrl& tree, QWidget* parent = nullptr);
    ~CSubViewTeam() override;

    /// Fills the account grid from the tree's selection, or in partner mode with the company's
    /// subcontractors.
    void Refresh();
    /// Writes the account into the row, or into a new row for -1.
    void FillRow(int row, const WorkerRow& worker);
    void ShowLoginHistory(const WorkerRow* worker);
    /// The work grid's headings of a list of sites, or of the drawing work.
    void ShowWorkHeadings(bool sites);
    void ShowWorkHistory(const WorkerRow* worker, const std::vector<const WorkerRow*>* accounts = nullptr);
    /// Moves the splitter down by `delta` pixels, the account grid growing and the histories shrinking.
    void MoveSplitter(int delta);

    void AddAccount();
    void ModifyAccount();
    void DeleteAccounts();
    void ChooseLoginPeriod();
    void ChooseWorkPeriod();
    void OpenLoginLog();
    void OpenWorkLog();

    void SetPartnerMode(bool partner);
    bool IsPartnerMode() const;
    CSubGridWnd2& Accounts() { return *accounts_; }
    CSubGridWnd2& Works() { return *works_; }
    /// The account of a grid row; null for an empty row.
    const WorkerRow* AccountOfRow(int row) const;

    /// The core's answer whether the company may have another account.
    std::function<bool()> canAddWorker;

    UnixTime loginStart = 0;
    UnixTime loginEnd = 0;
    UnixTime workStart = 0;
    UnixTime workEnd = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeColumns();
    void ApplyKindLayout();
    void OnSelectionChanged();
    void OnAccountDoubleClicked(int row, int col);
    /// A site of the work list in the site dialog.
    void OnWorkDoubleClicked(int row, int col);
    /// The account of the one selected row; null, after the warning, otherwise.
    const WorkerRow* SingleSelected();
    bool EditAccount(WorkerRow& account, QString& password);
    bool ChoosePeriod(UnixTime& start, UnixTime& end);
    void OpenLog(int kind, UnixTime start, UnixTime end);
    int StatusColumn() const;

    SiteServerData& data_;
    CTeamTreeCtrl& tree_;
    CSubGridWnd2* accounts_;
    CSubGridWnd2* logins_;
    CSubGridWnd2* works_;
    CSplitterControl* splitter_;
    QWidget* histories_;
    KtButtonST* addButton_;
    KtButtonST* modifyButton_;
    KtButtonST* deleteButton_;
    KtButtonST* loginPeriod_;
    KtButtonST* workPeriod_;
    KtButtonST* loginLog_;
    KtButtonST* workLog_;
    QLabel* loginLabel_;
    QLabel* workLabel_;
    KtButtonCheck* partner_;
    std::unique_ptr<ButtonFaceCache> faces_;
    bool shown_ = false;
    /// The teams by ID while `Refresh` writes the rows.
    const TeamIndex* teamIndex_ = nullptr;
};

} // namespace kestrane
