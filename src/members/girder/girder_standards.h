/// What the current building's standard settings say about girders. Lengths are millimetres, Fck is MPa.
#pragma once

#include "members/girder/girder_terms.h"
#include "settings/std_settings_db.h"

namespace kestrane {

/// The current building's; the defaults while none is open.
const StdSettingsDB& GetGirderStandards();
int GetGirderOption(GirderOption option);

/// The schedule type of a girder's mark on a floor, among the girders and then the lintels. Null when
/// there is none.
const MbGirderType* FindGirderType(const StdSettingsDB& settings, QStringView mark, int floor);
const MbGirderType* FindGirderType(QStringView mark, int floor);

/// Top bars have their own, longer, development and lap lengths; side bars take the top lap when the
/// building says so.
int GetGirderDevLength(GirderBarKind bars, const UcBarSize& size, int fck);
int GetGirderLapLength(GirderBarKind bars, const UcBarSize& size, int fck);
/// Ldh.
int GetGirderHookDevLength(const UcBarSize& size, int fck);
int GetGirderHookLength(int diameter);
/// Over the top bars and under the bottom bars.
int GetGirderFaceCover();
/// With the steel table's grade when it has none.
UcBarSize WithGirderGrade(UcBarSize size, int floor);

} // namespace kestrane
