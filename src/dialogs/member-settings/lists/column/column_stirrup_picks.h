/// The hoops and straight bars that the user adds to an odd-shaped column's section from the drawing, in
/// the host's command context. The outline is the column's in the drawing.
#pragma once

#include "geometry/point_list.h"

#include <optional>

namespace kestrane {

class MbColumnType;
class StdSettingsDB;
class UcCadLink;

enum class StirrupPick {
    MainHoopBox,      ///< A main hoop between two corners.
    MainHoopPolygon,  ///< A main hoop drawn as a closed polyline.
    MainHoopPicked,   ///< A main hoop along a polyline of the drawing.
    CapHoopBox,
    CapHoopPicked,
    StraightDrawn,    ///< Straight bars drawn point to point until the user stops.
    StraightPicked,   ///< Straight bars along lines and hooked bars of the drawing.
};

inline bool IsHoopPick(StirrupPick pick)
{
    return pick <= StirrupPick::CapHoopPicked;
}

/// How many items were added; nothing when the user gave up. A hoop that does not fit the outline is
/// told to the user.
std::optional<int> AddStirrupFromDrawing(UcCadLink& link, MbColumnType& type, const StdSettingsDB& settings,
                                         PointSpan outline, double barSize, StirrupPick pick);

/// Whether the section can take a cap hoop: it has a main hoop that one can close.
bool AllowsCapHoop(const MbColumnType& type);

} // namespace kestrane
