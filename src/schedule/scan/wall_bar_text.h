/// The bar texts of wall schedules: HD13@200 by spacing, 12-HD13 by count, to both faces.
#pragma once

#include <QString>

namespace kestrane {

struct MbWallRebar;

void ParseWallBarText(MbWallRebar& entry, const QString& text, bool vertical);

} // namespace kestrane
