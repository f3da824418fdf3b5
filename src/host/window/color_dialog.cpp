/*
 * Builds a palette of checkable buttons, one for each table colour plus "by layer" and "by block",
 * all in one exclusive group whose button ids are the colour indices. A click stores its id at
 * once and shows it in the label. Cancelling doesn't restore the first index, so the caller has to
 * look at the dialog's result before using the choice.
 */
#include "host/window/color_dialog.h"

#include "host/database/entity.h"
#include "host/view/pen.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace drafter {
namespace {

constexpr int kSwatchSize = 20;
constexpr int kFirstHue = 10;
constexpr int kShadesPerHue = 10;
constexpr int kFirstGrey = 250;

/// Each hue is a column, its even shades above its odd ones; the named colours and greys come below.
QPoint CellOf(int index)
{
    // Indices 1 to 9 take columns 0 to 8 of the bottom row and 250 to 255 columns 10 to 15, which
    // leaves column 9 empty between them.
    if (index < kFirstHue || index >= kFirstGrey) {
        return {index < kFirstHue ? index - 1 : index - kFirstGrey + kFirstHue, kShadesPerHue + 1};
    }
    // The even shades 8, 6, 4, 2, 0 fill rows 0 to 4 and the odd ones 1 to 9 fill rows 5 to 9. So
    // 14 goes to column 0, row 2, and 17 to column 0, row 8.
    const int shade = index % kShadesPerHue;
    return {index / kShadesPerHue - 1,
            shade % 2 == 0 ? (kShadesPerHue - shade) / 2 - 1 : (kShadesPerHue + shade) / 2};
}

QAbstractButton* MakeSwatch(int index)
{
    auto* swatch = new QToolButton;
    swatch->setFixedSize(kSwatchSize, kSwatchSize);
    swatch->setToolTip(QString::number(index));
    swatch->setStyleSheet(
        u"QToolButton { background: %1; border: 1px solid gray; }"
        "QToolButton:checked { border: 3px double black; }"_s.arg(ScreenColor(index).name()));
    return swatch;
}

} // namespace

ColorDialog::ColorDialog(int initialIndex, QWidget* parent) : QDialog(parent), index_(initialIndex)
{
    setWindowTitle(u"색상 선택"_s);
    auto* choices = new QButtonGroup(this);
    const auto offer = [choices](QAbstractButton* button, int index) {
        button->setCheckable(true);
        choices->addButton(button, index);
        return button;
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    // Row 10 holds no swatch; it sets the bottom row apart from the hues.
    grid->setRowMinimumHeight(kShadesPerHue, kSwatchSize / 2);
    for (int index = 1; index < kColorByLayer; ++index) {
        grid->addWidget(offer(MakeSwatch(index), index), CellOf(index).y(), CellOf(index).x());
    }

    auto* chosen = new QLabel;
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(u"확인"_s, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(u"취소"_s, QDialogButtonBox::RejectRole);
    auto* row = new QHBoxLayout;
    row->addWidget(offer(new QPushButton(u"도면층별"_s), kColorByLayer));
    row->addWidget(offer(new QPushButton(u"블록별"_s), kColorByBlock));
    row->addWidget(chosen, 1);
    row->addWidget(buttons);
    // Adding the two layouts to this one makes the dialog the parent, and so the owner, of their
    // widgets.
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(row);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(choices, &QButtonGroup::idClicked, this, [this, chosen](int index) {
        index_ = index;
        chosen->setText(u"색상 번호: %1"_s.arg(index));
    });
    // Must follow the connections: a real click, unlike setChecked, emits idClicked and so fills
    // the label too. An index without a button leaves nothing checked.
    if (QAbstractButton* initial = choices->button(initialIndex)) {
        initial->click();
    }
}

} // namespace drafter
