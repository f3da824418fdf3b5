/*
 * Converts between the two ticks and the coupler code, in which the last digit tells of a coupler
 * and the tens of an overlaid bar.
 */
#include "members/girder/joint_coupler_choice.h"

namespace kestrane {

namespace {

constexpr int kCouplerDigit = 10;
constexpr int kOverlaidWeight = 5;

} // namespace

JointCouplerChoice JointCouplerChoice::FromCode(JointCoupler code)
{
    // 2 gives a coupler alone and 12 both.
    const int value = static_cast<int>(code);
    const bool coupler = value % kCouplerDigit != 0;
    return {coupler, coupler && value / kCouplerDigit != 0};
}

JointCoupler JointCouplerChoice::ToCode() const
{
    const int a = coupler ? 1 : 0;
    const int b = overlaid ? 1 : 0;
    return static_cast<JointCoupler>(2 * a * (a + kOverlaidWeight * b));
}

void JointCouplerChoice::SetCoupler(bool on)
{
    coupler = on;
    overlaid = on;
}

} // namespace kestrane
