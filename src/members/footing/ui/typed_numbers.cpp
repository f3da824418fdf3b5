/*
 * Searches a page's line edits, nested ones included, for typed text that breaks a number rule.
 */
#include "members/footing/ui/typed_numbers.h"

#include "widgets/forms/number_fields.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace kestrane {

bool HoldsWrongTypedNumber(const QWidget& page)
{
    const QList<QLineEdit*> edits = page.findChildren<QLineEdit*>();
    return std::ranges::any_of(edits, [](const QLineEdit* edit) {
        // An editable combo box is the parent of its line edit, and the rule is looked up on the
        // box.
        auto* list = qobject_cast<const QComboBox*>(edit->parentWidget());
        const QWidget* field = list ? static_cast<const QWidget*>(list) : edit;
        return edit->isModified() && NumberFieldRule(field) && !HoldsAllowedNumber(field);
    });
}

} // namespace kestrane
