/*
 * Lists a wall's horizontal-bar zones by face and edits the selected ones. The selection is merged
 * into one zone record: ShowZoneDetail puts it into the controls, ReadPanel takes the controls
 * back into it, and ApplyToZones writes it to the zones and makes their paths again. Both end
 * types live in the single code param1, as a digit for each end or as a special code for the pair.
 * While filling_ is set, control signals are ignored, so filling the panel does not write to the
 * wall. FindPartner ties zones across the two faces.
 */
#include "members/wall/ui/wall_horz_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/program_caption.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_typed_numbers.h"
#include "members/wall/ui/wall_direction_dialog.h"
#include "members/wall/ui/wall_horz_end_pictures.h"
#include "members/wall/ui/wall_option_pictures.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "members/wall/wall_horz_end_code.h"
#include "platform/program_language.h"
#include "shop/area/ui/draw_type_dialog.h"
#include "widgets/controls/button.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;
using namespace horz_end;

constexpr int kMaxCount = 100;
/// The neck anchors of a single-layer wall's bent ends are split off.
constexpr int kNeckAnchorSplit = 500;
// The digit of spliceCode that means half is on: the tens digit for the left end, the units digit
// for the right.
constexpr int kHalfOn = 1;
/// The picker opens beside the button.
const QPoint kPickerOffset(-2, -1);
const QSize kTypeButtonSize(70, 46);
const QSize kLengthPictureSize(110, 70);
const QSize kSwitchPictureSize(60, 36);
const QSize kDirectionSize(40, 30);

/// The values of an end's hook group that the letters a, b and c edit for a type.
struct TypeLengths {
    // Entry 0 is a, 1 is b and 2 is c; null means that the type has no such length. `angle` tells
    // whether the type has an angle.
    std::array<int WallBarHook::*, 3> letters;
    bool angle;
};

// ShowEnd and ReadEnd both go through this table, so a letter is read back into the field it was
// shown from. The order is not the same for each type: for type 1 the letter b edits length3 and c
// edits length2, while a hairpin takes 1, 2, 3 in turn. Type 0 and the -1 of a blank end fall to
// the default and use nothing.
TypeLengths LengthsOf(int type)
{
    using H = WallBarHook;
    switch (type) {
    case 1:
        return {{&H::length1, &H::length3, &H::length2}, true};
    case 3:
    case 4:
    case 5:
    case kLoop:
        return {{&H::length1, nullptr, nullptr}, true};
    case 6:
    case 7:
    case kLoopWithLapType:
        return {{&H::length1, &H::length2, nullptr}, true};
    case kHairpin:
        return {{&H::length1, &H::length2, &H::length3}, false};
    case kWrapped:
        return {{nullptr, nullptr, nullptr}, true};
    default:
        return {{nullptr, nullptr, nullptr}, false};
    }
}

/// -1 for a code that differs across the selection.
int TypeOfEnd(int code, bool left)
{
    return code == kMixedValue ? -1 : EndType(code, left);
}

/// A hairpin, a loop or the loop with a lap takes the whole zone: the other end has no type of its own.
bool TakesWholeZone(int code)
{
    // Tested first, because the digits of the mixed marker say nothing about the ends.
    if (code == kMixedValue)
        return false;
    return code == kHookedHoop || Digit(code, true) == kHairpin || Digit(code, true) == kLoop ||
           Digit(code, false) == kHairpin || Digit(code, false) == kLoop;
}

/// Type 2 on both ends is read as type 1: a U-bar across each end.
int LengthType(int code, bool left)
{
    return code == kClosedBothEnds ? kStraight : TypeOfEnd(code, left);
}

// Decides between the added tab and the face tabs: a zone for which this is true is listed on the
// added tab only.
bool IsAddedZone(const WallBarZone& zone)
{
    return zone.kind == kOrdinaryHundred || zone.IsAdded();
}

QString ValueText(int value)
{
    return value == kMixedValue ? QString() : QString::number(value);
}

/// The angle of an end bent on a skewed face, in whole degrees.
constexpr NumberRule kEndAngleRule =
    MayBeEmpty({.least = 0, .most = 180, .leastAllowed = false, .mostAllowed = false, .whole = true});

QString KindName(const RbWall& wall, const WallBarZone& zone)
{
    if (!wall.IsBalconyMode())
        return zone.GetKindName();
    // In balcony mode the last digit of the slot tells the kind: slot 11 gives 1, an ordinary bar,
    // and slot 12 gives 2, an added one.
    const int part = zone.slot % 10;
    return part <= 1 ? u"일반 수평근"_s : u"수평 보강근"_s;
}

} // namespace

CRbWallSub23Dlg::CRbWallSub23Dlg(WallDetailHost& host, QWidget* parent)
    : WallZoneTabPage(host, parent), arcAsStraight_(MakeCheck("arcAsStraight", u"원호 직선처리"_s)),
      typeMode_(MakeRadio("typeMode", u"배근타입"_s)),
      projectionMode_(MakeRadio("projectionMode", u"내민길이"_s)), count_(MakeList("count")),
      countSign_(MakeCheck("countSign", {})), neckAnchor_(MakeCheck("neckAnchor", u"목앙카 분리"_s)),
      closedByU_(MakeCheck("closedByU", {})), loop_(MakeCheck("loop", {})),
      loopWithLap_(MakeCheck("loopWithLap", {})), direction_(Make<KtButtonST>("direction")),
      directionLabel_(MakeLabel("directionLabel", u"배근방향"_s)),
      regen_(MakeButton("regen", LabelText("Regen"))), delete_(MakeButton("delete", LabelText("Delete")))
{
    // Makes the controls of one end. Both ends go through it, so they differ only in object names,
    // the side in the field names and the pictures.
    const auto makeEnd = [](bool left) {
        const char* letters[2][3] = {{"leftA", "leftB", "leftC"}, {"rightA", "rightB", "rightC"}};
        EndControls end{};
        for (int i = 0; i < 3; ++i)
            end.lengths[i] = MakeEdit(letters[left ? 0 : 1][i], 4);
        end.angle = MakeEdit(left ? "leftAngle" : "rightAngle", 4);
        end.projection = MakeEdit(left ? "leftLength" : "rightLength", 5);
        const QString side = left ? u"왼쪽 "_s : u"오른쪽 "_s;
        for (int i = 0; i < 3; ++i)
            MarkWallField(end.lengths[i], kWallBarLengthRule, side + QChar(u'a' + i));
        MarkWallField(end.angle, kEndAngleRule, side + u"Ang"_s);
        MarkWallField(end.projection, kWallBarLengthRule, side + (left ? u"LE"_s : u"RE"_s));
        end.half = MakeCheck(left ? "leftHalf" : "rightHalf", {});
        end.halfLabel = MakeLabel(left ? "leftHalfLabel" : "rightHalfLabel", u"50%"_s);
        end.type = Make<KtButtonST>(left ? "leftType" : "rightType");
        end.type->setFixedSize(kTypeButtonSize + QSize(6, 6));
        end.type->SetupButton({}, KtButtonST::FlatMode::Framed);
        end.lengthPicture = MakePicture(left ? "leftLengthPicture" : "rightLengthPicture");
        end.lengthPicture->setFixedSize(kLengthPictureSize);
        return end;
    };
    left_ = makeEnd(true);
    right_ = makeEnd(false);

    // The range starts at 0, so the index of an item is the count itself. ReadPanel and
    // ShowZoneDetail rely on this.
    FillComboRange(count_, 0, kMaxCount, u"%1"_s);
    direction_->setFixedSize(kDirectionSize + QSize(6, 6));
    const std::array switches{HorzEndSwitch::ClosedByU, HorzEndSwitch::Loop, HorzEndSwitch::LoopWithLap};
    const char* pictureNames[] = {"closedByUPicture", "loopPicture", "loopWithLapPicture"};
    for (std::size_t i = 0; i < switches.size(); ++i)
        switchPictures_[i] =
            MakePicture(pictureNames[i], DrawHorzEndSwitchPicture(switches[i], kSwitchPictureSize));
    // The group keeps the two modes exclusive; ShowPanel only looks at the first of them.
    auto* modes = new QButtonGroup(this);
    modes->addButton(typeMode_);
    modes->addButton(projectionMode_);

    // The labels mirror the side: "a=" at the left, "=a" at the right.
    const auto endColumn = [](EndControls& end, bool left, const QString& lengthLabel) {
        const QString a = left ? u"a="_s : u"=a"_s;
        const QString b = left ? u"b="_s : u"=b"_s;
        const QString c = left ? u"c="_s : u"=c"_s;
        const QString angle = left ? u"Ang="_s : u"=Ang"_s;
        return Group(
            lengthLabel,
            Column(
                {Row({end.type, Row({end.half, end.halfLabel}), Stretch()}), end.lengthPicture,
                 Form({{a, end.lengths[0]}, {b, end.lengths[1]}, {c, end.lengths[2]}, {angle, end.angle}})}));
    };
    auto* leftDev = Make<KtButtonST>("leftDev", u"LE"_s);
    auto* rightDev = Make<KtButtonST>("rightDev", u"RE"_s);
    for (KtButtonST* button : {leftDev, rightDev})
        button->SetupButton({}, KtButtonST::FlatMode::Framed);
    switchPanel_ = Panel(Row({closedByU_, switchPictures_[0], loop_, switchPictures_[1], loopWithLap_,
                              switchPictures_[2], Stretch(), directionLabel_, direction_}));
    projectionPanel_ =
        Panel(Row({u"LE :"_s, left_.projection, leftDev, u"RE :"_s, right_.projection, rightDev, Stretch()}));
    setLayout(Row(
        {Grow(Column(
             {tabs_, Grow(stack_), Row({sameFaces_, arcAsStraight_}), Row({regen_, delete_, Stretch()})})),
         Column({Row({typeMode_, projectionMode_, Stretch()}), switchPanel_, projectionPanel_,
                 Row({endColumn(left_, true, u"좌측"_s), endColumn(right_, false, u"우측"_s)}),
                 Row({u"배근개수"_s, count_, countSign_, neckAnchor_, Stretch()}), Stretch()})}));

    connect(left_.type, &QPushButton::clicked, this, [this] { OnPickEndType(true); });
    connect(right_.type, &QPushButton::clicked, this, [this] { OnPickEndType(false); });
    connect(leftDev, &QPushButton::clicked, this, [this] { OnFillDevLength(true); });
    connect(rightDev, &QPushButton::clicked, this, [this] { OnFillDevLength(false); });
    for (QRadioButton* mode : {typeMode_, projectionMode_}) {
        connect(mode, &QRadioButton::clicked, this, [this] {
            ShowPanel();
            setFocus();
        });
    }
    connect(direction_, &QPushButton::clicked, this, &CRbWallSub23Dlg::OnDirection);
    connect(arcAsStraight_, &QCheckBox::clicked, this, &CRbWallSub23Dlg::OnArcAsStraight);
    // This click does not change the count's sign: OnCountSign puts the box back to what the zones
    // hold.
    connect(countSign_, &QCheckBox::clicked, this, &CRbWallSub23Dlg::OnCountSign);
    // `activated` comes only from the user's choice, not when code sets the index.
    connect(count_, &QComboBox::activated, this, &CRbWallSub23Dlg::ApplyPanel);
    for (QCheckBox* box : {closedByU_, loop_, loopWithLap_, left_.half, right_.half, neckAnchor_}) {
        connect(box, &QCheckBox::clicked, this, [this, box] {
            if (filling_)
                return;
            // ReadPanel finds the clicked switch by asking which widget has the focus, and a click
            // does not give a check box the focus on each platform. Without this the switch would
            // be ignored.
            box->setFocus();
            ApplyPanel();
            RefillSelectedRows();
        });
    }
    for (const EndControls* end : {&left_, &right_}) {
        // editingFinished also comes when an edit loses the focus, which can happen while the
        // panel is being filled; filling_ stops that one.
        for (QLineEdit* edit :
             {end->lengths[0], end->lengths[1], end->lengths[2], end->angle, end->projection})
            connect(edit, &QLineEdit::editingFinished, this, [this] {
                if (!filling_)
                    ApplyPanel();
            });
    }
    connect(regen_, &QPushButton::clicked, this, &CRbWallSub23Dlg::OnRegen);
    connect(delete_, &QPushButton::clicked, this, &CRbWallSub23Dlg::OnDelete);
}

// Added bars get a list of their own only when the two faces differ, the wall is a basement
// exterior wall and it has added bars at the top. FillGrid leaves that list empty otherwise.
bool CRbWallSub23Dlg::HasAddedTab() const
{
    const RbWall* wall = Wall();
    return wall && wall->horzFacesSame == 0 && wall->IsBasementExteriorWall() && wall->HasTopAddedBars();
}

bool CRbWallSub23Dlg::IsSingleLayerForm() const
{
    // The wall must exist here. A double-layer wall still takes the single-layer form in balcony
    // mode when its balcony type is not a double one.
    const RbWall& wall = *Wall();
    return !wall.IsDoubleLayer() ||
           (wall.IsBalconyMode() && wall.balconyType && !wall.balconyType->doubleType);
}

bool CRbWallSub23Dlg::AllowsClosedTypes() const
{
    // A skewed end or a curved wall rules out the types that close round the zone.
    RbWall& wall = *Wall();
    return !wall.HasSkewedEnd() && !wall.IsCurved();
}

void CRbWallSub23Dlg::Reload(bool keepFaceTab)
{
    RbWall* wall = Wall();
    if (!wall)
        return;
    // Filling the lists changes their selection; with filling_ set, UpdateDetailPanel returns at
    // once, and the panel is filled a single time below.
    filling_ = true;
    // The mode is preset only when neither is chosen, so the user's choice outlives a reload.
    if (!typeMode_->isChecked() && !projectionMode_->isChecked())
        (wall->IsBalconyMode() ? projectionMode_ : typeMode_)->setChecked(true);
    ShowDirection();
    BuildTabs(keepFaceTab ? CurrentTab() : kInnerTab);
    FillGrids();
    ShowPanel();
    filling_ = false;
    // Has to follow the clearing of filling_, or it would do nothing.
    UpdateDetailPanel();
}

WallBarZoneList& CRbWallSub23Dlg::Zones() const
{
    return Wall()->horzZones;
}

bool CRbWallSub23Dlg::FacesSame() const
{
    return Wall()->horzFacesSame != 0;
}

void CRbWallSub23Dlg::FillGrid(int tab)
{
    RbWall& wall = *Wall();
    WallZoneGrid& grid = *grids_[tab];
    grid.Clear(&wall.horzZones);
    if (tab == kAddedTab && !HasAddedTab())
        return;
    // The inner tab lists face 1, and the other two tabs face 0.
    const int face = tab == kInnerTab ? 1 : 0;
    for (int i = 0; i < wall.horzZones.GetCount(); ++i) {
        const WallBarZone& zone = wall.horzZones[i];
        if (zone.face != face || IsAddedZone(zone) != (tab == kAddedTab))
            continue;
        // Outside balcony mode the slot is the tier, and only zones of the current tier are
        // listed.
        if (!wall.IsBalconyMode() && zone.slot != wall.currentTier)
            continue;
        // The row keeps the zone's index in the wall's whole list, not its place among the listed
        // ones.
        grid.AddZone(i, {KindName(wall, zone), FormatZoneNumber(zone.start), FormatZoneNumber(zone.end)});
    }
    grid.StretchColumnToFit();
    grid.SelectOnly(1);
}

// The zone on the other face with the same slot, bottom and height whose range holds this one's
// middle, or null. A zone from 0 to 3000 with its middle at 1500 finds one from 1200 to 2000, but
// not one from 0 to 1000. That one, with its middle at 500, does find the first, so the relation
// need not hold both ways.
WallBarZone* CRbWallSub23Dlg::FindPartner(const WallBarZone& zone) const
{
    const int middle = zone.GetMiddle();
    for (WallBarZone& other : Wall()->horzZones) {
        if (other.face != zone.face && other.slot == zone.slot && other.bottom == zone.bottom &&
            other.height == zone.height && other.start <= middle && middle <= other.end)
            return &other;
    }
    return nullptr;
}

// Returns the number of zones in `out`, partners included. It can exceed the number of selected
// rows, which is why callers that need the latter ask the grid.
int CRbWallSub23Dlg::GetSelectedZones(WallZoneSelection& out, WallBarZone* merged, bool withPartners)
{
    out = CurrentGrid().GetSelectedZones();
    const bool shared = Wall() && Wall()->horzFacesSame != 0;
    // A copy, because partners are appended to `out` inside the loop, which could invalidate its
    // iterators.
    const WallZoneSelection own = out;
    for (WallBarZone* zone : own) {
        const int code = zone->param1;
        const bool closes =
            code == kClosedBothEnds || Digit(code, true) == kLoop || Digit(code, false) == kLoop;
        // Bars that close round the end belong to both faces, so their partner comes along even
        // when the caller did not ask for partners.
        if (closes || (withPartners && shared)) {
            if (WallBarZone* partner = FindPartner(*zone);
                partner && std::ranges::find(out, partner) == out.end())
                out.push_back(partner);
        }
    }
    MergeZones(out, merged);
    return static_cast<int>(out.size());
}

void CRbWallSub23Dlg::UpdateDetailPanel()
{
    if (filling_ || !Wall())
        return;
    Host().RedrawPreview();
    WallZoneSelection zones;
    WallBarZone merged;
    GetSelectedZones(zones, &merged, false);
    // Counted from the grid: one selected loop zone brings its partner into `zones` but must still
    // count as a single selection, or its fields would be disabled.
    const int selected = static_cast<int>(CurrentGrid().GetSelectedZones().size());
    ShowZoneDetail(merged, selected);
    delete_->setEnabled(selected > 0);
    // This also takes the focus from the three switches, one of which ReadPanel would otherwise
    // read as just clicked.
    CurrentGrid().setFocus();
}

void CRbWallSub23Dlg::ShowEnd(const WallBarZone& merged, bool left, bool single)
{
    const EndControls& end = left ? left_ : right_;
    const int code = merged.param1;
    const int type = TypeOfEnd(code, left);
    const bool whole = TakesWholeZone(code);
    // The end that a whole-zone type leaves shows no picture.
    const bool blank = type < 0 || (whole && ((left && code != kHookedHoop && Digit(code, true) == 0) ||
                                              (!left && (code == kHookedHoop || Digit(code, false) == 0))));
    const bool singleForm = IsSingleLayerForm();
    end.type->SetupButton(
        blank ? QPixmap()
              : DrawHorzEndPicture({.type = type, .left = left, .singleLayer = singleForm}, kTypeButtonSize),
        KtButtonST::FlatMode::Framed);
    end.type->setEnabled(single);
    // May differ from `type`: with kClosedBothEnds the button shows the code's own type, while the
    // length picture and the fields are those of the U-bar.
    const int lengthType = LengthType(code, left);
    end.lengthPicture->setPixmap(
        lengthType < 0 || blank
            ? QPixmap()
            : DrawHorzEndPicture(
                  {.type = lengthType, .left = left, .singleLayer = singleForm, .withLetters = true},
                  kLengthPictureSize));
    const WallBarHook& hook = left ? merged.hookStart : merged.hookEnd;
    // -1 finds no letters, so a blank end shows empty, disabled fields.
    const TypeLengths used = LengthsOf(blank ? -1 : lengthType);
    for (std::size_t i = 0; i < end.lengths.size(); ++i) {
        const bool shown = used.letters[i] != nullptr;
        end.lengths[i]->setText(shown ? ValueText(hook.*used.letters[i]) : QString());
        end.lengths[i]->setEnabled(shown && single);
    }
    const bool angleShown = used.angle && type != 0 && type != kHairpin && !blank;
    end.angle->setText(angleShown ? ValueText(hook.angle) : QString());
    RbWall& wall = *Wall();
    const bool skewed = left ? wall.IsStartSkewed() != 0 : wall.IsEndSkewed() != 0;
    // Enabled tells that the angle applies to the type. Whether it can be typed is a further
    // question: it takes one selected zone, a skewed end on this side, and no loop.
    end.angle->setEnabled(angleShown);
    SetEditEditable(end.angle, single && type != kLoop && code != kHookedHoop && skewed);
    // The projection length; a type-1 end takes it from its U-bar.
    const int projection = left ? merged.extStart : merged.extEnd;
    end.projection->setText(type == kStraight ? QString() : ValueText(projection));
    end.projection->setEnabled(single && type != kStraight);
    const bool halfShown = type == kStraight || code == kClosedBothEnds;
    end.half->setVisible(halfShown);
    end.halfLabel->setVisible(halfShown);
    const int halves = merged.spliceCode;
    // A spliceCode of 10 checks the left box only, 1 the right only and 11 both.
    end.half->setChecked(halves != kMixedValue && (left ? halves / 10 % 10 : halves % 10) == kHalfOn);
    end.half->setEnabled(single);
}

// Fills the whole panel from one record without writing to the wall's zones. `selected` is the
// number of selected rows; most fields can be edited only when it is 1.
void CRbWallSub23Dlg::ShowZoneDetail(const WallBarZone& merged, int selected)
{
    // The old state is put back at the end rather than cleared, because ApplyPanel calls this with
    // filling_ already set and still needs it afterwards.
    const bool filling = std::exchange(filling_, true);
    RbWall& wall = *Wall();
    const bool single = selected == 1;
    const bool curved = wall.IsCurved();
    arcAsStraight_->setEnabled(curved);
    arcAsStraight_->setChecked(curved && wall.wallOption22 != 0);
    ShowEnd(merged, true, single);
    ShowEnd(merged, false, single);

    const bool mixedCount = merged.count == kMixedValue;
    SetComboCurSelOrNone(count_, selected > 0 && !mixedCount ? std::abs(merged.count) : -1, -1);
    // A negative count shows its size and the checked sign box but cannot be edited: -5 appears as
    // 5 in a disabled combo. ReadPanel skips a disabled combo, so the -5 is kept.
    count_->setEnabled(single && merged.count >= 0);
    countSign_->setChecked(!mixedCount && merged.count < 0);
    countSign_->setEnabled(single && !mixedCount);
    direction_->setEnabled(single);

    const int code = merged.param1;
    const int leftType = TypeOfEnd(code, true);
    const int rightType = TypeOfEnd(code, false);
    const auto bent = [](int type) { return type >= kBentSquare && type <= kBentAway; };
    // Offered only for a single-layer wall with both ends bent. ReadPanel reads the box only while
    // it is visible, so hiding it leaves the shape alone.
    neckAnchor_->setVisible(wall.IsSingleLayer() && bent(leftType) && bent(rightType));
    neckAnchor_->setChecked(merged.shape == kNeckAnchorSplit);

    // Both codes count as closed by a U, though switching the box on always gives kWrappedStart.
    closedByU_->setChecked(code == kWrappedStart || code == kClosedBothEnds);
    loop_->setChecked(code != kMixedValue && code != kHookedHoop &&
                      (Digit(code, true) == kLoop || Digit(code, false) == kLoop));
    loopWithLap_->setChecked(code == kHookedHoop);
    // The switches replace the code of the whole zone, so they need one ordinary zone of a
    // straight double-layer wall without skewed ends, outside balcony mode.
    const bool switches = single && !IsAddedZone(merged) && wall.IsDoubleLayer() && !wall.IsBalconyMode() &&
                          !wall.HasSkewedEnd() && !curved;
    for (QCheckBox* box : {closedByU_, loop_, loopWithLap_})
        box->setEnabled(switches);
    KeepShownNumbers(this);
    filling_ = filling;
}

// Reads back what ShowEnd showed for this end's type; fields that the type does not use are not
// read, and their values in `merged` remain.
void CRbWallSub23Dlg::ReadEnd(WallBarZone& merged, bool left) const
{
    const EndControls& end = left ? left_ : right_;
    const int code = merged.param1;
    const int type = TypeOfEnd(code, left);
    if (type != kStraight)
        ReadWallField(end.projection, left ? merged.extStart : merged.extEnd);
    WallBarHook& hook = left ? merged.hookStart : merged.hookEnd;
    // Must go through LengthType as ShowEnd does, so that with kClosedBothEnds the lengths of the
    // U-bar are read.
    const TypeLengths used = LengthsOf(LengthType(code, left));
    for (std::size_t i = 0; i < end.lengths.size(); ++i) {
        if (used.letters[i])
            ReadWallField(end.lengths[i], hook.*used.letters[i]);
    }
    if (type > 0)
        ReadWallField(end.angle, hook.angle);
    // Only this end's digit is replaced: with 11, unchecking the left box leaves 1. A mixed code
    // has no digits to replace.
    if ((type == kStraight || code == kClosedBothEnds) && merged.spliceCode != kMixedValue)
        merged.spliceCode = WithDigit(merged.spliceCode, left, end.half->isChecked() ? kHalfOn : 0);
}

void CRbWallSub23Dlg::ReadPanel(WallBarZone& merged) const
{
    // The ends are read before a switch changes param1, because the fields still show the lengths
    // of the old code.
    ReadEnd(merged, true);
    ReadEnd(merged, false);
    if (count_->currentIndex() >= 0 && count_->isEnabled())
        merged.count = countSign_->isChecked() ? -count_->currentIndex() : count_->currentIndex();
    if (neckAnchor_->isVisible())
        merged.shape = neckAnchor_->isChecked() ? kNeckAnchorSplit : 0;
    // Only the clicked switch counts. When the loop is on and the U is clicked, both boxes are
    // checked for the moment; the focus tells which one to follow, and ShowZoneDetail then sets
    // the others from the new code.
    const QWidget* focus = focusWidget();
    if (focus == closedByU_)
        merged.param1 = closedByU_->isChecked() ? kWrappedStart : kPlainDoubleLayer;
    else if (focus == loop_)
        merged.param1 = loop_->isChecked() ? kLoop * 10 : kPlainDoubleLayer;
    else if (focus == loopWithLap_)
        merged.param1 = loopWithLap_->isChecked() ? kHookedHoop : kPlainDoubleLayer;
}

// `hooks` says which ends get new hooks: 0 none, 1 the left, -1 the right and 2 both. SetHorzHooks
// has its own numbering, so these become 1, 0 and -1 in the call below.
void CRbWallSub23Dlg::ApplyToZones(const WallZoneSelection& zones, const WallBarZone& merged, int hooks)
{
    RbWall& wall = *Wall();
    for (WallBarZone* zone : zones) {
        zone->ApplyEdit(merged);
        if (hooks != 0)
            wall.SetHorzHooks(*zone, hooks == 2 ? -1 : hooks == 1 ? 1 : 0);
        wall.CopyHorzEndToOverlap(*zone);
        // Only the path follows: laying the zone's bars again would give it its default ends and count.
        wall.MakeHorzPath(*zone);
    }
    // Once, after the last zone, so the preview does not show a half-edited selection.
    Host().RedrawPreview();
    NotifyParentChanged();
}

std::vector<QWidget*> CRbWallSub23Dlg::NumberEdits() const
{
    std::vector<QWidget*> edits;
    for (const EndControls* end : {&left_, &right_}) {
        edits.insert(edits.end(), end->lengths.begin(), end->lengths.end());
        edits.insert(edits.end(), {end->angle, end->projection});
    }
    return edits;
}

void CRbWallSub23Dlg::ApplyPanel()
{
    if (filling_ || !Wall())
        return;
    // Stays set through reading and showing, so a signal raised by a changing control cannot start
    // a second ApplyPanel inside this one.
    filling_ = true;
    WallZoneSelection zones;
    WallBarZone merged;
    GetSelectedZones(zones, &merged, Wall()->horzFacesSame != 0);
    // Kept to see whether a switch changed the code; if so, the hooks of both ends are set anew,
    // and otherwise the typed lengths stand.
    const int before = merged.param1;
    // Taken before ShowZoneDetail overwrites the edits and put back after it, so the user still
    // sees the text to correct.
    const std::vector<TypedText> typed = WrongTypedTexts(NumberEdits());
    ReadPanel(merged);
    const int selected = static_cast<int>(CurrentGrid().GetSelectedZones().size());
    ShowZoneDetail(merged, selected);
    RestoreTypedTexts(typed);
    filling_ = false;
    if (!zones.empty())
        ApplyToZones(zones, merged, merged.param1 != before ? 2 : 0);
}

// Rewrites the texts in place instead of filling the grid again, so the selection stays as it is.
void CRbWallSub23Dlg::RefillSelectedRows()
{
    WallZoneGrid& grid = CurrentGrid();
    const RbWall& wall = *Wall();
    for (const int row : grid.GetSelectedRows()) {
        if (const WallBarZone* zone = grid.GetZone(row)) {
            grid.PutText(row, 1, KindName(wall, *zone));
            grid.PutText(row, 2, FormatZoneNumber(zone->start));
            grid.PutText(row, 3, FormatZoneNumber(zone->end));
        }
    }
}

std::vector<int> CRbWallSub23Dlg::GetOfferedEndTypes(bool left) const
{
    // A single layer can only run straight or bend toward either face, the three forms that its
    // picture can show.
    if (IsSingleLayerForm())
        return {kFree, kBentToStart, kBentAway};
    const RbWall& wall = *Wall();
    // Added zones and balcony walls are not offered the straight and crossing types, nor the
    // closed ones, which also need AllowsClosedTypes.
    const bool plain = !wall.IsBalconyMode() && CurrentTab() != kAddedTab;
    const bool closed = plain && AllowsClosedTypes();
    std::vector<int> types;
    for (int type = 0; type < kHorzEndTypeCount; ++type) {
        if ((type == kStraight || type == kCrossing1 || type == kCrossing2) && !plain)
            continue;
        if ((type == kWrapped || type == kHairpin || type == kLoop || type == kLoopWithLapType) && !closed)
            continue;
        // The loop with a lap is one code for the whole zone and is chosen from the left end.
        if (type == kLoopWithLapType && !left)
            continue;
        types.push_back(type);
    }
    return types;
}

void CRbWallSub23Dlg::OnPickEndType(bool left)
{
    WallZoneSelection zones;
    WallBarZone merged;
    if (GetSelectedZones(zones, &merged, Wall()->horzFacesSame != 0) == 0)
        return;
    const EndControls& end = left ? left_ : right_;
    CShopDrawTypeDlg picker(this);
    const bool single = IsSingleLayerForm();
    for (const int type : GetOfferedEndTypes(left))
        picker.AddItem(
            type, DrawHorzEndPicture({.type = type, .left = left, .singleLayer = single}, kTypeButtonSize));
    // With mixed codes this is -1, so no type is marked; accepting without a choice leaves it
    // below 0 and ends here.
    picker.chosen = TypeOfEnd(merged.param1, left);
    picker.position = end.type->mapToGlobal(QPoint()) + kPickerOffset;
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    // Comes before the type changes, since the fields on show belong to the old type.
    ReadPanel(merged);
    // Codes that differ cannot have one end replaced, so the plain double-layer code is the base
    // and the other end becomes plain in the selected zones too.
    merged.param1 =
        SetEndType(merged.param1 == kMixedValue ? kPlainDoubleLayer : merged.param1, left, picker.chosen);
    // These two codes shape both ends, whichever side was picked, so both get new hooks.
    const bool both = merged.param1 == kHookedHoop || merged.param1 == kClosedBothEnds;
    const bool filling = std::exchange(filling_, true);
    ShowZoneDetail(merged, static_cast<int>(CurrentGrid().GetSelectedZones().size()));
    filling_ = filling;
    ApplyToZones(zones, merged, both ? 2 : left ? 1 : -1);
    RefillSelectedRows();
}

void CRbWallSub23Dlg::OnFillDevLength(bool left)
{
    RbWall& wall = *Wall();
    const int length = wall.GetVertDevLength(wall.GetHorzBar(1));
    (left ? left_ : right_).projection->setText(QString::number(length));
    // Setting the text from code does not raise editingFinished, so the length is applied
    // explicitly.
    ApplyPanel();
}

void CRbWallSub23Dlg::OnCountSign()
{
    WallZoneSelection zones;
    WallBarZone merged;
    GetSelectedZones(zones, &merged, false);
    // Qt has already toggled the box when this runs; it is set back to the sign that the zones
    // hold. The mixed marker is negative too and must not count as a sign.
    countSign_->setChecked(merged.count < 0 && merged.count != kMixedValue);
}

void CRbWallSub23Dlg::OnDirection()
{
    RbWall& wall = *Wall();
    CRbWallSubHDirDlg dialog(wall.horzRowOption, this);
    dialog.position = direction_->mapToGlobal(QPoint(0, direction_->height()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored before the rebuild, so that the zones are laid with the new direction in place.
    // Reload then fills the lists from the new zones and returns to the inner tab.
    wall.horzRowOption = dialog.horizontalFirst;
    ShowDirection();
    wall.RebuildZones(0);
    Reload(false);
    // The zones were laid again: the sheet has a change to apply or to discard.
    NotifyParentChanged();
}

void CRbWallSub23Dlg::ShowDirection()
{
    direction_->SetupButton(DrawWallBarDirectionPicture(Wall()->horzRowOption != 0, kDirectionSize),
                            KtButtonST::FlatMode::Framed);
}

void CRbWallSub23Dlg::OnArcAsStraight()
{
    RbWall& wall = *Wall();
    if (!wall.IsCurved())
        return;
    // Only the option is stored and the change reported; the zones are not laid again here.
    wall.wallOption22 = arcAsStraight_->isChecked() ? 1 : 0;
    NotifyParentChanged();
}

void CRbWallSub23Dlg::LayZonesAgain()
{
    Wall()->LayHorzZones(-1, 0);
}

// Gives indices into the wall's zone list in the order of the selection, each partner after its
// zone. Bars that close round the end take their partner along even when the faces differ, so no
// half of a loop is left on the other face.
std::vector<int> CRbWallSub23Dlg::ZonesToDelete(const WallZoneSelection& selected) const
{
    const RbWall& wall = *Wall();
    std::vector<int> indices;
    for (const WallBarZone* zone : selected) {
        indices.push_back(wall.horzZones.IndexOf(zone));
        const int code = zone->param1;
        const bool closes =
            code == kClosedBothEnds || Digit(code, true) == kLoop || Digit(code, false) == kLoop;
        if (closes || wall.horzFacesSame != 0) {
            if (const WallBarZone* partner = FindPartner(*zone))
                indices.push_back(wall.horzZones.IndexOf(partner));
        }
    }
    return indices;
}

void CRbWallSub23Dlg::ShowPanel()
{
    const bool types = typeMode_->isChecked();
    switchPanel_->setVisible(types);
    // The bar direction matters only where the wall has cross junctions, so its button and label
    // are hidden without them, and in the projection mode as well.
    const bool openings = Wall() && !Wall()->SelectCrossJunctions(-1).IsEmpty();
    direction_->setVisible(types && openings);
    directionLabel_->setVisible(types && openings);
    projectionPanel_->setVisible(!types);
}

} // namespace kestrane
