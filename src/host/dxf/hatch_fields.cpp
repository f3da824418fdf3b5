// The group codes of a hatch, whose boundary and pattern are read in sequence.
#include <algorithm>

#include "host/database/plan_math.h"
#include "host/database/spline.h"
#include "host/dxf/shape_fields.h"

namespace drafter::dxf {
namespace {

constexpr int kPolylineLoop = 2;

/// A clockwise edge is stored mirrored, with its ends exchanged.
void EdgeAngles(FieldIo& io, double& start, double& end, bool& clockwise)
{
    // Applied twice, this gives the same angles again. A clockwise edge from 30 to 90 degrees
    // becomes 270 to 330, and from there 30 to 90.
    const auto mirrorIfClockwise = [&] {
        if (clockwise)
            start = kFullTurn - std::exchange(end, kFullTurn - start);
    };
    // When writing, this call mirrors for the file and the one at the end restores the arc. When
    // reading, the direction comes after the angles, so only the last call can act on the flag
    // that was read.
    mirrorIfClockwise();
    bool counterClockwise = !clockwise;
    io.Angle(50, start);
    io.Angle(51, end);
    io.Field(73, counterClockwise);
    clockwise = !counterClockwise;
    mirrorIfClockwise();
}

/// The angle of a direction after stretching its y, with the same number of whole turns.
double Stretched(double angle, double factor)
{
    // The remainder takes the shorter way round to the new direction: 405 degrees with factor 0.5
    // becomes 386.57, not 26.57. An end at 360 stays at 360, so a full ellipse does not shrink to
    // nothing.
    return angle + std::remainder(std::atan2(std::sin(angle) * factor, std::cos(angle)) - angle, kFullTurn);
}

void EdgeFields(FieldIo& io, Line& line, bool&)
{
    io.PlanPoint(10, line.start);
    io.PlanPoint(11, line.end);
}

void EdgeFields(FieldIo& io, Arc& arc, bool& clockwise)
{
    io.PlanPoint(10, arc.center);
    io.Field(40, arc.radius);
    EdgeAngles(io, arc.startAngle, arc.endAngle, clockwise);
}

/// Unlike the entity, the edge is stored with true angles.
void EdgeFields(FieldIo& io, Ellipse& ellipse, bool& clockwise)
{
    double start = Stretched(ellipse.startParameter, ellipse.ratio);
    double end = Stretched(ellipse.endParameter, ellipse.ratio);
    io.PlanPoint(10, ellipse.center);
    io.PlanPoint(11, ellipse.majorAxis);
    io.Field(40, ellipse.ratio);
    EdgeAngles(io, start, end, clockwise);
    // Worked out only now because reading may just have changed the ratio. A ratio of 0 or less
    // has no inverse and leaves the angles as they are.
    const double factor = ellipse.ratio > 0 ? 1 / ellipse.ratio : 1;
    ellipse.startParameter = Stretched(start, factor);
    ellipse.endParameter = Stretched(end, factor);
}

/// The count of fit points has the code of the count of sources that may follow the last edge.
bool HasFitData(const FieldIo& io)
{
    // There is nothing to look at when writing, so the version decides. When reading, the group
    // after the 97 does: 11 is a fit point, 12 a tangent, 72 the next edge and 97 the count of
    // sources. Before anything else, such as 330, the 97 is itself the count of sources and is
    // left for `Loop`.
    if (!io.Reads())
        return io.FileVersion() >= kR2010;
    const int after = io.CodeAhead(1);
    return io.CodeAhead(0) == 97 && (after == 11 || after == 12 || after == 72 || after == 97);
}

void EdgeFields(FieldIo& io, Spline& spline, bool&)
{
    constexpr int kPeriodic = 2;
    int periodic = (spline.flags & kPeriodic) != 0;
    io.Field(94, spline.degree);
    io.Derived(73, !spline.weights.empty());
    io.Field(74, periodic);
    // The edge has room for this one flag, so the other bits are cleared.
    spline.flags = periodic ? kPeriodic : 0;
    io.Derived(95, spline.knots.size());
    io.Derived(96, spline.controlPoints.size());
    io.Items(spline.knots, 40, [&](double& knot) { io.Field(40, knot); });
    std::size_t written = 0;
    // The inner `Items` takes whatever weights stand after a point, so they may follow each point
    // or all come after the last one.
    io.Items(spline.controlPoints, 10, [&](UcPoint& point) {
        io.PlanPoint(10, point);
        if (io.Reads())
            io.Items(spline.weights, 42, [&](double& weight) { io.Field(42, weight); });
        else if (written < spline.weights.size())
            io.Field(42, spline.weights[written++]);
    });
    if (HasFitData(io)) {
        io.CountedItems(97, spline.fitPoints, 11, [&](UcPoint& point) { io.PlanPoint(11, point); });
        // Tangents are written only along with fit points, but are taken from the file even when
        // the count before them is 0.
        if (io.Reads() || !spline.fitPoints.empty()) {
            io.PlanPoint(12, spline.startTangent);
            io.PlanPoint(13, spline.endTangent);
        }
    }
    CompleteSpline(spline);
}

void Edge(FieldIo& io, HatchEdge& edge)
{
    static const decltype(edge.curve) kByType[] = {Line(), Arc(), Ellipse(), Spline()};
    // The order of the variant's types gives the number in the file, so `kByType` must keep that
    // same order: 1 is a line, 4 a spline.
    int type = static_cast<int>(edge.curve.index()) + 1;
    io.Field(72, type);
    if (io.Reads())
        edge.curve = kByType[std::clamp(type, 1, 4) - 1];
    // Reading has just put an empty curve of the right type here, and this picks the overload that
    // fills it. An unknown type 9 was clamped to 4 and is read as a spline.
    std::visit([&](auto& curve) { EdgeFields(io, curve, edge.clockwise); }, edge.curve);
}

void LoopVertices(FieldIo& io, VertexList& vertices)
{
    const bool bulged = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.bulge != 0; });
    // Some files have the closed flag before the bulge flag. Fields in sequence must be described
    // as they stand, so the codes are exchanged for them; writing sees `kAtEnd` and puts 72 first.
    const bool closedComesFirst = io.CodeAhead(0) == 73;
    io.Derived(closedComesFirst ? 73 : 72, bulged);
    io.Derived(closedComesFirst ? 72 : 73, true);
    io.CountedItems(93, vertices, 10, [&](Vertex& vertex) {
        io.PlanPoint(10, vertex.point);
        if (io.Reads() || bulged)
            io.Field(42, vertex.bulge);
    });
}

void Loop(FieldIo& io, HatchLoop& loop)
{
    bool isPolyline = !loop.vertices.empty();
    // A loop being read has no vertices yet, so its kind comes from this bit: flags of 7 make it a
    // polyline and leave 5 in `loop.flags`.
    io.Bits(92, loop.flags, {{kPolylineLoop, isPolyline}});
    if (isPolyline)
        LoopVertices(io, loop.vertices);
    else
        io.CountedItems(93, loop.edges, 72, [&](HatchEdge& edge) { Edge(io, edge); });
    io.CountedItems(97, loop.sources, kOwner, [&](Handle& source) { io.Field(kOwner, source); });
}

void Family(FieldIo& io, PatternLine& line)
{
    io.Angle(53, line.angle);
    io.Field(43, line.base.x);
    io.Field(44, line.base.y);
    io.Field(45, line.offset.x);
    io.Field(46, line.offset.y);
    io.CountedItems(79, line.dashes, 49, [&](double& dash) { io.Field(49, dash); });
}

} // namespace

void Fields(FieldIo& io, Hatch& hatch)
{
    // The elevation travels as the z of a point whose x and y are 0 when written and ignored when
    // read.
    UcPoint origin(0, 0, hatch.elevation);
    io.Subclass("AcDbHatch");
    io.Field(10, origin);
    io.RequireNormal();
    hatch.elevation = origin.z;
    io.Field(kName, hatch.pattern);
    io.Field(kFlags, hatch.solid);
    io.Derived(71,
               std::ranges::any_of(hatch.loops, [](const HatchLoop& loop) { return !loop.sources.empty(); }));
    // From here codes such as 10, 40 and 72 recur with different meanings, which only their order
    // tells apart.
    io.InSequenceFrom(91);
    io.CountedItems(91, hatch.loops, 92, [&](HatchLoop& loop) { Loop(io, loop); });
    io.InSequenceFrom(75);
    io.Field(75, hatch.islandStyle);
    io.Field(76, hatch.patternType);
    if (io.Reads() || !hatch.solid) {
        io.Angle(52, hatch.patternAngle);
        io.Field(41, hatch.patternScale);
        io.Field(77, hatch.doubled);
        io.CountedItems(78, hatch.lines, 53, [&](PatternLine& line) { Family(io, line); });
    }
    io.InSequenceFrom(98);
    io.CountedItems(98, hatch.seeds, 10, [&](UcPoint& seed) { io.PlanPoint(10, seed); });
}

} // namespace drafter::dxf
