/// The mat window "기초 관리" and the flat-slab window "FLAT 슬라브 관리": the editor of the mats, or of
/// the flat slabs, of one floor. It works on copies of one mat, its rebar object, its attached members and
/// the floor's pour areas, which its pages change, and writes them back into the floor and the floor file
/// only on Apply, OK or a Yes to its save question.
#pragma once

#include "cadlink/cad_link.h"
#include "cadlink/temporary_drawing.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "core/hosted_window.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/mat_window_page.h"
#include "model/pour_area.h"
#include "platform/prompts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QTabBar;
class QToolButton;

namespace kestrane {

/// What a commit did.
enum class MatCommit {
    Saved,
    /// The mat has no region: nothing was written (message 84).
    NoRegions,
    /// The floor file could not be written; the user was told (message 203) and the window stays modified.
    SaveFailed,
};

class CRbFootSlabDlg : public QDialog, public MemberEditor {
    Q_OBJECT

public:
    /// Opens the window of `kind` (mats or flat slabs) on the current floor for `rebar`, or without one for
    /// the floor's first, or a new one when it has none. An open window of the kind is closed first. Null
    /// without a current floor.
    static CRbFootSlabDlg* Open(MemberKind kind, RbFSlab* rebar, Placement placement);
    static void CloseWindow(MemberKind kind);
    static CRbFootSlabDlg* GetOpen(MemberKind kind);
    static int GetDialogId(MemberKind kind);

    CRbFootSlabDlg(MemberKind kind, RbFSlab* rebar, Placement placement, QWidget* parent = nullptr);
    ~CRbFootSlabDlg() override;

    // The working copies that the pages edit.

    QoFSlab& EditMat() { return editMat_; }
    RbFSlab& EditRebar() { return editRebar_; }
    PourAreaSet& EditPourAreas() { return editPourAreas_; }
    QoFSlab* GetStoredMat() const { return origMat_; }
    MemberKind GetKind() const { return kind_; }
    bool IsFlatSlab() const { return kind_ == MemberKind::FlatSlab; }
    Placement GetPlacement() const { return placement_; }
    /// Over the host: in the command window or beside the drawing.
    bool IsDocked() const { return placement_ != Placement::InProgram; }
    bool IsModified() const { return modified_; }
    /// The mats or flat slabs of the floor that the object list shows.

    // The window's services to its pages.

    void SetModified(bool modified);
    /// The window and its current page, off while the host asks for input.
    void EnableEditing(bool enable) override;
    /// Rebuilds the object list and shows every page again from the working copies.
    void Reload();
    MatPage GetCurrentPage() const;
    /// Shows `page`, or without one the page that the tabs select.
    void ShowPage(std::optional<MatPage> page = {});
    MatWindowPage* GetPage(MatPage page) const;
    /// Over the host: whether it still shows the drawing of the window's opening; `warn` tells the user
    /// when it does not (message 266).
    bool CheckSameDrawing(bool warn);
    /// Erases what the window drew after its marker on the temporary layers.
    void EraseTemporary();
    /// The mat's outline as a closed polyline on "LK_ETC", which becomes the mat's entity.
    void DrawBoundary();
    /// Moves the mat, its areas and what the window drew by two points given in the host.
    void MoveMat();
    /// Takes copies of `rebar` and its mat, or of a new mat for null, with the members attached to it.
    void LoadObject(RbFSlab* rebar);
    /// Writes the working copies into the floor and saves the floor file.
    MatCommit Commit();
    /// In the host's message box over the host, else in the program's.
    Answer AskYesNoCancel(const QString& text);
    bool AskYesNo(const QString& text);
    void ShowWarning(const QString& text);
    void FocusCad();
    /// In the host's command context over the host, after the steps asked for before it; at once in a
    /// window of the program.
    void RunInHost(std::function<void()> step);

    // MemberEditor.

    int GetEditingMode() const override { return static_cast<int>(kind_); }
    UcPoint GetBasePoint() const override { return {}; }
    void RedrawSelection(int flag) override;
    void RereadCurrentPage() override { Reload(); }
    /// In a window of the program: to the current page.
    void PickInModelView(QPoint point, bool doubleClick) override;

    /// In a window of the program: the working mat in the 3-D model view, in place of the stored one.
    void UpdateModelPart();

    // The window's controls.

    void Apply();
    void accept() override;
    void reject() override;
    void ZoomToMat();
    void CheckBoundary();
    void ChangeObject(int index);
    void ShowObjectMenu();
    /// The object menu's choice: 1 a new mat, 2 the current one deleted, 3 all of the list deleted.
    void RunObjectMenu(int choice);
    void EditInCad();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FitTabsToPanel();
    void BuildControls();
    void MakePages();
    void UpdateTabs(std::optional<MatPage> page, const QTabBar* notifying);
    void FillObjectList();
    void SelectCurrentObject();
    void AdoptMatEntity();
    void WriteMatLink();
    void CopyFloorPourAreas();
    /// Outside the host's context: the commit of Apply and OK; true when the floor was saved.
    bool CommitForButton();
    void FinishApply();
    void FinishCancel();
    void StartNewObject();
    void DeleteCurrentObject();
    void ClearAllObjects();
    /// The floor's members attached to the mat leave it with the mat.
    void RemoveAttachedFromFloor();
    /// In a window of the program, before another mat is loaded: the stored mat in the 3-D model view
    /// again, as the floor holds it.
    void RestoreModelPart();
    void Close();
    void RunHostSteps();

    MemberKind kind_;
    Placement placement_;
    HostedWindow hosted_;
    /// Asked of the host and not yet run. The link keeps only the last call back it is asked for, so
    /// each request runs every step that waits.
    std::vector<std::function<void()>> hostSteps_;
    RbFSlab* origRebar_ = nullptr;
    QoFSlab* origMat_ = nullptr;
    QoFSlab editMat_;
    RbFSlab editRebar_;
    PourAreaSet editPourAreas_;
    MemberList objects_;
    bool modified_ = false;
    EndpointToken cadView_ = EndpointToken::None;
    std::optional<UcEntId> marker_;
    /// The outlines and marks drawn while the window is open leave no unsaved work.
    TemporaryDrawingScope temporaryDrawing_{GetCadLink()};

    std::array<MatWindowPage*, kMatPageCount> pages_{};
    QWidget* pageArea_ = nullptr;
    QTabBar* mainTabs_ = nullptr;
    /// "기초 슬라브", "부속부재", "내부홀" of a mat; "FLAT 슬라브", "내부홀" of a flat slab.
    QTabBar* bottomTabs_ = nullptr;
    QTabBar* attachedTabs_ = nullptr;
    QTabBar* rebarTabs_ = nullptr;
    QComboBox* objectList_ = nullptr;
    QToolButton* objectMenu_ = nullptr;
    QToolButton* zoom_ = nullptr;
    QToolButton* checkBoundary_ = nullptr;
    QPushButton* apply_ = nullptr;
    QToolButton* editInCad_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace kestrane
