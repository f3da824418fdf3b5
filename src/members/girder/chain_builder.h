/// Joins the selected girders into continuous girders: each chain the girders of one continuous girder in
/// running order, parallel chains in one direction group, the groups in the order of their directions.
/// Millimetres; the angle limit is the building's, in degrees.
#pragma once

#include "geometry/box_grid.h"
#include "members/girder/qo_girder.h"
#include "model/member_groups.h"

#include <optional>
#include <vector>

namespace kestrane {

/// Whether girder `other` lies on the extension of the face line a-b of another girder, within the angle.
bool IsInLineWith(const QoGirder& other, UcPoint a, UcPoint b, double angleLimit);

class ChainOrder;

class QoGirderChainBuilder {
public:
    /// With the current building's continuous-girder angle and recognition distance.
    QoGirderChainBuilder();
    QoGirderChainBuilder(double maxAngleDegrees, double recognitionDistance);

    /// The girders still to be chained.
    QoGirderPtrArray remaining;

    /// The walls and columns among them bridge gaps; true when there are any.
    bool SetSupports(MemberSpan supports);
    /// Empties `remaining`; answers the number of direction groups.
    int BuildChains(MemberGroupLists& out);

private:
    struct Candidate;
    struct DirectionGroup;

    void IndexRemaining();
    void ExtendChain(ChainOrder& chain, QoGirder* from, CurveEnd end);
    /// The girder not yet taken that continues a chain at `end`, an end of `current`'s centre curve, by its
    /// place in `indexed_`.
    std::optional<std::size_t> FindNextGirder(const QoGirder& current, const UcCurve& centre,
                                              const UcPoint& end);
    std::optional<double> MeasureCandidate(const QoGirder& current, const UcCurve& centre, const UcPoint& end,
                                           bool atStart, std::array<UcPoint, 4> faces,
                                           const QoGirder& other) const;
    /// The members of one kind that bridge gaps, with their outlines, worked out once for every search.
    struct Supports {
        MemberList members;
        std::vector<PointList> outlines;
        BoxGrid index;
    };

    bool SupportBridges(const UcPoint& p, const UcPoint& q) const;
    /// The first support whose outline holds `p`, by its place in `supports`.
    std::optional<std::size_t> FindSupportAt(const Supports& supports, const UcPoint& p) const;
    void AddToDirectionGroup(QoGirderPtrArray chain, std::vector<DirectionGroup>& groups) const;

    double angleLimit_;
    double gapLimit_;
    Supports walls_;
    Supports columns_;
    /// How far apart two chain ends can lie and still be bridged by a support.
    double supportReach_ = 0;
    /// Of `indexed_`, as it was when the chains began.
    BoxGrid remainingIndex_;
    QoGirderPtrArray indexed_;
    std::vector<char> taken_;
    /// The girders near the end searched and the supports near a probe, kept from one search to the next.
    std::vector<int> near_;
    mutable std::vector<int> supportsNear_;
};

class EndSupportSearch;
class RbGirder;

/// A rebar object made from the chain, the supports of its ends found by the search; null, with the reason
/// in `failure`, when its spans cannot be built.
std::unique_ptr<RbGirder> CreateGirderRebar(const QoGirderPtrArray& chain, const EndSupportSearch& supports,
                                            QString* failure = nullptr);

} // namespace kestrane
