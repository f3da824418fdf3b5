/// The worker chooser "Team Member": the firm's tree on the left, the accounts of the chosen branch on the
/// right; OK takes the one selected account when it works.
#pragma once

#include "admin/worker_choice.h"

#include <QDialog>

namespace kestrane {

class CTeamTreeCtrl;
class KtGridCtrl;

class CListWorkerDlg : public QDialog {
    Q_OBJECT

public:
    /// `workerId` is preselected; after OK it holds the chosen account's ID.
    CListWorkerDlg(SiteServerData& data, int workerId, QWidget* parent = nullptr);

    int workerId = 0;

    CTeamTreeCtrl& Tree() { return *tree_; }
    KtGridCtrl& Grid() { return *grid_; }

    void accept() override;

private:
    void FillGrid();

    SiteServerData& data_;
    /// The accounts in name order, for every branch.
    std::vector<KeyedWorker> byName_;
    CTeamTreeCtrl* tree_;
    KtGridCtrl* grid_;
};

} // namespace kestrane
