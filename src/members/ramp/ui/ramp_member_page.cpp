/*
 * Shows a ramp's mark, strength, levels and length in controls and writes them back into the same
 * ramp. The constructor fills the lists and then calls ShowValues; ReadBack goes the other way, on
 * Store and after an end level was chosen. The end level passes through SetEndLevel, which keeps
 * the ramp's profile in step with it. While rebar objects are being edited the inputs are locked
 * and Store writes nothing.
 */
#include "members/ramp/ui/ramp_member_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "members/ramp/ui/ramp_pictures.h"
#include "members/stair/ui/member_level_values.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kOther = u"Other"_s;
const QString kEndLevelZero = u"FH + 0"_s;
const QSize kPictureSize(320, 200);

// ReadBack takes this text apart again: it looks for the five characters "FH + " and parses the
// rest, so "FH + 300" gives 300. The format here and the prefix there must change together.
QString EndLevelText(int level)
{
    return u"FH + %1"_s.arg(level);
}

void SelectText(QComboBox* list, const QString& text)
{
    SelectComboString(list, text, ComboSelect::Yes, ComboMatch::Exact);
}

/// An empty level leaves each ramp's own.
constexpr NumberRule kLevelRule = MayBeEmpty(Whole(number_rules::kLevel));

} // namespace

CRbRampSub0Dlg::CRbRampSub0Dlg(QoRamp& ramp, QWidget* parent)
    : OptionPage(parent), ramp_(ramp), mark_(Editable(MakeList("mark"))), fck_(MakeList("fck")),
      fckNote_(MakeLabel("fckNote", u"(MPa)"_s)), startLevel_(MakeEdit("startLevel")),
      endLevel_(MakeList("endLevel", {kEndLevelZero, kOther})), length_(MakeEdit("length")),
      picture_(Make<KtDrawRect>("picture"))
{
    // The length follows from the ramp's stations and is shown only; ReadBack doesn't read it.
    length_->setReadOnly(true);
    picture_->setMinimumSize(kPictureSize);
    picture_->canvas.backgroundColour = kCanvasWhite;
    setLayout(Column({Group(u"구조물"_s,
                            Form({{MakeLabel("markLabel", u"부호 :"_s), mark_},
                                  {MakeLabel("fckLabel", u"Fck :"_s), fck_, fckNote_},
                                  {MakeLabel("startLabel", u"시점 레벨 :"_s), startLevel_,
                                   MakeLabel("startUnit", u"(FL+)"_s)},
                                  {MakeLabel("endLabel", u"끝점 레벨 :"_s), endLevel_,
                                   MakeLabel("endUnit", u"(FH=층고)"_s)},
                                  {MakeLabel("lengthLabel", u"부재 길이 :"_s), length_,
                                   MakeLabel("lengthUnit", u"(mm)"_s)}})),
                      Grow(picture_)}));
    const BuildingObject* building = GetCurrentBuilding();
    QStringList marks;
    if (building)
        marks = building->settings.GetTypeMarkList(MemberKind::Ramp, ramp_.GetFloor()).split(u',', Qt::SkipEmptyParts);
    // The marks come from one comma-separated text, and a mark that occurs twice in it is listed
    // once.
    marks.removeDuplicates();
    mark_->addItems(marks);
    FillMemberFckList(fck_, building ? building->settings.FillFckTextList(MemberKind::Ramp) : QStringList());
    DrawRampPicture(picture_->canvas, RampPicture::Ramp);
    // A ramp that a rebar object holds changes only through it.
    const bool readOnly = GetEditState().mode == EditContext::RebarObjects;
    for (QWidget* control : std::initializer_list<QWidget*>{mark_, fck_, endLevel_})
        control->setEnabled(!readOnly);
    startLevel_->setReadOnly(readOnly);
    CheckNumber(startLevel_, kLevelRule);
    // The values are shown before the signal is connected. The signal is activated, which Qt sends
    // for a user's choice only, so setting the list from code doesn't open the input box. It also
    // comes when the same entry is chosen again, so "Other" can be asked for twice in a row.
    ShowValues();
    connect(endLevel_, &QComboBox::activated, this, &CRbRampSub0Dlg::AskOtherEndLevel);
}

void CRbRampSub0Dlg::ShowValues()
{
    ShowMemberLevels({mark_, fck_, fckNote_, startLevel_, endLevel_}, ramp_, EndLevelText);
    // A ramp without stations has no length yet, and the field stays blank instead of showing 0.
    length_->setText(ramp_.stations.IsEmpty() ? QString() : QString::number(ramp_.GetPlanLength()));
}

// Controls without a usable value leave the ramp as it is: an empty mark keeps the name, and an
// end level without the "FH + " prefix, such as "Other", keeps the level. The start level is
// stored as the ramp's top level and the end level as its bottom level, so the names run
// crosswise.
void CRbRampSub0Dlg::ReadBack()
{
    const QString mark = mark_->currentText().trimmed();
    if (!mark.isEmpty())
        ramp_.SetName(mark);
    // The first entry is stored as 0 whatever its text says; the other entries are stored as the
    // number they show.
    if (fck_->currentIndex() == 0)
        ramp_.SetFck(0);
    else if (!fck_->currentText().isEmpty())
        ramp_.SetFck(ParseInt(fck_->currentText()));
    if (const std::optional<double> start = ReadNumber(startLevel_->text(), kLevelRule))
        ramp_.SetTopLevel(static_cast<int>(*start));
    // A listed end level stores its number, as one typed under "Other" does.
    if (const QString end = endLevel_->currentText(); end.startsWith(u"FH + "_s))
        SetEndLevel(ParseInt(end.mid(5)));
}

// Only a profile of exactly two stations is adjusted. For a plan length of 6000 and a level of 300
// the station at 6000 gets 300. With any other number of stations just the bottom level changes.
void CRbRampSub0Dlg::SetEndLevel(int level)
{
    ramp_.SetBottomLevel(level);
    // The profile was built before the level was known: its last station takes it.
    if (ramp_.stations.GetCount() == 2)
        ramp_.SetStation(ramp_.GetPlanLength(), level);
}

void CRbRampSub0Dlg::AskOtherEndLevel()
{
    if (endLevel_->currentText() == kOther) {
        for (;;) {
            CSetDlg box(InputMode::Text, kOther, QString::number(ramp_.GetBottomLevel()), this);
            // Cancel puts the list on its first entry and returns before ReadBack, so the ramp
            // itself isn't written at this point.
            if (box.exec() != QDialog::Accepted) {
                endLevel_->setCurrentIndex(0);
                return;
            }
            const QString text = box.value.trimmed();
            // Only numbers above 0 are taken here, since the list has its own entry for 0. Other
            // input brings the warning and then a new box that starts from the ramp's stored
            // level.
            if (IsNumberText(text) && ParseInt(text) > 0) {
                SetEndLevel(ParseInt(text));
                // The list must show the new level before ReadBack runs below, because ReadBack
                // takes the end level from the list text again.
                SelectText(endLevel_, EndLevelText(ParseInt(text)));
                break;
            }
            ShowWarning(this, kProgramCaption, GetMessageText(Message::EnterNumber));
        }
    }
    ReadBack();
}

bool CRbRampSub0Dlg::Check()
{
    // A locked page can't hold a wrong entry of the user's, so its numbers aren't checked and
    // can't keep the sheet open.
    return GetEditState().mode == EditContext::RebarObjects || RefuseWrongNumbers();
}

bool CRbRampSub0Dlg::Store()
{
    if (GetEditState().mode == EditContext::RebarObjects)
        return true;
    ReadBack();
    return true;
}

} // namespace kestrane
