// The questions that a stair's creation, its rebar and its drawing ask of its plan: faces, widths, runs,
// risers, levels and the landing steps against the flights.

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/stair/qo_stair.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"

#include <numeric>

namespace kestrane {

namespace {

/// A step edge within this of the walking direction runs along the flight, not across it.
constexpr double kAcrossAngle = 5 * kDegree;
/// A step edge within this of a flight's centre line runs along it.
constexpr double kAlongCentreAngle = 4 * kDegree;
/// The centre line of a flight is lengthened this much at both ends to meet the steps beyond it.
constexpr double kCentreLineExtension = 2000;
constexpr double kStepTouchTolerance = 0.1;
/// The landing is measured along a line this long from the end line.
constexpr double kDepthLineLength = 3000;
constexpr double kDepthTolerance = 0.1;

UcPoint Midpoint(const UcPoint& p, const UcPoint& q)
{
    return GetMidPoint(p, q);
}

} // namespace

// Adds the signed heights of the first `upTo` steps; a negative `upTo` takes them all and one too
// large is cut to the count. Heights 150 and -50 give 150 for `upTo` 1 and 100 for -1.
int SumLandingStepHeights(const StairLandingStepArray& steps, int upTo)
{
    const int end = upTo < 0 ? steps.GetCount() : std::min(upTo, steps.GetCount());
    int sum = 0;
    for (int i = 0; i < end; ++i)
        sum += steps[i].height;
    return sum;
}

bool IsFlightPart(StairPart part)
{
    return part == StairPart::Flight0 || part == StairPart::Flight1;
}

void QoStair::GetFlightFaces(int flight, UcPoint& aStart, UcPoint& aEnd, UcPoint& bStart, UcPoint& bEnd) const
{
    const UcDblLine& faces = flights[FlightIndex(flight)];
    aStart = faces.first.start;
    aEnd = faces.first.end;
    bStart = faces.second.start;
    bEnd = faces.second.end;
}

// Looks from the start of flight 0's first face to the start of its second, and asks on which side
// the middle of flight 1's first face lies.
bool QoStair::TurnsRight() const
{
    const UcDblLine& first = flights[0];
    const UcCurve& secondStart = flights[1].first;
    return GetPointSide(first.first.start, first.second.start,
                        Midpoint(secondStart.start, secondStart.end)) == LineSide::Right;
}

// The outer side joins the start points of both faces when the stair turns right, and their end
// points otherwise.
FlightSide QoStair::GetOuterSide(int flight) const
{
    const UcDblLine& faces = flights[FlightIndex(flight)];
    if (TurnsRight())
        return {faces.first.start, faces.second.start};
    return {faces.first.end, faces.second.end};
}

int QoStair::GetLandingStepCount(int landing) const
{
    return landing == 0 || landing == 1 ? landingSteps[landing].GetCount() : 0;
}

// Stores the faces so that the second lies to the left of the first's direction; `GetLandingDepth`
// relies on this when it turns a quarter left to look beyond the flight. With p1 (0, 0), p2 (1000,
// 0) and p3 (0, -3000), p3 is on the right, so both faces are stored reversed. p1 stays paired
// with p3, and p2 with p4.
void QoStair::SetFlightFaces(int flight, const UcPoint& p1, const UcPoint& p2, const UcPoint& p3,
                             const UcPoint& p4)
{
    UcDblLine& faces = flights[FlightIndex(flight)];
    if (GetPointSide(p1, p2, p3) == LineSide::Right) {
        faces.first = UcCurve(p2, p1);
        faces.second = UcCurve(p4, p3);
    } else {
        faces.first = UcCurve(p1, p2);
        faces.second = UcCurve(p3, p4);
    }
}

int QoStair::GetFlightWidth(int flight) const
{
    const UcCurve& faceA = flights[FlightIndex(flight)].first;
    return GetRoundedDistance(faceA.start, faceA.end);
}

// Measured square to the second face, so an offset between the two start points along the faces
// adds nothing to the run.
double QoStair::GetFlightRun(int flight) const
{
    const UcDblLine& faces = flights[FlightIndex(flight)];
    return GetDistance(faces.first.start,
                       ProjectPointOnLine(faces.first.start, faces.second.start, faces.second.end));
}

int QoStair::SumSteps(int landing) const
{
    return SumLandingStepHeights(landingSteps[landing]);
}

// Follows the running sum of the steps and keeps its extremes, with 0 for the part before the
// first step. At level 1500, heights 150 and -200 give sums of 150 and -50, so the range is 1450
// to 1650. Landing 0 starts from the top level less its own steps, so that adding them all leads
// back to the storey's top.
std::pair<int, int> QoStair::GetLandingTopRange(int landing) const
{
    const int index = FlightIndex(landing);
    const int level = index == 1 ? GetLevel(StairLevel::Landing, false) : GetLevel(StairLevel::Top, true);
    const StairLandingStepArray& steps = landingSteps[index];
    int lowest = 0;
    int highest = 0;
    for (int k = 1; k <= steps.GetCount(); ++k) {
        const int raise = SumLandingStepHeights(steps, k);
        lowest = std::min(lowest, raise);
        highest = std::max(highest, raise);
    }
    return {level + lowest, level + highest};
}

// The first flight climbs to the landing level, the second what remains of the storey after the
// steps in both landings. With a storey of 3000, a landing at 1500, one landing step of 150 and 9
// risers, the second flight gets 1350 / 9 = 150. Without steps the answer is 0, which avoids a
// division by zero.
double QoStair::GetRiserHeight(int flight) const
{
    const int steps = GetStepCount(flight);
    if (steps == 0)
        return 0;
    const int rise = flight > 0 ? storeyHeight - landingLevel - SumSteps(1) - SumSteps(0) : landingLevel;
    return static_cast<double>(rise) / steps;
}

// `withSteps` works in opposite directions: it raises the intermediate landing by its steps but
// lowers the top by the steps of landing 0, since those still have to be climbed. It has no effect
// on the start. Without a current building the floor counts as elevation 0.
int QoStair::GetLevel(StairLevel which, bool withSteps) const
{
    const BuildingObject* building = GetCurrentBuilding();
    const int floorLevel = building ? building->settings.floorTable.GetElevation(GetFloor()) : 0;
    const int base = floorLevel + GetTopLevel();
    const int top = withSteps ? SumSteps(0) : 0;
    const int intermediate = withSteps ? SumSteps(1) : 0;
    switch (which) {
    case StairLevel::Start:
        return base;
    case StairLevel::Landing:
        return base + landingLevel + intermediate;
    case StairLevel::Top:
        break;
    }
    return base + storeyHeight - top;
}

// A step names two vertices of its landing's outline by index. A step or vertex index that no
// longer fits the outline gives no edge, and the callers pass over such a step.
std::optional<LineSegment> QoStair::GetLandingStepEdge(int landing, int step) const
{
    const int index = FlightIndex(landing);
    const StairLandingStepArray& steps = landingSteps[index];
    const PointList& outline = landings[index];
    if (!steps.IsValidIndex(step))
        return std::nullopt;
    const StairLandingStep& s = steps[step];
    if (!outline.IsValidIndex(s.fromVertex) || !outline.IsValidIndex(s.toVertex))
        return std::nullopt;
    return LineSegment{outline[s.fromVertex], outline[s.toVertex]};
}

// For type C the first faces of both flights are compared: matching directions make parallel
// flights, anything else a return. A stair with no type chosen also counts as a return.
StairTypeKind QoStair::GetTypeKind() const
{
    switch (GetStairType()) {
    case StairType::B:
        return StairTypeKind::OneFlight;
    case StairType::C: {
        const double a0 = GetAngle(flights[0].first.start, flights[0].first.end);
        const double a1 = GetAngle(flights[1].first.start, flights[1].first.end);
        return CompareDirections(a0, a1) != DirectionMatch::None ? StairTypeKind::ParallelFlights
                                                                 : StairTypeKind::Return;
    }
    case StairType::A:
    case StairType::Unchosen:
        break;
    }
    return StairTypeKind::Return;
}

bool QoStair::IsAngledTypeC() const
{
    return GetStairType() == StairType::C && GetTypeKind() == StairTypeKind::Return;
}

// The walking direction runs from the first face to the second. Whatever is not within
// `kAcrossAngle` of it counts as across, so a slanted edge does too.
bool QoStair::IsAcrossFlight(int flight, const UcPoint& p, const UcPoint& q) const
{
    const UcDblLine& faces = flights[flight == 1 ? 1 : 0];
    const double walking = GetAngle(faces.first.start, faces.second.start);
    return CompareDirections(GetAngle(p, q), walking, kAcrossAngle) == DirectionMatch::None;
}

// The last riser ends on the landing, so a flight has one tread fewer than risers: 10 steps over a
// run of 2700 give 2700 / 9 = 300. With one step or none the whole run is returned, which keeps
// the divisor above zero.
double QoStair::GetTreadLength(int flight) const
{
    const double run = GetFlightRun(flight);
    const int steps = GetStepCount(flight);
    return steps <= 1 ? run : run / (steps - 1);
}

// Draws a line square to the flight's second face from that face's end, projects the landing's
// vertices on it and measures to the last foot. An empty landing, or one that leaves no foot on
// the line, has depth 0.
int QoStair::GetLandingDepth(int flight) const
{
    const PointList& landing = landings[flight > 0 ? 0 : 1];
    if (landing.IsEmpty())
        return 0;
    const UcCurve& faceB = flights[FlightIndex(flight)].second;
    const double across = GetAngle(faceB.start, faceB.end) + kPi / 2;
    const UcPoint far = GetPolarPoint(faceB.end, across, kDepthLineLength);
    const PointList feet = ProjectPointsOnLine(landing, faceB.end, far, kDepthTolerance);
    return feet.IsEmpty() ? 0 : GetRoundedDistance(faceB.end, feet.GetLast());
}

// Goes along the first face and back along the second, so that the sides do not cross, and repeats
// the first point to close the loop.
PointList QoStair::GetFlightOutline(int flight) const
{
    const UcDblLine& faces = flights[FlightIndex(flight)];
    return {faces.first.start, faces.first.end, faces.second.end, faces.second.start, faces.first.start};
}

bool QoStair::IsLandingStepAcross(int landing, int step) const
{
    const std::optional<LineSegment> edge = GetLandingStepEdge(landing, step);
    return edge && IsAcrossFlight(landing, edge->start, edge->end);
}

// A negative `landing` asks about both landings.
bool QoStair::HasLandingStepAcross(int landing) const
{
    if (landing < 0)
        return HasLandingStepAcross(0) || HasLandingStepAcross(1);
    for (int k = 0; k < GetLandingStepCount(landing); ++k) {
        if (IsLandingStepAcross(landing, k))
            return true;
    }
    return false;
}

// `flightArgument` is more than an index: 0 means the first flight and any other value the second,
// but only 2 together with landing 1 lets an edge parallel to the centre line count. Of the calls
// in `HasLandingStepConflict`, this applies just to landing 1 against the second flight.
bool QoStair::LandingStepCrossesFlight(int landing, int flightArgument, bool parallelCounts) const
{
    const UcDblLine& faces = flights[flightArgument != 0 ? 1 : 0];
    const LineSegment centre =
        ExtendSegment(Midpoint(faces.first.start, faces.first.end),
                      Midpoint(faces.second.start, faces.second.end), kCentreLineExtension);
    const bool alongCounts = parallelCounts && landing == 1 && flightArgument == 2;
    const double centreAngle = GetAngle(centre.start, centre.end);
    for (int k = 0; k < GetLandingStepCount(landing); ++k) {
        const std::optional<LineSegment> edge = GetLandingStepEdge(landing, k);
        if (!edge)
            continue;
        if (DoSegmentsIntersect(edge->start, edge->end, centre.start, centre.end, kStepTouchTolerance))
            return true;
        if (alongCounts && CompareDirections(GetAngle(edge->start, edge->end), centreAngle,
                                             kAlongCentreAngle) != DirectionMatch::None)
            return true;
    }
    return false;
}

// Decides how `GenerateSection` cuts a part: with a conflict each bar gets its own cut, because
// the section changes across the width; without one a single cut stands for all the bars.
bool QoStair::HasLandingStepConflict(StairPart part) const
{
    if (GetStairType() != StairType::A)
        return false;
    switch (part) {
    case StairPart::Flight0:
        return LandingStepCrossesFlight(1, 0, true);
    case StairPart::Landing1:
        return HasLandingStepAcross(1);
    case StairPart::Flight1:
        // The second flight leaves landing 1 and arrives at landing 0, so steps in either can
        // alter its section.
        return LandingStepCrossesFlight(1, 2, true) || LandingStepCrossesFlight(0, 2, true);
    case StairPart::Landing0:
        return HasLandingStepAcross(0);
    }
    return false;
}

bool QoStair::HasLandingSteps() const
{
    return HasLandingStepAcross(-1);
}

PartWallPositions GetPartWallPositions(const QoStair& stair, StairPart part)
{
    const bool second = part == StairPart::Flight1;
    // Tested before the kind, because an angled type C also has the kind `Return` and would
    // otherwise be given the walls of type A.
    if (stair.IsAngledTypeC())
        return second ? PartWallPositions{2, 3, -2} : PartWallPositions{0, 1, 0};
    switch (stair.GetTypeKind()) {
    case StairTypeKind::OneFlight:
        return {0, 1, 0};
    case StairTypeKind::ParallelFlights:
        // The open end of each parallel flight has `kNoWall`, which `AddWallLines` takes as no
        // wall line to draw.
        return second ? PartWallPositions{kNoWall, 3, -3} : PartWallPositions{0, kNoWall, -3};
    case StairTypeKind::Return:
        break;
    }
    // In type A the flights run between walls 0 and 2 and the landings between 1 and 3; the second
    // of each pair swaps start and end because it is walked the opposite way.
    switch (part) {
    case StairPart::Flight0:
        return {0, 2, 2};
    case StairPart::Flight1:
        return {2, 0, 0};
    case StairPart::Landing1:
        return {1, 3, 1};
    case StairPart::Landing0:
        return {3, 1, 3};
    }
    return {};
}

} // namespace kestrane
