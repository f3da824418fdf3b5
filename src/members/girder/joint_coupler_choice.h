/// The choice of the construction-joint dialog, "커플러" and "커플러 덧댐시공", and the coupler code that new
/// joints take from it.
#pragma once

#include "members/girder/girder_joint.h"

namespace kestrane {

struct JointCouplerChoice {
    bool coupler = false;
    /// Only with a coupler.
    bool overlaid = false;

    static JointCouplerChoice FromCode(JointCoupler code);
    /// 2 × a × (a + 5 × b): none, a coupler, or a coupler with an overlaid bar.
    JointCoupler ToCode() const;
    bool IsOverlaidEnabled() const { return coupler; }
    /// Switching the coupler on also ticks the overlaid bar; switching it off clears that.
    void SetCoupler(bool on);
};

} // namespace kestrane
