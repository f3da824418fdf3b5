/// The chairs that the bottom sheet of the tests' mat of 800 draws: 70 of them on a grid of 10 by 7 at 1,200,
/// under one legend tag.
#pragma once

#include "geometry/point.h"
#include "records/ent_list.h"

#include <vector>

namespace kestrane::test {

/// Tags and schedules keep a built-in shape in its catalogue form.
int BaseShape(int code);

/// Expects the chairs' centres on the grid, wherever the region stands.
void ExpectMatChairGrid(const std::vector<UcPoint>& centres);

/// Expects one legend tag of the chairs among `tags`: 70 D13 chairs of 400, 530, 200, 530 and 150, marked
/// "MAT THK=800".
void ExpectOneMatChairLegend(const UcEntList& tags);

} // namespace kestrane::test
