#include "shop/wall/ui/wall_dialog_values.h"

#include "shop/wall/spot_shape.h"

#include <QCheckBox>
#include <QLineEdit>

namespace kestrane {

std::optional<int> TextNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString NumberText(int value)
{
    return value == kSpotValueDiffers ? QString() : QString::number(value);
}

void ReadNumber(const QLineEdit* edit, int& value)
{
    if (const auto number = TextNumber(edit->text()))
        value = *number;
}

void ShowTristate(QCheckBox* box, int value, bool on)
{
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
