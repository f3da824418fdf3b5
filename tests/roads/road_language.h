/// The programs' own texts as the programs of a road show them: in the language that `KESTRANE_ROAD_LOCALE`
/// gives them, through the catalogue they install, and as written where the road runs in the machine's
/// locale.
#pragma once

#include <QString>

namespace kestrane::test {

/// `english`, a text of the catalogue's `context` ("Message", "Label", "Nesting"...), as the road's programs
/// show it.
QString RoadText(const char* context, const char* english);

/// A window-title pattern of the text alone: the title `english` of `context` as the road's programs show it.
QString RoadTitle(const char* context, const char* english);

} // namespace kestrane::test
