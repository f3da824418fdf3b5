/*
 * Edits the pour stages of the host's wall, writing each change straight into the wall. A change
 * of the list or of a height runs `OnChanged`, which applies the controls, fills them again from
 * the wall, redraws the preview and tells the parent. `loaded_` is false while the page itself
 * sets texts, so that these do not count as edits.
 */
#include "members/wall/ui/wall_pour_stage_page.h"

#include "base/number_format.h"
#include "base/number_rule.h"
#include "core/notices.h"
#include "members/wall/rb_wall.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <optional>
#include <utility>
#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Entry i stands for i + 1 stages; `Fill` and `ApplyControls` convert between index and count this
// way.
const QStringList kStageCounts = {u"전체타설"_s, u"2단계 타설"_s, u"3단계 타설"_s, u"4단계 타설"_s,
                                  u"5단계 타설"_s};

/// Whole millimetres, read by integer parsing.
constexpr NumberRule kStageHeightRule = Whole(number_rules::kLength);

} // namespace

CRbWallSub21Dlg::CRbWallSub21Dlg(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), count_(MakeList("stageCount", kStageCounts))
{
    constexpr std::array<const char*, kMostStages> kNames{"stage1", "stage2", "stage3", "stage4", "stage5"};
    auto* form = new QGridLayout;
    for (int i = 0; i < kMostStages; ++i) {
        heights_[i] = MakeEdit(kNames[i]);
        labels_[i] = new QLabel(u"%1차타설 높이 :"_s.arg(i + 1));
        heights_[i]->setAccessibleName(u"%1차타설 높이"_s.arg(i + 1));
        MarkNumberField(heights_[i], kStageHeightRule);
        form->addWidget(labels_[i], i + 1, 0);
        form->addWidget(heights_[i], i + 1, 1);
        // `textChanged` also follows from `setText`, so without the test `Fill` would start
        // `OnChanged` again.
        connect(heights_[i], &QLineEdit::textChanged, this, [this] {
            if (loaded_)
                OnChanged();
        });
    }
    form->addWidget(count_, 0, 0, 1, 2);
    setLayout(Column({Group(u"타설단계"_s, form), Stretch{}}));
    connect(count_, &QComboBox::activated, this, &CRbWallSub21Dlg::OnChanged);
}

void CRbWallSub21Dlg::Reload(bool)
{
    loaded_ = false;
    Fill();
    loaded_ = true;
}

void CRbWallSub21Dlg::Fill()
{
    const RbWall* wall = Wall();
    if (!wall)
        return;
    // The old value is put back at the end, since `Fill` runs both inside `Reload`, where it is
    // false, and after an edit, where it is true.
    const bool wasLoaded = std::exchange(loaded_, false);
    const int n = wall->GetTierCount();
    count_->setCurrentIndex(n - 1);
    // With three stages the first two heights can be edited, the third is shown but locked, and
    // the fourth and fifth are blank.
    for (int i = 0; i < kMostStages; ++i) {
        QLineEdit* edit = heights_[i];
        // The edit being typed into keeps what the user types.
        if (!edit->hasFocus())
            edit->setText(i < n ? FormatDouble(wall->GetTierHeight(i)) : QString());
        // The last stage and the missing ones take no input.
        SetEditEditable(edit, i < n - 1);
        labels_[i]->setEnabled(i == 0 || n >= i + 1);
    }
    loaded_ = wasLoaded;
}

void CRbWallSub21Dlg::ApplyControls()
{
    RbWall* wall = Wall();
    if (!wall)
        return;
    const int k = count_->currentIndex() + 1;
    // An unchanged count means that a height was edited, so only the heights before the last are
    // read. The last stage has no input of its own and is fitted after the others are set.
    if (k == wall->GetTierCount()) {
        // A height that is no size stays as typed and is refused on OK.
        for (int i = 0; i + 1 < k; ++i)
            if (const std::optional<int> height = ReadWholeField(heights_[i]))
                wall->SetTierHeight(i, *height);
        wall->FitLastTier();
        return;
    }
    // A new count needs the user's consent. Without a Yes the wall stays as it is and the list
    // goes back to the wall's count.
    if (AskConfirmation(this, Confirmation::ResetRebarForPour) == Answer::Yes)
        wall->SplitTiers(k);
    else
        count_->setCurrentIndex(wall->GetTierCount() - 1);
}

void CRbWallSub21Dlg::OnChanged()
{
    // The wrong texts and the old count must be taken first, because `ApplyControls` may change
    // the count and `Fill` writes over the texts.
    const std::vector<TypedText> typed = WrongTypedTexts({heights_.begin(), heights_.end()});
    const int stages = Wall() ? Wall()->GetTierCount() : 0;
    ApplyControls();
    Fill();
    // A new count gives every stage a new height; otherwise a wrong text is not written over.
    if (Wall() && Wall()->GetTierCount() == stages) {
        // Putting the texts back fires `textChanged`; with `loaded_` false this does not lead into
        // `OnChanged` again.
        const QScopedValueRollback quiet(loaded_, false);
        RestoreTypedTexts(typed);
    }
    Host().RedrawPreview();
    NotifyParentChanged();
}

} // namespace kestrane
