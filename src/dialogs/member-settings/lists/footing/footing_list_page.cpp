/*
 * Runs the list page for one kind of footing, which kind_ fixes for the page's life and which
 * selects the list, the settings section and the one form that can be chosen. ShowFields puts a
 * type into the controls and binds it to the two tab pages; StoreFields carries the controls back
 * into the edit buffer and binds the tab pages to that buffer. Edits in the fields and tabs come
 * in through OnFieldEdited and OnDetailChanged, which ignore signals while the page is filling or
 * browsing. The tab bar and the page stack are kept in step by ShowTab.
 */
#include "dialogs/member-settings/lists/footing/footing_list_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/footing/footing_bar_page.h"
#include "dialogs/member-settings/lists/footing/footing_shear_page.h"
#include "dialogs/member-settings/lists/list_questions.h"
#include "dialogs/member-settings/lists/member_list_rules.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "schedule/footing_preview.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace kestrane {

namespace {

// The values serve as indexes of the tab bar and of the page stack. kNoTab exists in the stack
// alone, as a blank page.
enum Tab : int { kBarTab = 0, kShearTab = 1, kNoTab = 2 };
// The type stores the list index less one: Auto is -1, the second entry 0 and the third 1.
// ShowSizes adds the one and StoreFields takes it off.
const QStringList kGroundTypes = {u"Auto"_s, u"지내력"_s, u"파일기초"_s};

FootingKind FormOfKind(MemberKind kind)
{
    if (kind == MemberKind::IsolatedFooting)
        return FootingKind::Isolated;
    return kind == MemberKind::StripFooting ? FootingKind::Strip : FootingKind::Mat;
}

// Forms for which the page edits Lx, depth and ground type. A mat shows none of them, and Ly
// belongs to isolated footings alone.
bool UsesLx(FootingKind form)
{
    return form == FootingKind::Isolated || form == FootingKind::Strip;
}

} // namespace

CSetMbFootDlg::CSetMbFootDlg(MemberKind kind, QWidget* parent)
    : TypedListPage(parent),
      kind_(kind),
      forms_(new QButtonGroup(this)),
      isolated_(MakeRadio("isolatedRadio", u"독립기초"_s)),
      strip_(MakeRadio("stripRadio", u"줄기초"_s)),
      mat_(MakeRadio("matRadio", u"매트기초"_s)),
      lx_(MakeEdit("lxEdit", 6)),
      ly_(MakeEdit("lyEdit", 6)),
      depth_(MakeEdit("depthEdit", 6)),
      ground_(MakeList("groundList", kGroundTypes)),
      preview_(Make<KtDrawRect>("footingPreview")),
      tabs_(Make<QTabBar>("footingTabs")),
      tabPages_(Make<QStackedWidget>("footingTabPages")),
      barPage_(Make<CSetMbFootSub1Dlg>("barPage")),
      shearPage_(Make<CSetMbFootSub2Dlg>("shearPage"))
{
    // The button ids are the FootingKind values, so StoreFields can cast checkedId straight back
    // to a kind.
    forms_->addButton(isolated_, static_cast<int>(FootingKind::Isolated));
    forms_->addButton(strip_, static_cast<int>(FootingKind::Strip));
    forms_->addButton(mat_, static_cast<int>(FootingKind::Mat));
}

CSetMbFootDlg::~CSetMbFootDlg() = default;

FootingKind CSetMbFootDlg::GetForm() const
{
    return FormOfKind(kind_);
}

// The list.

MbFootList& CSetMbFootDlg::ListOf(MemberSchedules& schedules) const
{
    if (kind_ == MemberKind::IsolatedFooting)
        return schedules.isolatedFootings;
    return kind_ == MemberKind::StripFooting ? schedules.stripFootings : schedules.mats;
}

MbFootType CSetMbFootDlg::MakeDefaultType() const
{
    MbFootType type;
    type.Reset(GetForm());
    // Reset has to come first, since it gives the mark from which the free one is made.
    type.mark = MakeFreeMark(GetList(), type.mark);
    return type;
}

MbFootType CSetMbFootDlg::CopyForAdd(const MbFootType& type) const
{
    MbFootType copy = type;
    copy.mark = MakeFreeMark(GetList(), type.mark);
    return copy;
}

SettingsSection CSetMbFootDlg::ListSection() const
{
    if (kind_ == MemberKind::IsolatedFooting)
        return SettingsSection::IsolatedFootingTypes;
    return kind_ == MemberKind::StripFooting ? SettingsSection::StripFootingTypes : SettingsSection::MatTypes;
}

std::vector<KtGridCtrl::Column> CSetMbFootDlg::ExtraColumns() const
{
    return {{u"타입"_s, 100}};
}

QStringList CSetMbFootDlg::ExtraCells(const MbType& type) const
{
    return {static_cast<const MbFootType&>(type).GetKindName()};
}

// The fields.

QLayout* CSetMbFootDlg::MakeFields()
{
    preview_->setMinimumSize(300, 180);
    tabs_->addTab(u"배근정보"_s);
    if (kind_ == MemberKind::IsolatedFooting)
        tabs_->addTab(u"전단보강근"_s);
    // The order must follow the Tab values. The stack gets its shear page for every kind, even
    // where the tab bar has no such tab, so that the blank page keeps index 2.
    tabPages_->addWidget(barPage_);
    tabPages_->addWidget(shearPage_);
    tabPages_->addWidget(new QWidget);
    connect(tabs_, &QTabBar::currentChanged, this, &CSetMbFootDlg::ShowTab);
    // Storing comes first, because ShowTab decides by the stored kind whether the shear page may
    // be seen.
    connect(forms_, &QButtonGroup::idClicked, this, [this] {
        OnFieldEdited();
        ShowTab(tabs_->currentIndex());
    });
    MarkNumberField(lx_, Whole(number_rules::kLength));
    MarkNumberField(ly_, Whole(number_rules::kLength));
    MarkNumberField(depth_, Whole(number_rules::kDepth));
    for (QLineEdit* edit : {lx_, ly_, depth_})
        connect(edit, &QLineEdit::editingFinished, this, &CSetMbFootDlg::OnFieldEdited);
    connect(ground_, &QComboBox::activated, this, &CSetMbFootDlg::OnFieldEdited);
    connect(barPage_, &CSetMbFootSub1Dlg::Changed, this, &CSetMbFootDlg::OnDetailChanged);
    connect(shearPage_, &CSetMbFootSub2Dlg::Changed, this, [this] { OnDetailChanged(false); });
    return Column({Row({u"타입 :"_s, isolated_, strip_, mat_, Stretch()}),
                   Form({{u"단변 (Lx) :"_s, lx_, u"장변 (Ly) :"_s, ly_, Stretch()},
                         {LabelText("Depth :"), depth_, u"지반타입 :"_s, ground_, Stretch()}}),
                   Grow(preview_), tabs_, tabPages_});
}

void CSetMbFootDlg::ShowSizes(const MbFootType* type)
{
    // No type counts as the form None, which blanks the fields and locks them. A strip footing
    // shows Lx and depth but leaves Ly blank.
    const FootingKind form = type ? type->kind : FootingKind::None;
    const bool usesLx = UsesLx(form);
    const bool isolated = form == FootingKind::Isolated;
    lx_->setText(type && usesLx ? QString::number(type->lx) : QString());
    ly_->setText(type && isolated ? QString::number(type->ly) : QString());
    depth_->setText(type && usesLx && type->depth >= 1 ? QString::number(type->depth) : QString());
    lx_->setReadOnly(!editable_ || !usesLx);
    ly_->setReadOnly(!editable_ || !isolated);
    depth_->setReadOnly(!editable_ || !usesLx);
    ground_->setCurrentIndex(type && usesLx ? type->groundType + 1 : -1);
    ground_->setEnabled(editable_ && usesLx);
}

void CSetMbFootDlg::ShowFields(const MbType* head)
{
    const auto* type = static_cast<const MbFootType*>(head);
    // Checking the buttons from code must not look like a choice by the user.
    const QSignalBlocker quiet(forms_);
    for (QAbstractButton* button : forms_->buttons()) {
        const int form = forms_->id(button);
        button->setChecked(type && static_cast<int>(type->kind) == form);
        button->setEnabled(editable_ && form == static_cast<int>(GetForm()));
    }
    ShowSizes(type);
    // Both pages are bound before they refresh, as Refresh reads the bound type. A null head
    // clears them.
    barPage_->Bind(const_cast<MbFootType*>(type));
    shearPage_->Bind(const_cast<MbFootType*>(type));
    barPage_->Refresh();
    shearPage_->Refresh();
    // The tab bar signals just a change of index. When the bar tab is already current, ShowTab has
    // to be called directly.
    if (tabs_->currentIndex() != kBarTab)
        tabs_->setCurrentIndex(kBarTab);
    else
        ShowTab(kBarTab);
}

void CSetMbFootDlg::SetFieldsEditable(bool editable)
{
    // The page's own fields take up this flag at the next ShowFields; the tab pages refresh at
    // once.
    editable_ = editable;
    barPage_->SetEditable(editable);
    shearPage_->SetEditable(editable);
}

void CSetMbFootDlg::ShowTab(int tab)
{
    const MbFootType* type = ShownTyped();
    if (tab == kShearTab)
        tabPages_->setCurrentIndex(type && type->kind == FootingKind::Isolated ? kShearTab : kNoTab);
    else
        tabPages_->setCurrentIndex(kBarTab);
}

// Returns false so that StoreFields can hand the refusal on in one statement, with the cursor
// already in the field to correct.
bool CSetMbFootDlg::Refuse(QLineEdit* field)
{
    field->setFocus();
    field->selectAll();
    return false;
}

// The values are stored before they are checked, so after a refusal the buffer holds the refused
// value too. Without `strict` unfinished input is accepted, which lets the page follow the user's
// edits.
bool CSetMbFootDlg::StoreFields(bool strict)
{
    MbFootType& type = TypedBuffer();
    // checkedId is -1 when no button is checked, and the kind then stays as it is. A change of
    // kind drops the shear bars.
    if (const int form = forms_->checkedId(); form > 0 && form != static_cast<int>(type.kind)) {
        type.kind = static_cast<FootingKind>(form);
        type.shearBars.reset();
    }
    const bool usesLx = UsesLx(type.kind);
    const bool isolated = type.kind == FootingKind::Isolated;
    if (usesLx)
        type.lx = ParseInt(lx_->text());
    if (isolated)
        type.ly = ParseInt(ly_->text());
    type.depth = ParseInt(depth_->text());
    if (usesLx)
        type.groundType = ground_->currentIndex() - 1;
    // The tab pages may still point at the type that ShowFields was given, so they are turned to
    // the buffer before they write.
    barPage_->Bind(&type);
    shearPage_->Bind(&type);
    barPage_->WriteToType();
    shearPage_->WriteToType();
    if (!strict)
        return true;
    if (usesLx && type.lx <= 0)
        return Refuse(lx_);
    if (isolated && type.ly <= 0)
        return Refuse(ly_);
    if (usesLx && type.depth <= 0)
        return Refuse(depth_);
    return true;
}

void CSetMbFootDlg::OnFieldEdited()
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    StoreControls(false);
    RefreshShown();
    MarkModified();
}

void CSetMbFootDlg::OnDetailChanged(bool layerSwitched)
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    // A clicked check box has already been written to the type by the bar page, so its lists just
    // need showing again. Other changes are still in the controls and have to be stored.
    if (layerSwitched)
        barPage_->Refresh();
    else
        StoreControls(false);
    MarkModified();
}

void CSetMbFootDlg::RedrawPreview()
{
    KtDrawLib& canvas = preview_->canvas;
    // Cleared even without a type, so that the picture of the last one does not stay.
    canvas.RemoveAll();
    if (const MbFootType* type = ShownTyped())
        DrawPreview(canvas, preview_->rect(), *type);
    preview_->update();
}

// The host's buttons and the schedule commands.

void CSetMbFootDlg::Shown(int subPage)
{
    TypedListPage::Shown(subPage);
    // The footing lists have no second host command.
    if (!wizardMode)
        emit ExtraButtonRequested(ExtraButton::Second, false, false);
}

void CSetMbFootDlg::PressExtraButton(ExtraButton button)
{
    if (button != ExtraButton::First || GetEditMode() != EditMode::Browse)
        return;
    // Cancelling the question leaves the list unchanged and unmarked.
    const GradeChoice choice = AskGradeChoice(kProgramCaption, this);
    if (choice == GradeChoice::None)
        return;
    EditedList().AssignFootSteelGrades(GetSourceSettings(), choice == GradeChoice::Auto);
    RefillGrid();
    MarkModified();
}

bool CSetMbFootDlg::CanScanSchedule() const
{
    return kind_ == MemberKind::IsolatedFooting && GetScheduleServices().startScan != nullptr;
}

bool CSetMbFootDlg::CanOutputSchedule() const
{
    return GetScheduleServices().drawTable != nullptr;
}

void CSetMbFootDlg::ScanSchedule()
{
    if (CanScanSchedule() && GetEditMode() == EditMode::Browse)
        ScanFromGallery(*this, MemberKind::IsolatedFooting, u"기초 일람표"_s);
}

void CSetMbFootDlg::OutputSchedule()
{
    if (GetEditMode() == EditMode::Browse)
        DrawScheduleTable(*this, kind_);
}

} // namespace kestrane
