/*
 * Shows and edits a footing's mark and thickness, and on a page given scan options also the mark
 * colour and keywords used for scanning. The derived constructors call Build, which lays out the
 * controls and fills them from the footing. Choosing a mark from the list changes the footing at
 * once and reloads the bars page in the same window, while the thickness and a typed scan mark
 * wait for Store. The scan options are shared with their own page, so the two have to be kept in
 * step.
 */
#include "members/footing/ui/footing_member_page.h"

#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/footing/footing_types.h"
#include "members/footing/ui/footing_bars_page.h"
#include "members/footing/ui/footing_pictures.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "schedule/footing_type.h"
#include "schedule/member_schedules.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Also the caption of the thickness entry whose value is 0.
const QString kAuto = u"Auto"_s;
const QString kThicknessCaption = u"기초두께 :"_s;
const QString kKeywordsCaption = u"부재명 문자 : "_s;
// The largest thickness that can be entered by hand, from 1 upwards, and the one proposed at
// first.
constexpr int kMaxThickness = 10000;
constexpr int kProposedThickness = 800;
constexpr QSize kPictureSize{160, 150};

QLineEdit* MakeShown(const char* name, const QString& text)
{
    QLineEdit* edit = MakeEdit(name, 8);
    edit->setText(text);
    edit->setReadOnly(true);
    return edit;
}

// Null when there is no current building, which callers must test before reading a schedule.
const MemberSchedules* CurrentSchedules()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &GetSchedules(building->settings) : nullptr;
}

// No type, or a ground type other than the two named here, gives an empty text.
QString FoundationText(const MbFootType* type)
{
    if (!type)
        return {};
    switch (type->groundType) {
    case 0:
        return u"지내력"_s;
    case 1:
        return u"파일기초"_s;
    default:
        return {};
    }
}

} // namespace

// Only creates the controls. Filling them needs FindType and GetTypeMarks of the derived class,
// which cannot be reached while this constructor runs, so each derived constructor calls Build
// itself.
FootingMemberPage::FootingMemberPage(QoDblLineFooting& footing, CRbScanOptDlg* scanOptions, bool withRebar,
                                     QWidget* parent)
    : OptionPage(parent), footing_(footing), scanOptions_(scanOptions), withRebar_(withRebar),
      mark_(MakeList("mark")), scanMark_(MakeEdit("scanMark")), fck_(MakeShown("fck", kAuto)),
      level_(MakeShown("level", kAuto)),
      thickness_(WithOther(MakeNumberList("thickness", {}, {}, {{kAuto, 0}}), kThicknessCaption, 1,
                           kMaxThickness, kProposedThickness)),
      foundation_(MakeShown("foundation", QString())), picture_(MakePicture("picture"))
{
    foundation_->setEnabled(false);
}

// Has to run once, before the page is shown. The scan controls are created only when there are
// scan options.
void FootingMemberPage::Build(const QString& pictureTitle)
{
    const bool scan = scanOptions_ != nullptr;
    QWidget* markControl = scan ? static_cast<QWidget*>(scanMark_) : mark_;
    QWidget* unused = scan ? static_cast<QWidget*>(mark_) : scanMark_;
    // Both mark controls are always created but only one is laid out. The other becomes a child of
    // the page so that it is deleted with it, and is hidden so that it does not appear over the
    // layout.
    unused->setParent(this);
    unused->hide();
    LayoutItems column{Group(u"부재속성"_s, Form({{u"부호 :"_s, markControl},
                                                  {u"Fck :"_s, fck_},
                                                  {u"레벨 :"_s, level_},
                                                  {kThicknessCaption, thickness_},
                                                  {u"기초타입 :"_s, foundation_}}))};
    if (scan) {
        color_ = Make<CSetColorButton>("scanColor");
        keywords_ = MakeLabel("keywords");
        setKeywords_ = MakeButton("setKeywords", LabelText("Set .."));
        colorMenu_ = MakeButton("colorMenu", LabelText("Set"));
        moreOptions_ = MakeButton("moreOptions", u"상세설정  >>"_s);
        scanGroup_ = Group(u"스캔옵션"_s, Form({{u"부재인식 색상 : "_s, color_, colorMenu_},
                                                {kKeywordsCaption, keywords_, setKeywords_},
                                                {Stretch(), moreOptions_}}));
        column.push_back(scanGroup_);
        // The colour goes into the shared options first, so that ShowOptions already finds the new
        // one.
        connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
            scanOptions_->Options().markColor = index;
            scanOptions_->ShowOptions();
        });
        connect(setKeywords_, &QPushButton::clicked, this, &FootingMemberPage::EditKeywords);
        connect(colorMenu_, &QPushButton::clicked, this, &FootingMemberPage::RunColorMenu);
        connect(moreOptions_, &QPushButton::clicked, this, &FootingMemberPage::ShowScanOptionsPage);
    }
    column.push_back(Stretch());
    setLayout(Row({Column(column), Column({picture_, Stretch()})}));
    // The title is compared as a whole: any text other than this one draws the strip footing.
    picture_->setPixmap(DrawFootingPicture(pictureTitle == u"독립기초"_s ? FootingPictureKind::Isolated
                                                                         : FootingPictureKind::Strip,
                                           kPictureSize));
    // With rebar the mark is fixed, and a scan page has a text field instead, so neither needs the
    // schedule's marks.
    if (!withRebar_ && !scan)
        mark_->addItems(GetTypeMarks());
    // This signal comes from the user's choice only. ChooseMark calls ShowMember, which sets the
    // index again, and that does not lead back here.
    connect(mark_, &QComboBox::activated, this, &FootingMemberPage::ChooseMark);
    connect(thickness_, &QComboBox::activated, this, [this] { SetModified(); });
    connect(scanMark_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    ShowMember();
    ShowScanText();
}

// Fills the controls from the footing and can be called again after any change to it.
void FootingMemberPage::ShowMember()
{
    const QString name = footing_.GetName();
    // A mark missing from the schedule is added to the list, or the footing would show no mark. An
    // empty name adds nothing and selects nothing.
    if (mark_->findText(name) < 0 && !name.isEmpty())
        mark_->addItem(name);
    mark_->setCurrentIndex(mark_->findText(name));
    mark_->setEnabled(!withRebar_);
    scanMark_->setText(name);
    // If either level differs across the selection there is no single thickness, so the list is
    // given no value.
    const bool mixed = footing_.GetTopLevel() == kMixedValue || footing_.GetBottomLevel() == kMixedValue;
    SetListValue(thickness_, mixed ? std::nullopt : std::optional(footing_.GetHeight()));
    foundation_->setText(ShowsFoundation() ? FoundationText(FindType()) : QString());
}

// The name is set first because FindType asks the footing itself. A type with depth 700 then sets
// the height to 700, and only after that are the two pages filled again.
void FootingMemberPage::ChooseMark()
{
    footing_.SetName(mark_->currentText());
    const MbFootType* type = FindType();
    if (!type)
        return;
    footing_.SetHeight(type->depth);
    ShowMember();
    RefreshBarsPage();
    SetModified();
}

// The bars page is not a child of this one, so the search starts at the window. It finds the
// derived pages too, and does nothing where there are none.
void FootingMemberPage::RefreshBarsPage()
{
    for (FootingBarsPage* page : window()->findChildren<FootingBarsPage*>())
        page->Reload();
}

// A thickness list without a value, as for mixed levels, leaves the heights as they are.
bool FootingMemberPage::Store()
{
    ApplyMark();
    if (const std::optional<int> height = GetListValue(thickness_))
        footing_.SetHeight(*height);
    return true;
}

// Build calls this on every page, so it has to return where there are no scan controls.
void FootingMemberPage::ShowScanText()
{
    if (!scanOptions_ || !color_)
        return;
    color_->SetColorIndex(scanOptions_->Options().markColor);
    keywords_->setText(u" "_s + scanOptions_->Options().nameKeywords);
}

// The member pointer names the option to edit; the label is refreshed only when the edit reports
// success.
void FootingMemberPage::EditKeywords()
{
    if (EditScanLetters(this, *scanOptions_, &MemberScanOptions::nameKeywords, kKeywordsCaption,
                        scanOptions_->Options().nameKeywords))
        ShowScanText();
}

// Only picking from a drawing entity is handled here, and it runs in the CAD context. The options
// change only after a successful pick, so a cancelled one keeps the old colour.
void FootingMemberPage::RunColorMenu()
{
    if (RunColorButtonMenu(*color_) == ColorMenuChoice::FromEntity)
        RunInCadContext(this, [this] {
            if (theCore && PickColorToButton(theCore->GetLink(), *color_)) {
                scanOptions_->Options().markColor = color_->GetColorIndex();
                scanOptions_->ShowOptions();
            }
        });
}

void FootingMemberPage::ShowScanOptionsPage()
{
    SelectScanOptionsPage(*this, scanOptions_);
}

CRbISOSub0Dlg::CRbISOSub0Dlg(QoISO& footing, CRbScanOptDlg* scanOptions, bool withRebar, QWidget* parent)
    : FootingMemberPage(footing, scanOptions, withRebar, parent)
{
    Build(u"독립기초"_s);
}

void CRbISOSub0Dlg::Shown(int)
{
    // The scan-option page may have changed the colour or the keywords meanwhile.
    ShowScanText();
}

// The cast holds because the constructor accepts nothing but a QoISO.
const MbFootType* CRbISOSub0Dlg::FindType() const
{
    return static_cast<const QoISO&>(footing_).FindType();
}

// Without a building the list is empty and ShowMember adds just the footing's own mark.
QStringList CRbISOSub0Dlg::GetTypeMarks() const
{
    const MemberSchedules* schedules = CurrentSchedules();
    return schedules ? schedules->isolatedFootings.GetFootMarks() : QStringList();
}

// Only the scan field is still to be stored, without its outer spaces; a mark chosen from the list
// was already set by ChooseMark.
void CRbISOSub0Dlg::ApplyMark()
{
    if (scanOptions_)
        footing_.SetName(scanMark_->text().trimmed());
}

// Passing no scan options means this page never has the scan group or the typed mark.
CRbLNFSub0Dlg::CRbLNFSub0Dlg(QoLNF& footing, bool withRebar, QWidget* parent)
    : FootingMemberPage(footing, nullptr, withRebar, parent)
{
    Build(u"줄기초"_s);
}

// As above, the constructor guarantees the type behind the cast.
const MbFootType* CRbLNFSub0Dlg::FindType() const
{
    return static_cast<const QoLNF&>(footing_).FindType();
}

QStringList CRbLNFSub0Dlg::GetTypeMarks() const
{
    const MemberSchedules* schedules = CurrentSchedules();
    return schedules ? schedules->stripFootings.GetFootMarks() : QStringList();
}

// An empty list text means no mark is selected, so the footing keeps its name.
void CRbLNFSub0Dlg::ApplyMark()
{
    if (!mark_->currentText().isEmpty())
        footing_.SetName(mark_->currentText());
}

} // namespace kestrane
