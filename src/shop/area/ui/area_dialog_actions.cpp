// What the area rebar dialog's controls do: an option changed is read, shown again and previewed in the
// drawing; the buttons open the dialogs and menus beside them and take back what they chose.
#include "base/floor_code.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/host_requests.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "shop/area/ui/coupler_dialog.h"
#include "shop/area/ui/draw_type_dialog.h"
#include "shop/area/ui/shop_preset_dialog.h"
#include "widgets/application_services.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QMenu>

#include <cmath>
#include <numbers>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

// The value a field takes when the groups being edited together do not agree on it.
constexpr int kMixed = kShopValueDiffers;
/// The lap page of the standard tables.
constexpr int kLapSettingsPage = 13;
/// The type dialog stands right of its button, this far above its top.
constexpr int kTypeDialogLift = 22;
const QColor kTypeFrameColor{0x1F, 0x26, 0x2D};
const QString kCaption = u"Kestrane"_s;
/// The bent bars rise at 45 degrees.
const double kBentCos = std::cos(std::numbers::pi / 4);

// The floor number of the current building view, or 0 when there is no view. It selects the floor
// for the settings' grade and strength lookups.
int CurrentFloor()
{
    const BuildingView* building = GetCurrentBuildingView();
    return building ? building->GetCurrentFloorNo() : 0;
}

/// A popup menu under its title; the chosen entry's index, or nothing.
std::optional<int> AskMenu(QWidget* parent, const QString& title, const QStringList& entries)
{
    QMenu menu(parent);
    menu.setObjectName(u"areaMenu"_s);
    QAction* heading = menu.addAction(title);
    // A disabled action cannot be chosen, so the title never comes back as an answer.
    heading->setEnabled(false);
    menu.addSeparator();
    std::vector<QAction*> actions;
    for (const QString& entry : entries)
        actions.push_back(menu.addAction(entry));
    const QAction* chosen = menu.exec(QCursor::pos());
    // The index counts the entries only, not the heading or separator. A dismissed menu returns a
    // null action, which matches no entry and falls through to nothing.
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace

// Wires the controls to their handlers. The generic lists come first, then the controls with a
// handler of their own. Check boxes, radios and lists use clicked and activated, which Qt emits
// for the user's actions and not when code sets a value, so refreshing the dialog does not call
// these handlers back.
void CShopRectRebarDlg::ConnectControls()
{
    AreaDialogControls& ui = *ui_;
    for (QCheckBox* check : ui.optionChecks)
        connect(check, &QCheckBox::clicked, this, [this, check] { OnOptionClicked(check); });
    for (QRadioButton* radio : ui.optionRadios)
        connect(radio, &QRadioButton::clicked, this, [this, radio] { OnOptionClicked(radio); });
    for (QComboBox* list : ui.optionLists)
        connect(list, &QComboBox::activated, this, [this, list] { OnOptionCombo(list); });
    for (QLineEdit* edit : ui.edits) {
        // Typing only marks the dialog as typed; the value is read and previewed once editing
        // finishes.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnEditTyped(edit); });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { OnEditCommitted(edit); });
    }
    // Unlike textEdited, editTextChanged also fires when code sets the text. OnEditTyped's test
    // for Filling keeps such changes from counting as typing.
    for (QComboBox* list : {ui.projectStartList, ui.projectEndList})
        connect(list, &QComboBox::editTextChanged, this, [this, list] { OnEditTyped(list); });

    // Drops any generic option connection made above, so that a click on this box runs
    // OnPresetCheck alone and not two handlers.
    disconnect(ui.usePreset, &QCheckBox::clicked, this, nullptr);
    connect(ui.usePreset, &QCheckBox::clicked, this, [this] { OnPresetCheck(); });
    connect(ui.presetList, &QComboBox::activated, this, [this] { OnPresetChosen(); });
    connect(ui.gradeList, &QComboBox::activated, this, [this] { OnBarSizeChanged(false); });
    connect(ui.diameterList, &QComboBox::activated, this, [this] { OnBarSizeChanged(false); });
    connect(ui.secondDiameterList, &QComboBox::activated, this, [this] { OnBarSizeChanged(true); });
    connect(ui.secondGradeList, &QComboBox::activated, this, [this] { OnBarSizeChanged(true); });
    connect(ui.fckList, &QComboBox::activated, this, [this] { OnFckChanged(); });
    // The spacing can be picked from the list or typed, so both signals lead to the same handler.
    connect(ui.spacingList, &QComboBox::activated, this, [this] { OnSpacingChanged(); });
    connect(ui.spacingList->lineEdit(), &QLineEdit::editingFinished, this, [this] { OnSpacingChanged(); });
    connect(ui.alternateCheck, &QCheckBox::clicked, this, [this] { OnAlternate(); });
    connect(ui.typeButton, &QPushButton::clicked, this, [this] { OnBarType(); });
    connect(ui.couplerButton, &QPushButton::clicked, this, [this] { OnCouplers(); });
    connect(ui.fckButton, &QPushButton::clicked, this, [this] { OnFloorFck(); });
    connect(ui.projectResetButton, &QPushButton::clicked, this, [this] { OnProjectionReset(); });
    connect(ui.bentLengthButton, &QPushButton::clicked, this, [this] { OnBentLength(); });
    connect(ui.lapSettingsButton, &QPushButton::clicked, this, [this] { OnLapSettings(); });
    // Picking in the drawing needs the CAD context, so these buttons do not call the pick directly
    // from the click.
    connect(ui.bendLinesButton, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { PickBendLines(); }); });
    connect(ui.openingsButton, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { PickOpenings(); }); });
    connect(ui.presetButton, &QPushButton::clicked, this, [this] { OnPresetDialog(); });
    // The face controls work on the mat data that GetMat returns, so they are wired for the mat
    // variant only.
    if (variant_ == AreaDialogVariant::Mat) {
        for (QRadioButton* radio : ui.faceRadios)
            connect(radio, &QRadioButton::clicked, this, [this] { OnFaceKind(); });
        for (QRadioButton* radio : ui.innerRadios)
            connect(radio, &QRadioButton::clicked, this, [this] {
                ReadControls();
                RefreshControls();
                RequestPreview();
            });
        connect(ui.showFacesButton, &QPushButton::clicked, this, [this] {
            RunInCadContext(this, [this] { ShowFaces(static_cast<int>(GetMat()->currentKind)); });
        });
        connect(ui.selectFacesButton, &QPushButton::clicked, this, [this] { OnFaceMenu(); });
        connect(ui.resetFacesButton, &QPushButton::clicked, this, [this] { OnResetFaces(); });
    }
    // The controls are read before the page changes, so what was entered on the old page is in the
    // area when the new one is refreshed. The split checks follow last because they depend on the
    // page.
    connect(ui.tabs, &QTabBar::currentChanged, this, [this](int page) {
        ReadControls();
        ShowPage(page);
        RefreshControls();
        PlaceSplitChecks();
    });
}

// Handles a click on a general check box or radio: reads it into the area, applies what the option
// entails for other fields, then refreshes the controls and asks for a preview. The branches are
// exclusive, and the fix checks leave early without refresh or preview.
void CShopRectRebarDlg::OnOptionClicked(QWidget* control)
{
    if (ready_ == AreaDialogReady::Filling)
        return;
    AreaDialogControls& ui = *ui_;
    VyShopRect& a = *area_;
    // Reading comes first because the branches below test and correct the new values in the area.
    ReadControls(control);
    const auto isChecked = [control] { return static_cast<QAbstractButton*>(control)->isChecked(); };
    // Projection switched on with alternate bars starts both ends from the development length
    // code.
    if (control == ui.projectCheck && isChecked() && a.alternate != shop_alternate::kOff) {
        a.projectStart = a.projectEnd = kDevLengthCode;
    } else if (control == ui.bentCheck && a.bentOn == 1 && a.bendPositions.IsEmpty() &&
               variant_ == AreaDialogVariant::Area) {
        // Bent bars need bend positions. When none are set yet, they are found from the centre
        // line crossings, which takes the CAD context.
        RunInCadContext(this, [this] {
            FindCentreLineCrossings();
            RefreshControls();
            Preview(false);
        });
    } else if (control == ui.tagPosCheck || control == ui.lineWidthCheck || control == ui.tagNameCheck ||
               control == ui.tagMarkCheck || control == ui.countCheck) {
        a.restoreTags = 0;
    } else if (control == ui.neckStartCheck) {
        // The sign names the end: -1 for the start, 1 for the end. A change of type passes 0.
        a.UpdateNeckLengths(-1);
    } else if (control == ui.neckEndCheck) {
        a.UpdateNeckLengths(1);
    } else if (control == ui.shortTagCheck) {
        a.restoreTags = 0;
        if (a.shortTag == 1 && variant_ != AreaDialogVariant::Polygon)
            a.tagMemberName = 0;
    } else if (control == ui.reverseCheck && isChecked()) {
        a.centerPlace = 0;
    } else if (control == ui.centerCheck && isChecked()) {
        a.reverseDir = 0;
    } else if (control == ui.topBarCheck && IsFlatMember()) {
        UpdateEndLengths();
        if (a.alternate != shop_alternate::kOff)
            a.UpdateSecondLap();
        if (IsMultipleEdit() && a.GetFace() == kMixed) {
            // These depend on the face, which the groups do not share.
            a.lapLength = a.neckLenStart = a.neckLenEnd = kMixed;
            // Only positive projections become mixed; zero and negative values are kept as they
            // are.
            if (a.projectStart > 0)
                a.projectStart = kMixed;
            if (a.projectEnd > 0)
                a.projectEnd = kMixed;
        }
    } else if (control == ui.tagShape2Check) {
        a.tagLayoutOption = 0;
    } else if (control == ui.arrowLeftCheck) {
        a.keepTagPositions = 0;
    } else if (control == ui.fixStartCheck || control == ui.fixEndCheck) {
        // These options change nothing that is drawn at once, so only the focus goes back to CAD.
        if (area_->link)
            FocusCad(*area_->link);
        return;
    }
    RefreshControls();
    // A polygon by spacing is drawn again only for what changes its rows.
    if (IsPolygonSpacingLayout()) {
        // The controls that lead to a redraw of such a layout. The list grows with the variant: a
        // mat leaves out the projection check, and a polygon adds the two opening options. A click
        // on another control ends here, already read and shown but not previewed.
        std::vector<QWidget*> redrawing{ui.openingsCheck, ui.firstRowOption, ui.secondRowOption};
        if (variant_ != AreaDialogVariant::Mat)
            redrawing.push_back(ui.projectCheck);
        if (variant_ == AreaDialogVariant::Polygon)
            redrawing.insert(redrawing.end(), {ui.openingProjectCheck, ui.openingHookCheck});
        if (std::ranges::find(redrawing, control) == redrawing.end())
            return;
    }
    // Disabled until the preview is dealt with, so that a second click cannot arrive meanwhile.
    // The early return above must stay ahead of this line, or the control would be left disabled
    // with no request made.
    control->setEnabled(false);
    RequestPreview(control);
}

void CShopRectRebarDlg::OnOptionCombo(QWidget* control)
{
    if (ready_ == AreaDialogReady::Filling)
        return;
    AreaDialogControls& ui = *ui_;
    VyShopRect& a = *area_;
    // A new order length is the start length too.
    if (control == ui.orderList)
        SetListValue(ui.startList, GetListValue(ui.orderList));
    // The start list is set before this read, so both lengths reach the area together.
    ReadControls(control);
    RefreshControls();
    if (control == ui.faceList) {
        UpdateTypePicture();
        if (IsFlatMember()) {
            UpdateEndLengths();
            if (a.alternate != shop_alternate::kOff)
                a.UpdateSecondLap();
            RefreshControls();
        }
    } else if (control == ui.tagPosList || control == ui.lineWidthList || control == ui.scaleList) {
        a.restoreTags = 0;
    } else if (control == ui.memberList) {
        if (a.topFaceTopBar != kMixed) {
            // The last two digits of the member code decide: 201 gives 1, 203 gives 0. A mixed
            // value is left alone so that groups edited together keep their own.
            a.topFaceTopBar = a.GetMemberKindCode() % 100 == 1 ? 1 : 0;
            RefreshControls();
        }
        // A new member kind affects the same lengths as a new bar size. That handler refreshes and
        // requests the preview itself, hence the return.
        OnBarSizeChanged(false);
        return;
    }
    RequestPreview();
}

// Takes a new grade or diameter of the first or second bar, `second` telling which, and
// recalculates the lengths that depend on it.
void CShopRectRebarDlg::OnBarSizeChanged(bool second)
{
    if (ready_ == AreaDialogReady::Filling)
        return;
    VyShopRect& a = *area_;
    // Kept before ReadControls overwrites it; afterwards the change could not be detected.
    const int oldDiameter = second ? a.secondSize.diameter : a.barSize.diameter;
    ReadControls();
    UcBarSize& size = second ? a.secondSize : a.barSize;
    const StdSettingsDB* settings = GetCurrentSettings();
    // The grade is assigned from the settings only when the diameter changed. A newly chosen grade
    // with the same diameter therefore stays as the user picked it.
    if (settings && size.diameter != oldDiameter)
        settings->AssignSteelGrade(size, static_cast<MemberKind>(a.GetSettingsKind()), CurrentFloor());
    if (second) {
        // Clearing the lap first drops the value worked out for the old size, so UpdateSecondLap
        // starts from an unset one.
        a.secondLap = kShopNotSet;
        a.UpdateSecondLap();
    } else {
        UpdateEndLengths();
        if (a.alternate != shop_alternate::kOff)
            a.UpdateSecondLap();
    }
    RefreshControls();
    RequestPreview();
}

void CShopRectRebarDlg::OnFckChanged()
{
    if (ready_ == AreaDialogReady::Filling)
        return;
    ReadControls();
    UpdateEndLengths();
    // Concrete strength affects the laps of both bars, so the second bar's is cleared and worked
    // out anew as well.
    if (area_->alternate != shop_alternate::kOff) {
        area_->secondLap = kShopNotSet;
        area_->UpdateSecondLap();
    }
    RefreshControls();
    RequestPreview();
}

void CShopRectRebarDlg::OnSpacingChanged()
{
    if (ready_ == AreaDialogReady::Filling)
        return;
    const QWidget* focus = QApplication::focusWidget();
    // A bad spacing stops here with the message shown. With the focus on OK or Cancel the check is
    // skipped, so that leaving the field for a button does not raise a message.
    if (focus != OkButton() && focus != CancelButton() && !CheckMarkedField(ui_->spacingList))
        return;
    const bool counted = area_->spacing < 0;
    ReadControls();
    RefreshControls();
    // A negative spacing marks a layout by count. Going from 200 to -5 or back changes the kind of
    // layout and drops the kept tags; going from 200 to 150 does not.
    if (counted != (area_->spacing < 0))
        area_->restoreTags = 0;
    RequestPreview();
}

// Marks the dialog as typed, the state OnEditCommitted waits for. Text set while the controls are
// being filled is ignored.
void CShopRectRebarDlg::OnEditTyped(QWidget* edit)
{
    if (ready_ == AreaDialogReady::Filling)
        return;
    ready_ = AreaDialogReady::Typed;
    // One end bent: the other end's length follows.
    if (edit == ui_->bendStartEdit && !ui_->bendEndEdit->isEnabled())
        ui_->bendEndEdit->setText(ui_->bendStartEdit->text());
}

void CShopRectRebarDlg::OnEditCommitted(QWidget* edit)
{
    // Qt also emits editingFinished when a field merely loses focus. Without typing there is
    // nothing to read, and a hidden dialog must not start a preview.
    if (ready_ != AreaDialogReady::Typed || !isVisible())
        return;
    const QWidget* focus = QApplication::focusWidget();
    // Moving to OK or Cancel does not start a preview or message; the state stays Typed.
    if (focus == OkButton() || focus == CancelButton())
        return;
    // A refused number stays as typed: told now, and by OK until it is mended.
    if (!CheckMarkedField(edit))
        return;
    ReadControls(edit);
    RefreshControls();
    // Set before the request so that the change handlers, which return while Filling, ignore
    // signals raised meanwhile. The focused widget is passed along with the request.
    ready_ = AreaDialogReady::Filling;
    RequestPreview(nullptr, QApplication::focusWidget());
}

void CShopRectRebarDlg::OnPresetCheck()
{
    ReadControls();
    const int index = ui_->presetList->currentIndex();
    // Ticking the box applies the selected preset at once, even the one already in use. Without a
    // selection, or when unticked, the read values are only shown again.
    if (ui_->usePreset->isChecked() && index >= 0)
        ApplyPresetSelection(index);
    else
        RefreshControls();
}

void CShopRectRebarDlg::OnPresetChosen()
{
    const int index = ui_->presetList->currentIndex();
    // Choosing the preset already in use does nothing, so values changed since it was taken are
    // kept.
    if (index >= 0 && index != area_->presetIndex)
        ApplyPresetSelection(index);
}

// Copies a preset into the area and brings the dependent values, picture and controls in line. An
// index outside the loaded list is ignored.
void CShopRectRebarDlg::ApplyPresetSelection(int index)
{
    if (index < 0 || index >= static_cast<int>(presets_.presets.size()))
        return;
    VyShopRect& a = *area_;
    const VyShopData& preset = presets_.presets[static_cast<std::size_t>(index)];
    a.presetIndex = index;
    a.TakePreset(preset);
    // Runs after TakePreset, since both the bar size and the settings kind are read from the area
    // that the preset has just filled.
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->NormalizeBarSize(a.barSize, static_cast<MemberKind>(a.GetSettingsKind()), CurrentFloor());
    UpdateTypePicture();
    a.topFaceTopBar = preset.GetMemberKindCode() == 1 ? 1 : 0;
    // A mat keeps lengths per face, and those set before the preset are reset here.
    if (VyShopMatRect* mat = GetMat())
        mat->ResetFaceLengths();
    RefreshControls();
    RequestPreview();
}

void CShopRectRebarDlg::OnPresetDialog()
{
    CShopDrawPresetDlg dialog(std::max(area_->presetIndex, CShopDrawPresetDlg::kManager), this);
    dialog.position = mapToGlobal(QPoint(width(), 0));
    if (dialog.exec() != QDialog::Accepted)
        return;
    VyShopRect& a = *area_;
    const int kind = a.GetMemberKindCode();
    // Cuts the code to its last two digits, so 203 becomes 3, and turns any negative code into -1.
    a.SetMemberKindCode(kind < 0 ? -1 : kind % 100);
    // The list as the preset dialog wrote it.
    presets_.Load();
    FillPresetList();
    // The index refers to the reloaded list, so it must not be applied before Load and
    // FillPresetList. A negative one means that no preset was chosen.
    const int chosen = dialog.GetChosenIndex();
    if (chosen >= 0)
        ApplyPresetSelection(chosen);
    else
        RefreshControls();
}

void CShopRectRebarDlg::OnBarType()
{
    VyShopRect& a = *area_;
    // In a polyline layout by count, a path with an end corner takes no other type, so the dialog
    // does not open.
    if (IsPolylineCountLayout() && a.HasPathWithEndCorner())
        return;
    ReadControls();
    int flags = a.IsTopFace() ? shop_type::kTopFace : 0;
    if (a.hook180)
        flags |= shop_type::kHalfTurnHooks;
    // The area keeps degrees and the dialog takes radians: 90 becomes about 1.571. For a top face
    // the start angle is negated, otherwise the end angle, so the two always carry opposite signs
    // for equal input.
    const double start = a.bendAngleStart * std::numbers::pi / 180;
    const double end = a.bendAngleEnd * std::numbers::pi / 180;
    CShopDrawTypeDlg dialog(flags, a.IsTopFace() ? -start : start, a.IsTopFace() ? end : -end, this);
    dialog.extraTypes = GetEditedCount() <= 1 && a.barCount != 0 && !a.HasWidth();
    dialog.chosen = a.endType;
    dialog.frameColor = kTypeFrameColor;
    const QWidget& button = *ui_->typeButton;
    dialog.position = button.mapToGlobal(QPoint(button.width(), -kTypeDialogLift));
    if (dialog.exec() != QDialog::Accepted || dialog.chosen < 0)
        return;

    // Remembered before the type changes, because the default hook goes only to an end that was
    // straight until now.
    const bool startWasBent = a.HasStartBend();
    const bool endWasBent = a.HasEndBend();
    a.endType = dialog.chosen;
    const StdSettingsDB* settings = GetCurrentSettings();
    // Zero when there are no settings or no diameter, which switches off both defaults below.
    const int hook =
        settings && a.barSize.diameter > 0 ? settings->GetMainBarHookLength(a.barSize.diameter) : 0;
    // An end newly bent without a length of its own takes the main bar's hook.
    if (a.HasStartBend() && !startWasBent && (a.bendLenStart == 0 || a.bendLenStart == kMixed) && hook > 0)
        a.bendLenStart = hook;
    if (a.HasEndBend() && !endWasBent && (a.bendLenEnd == 0 || a.bendLenEnd == kMixed) && hook > 0)
        a.bendLenEnd = hook;
    // With exactly one end bent the bar is no longer symmetric, so centre placing is cleared.
    if (a.HasStartBend() != a.HasEndBend())
        a.centerPlace = 0;
    UpdateTypePicture();
    a.UpdateNeckLengths(0);
    a.restoreTags = 0;
    a.tagLayoutOption = 0;
    RefreshControls();
    PlaceSplitChecks();
    RequestPreview();
}

void CShopRectRebarDlg::OnCouplers()
{
    VyShopRect& a = *area_;
    // The couplers' details can be edited only while the option is exactly on.
    if (a.couplerOn != 1)
        return;
    CShopCouplerDlg dialog(this);
    dialog.code = a.couplerType;
    dialog.leftLap = a.couplerLapLeft;
    dialog.rightLap = a.couplerLapRight;
    dialog.minEnd = a.couplerMinEnd;
    dialog.position = GetBesideButtonPoint(*ui_->couplerButton);
    if (dialog.exec() != QDialog::Accepted)
        return;
    a.couplerType = dialog.code;
    a.couplerLapLeft = dialog.leftLap;
    a.couplerLapRight = dialog.rightLap;
    a.couplerMinEnd = dialog.minEnd;
    a.tagLayoutOption = 0;
    RefreshControls();
    RequestPreview();
}

void CShopRectRebarDlg::OnFloorFck()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return;
    const int floor = CurrentFloor();
    const QString question = GetMessageText(Message::ApplyFloorFck).arg(FormatFloorName(floor, false));
    if (!AskYesNo(this, kCaption, question))
        return;
    // The controls are read before the strength is set; the other way round, the old value in the
    // list would overwrite the floor's.
    ReadControls();
    VyShopRect& a = *area_;
    a.fck = settings->GetFck(floor, static_cast<MemberKind>(a.GetSettingsKind()));
    UpdateEndLengths();
    if (a.alternate != shop_alternate::kOff) {
        a.secondLap = kShopNotSet;
        a.UpdateSecondLap();
    }
    RefreshControls();
    RequestPreview();
}

void CShopRectRebarDlg::OnProjectionReset()
{
    VyShopRect& a = *area_;
    if (a.projectOn != 1 || IsPolylineCountLayout())
        return;
    const std::optional<int> chosen = AskMenu(this, u"=== Kestrane ====="_s, {u"정착길이"_s, u"이음길이"_s});
    if (!chosen)
        return;
    const bool topBar = a.UsesTopBarLengths();
    // Entry 0 is the development length and entry 1 the lap length, each looked up for a top or
    // other bar. Both ends get the same value, so a change to the menu order must be matched here.
    a.projectStart = a.projectEnd = *chosen == 0 ? a.GetDevLength(topBar) : a.GetLapLength(topBar);
    RefreshControls();
    RequestPreview();
}

// Rounds the sloped length of a bent bar to a multiple of 10 by changing its height. A length
// already on a multiple, several edited groups or a bar without bend positions leave nothing to
// adjust.
void CShopRectRebarDlg::OnBentLength()
{
    VyShopRect& a = *area_;
    const int length = GetBentLength();
    if (length % 10 == 0 || GetEditedCount() > 1 || a.bendPositions.IsEmpty())
        return;
    const std::optional<int> chosen = AskMenu(this, u"== 벤트길이 =="_s, {u"단척조정 +"_s, u"단척조정 -"_s});
    if (!chosen)
        return;
    const int adjusted =
        static_cast<int>(RoundToModule(length, 10, *chosen == 0 ? RoundDirection::Up : RoundDirection::Down));
    if (adjusted == length) {
        activateWindow();
        return;
    }
    const QString question = u"벤트 길이를 <%1>으로 조정합니다."_s.arg(adjusted);
    if (!AskYesNo(this, kCaption, question)) {
        activateWindow();
        return;
    }
    // The height is the sloped length times cos 45, rounded to a whole number. A length of 566
    // rounded up gives 570, and 570 * 0.7071 + 0.5 = 403.55 is cut to 403.
    a.bentHeight = static_cast<int>(adjusted * kBentCos + 0.5);
    RefreshControls();
    a.tagLayoutOption = 0;
    RequestPreview();
}

void CShopRectRebarDlg::OnAlternate()
{
    ReadControls();
    VyShopRect& a = *area_;
    a.alternate = ui_->alternateCheck->isChecked() ? shop_alternate::kOn : shop_alternate::kOff;
    UpdateEndLengths();
    // Comes before the refresh because showing the row may choose the second bar's size, which the
    // controls then have to display.
    ShowAlternateRow(a.alternate != shop_alternate::kOff);
    RefreshControls();
    a.restoreTags = 0;
    RequestPreview();
}

// Shows or hides the row of the second bar and, the first time, gives that bar a size, grade and
// lap of its own.
void CShopRectRebarDlg::ShowAlternateRow(bool on)
{
    VyShopRect& a = *area_;
    if (on && a.secondSize.diameter <= 0 && a.barSize.diameter > 0) {
        // The second bar is one size down, or up from the smallest usual bar.
        const UcBarLapDB& table = GetBarTable();
        // In a table running 10, 13, 16, a 16 bar gets 13 beside it, while a 10 bar has nothing
        // below it and also gets 13.
        const int steps = a.barSize.diameter == table.GetNearestDiameter(10) ? 1 : -1;
        a.secondSize.diameter = table.StepDiameter(a.barSize.diameter, steps);
        if (const StdSettingsDB* settings = GetCurrentSettings())
            settings->AssignSteelGrade(a.secondSize, static_cast<MemberKind>(a.GetSettingsKind()),
                                       CurrentFloor());
        if (a.secondLap == kShopNotSet)
            a.UpdateSecondLap();
    }
    // The shown state is remembered so that a repeated call with the same value does not resize
    // the window again.
    const bool changed = alternateRowShown_ != on;
    alternateRowShown_ = on;
    const int row = ui_->secondRow->sizeHint().height();
    ShowIf(ui_->secondRow, on);
    // The window grows or shrinks by the row.
    if (changed && isVisible())
        resize(width(), height() + (on ? row : -row));
}

// Shows either the two split checks or the centre check in the same situation. With two or more
// edited groups the split checks are hidden and the centre check is left as it is.
void CShopRectRebarDlg::PlaceSplitChecks()
{
    AreaDialogControls& ui = *ui_;
    const VyShopRect& a = *area_;
    if (GetEditedCount() >= 2) {
        ShowIf(ui.splitCheck, false);
        ShowIf(ui.centreSplitCheck, false);
        return;
    }
    const bool bothBent = a.HasStartBend() && a.HasEndBend();
    // Splitting is offered only on the first page, for a bar bent at both ends and without laps.
    const bool split = page_ == 0 && bothBent && a.lapCount == 0;
    ShowIf(ui.splitCheck, split);
    ShowIf(ui.centreSplitCheck, split);
    ShowIf(ui.centerCheck, !split);
}

void CShopRectRebarDlg::OnLapSettings()
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    ShowBuildingSettingsWindow(*building, this, SettingsGroup::StandardTables, kLapSettingsPage, true);
    // The lap tables may have been edited in the window, so the lengths taken from them are worked
    // out again.
    UpdateEndLengths();
    RefreshControls();
    RequestPreview();
}

} // namespace kestrane
