#include "dialogs/member-settings/lists/slab/slab_list_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/list_questions.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/member-settings/lists/slab/slab_deck_page.h"
#include "dialogs/member-settings/lists/slab/slab_rebar_page.h"
#include "dialogs/member-settings/lists/slab/slab_type_editor.h"
#include "dialogs/member-settings/lists/slab/slab_type_picture.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "rebar/steel_grade.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace kestrane {
namespace {

const QString kFirstMark = u"S1"_s;
const QString kDeckName = u"DECK"_s;
const QString kRampName = u"RAMP"_s;
constexpr int kSetLettersItem = 0;
enum DetailPage { kRebarPage = 0, kDeckPage = 1 };

} // namespace

CSetMbSlabDlg::CSetMbSlabDlg(QWidget* parent)
    : TypedListPage(parent), letters_(SlabLetterTable::BuiltIn()), typeBox_(MakeList("typeBox")),
      thickness_(MakeEdit("thicknessEdit", 6)), grade_(MakeList("gradeBox", FillSteelGradeList(true))),
      useCombos_(MakeCheck("useCombos", u"콤보박스 사용"_s)), picture_(Make<KtDrawRect>("typePicture")),
      details_(Make<QStackedWidget>("detailPages")), rebarPage_(Make<CSetMbSlabSub1Dlg>("rebarPage")),
      deckPage_(Make<CSetMbSlabSub2Dlg>("deckPage"))
{
}

CSetMbSlabDlg::~CSetMbSlabDlg() = default;

// The list, which goes with its letters.

MbSlabList& CSetMbSlabDlg::ListOf(MemberSchedules& schedules) const
{
    return schedules.slabs;
}

MbSlabType CSetMbSlabDlg::MakeDefaultType() const
{
    MbSlabType type;
    type.InitNew(kFirstMark);
    type.floors = FloorSet::All();
    return type;
}

SettingsSection CSetMbSlabDlg::ListSection() const
{
    return SettingsSection::SlabTypes;
}

void CSetMbSlabDlg::CopyList(const BuildingObject& from, bool append)
{
    letters_ = from.settings.slabLetters;
    TypedListPage::CopyList(from, append);
}

void CSetMbSlabDlg::WriteList(BuildingObject& to) const
{
    to.settings.slabLetters = letters_;
    TypedListPage::WriteList(to);
}

void CSetMbSlabDlg::Load(const std::any& data, qint64 extra)
{
    const auto* load = std::any_cast<MemberListLoad>(&data);
    if (!load) {
        TypedListPage::Load(data, extra);
        return;
    }
    if (load->typeToAdd && !GetSourceBuilding())
        filter_ = static_cast<const MbTypeKey&>(*load->typeToAdd);
    TypedListPage::Load(load->building, extra);
}

bool CSetMbSlabDlg::ListsType(const MbType& type) const
{
    return !filter_ || (type.IsMarked(filter_->mark.trimmed()) && type.floors == filter_->floors);
}

void CSetMbSlabDlg::Shown(int subPage)
{
    if (!wizardMode && GetSourceBuilding() && letters_.AssignFrom(GetSourceBuilding()->settings.slabLetters))
        FillTypeBox();
    TypedListPage::Shown(subPage);
    // The slab list has no second host command.
    if (!wizardMode)
        emit ExtraButtonRequested(ExtraButton::Second, false, false);
}

std::vector<KtGridCtrl::Column> CSetMbSlabDlg::ExtraColumns() const
{
    return {{u"타입"_s, 100}};
}

QStringList CSetMbSlabDlg::ExtraCells(const MbType& type) const
{
    return {static_cast<const MbSlabType&>(type).GetTypeName()};
}

bool CSetMbSlabDlg::EditLetters()
{
    CSetMbSlabTypeDlg editor(letters_, this);
    if (editor.exec() != QDialog::Accepted)
        return false;
    // The letters reach the building at once, whatever becomes of the edit.
    if (BuildingObject* building = GetSourceBuilding())
        building->settings.slabLetters = letters_;
    FillTypeBox();
    return true;
}

bool CSetMbSlabDlg::CheckLetters()
{
    if (!letters_.IsEmpty())
        return true;
    return AskYesNo(this, kProgramCaption, GetMessageText(Message::AskSetSlabType)) && EditLetters();
}

bool CSetMbSlabDlg::PrepareNewType()
{
    return CheckLetters();
}

// The schedule commands.

bool CSetMbSlabDlg::CanScanSchedule() const
{
    return GetScheduleServices().startScan != nullptr;
}

bool CSetMbSlabDlg::CanOutputSchedule() const
{
    return GetScheduleServices().drawTable != nullptr;
}

void CSetMbSlabDlg::ScanSchedule()
{
    if (!CanScanSchedule() || GetEditMode() != EditMode::Browse)
        return;
    if (!CheckLetters())
        return;
    // The scan reads types by their letters: a table emptied in the editor just now scans nothing.
    ScanFromGallery(*this, MemberKind::Slab, u"슬라브 일람표"_s, [this] {
        if (!letters_.IsEmpty())
            return true;
        AskYesNo(this, kProgramCaption, GetMessageText(Message::AskSetSlabType));
        return false;
    });
}

std::optional<CSetMbSlabDlg::TableKind> CSetMbSlabDlg::ChooseTableKind()
{
    const bool decks = std::ranges::any_of(GetList(), [](const MbSlabType& t) { return t.letter == kDeckLetter; });
    const bool others = std::ranges::any_of(GetList(), [](const MbSlabType& t) { return t.letter != kDeckLetter; });
    if (decks != others)
        return decks ? TableKind::Deck : TableKind::RC;
    const QStringList items{u"=== 슬라브 일람표 ========="_s, u"RC SLAB"_s, u"DECK SLAB"_s};
    const int chosen = ShowPopupMenu(this, items);
    if (chosen == kFirstMenuId + 1)
        return TableKind::RC;
    if (chosen == kFirstMenuId + 2)
        return TableKind::Deck;
    return std::nullopt;
}

void CSetMbSlabDlg::OutputSchedule()
{
    if (GetEditMode() != EditMode::Browse)
        return;
    if (!GetList().IsEmpty()) {
        const std::optional<TableKind> kind = ChooseTableKind();
        if (!kind)
            return;
        tableKind_ = *kind;
    }
    DrawScheduleTable(*this, MemberKind::Slab);
}

// The fields.

QLayout* CSetMbSlabDlg::MakeFields()
{
    picture_->setMinimumSize(320, 200);
    typeBox_->setMinimumContentsLength(8);
    grade_->setMinimumContentsLength(8);
    details_->addWidget(rebarPage_);
    details_->addWidget(deckPage_);
    FillTypeBox();
    connect(typeBox_, &QComboBox::activated, this, &CSetMbSlabDlg::OnTypeChosen);
    connect(grade_, &QComboBox::activated, this, [this] {
        if (IsFilling() || GetEditMode() == EditMode::Browse)
            return;
        StoreControls(false);
        RefreshShown();
    });
    MarkNumberField(thickness_, Whole(number_rules::kThickness));
    connect(thickness_, &QLineEdit::editingFinished, this, [this] {
        if (!IsFilling() && GetEditMode() != EditMode::Browse)
            MarkModified();
    });
    connect(useCombos_, &QCheckBox::clicked, this, [this](bool on) { rebarPage_->SetComboEditors(on); });
    connect(rebarPage_, &CSetMbSlabSub1Dlg::Changed, this, &CSetMbSlabDlg::OnDetailChanged);
    connect(deckPage_, &CSetMbSlabSub2Dlg::Changed, this, &CSetMbSlabDlg::OnDetailChanged);
    return Column({Form({{u"타입 :"_s, typeBox_, useCombos_, Stretch()},
                         {u"두께 :"_s, thickness_, u"(mm)"_s, Stretch()},
                         {u"강종 :"_s, grade_, Stretch()}}),
                   Grow(picture_), details_});
}

void CSetMbSlabDlg::FillTypeBox()
{
    const QString shown = typeBox_->currentText();
    const QSignalBlocker quiet(typeBox_);
    typeBox_->clear();
    typeBox_->addItems({LabelText("Set ..."), kDeckName});
    for (const SlabLetterRow& row : letters_)
        typeBox_->addItem(GetSlabTypeName(row.letter));
    typeBox_->setCurrentIndex(typeBox_->findText(shown));
}

void CSetMbSlabDlg::ShowTypeName(char16_t letter)
{
    if (letter == 0) {
        typeBox_->setCurrentIndex(-1);
        return;
    }
    const QString name = GetSlabTypeName(letter);
    if (typeBox_->findText(name) < 0)
        typeBox_->addItem(name);
    typeBox_->setCurrentIndex(typeBox_->findText(name));
}

void CSetMbSlabDlg::ShowFields(const MbType* head)
{
    auto* type = const_cast<MbSlabType*>(static_cast<const MbSlabType*>(head));
    ShowTypeName(type ? type->letter : char16_t{0});
    thickness_->setText(type ? QString::number(type->thickness) : QString());
    grade_->setCurrentIndex(type ? grade_->findText(FormatSteelGrade(type->GetGrade())) : -1);
    const bool deck = type && type->letter == kDeckLetter;
    details_->setCurrentIndex(deck ? kDeckPage : kRebarPage);
    rebarPage_->BindSubPage(type, &letters_);
    deckPage_->BindSubPage(type);
    rebarPage_->Refresh();
    deckPage_->Refresh();
    useCombos_->setVisible(GetEditMode() != EditMode::Browse);
    RedrawPreview();
}

void CSetMbSlabDlg::SetFieldsEditable(bool editable)
{
    thickness_->setReadOnly(!editable);
    typeBox_->setEnabled(editable);
    grade_->setEnabled(editable);
    rebarPage_->SetEditable(editable);
    deckPage_->SetEditable(editable);
}

void CSetMbSlabDlg::TakeLetter(MbSlabType& type)
{
    const QString name = typeBox_->currentText().trimmed();
    char16_t letter = type.letter;
    if (name == kDeckName)
        letter = kDeckLetter;
    else if (name == kRampName)
        letter = kRampLetter;
    else if (!name.isEmpty() && typeBox_->currentIndex() != kSetLettersItem)
        letter = name.at(0).unicode();
    if (letter == type.letter)
        return;
    // Another pattern lays no alternating bars; a deck keeps them.
    if (letter != kDeckLetter) {
        type.SetDiameter(SlabSpan::Short, std::nullopt, 0, true);
        type.SetDiameter(SlabSpan::Long, std::nullopt, 0, true);
    }
    type.letter = letter;
}

bool CSetMbSlabDlg::StoreFields(bool strict)
{
    MbSlabType& type = TypedBuffer();
    if (const std::optional<int> grade = grade_->currentText().isEmpty()
                                             ? std::nullopt
                                             : std::optional(ParseSteelGrade(grade_->currentText())))
        type.SetGrade(*grade);
    type.thickness = ParseInt(thickness_->text());
    rebarPage_->BindSubPage(&type, &letters_);
    deckPage_->BindSubPage(&type);
    if (type.letter == kDeckLetter)
        deckPage_->WriteToType();
    else
        rebarPage_->WriteToType();
    TakeLetter(type);
    if (strict && !type.IsComplete(letters_)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DataInsufficient));
        return false;
    }
    return true;
}

void CSetMbSlabDlg::OnTypeChosen()
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    if (typeBox_->currentIndex() == kSetLettersItem) {
        EditLetters();
        ShowTypeName(TypedBuffer().letter);
    }
    StoreControls(false);
    RefreshShown();
}

void CSetMbSlabDlg::OnDetailChanged()
{
    RedrawPreview();
    MarkModified();
}

void CSetMbSlabDlg::RedrawPreview()
{
    KtDrawLib& canvas = picture_->canvas;
    const MbSlabType* type = ShownTyped();
    if (!type)
        canvas.RemoveAll();
    else if (type->letter == kDeckLetter)
        DrawDeckSlab(canvas);
    else if (type->letter == kRampLetter)
        DrawRampSlab(canvas);
    else
        DrawSlabStandardType(canvas, type->GetStandardType(letters_));
    picture_->update();
}

void CSetMbSlabDlg::PressExtraButton(ExtraButton button)
{
    if (button != ExtraButton::First || GetEditMode() != EditMode::Browse)
        return;
    const GradeChoice choice = AskGradeChoice(kProgramCaption, this);
    if (choice == GradeChoice::None)
        return;
    if (choice == GradeChoice::ByDiameter)
        EditedList().UpdateGrades(GetSourceSettings(), true);
    else
        EditedList().SetGrade(kGradeAuto);
    RefillGrid();
    MarkModified();
}

} // namespace kestrane
