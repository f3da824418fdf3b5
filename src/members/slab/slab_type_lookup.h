/// The slab types that regions name by mark, on a floor of the current building. The marks of the slab
/// schedule are hashed once, and hashed again only when the schedule is no longer the one they came from.
#pragma once

#include "base/floor_code.h"

#include <QString>

namespace kestrane {

struct MbSlabType;
class SlabLetterTable;
class StdSettingsDB;

/// `kCurrentFloor` takes the current floor. Null without a building or a type of the mark on the floor.
const MbSlabType* FindSlabTypeOnFloor(const QString& mark, int floor = kCurrentFloor);
/// Of the current building; null without one.
const SlabLetterTable* GetCurrentSlabLetters();
/// Of the current building; null without one.
const StdSettingsDB* GetSlabSettings();

} // namespace kestrane
