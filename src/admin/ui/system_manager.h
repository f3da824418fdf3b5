/// The system manager " 시스템 관리": the firm's tree on the left with its team buttons, and to the right the
/// pages chosen by the tab strip at the bottom. Everything it shows is the server's, held in the site
/// data's lists; the window itself stores nothing.
#pragma once

#include "server/site_server_data.h"

#include <QDialog>

#include <functional>
#include <memory>

class QStackedWidget;
class QTabBar;

namespace kestrane {

class ButtonFaceCache;
class CTeamTreeCtrl;
class CSubViewFDisk;
class CSubViewTeam;
class KtButtonST;
class KtInfoBar;

/// The size that managers and operators work in.
inline constexpr QSize kManagerWindowSize(1280, 768);

class CSystemManager : public QDialog {
    Q_OBJECT

public:
    /// `standAlone`: the program was not started by the plug-in, and the usage page is offered.
    CSystemManager(SiteServerData& data, bool standAlone, std::function<bool()> canAddTeam,
                   QWidget* parent = nullptr, std::function<bool()> canAddWorker = {});
    ~CSystemManager() override;

    CTeamTreeCtrl& Tree() { return *tree_; }
    QTabBar& Tabs() { return *tabs_; }
    /// Null when the program was started by the plug-in.
    CSubViewFDisk* UsagePage() { return usage_; }
    CSubViewTeam& AccountsPage() { return *accounts_; }

    void ShowPage(int index);
    /// Refreshes the page of the current tab.
    void RefreshPage();
    /// Adds a team to the tree's first company, after the question.
    void AddTeam();
    /// Deletes the tree's selected team; nothing on the root or a company.
    void DeleteTeam();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Managers and the operator work in the large window; the others in the dialog's own size.
    bool IsLargeWindowUser() const;
    void PlaceLargeWindow();
    void FirstShown();
    /// A window that keeps its own size still shows the accounts' and the works' columns whole, as far as
    /// the screen has room.
    void WidenToShowColumns();

    SiteServerData& data_;
    KtInfoBar* banner_;
    CTeamTreeCtrl* tree_;
    QStackedWidget* pages_;
    QTabBar* tabs_;
    KtButtonST* addTeam_;
    KtButtonST* deleteTeam_;
    KtButtonST* close_;
    CSubViewTeam* accounts_;
    CSubViewFDisk* usage_ = nullptr;
    std::unique_ptr<ButtonFaceCache> faces_;
    bool shown_ = false;
};

/// Opens the system manager modally, except for guests and subcontractors.
void OpenSystemManager(QWidget* parent);

} // namespace kestrane
