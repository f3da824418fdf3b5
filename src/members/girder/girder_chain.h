/// The girders of one continuous girder in running order, and what is done to them as one: their double
/// lines and centre line, a slope of levels along them, their checks against the schedule. Millimetres.
#pragma once

#include "members/girder/qo_girder.h"
#include "model/member_groups.h"

namespace kestrane {

/// The girders among the members, in their order.
void AddGirders(QoGirderPtrArray& chain, MemberSpan members);
QoGirderPtrArray GetGroupGirders(const MemberGroup& group);
/// At its place along the chain, by the middles of the girders; a girder already there is not added again.
void InsertInChainOrder(QoGirderPtrArray& chain, QoGirder* girder);
UcDblLineArray GetChainDblLines(std::span<QoGirder* const> chain);
/// From the first girder's start level to the last one's end level, in proportion to the distance along
/// the chain, gaps included; whole millimetres. A chain of one is left alone.
void SlopeLevels(std::span<QoGirder* const> chain);
/// An empty chain counts.
bool AllSameFck(std::span<QoGirder* const> chain);
/// Every girder has a type whose three bar sizes the bar table knows.
bool AllTypesValid(std::span<QoGirder* const> chain);
/// The floor's girders that overlap the polygon, or all of them without one.
QoGirderPtrArray CollectFloorGirders(const FloorObject& floor, const PointList* polygon, double tolerance);

/// Runs the other way: faces reversed and sides exchanged, and the levels at its ends exchanged with them so
/// that a slope stays where it was.
void ReverseGirder(QoGirder& girder);
/// The chain runs the other way: its order and every girder.
void ReverseChain(QoGirderPtrArray& chain);
/// Each girder runs on from the one before, and the whole chain from left to right, a vertical one upward.
void OrientChain(QoGirderPtrArray& chain);

} // namespace kestrane
