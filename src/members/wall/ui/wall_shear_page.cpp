/*
 * Shows the shear regions of the wall's current tier in a grid and edits the selected ones
 * together through one set of controls. Selecting rows merges their regions into a single
 * temporary region, which fills the controls. An edit goes back the same way: controls into the
 * merged region, then each value that is not mixed into the selected regions, then into their grid
 * rows. Grid rows carry indices into the wall's whole region list, so every change to that list is
 * followed by a reload. A loading flag keeps the controls from writing to the wall while code
 * fills them.
 */
#include "members/wall/ui/wall_shear_page.h"

#include "base/member_kind.h"
#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "core/dialog_lists.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_prompts.h"
#include "members/wall/ui/wall_typed_numbers.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "platform/program_language.h"
#include "rebar/steel_grade.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// An emptied value of a region: not set.
constexpr int kNotSet = -1;
// Ends of the spacings offered in the lists. The lists are editable, so a typed spacing is judged
// by kSpacingRule instead.
constexpr int kFirstSpacing = 100;
constexpr int kLastSpacing = 1000;
const QSize kTiePictureSize(180, 90);
constexpr int kListWidth = 90;
const QString kRebuildQuestion = u"Rebuild all data ?"_s;

// Whole millimetres, read by integer parsing; an empty field unsets its value.
constexpr NumberRule kDiameterRule = MayBeEmpty(Whole(number_rules::kAboveZero));
constexpr NumberRule kSpacingRule = MayBeEmpty(Whole(number_rules::kSpacing));
constexpr NumberRule kLengthRule = MayBeEmpty(Whole(number_rules::kLength));

// The fields of a shear region by what they hold.
constexpr int WallBarZone::*kDiameter = &WallBarZone::shape;
// The members' names do not tell their use for shear regions, so the code below goes through these
// pointers. A value added here also has to be shown, read and listed in ApplyEdits.
constexpr int WallBarZone::*kSpacing2 = &WallBarZone::extEnd;
constexpr int WallBarZone::*kSpacing1 = &WallBarZone::extStart;
constexpr int WallBarZone::*kTopLength = &WallBarZone::param1;
constexpr int WallBarZone::*kGrade = &WallBarZone::param2;
constexpr int WallBarZone::*kRightLeg = &WallBarZone::legEnd;
constexpr int WallBarZone::*kLeftLeg = &WallBarZone::legStart;

// Zero and negative values become an empty text, so a value of -1 shows as an empty field; 200
// shows as "200".
QString PositiveText(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

/// The text into the field; an empty one unsets it unless the field was left undefined by a merge. A text
/// that the control's rule refuses leaves the field, and stays to be refused on OK.
void ReadField(const QString& text, const QWidget* control, int& field)
{
    if (text.isEmpty()) {
        // A field still marked as mixed stays so, and ApplyEdits then leaves the differing values
        // of the regions alone.
        if (field != kMixedValue)
            field = kNotSet;
    } else {
        ReadWallField(control, field);
    }
}

} // namespace

QPixmap DrawShearTiePicture(QSize size)
{
    // The factor 0.7 stands for the cosine of 45 degrees, so the bent leg is drawn about as long
    // as the left one. At 180 by 90 the top runs from x 36 to 144 at y 31.5, and the right leg
    // ends at 118.8, 56.7.
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const double left = w * 0.2;
        const double right = w * 0.8;
        const double top = h * 0.35;
        const double leg = h * 0.4;
        painter.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2.5));
        // The right leg bends back under the top at 45 degrees.
        painter.drawPolyline(
            QPolygonF{{left, top + leg}, {left, top}, {right, top}, {right - leg * 0.7, top + leg * 0.7}});
    });
}

CRbWallSub26Dlg::CRbWallSub26Dlg(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), grid_(Make<WallZoneGrid>("regions")), grade_(Editable(MakeList("grade"))),
      size_(Editable(MakeList("size"))), spacing1_(Editable(MakeList("spacing1"))),
      spacing2_(Editable(MakeList("spacing2"))), leftLeg_(MakeEdit("leftLeg", 5)),
      top_(MakeEdit("topLength", 5)), rightLeg_(MakeEdit("rightLeg", 5)),
      delete_(MakeButton("delete", LabelText("Delete"))), set_(MakeButton("set", LabelText("Set ..")))
{
    // FillGrid supplies the texts after the "No" column, so the bar is column 1 and the spacing
    // column 2. ApplyEdits rewrites these two by number and has to follow any change of order.
    grid_->Create({{u"No"_s, 36},
                   {u"철근"_s, 55},
                   {u"배근간격"_s, 90},
                   {u"dx1"_s, 57},
                   {u"dx2"_s, 57},
                   {u"dy1"_s, 57},
                   {u"dy2"_s, 57}});
    grade_->addItems(GetSteelGradeList(MemberKind::Wall, true, false));
    size_->addItems(GetBarSizeList(MemberKind::Wall, false));
    for (QComboBox* list : {spacing1_, spacing2_})
        FillComboRange(list, kFirstSpacing, kLastSpacing, u"%1"_s, kFirstSpacing);

    for (QComboBox* list : {grade_, size_, spacing1_, spacing2_})
        list->setFixedWidth(kListWidth);
    // The rule belongs to the control, because ReadField hands over just the control and the value
    // when it reads a number.
    MarkWallField(size_, kDiameterRule, u"전단 보강근 지름"_s);
    MarkWallField(spacing1_, kSpacingRule, u"전단 보강근 배근간격 1"_s);
    MarkWallField(spacing2_, kSpacingRule, u"전단 보강근 배근간격 2"_s);
    MarkWallField(leftLeg_, kLengthRule, u"전단 보강근 왼쪽 길이"_s);
    MarkWallField(top_, kLengthRule, u"전단 보강근 상부 길이"_s);
    MarkWallField(rightLeg_, kLengthRule, u"전단 보강근 오른쪽 길이"_s);
    // The tie with its lengths where they are measured: the left leg, the top and the right leg.
    auto* tie = new QGridLayout;
    tie->addWidget(top_, 0, 1, Qt::AlignHCenter);
    tie->addWidget(leftLeg_, 1, 0, Qt::AlignVCenter);
    tie->addWidget(MakePicture("tiePicture", DrawShearTiePicture(kTiePictureSize)), 1, 1);
    tie->addWidget(rightLeg_, 1, 2, Qt::AlignVCenter);
    setLayout(Column(
        {Grow(grid_), Row({delete_, set_, Stretch()}),
         Group(u"전단 보강근"_s, Column({Row({u"철근 :"_s, grade_, size_, Stretch()}),
                                         Row({u"배근간격 :"_s, spacing1_, u"x"_s, spacing2_, Stretch()}),
                                         Row({tie, Stretch()})}))}));

    connect(grid_, &GridView::SelectionChanged, this, &CRbWallSub26Dlg::OnRegionSelected);
    connect(grid_, &GridView::DeletePressed, this, &CRbWallSub26Dlg::OnDelete);
    // QComboBox::activated comes from a choice by the user, not from a text set by code. Spacings
    // typed by hand arrive through editingFinished of the line edits below.
    for (QComboBox* list : {grade_, size_, spacing1_, spacing2_})
        connect(list, &QComboBox::activated, this, &CRbWallSub26Dlg::ApplyEdits);
    for (QComboBox* list : {spacing1_, spacing2_})
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, &CRbWallSub26Dlg::ApplyEdits);
    for (QLineEdit* edit : {leftLeg_, top_, rightLeg_})
        connect(edit, &QLineEdit::editingFinished, this, &CRbWallSub26Dlg::ApplyEdits);
    connect(delete_, &QPushButton::clicked, this, &CRbWallSub26Dlg::OnDelete);
    connect(set_, &QPushButton::clicked, this, &CRbWallSub26Dlg::OnSet);
}

// The flag is up during the whole refill, so signals of the controls cannot write half-shown
// values into regions.
void CRbWallSub26Dlg::Reload(bool)
{
    loading_ = true;
    if (Wall())
        FillGrid();
    loading_ = false;
}

void CRbWallSub26Dlg::FillGrid()
{
    RbWall& wall = *Wall();
    grid_->Clear(&wall.shearZones);
    for (int i = 0; i < wall.shearZones.GetCount(); ++i) {
        const WallBarZone& region = wall.shearZones[i];
        // Regions of other tiers are skipped but still counted by i, so a row's position is not
        // its index. With tiers 1, 0, 1 and current tier 1, the two rows carry indices 0 and 2.
        if (region.slot != wall.currentTier)
            continue;
        // The last column is the upper edge, not the height: bottom 500 and height 1200 show as
        // 500 and 1700.
        grid_->AddZone(i, {FormatBarSizeName(UcBarSize(region.*kGrade, region.*kDiameter)),
                           u"%1x%2"_s.arg(region.*kSpacing1).arg(region.*kSpacing2),
                           FormatZoneNumber(region.start), FormatZoneNumber(region.end),
                           FormatZoneNumber(region.bottom), FormatZoneNumber(region.bottom + region.height)});
    }
    grid_->SelectOnly(1);
    set_->setEnabled(wall.IsDoubleLayer());
    // Called directly, so the controls match the new rows even if the selection above raises no
    // signal.
    OnRegionSelected();
}

// The regions in out are the wall's own, so writing through them changes the wall. A result of 0
// means that there is nothing to show or edit.
int CRbWallSub26Dlg::GetSelectedRegions(WallZoneSelection& out, WallBarZone* merged)
{
    out = grid_->GetSelectedZones();
    return MergeZones(out, merged);
}

void CRbWallSub26Dlg::OnRegionSelected()
{
    Host().RedrawPreview();
    WallZoneSelection regions;
    WallBarZone merged;
    ShowRegion(GetSelectedRegions(regions, &merged) > 0 ? &merged : nullptr);
    grid_->setFocus();
    delete_->setEnabled(!regions.empty());
}

void CRbWallSub26Dlg::ShowRegion(const WallBarZone* merged)
{
    // The former state is put back at the end instead of false. Called within Reload, the flag
    // therefore stays up until Reload itself lowers it.
    const bool loading = std::exchange(loading_, true);
    if (!merged) {
        // With nothing selected the disabled controls show the default bar, and the spacings and
        // lengths are empty.
        const UcBarSize bar = RbWall::GetDefaultBar();
        SetComboTextStarred(grade_, bar.GetGradeText());
        SetComboTextStarred(size_, QString::number(bar.diameter));
        for (QComboBox* list : {spacing1_, spacing2_})
            SetComboTextStarred(list, {});
        for (QLineEdit* edit : {leftLeg_, top_, rightLeg_})
            edit->clear();
    } else {
        const WallBarZone& r = *merged;
        // Grade 0 is a value to be shown, so the test is for negative numbers and PositiveText
        // would not do here.
        SetComboTextStarred(grade_, r.*kGrade < 0 ? QString() : FormatSteelGrade(r.*kGrade));
        SetComboTextStarred(size_, PositiveText(r.*kDiameter));
        SetComboTextStarred(spacing1_, PositiveText(r.*kSpacing1));
        SetComboTextStarred(spacing2_, PositiveText(r.*kSpacing2));
        leftLeg_->setText(PositiveText(r.*kLeftLeg));
        top_->setText(PositiveText(r.*kTopLength));
        rightLeg_->setText(PositiveText(r.*kRightLeg));
    }
    KeepShownNumbers(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{grade_, size_, spacing1_, spacing2_, leftLeg_, top_, rightLeg_})
        control->setEnabled(merged != nullptr);
    loading_ = loading;
}

void CRbWallSub26Dlg::ReadRegion(WallBarZone& merged) const
{
    // The grade is a name to be parsed, not a number, so it repeats the rule of ReadField for
    // empty texts by itself.
    if (const QString grade = GetComboTextUnstarred(grade_); !grade.isEmpty())
        merged.*kGrade = ParseSteelGrade(grade);
    else if (merged.*kGrade != kMixedValue)
        merged.*kGrade = kNotSet;
    ReadField(GetComboTextUnstarred(size_), size_, merged.*kDiameter);
    ReadField(GetComboTextUnstarred(spacing1_), spacing1_, merged.*kSpacing1);
    ReadField(GetComboTextUnstarred(spacing2_), spacing2_, merged.*kSpacing2);
    ReadField(leftLeg_->text().trimmed(), leftLeg_, merged.*kLeftLeg);
    ReadField(top_->text().trimmed(), top_, merged.*kTopLength);
    ReadField(rightLeg_->text().trimmed(), rightLeg_, merged.*kRightLeg);
}

// Every edit passes all the values, whichever control changed. For two regions with diameters 10
// and 13 and a common spacing of 200, typing 300 gives both 300, while the empty diameter stays
// mixed and each region keeps its own.
void CRbWallSub26Dlg::ApplyEdits()
{
    if (loading_ || !Wall())
        return;
    WallZoneSelection regions;
    WallBarZone merged;
    if (GetSelectedRegions(regions, &merged) == 0)
        return;
    // A wrong text is not written over by the region shown again, so that OK refuses it.
    const std::vector<TypedText> typed = WrongTypedTexts({size_, spacing1_, spacing2_, leftLeg_, top_, rightLeg_});
    // The merged region starts with the present values, so a refused text leaves its value as it
    // was. With spacing 200 and "abc" typed, ShowRegion writes 200 into the control and
    // RestoreTypedTexts then puts "abc" back.
    ReadRegion(merged);
    ShowRegion(&merged);
    RestoreTypedTexts(typed);
    for (WallBarZone* region : regions) {
        for (int WallBarZone::*field :
             {kDiameter, kSpacing2, kSpacing1, kTopLength, kGrade, kRightLeg, kLeftLeg})
            TakeUnlessMixed(region->*field, merged.*field);
    }
    // The rows show the regions' bars and spacings.
    const std::vector<int> rows = grid_->GetSelectedRows();
    // The rows are rewritten in place, since a reload would reduce the selection to the first row.
    // The extents are not edited here, so their columns stay valid.
    for (const int row : rows) {
        if (const WallBarZone* region = grid_->GetZone(row)) {
            grid_->PutText(row, 1, FormatBarSizeName(UcBarSize(region->*kGrade, region->*kDiameter)));
            grid_->PutText(row, 2, u"%1x%2"_s.arg(region->*kSpacing1).arg(region->*kSpacing2));
        }
    }
    Host().RedrawPreview();
    NotifyParentChanged();
}

void CRbWallSub26Dlg::OnDelete()
{
    std::vector<int> indices = grid_->GetSelectedIndices();
    // Sorted so that the loop below can remove from the highest index down. Of 2 and 5, removing 2
    // first would move the other region to 4.
    std::ranges::sort(indices);
    if (indices.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Taken before the reload, which rebuilds the grid and selects its first row.
    const std::vector<int> rows = grid_->GetSelectedRows();
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        Wall()->shearZones.RemoveAt(*it);
    Reload(false);
    // Puts the selection next to where the first deleted row stood; the controls are then filled
    // for it.
    grid_->SelectBefore(rows.empty() ? 1 : rows.front());
    OnRegionSelected();
    NotifyParentChanged();
}

void CRbWallSub26Dlg::OnSet()
{
    // An empty grid has nothing to lose, so the question is asked just when regions are listed.
    if (grid_->GetDataRowCount() > 0 && !AskYesNo(this, kProgramCaption, kRebuildQuestion))
        return;
    // On a false result the page is neither reloaded nor reported as changed.
    if (!AskShearZones(this, *Wall()))
        return;
    Reload(false);
    Host().RedrawPreview();
    NotifyParentChanged();
}

} // namespace kestrane
