// What the controls of the wall horizontal-bar dialog do beyond taking their value: the lengths, the end
// types and their menus, the member-list link, the floor, the faces and the counts.
#include "shop/wall/ui/wall_hbar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/window_requests.h"
#include "core/notices.h"
#include "dialogs/link/order_length_box.h"
#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/wall_type.h"
#include "settings/settings_context.h"
#include "shop/area/ui/draw_type_dialog.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/ui/wall_hbar_pictures.h"
#include "tags/ui/rebar_tag_dialog.h"
#include "widgets/controls/button.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {

namespace {

using T = VyShopWallHorzType;
// Fields are compared with this before they serve as a plain number or switch; a handler that
// needs one definite value returns early on it.
constexpr int kDiffers = T::kDiffers;
const QString kFixNotice = QStringLiteral("고정(Fix)으로 설정값은 층변경할때 변경되지 않습니다.");
const QString kSameLengthsQuestion = QStringLiteral("전체를 선택하면 주문길이/시작길이가 통일됩니다.");
const QString kMiddleQuestion = QStringLiteral("중앙이음이 되도록 길이를 계산합니다.");
const QString kSameFacesNeeded = QStringLiteral("내/외측 분리할 수 있는 타입이 아닙니다.");
const QString kAlternateInDb = QStringLiteral("DB가 교대배근 으로 되어있습니다.");
const QString kMiddleEntry = QStringLiteral("Middle..");
const QString kWholeLengths = QStringLiteral("전체");
constexpr int kWholeHoopCode = 90;
/// The picker sits 2 pixels left of and 1 above the pressed button.
constexpr QPoint kPickerOffset(-2, -1);
/// The bar dialog of the manual type opens this far below the dialog's corner.
constexpr int kManualDialogDrop = 100;
constexpr int kMemberNotice = 1;

// The first entry of this menu and of the two below is a title, so the first real entry is choice
// 2. The handlers test for 2 and up for that reason.
const QStringList kOneSideCapMenu = {QStringLiteral("== 한쪽 UBAR 설정 =="), QStringLiteral("좌측 UBAR"),
                                     QStringLiteral("우측 UBAR")};
const QStringList kBarTypeMenu = {QStringLiteral("== 수평근 타입 ====="),
                                  QStringLiteral("7자 더블타입으로 변경")};
const QStringList kOverhangMenu = {QStringLiteral("== 내민길이 개별설정 =="), QStringLiteral("좌측하면"),
                                   QStringLiteral("좌측상면"), QStringLiteral("우측하면"),
                                   QStringLiteral("우측상면")};

/// The choice of a pop-up at the cursor, from 1; a title chosen brings the menu back.
std::optional<int> ChooseFromMenu(QWidget* owner, const QStringList& items, std::optional<int> scripted)
{
    // A scripted choice skips the menu and is returned unchecked. It uses the same numbering from
    // 1, with a title counted as 1, so each handler still has to reject numbers it does not know.
    if (scripted)
        return scripted;
    for (;;) {
        // Menu ids start at kFirstMenuId, so the difference is the index in `items`. Anything
        // outside the list counts as no choice.
        const int chosen = ShowPopupMenu(owner, items, {}, QCursor::pos()) - kFirstMenuId;
        if (chosen < 0 || chosen >= items.size())
            return std::nullopt;
        // Only a first entry that begins with "==" is a title. The length menu starts with a real
        // entry, which is returned as choice 1.
        if (chosen == 0 && items.front().startsWith(u"=="_qs))
            continue;
        return chosen + 1;
    }
}

// A second diameter of 0, or one equal to the first, means a single bar size. 10 with 13 is an
// alternate pair; 10 with 0 and 10 with 10 are not. One face with such a pair is enough.
bool HasAlternatePair(const MbWallRebar& entry)
{
    const auto alternate = [](int first, int second) { return second > 0 && second != first; };
    return alternate(entry.horzInnerDia, entry.horzInnerDia2) ||
           alternate(entry.horzOuterDia, entry.horzOuterDia2);
}

} // namespace

// The order matters: the controls are read into the object, dependent values are derived from what
// was read, and only then are the controls filled again. With `relayout` the layer gap and the
// dimensions of both ends are derived anew.
void CShopWallHBarDlg::ApplyControl(QWidget* control, bool relayout)
{
    if (IsBusy())
        return;
    ReadControls(control);
    if (relayout) {
        wall_.UpdateLayerGap();
        wall_.UpdateEndDims(wall_end::kBoth);
    }
    UpdateControls();
    // The tag flags are cleared after the read and before the refresh is requested, so the redraw
    // already finds them at 0.
    if (control == scaleList_)
        wall_.restoreTagLayout = 0;
    if (control == capFaceList_)
        wall_.keepTagLayout = 0;
    SetEditState(WallEditState::Filling);
    RequestRefresh(control);
}

// Shows the object as it stands and requests the redraw without reading the controls. A handler
// that needs what the user typed must call ReadControls itself, before it makes its own changes.
void CShopWallHBarDlg::ApplyAndRedraw(QWidget* focus)
{
    UpdateControls();
    SetEditState(WallEditState::Filling);
    RequestRefresh(focus);
}

// Lengths.

void CShopWallHBarDlg::OnLengthChoice(QComboBox* list)
{
    // The text is taken first because the branches below change the selection of the lists.
    const QString text = list->currentText();
    const bool order = list == orderList_;
    if (text == kMiddleEntry) {
        ComputeMiddleLength();
    } else if (text == kOtherEntry) {
        // The present length is selected again before the question, so that on Cancel the list
        // shows a length and not the "other" entry. Cancel then returns without applying anything.
        SelectLength(list, order ? CurrentOrderLength() : CurrentStartLength());
        const auto value = AskOrderLength(order ? u"주문길이"_qs : u"시작길이"_qs,
                                          order ? CurrentOrderLength() : CurrentStartLength(), this);
        if (!value)
            return;
        // A length entered for the order list goes into both lists, while one entered for the
        // start list leaves the order length alone.
        SelectLength(startList_, *value);
        if (order)
            SelectLength(orderList_, *value);
    } else if (order) {
        // The start length follows the order length.
        startList_->setCurrentIndex(startList_->findText(text));
    }
    ApplyControl(list);
}

// Finds the bar length at which two equal bars lap in the middle of the wall. It only selects the
// result in the two lists; OnLengthChoice applies it afterwards through ApplyControl.
void CShopWallHBarDlg::ComputeMiddleLength()
{
    if (!AskYesNo(this, kProgramCaption, kMiddleQuestion)) {
        // On No the lengths of the object go back into the lists, so that the middle entry does
        // not stay selected.
        SelectLength(orderList_, wall_.orderLength1);
        SelectLength(startList_, wall_.startLength1);
        return;
    }
    // The bar line is face 1 moved in by its cover. Each end is then lengthened by its overhang
    // where that is switched on, or else shortened by the end cover.
    UcDblLine faces;
    faces.SetFaces(wall_.face1, wall_.face2);
    faces.OffsetFaces(-wall_.cover1, -wall_.cover2);
    UcCurve bars = faces.first;
    bars.Extend(wall_.overhangOn1Start != 0 ? wall_.overhang1Start : -wall_.endCoverStart,
                wall_.overhangOn1End != 0 ? wall_.overhang1End : -wall_.endCoverEnd);
    // Half the bar line plus half the lap, rounded up so that the lap is never shorter than lap1.
    // A line of 7150 with a lap of 600 gives 3575 + 300 = 3875, which a step of 100 makes 3900.
    const int length =
        RoundToModule(bars.GetLength() / 2 + wall_.lap1 / 2.0, wall_.roundStepLapped, RoundDirection::Up);
    SelectLength(startList_, length);
    SelectLength(orderList_, length);
    // Keeps the start length from before the first middle calculation. A repeated calculation
    // finds it set and does not overwrite it with a calculated length.
    if (savedStartLength_ == 0)
        savedStartLength_ = wall_.startLength1;
}

// Chooses whether the length lists serve both faces or one of them. Separate lengths need two
// different, definite diameters, so the menu does not open without them.
void CShopWallHBarDlg::OnLengthModeMenu(std::optional<int> choice)
{
    const int d1 = wall_.bar1.diameter;
    const int d2 = wall_.GetFace2Bar().diameter;
    if (wall_.sameFaces == 1 || d1 == d2 || d1 == kDiffers || d2 == kDiffers)
        return;
    const QStringList items = {kWholeLengths, u"D%1"_qs.arg(d1), u"D%1"_qs.arg(d2)};
    const std::optional<int> chosen = ChooseFromMenu(this, items, choice);
    if (!chosen)
        return;
    // Read before lengthMode_ changes, so the lists are taken over under the mode in which they
    // were shown.
    ReadControls(lengthModeButton_);
    if (*chosen == 1) {
        // Going back from separate lengths overwrites those of face 2 with those of face 1, hence
        // the question. No keeps the mode and both sets.
        if (lengthMode_ != 0) {
            if (!AskYesNo(this, kProgramCaption, kSameLengthsQuestion))
                return;
            wall_.orderLength2 = wall_.orderLength1;
            wall_.startLength2 = wall_.startLength1;
        }
        lengthMode_ = 0;
        ApplyAndRedraw();
        return;
    }
    // Choice 2 gives mode 1, the diameter of face 1, and choice 3 gives mode 2, that of face 2.
    // Only the controls are updated; no redraw is requested.
    lengthMode_ = *chosen - 1;
    UpdateControls();
}

// End types.

void CShopWallHBarDlg::PickEndType(bool atStart, std::optional<int> chosen)
{
    // The picker needs one definite layer and line setting to work from, and the manual type has
    // its own bars in place of end types.
    if (IsBusy() || wall_.singleLayer == kDiffers || wall_.singleLine == kDiffers || IsManual())
        return;
    // The digits and the code are taken before anything changes, because the steps after the
    // choice compare the new type with the old state.
    const int startDigit = wall_.GetStartDigit();
    const int endDigit = wall_.GetEndDigit();
    const int code = wall_.endCode;
    int current = atStart ? startDigit : endDigit;
    // Hoops concern both ends, so either button shows them as current: a 9 at one end counts for
    // the other too. The open hoop is tested last and overrides the digits.
    if (code == T::kHookedHoop)
        current = kHookedHoopType;
    else if (startDigit == 9 || endDigit == 9)
        current = 9;
    if (code == T::kOpenHoopAtEnd || code == T::kOpenHoopAtStart)
        current = kOpenHoopType;
    if (!chosen) {
        CShopDrawTypeDlg picker(this);
        for (int type : GetOfferedEndTypes(wall_, atStart))
            picker.AddItem(type, DrawWallEndPicture(type, atStart, QSize(64, 48)));
        picker.chosen = current;
        const EndControls& end = atStart ? start_ : end_;
        picker.position = end.typeButton->mapToGlobal(QPoint(0, 0)) + kPickerOffset;
        if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
            return;
        chosen = picker.chosen;
    }
    // The controls are read only once a type is chosen, so closing the picker leaves the object
    // untouched.
    ReadControls(nullptr);
    const int type = *chosen;
    const bool wasHoop = startDigit == 9 || endDigit == 9;
    const bool wasOpenHoop = code == T::kOpenHoopAtEnd || code == T::kOpenHoopAtStart;
    // Leaving a hoop at one end would leave the other end with its half of it, so the opposite end
    // is reset to 0 first. With a 9 in the code and 3 picked at the start, the end becomes 0 and
    // then the start 3.
    if ((wasHoop && type != 9) || (wasOpenHoop && type != kOpenHoopType) || code == T::kHookedHoop)
        wall_.SetEndKind(atStart ? wall_end::kEnd : wall_end::kStart, 0);
    // Types up to 9 are digits of one end. The hooked and open hoops are codes for the whole bar
    // and are set further down.
    if (type < kHookedHoopType)
        wall_.SetEndKind(atStart ? wall_end::kStart : wall_end::kEnd, type);
    // Types 3 to 5 are not combined with a 2 at the other end. With 2 at the start and 4 picked at
    // the end, the code just written is replaced by 20; in the mirrored case it becomes 2.
    const bool bend = type >= 3 && type <= 5;
    if (!atStart && wall_.GetStartDigit() == 2 && bend)
        wall_.endCode = 20;
    if (atStart && bend && wall_.GetEndDigit() == 2)
        wall_.endCode = 2;
    wall_.UpdateEndDims(atStart ? wall_end::kStart : wall_end::kEnd);
    if (type == kHookedHoopType)
        wall_.endCode = T::kHookedHoop;
    else if (type == kOpenHoopType)
        wall_.endCode = atStart ? T::kOpenHoopAtStart : T::kOpenHoopAtEnd;
    // These forms involve both ends, so both sets of dimensions are derived again, after the final
    // code is set, and the four overhangs are switched off.
    if (type >= kHookedHoopType || wall_.endCode == T::kBothWrapped) {
        wall_.UpdateEndDims(wall_end::kBoth);
        wall_.overhangOn1Start = wall_.overhangOn2Start = wall_.overhangOn1End = wall_.overhangOn2End = 0;
    }
    wall_.keepTagLayout = 0;
    UpdateControls();
    SetEditState(WallEditState::Filling);
    RequestRefresh(nullptr);
}

void CShopWallHBarDlg::OnOneSideCapMenu(std::optional<int> choice)
{
    const std::optional<int> chosen = ChooseFromMenu(this, kOneSideCapMenu, choice);
    if (!chosen || *chosen < 2)
        return;
    ReadControls(oneSideCapButton_);
    // The code is the same as for the two-sevens type of OnBarTypeMenu. What tells the variants
    // apart is the argument of UpdateEndDims, so the two calls belong together.
    wall_.endCode = T::kBothWrapped;
    wall_.UpdateEndDims(*chosen == 2 ? wall_end::kOneSideUAtStart : wall_end::kOneSideUAtEnd);
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnBarTypeMenu(std::optional<int> choice)
{
    const std::optional<int> chosen = ChooseFromMenu(this, kBarTypeMenu, choice);
    if (!chosen || *chosen != 2)
        return;
    ReadControls(barTypeButton_);
    wall_.endCode = T::kBothWrapped;
    wall_.UpdateEndDims(wall_end::kTwoSevens);
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnOverhangSideMenu(std::optional<int> choice)
{
    // The order must match the entries of kOverhangMenu: choice 2 switches flags[0], choice 5
    // flags[3].
    int* flags[] = {&wall_.overhangOn1Start, &wall_.overhangOn2Start, &wall_.overhangOn1End,
                    &wall_.overhangOn2End};
    QStringList items = kOverhangMenu;
    for (int i = 0; i < 4; ++i) {
        // Entries that are on get a leading "^". The title is left as it is, since ChooseFromMenu
        // recognises it by its "==".
        if (*flags[i] > 0)
            items[i + 1] = u"^"_qs + items[i + 1];
    }
    const std::optional<int> chosen = ChooseFromMenu(this, items, choice);
    if (!chosen)
        return;
    ReadControls(overhangSideButton_);
    if (*chosen >= 2 && *chosen <= 5)
        *flags[*chosen - 2] = *flags[*chosen - 2] > 0 ? 0 : 1;
    const bool agree =
        wall_.overhangOn1Start == wall_.overhangOn2Start && wall_.overhangOn1End == wall_.overhangOn2End;
    // Faces with different overhang switches cannot count as the same. Once they agree again the
    // member's record decides; without a record the present setting stays.
    if (!agree)
        wall_.sameFaces = 0;
    else if (const MbWallRebar* entry = wall_.GetMemberRebar())
        wall_.sameFaces = entry->horzSameFaces ? 1 : 0;
    // An overhang at any place puts both ends on type 1. Switching the last one off does not bring
    // the earlier end types back.
    if (wall_.overhangOn1Start > 0 || wall_.overhangOn2Start > 0 || wall_.overhangOn1End > 0 ||
        wall_.overhangOn2End > 0) {
        wall_.SetEndKind(wall_end::kStart, 1);
        wall_.SetEndKind(wall_end::kEnd, 1);
        wall_.UpdateEndDims(wall_end::kBoth);
    }
    ApplyAndRedraw(overhangOn1EndCheck_);
}

// The record.

void CShopWallHBarDlg::OnManualType()
{
    if (IsBusy())
        return;
    if (manualCheck_->isChecked() && !IsManual()) {
        // The bars of the drawing as it stands become the manual ones.
        const int tagGroup = wall_.writeXData;
        // The flag is cleared for this one build and restored straight after. The maker is emptied
        // as well, so that only the bars of this build are collected.
        wall_.writeXData = 0;
        wall_.maker.Clear();
        wall_.BuildDrawing(VyShopWallHorz::kWithRecord);
        wall_.writeXData = tagGroup;
        UcEntPtrArray drawn;
        for (const UcEnt& ent : wall_.maker)
            drawn.Add(ent);
        wall_.LoadManualBars(drawn, false);
        // Set only after the build, which has to draw the bars of the type that was in force until
        // now.
        wall_.endCode = T::kManual;
    } else if (!manualCheck_->isChecked() && IsManual()) {
        wall_.endCode = T::kDefaultEndCode;
        wall_.NormalizeEndCode();
    }
    // Here the read follows the switch, so it already runs under the new type.
    ReadControls(manualCheck_);
    wall_.restoreTagLayout = 0;
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnManualBars()
{
    if (IsBusy() || !IsManual())
        return;
    // The dialog is hidden while the bar dialog runs and shown again before the result is tested,
    // so it also returns on Cancel. The bars are written back only on OK.
    hide();
    CSetRebarTagDlg bars(GetLink(), this, false);
    bars.editor.multiTag.bars = wall_.manualBars;
    bars.SetBarGroup();
    bars.move(pos() + QPoint(0, kManualDialogDrop));
    const bool accepted = bars.exec() == QDialog::Accepted;
    show();
    if (!accepted)
        return;
    wall_.manualBars = bars.editor.multiTag.bars;
    ApplyAndRedraw();
}

// Reports the missing member and drops the link. The controls are not updated here; the callers do
// that through ApplyAndRedraw.
void CShopWallHBarDlg::TellMemberNotFound()
{
    ShowMessageByCode(this, kProgramBoxNoticeOffset + kMemberNotice, wall_.GetPlainName(), wall_.floor);
    wall_.dbBuildingId = T::kNotLinked;
}

void CShopWallHBarDlg::OnDbLink()
{
    if (IsBusy())
        return;
    ReadControls(dbCheck_);
    if (IsLinked() && !wall_.wallName.isEmpty() && wall_.floor != kDiffers) {
        // `previous` has to be filled before the load, as it is passed to UpdateEndDims once the
        // values of the member list are in.
        VyShopWallHorz previous;
        wall_.MergeForEdit(previous, true);
        const MbWallRebar* entry = wall_.GetMemberRebar();
        // A record whose faces differ and which alternates two diameters is refused before
        // anything is loaded, and the link is dropped. A missing record falls through to the load
        // and its failure notice.
        if (entry && !entry->horzSameFaces && HasAlternatePair(*entry)) {
            MessageBox(GetLink(), kAlternateInDb);
            wall_.dbBuildingId = T::kNotLinked;
        } else if (wall_.LoadFromMemberDb(true, 0)) {
            wall_.UpdateEndDims(wall_end::kBoth, &previous);
            if (IsManual()) {
                wall_.endCode = T::kDefaultEndCode;
                wall_.NormalizeEndCode();
            }
        } else {
            TellMemberNotFound();
        }
    }
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnMarkChosen()
{
    if (IsBusy() || !IsLinked())
        return;
    const QString mark = markList_->currentText();
    // Choosing the present mark again, in whatever case, does not reload the member over the
    // user's changes.
    if (mark.compare(wall_.GetPlainName(), Qt::CaseInsensitive) == 0)
        return;
    VyShopWallHorz previous;
    wall_.MergeForEdit(previous, true);
    ReadControls(markList_);
    // Set after the read, so that the load looks up the chosen mark. An empty mark skips the load
    // and goes on as a success, without a notice.
    wall_.wallName = mark;
    if (mark.isEmpty() || wall_.LoadFromMemberDb(false, 0)) {
        wall_.ApplySingleLayer(false);
        wall_.UpdateEndDims(wall_end::kBoth, &previous);
        wall_.CopyLapsFrom(previous);
    } else {
        TellMemberNotFound();
    }
    ApplyAndRedraw(markList_);
}

void CShopWallHBarDlg::OnFloorChange()
{
    if (IsBusy())
        return;
    VyShopWallHorz previous;
    // Taken before the floor is read, so that the laps copied back after the load are those from
    // before the change.
    wall_.MergeForEdit(previous, true);
    ReadControls(floorList_);
    wall_.UpdateForFloor();
    if (IsLinked() && !wall_.wallName.isEmpty()) {
        if (wall_.LoadFromMemberDb(false, 0)) {
            wall_.UpdateEndDims(wall_end::kBoth, &previous);
            wall_.CopyLapsFrom(previous);
        } else {
            TellMemberNotFound();
        }
        ApplyAndRedraw(floorList_);
        return;
    }
    // The heights of the floor give new counts, over offsets that follow the spacing.
    wall_.UpdateOffsets(2);
    wall_.UpdateCounts();
    ApplyAndRedraw(floorList_);
}

void CShopWallHBarDlg::OnSingleLayer()
{
    if (IsBusy())
        return;
    // For a linked wall or the manual type nothing is changed, and the redraw sets the check box
    // back to the object's value.
    if (!IsLinked() && !IsManual()) {
        wall_.singleLayer = -1;
        wall_.ApplySingleLayer(singleLayerCheck_->isChecked());
        wall_.UpdateEndDims(wall_end::kBoth);
    }
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnSwapFaces()
{
    if (IsBusy())
        return;
    // Read before the swap, so that values just typed move along with their face.
    ReadControls(nullptr);
    wall_.SwapFaces();
    SetFaceLabels();
    wall_.restoreTagLayout = 0;
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnSameFaces()
{
    if (IsBusy())
        return;
    // These end forms and the single layer need equal faces. Unticking is then refused for an
    // unlinked wall, and UpdateControls restores the tick from the object, which has not been read
    // into yet.
    const bool needsSame = wall_.endCode == T::kBothWrapped || wall_.IsHoopType() || wall_.HasHairpinEnd() ||
                           wall_.HasWrappedEnd() || wall_.singleLayer > 0;
    if (!sameCheck_->isChecked() && !IsLinked() && needsSame) {
        ShowWarning(this, kProgramCaption, kSameFacesNeeded);
        UpdateControls();
        return;
    }
    OnCheckBox(sameCheck_);
}

void CShopWallHBarDlg::OnRealignTags()
{
    if (IsBusy())
        return;
    // The text up to the first space is cut off: "12 Align tags" would be asked as "Align tags".
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::AlignTags).section(u' ', 1).trimmed()))
        return;
    ReadControls(realignButton_);
    wall_.restoreTagLayout = 0;
    ApplyAndRedraw();
}

void CShopWallHBarDlg::OnBarSizeChange(bool face2)
{
    if (IsBusy())
        return;
    QComboBox* list = face2 ? size2List_ : size1List_;
    ReadControls(list);
    // Only the lap of the changed face is derived again, but the cap legs and the dimensions of
    // both ends follow, and all of it needs the size just read.
    wall_.UpdateLaps(face2 ? 2 : 1);
    wall_.SetStdCapLegs();
    wall_.UpdateEndDims(wall_end::kBoth);
    ApplyAndRedraw(list);
}

void CShopWallHBarDlg::OnCheckBox(QCheckBox* box)
{
    if (IsBusy())
        return;
    // This setting is only stored; it requests no redraw.
    if (box == tagGroupCheck_) {
        ReadControls(box);
        return;
    }
    const bool fix = box == fixOverhangStartCheck_ || box == fixOverhangEndCheck_ || box == fixBottomCheck_ ||
                     box == fixTopCheck_ || box == start_.fixCap || box == end_.fixCap;
    if (fix && box->isChecked())
        ShowWarning(this, kProgramCaption, kFixNotice);
    // Kept from before the read, to notice below that the fixed count was switched off.
    const int wasCounted = wall_.fixedCount;
    // The box stays disabled until the refresh is done, so that it cannot be clicked again
    // meanwhile. UpdateControls may enable it, hence the second call further down.
    box->setEnabled(false);
    ReadControls(box);
    if (box == shortTagCheck_) {
        wall_.restoreTagLayout = 0;
        if (wall_.shortTag == 1) {
            wall_.uLabelMode = T::kULabelHidden;
            wall_.tagMemberName = 0;
        }
    }
    if (box == basementCheck_) {
        wall_.UpdateLaps(1);
        wall_.UpdateLaps(2);
    }
    // Going from a fixed count to a free one, 1 to 0, counts the bars again. Switching it on keeps
    // the counts as they are.
    if ((box == countCheck_ || box == countLabelCheck_) && wasCounted == 1 && wall_.fixedCount == 0)
        wall_.UpdateCounts();
    UpdateControls();
    box->setEnabled(false);
    SetEditState(WallEditState::Filling);
    RequestRefreshReenabling(box);
}

void CShopWallHBarDlg::RecountBars(QWidget* spacingList)
{
    if (IsBusy())
        return;
    ReadControls(spacingList);
    UpdateControls();
    SetEditState(WallEditState::Filling);
    // The focus goes to the widget that has it now, which need not be the list that was changed.
    RequestRefresh(QApplication::focusWidget());
}

} // namespace kestrane
