// Showing the area's options in the controls, with which of them apply to this region, these ends and this
// selection. A value that differs across the edited groups shows empty, unselected or half checked.
#include "core/dialog_lists.h"
#include "rebar/steel_grade.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"

namespace kestrane {

namespace {

constexpr int kMixed = kShopValueDiffers;

// Shows the marker for differing values as half checked, the state that `ReadCheck` passes over.
// Callers pass either an option or a condition, which arrives as 0 or 1.
void ShowCheck(QCheckBox* check, int value)
{
    SetCtrlCheckOrMixed(check, value, kMixed);
}

// A differing value leaves the field blank, and `ReadNumber` takes a blank as no change.
void ShowNumber(QWidget* control, int value)
{
    SetCtrlNumberOrBlank(control, value, kMixed);
}

// The counterpart of `ReadBarSize`. Grade and diameter go blank separately, and a diameter of 0 or
// less is shown as unselected too.
void ShowBarSize(QComboBox* grades, QComboBox* diameters, const UcBarSize& size)
{
    if (size.grade == kMixed)
        grades->setCurrentIndex(-1);
    else
        SetComboTextStarred(grades, FormatSteelGrade(size.grade));
    if (size.diameter == kMixed || size.diameter <= 0)
        diameters->setCurrentIndex(-1);
    else
        SetComboTextStarred(diameters, QString::number(size.diameter));
}

/// "정착" and "이음" for the length codes.
void ShowProjection(QComboBox* list, int value, bool on)
{
    // The index is set before the text, here and below, because `setCurrentIndex` rewrites the
    // text of an editable combo box and would wipe out a number put there first.
    if (!on || value == kMixed) {
        list->setCurrentIndex(-1);
        list->setEditText({});
    } else if (value == kDevLengthCode) {
        // Relies on the list holding "정착" first and "이음" second. `ReadProjection` goes by the
        // words instead, so both must change together if the entries do.
        list->setCurrentIndex(0);
    } else if (value == kLapLengthCode) {
        list->setCurrentIndex(1);
    } else {
        list->setCurrentIndex(-1);
        list->setEditText(QString::number(value));
    }
}

// The reverse of the `kStaggers` table in `ReadBarOptions`, in the same order: 50 gives index 2. A
// value outside the table gives -1, shown as unselected, and the read then leaves the stored value
// alone.
int StaggerIndex(int staggerLap)
{
    static constexpr int kValues[] = {0, -2, 50, 100, 150, 200};
    for (int i = 0; i < 6; ++i)
        if (kValues[i] == staggerLap)
            return i;
    return -1;
}

// Widths are in hundredths of a millimetre. Up to 100 they get two decimals and above that one, so
// 15 gives "0.15", 100 gives "1.00" and 150 gives "1.5".
QString FormatLineWidth(int width)
{
    return width <= 100 ? QString::number(width / 100.0, 'f', 2) : QString::number(width / 100.0, 'f', 1);
}

} // namespace

// The length of a bend sloping at 45 degrees over the height `bentHeight`, rounded to a whole
// number: a height of 100 gives 141.42 and so 141.
int CShopRectRebarDlg::GetBentLength() const
{
    return static_cast<int>(area_->bentHeight / std::cos(std::numbers::pi / 4) + 0.5);
}

void CShopRectRebarDlg::RefreshControls()
{
    // Set for the whole time of filling and put back at the end, so that the rest of the dialog
    // can tell values being shown from values being entered.
    ready_ = AreaDialogReady::Filling;
    // A refused number stays as typed over the values shown again, to be refused by OK still.
    const std::vector<TypedText> typed = WrongTypedTexts({ui_->edits.begin(), ui_->edits.end()});
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // The search goes down through nested children, so it also reaches the line edits inside combo
    // boxes. Without the blockers each value set below could send a change signal while the other
    // controls still show old values.
    for (QObject* control : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(control));
    // The order matters: the polygon step comes after the bar, end, cover and drawing steps
    // because, outside the `Area` variant, it replaces some of the states they set.
    RefreshBarOptions();
    RefreshEndOptions();
    RefreshCoverOptions();
    RefreshDrawingOptions();
    RefreshPolygonOptions();
    RefreshMatControls();
    // Signals go back to the state each blocker found, so a control that was blocked before stays
    // blocked.
    blockers.clear();
    // Must run while the fields still show the area's own values, before the refused texts are put
    // back over them.
    KeepShownNumbers(this);
    RestoreTypedTexts(typed);
    ready_ = AreaDialogReady::Ready;
}

void CShopRectRebarDlg::RefreshBarOptions()
{
    AreaDialogControls& ui = *ui_;
    const VyShopRect& a = *area_;
    const bool multiple = IsMultipleEdit();
    const bool polygonSpacing = IsPolygonSpacingLayout();

    ShowCheck(ui.usePreset, a.presetIndex != kShopNotSet);
    // Enabled only while a preset is in use, which leaves the box one action here: giving up the
    // preset.
    ui.usePreset->setEnabled(a.presetIndex != kShopNotSet && ui.presetList->count() > 0);
    ui.presetList->setCurrentIndex(a.presetIndex >= 0 ? a.presetIndex : -1);
    SelectComboNumberOrNone(ui.placesList, a.places, kMixed);
    ShowCheck(ui.alternateCheck, a.alternate);
    // Alternate bars need a region with width, laid by spacing and without run outlines. Outside
    // the `Area` variant `RefreshPolygonOptions` enables the box regardless.
    ui.alternateCheck->setEnabled(a.HasWidth() && a.barCount <= 0 && runOutlines.IsEmpty());

    // A leading star is not shown: "*A1" appears as "A1".
    SetCtrlText(ui.nameEdit, a.name.startsWith(u'*') ? a.name.mid(1) : a.name);
    const int kind = a.GetMemberKindCode();
    // The list's data hold the kind without its hundreds, so 212 selects the entry for 12.
    // `ReadBarOptions` puts the hundreds back.
    SetComboCurSelOrNone(ui.memberList, kind == kMixed ? -1 : ui.memberList->findData(kind % 100), -1);
    ui.faceList->setCurrentIndex(a.GetFace() == kMixed ? -1 : a.IsTopFace() ? 1 : 0);
    ui.faceList->setEnabled(a.topFaceTopBar != kMixed);
    ShowCheck(ui.topBarCheck, a.topFaceTopBar);
    ShowIf(ui.topBarCheck, page_ == 0 && IsFlatMember());

    ShowBarSize(ui.gradeList, ui.diameterList, a.barSize);
    ShowBarSize(ui.secondGradeList, ui.secondDiameterList, a.secondSize);
    if (a.fck == kMixed)
        ui.fckList->setCurrentIndex(-1);
    else
        SetComboTextStarred(ui.fckList, QString::number(a.fck));
    ShowNumber(ui.lapEdit, a.lapLength);
    ShowNumber(ui.secondLapEdit, a.secondLap);
    SelectComboNumberOrNone(ui.orderList, a.orderLength, kMixed);
    SelectComboNumberOrNone(ui.startList, a.startLength, kMixed);
    // Placing from the centre needs a start length equal to the order length, as
    // `RefreshEndOptions` checks, so the start length is locked while it is on.
    ui.startList->setEnabled(a.centerPlace != 1);
    SetComboCurSelOrNone(ui.staggerList, StaggerIndex(a.staggerLap), -1);
    ui.staggerList->setEnabled(a.HasWidth());
    SelectComboNumberOrNone(ui.moduleList, a.shortModule, kMixed);

    // Bars by spacing or by count.
    if (a.barCount == kShopCountMixed) {
        // Where the count differs across the groups, both ways of laying are blank and disabled.
        // `ReadBarOptions` skips disabled spacing and count fields, so each group keeps its own.
        ui.spacingList->setCurrentIndex(-1);
        ui.spacingList->setEditText({});
        ui.countEdit->clear();
        ui.spacingList->setEnabled(false);
        ui.countEdit->setEnabled(false);
    } else {
        ui.spacingList->setEnabled(true);
        // Index 0 is the entry for no spacing. It also stands for a negative value, the spacing
        // remembered while laying by count, such as -200. The differing marker is excluded so that
        // it is not taken for one of these, whatever its sign.
        if (a.spacing <= 0 && a.spacing != kMixed)
            ui.spacingList->setCurrentIndex(0);
        else if (a.spacing == kMixed)
            ui.spacingList->setEditText({});
        else
            SelectComboString(ui.spacingList, QString::number(a.spacing));
        // A count under 1 is shown as blank. At 0 the area is laid by spacing and the field is
        // disabled too, so the way to a count is the box below.
        SetCtrlNumberOrBlank(ui.countEdit, a.barCount < 1 ? kMixed : a.barCount, kMixed);
        ui.countEdit->setEnabled(a.barCount != 0);
    }
    ShowCheck(ui.countCheck, a.barCount == kShopCountMixed ? kMixed : a.barCount > 0);
    // Switching between spacing and count is offered for a single area, and not for a polygon laid
    // by spacing.
    ui.countCheck->setEnabled(GetEditedCount() <= 1 && a.barCount >= 0 && !polygonSpacing);
    ShowIf(ui.hook3DCheck, page_ == 0 && IsPolylineCountLayout());
    ShowCheck(ui.hook3DCheck, a.hook3D);
    // Needs arcs that are kept as arcs, a boundary that has some, and at least one bent end.
    ui.hook3DCheck->setEnabled(a.keepArcs == 1 && a.CountBoundaryHasArcs() &&
                               (a.HasStartBend() || a.HasEndBend()));
    Q_UNUSED(multiple);
}

void CShopRectRebarDlg::RefreshEndOptions()
{
    AreaDialogControls& ui = *ui_;
    const VyShopRect& a = *area_;
    const bool alternate = a.alternate != shop_alternate::kOff;
    const bool countLayout = IsPolylineCountLayout();
    const bool startBent = a.HasStartBend();
    const bool endBent = a.HasEndBend();
    const bool center = a.centerPlace == 1;
    const bool typeMixed = a.endType == kMixed;

    ShowCheck(ui.centerCheck, a.centerPlace);
    // The centre placement is offered only where both halves match: the start length equals the
    // order length, and the ends are both bent or both straight.
    ui.centerCheck->setEnabled(GetEditedCount() <= 1 && a.startLength == a.orderLength &&
                               startBent == endBent);
    ShowCheck(ui.reverseCheck, a.reverseDir);

    // A straight end shows a blank field although its bend length stays stored, so the number
    // returns once the end is bent.
    SetCtrlNumberOrBlank(ui.bendStartEdit, startBent ? a.bendLenStart : kMixed, kMixed);
    SetCtrlNumberOrBlank(ui.bendEndEdit, endBent ? a.bendLenEnd : kMixed, kMixed);
    ui.bendStartEdit->setEnabled(startBent && !alternate);
    ui.bendEndEdit->setEnabled(endBent && !center && !alternate);
    ui.angleStartCheck->setChecked(startBent && a.bendAngleStart != 90);
    ui.angleEndCheck->setChecked(endBent && a.bendAngleEnd != 90);
    // A coupler on either end locks both angle boxes. A differing coupler is not 0 and locks them
    // as well.
    const bool noCouplers = a.couplerStart == 0 && a.couplerEnd == 0;
    ui.angleStartCheck->setEnabled(startBent && noCouplers);
    ui.angleEndCheck->setEnabled(endBent && noCouplers && !center);

    // Couplers at the straight ends.
    const bool couplerMixed = a.couplerStart == kMixed || a.couplerEnd == kMixed;
    // One differing end is enough for a half checked box, and one end with a coupler is enough for
    // a checked one.
    SetCtrlCheck(ui.couplerEndsCheck, couplerMixed                               ? Qt::PartiallyChecked
                                      : (a.couplerStart > 0 || a.couplerEnd > 0) ? Qt::Checked
                                                                                 : Qt::Unchecked);
    // Couplers need at least one straight end, and a bend at the other end must be 90 degrees.
    // Both ends straight, or one straight and one at 90, enable the box; both bent, or a bend of
    // 135 on one side, disable it.
    const bool startAt90 = startBent && a.bendAngleStart == 90;
    const bool endStraightOr90 = !endBent || a.bendAngleEnd == 90;
    ui.couplerEndsCheck->setEnabled(!typeMixed &&
                                    ((startAt90 && !endBent) || (!startBent && endStraightOr90)));
    const bool startCoupler = !startBent && a.couplerStart > 0;
    const bool endCoupler = !endBent && a.couplerEnd > 0;
    const bool onBarPage = page_ == 0;
    // At a straight end with a coupler the list of kinds is shown on the bar page in place of the
    // bend length, which has no use there.
    ShowIf(ui.startCouplerList, onBarPage && startCoupler);
    ShowIf(ui.bendStartEdit, !(onBarPage && startCoupler));
    ShowIf(ui.endCouplerList, onBarPage && endCoupler);
    ShowIf(ui.bendEndEdit, !(onBarPage && endCoupler));
    ShowIf(ui.angleStartCheck, !startCoupler);
    ShowIf(ui.angleEndCheck, !endCoupler);
    // The kind is the list's index, so it is checked against the number of kinds first. Outside
    // that range the selection stays as it was.
    if (a.couplerStart >= 0 && a.couplerStart < CCouplerCombo::kKindCount)
        ui.startCouplerList->setCurrentIndex(a.couplerStart);
    if (a.couplerEnd >= 0 && a.couplerEnd < CCouplerCombo::kKindCount)
        ui.endCouplerList->setCurrentIndex(a.couplerEnd);

    // Neck anchors.
    const bool zShape = a.endType == shop_end::kZ1 || a.endType == shop_end::kZ2;
    ShowCheck(ui.neckStartCheck, a.neckStart);
    ShowCheck(ui.neckEndCheck, a.neckEnd);
    // Neck anchors need a bent end, and 180 degree hooks and the two Z shapes rule them out.
    ui.neckStartCheck->setEnabled(startBent && !a.hook180 && !zShape);
    ui.neckEndCheck->setEnabled(endBent && !a.hook180 && !zShape);
    // Blank unless the neck is on. `ReadEndOptions` takes a blank field as no change, so the
    // stored length is still there when the neck is switched on.
    SetCtrlNumberOrBlank(ui.neckStartEdit, a.neckStart == 1 ? a.neckLenStart : kMixed, kMixed);
    SetCtrlNumberOrBlank(ui.neckEndEdit, a.neckEnd == 1 ? a.neckLenEnd : kMixed, kMixed);
    ui.neckStartEdit->setEnabled(a.neckStart == 1 && startBent && !a.hook180);
    ui.neckEndEdit->setEnabled(a.neckEnd == 1 && endBent && !a.hook180);

    // Projections, as numbers or, while alternate, as the codes.
    const bool projecting = a.projectOn == 1;
    ShowCheck(ui.projectCheck, a.projectOn);
    ui.projectCheck->setEnabled(!countLayout);
    SetCtrlNumberOrBlank(ui.projectStartEdit, projecting ? a.projectStart : kMixed, kMixed);
    SetCtrlNumberOrBlank(ui.projectEndEdit, projecting ? a.projectEnd : kMixed, kMixed);
    ShowProjection(ui.projectStartList, a.projectStart, a.projectOn != 0);
    ShowProjection(ui.projectEndList, a.projectEnd, a.projectOn != 0);
    for (QWidget* control :
         {static_cast<QWidget*>(ui.projectStartEdit), static_cast<QWidget*>(ui.projectEndEdit)})
        control->setEnabled(projecting && !countLayout);
    // The casts give the braced list a single element type, which the loop needs with combo boxes
    // and check boxes side by side.
    for (QWidget* control :
         {static_cast<QWidget*>(ui.projectStartList), static_cast<QWidget*>(ui.projectEndList),
          static_cast<QWidget*>(ui.fixStartCheck), static_cast<QWidget*>(ui.fixEndCheck)})
        control->setEnabled(a.projectOn != 0);
    ui.projectResetButton->setEnabled(projecting && !countLayout && !alternate);
    // Fields and lists take turns, and `ReadEndOptions` makes the same choice by `alternate`, so
    // it reads the pair in view.
    ShowIf(ui.projectStartEdit, !alternate);
    ShowIf(ui.projectEndEdit, !alternate);
    ShowIf(ui.projectStartList, alternate);
    ShowIf(ui.projectEndList, alternate);
    ShowCheck(ui.fixStartCheck, a.fixStart);
    ShowCheck(ui.fixEndCheck, a.fixEnd);

    ShowCheck(ui.couplerCheck, a.couplerOn);
    ui.couplerButton->setEnabled(a.couplerOn == 1);
    ui.typeButton->setEnabled(true);
}

void CShopRectRebarDlg::RefreshCoverOptions()
{
    AreaDialogControls& ui = *ui_;
    const VyShopRect& a = *area_;
    const bool polygonSpacing = IsPolygonSpacingLayout();
    const bool alternate = a.alternate != shop_alternate::kOff;

    ShowCheck(ui.coverStartCheck, a.coverAtStart);
    ShowCheck(ui.coverEndCheck, a.coverAtEnd);
    ShowCheck(ui.sideLastCheck, a.sideCoverLast);
    ShowCheck(ui.sideFirstCheck, a.sideCoverFirst);
    ShowNumber(ui.coverStartEdit, a.coverStart);
    ShowNumber(ui.coverEndEdit, a.coverEnd);
    ShowNumber(ui.sideLastEdit, a.coverSideLast);
    ShowNumber(ui.sideFirstEdit, a.coverSideFirst);
    // End covers are locked while the ends project. A projection that differs across the groups
    // leaves them enabled.
    const bool endCovers = !polygonSpacing && a.projectOn != 1;
    for (QWidget* control : std::initializer_list<QWidget*>{ui.coverStartCheck, ui.coverStartEdit,
                                                            ui.coverEndCheck, ui.coverEndEdit})
        control->setEnabled(endCovers);
    // Side covers need a region with width, but when several areas are edited they are offered
    // without that test.
    const bool sideCovers = !IsArcRegion() && !polygonSpacing && (a.HasWidth() || IsMultipleEdit());
    for (QWidget* control : std::initializer_list<QWidget*>{ui.sideLastCheck, ui.sideLastEdit,
                                                            ui.sideFirstCheck, ui.sideFirstEdit})
        control->setEnabled(sideCovers);

    // A fixed display rather than the stored value: unchecked for a polygon by spacing, checked
    // while alternate. `ReadEndOptions` skips both boxes while alternate, so this display does not
    // reach the options.
    ShowCheck(ui.startFaceCheck, polygonSpacing ? 0 : alternate ? 1 : a.barAtStartFace);
    ShowCheck(ui.endFaceCheck, polygonSpacing ? 0 : alternate ? 1 : a.barAtEndFace);
    const bool faces = !polygonSpacing && a.HasWidth() && !alternate;
    ui.startFaceCheck->setEnabled(faces);
    ui.endFaceCheck->setEnabled(faces);
    ShowIf(ui.secondLikeMainCheck, alternate);
    ShowCheck(ui.secondLikeMainCheck, a.secondLikeMain);
}

void CShopRectRebarDlg::RefreshDrawingOptions()
{
    AreaDialogControls& ui = *ui_;
    const VyShopRect& a = *area_;
    const bool countLayout = IsPolylineCountLayout();
    const bool polygonSpacing = IsPolygonSpacingLayout();
    const bool alternate = a.alternate != shop_alternate::kOff;
    const bool center = a.centerPlace == 1;
    // While groups are edited, a `bentOn` of 1 is enough without bend positions in this area.
    const bool bends = !a.bendPositions.IsEmpty() || (GetEditedCount() > 0 && a.bentOn == 1);

    // Bent bars.
    ShowCheck(ui.bentCheck, a.bentOn == 1 && (GetEditedCount() > 0 || !a.bendPositions.IsEmpty()) ? 1 : 0);
    ShowNumber(ui.bentHeightEdit, a.bentHeight);
    ShowCheck(ui.bentStraightCheck, a.bentStraight);
    ShowCheck(ui.round10Check, a.round10);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.bentStraightCheck, ui.round10Check, ui.bentHeightEdit})
        control->setEnabled(bends);
    // Offered only where the sloping length is not a multiple of 10. A height of 100 gives 141 and
    // enables it; a height of 99 gives 140 and does not.
    ui.bentLengthButton->setEnabled(bends && GetBentLength() % 10 != 0);
    ui.bendLinesButton->setEnabled(!countLayout && !polygonSpacing && GetEditedCount() <= 1);

    // The merge of changing bars.
    if (!polygonSpacing) {
        // A polygon by spacing uses the same two lists in another way and fills them in
        // `RefreshPolygonOptions`. In an arc band a `mergeN` of 0 selects the first entry, the one
        // for all bars.
        if (IsArcRegion()) {
            if (a.mergeN == 0)
                ui.mergeNList->setCurrentIndex(0);
            else
                SelectComboNumberOrNone(ui.mergeNList, a.mergeN, kMixed);
            SelectComboNumberOrNone(ui.mergeDeltaList, a.mergeDelta, kMixed);
        }
        ui.mergeNList->setEnabled(IsArcRegion());
        ui.mergeDeltaList->setEnabled(false);
    }

    // Laps.
    const int split = a.lapSplitMode;
    // A differing mode does not count as a split, so the controls that depend on one stay disabled
    // for it.
    const bool splitOn = split != shop_lap_split::kNone && split != kMixed;
    // Two pairs of boxes show this one mode. `ReadDrawingOptions` picks the pair to read by the
    // page in view, so both must be kept up to date.
    ShowCheck(ui.splitCheck, split == kMixed ? kMixed : splitOn);
    ShowCheck(ui.lapSplitCheck, split == kMixed ? kMixed : splitOn);
    ui.splitCheck->setEnabled(!center);
    ui.lapSplitCheck->setEnabled(!center);
    ShowCheck(ui.centreSplitCheck, split == shop_lap_split::kCentreLap);
    ShowCheck(ui.centreLapCheck, split == shop_lap_split::kCentreLap);
    ui.centreSplitCheck->setEnabled(splitOn && !center);
    ui.centreLapCheck->setEnabled(splitOn && !center);
    // The stored value is negative while no split is set, so the sign is dropped for display. The
    // centre lap has no value of its own and shows a blank.
    SetCtrlNumberOrBlank(ui.splitValueEdit,
                         splitOn && split != shop_lap_split::kCentreLap ? std::abs(a.lapSplitValue) : kMixed,
                         kMixed);
    ui.splitValueEdit->setEnabled(splitOn && split != shop_lap_split::kCentreLap && !center);
    ShowCheck(ui.keepLapCheck, split == shop_lap_split::kSplitKeepingLap);
    ui.keepLapCheck->setEnabled(split > 0 && split != shop_lap_split::kCentreLap);
    ShowCheck(ui.lapBentCheck, a.bentBar);
    ui.lapBentCheck->setEnabled(splitOn);

    // The drawing.
    ShowCheck(ui.fullCheck, a.fullDrawing == 1);
    // Besides needing a region with width that is not laid in a polyline by count, the box is
    // locked by a `fullDrawing` of -1.
    ui.fullCheck->setEnabled(!countLayout && a.HasWidth() && a.barCount >= 0 && a.fullDrawing != -1);
    ShowCheck(ui.virtualCheck, a.virtualLine);
    ui.virtualCheck->setEnabled(!countLayout && a.HasWidth() && a.barCount >= 0 && a.fullDrawing != 1 &&
                                !alternate);
    ShowCheck(ui.lapDimCheck, polygonSpacing ? 0 : a.showLapDim);
    ui.lapDimCheck->setEnabled(!polygonSpacing && !countLayout);
    // The marker is tested before the comparison, here and in the boxes below, because comparing
    // it with 0 would show a differing value as plainly unchecked.
    ShowCheck(ui.straightArcsCheck, a.keepArcs == kMixed ? kMixed : a.keepArcs == 0);
    ui.straightArcsCheck->setEnabled(countLayout);
    ShowCheck(ui.tagNameCheck, a.tagMemberName);
    ShowCheck(ui.tagMarkCheck, a.tagMark);
    ShowCheck(ui.shortTagCheck, a.shortTag);
    ShowCheck(ui.hook45Check, a.hook45);
    ShowCheck(ui.ztCheck, a.ztType);

    // With the full drawing on, the arrow box shows unchecked while `arrowMode` keeps its value.
    // `ReadDrawingOptions` does not read the arrows in that state, so the mode returns when the
    // full drawing is switched off.
    const bool arrows = polygonSpacing || a.fullDrawing != 1;
    ShowCheck(ui.arrowCheck, arrows ? (a.arrowMode == kMixed ? kMixed : a.arrowMode != 0) : 0);
    const bool arrowsEnabled = a.fullDrawing != 1 && a.HasWidth();
    ui.arrowCheck->setEnabled(arrowsEnabled);
    // The last digit tells whether the arrow is single: 1 is shown as checked and 2 as unchecked.
    ShowCheck(ui.singleArrowCheck, a.arrowMode == kMixed ? kMixed : a.arrowMode % 10 == 1);
    ShowCheck(ui.arrowLeftCheck, a.arrowMode == kMixed ? kMixed : a.arrowMode == kArrowLeftOfTag);
    ui.singleArrowCheck->setEnabled(arrowsEnabled && a.arrowMode != kMixed);
    ui.arrowLeftCheck->setEnabled(arrowsEnabled && a.arrowMode != kMixed);

    ShowCheck(ui.tagShapeCheck, a.tagShape);
    // Shape 6 shows both boxes as checked, which is how `ReadDrawingOptions` arrives at 6 again.
    ShowCheck(ui.tagShape2Check, a.tagShape == kMixed ? kMixed : a.tagShape == 6);
    ui.tagShape2Check->setEnabled(a.tagShape != 0 && a.tagShape != kMixed && !alternate);
    ShowCheck(ui.tagPosCheck, a.tagPos == kMixed ? kMixed : a.tagPos > 0);
    // The sign is the switch and the size is the position, so -2 shows an unchecked box with the
    // second entry selected. Sizes outside 1 to 3 are brought to the nearest end: 0 selects the
    // first entry and 5 the third.
    SetComboCurSelOrNone(ui.tagPosList, a.tagPos == kMixed ? -1 : std::clamp(std::abs(a.tagPos), 1, 3) - 1,
                         -1);
    ui.tagPosList->setEnabled(a.tagPos > 0 || a.tagPos == kMixed);
    ShowCheck(ui.eachTagCheck, a.tagGroup == shop_tag_group::kEachBar);
    ShowCheck(ui.tagGroupCheck, a.tagGroup == kMixed ? kMixed : a.tagGroup == shop_tag_group::kOneGroup);
    // With one tag per bar there is nothing to group, and the full drawing rules grouping out as
    // well.
    ui.tagGroupCheck->setEnabled(a.fullDrawing != 1 && a.tagGroup != shop_tag_group::kEachBar);

    ShowCheck(ui.lineWidthCheck, a.lineWidth == kMixed ? kMixed : a.lineWidth > 0);
    if (a.lineWidth > 0)
        SelectComboString(ui.lineWidthList, FormatLineWidth(a.lineWidth));
    else
        ui.lineWidthList->setCurrentIndex(-1);
    const bool onOptions = page_ == 1;
    // On page 1 the width list is shown when a width is set and the 45 degree hook box when none
    // is, so one of the two is in view there.
    ShowIf(ui.lineWidthList, !onOptions || a.lineWidth != 0);
    ShowIf(ui.hook45Check, !onOptions || a.lineWidth == 0);
    // The scale is shown as text in the A3 format, and `ReadDrawingOptions` parses the text back,
    // so both forms must keep matching.
    if (a.drawScale != kMixed)
        SelectComboString(ui.scaleList, GetDrawingEnvironment().FormatSheetScale(PaperSize::A3, a.drawScale));
    else
        ui.scaleList->setCurrentIndex(-1);
    Q_UNUSED(alternate);
}

void CShopRectRebarDlg::RefreshPolygonOptions()
{
    AreaDialogControls& ui = *ui_;
    const VyShopRect& a = *area_;
    const bool spacingLayout = IsPolygonSpacingLayout();
    const bool openings = a.openingsOn == 1;

    // The merge of the rows' spans and the openings apply only to a polygon by spacing.
    ShowCheck(ui.mergeCheck, a.mergeN == kMixed ? kMixed : a.mergeN > 0);
    ShowCheck(ui.includeSingleCheck, a.includeSingle);
    ShowCheck(ui.openingsCheck, a.openingsOn);
    // The opening modes show as checked only with the openings switched on, and each length is
    // blank unless its own mode is in force.
    const bool projecting = openings && a.openingEndMode == shop_opening_end::kProject;
    const bool hooked = openings && a.openingEndMode == shop_opening_end::kHook;
    ui.openingProjectCheck->setChecked(projecting);
    ui.openingHookCheck->setChecked(hooked);
    SetCtrlNumberOrBlank(ui.openingProjectEdit, projecting ? a.openingProject : kMixed, kMixed);
    SetCtrlNumberOrBlank(ui.openingHookEdit, hooked ? a.openingHook : kMixed, kMixed);
    if (spacingLayout) {
        const bool merging = a.mergeN > 0;
        // While the merge is off `mergeN` is negative and matches no entry, so the list is left as
        // it is. `ReadPolygonOptions` restores the number from the stored value, not from the
        // list.
        if (merging)
            SelectComboNumberOrNone(ui.mergeNList, a.mergeN, kMixed);
        SelectComboNumberOrNone(ui.mergeDeltaList, a.mergeDelta, kMixed);
        for (QWidget* control :
             std::initializer_list<QWidget*>{ui.mergeNList, ui.mergeDeltaList, ui.includeSingleCheck})
            control->setEnabled(merging);
        // Enabled again explicitly, because the other branch may have disabled these boxes in an
        // earlier refresh.
        ui.mergeCheck->setEnabled(true);
        ui.openingsCheck->setEnabled(true);
        ui.openingProjectCheck->setEnabled(openings);
        ui.openingHookCheck->setEnabled(openings);
        ui.openingsButton->setEnabled(openings);
        ui.openingProjectEdit->setEnabled(projecting);
        ui.openingHookEdit->setEnabled(hooked);
    } else {
        // The two merge lists are not among these, since `RefreshDrawingOptions` has already set
        // them for a region that is not a polygon by spacing.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ui.mergeCheck, ui.includeSingleCheck, ui.openingsCheck, ui.openingProjectCheck,
                 ui.openingHookCheck, ui.openingProjectEdit, ui.openingHookEdit})
            control->setEnabled(false);
        ui.openingsButton->setEnabled(false);
    }

    // For the `Area` variant the states set by the earlier steps stand. For the others the lines
    // below replace several of them.
    if (variant_ == AreaDialogVariant::Area)
        return;
    ShowCheck(ui.guideLineCheck, a.rowVirtualLines);
    ui.firstRowOption->setChecked(a.rowOption == 1);
    ui.secondRowOption->setChecked(a.rowOption == 0);
    // The single field shows the start cover for all sides, as `ReadEndOptions` writes its number
    // to all four.
    ShowNumber(ui.coverEdit, a.coverStart);
    ui.alternateCheck->setEnabled(true);
    ShowCheck(ui.lapDimCheck, a.showLapDim);
    ui.lapDimCheck->setEnabled(true);
    // Tests for 0 rather than for anything but 1, so a differing value or -1 disables the arrows
    // too. The tag group box below follows the same rule.
    ui.arrowCheck->setEnabled(a.fullDrawing == 0);
    // The first condition reads as: a polygon by spacing, or a region with width. The former needs
    // no width.
    ui.virtualCheck->setEnabled(!(!spacingLayout && !a.HasWidth()) && a.barCount >= 0 && a.fullDrawing != 1 &&
                                a.alternate == shop_alternate::kOff);
    ShowCheck(ui.tagGroupCheck, a.tagGroup);
    ui.tagGroupCheck->setEnabled(a.fullDrawing == 0);
    ui.tagNameCheck->setEnabled(a.shortTag != 1);
    // Checking bent bars needs bend positions in this area or, with more than one group edited, an
    // option that is already on.
    ui.bentCheck->setEnabled(!a.bendPositions.IsEmpty() || (GetEditedCount() > 1 && a.bentOn == 1));
}

} // namespace kestrane
