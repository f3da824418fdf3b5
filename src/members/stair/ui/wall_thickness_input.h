/// The input box of the stair pages' "Other" wall thickness: asked again until it holds a whole number of
/// at least the least one.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kestrane {

/// The text entered, or nothing when the user cancelled.
std::optional<QString> AskWallThickness(QWidget* parent, const QString& caption, const QString& current,
                                        int least);

} // namespace kestrane
