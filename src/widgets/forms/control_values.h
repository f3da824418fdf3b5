/// Moving single values into and out of controls, for what `Binder` does not cover.
#pragma once

#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kestrane {

/// The text of an edit, a combo box, a label, a button or a group box.
QString GetCtrlText(const QWidget* control);
void SetCtrlText(QWidget* control, const QString& text);
/// 0 `decimals` writes as many as the value has; a negative count keeps trailing zeros.
void SetCtrlNumber(QWidget* control, double value, int decimals = 0);
void SetCtrlNumberOrBlank(QWidget* control, double value, int unset);
/// By integer parsing; nothing for a text that begins with no number, an empty one too.
std::optional<int> ReadCtrlInt(const QWidget* control);
/// Selects the text and gives the edit the focus, as after a refused entry.
void SelectCtrlText(QLineEdit* edit);

enum class ComboMatch { Prefix = -1, IgnoreCase = 0, Exact = 1 };
enum class ComboSelect { ReplaceList = -3, No = 0, Yes = 1 };

/// Case-sensitive; -1 when there is no such entry.
int FindComboString(const QComboBox* combo, const QString& text);
/// Finds the entry, adding it when it is missing, and returns its index.
int SelectComboString(QComboBox* combo, const QString& text, ComboSelect select = ComboSelect::Yes,
                      ComboMatch match = ComboMatch::IgnoreCase);
/// Here 0 `decimals` rounds to a whole number.
int SelectComboNumber(QComboBox* combo, double value, int decimals = 0);
void SelectComboNumberOrNone(QComboBox* combo, double value, int unset);
void SetComboCurSelOrNone(QComboBox* combo, int index, int unset);
/// Adds `format`, which holds "%1", for each number.
void FillComboRange(QComboBox* combo, int first, int last, const QString& format, int step = 1);
/// Empty strings are left out, and no entry becomes selected.
void FillComboStrings(QComboBox* combo, const QStringList& strings, bool clear = true);

/// The box has a third state only while it is mixed.
void SetCtrlCheck(QCheckBox* check, Qt::CheckState state);
void SetCtrlCheckOrMixed(QCheckBox* check, int value, int mixed);

/// Makes the edits inside `window` read-only and disables its combo boxes, all black on grey; or undoes that.
void SetDlgChildrenEditable(QWidget* window, bool editable, bool includeButtons = false);
/// One edit as `SetDlgChildrenEditable` makes it: writable, or read-only in the read-only colours.
void SetEditEditable(QLineEdit* edit, bool editable);

} // namespace kestrane
