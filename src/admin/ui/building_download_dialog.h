/// The window "BUILDING DB를 서버에서 가져오기": the workers' copies of the current building's file on the
/// server, by worker and upload time, with the newest selected; "가져오기" takes the chosen copy over the
/// local building file. Also the checks that the program makes a little after a building has opened.
#pragma once

#include "server/building_copies.h"

#include <QDialog>

class QCheckBox;
class QLabel;

namespace kestrane {

class CAppCore;
class KtGridCtrl;

class CSetSysDbDownloadDlg : public QDialog {
    Q_OBJECT

public:
    /// `automatic` when the program offers it after a building opened.
    CSetSysDbDownloadDlg(CAppCore& core, std::vector<WorkerCopy> copies, bool automatic, QWidget* parent = nullptr);

    KtGridCtrl& Grid() { return *grid_; }
    void accept() override;

private:
    void Fill();
    void UpdateOk();
    void StoreAutoCheck(bool check);

    CAppCore& core_;
    std::vector<WorkerCopy> copies_;
    QString optionsPath_;
    KtGridCtrl* grid_;
    QCheckBox* autoCheck_;
    QPushButton* ok_;
};

/// The copies of the current building's file on the server; none outside server mode or without a building.
std::vector<WorkerCopy> RefreshServerBuildingCopies(CAppCore& core);
/// The automatic check is on for the building and some copy is newer than its local file.
bool HasNewerServerBuildingCopy(CAppCore& core, const std::vector<WorkerCopy>& copies);
/// Once a site: the own copies of its buildings go up while uploads are on; true when it ran.
bool UploadOwnBuildingCopies(CAppCore& core);
/// Runs the window; `automatic` only when a newer copy is there. While the host is in a command the
/// command (515, or 516 when automatic) is issued again shortly, until the host's command has ended.
void OpenBuildingCopies(CAppCore& core, bool automatic, QWidget* parent);

} // namespace kestrane
