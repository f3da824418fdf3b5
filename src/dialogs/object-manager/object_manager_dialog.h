/// The member manager: the members of one kind on one floor and their rebar objects, as working copies
/// that OK and Apply commit to the floor and save. From here members come from the drawing, are edited
/// one by one or together, checked against the schedule, copied to other floors, given rebar objects and
/// drawn. It lives beside the host and marks the selected members in the drawing.
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "dialogs/object-manager/pour_area_outline.h"
#include "cadlink/cad_link.h"
#include "cadlink/read_options.h"
#include "cadlink/temporary_drawing.h"
#include "model/floor_drawing_match.h"
#include "core/core_windows.h"
#include "geometry/point.h"
#include "widgets/forms/form_dialog.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kestrane {

class KtGridCtrl;
class PourAreaSet;
struct MemberScanReport;

class CObjectManagerDlg : public FormDialog, public MemberEditor {
    Q_OBJECT

public:
    /// The id under which the open manager is registered.
    static constexpr int kDialogId = 30340;

    /// `floor` may be `kCurrentFloor`.
    CObjectManagerDlg(BuildingObject& building, int floor, MemberKind kind, QWidget* parent = nullptr);
    ~CObjectManagerDlg() override;

    ObjectManagerSession& Session() { return session_; }

    /// Reads the floor's members again and shows them.
    void Reload();
    /// Shows the lists again, keeping the selection where it can.
    void RefreshLists();
    /// Marks the selected members in the drawing again; `ClearCadHighlight` takes every mark away.
    void HighlightSelected();
    void ClearCadHighlight();

    MemberList GetSelectedMembers() const;
    RbObjectList GetSelectedRbObjects() const;
    void SelectMembers(MemberSpan members);
    void SelectRbObjects(RbObjectSpan objects);

    /// The manager that is open, or null.
    static CObjectManagerDlg* GetOpen();

    // MemberEditor: the core reaches the open manager through these.
    /// The kind it edits.
    int GetEditingMode() const override;
    /// The origin before the user put one.
    UcPoint GetBasePoint() const override { return basePoint_.value_or(UcPoint{}); }
    void RedrawSelection(int flag) override;
    /// Shows its lists again, after a page changed the members or rebar objects.
    void RereadCurrentPage() override { RefreshLists(); }
    void EnableEditing(bool enable) override { setEnabled(enable); }

    // The commands; those that need the drawing run in the host's command context.
    void Pick();
    void FromOutlines();
    void Scan();
    void ShowScheduleMember();
    void EditSelected();
    void DeleteSelected();
    void CopyToFloor();
    void CheckSchedules();
    void MakeRebar();
    void DrawRebar();
    void SetJoints();
    /// The index of the pour area chosen for the drawings, -1 for the whole floor.
    int GetChosenPourArea() const;
    /// Chooses a pour area of the floor, -1 for the whole floor, and shows its outline in the drawing.
    void ChoosePourArea(int index);
    const PourAreaOutline& GetPourAreaOutline() const { return pourOutline_; }
    /// Narrows the selected rebar objects, or all when none is selected, by the kind's filter.
    void FilterRebar();
    /// The kind's own command of that place in its list.
    void RunKindCommand(std::size_t index);
    void PickBasePoint();
    bool Apply();

protected:
    void OnInitDialog() override;
    bool Validate() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    using MemberCommand = std::function<NewMembers(const MemberCommandContext&)>;

    /// For as long as it lives the manager refuses to close, and its OK and Cancel are off: the command
    /// that runs, such as a drawing sheet placing its drawing in the host, holds the manager's members,
    /// and the windows it opens are the manager's.
    class KeptOpen {
    public:
        explicit KeptOpen(CObjectManagerDlg& manager);
        ~KeptOpen();
        KeptOpen(const KeptOpen&) = delete;
        KeptOpen& operator=(const KeptOpen&) = delete;

    private:
        CObjectManagerDlg& manager_;
    };
    /// Runs `step` in the host's command context, the manager kept open until it ends.
    void RunInHost(std::function<void()> step);

    MemberCommandContext MakeContext(MemberSpan listed, MemberSpan supports);
    void RunMemberCommand(MemberCommand MemberKindEditor::*command);
    void AddNewMembers(NewMembers members);
    void ShowMembers();
    void ShowRbObjects();
    void UpdateButtons();
    void OnIndexToggled(bool on);
    const PourAreaSet* FloorPours() const;
    /// Lists "전체" and the floor's areas, shown only while the floor has some.
    void ShowPourAreas();
    void ShowPourAreaOutline();
    /// Tells the user what the save came to; true on success.
    bool ReportCommit(const FileResult& result);
    /// Draws the committed members and rebar objects in place of what stood for them before.
    void RedrawCommitted();
    void EndSession();
    /// Tells that the members have rebar already and selects the rebar objects that hold them.
    void ShowRebarOf(MemberSpan reinforced);
    /// The path of the host's drawing, when a host answers.
    static std::optional<QString> GetOpenDrawing();
    /// Whether a close chosen by the user asks before the changes are dropped.
    bool AsksBeforeDropping();
    /// Looks whether the open drawing holds the floor's members, and shows the warning when it holds none.
    void CheckFloorDrawing();
    /// Before members come from a drawing that is not the floor's: whether the user goes on.
    bool GoesOnInOtherDrawing();
    /// Whether the host shows another drawing than the one the manager was opened on.
    bool IsOtherDrawingOpen() const;
    /// Tells what a scan found and could not use.
    void ShowMemberScanReport(const MemberScanReport& report);

    ObjectManagerSession session_;
    const MemberKindEditor* editor_;
    std::optional<UcPoint> basePoint_;
    MemberList shownMembers_;
    RbObjectList shownRbObjects_;
    EntIdList highlighted_;
    /// Ends after the pour area's outline is erased: what the manager and its sheets only show leaves no
    /// unsaved work.
    TemporaryDrawingScope temporaryDrawing_{GetCadLink()};
    PourAreaOutline pourOutline_{this};

    QTabWidget* tabs_;
    KtGridCtrl* members_;
    KtGridCtrl* rbObjects_;
    QLineEdit* filter_;
    QCheckBox* index_;
    QPushButton* pick_;
    QPushButton* fromOutlines_;
    QPushButton* scan_;
    QPushButton* schedule_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* copyToFloor_;
    QPushButton* check_;
    QPushButton* rebar_;
    QPushButton* draw_;
    QLabel* pourAreaLabel_;
    QComboBox* pourArea_;
    QPushButton* joints_;
    QPushButton* rebarFilter_;
    /// One for each of the kind's own commands, in their order.
    std::vector<QPushButton*> kindCommands_;
    QPushButton* basePointButton_;
    QPushButton* apply_;
    /// The commands running that keep the manager open.
    int keptOpen_ = 0;
    /// Set once OK or Cancel has closed the manager, after which it draws nothing more.
    bool ended_ = false;
    /// The drawing the manager was opened on.
    std::optional<QString> drawing_;
    /// The change count at the failed save that the user was told of.
    int toldUnsaved_ = -1;
    /// The floor's members against the drawing open when the manager opened, and the warning of a mismatch.
    FloorDrawingMatch floorMatch_;
    QLabel* otherDrawing_;
    /// Where the kind's members or rebar are made, when another window makes them.
    QLabel* madeElsewhere_;
    /// What the last scan found.
    QLabel* scanReport_;
    bool askedOtherDrawing_ = false;
};

} // namespace kestrane
