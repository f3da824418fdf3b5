/// What the current building's standard settings say about girders. Lengths are millimetres, Fck is MPa.
#pragma once

#include "members/girder/girder_terms.h"
#include "settings/std_settings_db.h"

namespace kestrane {

/// The current building's; the defaults while none is open.
const StdSettingsDB& GetGirderStandards();

/// Top bars have their own, longer, development and lap lengths.
int GetGirderDevLength(GirderBarKind bars, const UcBarSize& size, int fck);
int GetGirderLapLength(GirderBarKind bars, const UcBarSize& size, int fck);
int GetGirderHookDevLength(UcBarSize size, int fck);
int GetGirderHookLength(const UcBarSize& size);
/// Over the top bars and under the bottom bars.
int GetGirderFaceCover();
int GetGirderSideCover();
/// With the steel table's grade when it has none.
UcBarSize WithGirderGrade(UcBarSize size, int floor);

} // namespace kestrane
