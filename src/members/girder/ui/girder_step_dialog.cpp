/*
 * Collects the data of one level step in values_ and adds the step to the girder on OK. ShowValues
 * writes values_ into the fields, ReadValues reads them back, and Refresh runs both and redraws
 * the picture after a user's change. The station comes from the drawing host, either through
 * EnterStation or from the caller after the dialog has ended with kPickStationResult. Validate
 * checks the fields, reads them, checks the step against its span and hands it to ApplyStep; the
 * values are saved only when the girder has taken it.
 */
#include "members/girder/ui/girder_step_dialog.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/point_input.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "geometry/rounding.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_step_picture.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/step_aside.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kDepthWithoutSpan = 1000;
constexpr int kProposedStation = 1000;
const QSize kPictureSize(300, 150);
const QString kPositionLabel = u"지점거리 (PL)"_s;
const QString kWrongStation = u"Wrong data !"_s;

// Turns a number into field text. The Whole that takes a number rule, used in Validate, is another
// function, told apart by its argument.
QString Whole(int value)
{
    return QString::number(value);
}

} // namespace

CRbGirderStepDlg::CRbGirderStepDlg(RbGirder* girder, int span, QWidget* parent)
    : FormDialog(u"보 단차"_s, parent), girder_(girder), position_(MakeEdit("position")),
      setPosition_(MakeButton("setPosition", LabelText("PL Setting"))),
      pickStation_(MakeButton("pickStation", u"도면에서 지점 선택"_s)), picture_(MakePicture("picture")),
      height_(MakeEdit("height")), left_(MakeRadio("left", LabelText("Left"))),
      right_(MakeRadio("right", LabelText("Right"))), offset_(MakeEdit("offset")),
      haunch_(MakeCheck("haunch", LabelText("Yes"))), system_(MakeCheck("system", LabelText("System"))),
      topLength_(MakeEdit("topLength")), topExtension_(MakeEdit("topExtension")),
      bottomLength_(MakeEdit("bottomLength")), bottomExtension_(MakeEdit("bottomExtension"))
{
    if (const BuildingObject* building = GetCurrentBuilding())
        settingsPath_ = building->GetCfgFilePath(kGirderStepSettings.toString());
    values_ = GirderStepValues::Load(settingsPath_);
    // Must follow Load, because it replaces the loaded offset with the depth of this span.
    SelectSpan(span);
    // PL cannot be typed here: it has to be a place inside a clear span, which EnterStation makes
    // sure of before it sets the number.
    position_->setReadOnly(true);
    auto* sides = new QButtonGroup(this);
    sides->addButton(left_);
    sides->addButton(right_);
    SetContent(Row({Column({Row({kPositionLabel + u" : "_s, position_, setPosition_, pickStation_}), picture_}),
                    Column({Group(u"단차정보"_s, Form({{u"단차 SH : "_s, height_, u"mm"_s},
                                                    {QString(), Row({left_, right_})},
                                                    {u"하부 SD : "_s, offset_, u"mm"_s},
                                                    {u"하부 헌치 :"_s, haunch_}})),
                            Group(u"철근설정"_s, Form({{QString(), system_},
                                                    {u"상부근 TL1 : "_s, topLength_},
                                                    {u"상부근 EL1 : "_s, topExtension_},
                                                    {u"하부근 TL2 : "_s, bottomLength_},
                                                    {u"하부근 EL2 : "_s, bottomExtension_}})),
                            Stretch()})}));
    // Only the height refreshes the dialog while it is typed. The offset and the bar lengths are
    // picked up by the next refresh or by Validate. textEdited is not sent for setText, so
    // ShowValues does not set this off.
    connect(height_, &QLineEdit::textEdited, this, [this] { Refresh(); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{left_, right_, haunch_, system_})
        connect(button, &QAbstractButton::clicked, this, [this] { Refresh(); });
    connect(setPosition_, &QPushButton::clicked, this, [this] { RunInCadContext(this, [this] { EnterStation(); }); });
    // Ends the run with a code that differs from those of OK and Cancel; the caller does the
    // picking.
    connect(pickStation_, &QPushButton::clicked, this, [this] { done(kPickStationResult); });
}

void CRbGirderStepDlg::SelectSpan(int span)
{
    // The position is left as it was, although it is measured from the start of a span, so whoever
    // changes the span must set the matching position too.
    span_ = span;
    const RbGirderSpan* found = Span();
    values_.offset = found ? RoundToInt(found->GetDepth()) : kDepthWithoutSpan;
}

// Null without a girder or when the girder has no such span. It is looked up on each call, so no
// pointer into the span list is kept.
const RbGirderSpan* CRbGirderStepDlg::Span() const
{
    return girder_ ? girder_->spans.GetSpan(span_) : nullptr;
}

int CRbGirderStepDlg::Fck() const
{
    return girder_ ? girder_->GetFck() : 0;
}

void CRbGirderStepDlg::OnInitDialog()
{
    UpdatePicture();
    ShowValues();
    if (startWithEntry_) {
        // Cleared first, so that running the same dialog again does not ask once more. The timer
        // of 0 puts the question off until the event loop runs, after this start-up work is done.
        startWithEntry_ = false;
        QTimer::singleShot(0, this, [this] { RunInCadContext(this, [this] { EnterStation(); }); });
    }
}

void CRbGirderStepDlg::ShowValues()
{
    filling_ = true;
    // The computed lengths go into a copy that is only shown. values_ keeps its own lengths while
    // the standard settings are in force.
    GirderStepValues shown = values_;
    if (values_.system && girder_) {
        const RbGirderStepInput computed = values_.ComputeLengths(girder_->spans, span_, Fck());
        shown.topLength = computed.topBarLength;
        shown.bottomLength = computed.bottomBarLength;
        shown.topExtension = computed.topExtension;
        shown.bottomExtension = computed.bottomExtension;
    }
    const std::pair<QLineEdit*, int> lengths[] = {{topLength_, shown.topLength},
                                                  {topExtension_, shown.topExtension},
                                                  {bottomLength_, shown.bottomLength},
                                                  {bottomExtension_, shown.bottomExtension}};
    for (const auto& [edit, value] : lengths) {
        edit->setText(Whole(value));
        // Read-only also tells Validate to pass over the field, as its number was computed and not
        // typed.
        edit->setReadOnly(values_.system);
    }
    system_->setChecked(values_.system);
    haunch_->setChecked(values_.HasHaunch());
    offset_->setText(Whole(values_.offset));
    position_->setText(Whole(values_.position));
    // A refresh runs on every keystroke in this field, and rewriting it would disturb the typing:
    // if 200 is deleted to enter 350, the empty text leaves the value at 200, which would jump
    // straight back into the field.
    if (!height_->hasFocus())
        height_->setText(Whole(values_.height));
    left_->setChecked(values_.side == kStepLeft);
    right_->setChecked(values_.side == kStepRight);
    filling_ = false;
}

/// A text that begins with no number leaves its value, which OK then refuses by name.
void CRbGirderStepDlg::ReadValues()
{
    values_.position = ReadLeadingInt(position_->text()).value_or(values_.position);
    values_.height = ReadLeadingInt(height_->text()).value_or(values_.height);
    values_.offset = ReadLeadingInt(offset_->text()).value_or(values_.offset);
    // The change of the tick decides where the bar lengths come from. When it has just been
    // cleared, the standard lengths become the starting values; when it was clear before, the
    // typed texts are read; while it is set, the fields are ignored, so computed numbers do not
    // end up in values_.
    const bool wasSystem = values_.system;
    values_.system = system_->isChecked();
    if (wasSystem && !values_.system) {
        if (const RbGirderSpan* span = Span())
            values_.TakeStandardLengths(*span, Fck());
    } else if (!values_.system) {
        values_.topLength = ReadLeadingInt(topLength_->text()).value_or(values_.topLength);
        values_.topExtension = ReadLeadingInt(topExtension_->text()).value_or(values_.topExtension);
        values_.bottomLength = ReadLeadingInt(bottomLength_->text()).value_or(values_.bottomLength);
        values_.bottomExtension = ReadLeadingInt(bottomExtension_->text()).value_or(values_.bottomExtension);
    }
    // The haunch is kept as an angle and not as a flag; ShowValues gets the tick back through
    // HasHaunch.
    values_.angle = haunch_->isChecked() ? kHaunchAngle : kStraightStepAngle;
    if (left_->isChecked())
        values_.side = kStepLeft;
    else if (right_->isChecked())
        values_.side = kStepRight;
}

void CRbGirderStepDlg::UpdatePicture()
{
    // A direction above 0 gives the rising picture, any other the falling one.
    picture_->setPixmap(DrawGirderStepPicture(values_.GetDirection() > 0, values_.HasHaunch(), kPictureSize));
}

void CRbGirderStepDlg::Refresh()
{
    if (filling_)
        return;
    ReadValues();
    ShowValues();
    UpdatePicture();
}

void CRbGirderStepDlg::EnterStation()
{
    if (!girder_)
        return;
    UcCadLink& link = GetCadLink();
    {
        // Lives only in this inner block, so that the dialog has stopped standing aside before its
        // fields are filled again.
        const StepAside aside(this);
        const QString prompt = u"\n>> "_s + kPositionLabel + u" : "_s;
        // An entry that gives no number ends the loop and leaves the span and the position
        // unchanged.
        while (const std::optional<int> station = InputInt(link, prompt, kProposedStation, number_rules::kNotNegative)) {
            const GirderPlace place = girder_->spans.Locate(*station);
            if (*station >= 0 && place.kind == GirderPlace::InSpan) {
                // The station is measured along the whole girder, PL from the start of the clear
                // span: station 9500 in a span that starts at 8000 gives 1500.
                values_.position = RoundToInt(*station - girder_->spans.GetSpanStart(place.index));
                SelectSpan(place.index);
                break;
            }
            MessageBox(link, kWrongStation, MessageIcon::Warning);
        }
    }
    // Refresh would be wrong here: it reads the fields first, and the old text of PL would
    // overwrite the new position.
    ShowValues();
    UpdatePicture();
}

void CRbGirderStepDlg::Focus(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

bool CRbGirderStepDlg::Validate()
{
    // A step goes up or down, by a height and an offset that its own checks judge; the bar lengths are sizes.
    for (QLineEdit* edit : {height_, offset_})
        if (!CheckNumberField(edit, Whole(number_rules::kLevel)))
            return false;
    for (QLineEdit* edit : {topLength_, topExtension_, bottomLength_, bottomExtension_})
        if (!edit->isReadOnly() && !CheckNumberField(edit, Whole(number_rules::kNotNegative)))
            return false;
    // Comes after the field checks, because ReadValues silently keeps the old value for a text
    // that is no number.
    ReadValues();
    const RbGirderSpan* span = Span();
    if (!span)
        return false;
    // The fault found leads the user to its field, and the girder has not been changed up to this
    // point.
    switch (values_.Check(span->GetLength())) {
    case StepFault::Height:
        Focus(height_);
        return false;
    case StepFault::Position:
        Focus(position_);
        return false;
    case StepFault::Offset:
        Focus(offset_);
        return false;
    case StepFault::None:
        break;
    }
    // The girder core refuses a step at the span's very start; the dialog then stays, on PL.
    if (!ApplyStep(girder_->spans, values_.ToRequest(span_), Fck())) {
        Focus(position_);
        return false;
    }
    // Reached only after the step is in the girder, so a refused input does not become the
    // proposal for the next run.
    values_.Save(settingsPath_);
    return true;
}

} // namespace kestrane
