#include "widgets/forms/control_values.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/number_rule.h"
#include "widgets/controls/picture_combos.h"
#include "widgets/forms/controls.h"

#include <QGroupBox>

namespace kestrane {
namespace {

const char* TextProperty(const QWidget* control)
{
    if (qobject_cast<const QComboBox*>(control))
        return "currentText";
    return qobject_cast<const QGroupBox*>(control) ? "title" : "text";
}

/// Looks at entry 0 last, so that a heading entry does not hide a real one.
int FindIgnoringCase(const QComboBox* combo, const QString& text, bool prefix)
{
    for (int step = 1; step <= combo->count(); ++step) {
        const int index = step % combo->count();
        const QString entry = combo->itemText(index);
        if ((prefix ? entry.left(text.size()) : entry).compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

/// A combo box selects its first entry by itself; this one is to show what it showed.
void AddKeepingSelection(QComboBox* combo, const QStringList& entries)
{
    const QSignalBlocker quiet(combo);
    const int index = combo->currentIndex();
    const QString text = combo->currentText();
    combo->addItems(entries);
    combo->setCurrentIndex(index);
    combo->setEditText(text);
}

} // namespace

QString GetCtrlText(const QWidget* control)
{
    return control->property(TextProperty(control)).toString();
}

void SetCtrlText(QWidget* control, const QString& text)
{
    control->setProperty(TextProperty(control), text);
}

void SetCtrlNumber(QWidget* control, double value, int decimals)
{
    SetCtrlText(control, decimals != 0 ? FormatDecimal(value, decimals) : FormatDouble(value));
}

void SetCtrlNumberOrBlank(QWidget* control, double value, int unset)
{
    SetCtrlText(control, value == unset ? QString() : FormatDouble(value));
}

std::optional<int> ReadCtrlInt(const QWidget* control)
{
    return ReadLeadingInt(GetCtrlText(control));
}

void SelectCtrlText(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

int FindComboString(const QComboBox* combo, const QString& text)
{
    return combo->findText(text);
}

int SelectComboString(QComboBox* combo, const QString& text, ComboSelect select, ComboMatch match)
{
    int index = match == ComboMatch::Exact ? FindComboString(combo, text)
                                           : FindIgnoringCase(combo, text, match == ComboMatch::Prefix);
    if (index < 0) {
        if (select == ComboSelect::ReplaceList)
            combo->clear();
        AddKeepingSelection(combo, {text});
        index = combo->count() - 1;
    }
    if (select != ComboSelect::No) {
        combo->setCurrentIndex(index);
        combo->setEditText(combo->itemText(index));
    }
    return index;
}

int SelectComboNumber(QComboBox* combo, double value, int decimals)
{
    return SelectComboString(combo, FormatDecimal(value, decimals));
}

void SelectComboNumberOrNone(QComboBox* combo, double value, int unset)
{
    if (value == unset)
        SetListValue(combo, std::nullopt);
    else
        SelectComboString(combo, FormatDouble(value));
}

void SetComboCurSelOrNone(QComboBox* combo, int index, int unset)
{
    combo->setCurrentIndex(index == unset ? -1 : index);
}

void FillComboRange(QComboBox* combo, int first, int last, const QString& format, int step)
{
    QStringList entries;
    for (const int number : Steps(first, last, step))
        entries << format.arg(number);
    AddKeepingSelection(combo, entries);
}

void FillComboStrings(QComboBox* combo, const QStringList& strings, bool clear)
{
    if (clear)
        combo->clear();
    QStringList entries = strings;
    entries.removeAll(QString());
    AddKeepingSelection(combo, entries);
}

void SetCtrlCheck(QCheckBox* check, Qt::CheckState state)
{
    check->setCheckState(state);
    check->setTristate(state == Qt::PartiallyChecked);
}

void SetCtrlCheckOrMixed(QCheckBox* check, int value, int mixed)
{
    SetCtrlCheck(check, value == mixed ? Qt::PartiallyChecked : value != 0 ? Qt::Checked : Qt::Unchecked);
}

void SetEditEditable(QLineEdit* edit, bool editable)
{
    QPalette colours;
    if (!editable)
        SetReadOnlyColors(colours, QPalette::All);
    edit->setReadOnly(!editable);
    edit->setPalette(colours);
}

void SetDlgChildrenEditable(QWidget* window, bool editable, bool includeButtons)
{
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            SetEditEditable(edit, editable);
        } else if (qobject_cast<QComboBox*>(child) ||
                   (includeButtons && qobject_cast<QAbstractButton*>(child))) {
            child->setEnabled(editable);
        }
    }
}

} // namespace kestrane
