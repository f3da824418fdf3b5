/*
 * Builds the form for one order-length set and turns its state into a WovJOHAPDATA. The
 * constructor copies the edited set into result_, or starts an empty one, and the grade list and
 * size buttons take their first state from that copy. Edits then live in the widgets alone:
 * result_ changes only in Validate, once the lengths have been parsed.
 */
#include "nesting/ui/size_dialog.h"

#include "nesting/language.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

// allMode_ is set only for an edited set without keys. A new set has no keys either, but its user
// must still pick sizes.
CRebarSizeDlg::CRebarSizeDlg(WovStandard standard, std::vector<int> sizes, const WovJOHAPDATA* edited,
                             QWidget* parent)
    : FormDialog(Say("Set Order Length"), parent), sizes_(std::move(sizes)),
      allMode_(edited && edited->keys.empty()), result_(edited ? *edited : WovJOHAPDATA{.lengths = {}}),
      lengths_(MakeEdit("lengths", 0)), grade_(MakeList("grade"))
{
    FillGrades(standard);
    lengths_->setText(FormatLengths(result_.lengths, false));
    SetContent(Column(
        {Group(Say(u"장대 철근길이 (M)", u"Order Length (M)"), Row({Grow(lengths_), Say("ex) 8,10,12")})),
         Group(Say(u"철근강종", u"Grade"), grade_),
         Group(Say(u"철근규격", u"Rebar Size"), MakeSizeButtons())}));
    OkButton()->setText(Say(u"확인", u"&Ok"));
    CancelButton()->setText(Say(u"취소", u"&Cancel"));
    connect(lengths_, &QLineEdit::textChanged, this, &CRebarSizeDlg::UpdateOkButton);
    // The text was set before the signal was connected, so the first state is worked out by hand.
    // A new set starts with no size checked and thus with OK disabled.
    UpdateOkButton();
}

/// A name stands for the code under which the import files it, so that the set finds its bars.
void CRebarSizeDlg::FillGrades(WovStandard standard)
{
    grade_->addItem(Say(u"전체", u"All"), WovBarKey::kAnyGrade);
    if (allMode_)
        return;
    const QStringList names = standard == WovStandard::JIS
                                  ? QStringList{u"SD295"_s, u"SD390"_s, u"SD490"_s}
                                  : QStringList{u"SD300"_s, u"SD400"_s, u"SD500"_s, u"SD600"_s};
    for (const QString& name : names)
        grade_->addItem(name, ParseGrade(name));

    // The first key speaks for the whole set, as Collect gives all keys the same grade.
    const int grade = result_.keys.empty() ? WovBarKey::kAnyGrade : result_.keys.front().grade;
    // A grade outside this standard's list is added, so that editing the set does not lose it.
    if (grade_->findData(grade) < 0)
        grade_->addItem(FormatGradeText(grade), grade);
    grade_->setCurrentIndex(grade_->findData(grade));
}

QLayout* CRebarSizeDlg::MakeSizeButtons()
{
    constexpr int kButtonsPerRow = 4;
    auto* layout = new QGridLayout;
    for (int i = 0; i < kSizeButtonCount; ++i) {
        const bool exists = i < std::ssize(sizes_);
        const QString title = exists ? FormatSizeText(sizes_[i]) : QString();
        QPushButton* button = MakeButton(qPrintable(title), title);
        layout->addWidget(button, i / kButtonsPerRow, i % kButtonsPerRow);
        button->setEnabled(exists);
        // Only buttons with a size are kept, and these come first, so sizeButtons_[i] belongs to
        // sizes_[i]. Collect relies on that.
        if (!exists)
            continue;
        button->setCheckable(true);
        button->setStyleSheet(
            u":checked { background: palette(highlight); color: palette(highlighted-text) }"_s);
        // Keys are matched by size alone, whatever their grade.
        button->setChecked(allMode_ || std::ranges::count(result_.keys, sizes_[i], &WovBarKey::size) > 0);
        // In the mode for all sizes, a click that unchecks a button is undone at once. setChecked
        // does not emit clicked, so the handler does not call itself.
        connect(button, &QPushButton::clicked, this, [this, button](bool checked) {
            button->setChecked(checked || allMode_);
            UpdateOkButton();
        });
        sizeButtons_.push_back(button);
    }
    return layout;
}

std::vector<WovBarKey> CRebarSizeDlg::Collect() const
{
    std::vector<WovBarKey> keys;
    for (std::size_t i = 0; i < sizeButtons_.size(); ++i) {
        if (sizeButtons_[i]->isChecked())
            keys.push_back(
                {grade_->currentData().value<std::int16_t>(), static_cast<std::int16_t>(sizes_[i])});
    }
    return keys;
}

void CRebarSizeDlg::UpdateOkButton()
{
    // This only asks whether something was entered; whether the lengths can be read is decided in
    // Validate.
    OkButton()->setEnabled(!lengths_->text().isEmpty() && (allMode_ || !Collect().empty()));
}

bool CRebarSizeDlg::Validate()
{
    const std::optional<std::vector<int>> lengths = ParseLengthList(lengths_->text());
    if (!lengths) {
        ShowWarning(this, {},
                    Say(u"장대 철근길이를 미터 단위로 입력하십시오. (예: 8,10,12)",
                        u"Enter the order lengths in metres, such as 8,10,12."));
        lengths_->setFocus();
        return false;
    }
    result_.lengths = *lengths;
    // The set for all sizes must stay without keys, though its buttons are all checked and Collect
    // would return one for each.
    if (!allMode_)
        result_.keys = Collect();
    return true;
}

} // namespace kestrane
