// Reading the controls back into the area's options. A control left empty, unselected or half checked, as
// a value that differs across the edited groups shows, leaves its option as it is.
#include "base/number_parse.h"
#include "core/dialog_lists.h"
#include "rebar/steel_grade.h"
#include "settings/drawing/sheets.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <cmath>

namespace kestrane {

namespace {

/// Couplers that a newly checked "커플러" puts at a straight start or end.
constexpr int kStartCouplerKind = 2;
constexpr int kEndCouplerKind = 3;
/// A new line width when "선두께" is checked without one: 0.15 mm.
constexpr int kDefaultLineWidth = 15;

// Writes 1 or 0, and nothing for an absent or half checked box, so the marker for differing values
// in `value` survives the read.
void ReadCheck(const QCheckBox* check, int& value)
{
    if (!IsAbsent(check) && check->checkState() != Qt::PartiallyChecked)
        value = check->isChecked() ? 1 : 0;
}

/// The field's number; nothing where its rule refuses it, which OK then tells.
std::optional<int> ReadFieldInt(const QWidget* control)
{
    // A control that has no number rule skips this test and goes straight to `ReadCtrlInt`.
    if (NumberFieldRule(control) && !HoldsAllowedNumber(control))
        return std::nullopt;
    return ReadCtrlInt(control);
}

// Three cases leave `value` as it is: an absent control, a number its rule refuses and a field
// without a number.
void ReadNumber(const QWidget* control, int& value)
{
    if (IsAbsent(control))
        return;
    if (const std::optional<int> number = ReadFieldInt(control))
        value = *number;
}

// Gives the number of a list's text, whether picked or typed. The mark on unused entries is taken
// off first, as `toInt` would fail on it.
std::optional<int> ReadListNumber(const QComboBox* list)
{
    const QString text = RemoveUnusedMark(list->currentText());
    // An index of -1 means no selection in a fixed list, but an editable list may hold typed text
    // at that index, so there the text decides.
    if (text.isEmpty() || (list->currentIndex() < 0 && !list->isEditable()) ||
        (NumberFieldRule(list) && !HoldsAllowedNumber(list)))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Grade and diameter are read on their own, so with differing grades shown as unselected a new
// diameter can be set while each group's grade stays marked as differing.
void ReadBarSize(const QComboBox* grades, const QComboBox* diameters, UcBarSize& size)
{
    if (grades->currentIndex() >= 0)
        size.grade = ParseSteelGrade(RemoveUnusedMark(grades->currentText()));
    if (const std::optional<int> diameter = ReadListNumber(diameters))
        size.diameter = *diameter;
}

/// "정착" and "이음" stand for the length codes.
void ReadProjection(const QComboBox* list, int& value)
{
    // The text is compared rather than the index, because a word typed into the editable list need
    // not select its entry.
    const QString text = list->currentText();
    if (text == u"정착"_s)
        value = kDevLengthCode;
    else if (text == u"이음"_s)
        value = kLapLengthCode;
    else if (const std::optional<int> number = ReadFieldInt(list); number)
        value = *number;
}

/// The bars that the last layout counted, which a switch to counting keeps.
int CountLaidBars(const VyShopRect& area)
{
    // At least 1, because a `barCount` of 0 means bars laid by spacing and the switch to counting
    // would not take hold.
    return std::max(1, area.bars.bar.count);
}

bool Changed(const QWidget* changed, const QWidget* control)
{
    return changed == control;
}

} // namespace

// Takes the controls over into `area_`. `changed` is the control that has just been operated:
// steps that act on a switch being flipped compare against it, while the rest read back whatever
// their control shows. `RefreshControls` is the opposite direction, and the two must agree on
// indexes, signs and markers.
void CShopRectRebarDlg::ReadControls(const QWidget* changed)
{
    ReadBarOptions(changed);
    ReadEndOptions(changed);
    ReadDrawingOptions(changed);
    ReadMatControls();
}

void CShopRectRebarDlg::ReadBarOptions(const QWidget* changed)
{
    const AreaDialogControls& ui = *ui_;
    VyShopRect& a = *area_;

    // The box can only drop the preset. Checking it sets no index here, and `RefreshBarOptions`
    // disables it while no preset is in use.
    if (ui.usePreset->checkState() == Qt::Unchecked)
        a.presetIndex = kShopNotSet;
    // Index 1 stands for face 1 and index 0 for face 2, the same mapping that `RefreshBarOptions`
    // shows.
    if (ui.faceList->currentIndex() >= 0)
        a.SetFace(ui.faceList->currentIndex() == 1 ? 1 : 2);
    const QString name = ui.nameEdit->text();
    // With no groups edited an empty name is a real one and clears the old. With groups edited it
    // may mean that the names differ, so it is passed over.
    if (GetEditedCount() == 0 || !name.isEmpty())
        a.name = name;
    if (IsFlatMember())
        ReadCheck(ui.topBarCheck, a.topFaceTopBar);
    if (ui.memberList->currentIndex() >= 0) {
        const int kind = ui.memberList->currentData().toInt();
        // The list holds the kind without its hundreds. With 12 selected, an old code of 215
        // becomes 2 * 100 + 12 = 212, while 115 becomes plain 12. The marker for differing values
        // is kept out of this sum, as its digits mean nothing.
        const int old = a.GetMemberKindCode();
        // A hundreds digit of 2 or more stays.
        a.SetMemberKindCode(old >= 200 && old != kShopValueDiffers ? old / 100 * 100 + kind : kind);
    }
    if (const std::optional<int> places = GetListValue(ui.placesList))
        a.places = *places;

    ReadBarSize(ui.gradeList, ui.diameterList, a.barSize);
    ReadBarSize(ui.secondGradeList, ui.secondDiameterList, a.secondSize);
    if (const std::optional<int> fck = ReadListNumber(ui.fckList))
        a.fck = *fck;
    ReadNumber(ui.lapEdit, a.lapLength);
    ReadNumber(ui.secondLapEdit, a.secondLap);
    if (const std::optional<int> length = GetListValue(ui.orderList))
        a.orderLength = *length;
    if (const std::optional<int> length = GetListValue(ui.startList))
        a.startLength = *length;
    // The position in this table is the list's index, so the values must keep the same order as
    // `kValues` in `StaggerIndex`, which finds the index to show. Index 3, for example, is 100 in
    // both.
    static constexpr int kStaggers[] = {0, -2, 50, 100, 150, 200};
    if (const int index = ui.staggerList->currentIndex();
        !IsAbsent(ui.staggerList) && index >= 0 && index < 6)
        a.staggerLap = kStaggers[index];
    if (const std::optional<int> module = ReadListNumber(ui.moduleList))
        a.shortModule = *module;

    // Spacing and count.
    const bool withWidth = a.HasWidth();
    // The list is disabled while the count differs across the groups, and skipping it then keeps
    // their spacing and count untouched.
    if (ui.spacingList->isEnabled()) {
        if (ui.spacingList->currentText() == kNoneEntry) {
            // In a polygon laid by spacing, no spacing is stored as 0. Elsewhere it means laying
            // by count: with 12 bars laid at 200, `barCount` becomes 12 and `spacing` becomes
            // -200, which remembers the old value. On the next read `spacing` is no longer
            // positive, so a count entered since is not overwritten.
            if (IsPolygonSpacingLayout()) {
                a.spacing = 0;
            } else if (a.spacing > 0) {
                a.barCount = CountLaidBars(a);
                a.spacing = -a.spacing;
            }
        } else if (const std::optional<int> spacing = ReadListNumber(ui.spacingList)) {
            // A spacing entered while the count box is unchecked brings the area back to laying by
            // spacing, for which `barCount` must be 0.
            a.spacing = *spacing;
            if (a.barCount > 0 && !ui.countCheck->isChecked())
                a.barCount = 0;
        }
    }
    // Zero and negative counts are ignored. The field is disabled while `barCount` is 0, so it
    // cannot turn an area laid by spacing into one laid by count.
    if (const std::optional<int> count = ReadFieldInt(ui.countEdit);
        count && *count > 0 && ui.countEdit->isEnabled())
        a.barCount = *count;
    // The switch comes after the count field is read. When the box is unchecked the field still
    // holds the old count, and reading it later would undo the 0 set here. Unchecking with 12 bars
    // and a spacing of -200 gives `barCount` 0 and `spacing` 200.
    if (Changed(changed, ui.countCheck) && withWidth) {
        if (ui.countCheck->isChecked() && a.barCount == 0) {
            a.barCount = CountLaidBars(a);
            a.spacing = -std::abs(a.spacing);
        } else if (!ui.countCheck->isChecked() && a.barCount > 0) {
            a.barCount = 0;
            a.spacing = std::abs(a.spacing);
        }
    }
    if (IsPolylineCountLayout())
        ReadCheck(ui.hook3DCheck, a.hook3D);
}

void CShopRectRebarDlg::ReadEndOptions(const QWidget* changed)
{
    const AreaDialogControls& ui = *ui_;
    VyShopRect& a = *area_;
    // Decides which set of controls holds the projections and whether the face checks count. The
    // option itself is not read from its check box here.
    const bool alternate = a.alternate != shop_alternate::kOff;

    if (variant_ == AreaDialogVariant::Area) {
        ReadCheck(ui.centerCheck, a.centerPlace);
        ReadCheck(ui.reverseCheck, a.reverseDir);
    }
    // A straight end keeps its stored bend length, which comes back into view if the end is bent
    // again.
    if (a.HasStartBend())
        ReadNumber(ui.bendStartEdit, a.bendLenStart);
    if (a.HasEndBend())
        ReadNumber(ui.bendEndEdit, a.bendLenEnd);
    // The presence of the start box decides for both ends, and both angles are written together.
    if (!IsAbsent(ui.angleStartCheck)) {
        a.bendAngleStart = ui.angleStartCheck->isChecked() ? 135 : 90;
        a.bendAngleEnd = ui.angleEndCheck->isChecked() ? 135 : 90;
    }
    // With bars placed from the centre the end follows the start, since `RefreshEndOptions`
    // disables the end's angle box then. `centerPlace` has already been read above.
    if (Changed(changed, ui.angleStartCheck) && a.centerPlace == 1)
        a.bendAngleEnd = a.bendAngleStart;

    // When the box itself was flipped, the kind lists are not read, because they still show the
    // state before the flip.
    if (Changed(changed, ui.couplerEndsCheck)) {
        if (!ui.couplerEndsCheck->isChecked()) {
            a.couplerStart = a.couplerEnd = 0;
        } else if (a.couplerStart <= 0 || a.couplerEnd <= 0) {
            // A kind already set stays, and a bent end gets none. With the start bent and the end
            // straight and without a coupler, only `couplerEnd` is set, to 3.
            if (!a.HasStartBend() && a.couplerStart <= 0)
                a.couplerStart = kStartCouplerKind;
            if (!a.HasEndBend() && a.couplerEnd <= 0)
                a.couplerEnd = kEndCouplerKind;
        }
    } else {
        // The index is stored as the kind itself, so picking the first entry stores 0, no coupler.
        // A hidden list may hold an old selection and is skipped.
        if (ui.startCouplerList->isVisible() && ui.startCouplerList->currentIndex() >= 0)
            a.couplerStart = ui.startCouplerList->currentIndex();
        if (ui.endCouplerList->isVisible() && ui.endCouplerList->currentIndex() >= 0)
            a.couplerEnd = ui.endCouplerList->currentIndex();
    }

    ReadCheck(ui.neckStartCheck, a.neckStart);
    ReadCheck(ui.neckEndCheck, a.neckEnd);
    // Tests the `neckStart` read just above, so the check must be read before its length. On a
    // neck just switched on the field is still blank and the stored length stays.
    if (a.neckStart == 1 && !a.hook180)
        ReadNumber(ui.neckStartEdit, a.neckLenStart);
    if (a.neckEnd == 1 && !a.hook180)
        ReadNumber(ui.neckEndEdit, a.neckLenEnd);

    ReadCheck(ui.projectCheck, a.projectOn);
    // While alternate, the lists that can hold a length code are the ones in view. Otherwise the
    // plain number fields are, and they count only with the projection on.
    if (alternate) {
        ReadProjection(ui.projectStartList, a.projectStart);
        ReadProjection(ui.projectEndList, a.projectEnd);
    } else if (a.projectOn == 1) {
        ReadNumber(ui.projectStartEdit, a.projectStart);
        ReadNumber(ui.projectEndEdit, a.projectEnd);
    }
    ReadCheck(ui.fixStartCheck, a.fixStart);
    ReadCheck(ui.fixEndCheck, a.fixEnd);
    ReadCheck(ui.couplerCheck, a.couplerOn);

    // One cover for all four sides. It is read before the separate fields, so one of those that is
    // present and holds a number wins over it.
    if (const std::optional<int> cover = ReadFieldInt(ui.coverEdit); cover && !IsAbsent(ui.coverEdit))
        a.coverStart = a.coverEnd = a.coverSideLast = a.coverSideFirst = *cover;
    ReadCheck(ui.coverStartCheck, a.coverAtStart);
    ReadCheck(ui.coverEndCheck, a.coverAtEnd);
    ReadCheck(ui.sideLastCheck, a.sideCoverLast);
    ReadCheck(ui.sideFirstCheck, a.sideCoverFirst);
    ReadNumber(ui.coverStartEdit, a.coverStart);
    ReadNumber(ui.coverEndEdit, a.coverEnd);
    ReadNumber(ui.sideLastEdit, a.coverSideLast);
    ReadNumber(ui.sideFirstEdit, a.coverSideFirst);
    // `RefreshCoverOptions` shows both face checks as checked while alternate, whatever is stored.
    // Reading them then would overwrite the stored choice with that display.
    if (alternate) {
        ReadCheck(ui.secondLikeMainCheck, a.secondLikeMain);
    } else {
        ReadCheck(ui.startFaceCheck, a.barAtStartFace);
        ReadCheck(ui.endFaceCheck, a.barAtEndFace);
    }
}

void CShopRectRebarDlg::ReadDrawingOptions(const QWidget* changed)
{
    const AreaDialogControls& ui = *ui_;
    VyShopRect& a = *area_;
    const bool countLayout = IsPolylineCountLayout();

    // Without bend positions the straight, rounding and height options are left as stored.
    if (!a.bendPositions.IsEmpty()) {
        ReadCheck(ui.bentStraightCheck, a.bentStraight);
        ReadCheck(ui.round10Check, a.round10);
        ReadNumber(ui.bentHeightEdit, a.bentHeight);
    }
    ReadCheck(ui.bentCheck, a.bentOn);
    ReadCheck(ui.lapBentCheck, a.bentBar);
    // Read only when it was itself flipped. The box shows any value but 1 as unchecked, so reading
    // it each time would turn a differing value or -1 into 0.
    if (Changed(changed, ui.fullCheck))
        ReadCheck(ui.fullCheck, a.fullDrawing);
    // A virtual line and the full drawing exclude each other, so switching the line on switches
    // the full drawing off.
    if (Changed(changed, ui.virtualCheck)) {
        ReadCheck(ui.virtualCheck, a.virtualLine);
        if (a.virtualLine == 1)
            a.fullDrawing = 0;
    }
    ReadCheck(ui.lapDimCheck, a.showLapDim);
    ReadCheck(ui.tagNameCheck, a.tagMemberName);
    ReadCheck(ui.tagMarkCheck, a.tagMark);
    ReadCheck(ui.shortTagCheck, a.shortTag);
    ReadCheck(ui.hook45Check, a.hook45);
    ReadCheck(ui.ztCheck, a.ztType);
    // The box and the option are opposites: checked means that arcs are drawn straight, thus
    // `keepArcs` 0.
    if (ui.straightArcsCheck->checkState() != Qt::PartiallyChecked)
        a.keepArcs = ui.straightArcsCheck->isChecked() ? 0 : 1;
    if (const std::optional<SheetScale> scale = ParseSheetScaleText(ui.scaleList->currentText()))
        a.drawScale = scale->scale;

    // Arrows.
    if (a.fullDrawing != 1 && !countLayout && ui.arrowCheck->isEnabled() &&
        ui.arrowCheck->checkState() != Qt::PartiallyChecked) {
        // The main box switches between no arrows and mode 1. The finer boxes count only while a
        // mode is set and the main box was not the one flipped: single gives 1, not single gives
        // 2, and single together with left gives `kArrowLeftOfTag`.
        if (Changed(changed, ui.arrowCheck)) {
            a.arrowMode = ui.arrowCheck->isChecked() ? 1 : 0;
        } else if (a.arrowMode != 0 && a.arrowMode != kShopValueDiffers) {
            a.arrowMode = ui.singleArrowCheck->isChecked() ? 1 : 2;
            if (a.arrowMode == 1 && ui.arrowLeftCheck->isChecked())
                a.arrowMode = kArrowLeftOfTag;
        }
    }

    // Tags.
    ReadCheck(ui.tagShapeCheck, a.tagShape);
    // The second box refines the first. For a stored 6 both boxes are checked, so the read above
    // first writes 1 and this line restores 6; with the second box unchecked it stays 1.
    if (a.tagShape == 1 && ui.tagShape2Check->isChecked())
        a.tagShape = 6;
    if (IsAbsent(ui.tagPosCheck)) {
    } else if (Changed(changed, ui.tagPosCheck)) {
        // The sign tells whether the position is on and the size tells which one. Unchecking turns
        // 2 into -2, and checking again brings back 2.
        if (countLayout)
            a.tagPos = ui.tagPosCheck->isChecked() ? std::abs(a.tagPos) : -std::abs(a.tagPos);
    } else if ((ui.tagPosCheck->isChecked() || a.tagPos == kShopValueDiffers) &&
               ui.tagPosList->currentIndex() >= 0) {
        // Indexes 0 to 2 stand for positions 1 to 3. With the box unchecked the list is not read,
        // as this would make the value positive and so switch it on.
        a.tagPos = ui.tagPosList->currentIndex() + 1;
    }
    if (IsAbsent(ui.eachTagCheck)) {
        // Without the one-tag-per-bar mode the check tells grouped or not, and a tag per bar stays.
        if (ui.tagGroupCheck->checkState() != Qt::PartiallyChecked && a.tagGroup != shop_tag_group::kEachBar)
            a.tagGroup = ui.tagGroupCheck->isChecked() ? shop_tag_group::kOneGroup : shop_tag_group::kNone;
    } else if (ui.eachTagCheck->isChecked())
        a.tagGroup = shop_tag_group::kEachBar;
    else if (Changed(changed, ui.eachTagCheck))
        a.tagGroup = shop_tag_group::kOneGroup;
    else if (ui.tagGroupCheck->checkState() != Qt::PartiallyChecked)
        a.tagGroup = ui.tagGroupCheck->isChecked() ? shop_tag_group::kOneGroup : shop_tag_group::kNone;

    // Line width in hundredths of a millimetre.
    if (ui.lineWidthList->currentIndex() >= 0 && a.lineWidth != 0)
        a.lineWidth = static_cast<int>(ParseDouble(ui.lineWidthList->currentText()) * 100 + 0.05);
    // The list above is read only for a width other than 0, so a box just checked gets the default
    // here. Widths are cut to whole hundredths there, and the added 0.05 keeps a product a hair
    // too small from losing one: 0.29 * 100 may come out just under 29 and still gives 29.
    if (ui.lineWidthCheck->checkState() == Qt::Checked && a.lineWidth == 0)
        a.lineWidth = kDefaultLineWidth;
    else if (ui.lineWidthCheck->checkState() == Qt::Unchecked)
        a.lineWidth = 0;

    // The lap split: the check of the page in view.
    const bool pageSplit = page_ == 0 && !IsAbsent(ui.splitCheck);
    // Both pairs of boxes show the same option. The pair out of view still holds the old state,
    // and reading it would undo a change made in the other.
    const QCheckBox* split = pageSplit ? ui.splitCheck : ui.lapSplitCheck;
    const QCheckBox* centre = pageSplit ? ui.centreSplitCheck : ui.centreLapCheck;
    if (split->checkState() != Qt::PartiallyChecked) {
        // The mode before the read decides what a checked box means. From none it gives the centre
        // lap, whatever the centre box shows. From the centre lap with the centre box now
        // unchecked it gives a plain split, or the split keeping the lap if that box is checked.
        const int before = a.lapSplitMode;
        if (!split->isChecked()) {
            a.lapSplitMode = shop_lap_split::kNone;
        } else {
            // A split switched on where none was set is the centre lap.
            a.lapSplitMode =
                before == shop_lap_split::kNone ? shop_lap_split::kCentreLap : shop_lap_split::kSplit;
            if (centre->isChecked())
                a.lapSplitMode = shop_lap_split::kCentreLap;
            if (a.lapSplitMode != shop_lap_split::kCentreLap && ui.keepLapCheck->isChecked())
                a.lapSplitMode = shop_lap_split::kSplitKeepingLap;
        }
        // The value's sign follows the mode, so that switching the split off keeps the number: 30
        // is stored as -30 and becomes 30 again when a split is set. A blank field leaves the
        // number alone.
        if (const std::optional<int> value = ReadFieldInt(ui.splitValueEdit))
            a.lapSplitValue = std::abs(*value);
        a.lapSplitValue =
            a.lapSplitMode == shop_lap_split::kNone ? -std::abs(a.lapSplitValue) : std::abs(a.lapSplitValue);
    }

    if ((IsPolygonSpacingLayout() && variant_ != AreaDialogVariant::Mat) ||
        variant_ == AreaDialogVariant::Polygon)
        ReadPolygonOptions(changed);

    // The merge of changing bars in an arc band.
    if (IsArcRegion() && !IsPolygonSpacingLayout()) {
        // In an arc band 0 stands for merging all bars. A polygon by spacing uses the same field
        // with its sign as the switch, see `ReadPolygonOptions`.
        if (ui.mergeNList->currentText() == kAllEntry)
            a.mergeN = 0;
        else if (const std::optional<int> n = ReadListNumber(ui.mergeNList))
            a.mergeN = *n;
        if (const std::optional<int> delta = GetListValue(ui.mergeDeltaList))
            a.mergeDelta = *delta;
    }
}

void CShopRectRebarDlg::ReadPolygonOptions(const QWidget* changed)
{
    const AreaDialogControls& ui = *ui_;
    VyShopRect& a = *area_;
    // Spans of the rows merged into bar sets, or each drawn on its own.
    if (!IsAbsent(ui.mergeCheck) && ui.mergeCheck->checkState() != Qt::PartiallyChecked) {
        // The sign of `mergeN` is the switch. Unchecking turns 3 into -3, and checking again
        // restores 3 without reading the list, which is disabled while the merge is off. Only with
        // the merge on, or at 0, does the list's number count.
        if (!ui.mergeCheck->isChecked()) {
            a.mergeN = -std::abs(a.mergeN);
        } else if (a.mergeN < 0) {
            a.mergeN = -a.mergeN;
        } else if (const std::optional<int> n = ReadListNumber(ui.mergeNList)) {
            a.mergeN = *n;
        }
        // Flipping the merge also sets the full drawing: on without a merge, off with one. The box
        // is set along with it so that it shows the new value.
        if (Changed(changed, ui.mergeCheck)) {
            a.fullDrawing = a.mergeN < 1 ? 1 : 0;
            ui.fullCheck->setChecked(a.fullDrawing == 1);
        }
    }
    if (const std::optional<int> delta = GetListValue(ui.mergeDeltaList))
        a.mergeDelta = *delta;
    ReadCheck(ui.includeSingleCheck, a.includeSingle);
    // The length is read under the mode that was in force while the field was filled in, before
    // the boxes below may change that mode.
    if (a.openingEndMode == shop_opening_end::kProject)
        ReadNumber(ui.openingProjectEdit, a.openingProject);
    else if (a.openingEndMode == shop_opening_end::kHook)
        ReadNumber(ui.openingHookEdit, a.openingHook);
    // The two boxes act as a choice of one. The box just checked wins even though the other is
    // still checked, and with both unchecked the openings get a cover. If neither was flipped and
    // one is checked, the mode stays.
    if (!IsAbsent(ui.openingProjectCheck)) {
        if (Changed(changed, ui.openingProjectCheck) && ui.openingProjectCheck->isChecked())
            a.openingEndMode = shop_opening_end::kProject;
        else if (Changed(changed, ui.openingHookCheck) && ui.openingHookCheck->isChecked())
            a.openingEndMode = shop_opening_end::kHook;
        else if (!ui.openingProjectCheck->isChecked() && !ui.openingHookCheck->isChecked())
            a.openingEndMode = shop_opening_end::kCover;
    }
    ReadCheck(ui.openingsCheck, a.openingsOn);
    ReadCheck(ui.guideLineCheck, a.rowVirtualLines);
    // The first option alone tells the pair's state, as its being unchecked means 0.
    if (!IsAbsent(ui.firstRowOption))
        a.rowOption = ui.firstRowOption->isChecked() ? 1 : 0;
}

} // namespace kestrane
