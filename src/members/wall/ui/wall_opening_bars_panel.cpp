/*
 * Shows a record of bars round wall openings in Qt controls and reads the controls back into such
 * a record. `ShowOpeningBars` fills the panel and notes the door kind; an edit by the user ends in
 * `OnChanged`, which emits `Changed`, and `ReadOpeningBars` then gives the values to whoever asks
 * for them. Two tables pair the controls with the record's values by index, so showing and reading
 * walk the same order. The value -1 stands for a mixed selection: the boxes show it as partially
 * checked, and reading such a box leaves the record's value alone. While `filling_` is set,
 * signals from the controls are not passed on.
 */
#include "members/wall/ui/wall_opening_bars_panel.h"

#include "base/member_kind.h"
#include "core/dialog_lists.h"
#include "members/wall/ui/wall_typed_numbers.h"
#include "platform/program_language.h"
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
#include <QLineEdit>
#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;
using Bars = WallJunctionBars;

// Upper end of the count lists, which run from 1 to 10.
constexpr int kMaxCount = 10;
/// What a fixed length becomes when its box is switched on.
constexpr int kSwitchedOnLength = 1000;
// The merged record holds this where the selected openings differ. It must stay apart from 0,
// which means off.
constexpr int kMixed = -1;
const QSize kPictureSize(150, 110);
const QColor kBar(0xD0, 0x20, 0x20);

// The order is that of `switches_`. The object names and the grid places in the constructor use
// the same indices, so a change here must be made there too.
constexpr std::array<Bars::Value, 6> kSwitchValues{
    Bars::kTop, Bars::kBottom, Bars::kLeft, Bars::kRight, Bars::kUpperDiagonals, Bars::kLowerDiagonals};

// Names the three values of the record that one row of controls shows.
struct RowValues {
    Bars::Bar bar;
    Bars::Value count;
    Bars::Value anchorage;
};
// Entry i belongs to `rows_[i]`: horizontal, vertical, diagonal. `rowOn` in `ShowOpeningBars` and
// the names and labels in the constructor keep this order.
constexpr std::array<RowValues, 3> kRowValues{{{Bars::kHorzBar, Bars::kHorzCount, Bars::kHorzAnchorage},
                                               {Bars::kVertBar, Bars::kVertCount, Bars::kVertAnchorage},
                                               {Bars::kDiagBar, Bars::kDiagCount, Bars::kDiagAnchorage}}};

// A mixed value (-1) does not count as on. With the top at -1 and the bottom at 1 the horizontal
// row is on because of the bottom; with both at -1 it is off.
bool IsOn(int value)
{
    return value > 0;
}

} // namespace

QPixmap DrawOpeningBarsPicture(QSize size)
{
    // Every measure is a share of the size, so the picture scales. At 150 x 110 the opening is 60
    // x 44 with its corner at (45, 33), the gap is 11 and the reach 30, so the horizontal bars run
    // from x = 15 to x = 135.
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const QRectF opening(size.width() * 0.3, size.height() * 0.3, size.width() * 0.4,
                             size.height() * 0.4);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
        painter.drawRect(opening);
        painter.setPen(QPen(kBar, 2));
        const double gap = size.height() * 0.1;
        const double reach = size.width() * 0.2;
        // Horizontal bars above and below, vertical ones beside, diagonals across the corners.
        painter.drawLine(QPointF(opening.left() - reach, opening.top() - gap),
                         QPointF(opening.right() + reach, opening.top() - gap));
        painter.drawLine(QPointF(opening.left() - reach, opening.bottom() + gap),
                         QPointF(opening.right() + reach, opening.bottom() + gap));
        painter.drawLine(QPointF(opening.left() - gap, opening.top() - reach / 2),
                         QPointF(opening.left() - gap, opening.bottom() + reach / 2));
        painter.drawLine(QPointF(opening.right() + gap, opening.top() - reach / 2),
                         QPointF(opening.right() + gap, opening.bottom() + reach / 2));
        // Sets how far the diagonals lie from their corners; at a height of 110 it is 11 * 1.6 =
        // 17.6.
        const double d = gap * 1.6;
        for (const QPointF corner :
             {opening.topLeft(), opening.topRight(), opening.bottomLeft(), opening.bottomRight()}) {
            // The signs point away from the opening's centre, so one formula serves all four
            // corners. At the top left both are -1, and the line runs from (45 - 5.3, 33 - 22.9)
            // to (45 - 22.9, 33 - 5.3), cutting across the corner outside the opening.
            const double sx = corner.x() < opening.center().x() ? -1 : 1;
            const double sy = corner.y() < opening.center().y() ? -1 : 1;
            painter.drawLine(corner + QPointF(sx * d * 0.3, sy * d * 1.3),
                             corner + QPointF(sx * d * 1.3, sy * d * 0.3));
        }
    });
}

CRbWallSubCrxDlg::CRbWallSubCrxDlg(QWidget* parent)
    : QWidget(parent), xOn_(MakeCheck("xLengthOn", LabelText("X-Len."))), xLength_(MakeEdit("xLength", 5)),
      yOn_(MakeCheck("yLengthOn", LabelText("Y-Len."))), yLength_(MakeEdit("yLength", 5)),
      kind_(MakeLabel("openingKind"))
{
    const char* switchNames[] = {"top", "bottom", "left", "right", "upperDiagonals", "lowerDiagonals"};
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        switches_[i] = MakeCheck(switchNames[i], {});
        // A click then only switches between on and off. `ShowSwitch` allows the third state while
        // the value is mixed.
        switches_[i]->setTristate(false);
    }
    const char* rowNames[3][3] = {{"horzBar", "horzCount", "horzAnchorage"},
                                  {"vertBar", "vertCount", "vertAnchorage"},
                                  {"diagBar", "diagCount", "diagAnchorage"}};
    const QStringList sizes = GetBarSizeList(MemberKind::Wall, false);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i] = {MakeList(rowNames[i][0], sizes), MakeList(rowNames[i][1]), MakeEdit(rowNames[i][2], 5)};
        FillComboRange(rows_[i].count, 1, kMaxCount, u"%1"_s);
    }
    const QString rowLabels[] = {u"수평 보강근"_s, u"수직 보강근"_s, u"사선 보강근"_s};
    for (std::size_t i = 0; i < rows_.size(); ++i)
        MarkWallField(rows_[i].anchorage, kWallBarLengthRule, rowLabels[i] + u" 정착길이"_s);
    // A length of 0 is the switch off, which its box sets.
    constexpr NumberRule kSideLengthRule = MayBeEmpty(Whole(number_rules::kLength));
    // Empty must pass, because `ShowLength` clears the text for a length that is off or mixed.
    MarkWallField(xLength_, kSideLengthRule, LabelText("X-Len."));
    MarkWallField(yLength_, kSideLengthRule, LabelText("Y-Len."));
    // The boxes stand on the side of the picture that they switch: top and bottom in the middle
    // column, left and right in the middle row. The two diagonal boxes take the left corners,
    // upper and lower.
    auto* around = new QGridLayout;
    around->addWidget(switches_[4], 0, 0, Qt::AlignRight | Qt::AlignBottom);
    around->addWidget(switches_[0], 0, 1, Qt::AlignHCenter);
    around->addWidget(switches_[2], 1, 0, Qt::AlignRight);
    around->addWidget(MakePicture("openingPicture", DrawOpeningBarsPicture(kPictureSize)), 1, 1);
    around->addWidget(switches_[3], 1, 2, Qt::AlignLeft);
    around->addWidget(switches_[5], 2, 0, Qt::AlignRight | Qt::AlignTop);
    around->addWidget(switches_[1], 2, 1, Qt::AlignHCenter);
    setLayout(Column({Row({u"타입 :"_s, kind_, Stretch()}),
                      Row({around, Column({Row({xOn_, xLength_}), Row({yOn_, yLength_}), Stretch()})}),
                      Form({{QString(), u"규격"_s, u"개수"_s, u"정착길이"_s},
                            {u"수평 보강근 :"_s, rows_[0].size, rows_[0].count, rows_[0].anchorage},
                            {u"수직 보강근 :"_s, rows_[1].size, rows_[1].count, rows_[1].anchorage},
                            {u"사선 보강근 :"_s, rows_[2].size, rows_[2].count, rows_[2].anchorage}}),
                      Stretch()}));

    // `clicked` comes from the user's click and not from `setCheckState`, so filling the panel
    // does not report a change. `activated` of the lists below behaves the same way.
    for (QCheckBox* box : switches_)
        connect(box, &QCheckBox::clicked, this, &CRbWallSubCrxDlg::OnChanged);
    for (QCheckBox* box : {xOn_, yOn_})
        connect(box, &QCheckBox::clicked, this, &CRbWallSubCrxDlg::OnChanged);
    for (const BarRow& row : rows_) {
        for (QComboBox* list : {row.size, row.count})
            connect(list, &QComboBox::activated, this, &CRbWallSubCrxDlg::OnChanged);
        // `editingFinished` also comes when an edit loses the focus, which can happen while the
        // panel is being filled; `filling_` catches that case.
        connect(row.anchorage, &QLineEdit::editingFinished, this, &CRbWallSubCrxDlg::OnChanged);
    }
    for (QLineEdit* edit : {xLength_, yLength_})
        connect(edit, &QLineEdit::editingFinished, this, &CRbWallSubCrxDlg::OnChanged);
}

void CRbWallSubCrxDlg::OnChanged()
{
    if (filling_)
        return;
    // The page shows the record again while it applies; an edit that loses the focus then waits.
    filling_ = true;
    emit Changed();
    filling_ = false;
}

void CRbWallSubCrxDlg::ShowSwitch(QCheckBox* box, int value, bool enable)
{
    // The third state is offered only for a mixed value, so that a box showing a plain 0 or 1
    // cannot be clicked into it.
    box->setTristate(value == kMixed);
    box->setCheckState(value == kMixed ? Qt::PartiallyChecked : IsOn(value) ? Qt::Checked : Qt::Unchecked);
    box->setEnabled(enable);
}

// The box and the edit show one number together. A length of 1200 gives a checked box and the text
// 1200, 0 an unchecked box and no text, and -1 a partially checked box and no text. The edit takes
// input only for a real length, so a length that is off must first be switched on by its box.
// Without bars on either side both controls are disabled.
void CRbWallSubCrxDlg::ShowLength(QCheckBox* box, QLineEdit* edit, int length, bool sidesOn, bool enable)
{
    box->setTristate(length == kMixed);
    box->setCheckState(length == kMixed ? Qt::PartiallyChecked : length > 0 ? Qt::Checked : Qt::Unchecked);
    box->setEnabled(enable && sidesOn);
    edit->setText(length >= 1 ? QString::number(length) : QString());
    edit->setEnabled(enable && sidesOn && length >= 1);
}

void CRbWallSubCrxDlg::ShowRow(const BarRow& row, const UcBarSize& bar, int count, int anchorage, bool on,
                               bool enable)
{
    // A diameter or a count of 0 is shown as blank, not as the digit.
    SetComboTextStarred(row.size, bar.diameter == 0 ? QString() : QString::number(bar.diameter));
    SetComboTextStarred(row.count, count == 0 ? QString() : QString::number(count));
    row.anchorage->setText(anchorage == kMixed ? QString() : QString::number(anchorage));
    row.size->setEnabled(on);
    row.count->setEnabled(on);
    row.anchorage->setEnabled(on && enable);
}

void CRbWallSubCrxDlg::ShowOpeningBars(int door, const WallJunctionBars& bars, bool enable)
{
    filling_ = true;
    door_ = door;
    for (std::size_t i = 0; i < switches_.size(); ++i)
        ShowSwitch(switches_[i], bars[kSwitchValues[i]], enable);
    // One side is enough to open the row, since both sides share the size, the count, the
    // anchorage and the fixed length.
    const bool horzOn = IsOn(bars[Bars::kTop]) || IsOn(bars[Bars::kBottom]);
    const bool vertOn = IsOn(bars[Bars::kLeft]) || IsOn(bars[Bars::kRight]);
    const bool diagOn = IsOn(bars[Bars::kUpperDiagonals]) || IsOn(bars[Bars::kLowerDiagonals]);
    // The X length belongs to the horizontal bars and the Y length to the vertical ones; the
    // diagonals have no fixed length.
    ShowLength(xOn_, xLength_, bars[Bars::kXLength], horzOn, enable);
    ShowLength(yOn_, yLength_, bars[Bars::kYLength], vertOn, enable);
    const std::array rowOn{horzOn, vertOn, diagOn};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RowValues& v = kRowValues[i];
        ShowRow(rows_[i], bars.bars[v.bar], bars[v.count], bars[v.anchorage], rowOn[i], enable);
    }
    kind_->setText(door == 1 ? LabelText("  Door") : LabelText("  Wondow"));
    KeepShownNumbers(this);
    filling_ = false;
}

// `length` comes in with the record's old value, which decides whether the text counts. The text
// is read first and the box has the last word: 1200 with the box now unchecked becomes 0, whatever
// the edit still shows. At 0 with the box just checked the edit is still blank, so the length
// becomes 1000 without reading it. A partially checked box leaves a mixed -1 as it is.
void CRbWallSubCrxDlg::ReadLength(const QCheckBox* box, const QLineEdit* edit, int& length)
{
    if (length > 0)
        ReadWallField(edit, length);
    if (box->checkState() == Qt::Checked && length == 0)
        length = kSwitchedOnLength;
    else if (box->checkState() == Qt::Unchecked)
        length = 0;
}

// A list text without a leading number leaves the record's value, so a size or count shown blank
// is not overwritten.
void CRbWallSubCrxDlg::ReadRow(const BarRow& row, UcBarSize& bar, int& count, int& anchorage)
{
    // The size and the count are chosen from their lists.
    if (const std::optional<int> size = ReadLeadingInt(GetComboTextUnstarred(row.size)))
        bar.diameter = *size;
    if (const std::optional<int> n = ReadLeadingInt(GetComboTextUnstarred(row.count)))
        count = *n;
    ReadWallField(row.anchorage, anchorage);
}

// The size and count lists are left out, because they report through `activated` and not by losing
// the focus.
std::vector<QWidget*> CRbWallSubCrxDlg::NumberEdits() const
{
    std::vector<QWidget*> edits{xLength_, yLength_};
    for (const BarRow& row : rows_)
        edits.push_back(row.anchorage);
    return edits;
}

// `bars` must already hold the values that were shown: undecided controls are skipped, and
// `ReadLength` needs the old length to tell a box just switched on from one that was on before.
void CRbWallSubCrxDlg::ReadOpeningBars(WallJunctionBars& bars) const
{
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        const Qt::CheckState state = switches_[i]->checkState();
        // Writing 0 or 1 here would give openings that differ the same setting.
        if (state != Qt::PartiallyChecked)
            bars[kSwitchValues[i]] = state == Qt::Checked ? 1 : 0;
    }
    ReadLength(xOn_, xLength_, bars[Bars::kXLength]);
    ReadLength(yOn_, yLength_, bars[Bars::kYLength]);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RowValues& v = kRowValues[i];
        ReadRow(rows_[i], bars.bars[v.bar], bars[v.count], bars[v.anchorage]);
    }
}

} // namespace kestrane
