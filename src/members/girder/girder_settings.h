/// A continuous girder's own copy of the detailing options; later changes of the building's do not reach it.
/// Lengths are millimetres. Flags are ints, because in an edit buffer any field may be `kMixedValue`.
#pragma once

#include "members/girder/end_anchorage.h"
#include "members/girder/girder_terms.h"
#include <array>

namespace kestrane {

enum class JointSeparationMode : int { Mixed = -999, Off = 0, On = 1, AtCentre = 100 };

/// A lap length that the standard settings give; so does any other negative one.
inline constexpr int kAutomaticLap = -1;
/// For `cjStirrupLap`: the stirrups at a construction joint stay where the pours meet, or go with a lap.
inline constexpr int kCjStirrupsAtJoint = 0;
inline constexpr int kCjStirrupsWithBottomLap = 1;
inline constexpr int kCjStirrupsWithTopLap = 2;

/// For `jointStagger`: all bars jointed at one place, or half of them a lap further on.
inline constexpr int kJointsAtOnePlace = 0;
inline constexpr int kJointsStaggeredByLap = -1;

/// The joint separation of a layer of bars: whether it is on, and its length, which it keeps while off.
/// Either may be `kMixedValue` in an edit buffer.
struct GirderJointSeparation {
    int on = 0;
    int length = 0;

    /// As the floor file keeps it: the length, negative while off. A length of 0 that is on keeps the
    /// least length, since 0 would read back as off.
    int Pack() const;
    static GirderJointSeparation Unpack(int packed);
    bool operator==(const GirderJointSeparation&) const = default;
};

struct RbGirderSettings {
    int sideLapLength = kAutomaticLap;
    int sideShortAdjust = 0;
    int sideOrderLength = 8000;
    int sideStartLength = 8000;
    /// The extra cover of bars that are bent to a Z at a step.
    int zExtraCover = 0;

    // The cut-off points, as shares of the span: at an end of the girder, and at inner supports.
    double topEndRatio = 0.3;
    double topCentreRatio = 0.3;
    double bottomEndRatio = 0;
    double bottomCentreRatio = 0;
    /// The end zones of the stirrups reach the cut-off points of the top bars.
    int stirrupZoneByCutoff = 0;

    /// By which lap the stirrups at a construction joint go: `kCjStirrupsWithBottomLap` and the like.
    int cjStirrupLap = kCjStirrupsAtJoint;
    /// How many stirrups are added at a construction joint.
    int cjAddedStirrups = 0;
    /// Additional bars are split at a construction joint only from this length on; 0 is off.
    int cjSplitMinLength = 0;
    /// Those that are not split go with the later pour.
    int cjSplitLaterPour = 0;

    /// Both ends rest on girders.
    int isSmallGirder = 0;
    int crossStirrupDeduct = 0;
    /// Else arcs count as straight.
    int keepArcs = 1;
    /// Not stored.
    int hookAllSteps = 0;
    int straightSmallSteps = 0;
    /// 0 is laps, any other value couplers.
    int spliceMethod = 0;
    int couplerOptionA = 0;
    int couplerOptionB = 0;
    int alignLongBarsRight = 0;
    /// Or the distance by which half the joints are moved.
    int jointStagger = kJointsAtOnePlace;
    GirderJointSeparation topJointSeparation;
    GirderJointSeparation bottomJointSeparation;
    int topJointCentre = 0;
    int bottomJointCentre = 0;
    /// The bottom bars end as the top bars do.
    int sameTopBottomEnds = 0;
    /// Left and right of the top, the bottom and the side bars: `GetEndAnchorage`.
    std::array<RbGirderEndAnchorage, 6> endAnchorages{};

    /// The generation's state: 1, 0, 0 for a new girder. Not stored.
    std::array<int, 3> generationFlags{1, 0, 0};
    /// The generation bent a bar to a Z at a step. Not stored.
    int hasZShapeBars = 0;

    /// From the current building, with end anchorages for a bar of SD400 D22 at that Fck until the spans
    /// give better ones. Answers whether the bottom bars end as the top bars do.
    bool InitSettings(int fck);
    /// Of a small girder, which both ends rest on girders, or of a large one.
    void SetTopCutoffRatios(bool largeGirder);

    RbGirderEndAnchorage& GetEndAnchorage(GirderBarKind bars, GirderSide side);
    const RbGirderEndAnchorage& GetEndAnchorage(GirderBarKind bars, GirderSide side) const;

    // In these, all but the top bars count as bottom bars.
    JointSeparationMode GetJointSeparationMode(GirderBarKind bars) const;
    /// Switching on a separation without a length gives it the building's.
    void SetJointSeparation(GirderBarKind bars, bool on);
    GirderJointSeparation& GetJointSeparation(GirderBarKind bars);
    const GirderJointSeparation& GetJointSeparation(GirderBarKind bars) const;
    int GetJointCentre(GirderBarKind bars) const;
    void SetJointCentre(GirderBarKind bars, int atCentre);

    /// The construction-joint stirrups as the building's option and the floor file keep them in one
    /// number: the lap in the units and tens, the added stirrups in the hundreds.
    int PackCjStirrups() const;
    void UnpackCjStirrups(int packed);
};

} // namespace kestrane
