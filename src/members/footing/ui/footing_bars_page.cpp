/*
 * Edits how the bars of both faces end and how the chair bars are laid, working on the rebar
 * record behind a FootingRebarView. A changed control takes one path: OnControlChanged stores the
 * controls into the record, then Reload fills them from it again, so the computed height and the
 * enabled state follow. The end type has no bound control and goes through ChooseType instead. The
 * two classes at the end differ in their record type and in how they store a height typed while
 * its box is mixed.
 */
#include "members/footing/ui/footing_bars_page.h"

#include "base/mixed_value.h"
#include "members/footing/footing_bar_rules.h"
#include "members/footing/ui/chair_rules.h"
#include "members/footing/ui/footing_pictures.h"
#include "members/footing/ui/length_code_list.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kTypePictureSize{90, 36};
constexpr QSize kChairPictureSize{200, 110};
constexpr int kMaxLayers = 10;

const std::vector<LengthCodeEntry> kClearanceCodes = {
    {u"표준피복"_s, static_cast<int>(BarEndCode::StandardCover)}};
const std::vector<LengthCodeEntry> kHookCodes = {{u"표준후크"_s, static_cast<int>(BarEndCode::StandardHook)}};

// These are the terms of the height formula that come from the footing, its covers and its bars,
// so this page shows them without letting them be edited.
QLineEdit* MakeShownValue(const char* name)
{
    QLineEdit* edit = MakeEdit(name, 5);
    edit->setReadOnly(true);
    return edit;
}

std::vector<int> StandardDiameters()
{
    return GetBarTable().GetDiameters();
}

// An unknown value leaves the field empty, since a 0 would read as a real term of the height
// formula.
void ShowNumberOrBlank(QLineEdit* edit, int value, bool shown)
{
    edit->setText(shown ? QString::number(value) : QString());
}

} // namespace

// MakeRow already runs in the initialiser list, so it may not touch controls that are created
// after it. The body needs its order too: layout, bindings, refresh step, and the first load last.
FootingBarsPage::FootingBarsPage(std::unique_ptr<FootingRebarView> view, MixedHeightRule rule,
                                 QWidget* parent)
    : OptionPage(parent), view_(std::move(view)), rule_(rule), top_(MakeRow(true)), bottom_(MakeRow(false)),
      diameter_(MakeNumberList("chairDiameter", StandardDiameters())),
      spacingX_(MakeNumberList("chairSpacingX", Steps(500, 2000, 100))),
      spacingY_(MakeNumberList("chairSpacingY", Steps(500, 2000, 100))), lengthA_(MakeEdit("chairA", 5)),
      lengthC_(MakeEdit("chairC", 5)), lengthE_(MakeEdit("chairE", 5)),
      thickness_(MakeShownValue("thickness")), topCover_(MakeShownValue("topCover")),
      bottomCover_(MakeShownValue("bottomCover")), topBar_(MakeShownValue("topBar")),
      topLayers_(MakeNumberList("topLayers", Steps(0, kMaxLayers))), bottomBar_(MakeShownValue("bottomBar")),
      bottomLayers_(MakeNumberList("bottomLayers", Steps(0, kMaxLayers))),
      height_(MakeEdit("chairHeight", 5)), heightGiven_(MakeCheck("chairHeightGiven", QString())),
      computed_(MakeLabel("computedHeight")),
      picture_(MakePicture("chairPicture", DrawChairPicture(kChairPictureSize)))
{
    // The two last rows of the chair group spell out the height: thickness 800, covers 50 and 80,
    // top bars 22 x 2 and bottom bars 25 x 2 read as 800 - 50 - 80 - 44 - 50 = 576. The page does
    // not work this out itself; the result shown comes from the view's GetChairHeight.
    setLayout(Column(
        {Group(u"기초슬라브"_s, Form({{u"상면 배근"_s, top_.type, u"양단이격 :"_s, top_.clearance,
                                       LabelText("Hook :"), top_.hook},
                                      {u"하면 배근"_s, bottom_.type, u"양단이격 :"_s, bottom_.clearance,
                                       LabelText("Hook :"), bottom_.hook}})),
         Group(u"우마근"_s,
               // The lists keep their own widths, the room to spare going past the lengths.
               Column({Form({{u"철근규격 :"_s, diameter_, {}},
                             {u"배근간격 :"_s, spacingX_, u"x"_s, spacingY_, {}},
                             {u"A :"_s, lengthA_, u"C :"_s, lengthC_, u"E :"_s, lengthE_, Stretch()}}),
                       picture_,
                       Row({u"높이(L2) ="_s, thickness_, u"-"_s, topCover_, u"-"_s, bottomCover_, u"-"_s,
                            topBar_, u"x"_s, topLayers_, u"-"_s, bottomBar_, u"x"_s, bottomLayers_}),
                       Row({u"="_s, height_, heightGiven_, computed_, Stretch()})})),
         Stretch()}));
    BindRow(top_, true);
    BindRow(bottom_, false);
    RbChairSpec& chair = view_->Chair();
    Bind(diameter_, OrMixed(chair.diameter));
    Bind(spacingX_, OrMixed(chair.spacingX));
    Bind(spacingY_, OrMixed(chair.spacingY));
    Bind(lengthA_, OrMixed(chair.lengthA), chair_rules::kLeg);
    Bind(lengthC_, OrMixed(chair.lengthC), chair_rules::kLeg);
    Bind(lengthE_, OrMixed(chair.lengthE), chair_rules::kLeg);
    Bind(topLayers_, OrMixed(chair.topLayers));
    Bind(bottomLayers_, OrMixed(chair.bottomLayers));
    // The height needs its own pair of functions because one stored number is spread over two
    // controls, the field and the check box.
    BindCustom([this] { ShowHeight(); }, [this] { StoreHeight(); });
    // 0 leaves the height to be computed.
    CheckNumber(height_, chair_rules::kHeight);
    // Both signals fire for the user's input only, so the setText in ShowHeight does not come back
    // as an edit.
    Watch(height_, &QLineEdit::textEdited);
    Watch(heightGiven_, &QCheckBox::clicked);
    // Choosing a spacing across sets the one along as well.
    connect(spacingX_, &QComboBox::activated, this,
            [this] { SetListValue(spacingY_, GetListValue(spacingX_)); });
    OnRefresh([this] { ShowState(); });
    Reload();
}

void FootingBarsPage::Reload()
{
    // While this is set, OnControlChanged returns at once. Without it, a signal raised during the
    // load could store controls that are only half filled.
    filling_ = true;
    LoadControls();
    filling_ = false;
}

// Creates the controls of one face without binding them, as BindRow does that once the page is
// laid out. The click handler keeps only the side and looks up the row when it runs, by which time
// top_ and bottom_ are set.
FootingBarsPage::FaceRow FootingBarsPage::MakeRow(bool top)
{
    FaceRow row;
    row.type = MakeButton(top ? "topType" : "bottomType", QString());
    row.type->setIconSize(kTypePictureSize);
    row.clearance =
        MakeLengthCodeList(top ? "topClearance" : "bottomClearance", kClearanceCodes, {100, 150, 200});
    row.hook = MakeLengthCodeList(top ? "topHook" : "bottomHook", kHookCodes, Steps(300, 500, 50));
    connect(row.type, &QPushButton::clicked, this, [this, top] { ChooseType(top); });
    return row;
}

void FootingBarsPage::BindRow(const FaceRow& row, bool top)
{
    RbBarEndSpec& end = top ? view_->TopEnd() : view_->BottomEnd();
    Bind(row.clearance, OrMixed(end.endClearance));
    Bind(row.hook, OrMixed(end.hookLength));
}

// The pictures carry BarEndType values as their ids, so the chosen id is stored as it is. A
// cancelled picker, or one closed with no choice (below 0), leaves the record alone. The reload
// then redraws the button and opens or closes the hook list.
void FootingBarsPage::ChooseType(bool top)
{
    CBarTypeDlg picker(this, 2);
    picker.AddPicture(DrawBarEndPicture(top, false, kTypePictureSize),
                      static_cast<int>(BarEndType::Straight));
    picker.AddPicture(DrawBarEndPicture(top, true, kTypePictureSize), static_cast<int>(BarEndType::Hooked));
    const QPushButton* button = top ? top_.type : bottom_.type;
    // The top right corner of the button, in screen coordinates.
    picker.position = button->mapToGlobal(QPoint(button->width(), 0));
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    (top ? view_->TopEnd() : view_->BottomEnd()).type = picker.chosen;
    Reload();
    SetModified();
}

// Storing must come before the reload, which would otherwise put the old record values back over
// the edit.
void FootingBarsPage::OnControlChanged()
{
    if (filling_ || IsAskingOther(*this))
        return;
    StoreControls();
    Reload();
    SetModified();
}

// A footing type always opens the bottom row, while the top row also needs the type to have bars
// on that face. With no type, both rows are closed.
void FootingBarsPage::ShowState()
{
    const MbFootType* type = view_->GetType();
    const bool topRow = type && type->HasBarsOn(BarFace::Top);
    for (const bool top : {true, false}) {
        const FaceRow& row = top ? top_ : bottom_;
        const RbBarEndSpec& end = top ? view_->TopEnd() : view_->BottomEnd();
        const bool on = top ? topRow : type != nullptr;
        // A mixed type also differs from Straight, so it has to be ruled out by name; its button
        // then shows no picture at all.
        const bool hooked = end.type != static_cast<int>(BarEndType::Straight) && end.type != kMixedValue;
        row.type->setIcon(end.type == kMixedValue ? QIcon()
                                                  : QIcon(DrawBarEndPicture(top, hooked, kTypePictureSize)));
        // A closed row shows no lengths, as there are no bars they could apply to. This has to
        // follow the load, which fills the lists.
        if (!on) {
            row.clearance->setCurrentIndex(-1);
            row.hook->setCurrentIndex(-1);
        }
        row.type->setEnabled(on);
        row.clearance->setEnabled(on);
        // Only a straight end closes the hook list. With a mixed type it stays open, as some of
        // the selection may have hooks.
        row.hook->setEnabled(on && end.type != static_cast<int>(BarEndType::Straight));
    }
    // The top bar size and layers follow the view's top area, which is a separate question from
    // topRow above.
    const bool area = view_->HasTopArea();
    topBar_->setEnabled(area);
    topLayers_->setEnabled(area);
}

// Fills the formula and the height from the record. The top cover comes from the current covers
// and needs no footing type, so it is shown even when the other terms are blank.
void FootingBarsPage::ShowHeight()
{
    const MbFootType* type = view_->GetType();
    const RbChairSpec& chair = view_->Chair();
    ShowNumberOrBlank(thickness_, view_->GetThickness(), type != nullptr);
    ShowNumberOrBlank(topCover_, FootingCovers::Current().top, true);
    ShowNumberOrBlank(bottomCover_, view_->GetBottomCover(), type != nullptr);
    ShowNumberOrBlank(topBar_, view_->GetTopBarSize(), view_->HasTopArea());
    ShowNumberOrBlank(bottomBar_, type ? type->GetMaxBarSize(BarFace::Bottom) : 0, type != nullptr);
    // Without a type or a top area there is nothing to compute from, so neither the field nor the
    // label gets a computed number.
    const bool known = type && view_->HasTopArea();
    SetCtrlCheckOrMixed(heightGiven_, chair.height, kMixedValue);
    // Mixed is tested first because its marker is not a height. A stored 600 shows as 600; a
    // stored 0 shows the computed height, say 576, or a blank if that is not known.
    if (chair.height == kMixedValue)
        height_->clear();
    else if (chair.height > 0)
        height_->setText(QString::number(chair.height));
    else
        ShowNumberOrBlank(height_, view_->GetChairHeight(nullptr, 0, true), known);
    // The field is locked only while the height is computed. A mixed height is not 0, so it leaves
    // the field open.
    SetEditEditable(height_, chair.height != 0 || heightGiven_->checkState() != Qt::Unchecked);
    computed_->setText(known ? u"계산값=%1"_s.arg(view_->GetChairHeight(nullptr, 0, false)) : u"계산값="_s);
}

// Ticking the box while the field shows a computed 576 stores 576 as the given height, which no
// longer follows the footing. Clearing the box stores 0 and so returns to the computed height. A
// field that holds no number keeps the stored height.
void FootingBarsPage::StoreHeight()
{
    int& height = view_->Chair().height;
    const std::optional<int> typed = ReadWholeField(height_);
    switch (heightGiven_->checkState()) {
    case Qt::Checked:
        if (typed)
            height = *typed;
        break;
    case Qt::Unchecked:
        height = 0;
        break;
    // With the box mixed, the height stays as stored unless the page's rule takes a typed number.
    // An empty field changes nothing under either rule.
    case Qt::PartiallyChecked:
        if (rule_ == MixedHeightRule::TakeTyped && typed)
            height = *typed;
        break;
    }
}

// On this page a number typed while the box is mixed is not stored; the box has to be ticked
// first.
CRbISOSub2Dlg::CRbISOSub2Dlg(RbISO& rebar, const MatSite* mat, QWidget* parent)
    : FootingBarsPage(std::make_unique<FootingRebarViewOf<RbISO>>(rebar, mat), MixedHeightRule::Unchanged,
                      parent)
{
}

// Here a number typed while the box is mixed replaces the differing heights.
CRbLNFSub2Dlg::CRbLNFSub2Dlg(RbLNF& rebar, const MatSite* mat, QWidget* parent)
    : FootingBarsPage(std::make_unique<FootingRebarViewOf<RbLNF>>(rebar, mat), MixedHeightRule::TakeTyped,
                      parent)
{
}

} // namespace kestrane
