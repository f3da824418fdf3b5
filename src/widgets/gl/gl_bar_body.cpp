/*
 * Builds bar bodies from a record of sizes and a path of points, as a collected mesh or as direct
 * OpenGL calls. The path holds runs, each closed by a repeated point, and after them the
 * placements of the copies. `Build` splits it, cranks runs that lap, and hands the runs with a
 * translation to `BuildRuns`, which turns or lifts a copy of them before `BuildPipe` makes tubes
 * or centre lines. `Parse` comes first, since the run count, laps and tube sizes rest on its
 * fields. The bounds grow with every pipe.
 */
#include "widgets/gl/gl_bar_body.h"

#include "base/number_parse.h"
#include "geometry/plane.h"
#include "geometry/polygon_measures.h"
#include "geometry/space.h"
#include "geometry/tube.h"

#include <GL/gl.h>

#include <cmath>

namespace kestrane {
namespace {

constexpr int kRecordFields = 7;
constexpr int kHoopCodes = 1000;
constexpr int kLayerCodes = 2000;
/// A point this close to the last one on every axis repeats it and ends the run.
constexpr double kRunEnd = 1.0;
constexpr double kPlanSame = 0.1;
constexpr double kOnSegment = 0.005;
constexpr double kSameDirection = 1e-6;
constexpr double kAuxiliaryOffset = 100;
constexpr double kLapFactor = 2.05;
constexpr double kLineLap = 10;
constexpr double kOffsetFactor = 1.5;
constexpr double kLineOffset = 5;
constexpr double kLegFactor = 0.75;
constexpr double kLiftFactor = 1.25;
constexpr double kLineLift = 5;
constexpr double kLineBendDiameter = 1.75;
constexpr double kHoopPlaneSlack = 15.5;
constexpr double kCircleTolerance = 10;
/// The 64-bit tag of a mesh that holds centre lines rather than faces.
constexpr std::int64_t kCentreLineMesh = 200;

/// Draws a tube at once.
class GlTubePainter : public TubePainter {
public:
    void Quad(const std::array<UcPoint, 4>& corners, const std::array<UcVector, 4>& normals) override
    {
        glBegin(GL_QUADS);
        for (int k = 0; k < 4; ++k) {
            // OpenGL gives a vertex the normal that is current when it is sent, so the normal has
            // to come first.
            glNormal3d(normals[k].x, normals[k].y, normals[k].z);
            glVertex3d(corners[k].x, corners[k].y, corners[k].z);
        }
        glEnd();
    }
    void Fan(const UcPoint& center, PointSpan ring, const UcVector& normal) override
    {
        glBegin(GL_TRIANGLE_FAN);
        glNormal3d(normal.x, normal.y, normal.z);
        glVertex3d(center.x, center.y, center.z);
        for (const UcPoint& p : ring)
            glVertex3d(p.x, p.y, p.z);
        // Repeats the first ring point to close the fan; an empty ring has none.
        if (!ring.empty())
            glVertex3d(ring.front().x, ring.front().y, ring.front().z);
        glEnd();
    }
};

UcVector UnitFrom(const UcPoint& a, const UcPoint& b)
{
    UcVector u = b - a;
    u.Normalize();
    return u;
}

bool IsSamePlan(const UcPoint& a, const UcPoint& b)
{
    return std::abs(a.x - b.x) < kPlanSame && std::abs(a.y - b.y) < kPlanSame;
}

void Move(PointList& points, const UcVector& by)
{
    for (UcPoint& p : points)
        p = p + by;
}

double PlanDistance(const UcPoint& a, const UcPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// With `collect` the bodies go into the mesh; without it they are drawn at once, which needs a
// current OpenGL context.
KtGLBarBody::KtGLBarBody(bool collect) : collect_(collect) {}

bool KtGLBarBody::Parse(QStringView record)
{
    const auto fields = record.split(u';');
    // A short record is refused before anything is assigned, so the former values stay. Further
    // fields are ignored: "20;12;3;1002;0;0;0" is a hoop of two runs with diameter 20.
    if (fields.size() < kRecordFields)
        return false;
    const auto field = [&](int i) { return fields[i].trimmed(); };
    diameter = ParseInt(field(0));
    sides = ParseInt(field(1));
    bendFactor = ParseDouble(field(2));
    kindCode = ParseInt(field(3));
    offsetMode = ParseInt(field(4));
    startExtension = ParseInt(field(5));
    endExtension = ParseInt(field(6));
    return true;
}

int KtGLBarBody::RunCount() const
{
    // The thousands tell the kind and the rest the count: 2002 is two layered runs, 1003 three
    // hoop runs, 3 three plain ones. The comparisons are strict, so 1000 itself still counts as
    // plain, in step with `IsHoop`.
    if (kindCode > kLayerCodes)
        return kindCode - kLayerCodes;
    if (kindCode > kHoopCodes)
        return kindCode - kHoopCodes;
    return kindCode;
}

bool KtGLBarBody::IsHoop() const
{
    return kindCode > kHoopCodes && kindCode <= kLayerCodes;
}

bool KtGLBarBody::IsLayered() const
{
    return kindCode > kLayerCodes;
}

double KtGLBarBody::LapDistance() const
{
    // A solid bar of 20 steps aside by 41; a centre line has no thickness to clear and takes a
    // fixed step.
    return solid ? kLapFactor * diameter : kLineLap;
}

UcVector KtGLBarBody::SideDirection(const UcPoint& a, const UcPoint& b)
{
    // The third point lies straight below the middle, so the plane is vertical and its normal a
    // level direction across the segment. Below a vertical segment's middle it would fall on the
    // segment's own line and give no plane, so there it is moved along y instead.
    const UcPoint m = GetMidPoint(a, b);
    const UcPoint auxiliary =
        IsSamePlan(a, b) ? m + UcPoint(0, kAuxiliaryOffset, 0) : m - UcPoint(0, 0, kAuxiliaryOffset);
    UcVector n = GetPlaneNormal(a, auxiliary, b);
    n.Normalize();
    return n;
}

int KtGLBarBody::LongestLevelSegment(const PointList& run)
{
    // Without a level segment the answer is 0, the first segment, so callers must have at least
    // two points before they read the next one. Among equal lengths the first wins.
    int best = 0;
    double longest = -1;
    for (int i = 0; i + 1 < run.GetCount(); ++i) {
        if (run[i].z != run[i + 1].z)
            continue;
        const double length = (run[i + 1] - run[i]).Length();
        if (length > longest) {
            longest = length;
            best = i;
        }
    }
    return best;
}

bool KtGLBarBody::SegmentsOverlap(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d)
{
    // The second segment must start on the first and run on past its end: 0 to 1000 and 800 to
    // 2000 overlap, 0 to 1000 and 800 to 900 do not.
    return UnitFrom(a, b).IsWithin(UnitFrom(c, d), kSameDirection) && c.IsOnSegment(a, b, kOnSegment) &&
           b.IsOnSegment(c, d, kOnSegment);
}

bool KtGLBarBody::RunsTouch(const PointList& run, const PointList& other)
{
    // Tests every point of a run, not just its two ends. Both ways are needed, because where one
    // run ends on the middle of another only one of them has a point there. Runs that cross
    // between their points do not count as touching.
    const auto touches = [](const PointList& ends, const PointList& segments) {
        for (const UcPoint& p : ends)
            for (int i = 0; i + 1 < segments.GetCount(); ++i)
                if (p.IsOnSegment(segments[i], segments[i + 1], kOnSegment))
                    return true;
        return false;
    };
    return touches(run, other) || touches(other, run);
}

int KtGLBarBody::SplitRuns(const PointList& path, const UcArrayTemplate<int>& crankDistances,
                           std::vector<PointList>& runs, CopySettings& settings) const
{
    runs.clear();
    settings.runCount = RunCount();
    PointList run;
    PointList previous;
    for (int i = 0; i < path.GetCount(); ++i) {
        // The repeating point closes the run and is not added to it.
        if (run.IsEmpty() || !path[i].IsWithin(run.GetLast(), kRunEnd)) {
            run.Add(path[i]);
            continue;
        }
        const int j = static_cast<int>(runs.size());
        if (settings.startLength != 0 || settings.endLength != 0) {
            // The direction must be known before the run is shifted by it; extensions go before
            // cranks, so the laps are judged on the extended run.
            ExtensionDirection(settings, path);
            ApplyExtensions(settings, run, settings.runCount, j);
        }
        // A given distance replaces the lap check even when it is 0: `CrankAtDistance` then leaves
        // the run straight.
        if (crankDistances.IsValidIndex(j))
            CrankAtDistance(run, crankDistances[j]);
        else
            LapCrank(previous, run);
        runs.push_back(run);
        // The next run is compared with this one as cranked and extended, not as the path has it.
        previous = run;
        run = PointList();
        // `Build` reads the placements from the point after this index.
        if (static_cast<int>(runs.size()) == settings.runCount)
            return i;
    }
    // A run that no repeated point closes is left out, and no placements remain.
    return path.GetCount();
}

void KtGLBarBody::LapCrank(const PointList& previous, PointList& run) const
{
    if (previous.GetCount() < 2 || run.GetCount() < 2)
        return;
    const UcPoint p = previous[previous.GetCount() - 2];
    const UcPoint q = previous.GetLast();
    const UcPoint r0 = run[0];
    const UcPoint r1 = run[1];
    if (!SegmentsOverlap(p, q, r0, r1))
        return;
    const double a = LapDistance();
    const UcVector s = SideDirection(p, q);
    const UcVector u = UnitFrom(p, q);
    // The place behind the end of the previous run where this one is back on its line. If its
    // first segment does not reach that far, there is no room for the crank and the whole run
    // moves aside.
    const UcPoint back = q + u * a;
    if (!back.IsOnSegment(r0, r1, kOnSegment)) {
        Move(run, s * a);
        return;
    }
    // With a lap distance of 41, a previous end at 1000 and a start at 800, the run lies aside
    // from 800 to 979.5 and is back on the line at 1041.
    PointList cranked{r0 + s * a, q + s * a - u * (a / 2), back};
    for (int i = 1; i < run.GetCount(); ++i)
        cranked.Add(run[i]);
    run = std::move(cranked);
}

void KtGLBarBody::CrankAtDistance(PointList& run, double distance) const
{
    const double b = kLapFactor * diameter;
    // Too short a distance leaves no room for the crank before it.
    if (distance < b || run.GetCount() < 2)
        return;
    PointList displaced;
    double before = 0;
    for (int i = 0; i + 1 < run.GetCount(); ++i) {
        const UcPoint p = run[i];
        const UcPoint q = run[i + 1];
        const double length = (q - p).Length();
        const UcVector s = SideDirection(p, q);
        // The crank lies past this segment, so its start is displaced and the search goes on with
        // the length used so far.
        if (distance >= before + length + b) {
            displaced.Add(p + s * b);
            before += length;
            continue;
        }
        const UcVector u = UnitFrom(p, q);
        const UcPoint k1 = p + s * b;
        // With diameter 20, `b` is 41; for a distance of 500 the run leaves its displaced line at
        // 479.5 and is back on the path at 541.
        const UcPoint k2 = k1 + u * (distance - before - b / 2);
        const UcPoint k3 = k2 + u * (kOffsetFactor * b) - s * b;
        // The crank would end past the segment, as for a distance of 980 on one of 1000. The
        // points gathered so far are dropped and the run as given moves aside as a whole.
        if (!k3.IsOnSegment(p, q, kOnSegment)) {
            Move(run, s * b);
            return;
        }
        displaced.Add(k1);
        displaced.Add(k2);
        displaced.Add(k3);
        for (int k = i + 1; k < run.GetCount(); ++k)
            displaced.Add(run[k]);
        run = std::move(displaced);
        return;
    }
    // The crank lies beyond the run: all of it is displaced.
    const UcVector s = SideDirection(run[run.GetCount() - 2], run.GetLast());
    displaced.Add(run.GetLast() + s * b);
    run = std::move(displaced);
}

void KtGLBarBody::ExtensionDirection(CopySettings& settings, const PointList& path) const
{
    // A zero vector means not found yet. Once found it is kept, so that all copies of a bar shift
    // along the same line.
    if (settings.extensionDirection != UcVector())
        return;
    PointList first;
    for (const UcPoint& p : path) {
        if (!first.IsEmpty() && p.IsWithin(first.GetLast(), kRunEnd))
            break;
        first.Add(p);
    }
    if (first.GetCount() < 2)
        return;
    // A single run shifts along its longest level segment, several along the last segment of the
    // first run, where the next one follows.
    if (settings.runCount < 2) {
        const int at = LongestLevelSegment(first);
        settings.extensionDirection = UnitFrom(first[at], first[at + 1]);
    } else {
        settings.extensionDirection = UnitFrom(first[first.GetCount() - 2], first.GetLast());
    }
}

void KtGLBarBody::ApplyExtensions(const CopySettings& settings, PointList& run, int runCount, int index)
{
    const UcVector& e = settings.extensionDirection;
    const double s = settings.startLength;
    const double t = settings.endLength;
    if (runCount == 1) {
        // Both ends move inward and the level segment takes up the change: 0 to 5000 with a start
        // length of 200 and an end length of 300 becomes 200 to 4700. Bends beyond it keep their
        // shape, since their points move together.
        const int level = LongestLevelSegment(run);
        for (int i = 0; i < run.GetCount(); ++i) {
            if (i <= level && s != 0)
                run[i] = run[i] + e * s;
            else if (i > level && t != 0)
                run[i] = run[i] - e * t;
        }
        return;
    }
    // Of several runs only the first and the last move, towards each other; those between stay.
    if (index == 0 && s != 0)
        Move(run, e * s);
    if (index == runCount - 1 && t != 0)
        Move(run, e * -t);
}

void KtGLBarBody::ExtensionLengths(CopySettings& settings, const PointList& placements, int copy) const
{
    if (placements.GetCount() < 2)
        return;
    const double whole = PlanDistance(placements[0], placements.GetLast());
    const double along = PlanDistance(placements[0], placements[copy]);
    // Placements that share one plan position would divide by zero; the share is then 0.
    const double share = whole > 0 ? along / whole : 0;
    // A positive extension grows from nothing at the first placement to its full length at the
    // last, a negative one shrinks the other way. A quarter of the way along, 400 gives 100 and
    // -400 gives 300.
    const auto length = [share](int extension) {
        if (extension > 0)
            return extension * share;
        if (extension < 0)
            return -extension * (1 - share);
        return 0.0;
    };
    settings.startLength = length(startExtension);
    settings.endLength = length(endExtension);
}

UcVector KtGLBarBody::OffsetVector(const std::vector<PointList>& runs) const
{
    if (runs.empty())
        return {};
    const double e = solid ? kOffsetFactor * diameter : kLineOffset;
    switch (offsetMode) {
    case 1:
        return UcVector(0, 0, e);
    case 2:
        return UcVector(0, 0, -e);
    case 3:
    case 4: {
        const PointList& first = runs.front();
        if (first.GetCount() < 2)
            return {};
        // Modes 3 and 4 move to opposite sides of the longest level segment of the first run.
        const int at = LongestLevelSegment(first);
        return SideDirection(first[at], first[at + 1]) * (offsetMode == 3 ? e : -e);
    }
    default:
        return {};
    }
}

void KtGLBarBody::Build(const PointList& path, const UcArrayTemplate<int>& crankDistances,
                        const UcArrayTemplate<double>& angles)
{
    CopySettings settings;
    std::vector<PointList> runs;
    const int stop = SplitRuns(path, crankDistances, runs, settings);
    PointList placements;
    for (int i = stop + 1; i < path.GetCount(); ++i)
        placements.Add(path[i]);

    // A single run that starts with two vertical segments is split at its second point. The first
    // piece stands alone; the rest starts at the same foot, without that point, so that `LapCrank`
    // finds the overlap and sets it aside along the piece.
    const bool startLeg = runs.size() == 1 && runs[0].GetCount() >= 4 && IsSamePlan(runs[0][0], runs[0][1]) &&
                          IsSamePlan(runs[0][1], runs[0][2]) && runs[0][1].z != runs[0][2].z;
    if (startLeg) {
        PointList leg{path[0], path[1]};
        PointList rest = runs[0];
        rest.RemoveAt(1);
        LapCrank(leg, rest);
        runs = {leg, rest};
    }
    const UcVector offset = OffsetVector(runs);
    // A lone placement does not move the bar: the runs are built where the path has them, plus the
    // offset.
    if (placements.GetCount() <= 1) {
        BuildRuns(runs, offset, settings);
        return;
    }
    const bool extended = startExtension != 0 || endExtension != 0;
    for (int k = 0; k < placements.GetCount(); ++k) {
        // Placements count from the first one, so the first copy keeps the place of the path.
        const UcVector translation = placements[k] - placements[0] + offset;
        if (angles.IsValidIndex(k)) {
            settings.rotationPoint = placements[k];
            settings.rotationAngle = angles[k];
        } else if (extended) {
            // The lengths go into `settings` first, because `SplitRuns` applies them while it
            // rebuilds the runs from the path.
            ExtensionLengths(settings, placements, k);
            SplitRuns(path, crankDistances, runs, settings);
        }
        BuildRuns(runs, translation, settings);
    }
}

void KtGLBarBody::BuildRuns(const std::vector<PointList>& runs, const UcVector& translation,
                            const CopySettings& settings)
{
    double lift = 0;
    UcVector normal;
    firstRunCrosses_ = false;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Works on a copy, as the same runs serve the next placement.
        PointList copy = runs[r];
        Move(copy, translation);
        if (settings.rotationPoint) {
            const UcPoint& at = *settings.rotationPoint;
            // Turns about the vertical through the placement. A turned copy is not lifted.
            RotatePointList3D(copy, at, at + UcPoint(0, 0, 1), settings.rotationAngle);
        } else if (IsLayered()) {
            const PointList& run = runs[r];
            // A run of two points has no plane of its own and keeps the normal of the run before.
            if (run.GetCount() > 2)
                normal = GetPlaneNormal(run[0], run[1], run[2]);
            Move(copy, normal * lift);
            // Raised after the move, for the next run. With solid bars of 20 the lifts are 0, 25
            // and 50 while each run touches the one before; a run that does not touch leaves the
            // next at its own level.
            if (r == 0 || RunsTouch(run, runs[r - 1]))
                lift += solid ? kLiftFactor * diameter : kLineLift;
        } else if (IsHoop()) {
            LiftHoopRun(runs, r, copy, lift, normal);
        }
        BuildPipe(copy);
    }
}

void KtGLBarBody::LiftHoopRun(const std::vector<PointList>& runs, std::size_t index, PointList& copy,
                              double& lift, UcVector& normal)
{
    const PointList& run = runs[index];
    // Only an open, solid first run is tested; the result also decides below whether the third run
    // is lifted.
    if (index == 0 && solid && !IsClosedPolyline(run))
        firstRunCrosses_ = HasSelfIntersection(run, kLengthTolerance);
    if (run.GetCount() > 2)
        normal = GetPlaneNormal(run[0], run[1], run[2]);
    if (index > 0) {
        const PointList& previous = runs[index - 1];
        // Raised before the move, unlike for layers. Two runs of at most four points stay level
        // with each other; the third rises unless the first crosses itself.
        if ((!firstRunCrosses_ && index == 2) || previous.GetCount() > 4 || run.GetCount() > 4)
            lift += solid ? kLiftFactor * diameter : kLineLift;
        if (!run.IsEmpty() && previous.GetCount() > 3) {
            // A start well off the plane of the previous run means another plane, where the runs
            // have nothing to clear yet, so the lift starts again from 0.
            const NearestPoint foot = DistanceToPlane3P(run[0], previous[0], previous[1], previous[2]);
            if (foot.distance != 0 && !run[0].IsWithin(foot.point, kHoopPlaneSlack))
                lift = 0;
        }
    }
    Move(copy, normal * lift);
    if (index == 0 && firstRunCrosses_)
        SeparateEndLegs(copy, run, normal);
}

void KtGLBarBody::SeparateEndLegs(PointList& copy, const PointList& run, const UcVector& normal) const
{
    const int count = copy.GetCount();
    int legs = 2;
    // Where a circular run comes back to its first point, one full turn is done; that many points
    // then move at either end instead of two. A return within the last two points keeps the two.
    if (IsCircularPolygon(run, kCircleTolerance)) {
        for (int i = 1; i < count; ++i) {
            if (run[i] == run[0]) {
                if (i < count - 2)
                    legs = i;
                break;
            }
        }
    }
    const double h = solid ? kLegFactor * diameter : kLineLift;
    // The first points go one way along the normal and the last ones the other, by 15 each for a
    // solid bar of 20, so the crossing ends pass. A point that belongs to both groups, as the
    // middle one of three, ends up where it was.
    for (int i = 0; i < std::min(legs, count); ++i)
        copy[i] = copy[i] + normal * h;
    for (int i = std::max(0, count - legs); i < count; ++i)
        copy[i] = copy[i] - normal * h;
}

void KtGLBarBody::BuildPipe(const PointList& run)
{
    // Equal corners mean that no bounds are set yet; starting from a point of the run keeps the
    // corners' initial value out of them.
    if (!run.IsEmpty() && minimum_ == maximum_)
        minimum_ = maximum_ = run[0];
    for (const UcPoint& p : run) {
        // The bounds follow the path points and do not include the thickness of the tube.
        minimum_ = {std::min(minimum_.x, p.x), std::min(minimum_.y, p.y), std::min(minimum_.z, p.z)};
        maximum_ = {std::max(maximum_.x, p.x), std::max(maximum_.y, p.y), std::max(maximum_.z, p.z)};
    }
    // A centre line bends by a fixed diameter, so its corners do not depend on the bar's size.
    const double bend = bendFactor * (solid ? diameter : kLineBendDiameter);
    UcTube tube(diameter / 2.0, bend, sides);
    tube.SetPath(run);
    if (solid) {
        if (collect_) {
            tube.Build();
            mesh_.AppendMesh(tube.GetMesh(), kKeepFaceValue);
        } else {
            GlTubePainter painter;
            tube.Build(painter);
        }
        return;
    }
    const PointList& centre = tube.GetPath();
    if (!collect_) {
        glBegin(GL_LINE_STRIP);
        for (const UcPoint& p : centre)
            glVertex3d(p.x, p.y, p.z);
        glEnd();
    } else if (centre.GetCount() >= 2) {
        // The vertices of all centre lines share one list; the count appended for each tells where
        // it ends.
        mesh_.AddVertices(centre);
        mesh_.userData = kCentreLineMesh;
        mesh_.AppendInt(centre.GetCount());
    }
}

} // namespace kestrane
