#include "widgets/forms/closing_fields.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace kestrane {

namespace {

template <typename Field>
void Quiet(QWidget& window)
{
    for (Field* field : window.findChildren<Field*>())
        field->blockSignals(true);
}

} // namespace

void QuietClosingFields(QWidget& window)
{
    // The line edits include those of the editable lists and of the spin boxes.
    Quiet<QLineEdit>(window);
    Quiet<QAbstractSpinBox>(window);
}

} // namespace kestrane
