/*
 * Fills a girder's bar settings from the standards store and from fixed provisional values, then
 * gives keyed access to the parts that differ by bar group and side. InitSettings comes first,
 * since SetTopCutoffRatios overwrites the top ratios and the size flag that it leaves behind. The
 * joint separations and the construction-joint stirrups also have a packed form, one integer each,
 * and both directions of each conversion must change together.
 */
#include "members/girder/girder_settings.h"

#include "base/mixed_value.h"
#include "members/girder/girder_standards.h"

namespace kestrane {

namespace {

/// A separation of no length keeps this one, so that its sign can still carry the switch.
constexpr int kLeastSeparation = 9;
// The bottom and stirrup ratios are stored in thousandths, the top ones in hundredths: 250 and 25
// both give 0.25.
constexpr double kThousandths = 1000.0;
constexpr double kHundredths = 100.0;
constexpr int kProvisionalMainDiameter = 22;
constexpr int kProvisionalSideDiameter = 13;
constexpr int kSideBarLengths = 8000;
/// The packed construction-joint stirrups keep the lap below this and the added stirrups as its multiples.
constexpr int kCjLapDigits = 100;

/// The building's separation length, never 0.
int GetDefaultSeparation()
{
    const int length = GetGirderOption(GirderOption::GirderDoubleAnchorJointLength);
    return length != 0 ? length : kLeastSeparation;
}

// Two slots per bar group, left before right: bottom bars on the right give 1 * 2 + 1 = 3. Kinds
// other than top and bottom share row 2, slots 4 and 5. The loops in InitSettings rely on this
// layout.
int GetAnchorageIndex(GirderBarKind bars, GirderSide side)
{
    const int row = bars == GirderBarKind::Top ? 0 : bars == GirderBarKind::Bottom ? 1 : 2;
    return row * 2 + (side == GirderSide::Right ? 1 : 0);
}

} // namespace

// The result is not a success flag: it repeats whether the option for equal top and bottom ends is
// set.
bool RbGirderSettings::InitSettings(int fck)
{
    const StdSettingsDB& settings = GetGirderStandards();
    keepArcs = 1;
    alignLongBarsRight = 0;
    generationFlags = {1, 0, 0};

    jointStagger = settings.Get(GirderOption::GirderJointMode);
    spliceMethod = settings.Get(GirderOption::GirderLapMethod);
    couplerOptionA = settings.Get(GirderOption::GirderInitialOption30);
    couplerOptionB = settings.Get(GirderOption::GirderInitialOption31);
    hookAllSteps = settings.Get(GirderOption::GirderHookAllSteps);
    straightSmallSteps = settings.Get(GirderOption::GirderStraightSmallSteps);

    // The length is kept even where the switch is off, so that turning it on later finds one.
    const int separation = GetDefaultSeparation();
    topJointSeparation = {settings.IsOn(GirderOption::GirderTopJointSeparation) ? 1 : 0, separation};
    bottomJointSeparation = {settings.IsOn(GirderOption::GirderBottomJointSeparation) ? 1 : 0, separation};
    topJointCentre = bottomJointCentre = 0;

    sideLapLength = kAutomaticLap;
    sideStartLength = sideOrderLength = kSideBarLengths;
    sideShortAdjust = settings.GetRoundingStep(RoundingGroup::Girder);
    zExtraCover = settings.Get(GirderOption::GirderZShapeExtraCover);
    hasZShapeBars = 0;

    // Placeholders until SetTopCutoffRatios is called with the girder's size.
    topEndRatio = topCentreRatio = 0.3;
    bottomEndRatio = settings.Get(GirderOption::GirderBottomEndRatio) / kThousandths;
    bottomCentreRatio = settings.Get(GirderOption::GirderBottomMiddleRatio) / kThousandths;
    // A stored -1000 is a marker rather than a ratio; it divides to exactly -1.0, so the equality
    // test holds.
    stirrupZoneByCutoff = settings.Get(GirderOption::GirderStirrupEndRatio) / kThousandths == -1.0 ? 1 : 0;

    UnpackCjStirrups(settings.Get(GirderOption::GirderCJStirrups));
    cjSplitMinLength = settings.Get(GirderOption::GirderCJSeparateLength);
    cjSplitLaterPour = settings.Get(GirderOption::GirderCJPourLater);
    isSmallGirder = 0;
    crossStirrupDeduct = settings.Get(GirderOption::GirderCrossStirrupDeduction);

    // Until the spans give the real bars, every end is held off the outer face by the clearance.
    const int clearance = settings.Get(GirderOption::GirderTopBarHookClearance);
    const int ldh = GetGirderHookDevLength(UcBarSize(kGradeSD400, kProvisionalMainDiameter), fck);
    const int mainHook = GetGirderHookLength(kProvisionalMainDiameter);
    const int sideHook = GetGirderHookLength(kProvisionalSideDiameter);
    for (int i = 0; i < 4; ++i)
        endAnchorages[i] = {GirderEndMode::HookClearance, ldh, clearance, -mainHook};
    // Slots 4 and 5 differ from the first four just in the hook, taken from the smaller
    // provisional diameter.
    for (int i = 4; i < 6; ++i)
        endAnchorages[i] = {GirderEndMode::HookClearance, ldh, clearance, -sideHook};

    sameTopBottomEnds = settings.Get(GirderOption::GirderEndClearanceSame);
    return sameTopBottomEnds != 0;
}

// The centre ratio is common to both sizes; the end ratio alone depends on the size. The bottom
// ratios stay as InitSettings set them.
void RbGirderSettings::SetTopCutoffRatios(bool largeGirder)
{
    const StdSettingsDB& settings = GetGirderStandards();
    isSmallGirder = largeGirder ? 0 : 1;
    topCentreRatio = settings.Get(GirderOption::GirderTopMiddleRatio) / kHundredths;
    topEndRatio = settings.Get(largeGirder ? GirderOption::GirderMainTopEndRatio
                                           : GirderOption::GirderMinorTopEndRatio) /
                  kHundredths;
}

RbGirderEndAnchorage& RbGirderSettings::GetEndAnchorage(GirderBarKind bars, GirderSide side)
{
    return endAnchorages[GetAnchorageIndex(bars, side)];
}

const RbGirderEndAnchorage& RbGirderSettings::GetEndAnchorage(GirderBarKind bars, GirderSide side) const
{
    return endAnchorages[GetAnchorageIndex(bars, side)];
}

// The sign carries the switch and the magnitude the length: 40 packs to 40 when on and -40 when
// off. Zero cannot carry a sign, so on with length 0 packs to 9 and comes back as length 9; off
// with length 0 stays 0.
int GirderJointSeparation::Pack() const
{
    const int magnitude = length == 0 && on != 0 ? kLeastSeparation : std::abs(length);
    return on != 0 ? magnitude : -magnitude;
}

// Zero unpacks as off, which is why Pack must not give 0 for a switch that is on.
GirderJointSeparation GirderJointSeparation::Unpack(int packed)
{
    return {packed > 0 ? 1 : 0, std::abs(packed)};
}

// The mixed value is tested first, or it would pass for a plain on. The centre setting counts only
// while the switch is on.
JointSeparationMode RbGirderSettings::GetJointSeparationMode(GirderBarKind bars) const
{
    const GirderJointSeparation& separation = GetJointSeparation(bars);
    if (separation.on == kMixedValue)
        return JointSeparationMode::Mixed;
    if (separation.on == 0)
        return JointSeparationMode::Off;
    return GetJointCentre(bars) != 0 ? JointSeparationMode::AtCentre : JointSeparationMode::On;
}

// An unchanged state returns early and leaves the length alone, even a length of 0. A mixed state
// matches neither value and is replaced.
void RbGirderSettings::SetJointSeparation(GirderBarKind bars, bool on)
{
    GirderJointSeparation& separation = GetJointSeparation(bars);
    const int state = on ? 1 : 0;
    if (separation.on == state)
        return;
    // A building without a separation length still lets the switch turn on.
    if (separation.length == 0)
        separation.length = GetDefaultSeparation();
    separation.on = state;
}

GirderJointSeparation& RbGirderSettings::GetJointSeparation(GirderBarKind bars)
{
    return bars == GirderBarKind::Top ? topJointSeparation : bottomJointSeparation;
}

const GirderJointSeparation& RbGirderSettings::GetJointSeparation(GirderBarKind bars) const
{
    return bars == GirderBarKind::Top ? topJointSeparation : bottomJointSeparation;
}

int RbGirderSettings::GetJointCentre(GirderBarKind bars) const
{
    return bars == GirderBarKind::Top ? topJointCentre : bottomJointCentre;
}

// Leaves the separation switch as it is, so a centre set while that is off shows in the mode once
// it is turned on.
void RbGirderSettings::SetJointCentre(GirderBarKind bars, int atCentre)
{
    (bars == GirderBarKind::Top ? topJointCentre : bottomJointCentre) = atCentre;
}

// Two added stirrups with a lap of 40 pack to 240. The lap must lie in 0 to 99: a lap of 120 would
// give 320 and unpack as three stirrups with a lap of 20.
int RbGirderSettings::PackCjStirrups() const
{
    return cjAddedStirrups * kCjLapDigits + cjStirrupLap;
}

void RbGirderSettings::UnpackCjStirrups(int packed)
{
    cjAddedStirrups = packed / kCjLapDigits;
    cjStirrupLap = packed % kCjLapDigits;
}

} // namespace kestrane
