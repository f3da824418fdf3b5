/*
 * Gathers walls that can share reinforcement into chains and sorts the chains into runs of
 * parallel ones. GroupWallChains creates one Grouping, takes seeds from the end of the wall list
 * and lets a chain grow first at its end, then at its start. A finished chain is marked as grouped
 * before the next seed is taken, so a wall lands in one chain only. Ordinary chains are turned to
 * run head to tail, which changes the faces of the input walls themselves. Runs are placed by the
 * direction of the first wall of their first chain.
 */
#include "members/wall/wall_chains.h"

#include "geometry/angles.h"
#include "geometry/box_grid.h"
#include "geometry/segments.h"
#include "members/column/qo_column.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"

#include <cmath>
#include <map>
#include <numeric>
#include <unordered_set>

namespace kestrane {

namespace {

/// A seed must end within this of a column to start a chain through columns.
constexpr double kSeedColumnReach = 100;
constexpr double kJointInColumn = 1;
constexpr double kCurveMeetsColumn = 50;
constexpr double kColumnOutlineStep = -100;
constexpr int kWidthTolerance = 10;
/// Ends that bend by less than this run straight on, whatever the join angle.
constexpr double kStraightOn = 4 * kDegree;
constexpr double kBandTolerance = 0.1;
// The range opens just above 90° and closes just above 270°, so an upright direction of 90° stays
// as it is while 270° is folded back to 90°.
constexpr double kReadReversedFrom = 90.1 * kDegree;
constexpr double kReadReversedTo = 270.1 * kDegree;
// Tells InsertRunByDirection that no run has been passed yet, so there is no direction to take a
// perpendicular from.
constexpr double kUnsetDirection = -999;

// std::fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn: -90°
// becomes 270°, and 450° becomes 90°.
double Normalized(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

UcCurve CentreOf(const QoWall& wall)
{
    return wall.faces.GetCenterCurve();
}

/// The schedule entry of each mark and floor, looked up once for a grouping.
class ScheduleCache {
public:
    // Both pointers stay null when the schedule has no match, and CanShareRebar then refuses the
    // wall.
    struct Entry {
        const MbWallType* type = nullptr;
        const MbWallRebar* rebar = nullptr;
    };

    // The reference stays valid while further entries are added, because std::map does not move
    // its elements.
    const Entry& Find(QoWall& wall)
    {
        // Marks that differ only in case or outer spaces share one entry, filled from the first
        // wall that asks for it.
        const auto key = std::pair{wall.GetName().trimmed().toUpper(), wall.GetFloor()};
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            RbWall probe;
            probe.AddMember(&wall);
            Entry entry;
            if (probe.MatchWallType(wall.GetName(), wall.GetFloor()))
                entry = {probe.wallType, probe.scheduleRebar};
            // A failed match is stored too, so an unknown mark is looked up only once.
            found = entries_.emplace(key, entry).first;
        }
        return found->second;
    }

private:
    std::map<std::pair<QString, int>, Entry> entries_;
};

std::vector<Extents> BoxesOf(std::span<QoObject* const> members)
{
    std::vector<Extents> boxes;
    boxes.reserve(members.size());
    for (const QoObject* member : members)
        boxes.push_back(member->GetExtents());
    return boxes;
}

// The working state of one GroupWallChains call. It refers to the caller's lists without copying
// them, so both must outlive it and keep their order: the numbers that the box grids return are
// positions in these lists.
struct Grouping {
    const QoWallPtrArray& walls;
    const MemberList& columns;
    WallChainOptions options;
    double joinAngle = 0;
    ScheduleCache schedules;
    BoxGrid columnIndex;
    BoxGrid wallIndex;
    std::unordered_set<const QoWall*> grouped;

    Grouping(const QoWallPtrArray& allWalls, const MemberList& allColumns,
             const WallChainOptions& chainOptions)
        : walls(allWalls), columns(allColumns), options(chainOptions), columnIndex(BoxesOf(allColumns)),
          wallIndex(BoxesOf(MemberList(allWalls.begin(), allWalls.end())))
    {
    }

    /// The walls that may run on from `from`, in the order of the input: through columns only those that
    /// touch a column that `from` touches.
    std::vector<QoWall*> Candidates(const QoWall& from) const
    {
        // Positions in `walls` are collected first and turned into pointers at the end, once the
        // walls of finished chains are left out.
        std::vector<int> found;
        if (options.viaColumns) {
            std::vector<int> near;
            columnIndex.FindOverlapping(from.GetExtents(), kCurveMeetsColumn, near);
            std::vector<int> touching;
            for (const int c : near) {
                wallIndex.FindOverlapping(columns[c]->GetExtents(), kCurveMeetsColumn, touching);
                found.insert(found.end(), touching.begin(), touching.end());
            }
            // A wall that touches two of the columns is found twice. Sorting brings back the input
            // order, which decides which candidate wins, and lets std::unique drop the repeats.
            std::ranges::sort(found);
            found.erase(std::unique(found.begin(), found.end()), found.end());
        } else {
            found.resize(walls.size());
            std::iota(found.begin(), found.end(), 0);
        }
        std::vector<QoWall*> candidates;
        for (const int w : found) {
            if (!grouped.contains(walls[w]))
                candidates.push_back(walls[w]);
        }
        return candidates;
    }

    // The cheap tests on kind and floor come before the schedule lookup. Basement exterior walls
    // join only among themselves, and balcony or type 9 walls join nothing.
    bool CanShareRebar(QoWall& a, QoWall& b)
    {
        if (a.IsBasementExteriorWall() != b.IsBasementExteriorWall())
            return false;
        if (a.IsBalconyKind() || b.IsBalconyKind() || a.IsType9() || b.IsType9())
            return false;
        if (a.GetFloor() != b.GetFloor())
            return false;
        const ScheduleCache::Entry first = schedules.Find(a);
        const ScheduleCache::Entry second = schedules.Find(b);
        // Two walls without a schedule entry do not join either, even under the same mark, since
        // there are no bars to compare.
        if (!first.rebar || !second.rebar)
            return false;
        // Walls of one type on one floor need no comparison of bars; different types join when the
        // bars chosen by the options are equal.
        if (first.type == second.type)
            return true;
        const WallBars bars = options.horizontalOnly ? WallBars::Horizontal : WallBars::Both;
        return first.rebar->Equals(*second.rebar, bars, true);
    }

    /// Whether `b` runs on from `a` at one of its ends.
    bool CanJoinWalls(const UcCurve& a, const UcCurve& b, bool keepDirection) const
    {
        // The middle of `b` tells which end of `a` it lies beyond. With `a` from 0 to 10 and `b`
        // from 12 to 20 the middle is 16, nearer to 10, so the end of `a` is the touching one.
        const UcPoint middle = (b.start + b.end) * 0.5;
        const bool atEnd = GetDistance(middle, a.end) < GetDistance(middle, a.start);
        const CurveEnd aEnd = atEnd ? CurveEnd::End : CurveEnd::Start;
        const UcPoint& touching = a.GetEnd(aEnd);
        // B normally starts where A ends, and ends where A starts.
        CurveEnd bEnd = atEnd ? CurveEnd::Start : CurveEnd::End;
        const CurveEnd other = atEnd ? CurveEnd::End : CurveEnd::Start;
        // If the other end of `b` lies nearer, the two walls are drawn in opposite directions.
        // That is accepted only where the chain may be turned later; with keepDirection the pair
        // is refused.
        if (GetDistance(b.GetEnd(other), touching) < GetDistance(b.GetEnd(bEnd), touching)) {
            if (keepDirection)
                return false;
            bEnd = other;
        }
        // Ends that run straight on have angles half a turn apart, so the bend is the distance of
        // their difference from π. Angles 170° apart bend by 10° and need a joinAngle of at least
        // 10°; at 177° the straight-on tolerance accepts them even when joinAngle is 0. The half
        // turn added to both does not alter the difference.
        const double da = Normalized(a.GetEndAngle(aEnd) + kPi);
        const double db = Normalized(b.GetEndAngle(bEnd) + kPi);
        const bool inLine = CompareDirections(da, db, kStraightOn) != DirectionMatch::None;
        if (!inLine && std::abs(GetAngleDiff(da, db) - kPi) > joinAngle)
            return false;
        if (!options.viaColumns)
            return true;
        // The joint is taken halfway between the two ends, since walls drawn up to the faces of a
        // column leave a gap inside it. The grid only preselects by box; ContainsPoint then tests
        // the column itself.
        const UcPoint joint = (touching + b.GetEnd(bEnd)) * 0.5;
        std::vector<int> holding;
        columnIndex.FindOverlapping({joint, joint}, kJointInColumn, holding);
        for (const int c : holding) {
            const auto* column = static_cast<const QoColumn*>(columns[c]);
            if (column->ContainsPoint(joint, kJointInColumn) == 0)
                continue;
            // The first column that holds the joint decides.
            return column->TouchesCurve(a, kCurveMeetsColumn, kColumnOutlineStep) &&
                   column->TouchesCurve(b, kCurveMeetsColumn, kColumnOutlineStep);
        }
        // Through columns, a joint that no column holds does not connect the walls, however well
        // they line up.
        return false;
    }

    // Tests the middle of both end lines of the wall, so reaching a column at one end is enough.
    bool EndsAtColumn(const QoWall& seed) const
    {
        std::vector<int> near;
        for (const CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
            const UcPoint middle = seed.faces.GetEndLine(end).GetMidPoint();
            columnIndex.FindOverlapping({middle, middle}, kSeedColumnReach, near);
            for (const int c : near) {
                if (static_cast<const QoColumn*>(columns[c])->ContainsPoint(middle, kSeedColumnReach) != 0)
                    return true;
            }
        }
        return false;
    }

    /// Walls of the input that join the chain at the far end of `from`.
    void Grow(MemberGroup& chain, bool atEnd, int width, bool keepDirection)
    {
        // The search starts again after each wall added, because the wall at the growing end may
        // have changed. It stops when a full pass adds nothing.
        for (bool added = true; added;) {
            added = false;
            auto* from = static_cast<QoWall*>(atEnd ? chain.members.GetLast() : chain.members.GetFirst());
            const UcCurve centre = CentreOf(*from);
            for (QoWall* candidate : Candidates(*from)) {
                // Widths are compared with the seed and not with the neighbour, so they cannot
                // drift along the chain: from a seed of 200, a wall of 210 joins but a wall of 220
                // after it does not. Contains is needed because the chain's own walls are not in
                // `grouped` yet.
                if (chain.Contains(candidate) || std::abs(candidate->GetWidth() - width) > kWidthTolerance)
                    continue;
                if (!CanShareRebar(*from, *candidate) ||
                    !CanJoinWalls(centre, CentreOf(*candidate), keepDirection))
                    continue;
                // CanJoinWalls accepts a wall at either end of `from`, so a chain may come out in
                // the order right to left. Orient puts that straight for ordinary walls.
                if (atEnd)
                    InsertIntoChain(chain, candidate);
                else
                    chain.members.InsertAt(0, candidate);
                added = true;
                break;
            }
        }
    }

    // Expects a seed that is in no chain yet. A basement exterior seed fixes the direction of its
    // whole chain, so those walls are never turned.
    MemberGroup GrowChain(QoWall* seed)
    {
        MemberGroup chain;
        chain.members.Add(seed);
        const bool keepDirection = seed->IsBasementExteriorWall();
        // Through columns, a seed that reaches none stays a chain of its own.
        if (options.viaColumns && (columns.IsEmpty() || !EndsAtColumn(*seed)))
            return chain;
        Grow(chain, true, seed->GetWidth(), keepDirection);
        Grow(chain, false, seed->GetWidth(), keepDirection);
        if (!keepDirection)
            Orient(chain);
        return chain;
    }

    // A wall found later can lie in the gap between two already chained. With walls from 0 to 10
    // and from 20 to 30 in the chain, one from 12 to 18 has its middle at 15, which falls between
    // 10 and 20, so it goes between them. Without such a gap it is appended.
    static void InsertIntoChain(MemberGroup& chain, QoWall* wall)
    {
        const UcPoint middle = wall->faces.GetMidPoint();
        for (int i = 1; i < chain.members.GetCount(); ++i) {
            const auto* before = static_cast<const QoWall*>(chain.members[i - 1]);
            const auto* after = static_cast<const QoWall*>(chain.members[i]);
            if (IsProjectionOnSegment(middle, before->faces.first.end, after->faces.first.start,
                                      kBandTolerance)) {
                chain.members.InsertAt(i, wall);
                return;
            }
        }
        chain.members.Add(wall);
    }

    static QoWall& WallAt(MemberGroup& chain, int i) { return *static_cast<QoWall*>(chain.members[i]); }

    /// Answers whether the first wall was turned.
    static bool AlignDirections(MemberGroup& chain)
    {
        // A single wall has no neighbour to align with, so the loop is skipped and the answer is
        // false.
        bool firstTurned = false;
        for (int i = 1; i < chain.members.GetCount(); ++i) {
            QoWall& previous = WallAt(chain, i - 1);
            QoWall& wall = WallAt(chain, i);
            const UcPoint p = previous.faces.first.GetMidPoint();
            // A wall should start at the end nearer to its predecessor. Walking forward, each wall
            // is compared with one that is already aligned.
            if (GetDistance(p, wall.faces.first.end) < GetDistance(p, wall.faces.first.start))
                TurnWallRound(wall);
            // The first wall has no predecessor and is judged by the second. If the first runs
            // from 10 to 0 and the second from 12 to 20, its start is nearer to 12 than its end
            // is, so it is turned to run from 0 to 10.
            if (i == 1) {
                const UcPoint& start = previous.faces.first.start;
                const UcPoint& end = previous.faces.first.end;
                if (GetDistance(start, wall.faces.first.start) < GetDistance(end, wall.faces.first.start)) {
                    TurnWallRound(previous);
                    firstTurned = true;
                }
            }
        }
        return firstTurned;
    }

    static void Orient(MemberGroup& chain)
    {
        // If the first wall kept its direction, the chain follows it as drawn, whatever its angle.
        if (!AlignDirections(chain))
            return;
        const UcCurve centre = CentreOf(WallAt(chain, 0));
        const double angle = GetAngle(centre.start, centre.end);
        if (!IsAngleReadReversed(angle))
            return;
        // Order and walls must be turned together, otherwise the walls would no longer run head to
        // tail. A chain E, S, W running leftwards becomes W, S, E running rightwards.
        std::ranges::reverse(chain.members);
        for (int i = 0; i < chain.members.GetCount(); ++i)
            TurnWallRound(WallAt(chain, i));
    }

    // The first wall stands for the whole run, and an empty run answers 0. Straight walls give the
    // angle of their first face unchanged; for others the angle of the centre line is folded, so
    // 200° becomes 20°, and snapped to an axis it nearly meets.
    static double RunDirection(const MemberGroupList& run)
    {
        if (run.IsEmpty() || run[0].members.IsEmpty())
            return 0;
        const auto& wall = *static_cast<const QoWall*>(run[0].members[0]);
        if (wall.faces.HasStraightFaces())
            return GetAngle(wall.faces.first.start, wall.faces.first.end);
        const UcCurve centre = CentreOf(wall);
        double angle = GetAngle(centre.start, centre.end);
        if (angle > kReadReversedFrom && angle < kReadReversedTo)
            angle = Normalized(angle - kPi);
        for (const double axis : {0.0, kHalfPi, kPi}) {
            if (std::abs(angle - axis) <= kAngleTolerance)
                return axis;
        }
        return angle;
    }

    static bool IsStraightRun(const MemberGroupList& run)
    {
        return !run.IsEmpty() && !run[0].members.IsEmpty() &&
               static_cast<const QoWall*>(run[0].members[0])->faces.HasStraightFaces();
    }

    // Inserts an empty run and returns it for the caller to fill at once: the next insertion into
    // `runs` may invalidate the reference.
    MemberGroupList& InsertRunByDirection(MemberGroupLists& runs, const UcDblLine& faces) const
    {
        const auto insertAt = [&runs](std::size_t index) -> MemberGroupList& {
            return *runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(index), MemberGroupList());
        };
        if (!faces.HasStraightFaces())
            return insertAt(runs.size());
        const double a = GetAngle(faces.first.start, faces.first.end);
        // Walls along the X axis go to the front. The angle is compared with both 0 and a full
        // turn, so 359° counts as well as 1°.
        if (CompareDirections(a, 0, joinAngle) != DirectionMatch::None ||
            CompareDirections(a, kTwoPi, joinAngle) != DirectionMatch::None)
            return insertAt(0);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (!IsStraightRun(runs[i]))
                continue;
            // A run perpendicular to an existing one is placed beside it. Next to a run at 30°, a
            // direction of 120° goes right after it and 300° right before it.
            const DirectionMatch match =
                CompareDirections(a, Normalized(RunDirection(runs[i]) + kHalfPi), joinAngle);
            if (match == DirectionMatch::Same)
                return insertAt(i + 1);
            if (match == DirectionMatch::Opposite)
                return insertAt(i);
        }
        // Otherwise the new run goes before the first larger angle, but a perpendicular pair is
        // not torn apart. For 30° among runs at 0°, 90°, 50° and 140°, 0° is passed as along X,
        // 90° as perpendicular to it, and 50° stops the walk: the order becomes 0°, 90°, 30°, 50°,
        // 140°.
        double b = kUnsetDirection;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const double e = RunDirection(runs[i]);
            const bool alongX = CompareDirections(e, 0, joinAngle) != DirectionMatch::None;
            const bool acrossB = b != kUnsetDirection && CompareDirections(e, Normalized(b + kHalfPi),
                                                                           joinAngle) != DirectionMatch::None;
            if (alongX || acrossB || e <= a) {
                b = e;
                continue;
            }
            return insertAt(i);
        }
        return insertAt(runs.size());
    }

    // A chain whose first wall is not straight gets a run of its own. A straight one joins the
    // first run whose leading wall has both faces parallel to it within joinAngle.
    void AddChainToRuns(MemberGroupLists& runs, MemberGroup chain) const
    {
        const auto& first = *static_cast<const QoWall*>(chain.members[0]);
        if (first.faces.HasStraightFaces()) {
            for (MemberGroupList& run : runs) {
                if (!IsStraightRun(run))
                    continue;
                const auto& lead = *static_cast<const QoWall*>(run[0].members[0]);
                const auto parallel = [&](const UcCurve& face) {
                    return face.IsParallelTo(first.faces.first, joinAngle);
                };
                if (parallel(lead.faces.first) && parallel(lead.faces.second)) {
                    run.Append(std::move(chain));
                    return;
                }
            }
        }
        // `first` refers to the wall and not to the chain's list, so moving the chain leaves it
        // usable.
        InsertRunByDirection(runs, first.faces).Append(std::move(chain));
    }
};

} // namespace

// Reversing the faces alone would leave each on the other side of the new running direction, so
// the sides are exchanged as well.
void TurnWallRound(QoWall& wall)
{
    wall.faces.first.Reverse();
    wall.faces.second.Reverse();
    wall.faces.SwapSides();
}

// Keeps the order of the list and skips null entries. A member must both report the wall kind and
// be a QoWall.
QoWallPtrArray SelectWallMembers(MemberSpan members)
{
    QoWallPtrArray walls;
    for (QoObject* member : members) {
        if (member && member->GetKind() == MemberKind::Wall) {
            if (auto* wall = dynamic_cast<QoWall*>(member))
                walls.Add(wall);
        }
    }
    return walls;
}

// Tests the kind only. Grouping casts these members to QoColumn without a check, so a member of
// this kind must be one.
MemberList SelectColumnMembers(MemberSpan members)
{
    MemberList columns;
    for (QoObject* member : members) {
        if (member && member->GetKind() == MemberKind::Column)
            columns.Add(member);
    }
    return columns;
}

MemberGroupLists GroupWallChains(const QoWallPtrArray& walls, const MemberList& columns,
                                 const WallChainOptions& options)
{
    const StdSettingsDB* settings = nullptr;
    // Without a current building joinAngle is 0, and only walls within the straight-on tolerance
    // join.
    if (const BuildingObject* building = GetCurrentBuilding())
        settings = &building->settings;
    Grouping grouping(walls, columns, options);
    grouping.joinAngle = (settings ? settings->Get(WallOption::WallMaxContinuousAngle) : 0) * kDegree;
    MemberGroupLists runs;
    // The last wall not yet in a chain seeds the next.
    for (int seed = walls.GetCount() - 1; seed >= 0; --seed) {
        if (grouping.grouped.contains(walls[seed]))
            continue;
        MemberGroup chain = grouping.GrowChain(walls[seed]);
        // The walls must be marked before the next seed is chosen, since both the seed loop and
        // Candidates rely on `grouped`.
        for (const QoObject* member : chain.members)
            grouping.grouped.insert(static_cast<const QoWall*>(member));
        grouping.AddChainToRuns(runs, std::move(chain));
    }
    return runs;
}

} // namespace kestrane
