/// Members of the wall family from the drawing: the two faces picked one member at a time, or closed
/// outlines selected together, each named with a mark of the kind's schedule on the floor.
#pragma once

#include "base/member_kind.h"
#include "cadlink/region_input.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "geometry/point_list.h"

#include <memory>
#include <optional>

class QString;

namespace kestrane {

class QoWall;
class UcDblLine;

/// How a kind of the wall family is made: the kind whose schedule gives the marks, and how faces or an
/// outline with a scheduled mark become its member.
struct WallMemberMaker {
    MemberKind kind = MemberKind::Wall;
    bool (*hasType)(const QString& mark, int floor) = nullptr;
    std::unique_ptr<QoWall> (*fromFaces)(const UcDblLine& faces, int floor, const QString& mark) = nullptr;
    std::unique_ptr<QoWall> (*fromOutline)(PointSpan outline, int floor, const QString& mark) = nullptr;
    /// Replaces a picked member by the pieces that the members listed cut it into; without it the member
    /// is taken whole.
    void (*split)(std::unique_ptr<QoWall> picked, MemberSpan listed, const MemberCommandContext& context,
                  NewMembers& made) = nullptr;
    /// An empty mark ends the mark input as Escape does; else it is a mark without a type.
    bool emptyMarkEnds = false;
    /// Whether a last member listed without a name gives way to the schedule's mark in the proposal; else
    /// the last member's name is proposed whatever it is.
    bool unnamedLastProposesSchedule = true;
    /// The kind of the listed members that a picked member must not overlap unasked; every listed member
    /// when none.
    std::optional<MemberKind> overlapKind = MemberKind::Wall;
};

/// The faces picked with `method` and a mark of the schedule, asked again after a mark without a type; null
/// when the user ends the pick or the mark input, or will not overlap the members listed.
std::unique_ptr<QoWall> CreateWallFromDrawing(const MemberCommandContext& context, MemberSpan listed,
                                              const WallMemberMaker& maker, RegionMethod method);

/// Members picked one by one, each fitted to those listed and picked before it, until the user stops.
NewMembers PickWallMembers(const MemberCommandContext& context, const WallMemberMaker& maker);

/// Closed polylines that the user selects, all of one mark asked once.
NewMembers WallMembersFromOutlines(const MemberCommandContext& context, const WallMemberMaker& maker);

} // namespace kestrane
