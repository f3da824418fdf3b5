/*
 * Runs the list page for girder types and, in its other mode, for lintel types: the size,
 * arrangement and outer-end fields, three tabs and a section preview. ShowFields binds the tabs to
 * the edit buffer during an edit and to the list's own type while browsing, then fills them.
 * StoreFields goes the other way and reads tabs and fields into the buffer. Most changes follow
 * one order: store, refresh or redraw, mark as modified. A tab that changed its type itself
 * reports through TypeChanged.
 */
#include "dialogs/member-settings/lists/girder/girder_list_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/lists/girder/girder_bar_data_page.h"
#include "dialogs/member-settings/lists/girder/girder_bar_item_page.h"
#include "dialogs/member-settings/lists/girder/girder_end_detail_page.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "schedule/girder_preview.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/stacking_row.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace kestrane {

namespace {

const QString kGirderMark = u"G1"_s;
const QString kLintelMark = u"LB1"_s;
constexpr int kFirstFloor = 1;
const QString kGradeButtonText = u"강종 재설정"_s;
const QString kShapeButtonText = u"형상/길이"_s;
/// How long "스터럽 상세" stays before a type without main bars at its first position goes back to
/// the bar data.
constexpr int kNoStirrupsDelay = 200;

/// The stirrups hang on the main bars at the first position of some row.
bool HasFirstPositionBars(const MbGirderType& type)
{
    for (int row = 0; row < kGirderRowCount; ++row)
        if (type.GetBarCount(0, row) > 0)
            return true;
    return false;
}

} // namespace

CSetMbGirderDlg::CSetMbGirderDlg(GirderListMode mode, QWidget* parent)
    : TypedListPage(parent), mode_(mode), widthEdit_(MakeEdit("widthEdit", 6)),
      depthEdit_(MakeEdit("depthEdit", 6)), fullSection_(MakeRadio("fullSectionRadio", u"전단면"_s)),
      endsAndCentre_(MakeRadio("endsAndCentreRadio", u"양단부,중앙"_s)),
      threeSections_(MakeRadio("threeSectionsRadio", u"내단부,중앙, 외단"_s)),
      precast_(MakeCheck("precastCheck", u"PC보"_s)), outerEndEdit_(MakeEdit("outerEndEdit", 16)),
      pickOuterEnd_(MakeButton("pickOuterEndButton", LabelText("Pick"))),
      explainOuterEnd_(MakeButton("explainOuterEndButton", u"?"_s)),
      lintelLabel_(MakeLabel("lintelLabel", u" (인방보) "_s)), notice_(MakeLabel("noticeLabel")),
      preview_(Make<KtDrawRect>("sectionPreview")), barData_(new CSetMbGirderSub1Dlg(*this)),
      barItems_(new CSetMbGirderSub2Dlg(*this)), endDetail_(new CSetMbGirderSub3Dlg(*this)),
      tabs_(Make<QTabWidget>("typeTabs"))
{
    // The tabs are filled in before the signal is connected, so setting them up does not run
    // OnTabChanged on a half-built page.
    ResetTabs(true);
    connect(tabs_, &QTabWidget::currentChanged, this, &CSetMbGirderDlg::OnTabChanged);
}

CSetMbGirderDlg::~CSetMbGirderDlg()
{
    // The edit buffer goes before the tabs; an edit that loses the focus as the page goes must not store
    // into it.
    barData_->BindSubPage(nullptr);
    barItems_->BindSubPage(nullptr);
    endDetail_->BindSubPage(nullptr);
}

const StdSettingsDB& CSetMbGirderDlg::Settings() const
{
    return GetSourceSettings();
}

// The list.

MbGirderList& CSetMbGirderDlg::ListOf(MemberSchedules& schedules) const
{
    // Girders and lintels have the same type class but separate lists, and the mode picks the
    // list.
    return IsLintelList() ? schedules.lintels : schedules.girders;
}

MbGirderType CSetMbGirderDlg::MakeDefaultType() const
{
    // A lintel starts with all floors and the lintel arrangement, a girder with the first floor
    // and one full section.
    MbGirderType type;
    if (IsLintelList())
        type.Reset(kLintelMark, kAllFloors, static_cast<int>(GirderArrangement::Lintel));
    else
        type.Reset(kGirderMark, kFirstFloor, static_cast<int>(GirderArrangement::Full));
    return type;
}

MbGirderType CSetMbGirderDlg::MakeAddedType() const
{
    MbGirderType type = MakeDefaultType();
    // An added type starts on the first floor alone. This makes a difference for a lintel, whose
    // default covers all floors.
    type.floors.SetSingle(kFirstFloor);
    return type;
}

SettingsSection CSetMbGirderDlg::ListSection() const
{
    return IsLintelList() ? SettingsSection::LintelTypes : SettingsSection::GirderTypes;
}

void CSetMbGirderDlg::Shown(int subPage)
{
    TypedListPage::Shown(subPage);
    // These captions belong to the two buttons that PressExtraButton answers, first the grades,
    // then the shapes.
    CaptionExtraButtons(kGradeButtonText, kShapeButtonText);
}

// Adds the tabs on the first call; later calls only show or hide the two detail tabs and return to
// the bar data. The blocker keeps OnTabChanged from storing controls or redrawing while the tabs
// change, so the bar data is filled here directly.
void CSetMbGirderDlg::ResetTabs(bool detailed)
{
    const QSignalBlocker quiet(tabs_);
    if (tabs_->count() == 0) {
        tabs_->addTab(barData_, u"배근정보"_s);
        tabs_->addTab(barItems_, u"스터럽 상세"_s);
        tabs_->addTab(endDetail_, LabelText("Etc"));
    }
    tabs_->setTabVisible(tabs_->indexOf(barItems_), detailed);
    tabs_->setTabVisible(tabs_->indexOf(endDetail_), detailed);
    tabs_->setCurrentWidget(barData_);
    barData_->Fill();
}

void CSetMbGirderDlg::ShowFirstTab()
{
    tabs_->setCurrentWidget(barData_);
}

void CSetMbGirderDlg::EnterWizard(int format)
{
    TypedListPage::EnterWizard(format);
    // The wizard leaves only the bar data tab visible.
    ResetTabs(false);
}

// Leaving the stirrup tab still needs a redraw, because the preview highlights the selected
// stirrup items only while that tab is open.
void CSetMbGirderDlg::OnTabChanged(int index)
{
    if (tabs_->widget(index) != barItems_) {
        RedrawPreview();
        return;
    }
    // What the user has typed is stored first, since RefreshPositions may work out stirrup items
    // from the type and would otherwise use the old values.
    if (GetEditMode() != EditMode::Browse)
        StoreControls(false);
    barItems_->RefreshPositions();
    RedrawPreview();
    const MbGirderType* type = ShownTyped();
    if (!type || HasFirstPositionBars(*type))
        return;
    // The tab may have changed again within the delay, so it is tested once more before going
    // back. With the page as context object, Qt drops the call if the page is gone by then.
    QTimer::singleShot(kNoStirrupsDelay, this, [this] {
        if (tabs_->currentWidget() == barItems_)
            tabs_->setCurrentIndex(0);
    });
}

bool CSetMbGirderDlg::IsFloorFixed(const MbType& type) const
{
    // The cast relies on this page's lists holding girder types only, as do the other casts from
    // MbType here.
    return static_cast<const MbGirderType&>(type).IsLintel();
}

std::pair<bool, bool> CSetMbGirderDlg::ExtraButtonsEnabled() const
{
    // The second button, which opens the shape menu, is off for the lintel list.
    return {true, !IsLintelList()};
}

// The schedule commands.

bool CSetMbGirderDlg::CanScanSchedule() const
{
    // Only girder schedules can be scanned, and only where the program supplies a scan service;
    // drawing the table works for both lists.
    return !IsLintelList() && GetScheduleServices().startScan != nullptr;
}

bool CSetMbGirderDlg::CanOutputSchedule() const
{
    return GetScheduleServices().drawTable != nullptr;
}

void CSetMbGirderDlg::ScanSchedule()
{
    // Tested again here, so a call that comes without asking CanScanSchedule first does nothing
    // harmful to an open edit.
    if (CanScanSchedule() && GetEditMode() == EditMode::Browse)
        ScanFromGallery(*this, MemberKind::Girder, u"보 일람표"_s);
}

void CSetMbGirderDlg::OutputSchedule()
{
    if (GetEditMode() == EditMode::Browse)
        DrawScheduleTable(*this, IsLintelList() ? MemberKind::Lintel : MemberKind::Girder);
}

// The fields.

QLayout* CSetMbGirderDlg::MakeFields()
{
    preview_->setMinimumSize(300, 300);
    notice_->setText(GetMessageText(Message::MainBarCountShapeMismatch));
    notice_->setStyleSheet(u"color: red"_s);
    notice_->setWordWrap(true);
    notice_->hide();
    lintelLabel_->setVisible(IsLintelList());
    precast_->setVisible(!IsLintelList());
    // The clicked signal comes from the user only, so the setChecked calls in ShowFields do not
    // start a store.
    for (QRadioButton* radio : {fullSection_, endsAndCentre_, threeSections_})
        connect(radio, &QRadioButton::clicked, this, &CSetMbGirderDlg::OnArrangementClicked);
    connect(precast_, &QCheckBox::clicked, this, &CSetMbGirderDlg::OnArrangementClicked);
    connect(pickOuterEnd_, &QPushButton::clicked, this, &CSetMbGirderDlg::PickOuterEndRule);
    connect(explainOuterEnd_, &QPushButton::clicked, this, &CSetMbGirderDlg::ExplainOuterEndRule);
    widthEdit_->setAccessibleName(u"SIZE (폭)"_s);
    depthEdit_->setAccessibleName(u"SIZE (춤)"_s);
    MarkNumberField(widthEdit_, Whole(number_rules::kLength));
    MarkNumberField(depthEdit_, Whole(number_rules::kDepth));
    // editingFinished comes on Enter and also when the field loses the focus, which can happen
    // while the fields are being filled or when no edit is open. Those cases must not reach the
    // buffer.
    for (QLineEdit* edit : {widthEdit_, depthEdit_, outerEndEdit_})
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (IsFilling() || GetEditMode() == EditMode::Browse)
                return;
            StoreControls(false);
            RedrawPreview();
            MarkModified();
        });
    return Column({Row({LabelText("SIZE :"), widthEdit_, u"X"_s, depthEdit_, lintelLabel_, Stretch()}),
                   Row({u"외단 :"_s, outerEndEdit_, pickOuterEnd_, explainOuterEnd_, Stretch()}),
                   Row({fullSection_, endsAndCentre_, threeSections_, precast_, Stretch()}), notice_,
                   Grow(new StackingRow({tabs_, Grow(preview_)}))});
}

// Shows a type, or blank fields when `head` is null. The tabs are bound before they are filled,
// since Fill reads through the bound pointer.
void CSetMbGirderDlg::ShowFields(const MbType* head)
{
    const auto* type = static_cast<const MbGirderType*>(head);
    const bool editing = GetEditMode() != EditMode::Browse;
    widthEdit_->setText(type ? QString::number(type->width) : QString());
    depthEdit_->setText(type ? QString::number(type->depth) : QString());
    const GirderArrangement arrangement =
        type ? type->GetBarArrangement() : GirderArrangement::Full;
    // An exclusive radio button cannot be unchecked on its own. Exclusiveness is lifted so that
    // all three can be cleared, as they must be with no type, and is set again afterwards.
    for (QRadioButton* radio : {fullSection_, endsAndCentre_, threeSections_})
        radio->setAutoExclusive(false);
    fullSection_->setChecked(type && arrangement == GirderArrangement::Full);
    endsAndCentre_->setChecked(type && arrangement == GirderArrangement::EndsAndCentre);
    threeSections_->setChecked(type && arrangement == GirderArrangement::ThreeSections);
    for (QRadioButton* radio : {fullSection_, endsAndCentre_, threeSections_})
        radio->setAutoExclusive(true);
    EnableArrangement(type, editing);
    precast_->setChecked(type && type->IsPrecast());
    precast_->setEnabled(editing);
    outerEndEdit_->setText(type ? type->outerEndMarks : QString());
    // The outer-end rule has a meaning only where inner and outer ends have separate sections.
    const bool rule = type && arrangement == GirderArrangement::ThreeSections;
    outerEndEdit_->setEnabled(rule);
    pickOuterEnd_->setEnabled(rule && editing);
    explainOuterEnd_->setEnabled(rule && editing);
    // The drawn schedule gave other totals than the rows now add up to.
    notice_->setVisible(type && type->HasScannedChange());
    // During an edit the tabs must work on the buffer, not on the type in the list. While browsing
    // they get the list's own type, and the cast is needed because BindSubPage takes a pointer
    // that is not const.
    MbGirderType* shown = editing ? &TypedBuffer() : const_cast<MbGirderType*>(type);
    barData_->BindSubPage(shown);
    barData_->Fill();
    barItems_->BindSubPage(shown);
    barItems_->Fill();
    // The positions are refreshed only while the tab is open, because this may work out stirrup
    // items; OnTabChanged does it when the tab is opened later.
    if (tabs_->currentWidget() == barItems_)
        barItems_->RefreshPositions();
    endDetail_->BindSubPage(shown);
    endDetail_->Fill();
}

// An edit enables all three buttons for a girder. Browsing leaves on only the one that matches:
// with EndsAndCentre shown, the other two are off. In the lintel list the two divided arrangements
// stay off in either case.
void CSetMbGirderDlg::EnableArrangement(const MbGirderType* type, bool editing)
{
    const GirderArrangement arrangement = type ? type->GetBarArrangement() : GirderArrangement::Full;
    const std::pair<QRadioButton*, GirderArrangement> radios[] = {
        {fullSection_, GirderArrangement::Full},
        {endsAndCentre_, GirderArrangement::EndsAndCentre},
        {threeSections_, GirderArrangement::ThreeSections}};
    for (const auto& [radio, value] : radios) {
        const bool lintelLocked = IsLintelList() && value != GirderArrangement::Full;
        radio->setEnabled(!lintelLocked && (editing || (type && arrangement == value)));
    }
}

void CSetMbGirderDlg::SetFieldsEditable(bool editable)
{
    for (QLineEdit* edit : {widthEdit_, depthEdit_, outerEndEdit_})
        SetEditEditable(edit, editable);
    barData_->SetEditable(editable);
    barItems_->SetEditable(editable);
    endDetail_->SetEditable(editable);
}

// Called by the tabs after they changed the type. A refill is for changes that affect other
// controls; without it only the preview is drawn anew. The page is marked as modified in both
// cases.
void CSetMbGirderDlg::TypeChanged(bool refillFields)
{
    if (refillFields)
        RefreshShown();
    else
        RedrawPreview();
    MarkModified();
}

// The pointers lead to the types of the base page's selection, not to copies, which lets
// SetSelectedGrades find them by address.
std::vector<const MbGirderType*> CSetMbGirderDlg::SelectedTypes() const
{
    std::vector<const MbGirderType*> types;
    for (const MbType* type : MemberListPage::SelectedTypes())
        types.push_back(static_cast<const MbGirderType*>(type));
    return types;
}

// With no button checked the answer is Full.
GirderArrangement CSetMbGirderDlg::CheckedArrangement() const
{
    if (threeSections_->isChecked())
        return GirderArrangement::ThreeSections;
    if (endsAndCentre_->isChecked())
        return GirderArrangement::EndsAndCentre;
    return GirderArrangement::Full;
}

// Reads the whole page into the edit buffer. It refuses no input and always returns true, and it
// ignores its argument. The tabs are bound to the buffer before they are read, so nothing goes to
// the type shown before.
bool CSetMbGirderDlg::StoreFields(bool)
{
    MbGirderType& type = TypedBuffer();
    barData_->BindSubPage(&type);
    barData_->Read();
    endDetail_->BindSubPage(&type);
    endDetail_->Read();
    // The size is set after the end details are read, so their limit of half the width still
    // follows the old width. `depth2` has no field here and is passed back as it was.
    const bool resized = type.SetSize(ParseInt(widthEdit_->text()), ParseInt(depthEdit_->text()), type.depth2);
    // This tests the arrangement before the change below, which is the one the field was shown
    // for. A rule typed just before switching away from three sections is therefore still stored.
    if (type.GetBarArrangement() == GirderArrangement::ThreeSections)
        type.outerEndMarks = outerEndEdit_->text().trimmed();
    if (!IsLintelList()) {
        // The old arrangement must be taken before SetKind replaces it, because the bar counts are
        // adjusted from the one to the other. A lintel keeps its kind.
        const GirderArrangement before = type.GetBarArrangement();
        const GirderArrangement after = CheckedArrangement();
        type.SetKind(after, precast_->isChecked());
        type.AdjustCountsForArrangement(before, after);
    }
    // Comes last, so the stirrup items are worked out from the new size and the final arrangement
    // and counts.
    if (resized)
        type.UpdateStirrupItems(Settings(), true, true);
    return true;
}

void CSetMbGirderDlg::OnArrangementClicked()
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    StoreControls(false);
    // A new arrangement changes the bar counts and decides whether the outer-end fields are
    // enabled, so redrawing the preview alone would not be enough.
    RefreshShown();
    MarkModified();
}

void CSetMbGirderDlg::RedrawPreview()
{
    KtDrawLib& canvas = preview_->canvas;
    // The canvas is cleared even when no type is shown, so the preview then goes blank instead of
    // keeping the last section.
    canvas.RemoveAll();
    if (const MbGirderType* type = ShownTyped()) {
        const std::vector<int> highlight =
            tabs_->currentWidget() == barItems_ ? barItems_->SelectedItems() : std::vector<int>();
        DrawSectionsOnCanvas(canvas, preview_->rect(), Settings(), *type, UcPoint{}, highlight);
    }
    preview_->update();
}

} // namespace kestrane
