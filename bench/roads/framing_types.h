/// The types of the framing plan's members in the schedules of a site.
#pragma once

#include "support/girder/test_girders.h"

namespace kestrane::bench {

/// C1 of the size of the drawn columns, 12-HD22 with HD10@300, reinforced on every floor under girders of
/// 600 and slabs of 150; the site has G1 of its own.
void AddColumnType(TestGirders& site);

} // namespace kestrane::bench
