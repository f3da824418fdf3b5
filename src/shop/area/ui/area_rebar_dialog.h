/// The area rebar dialog and its two siblings, one class in three variants: the area dialog ("영역배근")
/// edits a rectangle, arc band or path, the mat dialog ("MAT 배근") a mat's faces and pits, and the
/// polygon dialog ("POLY 배근") a polygon with its openings and rows. Each holds the area object whose
/// bars stand live in the drawing while it is open: every change of a control redraws them as a preview on
/// the temporary layer, OK draws them for good and Cancel takes the preview away.
#pragma once

#include "core/hosted_window.h"
#include "shop/area/mat_rect.h"
#include "shop/area/shop_presets.h"
#include "shop/area/shop_rect.h"
#include "widgets/forms/form_dialog.h"

#include <memory>
#include <vector>

namespace kestrane {

struct LineSegment;

enum class AreaDialogVariant : int { Area, Mat, Polygon };

/// What tells the variants apart where the family shares a routine.
struct AreaDialogTraits {
    AreaDialogVariant variant;
    /// The window's caption.
    QString caption;
    /// The number under which the open dialog is registered.
    int dialogId = 0;
};

/// The traits of each variant.
const AreaDialogTraits& GetAreaDialogTraits(AreaDialogVariant variant);

/// The area kinds that the commands pass to `SetupKind`, as `regionMode` keeps them.
namespace area_kind {
/// A rectangle by points: the mode asked at the prompt, along x, along y, or slanted.
inline constexpr int kRectAsked = -1;
inline constexpr int kRect = 0;
inline constexpr int kRectAlongX = 1;
inline constexpr int kRectAlongY = 2;
inline constexpr int kRectSlanted = 3;
inline constexpr int kMirror = 4;
/// Drawn groups chosen by their bar size.
inline constexpr int kEditBySize = 5;
/// Bars along picked polylines.
inline constexpr int kPolyline = 15;
/// One bar line repeated over a section.
inline constexpr int kSection = 16;
/// Between two arcs.
inline constexpr int kArcPair = 17;
/// One bar line with a count.
inline constexpr int kCount = 18;
/// Section or count, asked at the prompt.
inline constexpr int kSectionOrCount = 28;
/// The drawn groups already selected.
inline constexpr int kEditSelected = 100;
} // namespace area_kind

/// The ready state: whether the dialog takes a change notification as the user's.
enum class AreaDialogReady : int {
    /// The controls are being filled.
    Filling = 0,
    Ready = 1,
    /// The user has typed into an edit, which its leaving then commits.
    Typed = 100,
};

struct AreaDialogControls;

class CShopRectRebarDlg : public FormDialog {
    Q_OBJECT

public:
    /// A dialog of `variant` holding `area`, or a new area object when none is given (the mat variant is
    /// given its own kind). The area has the defaults of a new drawing, "MF1", a slab's bottom face and the
    /// building's standard cover on all four sides.
    explicit CShopRectRebarDlg(AreaDialogVariant variant = AreaDialogVariant::Area,
                               std::unique_ptr<VyShopRect> area = {}, QWidget* parent = nullptr);
    /// Erases the preview, or the marks of the bend-line picks.
    ~CShopRectRebarDlg() override;

    const AreaDialogTraits& GetTraits() const { return GetAreaDialogTraits(variant_); }
    VyShopRect& GetArea() { return *area_; }
    const VyShopRect& GetArea() const { return *area_; }
    AreaDialogReady GetReadyState() const { return ready_; }
    /// The presets shown in the preset list.
    ShopPresetList& GetPresets() { return presets_; }

    // The settings of the kind of area, in the building's cfg folder.
    /// Names the settings of `kind`, reads them or sets the start values, and stores `kind` in the area.
    bool SetupKind(int kind);
    const QString& GetSettingsPath() const { return settingsPath_; }
    const QString& GetCommandName() const { return commandName_; }
    /// The kind's file, and for a new rectangle also the alternate arrangement.
    bool LoadKindSettings();
    bool SaveKindSettings() const;
    /// Writes the drawing scale into the settings of the other area kinds.
    void ShareScaleWithKinds() const;

    /// The outlines of bar runs collected by several rectangles or polylines: while there are any, each
    /// four-point outline is drawn as a region of its own. Not the alternate arrangement.
    UcPolySet runOutlines;
    /// Makes the region of the `index`-th run outline; false when it has no four points.
    bool SetRectFromPolyline(int index);

    // Called by the commands when the dialog opens, in this order.
    void InitControls();
    /// The end-type picture on the type button, drawn for the face, hooks and bend angles.
    void UpdateTypePicture();
    void RefreshControls();
    /// Draws the bars again: as a preview on the temporary layer, or for good. `focus` gets the focus back
    /// afterwards, and a push button among them its click. The controls are greyed meanwhile.
    void Preview(bool final, QWidget* focus = nullptr);

    // The picks that the commands use too.
    /// Bend positions where the axis crosses the centre lines of the drawing.
    void FindCentreLineCrossings();
    /// The view round the run outlines, the rectangle or the polygon.
    void ZoomToArea();
    /// One bend line picked across the axis; nothing when the user ended the picks.
    std::optional<UcPoint> PickBendLine();

    // The inputs of the kinds that take drawn entities rather than points.
    /// The drawn groups picked, or given in the command selection, for editing; with `askSize` only those of
    /// the diameter asked. Opens the dialog on them; false when none is left.
    bool EditSelectedGroups(bool askSize);
    /// A rectangle or a bar line given by points, as the kind asks; opens the dialog on it.
    bool InputByPoints(int kind);
    /// Two curves of matching vertices and arcs, between which radial bars are laid; opens the dialog.
    bool SelectArcPair();
    /// Bars along picked paths by a count, or over a section across one picked straight line; opens the
    /// dialog.
    bool SelectPolylinePath();
    /// The closed boundary polyline, its openings and the direction of the bars; opens the dialog.
    bool PickBoundary();
    /// The running command's name, for its command bar.
    void SetCommandTitle(const QString& title) { commandTitle_ = title; }

    /// The row of the second bar of the alternate arrangement under the main bar's row, or gone.
    void ShowAlternateRow(bool on);
    /// Where the split checks of page 0 stand, by the bends and laps of the last layout.
    void PlaceSplitChecks();

    // The conditions that decide which controls apply.
    bool IsMultipleEdit() const { return area_->selection.GetCount() > 1; }
    int GetEditedCount() const { return area_->selection.GetCount(); }
    /// A band between two arcs, or an arc span; the mat goes by the span alone.
    bool IsArcRegion() const
    {
        return (variant_ != AreaDialogVariant::Mat && area_->regionMode == shop_region::kArcBand) ||
               area_->IsArcRegion();
    }
    bool IsPolylineCountLayout() const { return area_->IsPolygonByCount(); }
    bool IsPolygonSpacingLayout() const { return area_->IsPolygonBySpacing(); }
    /// Mats, slabs, girders and ramps.
    bool IsFlatMember() const;

    // The mat's faces.
    /// The mat variant's area; null in the others.
    VyShopMatRect* GetMat() { return dynamic_cast<VyShopMatRect*>(area_.get()); }
    /// Draws the faces of `kind` on the screen, or all faces on the temporary layer for -1.
    void ShowFaces(int kind);
    /// Faces are picked on the outline until the user ends; each takes the current kind.
    void SelectFaces();

protected:
    void OnInitDialog() override;
    void accept() override;
    void reject() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    /// What each number field holds, which OK and the leaving of the field check.
    void MarkNumberFields();
    void ConnectControls();
    void FillLists();
    void FillPresetList();

    // Reading and showing the options; `changed` is the control that the user changed, if any.
    void ReadControls(const QWidget* changed = nullptr);
    void ReadBarOptions(const QWidget* changed);
    void ReadEndOptions(const QWidget* changed);
    void ReadDrawingOptions(const QWidget* changed);
    void ReadPolygonOptions(const QWidget* changed);
    void RefreshPolygonOptions();
    void ReadMatControls();
    void RefreshMatControls();
    void OnFaceKind();
    void OnFaceMenu();
    void OnResetFaces();
    /// The mat's end lengths where the other variants recompute theirs.
    void UpdateEndLengths();
    void RefreshBarOptions();
    void RefreshEndOptions();
    void RefreshCoverOptions();
    void RefreshDrawingOptions();
    void ShowPage(int page);

    // What the controls do.
    void OnOptionClicked(QWidget* control);
    void OnOptionCombo(QWidget* control);
    void OnBarSizeChanged(bool second);
    void OnFckChanged();
    void OnSpacingChanged();
    void OnEditTyped(QWidget* edit);
    void OnEditCommitted(QWidget* edit);
    void OnPresetCheck();
    void OnPresetChosen();
    void OnPresetDialog();
    void OnBarType();
    void OnCouplers();
    void OnFloorFck();
    void OnProjectionReset();
    void OnBentLength();
    void OnAlternate();
    void OnLapSettings();
    void ApplyPresetSelection(int index);

    // Work in the host's command context.
    /// Runs a preview there, and afterwards enables `reenable` or clicks `click`.
    void RequestPreview(QWidget* reenable = nullptr, QWidget* focus = nullptr);
    /// The preview's drawing; false when the focus stays where it is.
    bool DrawPreview(bool final, QWidget* focus);
    void PreviewPairOfArcs(bool final, QWidget* focus);
    void PreviewAlternate(bool final, QWidget* focus);
    void PreviewRunOutlines(bool final);
    void PreviewPlain(bool final);
    /// Draws the edited groups again with the options, and erases the old ones once the new stand.
    void ApplyEditsToGroups();
    void FinishInCad();
    void CancelInCad();
    void PickOpenings();
    void PickBendLines();
    void ErasePreview();
    bool InputRectangle(int kind);
    bool InputBarLine(int kind);
    /// Opens the dialog on the geometry that the input wrote into the area.
    bool OpenOnInput();
    /// Registers the open dialog beside the drawing that the host shows, which its bars then belong to.
    void OpenOverDrawing();
    /// Whether the host still shows the drawing of the dialog's opening; `warn` tells the user when not.
    bool IsOverItsDrawing(bool warn) const;
    /// The bar line repeated over the section across it; false when they do not cross.
    bool SetSectionAcross(const LineSegment& line, const LineSegment& section);

    int GetBentLength() const;

    AreaDialogVariant variant_;
    std::unique_ptr<VyShopRect> area_;
    std::unique_ptr<AreaDialogControls> ui_;
    AreaDialogReady ready_ = AreaDialogReady::Filling;
    /// While a preview is drawn, the host's answers may bring a click on OK or Cancel, which waits until the
    /// preview stands.
    bool previewing_ = false;
    enum class PendingClose { None, Accept, Reject };
    PendingClose pendingClose_ = PendingClose::None;
    void ClosePending();
    QString settingsPath_;
    QString commandName_;
    ShopPresetList presets_;
    /// The marks of the bend-line picks.
    std::vector<UcEntId> marks_;
    int page_ = 0;
    bool alternateRowShown_ = false;
    QString commandTitle_;
    HostedWindow hosted_{this, true};
    /// The drawing that the dialog opened over; none when it was opened without one.
    EndpointToken cadView_ = EndpointToken::None;
};

} // namespace kestrane
