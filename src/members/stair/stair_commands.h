/// Stairs made from the drawing, and their rebar objects.
#pragma once

#include "members/stair/qo_stair.h"
#include "model/object_lists.h"

#include <memory>
#include <vector>

namespace kestrane {

class RbStair;

/// A member for the picks on the floor, with a new id and the floor's storey height; of no type, the first
/// pick asks for one.
std::unique_ptr<QoStair> MakeStairScratch(int floor, StairType type = StairType::Unchosen);

/// Runs the picks on `scratch` and answers the new member for the floor, or null when the user cancelled
/// or the flights make no stair. Whatever the picks drew is erased.
std::unique_ptr<QoStair> CreateStairFromDrawing(UcCadLink& link, std::unique_ptr<QoStair> scratch, int floor,
                                                const QoStair::SampleOpener& openSample = {});

/// One rebar object for each stair, its bars generated; none when the list is empty, its first member is
/// no stair, or any stair has no schedule type.
std::vector<std::unique_ptr<RbStair>> CreateStairRebar(MemberSpan members);

} // namespace kestrane
