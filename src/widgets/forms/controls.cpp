/*
 * Builds named controls and gives combo boxes one integer value to read and write. A choice list
 * keeps its numbers as item data; a plain list keeps none, so its index is the value; a number
 * list also remembers its text pattern as a property. GetListValue and SetListValue tell the kinds
 * apart by these marks, and WithOther uses both to replace the "Other" entry with a number that
 * the user gives.
 */
#include "widgets/forms/controls.h"

#include "base/number_parse.h"
#include "platform/strings.h"
#include "widgets/controls/picture_combos.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/number_fields.h"

namespace kestrane {
namespace {

constexpr char kNumberFormat[] = "numberFormat";
constexpr int kEditPadding = 14;
const QString kPlaceholder = u"%1"_s;

} // namespace

QLabel* MakeLabel(const char* name, const QString& text)
{
    auto* label = Make<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakePicture(const char* name, const QPixmap& picture)
{
    auto* label = Make<QLabel>(name);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(picture);
    return label;
}

QLineEdit* MakeEdit(const char* name, int characters)
{
    auto* edit = Make<QLineEdit>(name);
    if (characters > 0)
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u'0') * characters + kEditPadding);
    return edit;
}

QCheckBox* MakeCheck(const char* name, const QString& text)
{
    return Make<QCheckBox>(name, text);
}

QRadioButton* MakeRadio(const char* name, const QString& text)
{
    return Make<QRadioButton>(name, text);
}

QPushButton* MakeButton(const char* name, const QString& text)
{
    auto* button = Make<QPushButton>(name, text);
    // Buttons in a QDialog are auto-default otherwise, and the focused one would take over the
    // part of the default button.
    button->setAutoDefault(false);
    return button;
}

QComboBox* MakeList(const char* name, const QStringList& entries)
{
    // Made without choices so that the entries carry no item data, which is what makes their index
    // count as the value.
    QComboBox* list = MakeChoiceList(name, {});
    list->addItems(entries);
    return list;
}

QComboBox* MakeChoiceList(const char* name, const std::vector<Choice>& choices)
{
    auto* list = Make<CComboBoxExt>(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Choice& choice : choices)
        list->addItem(choice.text, choice.value);
    return list;
}

QComboBox* MakeNumberList(const char* name, const std::vector<int>& numbers, const QString& format,
                          const std::vector<Choice>& special)
{
    // The stored pattern must not be empty, as an empty one marks a list whose values are indexes.
    const QString pattern = format.isEmpty() ? kPlaceholder : format;
    QComboBox* list = MakeChoiceList(name, special);
    list->setProperty(kNumberFormat, pattern);
    for (const int number : numbers)
        list->addItem(pattern.arg(number), number);
    return list;
}

std::vector<int> Steps(int first, int last, int step)
{
    std::vector<int> numbers;
    // Counted in 64 bits, so that a `last` near the int limit cannot overflow the counter.
    // Steps(1, 10, 4) gives 1, 5, 9; a step of 0 or less gives an empty list instead of an endless
    // loop.
    for (qint64 number = first; step > 0 && number <= last; number += step)
        numbers.push_back(static_cast<int>(number));
    return numbers;
}

QComboBox* Editable(QComboBox* list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer would fill in a listed entry while the user types, such as 10 after a
    // typed 1.
    list->setCompleter(nullptr);
    return list;
}

QComboBox* WithOther(QComboBox* list, const QString& caption, int min, int max,
                     std::optional<int> unsetProposal, const QString& refusal)
{
    list->addItem(kOtherEntry);
    // Both handlers share the last value shown before "Other": when `activated` arrives, the list
    // already shows "Other" and its former value can no longer be read from it.
    const auto shown = std::make_shared<std::optional<int>>(GetListValue(list));
    QObject::connect(list, &QComboBox::currentTextChanged, list, [list, shown](const QString& text) {
        if (text != kOtherEntry)
            *shown = GetListValue(list);
    });
    QObject::connect(list, &QComboBox::activated, list, [=] {
        if (list->currentText() != kOtherEntry)
            return;
        // The list shows the proposal behind the box, and its former value again when the user cancels.
        const std::optional<int> before = *shown;
        // With a former value of -2 and an `unsetProposal` of 10 the box proposes 10; without an
        // `unsetProposal` it proposes -2. `before` is a copy because SetListValue changes the
        // text, and through the first handler `*shown` too.
        const bool unset = !before || *before <= 0;
        const std::optional<int> proposal = unset && unsetProposal ? unsetProposal : before;
        SetListValue(list, proposal);
        const std::optional<int> number = AskNumberInRange(list, caption, proposal, min, max, refusal);
        SetListValue(list, number ? number : before);
    });
    return list;
}

QString TypedNumberText(const QComboBox* list)
{
    QString text = list->currentText().trimmed();
    const QString format = list->property(kNumberFormat).toString();
    if (format.isEmpty())
        return text;
    // For "%1 mm" the prefix is empty and the suffix " mm", so "12 mm" becomes "12".
    const QString prefix = format.section(kPlaceholder, 0, 0);
    const QString suffix = format.section(kPlaceholder, 1);
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

std::optional<int> GetListValue(const QComboBox* list)
{
    const QString text = list->currentText();
    // While the user types, the current index of an editable list may still be that of an earlier
    // entry, so the text decides.
    const int index = list->isEditable() ? list->findText(text) : list->currentIndex();
    const QString format = list->property(kNumberFormat).toString();
    // A listed number returns here without being held against the field's rule, so a special entry
    // such as -2 passes.
    if (const QVariant value = list->itemData(index); value.isValid())
        return value.toInt();
    if (format.isEmpty())
        return index >= 0 ? std::optional(index) : std::nullopt;
    if (text.isEmpty() || text == kOtherEntry)
        return std::nullopt;
    const QString prefix = format.section(kPlaceholder, 0, 0);
    // A typed text without a number, or one that the field's rule refuses, is no value.
    const std::optional<int> value = ReadLeadingInt(text.startsWith(prefix) ? text.mid(prefix.size()) : text);
    const std::optional<NumberRule> rule = NumberFieldRule(list);
    return value && (!rule || rule->Allows(*value)) ? value : std::nullopt;
}

void SetListValue(QComboBox* list, std::optional<int> value)
{
    int index = value ? list->findData(*value) : -1;
    const QString format = list->property(kNumberFormat).toString();
    if (value && index < 0 && !format.isEmpty()) {
        const int other = list->findText(kOtherEntry);
        index = list->findText(format.arg(*value));
        if (index < 0) {
            // A new number goes before "Other", which thus stays last, or to the end when there is
            // no such entry.
            index = other >= 0 ? other : list->count();
            list->insertItem(index, format.arg(*value), *value);
        }
    } else if (value && index < 0 && !list->itemData(*value).isValid()) {
        // In a list without item data the value is the index: with three entries 1 selects the
        // second, while 3 or -5 selects nothing.
        index = *value < list->count() ? std::max(*value, -1) : -1;
    }
    list->setCurrentIndex(index);
    list->setEditText(list->itemText(index));
}

} // namespace kestrane
