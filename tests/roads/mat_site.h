/// The mat roads' building: the sample building with its foundation floor and the mat type MF1.
#pragma once

#include "schedule/footing_type.h"

#include <QString>

namespace kestrane {
class BuildingObject;
}

namespace kestrane::test {

inline const QString kMatMark = QStringLiteral("MF1");

/// MF1: both faces D22 @200 each way.
MbFootType MakeMatType();

/// Gives the building its foundation floor when it has none, puts MF1 into its mat schedule, makes the
/// foundation floor current and saves the building; false when any of it fails.
bool PrepareFoundation(BuildingObject& building);

} // namespace kestrane::test
