/// How the wall shop dialogs show and read their values, where -999 (`kSpotValueDiffers`) stands for a value
/// that the groups under edit do not share: shown blank or as a partly checked box, and left as it is when
/// such a control is read back.
#pragma once

#include <QString>

#include <optional>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace kestrane {

/// The number of a text; nothing for a blank or other text.
std::optional<int> TextNumber(const QString& text);
/// The number of an edit's or a list's text; nothing as well where the field's rule refuses it, which
/// OK then tells.
std::optional<int> FieldNumber(const QWidget* control);
/// Blank for a value that differs.
QString NumberText(int value);
/// Leaves `value` when the edit holds no number.
void ReadNumber(const QLineEdit* edit, int& value);

/// Partly checked for a value that differs.
void ShowTristate(QCheckBox* box, int value, bool on);
bool IsMixed(const QCheckBox* box);
/// `on` when checked, 0 when not; a partly checked box leaves `value`.
void ReadCheck(const QCheckBox* box, int& value, int on = 1);

} // namespace kestrane
