/// Dictionary entries that the file format itself gives a meaning.
#pragma once

#include "host/database/tag.h"

namespace drafter::dxf {

inline const QString kGroupDictionary = u"ACAD_GROUP"_s;
inline const QString kPlotStyleDictionary = u"ACAD_PLOTSTYLENAME"_s;
inline const QString kDrawOrderEntry = u"ACAD_SORTENTS"_s;
/// In the draw-order table, an entity; its stand-in handle follows.
inline constexpr int kSortedEntity = 331;

} // namespace drafter::dxf
