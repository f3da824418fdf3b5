/*
 * Translates a member's own Fck between its stored number, where 0 means "Auto", and the text
 * shown in a combo box. FillMemberFckList sets the choices, ShowMemberFck selects the stored value
 * and TakeMemberFck turns the choice back into a number.
 */
#include "dialogs/object-manager/member_fck_list.h"

#include "base/field_ranges.h"
#include "base/mixed_value.h"
#include "base/number_parse.h"
#include "model/qo_object.h"
#include "widgets/dialogs/input_box.h"

#include <QComboBox>
#include <QLabel>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kAuto = u"Auto"_s;
const QString kOther = u"Other"_s;
constexpr double kMinFck = 0.1;
constexpr double kMaxFck = field_ranges::kMostFck;

} // namespace

void FillMemberFckList(QComboBox* list, const QStringList& strengths)
{
    list->clear();
    list->addItems({kAuto, kOther});
    list->addItems(strengths);
}

void ShowMemberFck(QComboBox* list, QLabel* note, int ownFck, bool scanMode, const MemberList* members)
{
    if (ownFck == kMixedValue) {
        // With no current item the text is empty, which TakeMemberFck returns as nothing chosen.
        list->setCurrentIndex(-1);
    } else if (ownFck == 0) {
        list->setCurrentText(kAuto);
    } else {
        const QString text = QString::number(ownFck);
        // A list that is not editable ignores unknown text, so an own value of 33 missing from the
        // strengths is added before it is selected.
        if (list->findText(text) < 0)
            list->addItem(text);
        list->setCurrentText(text);
    }
    if (ownFck != 0 || scanMode || !members || members->IsEmpty())
        note->setText(u"(MPa)"_s);
    else
        note->setText(u"(%1 MPa)"_s.arg((*members)[0]->GetFck()));
}

std::optional<int> TakeMemberFck(QComboBox* list, const QString& caption, int current)
{
    const QString fck = list->currentText();
    if (fck == kAuto)
        return 0;
    if (fck == kOther)
        return PromptComboOtherValue(list, caption, current, kMinFck, kMaxFck);
    if (fck.isEmpty())
        return std::nullopt;
    return ParseInt(fck);
}

} // namespace kestrane
