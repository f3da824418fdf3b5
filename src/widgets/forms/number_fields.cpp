/*
 * Keeps a number rule on a control as a dynamic property and holds the control's text against it.
 * CheckNumberFields goes through the marked fields and stops at the first wrong one, whose page
 * RefuseNumberField brings to the front before it warns and selects the text. TakeNumber does the
 * same for a rule that the caller passes, and returns the number. KeepShownNumbers belongs after
 * the controls are filled, since the texts it records are accepted as they stand. WrongTypedTexts
 * and RestoreTypedTexts carry unfinished input over a refill of the fields.
 */
#include "widgets/forms/number_fields.h"

#include "platform/strings.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace kestrane {
namespace {

constexpr const char* kRuleProperty = "numberRule";
constexpr const char* kShownProperty = "shownNumberText";
constexpr const char* kWordsProperty = "numberWords";
constexpr const char* kTabsProperty = "pageTabs";
constexpr const char* kTabIndexProperty = "pageTabIndex";

/// The layout below `layout` that holds `control` itself, and the index of its item there.
std::pair<QLayout*, int> HoldingLayout(QLayout* layout, const QWidget* control)
{
    // Items that hold no layout pass null in the recursion below, which ends it here.
    if (!layout)
        return {nullptr, -1};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control)
            return {layout, i};
        if (const auto found = HoldingLayout(item->layout(), control); found.first)
            return found;
    }
    return {nullptr, -1};
}

QString LabelText(const QLayoutItem* item)
{
    const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    // The ampersand marks the shortcut letter and is not part of the name: "&Width" gives "Width".
    // A missing item or one that is no label gives an empty text, at which the callers look
    // further.
    return label ? label->text().remove(u'&').trimmed() : QString();
}

/// The nearest label before the control: to its left in a grid, or before it in a row.
QString LabelBefore(QLayout* layout, int index)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int left = column - 1; left >= 0; --left)
            if (const QString text = LabelText(grid->itemAtPosition(row, left)); !text.isEmpty())
                return text;
        return {};
    }
    for (int before = index - 1; before >= 0; --before)
        if (const QString text = LabelText(layout->itemAt(before)); !text.isEmpty())
            return text;
    return {};
}

QString GroupTitle(const QWidget* control)
{
    // The nearest titled group wins; a group without a title is passed over for the one around it.
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(parent); group && !group->title().isEmpty())
            return group->title();
    return {};
}

/// A size list's entry is its number without the mark of a size that the building does not use.
QString ControlText(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return RemoveUnusedMark(list->currentText());
    return GetCtrlText(control);
}

void SelectText(QWidget* control)
{
    // A list that cannot be typed into has no line edit and only takes the focus.
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        SelectCtrlText(list->lineEdit());
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        SelectCtrlText(edit);
    control->setFocus();
}

/// Hidden by nothing but being on a page of a stack or tabs that is not in front.
bool IsShownWithin(const QWidget* control, const QWidget* container)
{
    for (const QWidget* widget = control; widget && widget != container; widget = widget->parentWidget()) {
        // A stack hides its pages that are not in front, and a QTabWidget keeps its pages in such
        // a stack. Fields there still count, because RevealControl can bring them up. isHidden
        // tells nothing of hidden parents, so the walk asks them one by one.
        const bool stackPage = qobject_cast<const QStackedWidget*>(widget->parentWidget()) ||
                               widget->property(kTabsProperty).isValid();
        if (widget->isHidden() && !stackPage)
            return false;
    }
    return true;
}

bool IsTypedInto(const QWidget* control, const QWidget* container)
{
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    // A field that is locked or out of reach is left out, as the user could not correct it.
    // Whether the container itself is enabled does not matter.
    return control->isEnabledTo(container) && !(edit && edit->isReadOnly()) &&
           IsShownWithin(control, container);
}

} // namespace

QString FieldName(const QWidget* control)
{
    // The names are tried from the most exact to the least: the accessible name, the label before
    // the control, the title of a group around it, and last the object name.
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    const QWidget* parent = control->parentWidget();
    if (parent) {
        const auto [layout, index] = HoldingLayout(parent->layout(), control);
        if (layout)
            if (const QString label = LabelBefore(layout, index); !label.isEmpty())
                return label;
    }
    if (const QString title = GroupTitle(control); !title.isEmpty())
        return title;
    return control->objectName();
}

void MarkNumberField(QWidget* control, const NumberRule& rule, const QStringList& words)
{
    // Marking a field again without words leaves the words it had.
    if (!words.isEmpty())
        control->setProperty(kWordsProperty, words);
    // NumberFieldRule reads these values by position and expects seven, so both must change
    // together.
    control->setProperty(kRuleProperty,
                         QVariantList{rule.least, rule.most, rule.leastAllowed, rule.mostAllowed, rule.whole,
                                      rule.mayBeEmpty, rule.fraction});
}

std::optional<NumberRule> NumberFieldRule(const QWidget* control)
{
    const QVariantList values = control->property(kRuleProperty).toList();
    // A control that was not marked gives an empty list here, and so no rule.
    if (values.size() != 7)
        return std::nullopt;
    return NumberRule{.least = values[0].toDouble(),
                      .most = values[1].toDouble(),
                      .leastAllowed = values[2].toBool(),
                      .mostAllowed = values[3].toBool(),
                      .whole = values[4].toBool(),
                      .mayBeEmpty = values[5].toBool(),
                      .fraction = values[6].toBool()};
}

// Reads without a message, unlike TakeWholeNumber. Nothing is returned for an unmarked control as
// well as for a text that gives no number.
std::optional<int> ReadWholeField(const QWidget* control)
{
    const std::optional<NumberRule> rule = NumberFieldRule(control);
    if (!rule)
        return std::nullopt;
    const std::optional<double> value = ReadNumber(ControlText(control), Whole(*rule));
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

void MarkTabPage(QWidget* page, QTabBar* tabs, int index)
{
    // The property holds a bare pointer and does not keep the tab bar alive, so the bar must exist
    // for as long as the page may be revealed.
    page->setProperty(kTabsProperty, QVariant::fromValue<QObject*>(tabs));
    page->setProperty(kTabIndexProperty, index);
}

void RevealControl(QWidget* control)
{
    // Climbs from the control to the window, so that nested pages are brought to the front at each
    // level.
    for (QWidget* page = control; page; page = page->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabBar*>(page->property(kTabsProperty).value<QObject*>())) {
            tabs->setCurrentIndex(page->property(kTabIndexProperty).toInt());
            continue;
        }
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (!stack)
            continue;
        // The stack inside a QTabWidget is switched through the tab widget, so that the selected
        // tab changes with the page.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

void RefuseNumberField(QWidget* control, const NumberRule& rule)
{
    RevealControl(control);
    ShowWarning(control->window(), {}, NumberRefusal(FieldName(control), rule));
    SelectText(control);
}

bool CheckNumberField(QWidget* control, const NumberRule& rule)
{
    // The flag is asked instead of the result, since an empty result does not tell a refused text
    // from an allowed one for which ReadNumber gives no number.
    bool refused = false;
    TakeNumber(control, rule, &refused);
    return !refused;
}

std::optional<double> TakeNumber(QWidget* control, const NumberRule& rule, bool* refused)
{
    const QString text = ControlText(control);
    const bool wrong = !IsAllowedNumberText(text, rule);
    // Written for a good text too, so that a flag left true by an earlier call is cleared.
    if (refused)
        *refused = wrong;
    if (wrong)
        RefuseNumberField(control, rule);
    return wrong ? std::nullopt : ReadNumber(text, rule);
}

std::optional<int> TakeWholeNumber(QWidget* control, NumberRule rule, bool* refused)
{
    const std::optional<double> value = TakeNumber(control, Whole(rule), refused);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

bool CheckNumberFields(QWidget* container)
{
    // The first refusal ends the check, so the user gets one message at a time.
    for (QWidget* control : container->findChildren<QWidget*>())
        if (NumberFieldRule(control) && IsTypedInto(control, container) && !CheckMarkedField(control))
            return false;
    return true;
}

bool CheckMarkedField(QWidget* control)
{
    const std::optional<NumberRule> rule = NumberFieldRule(control);
    if (!rule || HoldsAllowedNumber(control))
        return true;
    RefuseNumberField(control, *rule);
    return false;
}

void KeepShownNumbers(QWidget* container)
{
    // With a least value of 1, a field that was filled with 0 passes as long as it shows "0"; once
    // changed to another text it must obey the rule. A later call replaces what was recorded.
    for (QWidget* control : container->findChildren<QWidget*>())
        if (NumberFieldRule(control))
            control->setProperty(kShownProperty, ControlText(control));
}

bool HoldsAllowedNumber(const QWidget* control)
{
    const std::optional<NumberRule> rule = NumberFieldRule(control);
    // False for an unmarked control, whereas CheckMarkedField lets such a control pass; it
    // therefore asks for the rule itself.
    if (!rule)
        return false;
    const QString text = ControlText(control);
    const QVariant shown = control->property(kShownProperty);
    // The recorded text must match exactly, while one of the field's words may have blanks around
    // it.
    return (shown.isValid() && text == shown.toString()) ||
           control->property(kWordsProperty).toStringList().contains(text.trimmed()) ||
           IsAllowedNumberText(text, *rule);
}

std::vector<TypedText> WrongTypedTexts(const std::vector<QWidget*>& fields)
{
    std::vector<TypedText> typed;
    for (QWidget* field : fields) {
        auto* list = qobject_cast<QComboBox*>(field);
        QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(field);
        // The text of a listed entry is a proper choice even if it was typed, so it is not
        // collected.
        const bool listEntry = list && list->findText(list->currentText()) >= 0;
        // Qt sets the modified flag when the user edits and clears it in setText, so texts that
        // the program filled in are left out. The result holds pointers to the line edits, which
        // must still exist when RestoreTypedTexts runs.
        if (edit && edit->isModified() && !listEntry && !HoldsAllowedNumber(field))
            typed.push_back({edit, edit->text()});
    }
    return typed;
}

void RestoreTypedTexts(const std::vector<TypedText>& texts)
{
    for (const auto& [edit, text] : texts) {
        if (edit->text() == text)
            continue;
        // setText moves the cursor to the end and clears the modified flag. Both are put back, the
        // flag so that WrongTypedTexts finds the text again at the next refill.
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        edit->setCursorPosition(cursor);
        edit->setModified(true);
    }
}

} // namespace kestrane
