/// The length of the dense stirrup zones at a girder's ends as the user types it: a share of the span
/// between 0 and 1, or "2D" for twice the girder's depth.
#pragma once

#include "platform/strings.h"

#include <optional>

class QWidget;

namespace kestrane {

inline const QString kTwoDepthsZoneText = u"2D"_s;

bool IsStirrupEndZoneText(const QString& text);
/// Asks through the "Other" box, starting from `proposed`, until the user gives such a text or cancels.
std::optional<QString> AskStirrupEndZone(QWidget* parent, const QString& proposed);

} // namespace kestrane
