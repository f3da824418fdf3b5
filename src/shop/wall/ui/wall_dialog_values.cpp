/*
 * Moves numbers and flags between controls and stored values, where kSpotValueDiffers shows as an
 * empty field or a half-ticked box. Reading either back leaves the caller's value untouched, so an
 * unedited mixed value survives.
 */
#include "shop/wall/ui/wall_dialog_values.h"

#include "shop/wall/spot_shape.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

std::optional<int> TextNumber(const QString& text)
{
    bool ok = false;
    // The whole text must be an integer: " 12 " gives 12, while "12a" and "" give nothing.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<int> FieldNumber(const QWidget* control)
{
    if (NumberFieldRule(control) && !HoldsAllowedNumber(control))
        return std::nullopt;
    // For an editable list this is the typed text, not the chosen item.
    const auto* list = qobject_cast<const QComboBox*>(control);
    return TextNumber(list ? list->currentText() : GetCtrlText(control));
}

QString NumberText(int value)
{
    return value == kSpotValueDiffers ? QString() : QString::number(value);
}

void ReadNumber(const QLineEdit* edit, int& value)
{
    if (const auto number = FieldNumber(edit))
        value = *number;
}

void ShowTristate(QCheckBox* box, int value, bool on)
{
    // Without a mixed value, tristate is off, so clicks cannot bring back the partial state.
    box->setTristate(value == kSpotValueDiffers);
    box->setCheckState(value == kSpotValueDiffers ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
}

bool IsMixed(const QCheckBox* box)
{
    return box->checkState() == Qt::PartiallyChecked;
}

void ReadCheck(const QCheckBox* box, int& value, int on)
{
    if (!IsMixed(box))
        value = box->isChecked() ? on : 0;
}

} // namespace kestrane
