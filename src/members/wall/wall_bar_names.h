/// The names by which the option pages, bar lists and count-bar commands show the kinds of wall bars.
#pragma once

#include <QString>

namespace kestrane {

/// By the units digit of a zone's kind; `layer` numbers the ordinary vertical and horizontal bars of a
/// second layer, 0 for none.
QString GetWallBarKindName(int kindDigit, bool added, int layer);
/// Slots 0 and 1 hold the ordinary horizontal bars, 2 to 4 the added ones; others have no name.
QString GetHorzSlotName(int slot);

} // namespace kestrane
