/*
 * Ties a field to its number rule and reads it back into a stored value, which stays unchanged
 * when ReadWholeField yields no number.
 */
#include "members/wall/ui/wall_typed_numbers.h"

#include "widgets/forms/number_fields.h"

#include <QWidget>

#include <optional>

namespace kestrane {

void MarkWallField(QWidget* control, const NumberRule& rule, const QString& name)
{
    if (!name.isEmpty())
        control->setAccessibleName(name);
    MarkNumberField(control, rule);
}

void ReadWallField(const QWidget* control, int& value)
{
    if (const std::optional<int> number = ReadWholeField(control))
        value = *number;
}

} // namespace kestrane
