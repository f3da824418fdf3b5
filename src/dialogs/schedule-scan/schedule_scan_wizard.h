/// The wizard "부재일람표 스캔": the types read from a drawn schedule, shown on the member list page of their
/// kind bound to a scratch building, checked against the drawing and sent to the building's list.
#pragma once

#include "dialogs/schedule-scan/schedule_scan_session.h"
#include "records/ent_id.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kestrane {

class ScheduleListPage;
class UcCadLink;

struct ScanStart {
    MemberKind kind = MemberKind::None;
    int mode = 0;
    BuildingObject* target = nullptr;
    /// The option of the command that opened the page; the wall scan of boxes takes it for the colour of
    /// their lines (above 0 boxes found in a selection, below 0 boxes picked one by one).
    int scanOption = 0;
    /// Told after each transfer, to show the building's list anew.
    std::function<void()> refreshOwner = {};
    /// In the column page's mode that scans nothing: told of the type that the user chose.
    std::function<void(const MbType&)> typeChosen = {};
    /// Told when the wizard closes, to show the window that opened it again.
    std::function<void()> releaseOwner = {};
};

class CSetMbListScanDlg : public QDialog {
    Q_OBJECT

public:
    /// The colour and width of the outlines that show where types were read.
    static constexpr int kRegionColour = 6;
    static constexpr double kRegionWidth = 50;

    CSetMbListScanDlg(std::unique_ptr<ScheduleScanSession> session, UcCadLink& link, ScanStart start,
                       QWidget* parent = nullptr);
    ~CSetMbListScanDlg() override;

    ScheduleScanSession& Session() const { return *session_; }
    ScheduleListPage* Page() const { return page_; }
    bool IsComparing() const { return comparing_; }
    int CurrentIndex() const { return current_; }

    /// Tells the user of marks that do not fit the kind, and of regions that overlap.
    void CheckScanOverlap();

    // The commands of the buttons.
    void TransferToDB();
    void ContinueWithNext();
    void ShowScanAreas();
    void EnterCompareMode();
    void ShowCurrentType(int index);
    void LeaveCompareMode();
    /// Compare mode: keeps the page's edit of the type shown, or gives it up.
    void ApplyTypeEdit();
    void CancelTypeEdit();
    /// The page's edit began or ended: `enable` outside the compare mode, `editing` in it.
    void OnPageButtons(bool enable, bool editing);

    /// Also when the window is closed: with types left, asks whether to send them first, and stays open
    /// when they could not be sent.
    void reject() override;
    void done(int result) override;

private:
    /// Sends the scanned types with the chosen policy; false when the transfer was refused.
    bool SendTypes();
    /// The page edits a copy of the scratch list: its pending edit and its list are written back, and the
    /// page shows the list as written.
    void StorePageEdits();
    /// Of the scanned type read from that region.
    std::optional<int> IndexOfRegion(const std::optional<Extents>& region) const;
    void BuildLayout();
    void EmbedPage();
    void UpdateCompareButtons();
    /// Wider for the compare mode, and centred on the drawing's window; back beside it after.
    void SetCompareLayout(bool on);
    void EraseHighlight();
    QString KindTitle() const;

    std::unique_ptr<ScheduleScanSession> session_;
    UcCadLink& link_;
    ScanStart start_;
    ScheduleListPage* page_ = nullptr;
    bool comparing_ = false;
    int current_ = 0;
    std::optional<UcEntId> highlight_;

    QPushButton* transfer_;
    QPushButton* continue_;
    QLabel* policyLabel_;
    QComboBox* policy_;
    QPushButton* areas_;
    QPushButton* compare_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* leaveCompare_;
    QPushButton* applyEdit_;
    QPushButton* cancelEdit_;
    QPushButton* close_;
};

/// Reads the schedule that the user picks in the drawing and opens the wizard on what was read, closing one
/// that is open. Null, with the scan's own message shown, when nothing was read.
CSetMbListScanDlg* OpenMbListScan(const ScanStart& start, UcCadLink& link, QWidget* parent = nullptr);

/// Closes the wizard that is open, if one is.
void CloseMbListScan();

} // namespace kestrane
