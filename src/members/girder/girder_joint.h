/// A construction joint, where one pour of a girder ends and the next begins. Lengths are millimetres.
#pragma once

#include "members/girder/girder_terms.h"

#include <cstdlib>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

/// What a new joint is to be.
/// The coupler code of the joint dialog: none, a coupler, or a coupler with an overlaid bar.
enum class JointCoupler : int { None = 0, Welded = 1, Coupler = 2, Overlaid = 12 };

struct RbGirderJoint {
    static constexpr int kOverlaidBothEnds = 11;

    /// The station, negated when the bars project backwards over the joint.
    int position = 0;
    /// Negative while they are the standard's.
    int topLap = 0;
    int bottomLap = 0;
    int sideLap = 0;
    /// 0 for laps; else the coupler ends of the bars before the joint in the tens, and after it in the units.
    int kind = 0;
    int couplerCode = kOverlaidBothEnds;

    bool operator==(const RbGirderJoint&) const = default;
    int GetStation() const { return std::abs(position); }
    /// The magnitude.
    int GetLap(GirderBarKind bars) const;

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// By station. Pour segment k ends at joint k, and the last one at the end of the girder.
using RbGirderJointList = UcArrayTemplate<RbGirderJoint>;

} // namespace kestrane
