/// What the drawing options of a sheet change in a column's elevation.
#pragma once

#include <optional>

namespace kestrane {

struct ColumnElevationOverrides {
    /// Both elevation offsets are set: the lower bars start at most two scale units below the floor.
    bool elevationOffsetsSet = false;
    /// In scale units: where the hoop list stands below the floor of a dowel floor, or above that of
    /// another; 0 keeps the default place.
    double dowelListOffset = 0;
    double listOffset = 0;
    /// In scale units above the footing top of a dowel floor, or above the floor of another: where the
    /// elevation stands in its cell; none centres it.
    std::optional<double> dowelElevationOffset;
    std::optional<double> elevationOffset;
    /// Dimension texts follow a later scaling, by which the elevation grows to fill its cell.
    bool enlarge = false;
};

} // namespace kestrane
