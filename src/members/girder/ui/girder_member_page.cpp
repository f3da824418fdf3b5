/*
 * Edits one girder record through a form or, when scan options are passed in, prepares and runs
 * the recognition of girders in a drawing. The constructor fills the lists, and ShowMember then
 * copies the girder into the controls. Mark, level and ramp edits wait in the controls until
 * ApplyToMember writes them, normally from Store, while picking a strength or reversing changes
 * the girder at once. Check is where wrong numbers are refused; Store itself always reports
 * success. In scan mode FinishInCad does the recognition and leaves its outcome in found_ and
 * scanned_.
 */
#include "members/girder/ui/girder_member_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "core/app_core.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/girder/ui/girder_level_rule.h"
#include "members/girder/ui/girder_picture.h"
#include "members/girder/ui/girder_ramp_link.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The mark list fills its row; the empty mark of the scan keeps the size of an edit.
constexpr int kMarkShare = 1000;

// In a list that cannot be typed in, setCurrentText selects only an entry that exists. A text not
// yet listed is therefore appended first, so a girder's mark can be shown even if the floor's list
// lacks it.
void SelectOrAdd(QComboBox* list, const QString& text)
{
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

// Blank text stands for levels that differ among the girders edited together.
QString LevelText(int level)
{
    return level == kMixedValue ? QString() : QString::number(level);
}

QStringList FloorMarks(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return {};
    // The settings hold the marks as one comma-separated text. Empty pieces and repeats are
    // dropped, so "G1,,G2,G1" gives G1 and G2 in that order. Without a current building the list
    // is empty.
    QStringList marks =
        building->settings.GetTypeMarkList(MemberKind::Girder, floor).split(u',', Qt::SkipEmptyParts);
    marks.removeDuplicates();
    return marks;
}

QStringList FloorStrengths()
{
    std::vector<int> strengths;
    if (const BuildingObject* building = GetCurrentBuilding()) {
        for (const int fck : building->settings.FillFckList(MemberKind::Girder))
            strengths.push_back(fck);
    }
    // unique removes only neighbouring repeats, so the values must be sorted first: 30, 24, 30
    // becomes 24, 30, 30 and then 24, 30. Sorting as numbers, before the conversion to text, also
    // gives the order of the list.
    std::ranges::sort(strengths);
    strengths.erase(std::ranges::unique(strengths).begin(), strengths.end());
    QStringList texts;
    for (const int fck : strengths)
        texts << QString::number(fck);
    return texts;
}

} // namespace

// The page keeps a reference to `girder` and writes through it, so the girder must outlive the
// page. A null `scanOptions` selects the ordinary member mode; otherwise the page is in scan mode
// and shares that object's options.
CRbGirderSub0Dlg::CRbGirderSub0Dlg(QoGirder& girder, CRbScanOptDlg* scanOptions, QWidget* parent)
    : OptionPage(parent), girder_(girder), scanOptions_(scanOptions), picture_(MakePicture("picture")),
      mark_(MakeList("mark")), scanMark_(MakeEdit("scanMark")), fck_(MakeList("fck")),
      fckNote_(MakeLabel("fckNote", u"(MPa)"_s)), startLevel_(MakeEdit("startLevel")),
      endLevel_(MakeEdit("endLevel")), rampLink_(new GirderRampLink(this)),
      reverse_(MakeButton("reverse", LabelText("Reverse"))),
      lengthLabel_(MakeLabel("lengthLabel", u"부재 길이 :"_s)), length_(MakeEdit("length")),
      largeLetters_(MakeLabel("largeLetters")), setLarge_(MakeButton("setLarge", LabelText("Set .."))),
      smallLetters_(MakeLabel("smallLetters")), setSmall_(MakeButton("setSmall", LabelText("Set .."))),
      color_(Make<CSetColorButton>("scanColor")), setColor_(MakeButton("setColor", LabelText("Set"))),
      moreOptions_(MakeButton("moreOptions", u"상세설정  >>"_s))
{
    length_->setReadOnly(true);
    // In the scan the template has no mark: each girder takes the one drawn beside it.
    scanMark_->setReadOnly(true);
    for (QLabel* letters : {largeLetters_, smallLetters_})
        letters->setFrameShape(QFrame::Panel), letters->setFrameShadow(QFrame::Sunken);
    scanGroup_ = Group(u"스캔옵션"_s, Form({{u"큰보 부호 문자 : "_s, largeLetters_, setLarge_},
                                            {u"작은보 부호 문자 : "_s, smallLetters_, setSmall_},
                                            {u"부재인식 색상 : "_s, color_, setColor_},
                                            {Stretch(), moreOptions_}}));
    setLayout(Row(
        {Column({Group(u"구조물"_s, Form({{u"부호 :"_s, Row({Grow(mark_, kMarkShare), scanMark_, Stretch()})},
                                          {u"Fck :"_s, fck_, fckNote_},
                                          {u"레벨 시점 :"_s, startLevel_},
                                          {u"종점 :"_s, endLevel_, reverse_},
                                          {rampLink_->check, rampLink_->list},
                                          {lengthLabel_, length_}})),
                 scanGroup_, Stretch()}),
         Column({picture_, Stretch()})}));
    // A picked strength is applied at once, and ShowMember then rewrites the form from the girder.
    // ApplyToMember therefore stores the other fields too, or edits still waiting in them would be
    // lost in the refresh. Wrong numbers stop the whole step before anything is written.
    connect(fck_, &QComboBox::activated, this, [this] {
        if (!RefuseWrongNumbers())
            return;
        ApplyToMember();
        ShowMember();
        SetModified();
    });
    // `activated` here and `textEdited` below come from user input, so filling the controls in
    // code does not mark the page as modified.
    connect(mark_, &QComboBox::activated, this, [this] { SetModified(); });
    for (QLineEdit* level : {startLevel_, endLevel_}) {
        CheckNumber(level, kGirderLevelRule);
        connect(level, &QLineEdit::textEdited, this, [this] { SetModified(); });
    }
    connect(rampLink_, &GirderRampLink::Changed, this, [this] { SetModified(); });
    connect(reverse_, &QPushButton::clicked, this, [this] { Reverse(); });
    connect(setLarge_, &QPushButton::clicked, this, [this] { EditLetters(true); });
    connect(setSmall_, &QPushButton::clicked, this, [this] { EditLetters(false); });
    connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
        // The colour lives in the scan options, not in this page. ShowOptions lets their own page
        // follow the change.
        if (scanOptions_) {
            scanOptions_->Options().markColor = index;
            scanOptions_->ShowOptions();
        }
    });
    // The opposite direction: a colour changed in the scan options is read back into this page.
    if (scanOptions_)
        connect(scanOptions_, &CRbScanOptDlg::ColorChanged, this, [this] { ShowScanText(); });
    connect(setColor_, &QPushButton::clicked, this, [this] { RunColorMenu(); });
    connect(moreOptions_, &QPushButton::clicked, this, [this] { ShowScanOptionsPage(); });
    // The lists must be filled before ShowMember selects entries in them.
    LoadLists();
    ShowMember();
}

// The scan works on a template, so it is never locked. An ordinary member is locked while rebar
// objects are being edited.
bool CRbGirderSub0Dlg::IsReadOnly() const
{
    return !scanOptions_ && GetEditState().mode == EditContext::RebarObjects;
}

void CRbGirderSub0Dlg::LoadLists()
{
    const bool scanMode = scanOptions_ != nullptr;
    rampLink_->Load(girder_.GetFloor(), !scanMode);
    mark_->clear();
    if (!scanMode)
        mark_->addItems(FloorMarks(girder_.GetFloor()));
    // One of the two mark controls is shown at a time: the list for a member, the empty edit in
    // the scan.
    mark_->setVisible(!scanMode);
    scanMark_->setVisible(scanMode);
    FillMemberFckList(fck_, FloorStrengths());
    for (QWidget* control : std::initializer_list<QWidget*>{reverse_, lengthLabel_, length_})
        control->setVisible(!scanMode);
    // In the scan the levels can be seen but not typed. The lock below goes further and disables
    // the controls.
    startLevel_->setReadOnly(scanMode);
    endLevel_->setReadOnly(scanMode);
    const bool readOnly = IsReadOnly();
    for (QWidget* control : std::initializer_list<QWidget*>{mark_, fck_, startLevel_, endLevel_, reverse_})
        control->setEnabled(!readOnly);
    if (readOnly)
        emit ExitOnlyRequested();
    scanGroup_->setVisible(scanMode);
}

void CRbGirderSub0Dlg::ShowMember()
{
    const bool scanMode = scanOptions_ != nullptr;
    // Without a name no entry is selected. ApplyToMember skips an empty mark, so storing the page
    // does not wipe the name.
    if (girder_.GetName().isEmpty())
        mark_->setCurrentIndex(-1);
    else
        SelectOrAdd(mark_, girder_.GetName());

    ShowMemberFck(fck_, fckNote_, girder_.GetOwnFck(), scanMode, GetEditState().currentMembers);

    startLevel_->setText(LevelText(girder_.GetTopLevel()));
    endLevel_->setText(LevelText(girder_.GetBottomLevel()));
    rampLink_->Show(girder_);
    // The length is measured from the faces and rounded to a whole number, so 5999.6 reads 6000.
    // In the scan the field is hidden and not filled.
    if (!scanMode)
        length_->setText(QString::number(std::lround(girder_.faces.GetLength())));
    picture_->setPixmap(DrawGirderPicture(girder_.faces.HasArcFaces(), {160, 120}));
    ShowScanText();
}

void CRbGirderSub0Dlg::ShowScanText()
{
    if (!scanOptions_)
        return;
    color_->SetColorIndex(scanOptions_->Options().markColor);
    // The leading space only sets the text off from the frame. EditLetters trims it before the
    // text goes into the input.
    largeLetters_->setText(u" "_s + scanOptions_->Options().nameKeywords);
    smallLetters_->setText(u" "_s + scanOptions_->Options().beamKeywords);
}

void CRbGirderSub0Dlg::EditLetters(bool large)
{
    if (!scanOptions_)
        return;
    QLabel* shown = large ? largeLetters_ : smallLetters_;
    // The pointer to member chooses which keyword field is edited, so one method serves both
    // buttons. The labels are refreshed only if the edit reports a change.
    if (EditScanLetters(this, *scanOptions_,
                        large ? &MemberScanOptions::nameKeywords : &MemberScanOptions::beamKeywords,
                        large ? u"큰보 부호 문자 : "_s : u"작은보 부호 문자 : "_s, shown->text().trimmed()))
        ShowScanText();
}

void CRbGirderSub0Dlg::RunColorMenu()
{
    // Only the choice to take the colour from an entity needs more work here; after any other
    // choice the method is done.
    if (!scanOptions_ || RunColorButtonMenu(*color_) != ColorMenuChoice::FromEntity)
        return;
    // The pick needs the host's command context; the button tells the scan options what it took.
    RunInCadContext(this, [this] {
        if (theCore)
            PickColorToButton(theCore->GetLink(), *color_);
    });
}

void CRbGirderSub0Dlg::ShowScanOptionsPage()
{
    SelectScanOptionsPage(*this, scanOptions_);
}

// Changes the girder directly, without waiting for Store. Both faces are turned together so that
// they keep the same direction relative to each other.
void CRbGirderSub0Dlg::Reverse()
{
    // Only the direction changes: the levels shown stay with the fields they are in.
    girder_.faces.first.Reverse();
    girder_.faces.second.Reverse();
    // The arc direction is normalised on the faces as turned, so this has to follow the two
    // reversals.
    girder_.faces.first.NormalizeArcDirection();
    girder_.faces.second.NormalizeArcDirection();
    ShowMember();
    SetModified();
}

// Each field is written only if it yields a value. A blank mark, or a level field without a usable
// number, leaves that property of the girder as it was, which matters when the record stands for
// several girders with mixed values.
void CRbGirderSub0Dlg::ApplyToMember()
{
    if (!mark_->currentText().isEmpty())
        girder_.SetName(mark_->currentText());
    if (const std::optional<int> fck = TakeMemberFck(fck_, u"Fck :"_s, girder_.GetFck()))
        girder_.SetFck(*fck);
    if (const std::optional<double> level = ReadNumber(startLevel_->text(), kGirderLevelRule))
        girder_.SetTopLevel(static_cast<int>(*level));
    if (const std::optional<double> level = ReadNumber(endLevel_->text(), kGirderLevelRule))
        girder_.SetBottomLevel(static_cast<int>(*level));
    rampLink_->Apply(girder_);
}

void CRbGirderSub0Dlg::Shown(int)
{
    emit ButtonsRequested(true, GetEditState().mode != EditContext::RebarObjects);
}

bool CRbGirderSub0Dlg::Check()
{
    // A locked page has two outcomes. With rebar objects under edit the answer is true, and Store
    // then skips the write; without them the user is warned and the answer is false.
    if (IsReadOnly()) {
        // Beside the rebar it edits, the sheet shows the member only: there is nothing to store.
        if (GetEditState().editedRbObjects)
            return true;
        ShowWarning(this, std::nullopt, GetMessageText(Message::CannotChangeWithRebar));
        return false;
    }
    return RefuseWrongNumbers();
}

bool CRbGirderSub0Dlg::Store()
{
    if (!IsReadOnly())
        ApplyToMember();
    return true;
}

void CRbGirderSub0Dlg::FinishInCad(bool accepted)
{
    // Leaving here keeps found_ and scanned_ from the previous recognition, as neither has been
    // touched yet.
    if (!accepted || !scanOptions_ || !theCore)
        return;
    GirderScanContext context(theCore->GetEditorBasePoint());
    // The options are taken at this moment, so the letters and colour chosen last on either page
    // are the ones used.
    context.options = scanOptions_->Options();
    if (const MemberList* supports = GetEditState().supportMembers)
        context.SetColumns(*supports);
    const MemberList* listed = GetEditState().listedMembers;
    // Emptied before the scan so that girders of an earlier run do not mix with the new ones.
    // Success means that the scan returned a count above zero; without listed members it receives
    // an empty span.
    found_.clear();
    scanned_ =
        context.Scan(theCore->GetLink(), girder_, found_, listed ? MemberSpan(*listed) : MemberSpan{}) > 0;
}

} // namespace kestrane
