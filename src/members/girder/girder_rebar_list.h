/// A working list of the continuous girders of a selection, as the member manager's girder commands and
/// the girder drawings use it: collecting them, finding identical ones and grouping them for a drawing,
/// and setting or checking the construction joints of all of them against the pour areas' division lines.
#pragma once

#include "geometry/curve.h"
#include "members/girder/girder_drawing_groups.h"
#include "members/girder/girder_joint.h"
#include "cadlink/read_options.h"

#include <span>
#include <vector>

namespace kestrane {

class PourAreaSet;
class RbGirder;
class RbObject;
class UcCadLink;

/// Of the girders checked against a pour area, so many are shown before the user is asked.
inline constexpr int kMostMismatchesShown = 2;

class GirderRebarList {
public:
    /// Not owned; the floor owns them.
    std::vector<RbGirder*> girders;
    /// For the list's users.
    EntIdList handles;

    /// The girders of `objects`, in order; the others are passed over. Answers how many.
    int CollectGirders(std::span<RbObject* const> objects);
    /// The first of the list that is the same as `girder` (`RbGirder::IsSameArrangement`), or null.
    RbGirder* FindSame(const RbGirder* girder) const;
    /// Lists the girders of `objects` for a drawing: only those that meet a closed outline when the options
    /// give one, and with identical girders merged into the first when they ask for it, which then counts
    /// them and keeps them in order. Answers the number listed.
    int AddShopGroups(std::span<RbObject* const> objects, const GirderGroupOptions& options);
    /// Sets every girder's joints at the lines, each with the side of its later pour. Answers how many
    /// girders took them.
    int ApplyJoints(std::span<const UcCurve> lines, std::span<const int> directions, JointCoupler coupler);
    /// The girders whose joints do not match the lines, the first `kMostMismatchesShown` of them.
    std::vector<RbGirder*> FindMismatchedJoints(std::span<const UcCurve> lines, std::span<const int> directions) const;
    /// True without mismatches; else they are shown hatched in the drawing while the user is asked whether to
    /// go on. Runs in the host's command context.
    bool ConfirmJoints(UcCadLink& link, std::span<const UcCurve> lines, std::span<const int> directions) const;
};

/// The floor's division lines and their sides, from a copy coded again from the areas' order when the
/// areas disagree. False when the floor has none.
bool GetPourDivisionLines(const PourAreaSet& pours, UcCurveArray& lines, UcArrayTemplate<int>& directions);

/// Before girders are drawn: false without girders, and when the user stops at the question about joints
/// that do not match the floor's pour areas. Runs in the host's command context.
bool ConfirmGirderJointsForPour(UcCadLink& link, std::span<RbObject* const> objects, const PourAreaSet& pours);

} // namespace kestrane
