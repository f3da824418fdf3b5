/*
 * Edits the fields of a title block and draws the title sheet with them. drawing_ holds the
 * values: WriteControls copies them to the widgets and ReadControls takes them back, after each
 * edit and before drawing. Changing the member kind rebuilds the concrete strength list and takes
 * the building's value for the current floor. filled_ is false while code writes to the widgets,
 * so that half-written fields are not read back into drawing_.
 */
#include "utilities/ui/title_sheet_page.h"

#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "drafting/support_drawing.h"
#include "drafting/title_sheet_cover.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "settings/std_settings_db.h"
#include "utilities/ui/sheet_preview_label.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

constexpr int kLowerLeft = 1;
constexpr int kListedSerials = 100;
constexpr int kListedNumbers = 100;

template <class Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QComboBox* MakeCombo(const QString& name, bool editable, QWidget* parent)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(editable);
    return combo;
}

// Pads with zeros and never cuts: 7 gives "07", 42 gives "42" and 100 gives "100".
QString TwoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

// Text that is no whole number, such as an empty field or "12a", gives 0.
int ParseInt(const QString& text)
{
    return text.trimmed().toInt();
}

} // namespace

CUtilDrawSheet2Dlg::CUtilDrawSheet2Dlg(SheetDialogContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), project_(Named(new QLineEdit(this), u"titleProject"_s)),
      title_(Named(new QLineEdit(this), u"title"_s)), serial_(MakeCombo(u"serial"_s, true, this)),
      number_(MakeCombo(u"number"_s, true, this)), sheetScale_(MakeCombo(u"sheetScale"_s, false, this)),
      kind_(MakeCombo(u"kind"_s, false, this)), fck_(MakeCombo(u"fck"_s, true, this))
{
    hasTemplate_ = QFileInfo::exists(GetSupportDrawingPath(kTitleSheetTemplate));
    // The site's name is set before the settings are read, so that a stored name can replace it.
    // The heading language is set after them, so there the context decides.
    drawing_.projectName = context_.siteName;
    if (context_.cfgPath)
        drawing_.ReadSettings(context_.cfgPath(kTitleSheetSettings));
    drawing_.englishHeadings = context_.englishHeadings;
    auto* reset = Named(new QPushButton(LabelText("Reset"), this), u"titleReset"_s);
    setLayout(Column({Form({{new QLabel(u"프로젝트 명 :"_s, this), Row({Grow(project_), reset})},
                            {new QLabel(u"타이틀명 :"_s, this), title_},
                            {new QLabel(this), new QLabel(u"(분리자 : \\)"_s, this)},
                            {new QLabel(u"일련번호 :"_s, this), Row({Grow(serial_), Grow(number_)})},
                            {new QLabel(u"도면축척 :"_s, this), sheetScale_},
                            {new QLabel(u"부재타입 :"_s, this), kind_},
                            {new QLabel(u"Fck :"_s, this), fck_}}),
                      MakeSheetPreview(kTitleSheetTemplate, this), Stretch()}));
    serial_->setAccessibleName(u"일련번호"_s);
    number_->setAccessibleName(u"일련번호 (번호)"_s);
    MarkNumberField(serial_, Whole(number_rules::kAboveZero));
    MarkNumberField(number_, Whole(number_rules::kNotNegative));
    // Without an fck above 0 the page is not valid and OK stays disabled.
    MarkNumberField(fck_, field_ranges::kFck);
    // The order matters: the kinds must be listed before WriteControls can select one, and
    // OnKindChanged reads the selected kind to find the strength. The second WriteControls then
    // shows the final values. Signals are connected only after this, so none of it counts as an
    // edit.
    FillCombos();
    WriteControls();
    OnKindChanged();
    WriteControls();
    filled_ = true;
    for (QLineEdit* edit : {project_, title_})
        connect(edit, &QLineEdit::textChanged, this, &CUtilDrawSheet2Dlg::OnEdited);
    for (QComboBox* combo : {serial_, number_, sheetScale_, fck_})
        connect(combo, &QComboBox::currentTextChanged, this, &CUtilDrawSheet2Dlg::OnEdited);
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        // The strength has to be renewed first, so that OnEdited reads the new value and reports
        // validity for it.
        OnKindChanged();
        OnEdited();
    });
    connect(reset, &QPushButton::clicked, this, &CUtilDrawSheet2Dlg::ResetProjectName);
}

// Lists serials 1 to 100 and numbers 0 to 99; both boxes are editable, so others can be typed.
// Kinds are added in the order of memberTypes, since SelectedKind uses the box's index to look
// them up there.
void CUtilDrawSheet2Dlg::FillCombos()
{
    for (int serial = 1; serial <= kListedSerials; ++serial)
        serial_->addItem(FormatSerial3(serial));
    for (int number = 0; number < kListedNumbers; ++number)
        number_->addItem(TwoDigits(number));
    sheetScale_->addItems(GetDrawingEnvironment().FillScaleCombo(std::nullopt));
    drawing_.FillMemberTypes();
    for (const SheetMemberType& type : drawing_.memberTypes)
        kind_->addItem(type.comboText);
}

// With no valid selection the kind already in drawing_ is kept.
int CUtilDrawSheet2Dlg::SelectedKind() const
{
    const int index = kind_->currentIndex();
    return index >= 0 && index < static_cast<int>(drawing_.memberTypes.size()) ? drawing_.memberTypes[index].kind
                                                                              : drawing_.kind;
}

void CUtilDrawSheet2Dlg::WriteControls()
{
    // The previous state is put back at the end rather than true, so a call from the constructor
    // leaves the flag false.
    const bool wasFilled = std::exchange(filled_, false);
    project_->setText(drawing_.projectName);
    title_->setText(drawing_.title);
    serial_->setCurrentText(FormatSerial3(drawing_.serial));
    number_->setCurrentText(drawing_.number < 10 ? TwoDigits(drawing_.number) : QString::number(drawing_.number));
    const QString scale =
        GetDrawingEnvironment().FormatSheetScale(static_cast<PaperSize>(drawing_.sheet), drawing_.scale);
    // This box is not editable, and setCurrentText then selects only an entry that exists, so a
    // scale outside the list is added first.
    if (sheetScale_->findText(scale) < 0)
        sheetScale_->addItem(scale);
    sheetScale_->setCurrentText(scale);
    const auto found = std::ranges::find(drawing_.memberTypes, drawing_.kind, &SheetMemberType::kind);
    // A stored kind that is not in the list shows the first entry.
    kind_->setCurrentIndex(found == drawing_.memberTypes.end() ? 0
                                                              : static_cast<int>(found - drawing_.memberTypes.begin()));
    fck_->setCurrentText(QString::number(drawing_.fck));
    filled_ = wasFilled;
}

void CUtilDrawSheet2Dlg::ReadControls()
{
    drawing_.projectName = project_->text();
    drawing_.title = title_->text();
    drawing_.serial = ParseInt(serial_->currentText());
    drawing_.number = ParseInt(number_->currentText());
    // A scale text that cannot be parsed leaves the former sheet and scale in place.
    if (const std::optional<SheetScale> scale = ParseSheetScaleText(sheetScale_->currentText())) {
        drawing_.sheet = static_cast<int>(scale->sheet);
        drawing_.scale = scale->scale;
    }
    drawing_.kind = SelectedKind();
    drawing_.fck = ParseInt(fck_->currentText());
}

void CUtilDrawSheet2Dlg::OnEdited()
{
    if (!filled_)
        return;
    ReadControls();
    emit ValidityChanged(IsValid());
}

// Replaces the strength, even one typed by the user, with the building's value for the new kind on
// the current floor. Without settings the old value stays and is the only entry.
void CUtilDrawSheet2Dlg::OnKindChanged()
{
    const bool wasFilled = std::exchange(filled_, false);
    fck_->clear();
    const int kind = SelectedKind();
    if (context_.settings) {
        // Only the last two digits choose the member kind, so kinds 5 and 105 get the same
        // strengths.
        const auto memberKind = static_cast<MemberKind>(kind % 100);
        for (const int value : context_.settings->fckTable.CollectFckValues(memberKind))
            fck_->addItem(QString::number(value));
        drawing_.fck = context_.settings->GetFck(context_.currentFloor, memberKind);
    }
    const QString fck = QString::number(drawing_.fck);
    // The floor's strength may be missing from the table's list, and is then added to it.
    if (fck_->findText(fck) < 0)
        fck_->addItem(fck);
    fck_->setCurrentText(fck);
    filled_ = wasFilled;
}

void CUtilDrawSheet2Dlg::ResetProjectName()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::UpdateProjectName)))
        return;
    // Edits in the other fields are read first; WriteControls would otherwise overwrite them with
    // older values.
    ReadControls();
    drawing_.projectName = context_.siteName;
    WriteControls();
    // WriteControls keeps OnEdited quiet, so validity has to be reported here.
    emit ValidityChanged(IsValid());
}

// False without a settings path as well as after a failed write.
bool CUtilDrawSheet2Dlg::Save() const
{
    return context_.cfgPath && drawing_.WriteSettings(context_.cfgPath(kTitleSheetSettings));
}

bool CUtilDrawSheet2Dlg::Draw(UcCadLink& link, const QString& templatePath)
{
    if (!context_.settings)
        return false;
    drawing_.templatePath = templatePath;
    drawing_.layerZeroInGroup = false;
    if (!drawing_.PlaceAndDraw(link, *context_.settings, kLowerLeft, std::nullopt, true))
        return false;
    // Reached only after a successful placement; it works on the marker held by drawing_.
    MoveToTitleLayer(link, drawing_.marker);
    return true;
}

} // namespace kestrane
