/// The names under which drawn schedules keep their data on drawing entities.
#pragma once

#include <QString>

namespace kestrane {

struct UcEnt;

inline const QString kTableApplication = QStringLiteral("Kestrane");
/// On a table's marker solid: the bar list of the table.
inline const QString kBarListKey = QStringLiteral("BARLIST");
/// Beside it: the colour member kind, in decimal.
inline const QString kBarListMemberKey = QStringLiteral("BARLIST_MEMB");
/// On a row's mark text: the handles of the row's tags, or while drawing the row's mark.
inline const QString kTagHandlesKey = QStringLiteral("TAG_HANDLES");
/// Marks a tag while duplicates are sought.
inline const QString kDuplicateKey = QStringLiteral("DUPLICATE");
/// The text of a table's title badge.
inline const QString kTableMarkerText = QStringLiteral("Qtv");
/// Lines of this colour mark a table whose tags changed behind it.
inline constexpr int kChangedTableColor = 178;

/// The text of a text record, as drawn into a maker or as read back from the drawing.
QString GetRecordText(const UcEnt& ent);

} // namespace kestrane
