/*
 * Builds the cover edits and option combos and moves their values between the controls and a wall.
 * A value that differs across the selection is shown as an empty control, and an empty control
 * reads back as no value, so showing and reading again leaves such a field alone. The object only
 * fills and reads; the page or dialog that owns it decides when to do so and lays out the two
 * blocks.
 */
#include "members/wall/ui/wall_horz_options.h"

#include "base/mixed_value.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/link/order_length_box.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_option_pictures.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kOther = u"Other"_s;
const QString kOrderLengthCaption = u"주문길이 :"_s;
const QSize kCoverPictureSize(220, 90);
constexpr int kCoverCharacters = 5;

const QStringList kOrderLengths = {kOther,    u"6000"_s,  u"7000"_s,  u"8000"_s,
                                   u"9000"_s, u"10000"_s, u"11000"_s, u"12000"_s};
const QStringList kExtraRows = {u"0"_s, u"1"_s, u"2"_s, u"3"_s};
const QStringList kShortLengths = {u"0"_s, u"10"_s, u"50"_s, u"100"_s, u"357"_s, u"500"_s, u"1000"_s};

// With no item selected the combo's text is empty, which ReadValue turns back into no value.
void SelectValue(QComboBox* combo, int value)
{
    if (value == kMixedValue)
        combo->setCurrentIndex(-1);
    else
        SelectComboString(combo, QString::number(value));
}

// Empty text, "Other" and text that is no number give nothing, so the caller leaves the wall's
// field as it is.
std::optional<int> ReadValue(const QComboBox* combo)
{
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty() || text == kOther || !IsNumberText(text))
        return std::nullopt;
    return ParseInt(text);
}

/// A cover in whole millimetres; an empty edit keeps the wall's value, as the blank of covers that differ.
constexpr NumberRule kCoverRule = MayBeEmpty(Whole(number_rules::kLength));

} // namespace

WallHorzOptions::WallHorzOptions(QWidget* owner)
    : QObject(owner), owner_(owner),
      picture_(MakePicture("coverPicture", DrawWallCoverPlanPicture(kCoverPictureSize))),
      orderLength_(MakeList("orderLength", kOrderLengths)),
      shortLength_(MakeList("shortLength", kShortLengths)), extraRows_(MakeList("extraRows", kExtraRows))
{
    // The names follow the order of `Cover`, since the same index picks the edit and its name.
    constexpr std::array<const char*, 4> kNames{"innerCover", "outerCover", "startCover", "endCover"};
    for (std::size_t i = 0; i < covers_.size(); ++i) {
        covers_[i] = MakeEdit(kNames[i], kCoverCharacters);
        covers_[i]->setAlignment(Qt::AlignCenter);
        MarkNumberField(covers_[i], kCoverRule);
    }
}

// The edits sit round the picture as the covers lie in plan: outer above, inner below, start at
// the left and end at the right.
LayoutItem WallHorzOptions::CoverBlock() const
{
    auto* grid = new QGridLayout;
    grid->addWidget(covers_[Outer], 0, 1, Qt::AlignHCenter);
    grid->addWidget(covers_[Start], 1, 0, Qt::AlignVCenter);
    grid->addWidget(picture_, 1, 1);
    grid->addWidget(covers_[End], 1, 2, Qt::AlignVCenter);
    grid->addWidget(covers_[Inner], 2, 1, Qt::AlignHCenter);
    return grid;
}

LayoutItem WallHorzOptions::OptionBlock() const
{
    return Form({{kOrderLengthCaption, orderLength_},
                 {u"단척 (이음구간) :"_s, shortLength_},
                 {u"단수추가 :"_s, extraRows_}});
}

void WallHorzOptions::ShowCovers(RbWall& wall)
{
    // The stored field only tells whether the covers differ. The number shown comes from the
    // wall's getter, which is passed as a function so that it is not called for a mixed value.
    const auto show = [](QLineEdit* edit, int stored, const std::function<int()>& resolved) {
        edit->setText(stored == kMixedValue ? QString() : QString::number(resolved()));
    };
    show(covers_[Inner], wall.faceCover1, [&] { return wall.GetFaceCover(1); });
    show(covers_[Outer], wall.faceCover0, [&] { return wall.GetFaceCover(0); });
    show(covers_[Start], wall.endCoverStart, [&] { return wall.GetEndCover(-1); });
    show(covers_[End], wall.endCoverEnd, [&] { return wall.GetEndCover(1); });
}

// The results have the indices of `Cover`, so values[Start] belongs to the start cover.
std::array<std::optional<int>, 4> WallHorzOptions::ReadCovers() const
{
    std::array<std::optional<int>, 4> values;
    for (std::size_t i = 0; i < covers_.size(); ++i)
        values[i] = ReadWholeField(covers_[i]);
    return values;
}

void WallHorzOptions::SetCoversEditable(bool editable)
{
    for (QLineEdit* edit : covers_)
        SetEditEditable(edit, editable);
}

void WallHorzOptions::ShowOptions(const RbWall& wall)
{
    // Holds back the combos' signals until the function ends, so that showing a wall is not taken
    // for a choice by the user.
    const QSignalBlocker a(orderLength_), b(shortLength_), c(extraRows_);
    SelectValue(orderLength_, wall.horzOrderLength);
    SelectValue(shortLength_, wall.horzShortLength);
    SelectValue(extraRows_, wall.horzExtraRows);
}

void WallHorzOptions::ReadOptions(RbWall& wall) const
{
    if (const auto value = ReadValue(orderLength_))
        wall.horzOrderLength = *value;
    if (const auto value = ReadValue(shortLength_))
        wall.horzShortLength = *value;
    if (const auto value = ReadValue(extraRows_))
        wall.horzExtraRows = *value;
}

bool WallHorzOptions::RunOrderLengthInput(int current)
{
    if (orderLength_->currentText() != kOther)
        return false;
    // The old value is selected before asking, so Cancel has nothing to undo. Signals stay blocked
    // for the new selection too: the caller has to store the length itself when this returns true.
    const QSignalBlocker blocker(orderLength_);
    SelectValue(orderLength_, current);
    // With a mixed value there is no single length to start from, so the question opens without
    // one.
    const std::optional<int> value = AskOrderLength(
        kOrderLengthCaption, current == kMixedValue ? std::nullopt : std::optional(current), owner_);
    if (value)
        SelectComboString(orderLength_, QString::number(*value));
    return value.has_value();
}

} // namespace kestrane
