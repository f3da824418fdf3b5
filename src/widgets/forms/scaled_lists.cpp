/*
 * Keeps whole stored values behind decimal texts: an entry has the quotient as its text and the
 * stored value as its data. Scale and decimals are kept on the list itself as properties, so
 * showing and reading need nothing but the list.
 */
#include "widgets/forms/scaled_lists.h"

#include "base/number_parse.h"
#include "geometry/rounding.h"
#include "widgets/forms/controls.h"

namespace kestrane {
namespace {

constexpr const char* kScaleProperty = "scaledListScale";
constexpr const char* kDecimalsProperty = "scaledListDecimals";

QString FormatScaled(const QComboBox* list, int value)
{
    const int scale = list->property(kScaleProperty).toInt();
    const int decimals = list->property(kDecimalsProperty).toInt();
    // The cast keeps the fraction: 125 at scale 100 with 2 decimals gives "1.25".
    return QString::number(static_cast<double>(value) / scale, 'f', decimals);
}

} // namespace

QComboBox* MakeScaledList(const char* name, const std::vector<int>& values, int scale, int decimals)
{
    QComboBox* list = MakeList(name);
    list->setProperty(kScaleProperty, scale);
    list->setProperty(kDecimalsProperty, decimals);
    for (const int value : values)
        list->addItem(FormatScaled(list, value), value);
    return list;
}

void ShowScaled(QComboBox* list, int value)
{
    int index = list->findData(value);
    if (index < 0) {
        // Relies on ascending entries: 130 goes between 125 and 150.
        index = 0;
        while (index < list->count() && list->itemData(index).toInt() < value)
            ++index;
        list->insertItem(index, FormatScaled(list, value), value);
    }
    list->setCurrentIndex(index);
}

int ReadScaled(const QComboBox* list)
{
    // In an editable list the data may belong to an entry other than the typed text.
    if (const QVariant value = list->currentData(); value.isValid() && !list->isEditable())
        return value.toInt();
    const int scale = list->property(kScaleProperty).toInt();
    // Rounds because 1.15 * 100 falls just below 115 in binary.
    return RoundToInt(ParseDouble(list->currentText()) * scale);
}

} // namespace kestrane
