/// Sets and checks a girder's construction joints by the lines at which the pours of a floor are split.
#pragma once

#include "geometry/curve.h"
#include "members/girder/girder_joint.h"

namespace kestrane {

class RbGirder;
class UcCadLink;

/// The first line on which the point lies.
std::optional<int> FindCurveThroughPoint(std::span<const UcCurve> lines, const UcPoint& p, double tolerance);

/// Each line has a direction: the joint projects to its right for 1, and to its left for -1 (as
/// `GetPointSide` counts). False when no line crosses the girder, which then loses its joints, and when the
/// crossings cannot be used, which keeps them.
bool ApplyConstructionJoints(RbGirder& girder, std::span<const UcCurve> lines,
                             std::span<const int> directions, JointCoupler coupler);
/// Whether each crossing has its joint, pointing the right way. A girder that the lines cannot tell about
/// passes.
bool CheckConstructionJoints(const RbGirder& girder, std::span<const UcCurve> lines,
                             std::span<const int> directions);
/// The pour segments inside a closed boundary, ascending; `kAllPourSegments` alone unless it cuts the girder.
UcArrayTemplate<int> GetJointsInBoundary(const RbGirder& girder, PointSpan boundary);

/// Has the user pick and confirm a line across the girder, whose floor is drawn at `basePoint`. Answers the
/// first crossing's station, or with a span its distance from that span's start.
std::optional<int> PickLineCrossing(UcCadLink& link, const RbGirder& girder, std::optional<int> span,
                                    const UcPoint& basePoint);

} // namespace kestrane
