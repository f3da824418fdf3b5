/*
 * Shows and edits the bar size, width and counts of the bar groups of the selected wall zones. A
 * choice in the panel ends in Apply: it takes the groups' merged values from the host, lays the
 * controls over them in ReadBars, shows the result with ShowBars and then writes it to the group
 * of each zone. A zoneWidth of 0 means that the sides are set by counts and check boxes; otherwise
 * the width is used and the boxes are hidden. Top leads bottom and left leads right. While
 * filling_ is set, the handlers do nothing.
 */
#include "members/wall/ui/wall_added_bars_panel.h"

#include "base/member_kind.h"
#include "base/mixed_value.h"
#include "core/dialog_lists.h"
#include "geometry/bar_count.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_detail_host.h"
#include "platform/program_language.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/pictures/bitmaps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kUserEntry = u"USER"_s;
const QString kAutoEntry = u"Auto"_s;
constexpr int kFirstWidth = 50;
constexpr int kLastWidth = 150;
constexpr int kWidthStep = 10;
constexpr int kMaxListedCount = 10;
/// A side takes more than its two corner bars only when it is checked.
constexpr int kCornerBars = 2;
/// A width read below 2 becomes this.
constexpr int kDefaultWidth = 100;
// The corner bars alone, so cancelling adds nothing to the side.
constexpr int kCancelledCount = 2;
const QSize kPictureSize(110, 90);

// Ask this before a merged value is compared or printed: kMixedValue is an int too and would pass
// for a count or a width.
bool IsDefined(int value)
{
    return value != kMixedValue;
}

} // namespace

QPixmap DrawAddedBarsPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const QRectF ring(size.width() * 0.2, size.height() * 0.2, size.width() * 0.6, size.height() * 0.6);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0xE8, 0xE8, 0xE8));
        painter.drawRect(ring.adjusted(-8, -8, 8, 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x20, 0x20));
        constexpr int kBarsOnASide = 4;
        const double r = 3.5;
        // Each round draws one bar on all four sides, at 0, 1/3, 2/3 and 1 of the length. The
        // corners are drawn twice at the same spot, so 16 circles show as 12.
        for (int i = 0; i < kBarsOnASide; ++i) {
            const double t = static_cast<double>(i) / (kBarsOnASide - 1);
            for (const QPointF p : {QPointF(ring.left() + t * ring.width(), ring.top()),
                                    QPointF(ring.left() + t * ring.width(), ring.bottom()),
                                    QPointF(ring.left(), ring.top() + t * ring.height()),
                                    QPointF(ring.right(), ring.top() + t * ring.height())})
                painter.drawEllipse(p, r, r);
        }
    });
}

// Takes a count such as 5 or a pitch such as @200, and asks again until one of them is usable. A
// pitch needs a length to be turned into a count, so without one it is not accepted. Text that is
// no number reads as 0 and fails the same test as a count of 1.
int AskAddedBarCount(QWidget* parent, std::optional<double> length)
{
    for (;;) {
        CSetDlg box(InputMode::Text, LabelText("Number or Pitch(@200)"), {}, parent);
        if (box.exec() != QDialog::Accepted)
            return kCancelledCount;
        const QString text = box.value.trimmed();
        if (text.startsWith(u'@')) {
            const int spacing = text.mid(1).trimmed().toInt();
            if (spacing > 0 && length)
                return GetBarCountBetween(*length, spacing, true, true);
            continue;
        }
        if (const int count = text.toInt(); count > 1)
            return count;
    }
}

CRbWallSubCBarDlg::CRbWallSubCBarDlg(WallDetailHost& host, QWidget* parent)
    : QWidget(parent), host_(host), size_(Editable(MakeList("barSize"))), width_(MakeList("width")),
      top_(MakeList("topCount")), bottom_(MakeList("bottomCount")), left_(MakeList("leftCount")),
      right_(MakeList("rightCount")), topSide_(MakeCheck("topSide", u"상부"_s)),
      bottomSide_(MakeCheck("bottomSide", u"하부"_s)), leftSide_(MakeCheck("leftSide", u"좌측"_s)),
      rightSide_(MakeCheck("rightSide", u"우측"_s)), topLabel_(MakeLabel("topLabel", u"상부"_s)),
      bottomLabel_(MakeLabel("bottomLabel", u"하부"_s)), leftLabel_(MakeLabel("leftLabel", u"좌측"_s)),
      rightLabel_(MakeLabel("rightLabel", u"우측"_s))
{
    size_->addItem(kAutoEntry);
    size_->addItems(GetBarSizeList(MemberKind::Wall, false));
    FillComboRange(width_, kFirstWidth, kLastWidth, u"%1"_s, kWidthStep);
    // A size, or the wall's own bar; an empty one leaves the zones' sizes.
    MarkNumberField(size_, MayBeEmpty(Whole(number_rules::kAboveZero)), {kAutoEntry});
    FillComboRange(left_, 1, kMaxListedCount, u"%1"_s);
    left_->addItem(kUserEntry);
    FillTopList(false);

    auto* ring = new QGridLayout;
    ring->addLayout(Row({Stretch(), topSide_, topLabel_, top_, Stretch()}), 0, 1);
    ring->addLayout(Column({leftSide_, leftLabel_, left_}), 1, 0);
    ring->addWidget(MakePicture("barsPicture", DrawAddedBarsPicture(kPictureSize)), 1, 1, Qt::AlignCenter);
    ring->addLayout(Column({rightSide_, rightLabel_, right_}), 1, 2);
    ring->addLayout(Row({Stretch(), bottomSide_, bottomLabel_, bottom_, Stretch()}), 2, 1);
    setLayout(Column({Form({{u"철근 :"_s, size_}, {u"구간 :"_s, width_, u"(mm)"_s}}), ring, Stretch()}));

    // The signals activated and clicked come from the user alone, not from values that the code
    // sets, so ShowBars does not start another Apply.
    for (QComboBox* list : {size_, width_, bottom_, right_})
        connect(list, &QComboBox::activated, this, &CRbWallSubCBarDlg::Apply);
    connect(top_, &QComboBox::activated, this,
            [this] { OnCountChosen(top_, bottom_, topSide_, bottomSide_, true); });
    connect(left_, &QComboBox::activated, this,
            [this] { OnCountChosen(left_, right_, leftSide_, rightSide_, false); });
    for (QCheckBox* box : {topSide_, bottomSide_, leftSide_, rightSide_})
        connect(box, &QCheckBox::clicked, this, &CRbWallSubCBarDlg::Apply);
}

void CRbWallSubCBarDlg::FillTopList(bool widthMode)
{
    top_->clear();
    FillComboRange(top_, 1, widthMode ? kCornerBars : kMaxListedCount, u"%1"_s);
    if (!widthMode)
        top_->addItem(kUserEntry);
}

// With onlyIt the list keeps just the count shown, so the user cannot choose another there; a
// mixed count leaves it empty.
void CRbWallSubCBarDlg::ShowCount(QComboBox* list, int count, bool onlyIt)
{
    if (onlyIt) {
        list->clear();
        if (IsDefined(count))
            list->addItem(QString::number(count));
    }
    SetComboTextStarred(list, IsDefined(count) ? QString::number(count) : QString());
}

void CRbWallSubCBarDlg::ShowSides(QCheckBox* first, QCheckBox* second, QLabel* firstLabel,
                                  QLabel* secondLabel, int a, int b, bool countMode, bool enable)
{
    // Counts 4 and 2 show both boxes with only the first checked; 2 and 2 show the labels. A mixed
    // count is not taken as above 2.
    const bool boxes = countMode && ((IsDefined(a) && a > kCornerBars) || (IsDefined(b) && b > kCornerBars));
    first->setVisible(boxes);
    second->setVisible(boxes);
    firstLabel->setVisible(!boxes);
    secondLabel->setVisible(!boxes);
    first->setChecked(boxes && IsDefined(a) && a > kCornerBars);
    second->setChecked(boxes && IsDefined(b) && b > kCornerBars);
    first->setEnabled(enable);
    second->setEnabled(enable);
}

void CRbWallSubCBarDlg::ShowBars(const WallBarGroup& bars, bool enable)
{
    filling_ = true;
    const int diameter = bars.barSize.diameter;
    if (diameter == WallBarGroup::kWallBar)
        size_->setCurrentIndex(0);
    else
        SetComboTextStarred(size_, diameter == 0 ? QString() : QString::number(diameter));
    const bool hasWidth = bars.zoneWidth != 0 && IsDefined(bars.zoneWidth);
    width_->setEnabled(enable && hasWidth && bars.count1 != 1);
    SetComboTextStarred(width_, hasWidth ? QString::number(bars.zoneWidth) : QString());
    ShowCount(top_, bars.count1, false);
    ShowCount(left_, bars.count3, false);
    ShowCount(bottom_, bars.count2, true);
    ShowCount(right_, bars.count4, true);
    const bool countMode = bars.zoneWidth == 0;
    ShowSides(topSide_, bottomSide_, topLabel_, bottomLabel_, bars.count1, bars.count2, countMode, enable);
    ShowSides(leftSide_, rightSide_, leftLabel_, rightLabel_, bars.count3, bars.count4, countMode, enable);
    for (QWidget* control : std::initializer_list<QWidget*>{size_, top_, bottom_, left_, right_})
        control->setEnabled(enable);
    KeepShownNumbers(this);
    filling_ = false;
}

// The group comes in with the merged values of the selection, and a field changes its value only
// when it holds a number or Auto. USER, or a text that gives no number, leaves the value as it
// was.
void CRbWallSubCBarDlg::ReadBars(WallBarGroup& merged) const
{
    // The counts are chosen from their lists; a size that is no number stays to be refused on OK.
    const auto read = [](const QComboBox* list, int& value) {
        const QString text = GetComboTextUnstarred(list);
        if (text == kAutoEntry)
            value = WallBarGroup::kWallBar;
        else if (text == kUserEntry)
            return;
        else if (const std::optional<int> number =
                     NumberFieldRule(list) ? ReadWholeField(list) : ReadLeadingInt(text))
            value = *number;
    };
    read(size_, merged.barSize.diameter);
    read(top_, merged.count1);
    read(bottom_, merged.count2);
    read(left_, merged.count3);
    read(right_, merged.count4);
    // With one bar on top, left and right are held equal, and the one of the two lists that has
    // the focus decides: 3 chosen on the left makes the right 3 too.
    if (merged.count1 == 1) {
        if (focusWidget() == left_)
            merged.count4 = merged.count3;
        else if (focusWidget() == right_)
            merged.count3 = merged.count4;
    }
    if (merged.zoneWidth != 0) {
        if (merged.count1 == 1) {
            // The width 1 goes with the single bar and keeps the group out of count mode, which 0
            // would mean. When the top goes back to 2, this 1 is found below 2 and becomes 100.
            merged.count1 = merged.count2 = merged.zoneWidth = 1;
            return;
        }
        read(width_, merged.zoneWidth);
        if (IsDefined(merged.zoneWidth) && merged.zoneWidth < 2)
            merged.zoneWidth = kDefaultWidth;
        return;
    }
    // Gives the larger count to a checked side and the corner bars to an unchecked one: 5 and 2
    // with both boxes checked become 5 and 5, with none 2 and 2. Pairs up to 2 stay, since their
    // boxes are hidden and say nothing.
    const auto spread = [](int& a, int& b, const QCheckBox* first, const QCheckBox* second) {
        if (!IsDefined(a) || !IsDefined(b) || (a <= kCornerBars && b <= kCornerBars))
            return;
        const int most = std::max(a, b);
        a = first->isChecked() ? most : kCornerBars;
        b = second->isChecked() ? most : kCornerBars;
    };
    spread(merged.count1, merged.count2, topSide_, bottomSide_);
    spread(merged.count3, merged.count4, leftSide_, rightSide_);
}

// The length that a pitch is laid out on, known only for a single selected zone with a group. Top
// in count mode measures along the zone, so one from 300 to 900 gives 600; left, or a group with a
// width, takes the core width.
std::optional<double> CRbWallSubCBarDlg::GetUserCountLength(bool firstSide) const
{
    WallZoneSelection zones;
    host_.GetSelectedZones(zones, static_cast<WallBarGroup*>(nullptr));
    RbWall* wall = host_.GetWall();
    if (zones.size() != 1 || !wall || !zones.front()->group)
        return std::nullopt;
    const WallBarZone& zone = *zones.front();
    if (zone.group->zoneWidth != 0 || !firstSide)
        return wall->GetCoreWidth();
    return zone.end - zone.start;
}

void CRbWallSubCBarDlg::OnCountChosen(QComboBox* list, QComboBox* twin, QCheckBox* first, QCheckBox* second,
                                      bool firstSide)
{
    if (filling_)
        return;
    QString text = list->currentText();
    if (text == kUserEntry) {
        text = QString::number(AskAddedBarCount(this, GetUserCountLength(firstSide)));
        const int user = list->findText(kUserEntry);
        // USER is taken out and put back so that it stays last: after an answer of 12 the list
        // runs 1 to 10, 12, USER.
        list->removeItem(user);
        if (list->findText(text) < 0)
            list->addItem(text);
        list->addItem(kUserEntry);
        list->setCurrentIndex(list->findText(text));
    }
    twin->clear();
    twin->addItem(text);
    twin->setCurrentIndex(0);
    // Both boxes are set even while hidden, as ReadBars reads them for counts above 2. Left
    // unchecked from a count of 2, they would cut a new count of 6 back to 2.
    first->setChecked(true);
    second->setChecked(true);
    Apply();
}

void CRbWallSubCBarDlg::Apply()
{
    RbWall* wall = host_.GetWall();
    if (filling_ || !wall)
        return;
    WallZoneSelection zones;
    WallBarGroup merged;
    if (host_.GetSelectedZones(zones, &merged) == 0)
        return;
    // ShowBars writes over the size field, so a text that was refused is kept here and put back
    // after it.
    const std::vector<TypedText> typed = WrongTypedTexts({size_});
    ReadBars(merged);
    ShowBars(merged, true);
    RestoreTypedTexts(typed);
    for (WallBarZone* zone : zones) {
        WallBarGroup* group = zone->group;
        if (!group)
            continue;
        // Noted before ApplyMerged changes the group, to tell below which of the follow-up steps
        // are due.
        const int diameter = group->barSize.diameter;
        const int width = group->zoneWidth;
        group->ApplyMerged(merged);
        RbWall::ResizeGroupEnds(*group);
        wall->CopyEndToGroup(*zone, true);
        if (const WallBarZone* twin = wall->vertZones.FindFaceTwin(*zone);
            twin && !wall->IsBalconyMode() && wall->spliceCode0 != 0)
            wall->CopyEndToGroup(*twin, true);
        if (group->zoneWidth != width)
            wall->FitGroupZonesToOpening(*group, false);
        if (group->barSize.diameter != diameter)
            wall->FinishVertZones(zone);
    }
    // Counted once all groups have their new values, and before the host redraws from them.
    wall->CountAllVertBars();
    wall->FinishVertZones(nullptr);
    host_.RedrawPreview();
    host_.NotifyParentChanged();
}

} // namespace kestrane
