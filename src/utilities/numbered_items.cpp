/*
 * Numbers the labels from 1 in the order given and fills both lists in one pass, so an index means
 * the same item in each.
 */
#include "utilities/numbered_items.h"

namespace kestrane {

NumberedItems::NumberedItems(std::initializer_list<QString> labels)
{
    int number = 0;
    for (const QString& label : labels) {
        const QString keyword = QStringLiteral("%1.").arg(++number);
        keywords_.append(keyword);
        items_.append(keyword + u' ' + label);
    }
}

QString NumberedItems::PromptKeywords() const
{
    return QStringLiteral(" |") + keywords_.join(u' ');
}

} // namespace kestrane
