/// The storey heights, slab thicknesses and girder depths of a building's floors, in millimetres.
#pragma once

#include "settings/floor_set.h"

namespace kestrane {

struct FloorTableRow {
    static constexpr int kDefaultSlabThickness = 200;
    static constexpr int kDefaultBeamDepth = 800;

    FloorSet floors = FloorSet::EmptyRange();
    int storeyHeight = 3000;
    int slabThickness = kDefaultSlabThickness;
    int beamDepth = kDefaultBeamDepth;
    QString name{};

    bool operator==(const FloorTableRow&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// The rows run from the bottom up. Of several that hold a floor, the first counts.
class FloorTable : public UcArrayTemplate<FloorTableRow> {
public:
    std::optional<int> IndexOfFloor(int floor) const;
    const FloorTableRow* FindRow(int floor) const;
    /// The floor of a name that one row alone gives, else the one the text gives; "All" gives 0.
    int GetFloorNo(QStringView name) const;
    /// 0 for a floor in no row.
    int GetStoreyHeight(int floor) const;

    /// Each floor once, in table order. An empty table has floor 1.
    UcArrayTemplate<int> CollectFloors(FloorFilter filter = FloorFilter::All) const;
    /// Above the lowest floor; the whole height for a floor in no row.
    int GetLevel(int floor) const;
    /// Above floor 1.
    int GetElevation(int floor) const { return GetLevel(floor) - GetLevel(1); }

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
