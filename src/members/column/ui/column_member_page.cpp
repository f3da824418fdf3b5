/*
 * Moves a column's member properties between the column object and the form's controls, and in
 * scan mode edits the template with which columns are recognised in the drawing. The constructor
 * lays out the controls, fills the lists and shows the column. From then on a pick in the mark,
 * Fck, height or footing list checks the numbers, writes the controls to the column and shows the
 * column again. Text typed as the level only marks the page modified, and reaches the column with
 * the next such pick or with Store. A non-null scanOptions_ means scan mode, and FinishInCad then
 * runs the recognition with what was gathered.
 */
#include "members/column/ui/column_member_page.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/column/ui/column_picture.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "rebar/bar_table.h"
#include "schedule/column_type.h"
#include "schedule/member_schedules.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

const QString kRecognizeAllQuestion = QStringLiteral("기초타입을 자동으로 인식해서 일괄변경합니다.");

using namespace Qt::StringLiterals;

// Both words are entries of the height list and are recognised by their text. kAuto stands for a
// bottom level of 0, and kOther opens the input box and is then replaced by a number or by kAuto.
const QString kAuto = u"Auto"_s;
const QString kOther = u"Other"_s;
/// An empty level or height leaves each column's own.
constexpr NumberRule kLevelRule = MayBeEmpty(Whole(number_rules::kLevel));
/// The storey height, or on the foundation floor the footing's depth.
constexpr NumberRule kHeightRule = MayBeEmpty(Whole(number_rules::kLength));
const QString kFckCaption = u"FCK"_s;
constexpr QSize kPictureSize{150, 190};

// A list that is not editable can select only an entry it already has, so a missing text is
// appended first. An entry that is present is not added twice.
void SelectOrAdd(QComboBox* list, const QString& text)
{
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

QStringList MarksOf(const BuildingObject& building, int floor)
{
    QStringList marks;
    // The reference matters: the test below compares addresses, which a copy of the type would
    // never match.
    for (const MbColumnType& type : GetSchedules(building.settings).columns) {
        // Several types may share a mark. A type counts only when the lookup by mark and floor
        // gives this very type, so a mark whose type belongs to other floors is left out.
        if (FindColumnType(type.mark, floor) == &type && !marks.contains(type.mark))
            marks << type.mark;
    }
    return marks;
}

/// The lowest basement of the column types, else the building's lowest floor above the foundation.
int GetLowestColumnFloor(const BuildingObject& building)
{
    int lowest = 0;
    for (const MbColumnType& type : GetSchedules(building.settings).columns) {
        for (const int floor : type.floors.Expand(FloorFilter::Basements, true))
            lowest = std::min(lowest, floor);
    }
    // Types that expand to floors -1 and -3 give -3 here. A value still 0 means that no type names
    // a basement, and the building's own lowest floor decides.
    if (lowest < 0)
        return lowest;
    const int floor = building.GetLowestFloor();
    return floor == kFoundationFloor ? building.StepFloor(floor, 1) : floor;
}

QStringList FloorMarks(int floor, bool scanMode)
{
    const BuildingObject* building = GetCurrentBuilding();
    // Without a building or its schedule lists there are no types to search, and the mark list
    // stays empty.
    if (!building || !building->settings.GetScheduleLists())
        return {};
    QStringList marks = MarksOf(*building, floor);
    // A scan on the foundation takes the marks of the lowest floor when the foundation has none of its own.
    if (scanMode && marks.isEmpty() && floor == kFoundationFloor)
        marks = MarksOf(*building, GetLowestColumnFloor(*building));
    // The blank entry stands at index 0, which ShowMember selects for a template without a name.
    // ApplyToMember strips the space, so choosing it gives an empty name.
    if (scanMode)
        marks.prepend(u" "_s);
    return marks;
}

} // namespace

CRbColumnSub0Dlg::CRbColumnSub0Dlg(QoColumn& column, CRbScanOptDlg* scanOptions, QWidget* parent)
    : OptionPage(parent), column_(column), scanOptions_(scanOptions), mark_(Editable(MakeList("mark"))),
      fck_(MakeList("fck")), fckNote_(MakeLabel("fckNote", u"(MPa)"_s)), level_(MakeEdit("level")),
      heightLabel_(MakeLabel("heightLabel", u"층고 :"_s)), height_(Editable(MakeList("height"))),
      footingLabel_(MakeLabel("footingLabel", u"기초타입 :"_s)),
      footing_(MakeList("footing", {u"지내력"_s, u"파일기초"_s})),
      sizeCheck_(MakeCheck("sizeCheck", LabelText("Size Check"))),
      recognizeFooting_(MakeButton("recognizeFooting", u"자동인식 .."_s)),
      color_(Make<CSetColorButton>("markColor")), keywords_(MakeLabel("keywords")),
      setKeywords_(MakeButton("setKeywords", LabelText("Set .."))),
      colorMenu_(MakeButton("colorMenu", LabelText("Set"))),
      moreOptions_(MakeButton("moreOptions", u"상세설정  >>"_s)), picture_(MakePicture("picture"))
{
    scanGroup_ = Group(u"스캔옵션"_s, Form({{u"부재인식 색상 : "_s, color_, colorMenu_},
                                            {u"부재명 문자 : "_s, keywords_, setKeywords_},
                                            {Stretch(), moreOptions_}}));
    setLayout(Row({Column({Group(u"부재속성"_s, Form({{u"부재명 :"_s, mark_, sizeCheck_},
                                                      {u"FCK :"_s, fck_, fckNote_},
                                                      {u"레벨 :"_s, level_},
                                                      {heightLabel_, height_},
                                                      {footingLabel_, footing_, recognizeFooting_}})),
                           scanGroup_, Stretch()}),
                   Column({picture_, Stretch()})}));
    CheckNumber(level_, kLevelRule);
    // The two words are handed over with the rule because the height list holds them beside its
    // numbers.
    CheckNumber(height_, kHeightRule, {kAuto, kOther});
    // The activated signal comes from the user's choice and not from setCurrentText or
    // setCurrentIndex, so ShowMember can set these lists without starting the handler again.
    for (QComboBox* list : {mark_, fck_, height_, footing_})
        connect(list, &QComboBox::activated, this, [this] {
            // A refused number ends the handler before anything is written, so the column keeps
            // its former values.
            if (!RefuseWrongNumbers())
                return;
            // The order matters. "Other" has to become a height before ApplyToMember reads the
            // list, and ShowMember refills the controls from the column, so calling it before
            // ApplyToMember would lose the pick.
            AskOtherHeight();
            ApplyToMember();
            ShowMember();
            SetModified();
        });
    // textEdited is sent for typing only, so the setText in ShowMember does not mark the page
    // modified.
    connect(level_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    // The colour is kept in the scan options and not on this page. ShowOptions makes the option
    // page show the same colour.
    connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
        if (scanOptions_) {
            scanOptions_->Options().markColor = index;
            scanOptions_->ShowOptions();
        }
    });
    connect(setKeywords_, &QPushButton::clicked, this, [this] { EditKeywords(); });
    connect(colorMenu_, &QPushButton::clicked, this, &CRbColumnSub0Dlg::RunColorMenu);
    connect(moreOptions_, &QPushButton::clicked, this, &CRbColumnSub0Dlg::ShowScanOptionsPage);
    connect(recognizeFooting_, &QPushButton::clicked, this, &CRbColumnSub0Dlg::RecognizeFootings);
    LoadLists();
    ShowMember();
}

void CRbColumnSub0Dlg::RecognizeFootings()
{
    // With no list of edited members, or a list of one, the footing is recognised on the page's
    // own column and shown at once.
    const MemberList* edited = GetEditState().editedMembers;
    if (!edited || edited->size() < 2) {
        column_.RecognizeFooting();
        ShowMember();
        return;
    }
    // Several columns are recognised by the sheet's opener, once the sheet has gone.
    if (!AskYesNo(this, kProgramCaption, kRecognizeAllQuestion))
        return;
    if (auto* sheet = qobject_cast<QDialog*>(window()))
        sheet->done(kRecognizeFootingsResult);
}

void CRbColumnSub0Dlg::RunColorMenu()
{
    // Only the choice of an entity needs the drawing, so just that branch goes through the CAD
    // context.
    if (RunColorButtonMenu(*color_) == ColorMenuChoice::FromEntity)
        RunInCadContext(this, [this] { PickColorToButton(GetCadLink(), *color_); });
}

void CRbColumnSub0Dlg::ShowScanOptionsPage()
{
    SelectScanOptionsPage(*this, scanOptions_);
}

bool CRbColumnSub0Dlg::IsReadOnly() const
{
    // A scan template can be edited in every mode. Check and Store test the same condition, so the
    // three have to change together.
    return !scanOptions_ && GetEditState().mode == EditContext::RebarObjects;
}

void CRbColumnSub0Dlg::LoadLists()
{
    mark_->clear();
    // The marks depend on the column's floor and on the mode, since scan mode adds the blank
    // entry.
    mark_->addItems(FloorMarks(column_.GetFloor(), scanOptions_ != nullptr));
    const BuildingObject* building = GetCurrentBuilding();
    FillMemberFckList(fck_, building ? building->settings.FillFckTextList(MemberKind::Column)
                                     : UcBarLapDB::FillFckList());
    // A column without a type is drawn square, because only a type with the circle shape asks for
    // the round picture.
    const MbColumnType* type = column_.GetMemberType();
    picture_->setPixmap(DrawColumnPicture(type && type->shape == SectionKind::Circle, kPictureSize));
    height_->clear();
    // The list starts with the two words only. SelectOrAdd appends a number when a column or the
    // input box brings one.
    height_->addItems({kAuto, kOther});
    const bool readOnly = IsReadOnly();
    for (QWidget* control :
         std::initializer_list<QWidget*>{mark_, fck_, level_, height_, footing_, recognizeFooting_})
        control->setEnabled(!readOnly);
    if (readOnly)
        emit ExitOnlyRequested();
    scanGroup_->setVisible(scanOptions_ != nullptr);
}

void CRbColumnSub0Dlg::ShowMember()
{
    const bool foundation = column_.IsOnFoundationFloor();
    const bool scanMode = scanOptions_ != nullptr;
    // Index 0 is the blank entry of scan mode. Otherwise index -1 leaves the mark empty, which
    // ApplyToMember takes as no change of name.
    if (column_.GetName().isEmpty())
        mark_->setCurrentIndex(scanMode ? 0 : -1);
    else
        SelectOrAdd(mark_, column_.GetName());
    // The size check is offered only for a template with a name, so it appears or disappears as
    // soon as a mark is picked.
    sizeCheck_->setVisible(scanMode && !column_.GetName().trimmed().isEmpty());
    sizeCheck_->setChecked(sizeCheck != 0);

    ShowMemberFck(fck_, fckNote_, column_.GetOwnFck(), scanMode, GetEditState().editedMembers);

    // Columns with different levels show an empty text. ApplyToMember finds no number in it and
    // does not set a level.
    level_->setText(column_.GetTopLevel() == kMixedValue ? QString()
                                                         : QString::number(column_.GetTopLevel()));
    // A bottom level of 0 means automatic, the mixed value leaves the list without a selection,
    // and any other value is shown as a height. On the foundation the column keeps a level, so the
    // depth is the difference: top -100 and bottom -700 show 600.
    const int bottom = column_.GetBottomLevel();
    if (bottom == 0)
        height_->setCurrentText(kAuto);
    else if (bottom == kMixedValue)
        height_->setCurrentIndex(-1);
    else
        SelectOrAdd(height_,
                    QString::number(foundation ? column_.GetTopLevel() - bottom : column_.GetStoreyHeight()));
    heightLabel_->setText(foundation ? u"기초깊이 :"_s : u"층고 :"_s);

    // The mixed value selects nothing, and ApplyToMember skips an index of -1, so differing
    // footing types survive.
    footing_->setCurrentIndex(column_.footingType == kMixedValue ? -1 : column_.footingType);
    footingLabel_->setVisible(foundation && !scanMode);
    footing_->setVisible(foundation && !scanMode);
    recognizeFooting_->setVisible(foundation && !scanMode && GetEditState().editedMembers);
    ShowScanText();
}

void CRbColumnSub0Dlg::ShowScanText()
{
    if (!scanOptions_)
        return;
    // Both values are read afresh from the option page, which owns them. Shown calls this again
    // because they can change there.
    color_->SetColorIndex(scanOptions_->Options().markColor);
    // The space in front is for display only; EditKeywords trims it before the text is edited.
    keywords_->setText(u" "_s + scanOptions_->Options().nameKeywords);
}

void CRbColumnSub0Dlg::EditKeywords()
{
    if (!scanOptions_)
        return;
    // The option to edit is named by a member pointer, and the edit writes to the option page. The
    // label follows only when the call reports true.
    if (EditScanLetters(this, *scanOptions_, &MemberScanOptions::nameKeywords, u"부재명 문자 : "_s,
                        keywords_->text().trimmed()))
        ShowScanText();
}

void CRbColumnSub0Dlg::AskOtherHeight()
{
    if (height_->currentText() != kOther)
        return;
    // Asks until a number above 0 is entered. Cancelling selects "Auto", so "Other" never stays as
    // the height.
    for (;;) {
        CSetDlg box(InputMode::Text, kOther, QString::number(column_.GetStoreyHeight()), this);
        if (box.exec() != QDialog::Accepted) {
            height_->setCurrentText(kAuto);
            return;
        }
        bool number = false;
        const double value = box.value.toDouble(&number);
        if (number && value > 0) {
            // The fraction is cut off and not rounded: 3250.8 becomes 3250.
            SelectOrAdd(height_, QString::number(static_cast<int>(value)));
            return;
        }
        ShowWarning(this, std::nullopt, GetMessageText(Message::EnterNumber));
    }
}

void CRbColumnSub0Dlg::ApplyToMember()
{
    const QString mark = mark_->currentText();
    // Outside scan mode an empty mark leaves the name alone, as it does for a buffer of columns
    // with different marks. In scan mode an empty name is a valid choice and is written.
    if (scanOptions_ || !mark.isEmpty()) {
        QString trimmed = mark;
        // Only spaces at the end go; spaces at the front or inside the mark are kept.
        while (trimmed.endsWith(u' '))
            trimmed.chop(1);
        column_.SetName(trimmed);
    }
    sizeCheck = sizeCheck_->isChecked() ? 1 : 0;
    // An empty result means there is no Fck to set, and the column keeps its own.
    if (const std::optional<int> fck = TakeMemberFck(fck_, kFckCaption, column_.GetFck()))
        column_.SetFck(*fck);
    if (const std::optional<double> level = ReadNumber(level_->text(), kLevelRule))
        column_.SetTopLevel(static_cast<int>(*level));
    const QString height = height_->currentText();
    if (height == kAuto) {
        column_.SetBottomLevel(0);
    } else if (const std::optional<double> typed = ReadNumber(height, kHeightRule)) {
        const int value = static_cast<int>(*typed);
        // The foundation stores a level and other floors store the height itself. With top -100
        // and a typed 600, the foundation gets -100 - 600 = -700, while another floor gets 600.
        // ShowMember reverses the subtraction, so the two have to stay in step.
        column_.SetBottomLevel(column_.IsOnFoundationFloor() ? column_.GetTopLevel() - value : value);
    }
    // The footing type is written only on the foundation floor and only when one is selected.
    if (column_.IsOnFoundationFloor() && footing_->currentIndex() >= 0)
        column_.footingType = footing_->currentIndex();
}

void CRbColumnSub0Dlg::Shown(int)
{
    // The scan-option page may have changed the colour or the keywords meanwhile.
    ShowScanText();
    // Apply stays off unless every change is live.
    emit ButtonsRequested(true, GetEditState().mode == EditContext::Creating);
}

bool CRbColumnSub0Dlg::Check()
{
    if (!scanOptions_ && GetEditState().mode == EditContext::RebarObjects) {
        // The member is read-only here; refusing would keep the sheet from applying its rebar pages.
        if (GetEditState().editedRbObjects)
            return true;
        ShowWarning(this, std::nullopt, GetMessageText(Message::CannotChangeWithRebar));
        return false;
    }
    return RefuseWrongNumbers();
}

bool CRbColumnSub0Dlg::Store()
{
    // Returning true without writing lets the sheet go on while the member itself stays as it was.
    if (!scanOptions_ && GetEditState().mode == EditContext::RebarObjects)
        return true;
    // This also brings in a level that was typed after the last pick in a list.
    ApplyToMember();
    return true;
}

void CRbColumnSub0Dlg::FinishInCad(bool accepted)
{
    // The recognition runs only after the sheet was accepted, in scan mode and with the program
    // core present.
    if (!accepted || !scanOptions_ || !theCore)
        return;
    // Each run builds its scanner anew from the present options, base point and size check. The
    // page's column serves as the template and the results go to scanColumns_.
    ColumnScanner scanner;
    scanner.options = scanOptions_->Options();
    scanner.offset = theCore->GetEditorBasePoint();
    scanner.sizeCheck = sizeCheck;
    const MemberList* listed = GetEditState().listedMembers;
    // Without listed members the scanner gets an empty list.
    scanner.ScanSelection(theCore->GetLink(), column_, scanColumns_, listed ? *listed : MemberList{});
}

} // namespace kestrane
