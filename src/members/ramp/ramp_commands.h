/// Ramps made from the drawing, and their rebar objects.
#pragma once

#include "members/ramp/qo_ramp.h"
#include "model/object_lists.h"

#include <memory>
#include <vector>

namespace kestrane {

class RbRamp;
class UcCadLink;

/// Asks for the two sloped sides, the start line and the mark of a ramp type of the floor; null when the
/// user cancelled or the sides make no ramp, which the user is told. Nothing it showed stays drawn.
std::unique_ptr<QoRamp> CreateRampFromDrawing(UcCadLink& link, int floor);

/// One rebar object for each ramp, its bars laid; none when the list is empty, its first member is no
/// ramp, or any ramp has no ramp type on its floor.
std::vector<std::unique_ptr<RbRamp>> MakeRampRebar(MemberSpan members);

} // namespace kestrane
