/// The schedule type that a ramp takes: a slab type of the ramp letter, by mark and floor.
#pragma once

#include <QStringView>

namespace kestrane {

struct MbSlabType;
class StdSettingsDB;

/// Null when the slab schedule has no ramp type of that mark on that floor.
const MbSlabType* FindRampSlabType(const StdSettingsDB& settings, QStringView mark, int floor);
/// The same in the current building.
const MbSlabType* FindRampSlabType(QStringView mark, int floor);

} // namespace kestrane
