/*
 * Fills, shows and reads an editable list that holds "Auto" or a number. HoldsWrongHeight is the
 * shared check: ShowHeight leaves a refused text alone, and ReadHeightInto takes nothing from it.
 */
#include "widgets/controls/height_list.h"

#include "base/number_parse.h"
#include "widgets/forms/number_fields.h"

#include <QComboBox>

namespace kestrane {

using namespace Qt::StringLiterals;

const QString kAutoHeight = u"Auto"_s;

void FillHeight(QComboBox* list, int value)
{
    list->clear();
    list->addItems({kAutoHeight, QString::number(value)});
}

void ShowHeight(QComboBox* list, bool automatic, int value)
{
    if (HoldsWrongHeight(list))
        return;
    if (automatic) {
        list->setCurrentText(kAutoHeight);
        return;
    }
    const QString text = QString::number(value);
    // Adds the number only once, so showing the same height again makes no duplicate.
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

std::optional<int> ReadHeight(const QComboBox* list)
{
    const QString text = list->currentText().trimmed();
    if (text.isEmpty() || text == kAutoHeight)
        return std::nullopt;
    return ParseInt(text);
}

bool HoldsWrongHeight(const QComboBox* list)
{
    const QString text = list->currentText();
    // A rule set on the list itself wins over the common one.
    const NumberRule rule = NumberFieldRule(list).value_or(kHeightListRule);
    return text.trimmed() != kAutoHeight && !IsAllowedNumberText(text, rule);
}

} // namespace kestrane
