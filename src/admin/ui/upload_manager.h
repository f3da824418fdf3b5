/// The upload manager "UPLOAD": the files that wait for upload in all sites, or the building and floor files
/// of one building of a site, with their times, upload states and notes, and the upload of the selected ones
/// with a progress bar. One window per session, made hidden after a login on the server and shown on demand.
#pragma once

#include "admin/upload_queue.h"
#include "core/core_windows.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;

namespace kestrane {

class CAppCore;
class KtGridCtrl;
class KtInfoBar;
struct SiteBuilding;

class CSetSysUploadDlg : public QDialog, public UploadList {
    Q_OBJECT

public:
    explicit CSetSysUploadDlg(CAppCore& core, QWidget* parent = nullptr);
    ~CSetSysUploadDlg() override;

    // UploadList
    void AddUploadFile(const QString& markerPath) override;
    /// Reads the markers on disk again, as after a building's folder was deleted.
    void RereadUploads() override;

    /// Selects the pending list, fills the boxes and the grid and shows the window.
    void ShowList(QWidget* centreOn);
    void Upload();
    void RemoveSelected();
    void ShowFileInfo();
    /// Row 0 is the pending list; a site's ID for another.
    void ChooseSite(int siteId);

    const UploadQueue& Pending() const { return pending_; }
    KtGridCtrl& Grid() { return *grid_; }
    bool ShowsAtStart() const;

    enum GridColumn : int { kNumber, kSite, kBuilding, kFloor, kModified, kState, kNote };

    void reject() override;

private:
    void FillSites();
    void FillBuildings();
    void Refresh();
    void WriteRow(int row, const UploadItem& item);
    QString StateText(const UploadItem& item) const;
    /// A save of this login's: not a guest's or a subcontractor's, nor another account's of this computer.
    bool MayUpload(const UploadItem& item) const;
    void UpdateButtons();
    void OnNoteEdited(int row, int col);
    void SetUploading(bool uploading);
    bool IsPendingView() const;
    const UploadItem* ItemOfRow(int row) const;
    std::vector<int> SelectedItemRows() const;

    CAppCore& core_;
    UploadQueue pending_;
    std::vector<UploadItem> shown_;
    std::vector<SiteBuilding> buildings_;
    QString optionsPath_;

    KtInfoBar* banner_;
    QComboBox* site_;
    QComboBox* building_;
    KtGridCtrl* grid_;
    QCheckBox* showAtStart_;
    QPushButton* remove_;
    QPushButton* fileInfo_;
    QProgressBar* progress_;
    QPushButton* upload_;
    QPushButton* close_;
};

/// The session's upload manager, made hidden and registered when there is none; it shows itself at once when
/// files wait and its option says so, over the drawing with `nearCad`. Null in local mode.
CSetSysUploadDlg* CreateUploadManager(bool nearCad);
/// Shows the session's upload manager, centred on the window; nothing when there is none.
void ShowUploadManager(QWidget* centreOn);

} // namespace kestrane
