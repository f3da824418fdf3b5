/// The parts of making balcony parapets that ask nothing: the type test of a mark, a parapet from its two
/// faces, and one from a closed outline.
#pragma once

#include "geometry/point_list.h"
#include "members/wall/qo_balcony.h"

#include <memory>

namespace kestrane {

class UcDblLine;

/// Whether the current building's balcony schedule has a type of the mark for the floor.
bool IsBalconyTypeOnFloor(const QString& mark, int floor);

/// A new parapet with these faces on the floor, named by the mark; its layer digit follows the schedule.
std::unique_ptr<QoBalcony> CreateBalcony(const UcDblLine& faces, int floor, const QString& mark);

/// A parapet from a closed outline of four corners whose first and third sides run parallel, the bulges in
/// the z of its points; null for another outline or a mark without a type on the floor.
std::unique_ptr<QoBalcony> CreateBalconyFromList(PointSpan outline, int floor, const QString& mark);

} // namespace kestrane
