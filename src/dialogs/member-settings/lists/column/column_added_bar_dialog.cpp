/*
 * Keeps the answer in length_ and spacing_ and lets the two lists mirror them: ShowLength turns
 * length_ into a list entry, and StoreControls reads the chosen entries back. The length list
 * holds Other at 0, the codes at 1 to 4 and, once ShowLength has met a plain number, that number
 * at 5. The members change as soon as an entry is chosen, so the caller may use them only after
 * the dialog was accepted.
 */
#include "dialogs/member-settings/lists/column/column_added_bar_dialog.h"

#include "base/names.h"
#include "base/program_caption.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kCaption = u"덧살 보강근"_s;
/// In the order of the list, after "Other".
constexpr std::array kLengthCodes = {kNormalAnchorageCode, kTopAnchorageCode, kNormalLapCode, kTopLapCode};
constexpr int kFirstCodeEntry = 1;
/// The entry that shows a length in millimetres, after the codes.
constexpr int kNumberEntry = kFirstCodeEntry + static_cast<int>(kLengthCodes.size());
/// A leg longer than a stock bar cannot be cut.
constexpr int kLongestLeg = 99999;
constexpr int kFewestSpacing = 50;
constexpr int kMostSpacing = 475;
constexpr int kSpacingStep = 25;
const QString kRangeRefusal = u"Be valid input range!"_s;
const QSize kPictureSize(180, 120);

/// A corner of the column with the added bar along its face: the bar's legs and its spacing.
QPixmap DrawAddedBarPicture()
{
    QPixmap picture(kPictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawLine(20, 100, 160, 100);
    painter.drawLine(20, 100, 20, 20);
    painter.setPen(QPen(Qt::red, 2));
    // Each bar is a U, 20 wide and open at the top. The bars start 40 apart, which the blue line
    // from 50 to 90 marks as the spacing, while the blue line at x = 40 measures the leg.
    for (const int x : {50, 90, 130})
        painter.drawPolyline(
            QPolygon({QPoint(x, 30), QPoint(x, 90), QPoint(x + 20, 90), QPoint(x + 20, 30)}));
    painter.setPen(QPen(Qt::blue, 1));
    painter.drawLine(40, 30, 40, 90);
    painter.drawText(QRect(26, 50, 14, 20), Qt::AlignCenter, u"L"_s);
    painter.drawLine(50, 20, 90, 20);
    painter.drawText(QRect(50, 4, 40, 16), Qt::AlignCenter, u"@"_s);
    return picture;
}

QComboBox* MakeLengthList()
{
    QStringList entries{kOtherEntry};
    for (const int code : kLengthCodes)
        entries << FormatLapLength(code);
    return MakeList("length", entries);
}

} // namespace

CSetMbColumnUMainDlg::CSetMbColumnUMainDlg(int length, int spacing, std::optional<QPoint> at, QWidget* parent)
    : FormDialog(kCaption, parent), length_(length), spacing_(spacing), at_(at),
      picture_(MakeLabel("picture")), lengthList_(MakeLengthList()),
      spacingList_(MakeNumberList("spacing", Steps(kFewestSpacing, kMostSpacing, kSpacingStep)))
{
    picture_->setPixmap(DrawAddedBarPicture());
    picture_->setAlignment(Qt::AlignCenter);
    SetContent(Column({picture_, Form({{u"길이 :"_s, lengthList_}, {u"간격 :"_s, spacingList_, u"mm"_s}})}));
    // activated reports only the user's choices, so the selections that ShowLength and
    // OnInitDialog make in code do not trigger these handlers.
    connect(lengthList_, &QComboBox::activated, this, &CSetMbColumnUMainDlg::OnLengthChosen);
    connect(spacingList_, &QComboBox::activated, this, &CSetMbColumnUMainDlg::StoreControls);
}

void CSetMbColumnUMainDlg::OnInitDialog()
{
    ShowLength();
    SetListValue(spacingList_, spacing_);
    if (at_)
        move(*at_);
    else
        CentreWindow(GetOwnerRect(*this), *this);
}

bool CSetMbColumnUMainDlg::Validate()
{
    StoreControls();
    return true;
}

void CSetMbColumnUMainDlg::ShowLength()
{
    // A number entry left by an earlier call goes first, so the list holds at most one of them.
    if (lengthList_->count() > kNumberEntry)
        lengthList_->removeItem(kNumberEntry);
    // The codes are compared before the plain number, so a length equal to a code shows as that
    // code. A length of 0 or less that is no code ends with nothing selected.
    for (int i = 0; i < static_cast<int>(kLengthCodes.size()); ++i) {
        if (kLengthCodes[i] == length_) {
            lengthList_->setCurrentIndex(kFirstCodeEntry + i);
            return;
        }
    }
    if (length_ > 0) {
        lengthList_->addItem(QString::number(length_));
        lengthList_->setCurrentIndex(kNumberEntry);
        return;
    }
    lengthList_->setCurrentIndex(-1);
}

void CSetMbColumnUMainDlg::OnLengthChosen()
{
    if (lengthList_->currentIndex() == 0) {
        // A length that is not positive is not offered as the starting number. If the question is
        // cancelled, length_ is unchanged and ShowLength moves the selection from Other back to
        // the entry that fits it.
        const std::optional<int> proposal = length_ > 0 ? std::optional(length_) : std::nullopt;
        if (const std::optional<int> number =
                AskNumberInRange(this, kOtherEntry, proposal, 1, kLongestLeg, kRangeRefusal))
            length_ = *number;
        ShowLength();
    }
    StoreControls();
}

void CSetMbColumnUMainDlg::StoreControls()
{
    const int entry = lengthList_->currentIndex();
    // Entry 3 stands for kLengthCodes[2]. With nothing selected the index is -1 and length_ keeps
    // its value.
    if (entry >= kFirstCodeEntry && entry < kNumberEntry)
        length_ = kLengthCodes[entry - kFirstCodeEntry];
    if (const std::optional<int> spacing = GetListValue(spacingList_))
        spacing_ = *spacing;
}

} // namespace kestrane
