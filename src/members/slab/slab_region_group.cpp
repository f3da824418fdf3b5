/*
 * Chains rectangular regions into runs that bars can pass through, puts them in order, and tells
 * which bars and slab types a run has. Grow starts from a free region and goes on across its two
 * outer edges; FindNeighbour supplies the next region and CanContinue decides whether it joins.
 * The use list is passed from call to call, so a region taken by one group is not offered to the
 * next. SplitByRole puts these steps together: it filters the regions, grows parts until no seed
 * is left, and collects strips from them.
 */
#include "members/slab/slab_region_group.h"

#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "members/slab/slab_type_lookup.h"

#include <QHash>

#include <numeric>

namespace kestrane {

namespace {

constexpr double kBandTolerance = 1;
constexpr double kTouchTolerance = 1;
/// How far the check across a gap stays clear of both sides.
constexpr double kGapCheckMargin = 100;
constexpr double kTenthDegree = 0.1 * kDegree;
constexpr int kAnyDigit = 1;

double Wrap(double angle)
{
    // fmod keeps the sign of its argument, so a negative rest is lifted by a full turn: -90
    // degrees becomes 270.
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

/// The direction with the most members, the first on ties.
double DominantOf(std::span<const double> directions, double tolerance, bool readable)
{
    // Each entry keeps the direction that opened it, and later ones are compared with that. The
    // answer is therefore one of the given directions, turned round if `readable` asks for it, and
    // not an average.
    std::vector<std::pair<double, int>> counts;
    for (double direction : directions) {
        if (readable && IsAngleReadReversed(direction))
            direction = Wrap(direction + kPi);
        const auto same = std::ranges::find_if(counts, [&](const auto& entry) {
            return CompareDirections(entry.first, direction, tolerance) != DirectionMatch::None;
        });
        if (same == counts.end())
            counts.emplace_back(direction, 1);
        else
            ++same->second;
    }
    if (counts.empty())
        return 0;
    const auto best = std::ranges::max_element(counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    return best->first;
}

const CSlabRegion* First(const CSlabRegionPtrArray& list)
{
    return list.IsEmpty() ? nullptr : list.GetFirst();
}

int HundredsDigit(int code)
{
    // The sign of the code plays no part: 1234 and -215 both give 2.
    return std::abs(code) / 100 % 10;
}

} // namespace

// Takes a plain number because the roles with kCutPieceRole or kExtensionRole added are not in the
// enum. Role 101, the cut pieces of role 1, gives 3; a role without a case, such as 102 or a deck
// role, gives kAny.
int GetRoleBarCode(int role)
{
    switch (role) {
    case 0: case 1: case 6: case 7: return 1;
    case 2: case 3: return 4;
    case 4: case 5: return 2;
    case 100: case 101: case 104: case 105: return 3;
    case 200: case 201: return 6;
    default: return SlabLetterRow::kAny;
    }
}

// The list's own.

double CSlabRegionPtrArray::GetDominantDirection() const
{
    std::vector<double> directions;
    for (const CSlabRegion* region : *this)
        directions.push_back(region->mainAngle);
    const double direction = DominantOf(directions, angleTol, false);
    // A direction and its opposite are the same for bars, so the upper half turn is folded back:
    // 270 degrees becomes 90. Exactly 180 stays.
    return direction > kPi ? direction - kPi : direction;
}

const CSlabRegion* CSlabRegionPtrArray::FindByMark(const QString& mark) const
{
    const auto found = std::ranges::find_if(*this, [&](const CSlabRegion* region) { return region->typeMark == mark; });
    return found == end() ? nullptr : *found;
}

// The group.

CSlabRegionGroup::CSlabRegionGroup(int maxGap_, double zoneTol_, double minZone_, double angleTolerance)
    : maxGap(maxGap_), zoneTol(zoneTol_), minZone(minZone_)
{
    // The tolerance belongs to the base list, so it cannot stand among the initialisers above.
    angleTol = angleTolerance;
}

// The name, the flag and `barAngle` start at their defaults, which is why SplitByRole hands on the
// bar angle itself.
CSlabRegionGroup CSlabRegionGroup::MakeEmptyLike() const
{
    return CSlabRegionGroup(maxGap, zoneTol, minZone, angleTol);
}

int CSlabRegionGroup::Grow(const CSlabRegionPtrArray& regions, int edgeFlag, SlabLevelMode level, int position,
                           SlabRegionUseList& used)
{
    const bool wantDeck = position != -1;
    const auto seed = std::ranges::find_if(regions, [&](const CSlabRegion* region) {
        return !used.Contains(region) && region->IsRectangle() && region->IsDeck() == wantDeck;
    });
    if (seed == regions.end())
        return 0;
    push_back(*seed);
    // The seed is taken at once, so that the search for neighbours does not find it again.
    used.Take(*seed);
    const double direction = (*seed)->mainAngle + (edgeFlag == 1 ? kHalfPi : 0);
    const SlabEdgePair edges = used.GetOuterEdges(**seed, direction);
    // Without both edges there is nothing to go across, and the seed stays a group of its own.
    if (!edges.found)
        return GetCount();
    UcCurve forward = edges.first;
    // FindNeighbour moves `forward` to the far line of the region it answers, so the next turn
    // starts there. A region that CanContinue refuses is not taken and stays free for another
    // group.
    while (CSlabRegion* next = FindNeighbour(regions, forward, direction, edgeFlag, used)) {
        if (!CanContinue(edgeFlag, level, position, *GetLast(), *next))
            break;
        push_back(next);
        used.Take(next);
    }
    UcCurve backward = edges.second;
    // This side is checked against the first region and grows at the front, which keeps the list
    // in spatial order: seed C, then D and E forward, then B and A backward, give A, B, C, D, E.
    while (CSlabRegion* next = FindNeighbour(regions, backward, direction, edgeFlag, used)) {
        if (!CanContinue(edgeFlag, level, position, *GetFirst(), *next))
            break;
        InsertAt(0, next);
        used.Take(next);
    }
    return GetCount();
}

CSlabRegion* CSlabRegionGroup::FindNeighbour(const CSlabRegionPtrArray& regions, UcCurve& edge, double direction,
                                             int edgeFlag, const SlabRegionUseList& used) const
{
    // A neighbour must lie opposite both third points, so one that meets the edge just near a
    // corner is refused. On an edge from 0 to 6000 the points are at 2000 and 4000.
    const UcPoint r1 = edge.start + (edge.end - edge.start) * (1.0 / 3);
    const UcPoint r2 = edge.start + (edge.end - edge.start) * (2.0 / 3);
    const Extents around = kestrane::GetExtents(PointList{edge.start, edge.end});
    // A neighbour's near line lies within the gap, and anywhere in its box or a box's size beyond it.
    const double reach = maxGap + 2 * used.GetLargestHalfSize(regions);
    CSlabRegion* best = nullptr;
    // Starting at `maxGap` with a strict comparison below means that a gap of exactly `maxGap` is
    // already too wide.
    double bestDistance = maxGap;
    const SlabEdgePair* bestEdges = nullptr;
    for (const int index : used.FindNear(regions, around, reach)) {
        CSlabRegion* candidate = regions[index];
        if (used.Contains(candidate) || !candidate->IsRectangle())
            continue;
        const double candidateDirection = candidate->mainAngle + (edgeFlag == 1 ? kHalfPi : 0);
        if (CompareDirections(candidateDirection, direction, regions.angleTol) == DirectionMatch::None)
            continue;
        // The candidate's edges are taken at the run's direction, not its own. `bestEdges` points
        // to this pair after the loop, so the pair must stay in place while further candidates are
        // looked up.
        const SlabEdgePair& lines = used.GetOuterEdges(*candidate, direction);
        if (!lines.found || !lines.first.IsPointInBand(r1, kBandTolerance) ||
            !lines.first.IsPointInBand(r2, kBandTolerance))
            continue;
        const double distance = std::min(GetDistance(r1, lines.first.GetClosestPoint(r1)),
                                         GetDistance(r1, lines.second.GetClosestPoint(r1)));
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
            bestEdges = &lines;
        }
    }
    if (!best)
        return nullptr;
    const UcPoint footFirst = bestEdges->first.GetClosestPoint(r1);
    const UcPoint footSecond = bestEdges->second.GetClosestPoint(r1);
    const bool firstIsNear = GetDistance(r1, footFirst) <= GetDistance(r1, footSecond);
    const UcPoint nearFoot = firstIsNear ? footFirst : footSecond;
    // The first region across the gap must be the candidate or one already taken.
    if (GetDistance(r1, nearFoot) > 2 * kGapCheckMargin) {
        // The margin of 100 comes off at both ends, so that the regions on either side are not met
        // by touching: a gap of 600 is checked over its middle 400. Gaps up to 200 leave nothing
        // to check.
        const LineSegment check = ExtendSegment(r1, nearFoot, -kGapCheckMargin);
        for (const int index : used.FindNear(regions, kestrane::GetExtents(PointList{check.start, check.end}), kTouchTolerance)) {
            CSlabRegion* region = regions[index];
            if (!region->TouchesSegment(check.start, check.end, kTouchTolerance))
                continue;
            if (region != best && !used.Contains(region))
                return nullptr;
            break;
        }
    }
    // The far line is handed back on success only; it is the edge from which Grow looks for the
    // region after this one.
    edge = firstIsNear ? bestEdges->second : bestEdges->first;
    return best;
}

bool CSlabRegionGroup::CanContinue(int edgeFlag, SlabLevelMode level, int position, const CSlabRegion& last,
                                   const CSlabRegion& candidate) const
{
    // The two regions are tried as a group of their own, so setting the bar direction does not
    // disturb the run being grown. The casts are needed because the list holds pointers to
    // non-const regions.
    CSlabRegionGroup pair = MakeEmptyLike();
    pair.push_back(const_cast<CSlabRegion*>(&last));
    pair.push_back(const_cast<CSlabRegion*>(&candidate));
    const double bars = pair.SetBarDirection(edgeFlag != 0);
    if (last.MatchBars(candidate, level, position, bars, true, false) != 1)
        return false;
    UcCurveArray lines;
    pair.GetZoneLines(lines, zoneTol, minZone);
    // How many zone lines are enough depends on the type of the last region: one for a deck, two
    // for a special type, and exactly two or four for the rest. Three lines pass for a special
    // type but not for an ordinary slab.
    const int count = lines.GetCount();
    if (last.IsDeck())
        return count > 0;
    if (last.IsSpecialType())
        return count > 1;
    return count == 2 || count == 4;
}

void CSlabRegionGroup::SortAlong(bool alongMain)
{
    if (GetCount() < 2)
        return;
    PointList middles;
    std::vector<double> directions;
    for (const CSlabRegion* region : *this) {
        const UcCurve span = region->GetSpanLine(alongMain);
        middles.push_back(span.GetMidPoint());
        directions.push_back(GetAngle(span.start, span.end));
    }
    // Directions that read reversed are turned round first, so the order does not depend on which
    // way single span lines run.
    const double direction = DominantOf(directions, kTenthDegree, true);
    double length = 0;
    for (int i = 1; i < middles.GetCount(); ++i)
        length += GetDistance(middles[i - 1], middles[i]);
    const Extents box = kestrane::GetExtents(middles);
    // The summed steps are at least as long as the distance between any two middles, so the start
    // lies before them all along the run. Middles at 0, 5000 and 11000 give a length of 11000 and
    // a start at -5500, with distances of 5500, 10500 and 16500.
    const UcPoint start = GetPolarPoint((box.min + box.max) * 0.5, direction + kPi, length);
    // Each region goes by its own middle point, so that one whose middle lies outside it is kept.
    std::vector<int> order(static_cast<std::size_t>(GetCount()));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return GetDistance(start, middles[i]); });
    // The new order is built in a second list, because writing straight into this one would
    // overwrite pointers still to be read.
    CSlabRegionPtrArray sorted;
    for (const int i : order)
        sorted.push_back((*this)[i]);
    for (int i = 0; i < GetCount(); ++i)
        (*this)[i] = sorted[i];
}

double CSlabRegionGroup::SetBarDirection(bool alongMain)
{
    double direction = Wrap(GetDominantDirection() + (alongMain ? 0 : kHalfPi));
    // A direction of 180 degrees that counts as reversed becomes 0.
    if (IsAngleReadReversed(direction))
        direction = Wrap(direction + kPi);
    barAngle = direction;
    return barAngle;
}

QString CSlabRegionGroup::GetName() const
{
    if (!name.isEmpty())
        return name;
    QHash<QString, int> counts;
    QString winner;
    int best = 0;
    for (const CSlabRegion* region : *this) {
        const int count = ++counts[region->typeMark];
        // On a tie the mark that reaches the count first wins: A, B, B, A gives B. An empty group
        // without a name gives an empty string.
        if (count > best) {
            best = count;
            winner = region->typeMark;
        }
    }
    return winner;
}

// The slab types.

bool CSlabRegionGroup::IsSinglePolygon() const
{
    return GetCount() == 1 && GetFirst()->IsPolygonOutline() && GetFirst()->innerKind != SlabInnerKind::CutoffRect;
}

bool CSlabRegionGroup::IsDeck() const
{
    // First keeps GetFirst from being called on an empty group. The first region speaks for the
    // whole group, here and in the two tests below.
    return First(*this) && GetFirst()->IsDeck();
}

bool CSlabRegionGroup::IsRamp() const
{
    return First(*this) && GetFirst()->IsRamp();
}

bool CSlabRegionGroup::IsSpecialType() const
{
    return First(*this) && GetFirst()->IsSpecialType();
}

bool CSlabRegionGroup::HasStandardBars(int set, int sign) const
{
    if (IsEmpty())
        return true;
    if (GetFirst()->IsDeck() || GetFirst()->IsRamp())
        return false;
    return std::ranges::all_of(*this, [&](const CSlabRegion* region) { return region->HasStandardBar(set, sign); });
}

bool CSlabRegionGroup::HasPolygonRegion() const
{
    return IsSpecialType() &&
           std::ranges::any_of(*this, [](const CSlabRegion* region) { return region->IsPolygonOutline(); });
}

bool CSlabRegionGroup::HasRoleBar(int codeRole, int set, int sign, int digit) const
{
    return std::ranges::any_of(*this, [&](const CSlabRegion* region) {
        // A region without a standard row counts as having no such bar.
        const SlabLetterRow* row = region->FindStandardRow();
        return row && row->FindBar(set, digit, sign, codeRole).has_value();
    });
}

// True when some regions of the group count as plain for the role and others do not. For role 2,
// one region with a bar of code 4 and one without make it mixed. Regions without a standard row
// count for neither side.
bool CSlabRegionGroup::IsRoleMixed(int role, int set, int sign) const
{
    constexpr int kLastPlainRole = 5;
    if (role < 0 || role > kLastPlainRole || sign == 0)
        return false;
    const bool allStandard = HasStandardBars(set, sign);
    bool plain = false;
    bool other = false;
    for (const CSlabRegion* region : *this) {
        const SlabLetterRow* row = region->FindStandardRow();
        int kind = 0;
        if (row && role <= 1) {
            // FindBar answers a position in the set's group, not the code itself. A region with no
            // bar of code 1 counts as the other kind if it has code 2, and is left out if it has
            // neither.
            const std::optional<int> main = row->FindBar(set, kAnyDigit, sign, 1);
            if (!main) {
                if (!row->FindBar(set, kAnyDigit, sign, 2))
                    continue;
                kind = 2;
            } else {
                // In a group whose bars are not all standard, a code such as 215, with 2 as its
                // hundreds digit, leaves the region out of the comparison.
                if (!allStandard && HundredsDigit(row->groups[static_cast<std::size_t>(set)][static_cast<std::size_t>(*main)]) == 2)
                    continue;
                kind = 1;
            }
        } else if (row) {
            const int code = role <= 3 ? 4 : 2;
            kind = row->FindBar(set, kAnyDigit, sign, code) ? 2 : 1;
        }
        plain = plain || kind == 1;
        other = other || kind == 2;
    }
    return plain && other;
}

// The group itself is changed: regions without the role's bars are removed from it and do not come
// back.
UcArrayTemplate<UcDblLine> CSlabRegionGroup::SplitByRole(int set, int sign, int role)
{
    const int code = GetRoleBarCode(role);
    // Going from the back keeps the positions still to be visited valid after a removal.
    for (int i = GetCount() - 1; i >= 0; --i) {
        const SlabLetterRow* row = (*this)[i]->FindStandardRow();
        if (!row || !row->FindBar(set, kAnyDigit, sign, code))
            RemoveAt(i);
    }
    UcArrayTemplate<UcDblLine> out;
    SlabRegionUseList used;
    while (true) {
        CSlabRegionGroup part = MakeEmptyLike();
        // Every successful call takes at least its seed, so the loop ends. The position -1 keeps
        // decks from being seeds.
        if (part.Grow(*this, set, SlabLevelMode::Top, -1, used) == 0)
            break;
        part.SortAlong(set != 0);
        // Grow does not set the bar angle, so the part takes that of this group before its strips
        // are built.
        part.barAngle = barAngle;
        part.BuildStrips();
        for (const UcDblLine& strip : part.strips) {
            if (part.CrossesCutoff(strip))
                out.push_back(strip);
        }
    }
    return out;
}

} // namespace kestrane
