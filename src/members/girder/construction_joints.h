/// A girder's construction joints, and what lies in each pour segment between them. Lengths are millimetres.
/// Pour segment k runs from joint k - 1 (the girder's start for k = 0) to joint k (its end for the last).
#pragma once

#include "geometry/poly_set.h"
#include "members/girder/span_list.h"

namespace kestrane {

class RbGirder;

/// Joints must be further apart than this.
inline constexpr int kLeastJointDistance = 1000;
/// In place of a pour segment: the whole girder.
inline constexpr int kAllPourSegments = -1;

/// The station that a joint asked for there gets: off a support's face. Nothing off the girder, or too near
/// another joint than `ignored`.
std::optional<double> PlaceJoint(const RbGirderSpanList& spans, double station,
                                 std::optional<int> ignored = {});
/// Answers its index. A side of 0 is forwards for the first joint, and backwards for the others.
std::optional<int> AddJoint(RbGirderSpanList& spans, double station, int side, int fck,
                            JointCoupler coupler = JointCoupler::None);
bool RemoveJoint(RbGirderSpanList& spans, int index);
void RemoveAllJoints(RbGirderSpanList& spans);
std::optional<int> FindJoint(const RbGirderSpanList& spans, double station, double tolerance);
/// The station of a joint within the tolerance, else nothing.
std::optional<double> SnapToJoint(const RbGirderSpanList& spans, double station, double tolerance);

enum class RunClip {
    /// No joints, or no such segment.
    None = 0,
    Clipped = 1,
    /// The run does not end at the joint as usual: it is too short to be split there.
    Unsplit = 100,
};

/// A run that is not of the segment ends where it starts.
struct ClippedRun {
    double start = 0;
    double end = 0;
    RunClip result = RunClip::None;
};

ClippedRun ClipRunToSegment(const RbGirder& girder, double start, double end, GirderBarKind bars,
                            int segment);
/// Drops the point pairs, such as stirrups, that stand outside the segment of a girder drawn at `origin`.
void ClipToSegment(const RbGirder& girder, const UcPoint& origin, UcPolySet& pairs, int segment);
/// In percent of the clear span.
double GetSpanShareInSegment(const RbGirderSpanList& spans, int span, int segment);

} // namespace kestrane
