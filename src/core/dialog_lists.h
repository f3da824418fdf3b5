/// The entries of the Fck, steel-grade and bar-size lists of the member and rebar pages. Entries that the
/// open building's settings do not use for the member kind carry a closing "*".
#pragma once

#include "base/member_kind.h"
#include "widgets/forms/unused_mark.h"

#include <QStringList>

namespace kestrane {

class StdSettingsDB;

/// Fck in MPa, as "%d".
QStringList GetFckList(MemberKind kind);
QStringList GetSteelGradeList(MemberKind kind, bool withAuto, bool withWire);
/// Wire sizes, or the diameters of the site's bar table.
QStringList GetBarSizeList(MemberKind kind, bool wires);

// The same for given settings; null settings or kind `None` mark nothing.
QStringList MarkFckList(QStringList entries, const StdSettingsDB* settings, MemberKind kind);
QStringList MarkSteelGradeList(QStringList entries, const StdSettingsDB* settings, MemberKind kind);
QStringList MarkBarSizeList(QStringList entries, const StdSettingsDB* settings, MemberKind kind, bool wires);

} // namespace kestrane
