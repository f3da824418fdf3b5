/// The slab window "TYPE 슬라브 관리": the editor of the four-edge slabs of one floor. It works on copies
/// of one slab, its rebar object and the floor's pour areas, which its pages change, and writes them back
/// into the floor and the floor file only on Apply or OK. Over the host it shows the slab's regions and
/// the floor's girders and columns on the temporary layer while it is open.
#pragma once

#include "core/app_core.h"
#include "core/core_windows.h"
#include "core/hosted_window.h"
#include "dialogs/object-manager/pour_area_page.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/rb_4slab.h"
#include "members/slab/ui/slab_window_page.h"
#include "model/pour_area.h"
#include "platform/prompts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QTabBar;
class QToolButton;

namespace kestrane {

class TemporaryMembers;

/// How `PickOutline` asks for a polygon.
enum class OutlineInput : int {
    /// Points of a polyline, with arcs.
    Polyline = 0,
    /// A point inside a closed boundary of the drawing.
    Boundary = 1,
    /// A rectangle between a face and the face opposite it.
    BetweenFaces = 2,
};

class CRb4SlabDlg : public QDialog, public MemberEditor, public PourAreaPageHost {
    Q_OBJECT

public:
    static constexpr int kDialogId = static_cast<int>(DialogId::FourEdgeSlabWindow);

    /// Opens the window on the current floor for `rebar`, or without one for the floor's first slab, or
    /// a new one when it has none. An open slab window is closed first, after its save question when it
    /// is modified; null when the user keeps it, or without a current floor.
    static CRb4SlabDlg* Open(Rb4Slab* rebar, Placement placement);
    /// Closes the registered window.
    static void CloseWindow();
    /// The open window, or null.
    static CRb4SlabDlg* GetOpen();

    CRb4SlabDlg(Rb4Slab* rebar, Placement placement, QWidget* parent = nullptr);
    ~CRb4SlabDlg() override;

    // The copies that the pages edit.

    Qo4Slab& EditSlab() { return editSlab_; }
    Rb4Slab& EditRebar() { return editRebar_; }
    PourAreaSet& EditPourAreas() { return editPourAreas_; }
    /// The stored rebar object of the slab edited; null while the slab is new.
    Rb4Slab* GetStoredRebar() const { return origRebar_; }
    Qo4Slab* GetStoredSlab() const { return origSlab_; }
    Placement GetPlacement() const { return placement_; }
    bool IsModified() const override { return modified_; }

    // The window's services to its pages.

    /// Every change a page makes marks the window modified; a commit clears it.
    void SetModified(bool modified);
    /// Over the host: whether it still shows the drawing of the window's opening; `warn` tells the user
    /// when it does not (message 266).
    bool CheckDrawing(bool warn);
    /// Erases the temporary layer, draws the floor's girders and columns on it, and shows every page
    /// again from the copies.
    void RefreshAll();
    /// Erases what the window drew after its marker on the temporary layer.
    void EraseTemporary();
    /// Takes copies of `rebar` and its slab, or of a new empty slab for null.
    void LoadRebarObject(Rb4Slab* rebar);
    /// In a window of the program: the working slab in the 3-D model view, in place of the stored one.
    void UpdateModelPart();
    void ShowModelParts(const Qo4Slab& slab, bool show);
    /// Writes the copies into the floor and saves it. False after a failed save, which leaves the window
    /// modified; the caller tells the user (message 203).
    bool CommitToFloor();
    SlabPage GetActivePage() const;
    /// Shows `page`, or without one the page that the tabs select.
    void ShowPage(std::optional<SlabPage> page = {});
    /// The other region page selects the same regions.
    void SyncRegionSelection(const CSlabRegionPtrArray& regions);
    /// In the host's message box over the host, else in the program's; the caption is the program's.
    Answer AskYesNoCancel(const QString& text);
    bool AskYesNo(const QString& text);
    void ShowWarning(const QString& text);
    /// In the host's command context: fills `polygon` from the user's input. `mode` tells the host what
    /// the polygon is for (0 an outer edge, 1 a hole); with `confirm` the user ends with Enter. False when
    /// the user refused.
    bool PickOutline(OutlineInput method, XBoundPoly& polygon, bool confirm, int mode, int cursorMode);
    /// Off while the host asks for input: the controls of the shown page and the window's own.
    void EnableEditing(bool enable) override;
    /// Over the host, the focus goes back to it.
    void FocusCad();
    /// After a page drew regions: the pour-area display begins after them, so that erasing it never takes
    /// them with it.
    void NoteRegionsDrawn();
    /// The pour-area dialog's notice: while the pour-area page is shown, 0 takes its display away and any
    /// other value draws it again.
    void ForwardToPourPage(int value);
    SlabWindowPage* GetPage(SlabPage page) const;
    PourAreaPage& GetPourPage() const { return *pourPage_; }

    // MemberEditor.

    int GetEditingMode() const override;
    UcPoint GetBasePoint() const override { return basePoint_; }
    void RedrawSelection(int flag) override;
    void RereadCurrentPage() override { RefreshAll(); }
    void Notify(int value) override { ForwardToPourPage(value); }

    // PourAreaPageHost.

    PourAreaSet& GetPourAreas() override { return editPourAreas_; }
    bool IsOverCad() const override { return placement_ != Placement::InProgram; }
    void SetModified() override { SetModified(true); }
    QString GetMissingForDrawing() const override;
    void DrawRebar(PointSpan target, int pourIndex) override;

    // The window's buttons; those that need the host run in its command context.

    void Apply();
    void accept() override;
    void reject() override;
    void ZoomToSlab();
    /// From a window of the program: the same slab over the host.
    void EditInCad();

    /// In the host's command context over the host; at once in a window of the program.
    void RunInHost(std::function<void()> step);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void MakePages();
    void CopyFloorPourAreas();
    void OnTabChanged();
    void ShowError(const QString& text);
    /// The part of Apply and OK before the host's context: false when nothing was committed.
    bool CommitForButton();
    void FinishApply();
    /// Erases what the window drew and closes it once its handler has returned.
    void Close();
    /// The floor's girders and columns on the temporary layer, for the picks and scans in the host.
    void DrawSupportMembers();

    Qo4Slab* origSlab_ = nullptr;
    Rb4Slab* origRebar_ = nullptr;
    Qo4Slab editSlab_;
    Rb4Slab editRebar_;
    UcPoint basePoint_;
    PourAreaSet editPourAreas_;
    bool modified_ = false;
    Placement placement_;
    HostedWindow hosted_;
    EndpointToken cadView_ = EndpointToken::None;
    std::optional<UcEntId> tempMarker_;
    std::unique_ptr<TemporaryMembers> supportMembers_;

    std::array<SlabWindowPage*, 3> pages_{};
    PourAreaPage* pourPage_ = nullptr;
    QWidget* pageArea_ = nullptr;
    QTabBar* upperTabs_ = nullptr;
    QTabBar* lowerTabs_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QToolButton* editInCad_ = nullptr;
    QToolButton* zoom_ = nullptr;
};

} // namespace kestrane
