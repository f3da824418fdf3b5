/*
 * Edits the coupler at each end of a bar, the lap bars beside it and the least length beyond it.
 * The dialog's public values are the state: ShowValues puts them into the controls and ReadValues
 * takes them back, on a click of 1X or 2X and when the input is validated. In the compact form the
 * coupler kinds are only shown, and the least length is hidden and not read.
 */
#include "shop/area/ui/coupler_dialog.h"

#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/window_tools.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The code holds the kind at the start in its tens and the kind at the end in its ones: 23 is kind
// 2 at the start and kind 3 at the end.
constexpr int kKindDigit = 10;
const std::vector<int> kMinEndLengths{300, 500, 700, 1000};
const QSize kLapPictureSize(150, 54);
const QSize kMinEndPictureSize(150, 40);
constexpr QColor kSteel(70, 70, 70);
constexpr QColor kCoupler(240, 170, 60);
constexpr QColor kLapBar(200, 40, 40);

// The box is centred on the point and 20 wide, so measures beside it start at least 10 away from
// x.
void DrawCouplerAt(QPainter& painter, double x, double y)
{
    painter.setPen(kSteel);
    painter.setBrush(kCoupler);
    painter.drawRect(QRectF(x - 10, y - 6, 20, 12));
}

/// Two bars meet in a coupler; the lap bars on either side are what "좌측" and "우측" add.
QPixmap DrawLapPicture()
{
    return DrawPicture(kLapPictureSize, [](QPainter& painter) {
        painter.fillRect(QRect({}, kLapPictureSize), Qt::white);
        const double y = kLapPictureSize.height() / 2.0;
        const double middle = kLapPictureSize.width() / 2.0;
        painter.fillRect(QRectF(6, y - 2, kLapPictureSize.width() - 12, 4), kSteel);
        DrawCouplerAt(painter, middle, y);
        painter.setPen(QPen(kLapBar, 3));
        // The coupler covers 65 to 85 around the middle at 75; the lap bars run from 20 to 61 and
        // from 89 to 130, which leaves a gap of 4 on either side.
        painter.drawLine(QPointF(20, y + 12), QPointF(middle - 14, y + 12));
        painter.drawLine(QPointF(middle + 14, y + 12), QPointF(kLapPictureSize.width() - 20, y + 12));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, middle, y - 8), Qt::AlignCenter, u"좌측"_s);
        painter.drawText(QRectF(middle, 0, middle, y - 8), Qt::AlignCenter, u"우측"_s);
    });
}

/// The bar beyond a coupler is at least CL long.
QPixmap DrawMinEndPicture()
{
    return DrawPicture(kMinEndPictureSize, [](QPainter& painter) {
        painter.fillRect(QRect({}, kMinEndPictureSize), Qt::white);
        const double y = 14;
        const double right = kMinEndPictureSize.width() - 10.0;
        painter.fillRect(QRectF(10, y - 2, right - 10, 4), kSteel);
        DrawCouplerAt(painter, 40, y);
        painter.setPen(Qt::blue);
        // CL is measured from the coupler's right edge, 40 + 10 = 50, to the end of the bar at
        // 140.
        painter.drawLine(QPointF(50, y + 14), QPointF(right, y + 14));
        painter.drawLine(QPointF(50, y + 10), QPointF(50, y + 18));
        painter.drawLine(QPointF(right, y + 10), QPointF(right, y + 18));
        painter.drawText(QRectF(50, y + 14, right - 50, 14), Qt::AlignCenter, u"CL"_s);
    });
}

// A lap that is not offered only disables the box and leaves its mark alone. The third state
// exists only for a mixed lap; otherwise a click can just switch between on and off.
void ShowLap(QCheckBox* box, int lap)
{
    box->setEnabled(lap != kLapNotOffered);
    if (lap == kLapNotOffered)
        return;
    box->setTristate(lap == kLapMixed);
    box->setCheckState(lap == kLapMixed ? Qt::PartiallyChecked : lap != 0 ? Qt::Checked : Qt::Unchecked);
}

// A box still partly checked keeps the mixed value, so the differing laps are not levelled unless
// the user decides. A decided box gives 1 or 0.
int ReadLap(const QCheckBox* box, int lap)
{
    if (lap == kLapNotOffered || box->checkState() == Qt::PartiallyChecked)
        return lap;
    return box->isChecked() ? 1 : 0;
}

} // namespace

CShopCouplerDlg::CShopCouplerDlg(QWidget* parent)
    : FormDialog(u"커플러 설정"_s, parent), start_(Make<CCouplerCombo>("start")),
      end_(Make<CCouplerCombo>("end")), one_(MakeRadio("one", u"1X"_s)), two_(MakeRadio("two", u"2X"_s)),
      left_(MakeCheck("left", u"좌측"_s)), right_(MakeCheck("right", u"우측"_s)),
      lapPicture_(MakePicture("lapPicture", DrawLapPicture())),
      minEndLabel_(MakeLabel("minEndLabel", u"커플러 단부 최소길이"_s)),
      minEndPrefix_(MakeLabel("minEndPrefix", u"CL="_s)),
      minEndList_(Editable(MakeNumberList("minEnd", kMinEndLengths))),
      minEndPicture_(MakePicture("minEndPicture", DrawMinEndPicture()))
{
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(one_);
    kinds->addButton(two_);
    SetContent(Column(
        {Group(u"커플러 타입"_s, Form({{u"시점 :"_s, start_, one_}, {u"끝점 :"_s, end_, two_}})),
         Group(u"설정"_s,
               Column({Row({u"단부 겹이음 처리"_s, left_, right_, Stretch()}), lapPicture_, minEndLabel_,
                       Row({minEndPrefix_, minEndList_, Stretch()}), minEndPicture_}))}));
    minEndList_->setAccessibleName(u"커플러 단부 최소길이"_s);
    MarkNumberField(minEndList_, Whole(number_rules::kNotNegative));
    // `clicked` is not sent by setChecked, so ShowValues can set the buttons without coming back
    // into SetCode.
    connect(one_, &QRadioButton::clicked, this, [this] { SetCode(kOneCouplerCode); });
    connect(two_, &QRadioButton::clicked, this, [this] { SetCode(kTwoCouplersCode); });
}

void CShopCouplerDlg::OnInitDialog()
{
    // The lists must be filled before ShowValues, which selects their items by index.
    if (!IsCompact()) {
        start_->Fill(CouplerEnd::Start);
        end_->Fill(CouplerEnd::End);
    }
    for (QWidget* part :
         std::initializer_list<QWidget*>{minEndLabel_, minEndPrefix_, minEndList_, minEndPicture_})
        part->setVisible(!IsCompact());
    ShowValues();
}

void CShopCouplerDlg::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // A null point, which for QPoint is (0, 0), means that no place was given. The size is settled
    // first, because placing the frame above a point depends on its height.
    if (IsCompact() && !position.isNull()) {
        adjustSize();
        MoveWindowFrameAbove(*this, position);
    }
}

void CShopCouplerDlg::ShowValues()
{
    one_->setAutoExclusive(false);
    two_->setAutoExclusive(false);
    one_->setChecked(code == kOneCouplerCode);
    two_->setChecked(code == kTwoCouplersCode);
    one_->setAutoExclusive(true);
    two_->setAutoExclusive(true);
    if (IsCompact()) {
        start_->ShowSingle(CouplerEnd::Start, code / kKindDigit % kKindDigit);
        end_->ShowSingle(CouplerEnd::End, code % kKindDigit);
    } else {
        // The digit of the kind is also the index of its item, so the order of the items fixes the
        // meaning of the code.
        start_->setCurrentIndex(code / kKindDigit % kKindDigit);
        end_->setCurrentIndex(code % kKindDigit);
    }
    ShowLap(left_, leftLap);
    ShowLap(right_, rightLap);
    minEndList_->setEnabled(!IsCompact());
    if (!IsCompact())
        SetListValue(minEndList_, minEnd);
}

void CShopCouplerDlg::ReadValues()
{
    if (!IsCompact()) {
        const int startKind = start_->currentIndex();
        const int endKind = end_->currentIndex();
        // A list without a current item gives -1 and keeps its digit. Each step replaces one digit
        // only: code 12 with start 3 becomes 3 * 10 + 2 = 32, and with end 1 then 32 / 10 * 10 + 1
        // = 31.
        if (startKind >= 0)
            code = startKind * kKindDigit + code % kKindDigit;
        if (endKind >= 0)
            code = code / kKindDigit * kKindDigit + endKind;
    }
    leftLap = ReadLap(left_, leftLap);
    rightLap = ReadLap(right_, rightLap);
    // A refused or unreadable length leaves the previous one in place.
    if (minEndList_->isEnabled() && HoldsAllowedNumber(minEndList_))
        minEnd = GetListValue(minEndList_).value_or(minEnd);
}

void CShopCouplerDlg::SetCode(int newCode)
{
    // Read first, because ShowValues rewrites all the controls and would otherwise undo laps and a
    // length not yet taken over. The code read from the lists is then replaced.
    ReadValues();
    code = newCode;
    ShowValues();
}

// At least one end needs a coupler: 10 and 1 pass, 0 does not. The values have been taken over by
// then, even when the answer is false.
bool CShopCouplerDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    ReadValues();
    return code % kKindDigit != 0 || code / kKindDigit % kKindDigit != 0;
}

// The button's lower right corner in screen coordinates.
QPoint GetBesideButtonPoint(const QWidget& button)
{
    return button.mapToGlobal(QPoint(button.width(), button.height()));
}

} // namespace kestrane
