// The tower-crane footings of a mat's working set.
#include "base/floor_code.h"
#include "members/mat/qo_fslab.h"

namespace kestrane {

namespace {

/// The point inside a tower's boundary must lie this near a region.
constexpr double kRegionTolerance = 1;

} // namespace

MatAddition<QoTOW> QoFSlab::AddTower(UcCadLink& link, RegionMethod method)
{
    QoTOWPtrArray existing;
    for (const auto& tower : towers)
        existing.push_back(tower.get());
    std::unique_ptr<QoTOW> tower = CreateTowerFromInput(link, method, NextTowerName(existing), existing);
    if (!tower)
        return {};
    if (!FindRegionAt(tower->boundary.GetInnerPoint(true), kRegionTolerance))
        return {CadInputStatus::Refused};
    tower->SetFloor(kCurrentFloor);
    tower->SetFck(GetFck());
    tower->SetTopLevel(0);
    tower->SetHeight(QoTOW::kMatThickness);
    towers.push_back(std::move(tower));
    return {CadInputStatus::Added, towers.back().get()};
}

} // namespace kestrane
