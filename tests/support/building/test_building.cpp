/*
 * Hands the bars and the context callbacks into the building itself, so it must not be moved.
 */
#include "support/building/test_building.h"

namespace kestrane {

TestBuilding::TestBuilding(std::vector<int> floorList, BarStandard standard)
    : bars(standard), context([this] { return this; }), floors(std::move(floorList))
{
    bars.SetBuildingSource([this] { return &settings; });
    settings.ResetSection();
}

} // namespace kestrane
