/// Number fields of any window: what each may hold, the name by which a refusal calls it, and the
/// refusal itself, which names the field and its range and gives it the focus again.
#pragma once

#include "base/number_rule.h"

#include <QStringList>

#include <optional>
#include <vector>

class QLineEdit;
class QTabBar;
class QWidget;

namespace kestrane {

/// Its accessible name, else the label before it in its layout, else the title of its group, else its
/// object name.
QString FieldName(const QWidget* control);

/// Lets tests and the refusal know what the field holds; `words` ("NONE", "정착") pass as well.
void MarkNumberField(QWidget* control, const NumberRule& rule, const QStringList& words = {});
std::optional<NumberRule> NumberFieldRule(const QWidget* control);

/// The number of a marked field's text as its rule takes it, without a word; nothing for a text that the
/// rule refuses, an empty one, or a field without a rule. For what a page reads before its OK is checked.
std::optional<int> ReadWholeField(const QWidget* control);

/// `page` is the one of `tabs` at `index`, hidden while another is in front: its fields are checked with
/// the shown ones, and a refusal of one of them brings it forward.
void MarkTabPage(QWidget* page, QTabBar* tabs, int index);

/// Brings the tab or page that holds `control` forward, so that the focus can reach it.
void RevealControl(QWidget* control);
/// Tells the user what the field must hold, then selects its text and gives it the focus.
void RefuseNumberField(QWidget* control, const NumberRule& rule);

/// True when `rule` takes the field's text; otherwise the field is refused.
bool CheckNumberField(QWidget* control, const NumberRule& rule);

/// The number of the field's text; after a refusal nothing. An empty field that `rule` lets be empty
/// gives nothing too, without a word: `refused` tells the two apart.
std::optional<double> TakeNumber(QWidget* control, const NumberRule& rule, bool* refused = nullptr);
std::optional<int> TakeWholeNumber(QWidget* control, NumberRule rule, bool* refused = nullptr);

/// Checks every marked field within `container` that the user can type into: shown (on whichever of
/// its tabs), enabled and not read-only. The first refused one has the focus.
bool CheckNumberFields(QWidget* container);
/// Checks one field as `CheckNumberFields` does; true for a field that is not marked.
bool CheckMarkedField(QWidget* control);

/// What the marked fields within `container` show now passes their checks as it is until it is typed
/// over, as the blank of a value that differs across a selection. For windows that show their values
/// again after each change.
void KeepShownNumbers(QWidget* container);
/// Whether the field is marked and holds a text that its rule takes, or the one kept shown.
bool HoldsAllowedNumber(const QWidget* control);

/// A text that the user typed into a number field and that its rule refuses.
struct TypedText {
    QLineEdit* edit;
    QString text;
};
/// The fields among `fields` that hold such a text. A window that shows its values again after each
/// change puts them back with `RestoreTypedTexts`, so that neither the old value returns while a number
/// is typed ("-1" would read as the old value with a 1 after it) nor the wrong text escapes its refusal.
std::vector<TypedText> WrongTypedTexts(const std::vector<QWidget*>& fields);
void RestoreTypedTexts(const std::vector<TypedText>& texts);

} // namespace kestrane
