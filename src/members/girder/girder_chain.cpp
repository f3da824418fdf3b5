/*
 * Treats the girders of one continuous girder as a single line by working through an array of
 * pointers, so a change of direction or level reaches the girder objects themselves. Distances
 * along the chain run from the end of one centre curve to the start of the next, so sloping the
 * levels needs a chain that is already in order and oriented. Throughout, a girder's top level
 * serves as the level at its start and its bottom level as the level at its end.
 */
#include "members/girder/girder_chain.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/girder/chain_order.h"
#include "members/girder/girder_stations.h"
#include "model/floor_object.h"
#include "schedule/girder_type.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kCrossTolerance = 0.1;

double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

} // namespace

void AddGirders(QoGirderPtrArray& chain, MemberSpan members)
{
    for (QoObject* member : members) {
        // Members of other kinds fail the cast and are passed over; girders already in the chain
        // stay in front.
        if (auto* girder = dynamic_cast<QoGirder*>(member))
            chain.push_back(girder);
    }
}

QoGirderPtrArray GetGroupGirders(const MemberGroup& group)
{
    QoGirderPtrArray chain;
    AddGirders(chain, group.members);
    return chain;
}

void InsertInChainOrder(QoGirderPtrArray& chain, QoGirder* girder)
{
    if (std::ranges::find(chain, girder) == chain.end())
        ChainOrder(chain).Insert(girder);
}

UcDblLineArray GetChainDblLines(std::span<QoGirder* const> chain)
{
    UcDblLineArray lines;
    for (const QoGirder* girder : chain)
        lines.push_back(girder->faces);
    return lines;
}

void SlopeLevels(std::span<QoGirder* const> chain)
{
    if (chain.size() < 2)
        return;
    std::vector<double> starts;
    double run = 0;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const UcCurve centre = chain[i]->faces.GetCenterCurve();
        // The gap to the girder before counts as part of the run: lengths of 4000 and 5500 with a
        // gap of 500 give starts 0 and 4500 and a total of 10000.
        if (i > 0)
            run += PlaneDistance(chain[i - 1]->faces.GetCenterCurve().end, centre.start);
        starts.push_back(run);
        run += chain[i]->faces.GetLength();
    }
    const double total = run;
    // Both outer levels are read before the loop below overwrites them. With 0 and 100 over that
    // total of 10000, the girders get 0 to 40 and 45 to 100. The cast drops fractions towards
    // zero.
    const int a = chain.front()->GetTopLevel();
    const int b = chain.back()->GetBottomLevel();
    const auto levelAt = [&](double x) { return total > 0 ? static_cast<int>(a + (b - a) * x / total) : a; };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const double length = chain[i]->faces.GetLength();
        chain[i]->SetTopLevel(levelAt(starts[i]));
        chain[i]->SetBottomLevel(levelAt(starts[i] + length));
    }
}

bool AllSameFck(std::span<QoGirder* const> chain)
{
    // On an empty chain the predicate does not run, so `front()` is not reached.
    return std::ranges::all_of(chain,
                               [&](const QoGirder* g) { return g->GetFck() == chain.front()->GetFck(); });
}

bool AllTypesValid(std::span<QoGirder* const> chain)
{
    return std::ranges::all_of(chain, [](const QoGirder* girder) {
        const MbGirderType* type = girder->FindMemberType();
        return type && type->AreDiametersStandard();
    });
}

QoGirderPtrArray CollectFloorGirders(const FloorObject& floor, const PointList* polygon, double tolerance)
{
    QoGirderPtrArray girders;
    for (int i = 0; i < floor.GetMemberCount(); ++i) {
        auto* girder = dynamic_cast<QoGirder*>(floor.GetMember(i));
        if (girder && (!polygon || girder->OverlapsPolygon(*polygon, tolerance)))
            girders.push_back(girder);
    }
    return girders;
}

void ReverseGirder(QoGirder& girder)
{
    girder.faces.first.Reverse();
    girder.faces.second.Reverse();
    girder.faces.first.NormalizeArcDirection();
    girder.faces.second.NormalizeArcDirection();
    // Seen in the new direction left and right change places, so the two faces must be exchanged
    // as well as reversed.
    girder.faces.SwapSides();
    const int start = girder.GetTopLevel();
    girder.SetTopLevel(girder.GetBottomLevel());
    girder.SetBottomLevel(start);
}

void ReverseChain(QoGirderPtrArray& chain)
{
    std::ranges::reverse(chain);
    for (QoGirder* girder : chain)
        ReverseGirder(*girder);
}

void OrientChain(QoGirderPtrArray& chain)
{
    const auto centre = [](const QoGirder* g) { return g->faces.GetCenterCurve(); };
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // The first girder's direction is still provisional here, but the nearer end of the second
        // is the right one either way. Running 10 to 0 before one running 20 to 10, the second
        // turns to 10 to 20, and the first is then turned to 0 to 10 below.
        const UcPoint before = centre(chain[i - 1]).end;
        const UcCurve own = centre(chain[i]);
        if (PlaneDistance(before, own.end) < PlaneDistance(before, own.start))
            ReverseGirder(*chain[i]);
    }
    if (chain.size() >= 2) {
        const UcCurve first = centre(chain[0]);
        const UcPoint next = centre(chain[1]).start;
        if (PlaneDistance(first.start, next) < PlaneDistance(first.end, next))
            ReverseGirder(*chain[0]);
    }
    if (!chain.empty()) {
        const UcCurve first = centre(chain[0]);
        // Comes last, since it judges the whole chain by its first girder, whose direction is
        // settled just above.
        if (IsAngleReadReversed(GetAngle(first.start, first.end)))
            ReverseChain(chain);
    }
}

} // namespace kestrane
