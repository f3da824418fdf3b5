/// The outline of an odd-shaped column picked from the drawing, with the bars and ties drawn in it.
#pragma once

#include "geometry/point_list.h"

#include <optional>

namespace kestrane {

class MbColumnType;
class StdSettingsDB;
class UcCadLink;

struct PickedColumnOutline {
    /// The outline in the drawing, closed and counter-clockwise.
    PointList points;
    /// Of the largest bar found, or the size that was given.
    double barSize = -1;
};

/// Asks for a polyline until one is picked or the user cancels. An outline of too many corners or a circle,
/// and a pick among blocks that are no bar's dot of `barSize` (-1: not known), are refused with a message.
/// Otherwise the type becomes odd-shaped with that outline, and its main bars, hoops and ties follow the
/// drawing.
std::optional<PickedColumnOutline> DefineOutlineFromCad(UcCadLink& link, MbColumnType& type,
                                                        const StdSettingsDB& settings, double barSize);

} // namespace kestrane
