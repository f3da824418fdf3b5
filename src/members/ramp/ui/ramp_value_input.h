/// The input box that a ramp page opens for a row whose list entry "Other" was chosen, with the checks
/// that its setting takes.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kestrane {

/// The long bars' order length lies from 3000 to 15000; every other value holds no letter and is 0 or
/// more. A refused value is said with "적합한 값이 아닙니다." and asked again; nothing on Cancel.
std::optional<QString> AskRampSettingValue(QWidget* parent, const QString& caption, int key,
                                           const QString& current);

} // namespace kestrane
