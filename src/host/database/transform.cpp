/*
 * Builds matrices and applies them to the shapes of entities. A `Transformer` first works out how
 * the matrix acts in plan: whether it mirrors, how much it scales, and whether circles stay round.
 * The shapes then send their points through the matrix and correct radii, angles, widths and flags
 * by those findings. Circles and arcs that would not stay round are replaced by ellipses.
 * `MakeTextReadable` goes through the same path, mirroring a text about the middle of its own box.
 */
#include "host/database/transform.h"

#include <algorithm>

#include "host/database/flatten.h"
#include "host/database/plan_math.h"
#include "host/database/text_layout.h"

namespace drafter {
namespace {

// Relative to the length of the carried x axis, so the test for even scaling works at any size.
constexpr double kEvenness = 1e-9;

UcMatrix FromAxes(const UcPoint& x, const UcPoint& y, const UcPoint& z, const UcPoint& origin)
{
    // Each row holds the image of an axis and the last one the shift; `TransformDirection` reads
    // the same layout.
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
}

/// The linear map with these axes that leaves `center` where it is.
UcMatrix About(const UcPoint& center, const UcPoint& x, const UcPoint& y, const UcPoint& z)
{
    // The origin makes up for what the axes do to `center`. Scaling by 2 about (3, 0) gives a
    // shift of -3, so 3 stays at 3 and 4 goes to 5.
    return FromAxes(x, y, z, center - (x * center.x + y * center.y + z * center.z));
}

/// Applies one matrix to each sort of shape.
class Transformer {
public:
    explicit Transformer(const UcMatrix& matrix) : matrix_(matrix)
    {
        const UcPoint x = Flat(Carry({1, 0}));
        const UcPoint y = Flat(Carry({0, 1}));
        // A negative cross product means that the axes have changed their sense of turning.
        mirrors_ = Cross(x, y) < 0;
        // The root of the area factor: exact for even scaling, a mean otherwise. Stretches of 2
        // and 8 give 4.
        scale_ = std::sqrt(std::abs(Cross(x, y)));
        // Circles stay round if the carried y axis is the carried x axis after a quarter turn,
        // clockwise under a mirror. This checks equal length and right angle together.
        even_ = (y - Perpendicular(x) * (mirrors_ ? -1 : 1)).Length() <= kEvenness * x.Length();
    }

    /// Circles and arcs may have to become ellipses.
    template <class Variant>
    void ApplyToAny(Variant& shape) const
    {
        VisitShape(
            [&](auto& held) {
                if constexpr (requires { AsEllipse(held); }) {
                    // `held` lives inside `shape`, so the ellipse is finished first, and after the
                    // assignment `held` must not be touched again.
                    if (!even_) {
                        Ellipse ellipse = AsEllipse(held);
                        Apply(ellipse);
                        shape = ellipse;
                        return;
                    }
                }
                Apply(held);
            },
            shape);
    }

private:
    // Leaves out the shift, which has no meaning for directions.
    UcPoint Carry(const UcPoint& direction) const { return TransformDirection(matrix_, direction); }
    double Turn(double angle) const { return AngleOf(Carry(Direction(angle))); }
    void Apply(UcPoint& point) const { point = matrix_.TransformPoint(point); }
    void ApplyToEach(auto& points) const
    {
        for (UcPoint& point : points)
            Apply(point);
    }

    void Apply(Point& point) const { Apply(point.position); }
    void Apply(PolyFaceMesh& mesh) const { ApplyToEach(mesh.vertices); }
    void Apply(Solid& solid) const { ApplyToEach(solid.corners); }
    void Apply(Leader& leader) const { ApplyToEach(leader.vertices); }
    void Apply(ForeignShape&) const {}

    void Apply(Line& line) const
    {
        Apply(line.start);
        Apply(line.end);
    }

    void Apply(Circle& circle) const
    {
        Apply(circle.center);
        // One factor suffices, as circles under uneven scaling have become ellipses before they
        // get here.
        circle.radius *= scale_;
    }

    void Apply(Arc& arc) const
    {
        // Taken before the angles are overwritten; an even map keeps it.
        const double sweep = Sweep(arc.startAngle, arc.endAngle);
        Apply(arc.center);
        arc.radius *= scale_;
        // A mirror reverses the sense, so the old end becomes the start. Mirrored about the y
        // axis, an arc from 0 to 90 degrees runs from 90 to 180.
        arc.startAngle = Turn(mirrors_ ? arc.endAngle : arc.startAngle);
        // A full turn is not wrapped, or its end would fall on its start and the sweep be lost.
        arc.endAngle = sweep == kFullTurn ? arc.startAngle + sweep : WrapAngle(arc.startAngle + sweep);
    }

    void Apply(Ellipse& ellipse) const
    {
        // The carried axes are conjugate diameters; the true axes lie `shift` further on.
        const UcPoint u = Carry(ellipse.majorAxis);
        const UcPoint v = Carry(MinorAxis(ellipse));
        // The parameter at which the carried curve is farthest from its centre. A unit circle
        // stretched by 3 in y has u = (1, 0) and v = (0, 3), which gives 90 degrees, the major
        // axis (0, 3) and a ratio of 1/3. Under an even map the axes stay perpendicular and need
        // no shift.
        const double shift = even_ ? 0 : std::atan2(2 * u.Dot(v), u.Dot(u) - v.Dot(v)) / 2;
        const double sweep = Sweep(ellipse.startParameter, ellipse.endParameter);
        Apply(ellipse.center);
        ellipse.majorAxis = u * std::cos(shift) + v * std::sin(shift);
        // Rounding could lift the ratio just over 1, and a vanished axis cannot be divided by.
        if (const double major = ellipse.majorAxis.Length(); !even_ && major > 0)
            ellipse.ratio = std::min((v * std::cos(shift) - u * std::sin(shift)).Length() / major, 1.0);
        // Parameters now count from the new major axis. A mirror also reverses their sense, so the
        // old end, negated, becomes the start.
        ellipse.startParameter =
            WrapAngle(mirrors_ ? shift - ellipse.endParameter : ellipse.startParameter - shift);
        ellipse.endParameter =
            sweep == kFullTurn ? ellipse.startParameter + sweep : WrapAngle(ellipse.startParameter + sweep);
    }

    void Apply(VertexList& vertices, bool closed) const
    {
        // A bulge describes a circular arc, which uneven scaling would not keep, so the arcs are
        // broken into straight pieces before the points are carried.
        if (!even_ && std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.bulge != 0; })) {
            const Path path = Flatten(vertices, closed, 0);
            vertices.clear();
            for (const UcPoint& point : path)
                vertices.push_back({point});
            // The path of a closed outline repeats its first point, which `closed` already
            // implies.
            if (closed && vertices.size() > 1)
                vertices.pop_back();
        }
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            Vertex vertex = vertices[i];
            Apply(vertex.point);
            // The sign of a bulge is its sense of turning. Subtracting from 0 keeps a straight
            // segment at 0 where negation would give -0.
            vertex.bulge = mirrors_ ? 0 - vertex.bulge : vertex.bulge;
            vertex.startWidth *= scale_;
            vertex.endWidth *= scale_;
            vertices.Set(i, vertex);
        }
    }

    void Apply(Polyline& polyline) const
    {
        Apply(polyline.vertices, polyline.closed);
        polyline.constantWidth *= scale_;
    }

    void Apply(Spline& spline) const
    {
        ApplyToEach(spline.controlPoints);
        ApplyToEach(spline.fitPoints);
        // Tangents are directions: they take no shift and are brought back to length 1.
        for (UcPoint* tangent : {&spline.startTangent, &spline.endTangent}) {
            *tangent = Carry(*tangent);
            tangent->Normalize();
        }
    }

    /// The rotation of something upright: under a mirror its top keeps leading and its sides swap.
    double TurnUpright(double rotation) const { return Turn(mirrors_ ? rotation + kHalfTurn : rotation); }

    void Apply(Text& text) const
    {
        const UcPoint along = Carry(Direction(text.rotation));
        const UcPoint up = Carry(Direction(text.rotation + kQuarterTurn));
        const double stretch = PlanLength(along);
        // The height of the carried letter box over its new baseline, which is its area over its
        // base. For along = (2, 0) and up = (1, 3) it is 6 / 2 = 3.
        const double rise = stretch > 0 ? std::abs(Cross(along, up)) / stretch : 0;
        Apply(text.position);
        // A left baseline text with its alignment point at zero does not use it; carrying that
        // zero along would turn it into a real point.
        if (text.horizontal != HorizontalAlignment::Left || text.vertical != VerticalAlignment::Baseline ||
            text.alignmentPoint != UcPoint())
            Apply(text.alignmentPoint);
        text.rotation = TurnUpright(text.rotation);
        // `TurnUpright` keeps the top leading, so the mirror shows as letters running backward.
        text.backward ^= mirrors_;
        text.height *= even_ ? scale_ : rise;
        if (!even_ && rise > 0) {
            // The width factor is relative to the height: a stretch of 2 with a rise of 3
            // multiplies it by 2/3.
            text.widthFactor *= stretch / rise;
            // How far the carried up direction leans along the baseline. `backward` has been
            // switched above, so the second ^ recovers its former value.
            const double shear =
                Flat(along).Dot(up) / stretch * (text.backward ^ mirrors_ ^ text.upsideDown ? -1 : 1);
            // In the example above an upright text leans by 1 over a rise of 3, an angle of
            // atan(1/3).
            text.oblique = std::atan((std::tan(text.oblique) * stretch + shear) / rise);
        }
    }

    void Apply(MText& text) const
    {
        Apply(text.position);
        // Both stretches are measured along the old rotation, so it may change only after them.
        text.width *= PlanLength(Carry(Direction(text.rotation)));
        text.height *= PlanLength(Carry(Direction(text.rotation + kQuarterTurn)));
        text.rotation = TurnUpright(text.rotation);
        // Attachments count from 1 in rows of three; the mirror swaps left and right: 1 becomes 3,
        // 2 stays, 3 becomes 1.
        if (mirrors_)
            text.attachment += 2 - 2 * ((text.attachment - 1) % 3);
    }

    void Apply(Insert& insert) const
    {
        // A mirror goes into the sign of the x scale. Mirrored about the y axis, a reference at
        // rotation 0 keeps that rotation and gets an x scale of -1.
        const double alongX = PlanLength(Carry(Direction(insert.rotation))) * (mirrors_ ? -1 : 1);
        const double alongY = PlanLength(Carry(Direction(insert.rotation + kQuarterTurn)));
        Apply(insert.position);
        insert.rotation = TurnUpright(insert.rotation);
        // Flattening moves a reference to the plane; its block keeps its own depth.
        const double depth = Carry({0, 0, 1}).z;
        insert.scale = {insert.scale.x * alongX, insert.scale.y * alongY,
                        depth != 0 ? insert.scale.z * depth : insert.scale.z};
        // Takes the sign as well, so that mirrored columns grow the other way.
        insert.columnSpacing *= alongX;
        insert.rowSpacing *= alongY;
        for (Entity& attribute : insert.attributes)
            ApplyToAny(attribute.shape);
    }

    void Apply(PatternLine& line) const
    {
        // Dashes lie along the line, so they stretch as its old direction does; the angle must not
        // be turned before this.
        const double stretch = PlanLength(Carry(Direction(line.angle)));
        line.angle = Turn(line.angle);
        Apply(line.base);
        line.offset = Carry(line.offset);
        for (double& dash : line.dashes)
            dash *= stretch;
    }

    void Apply(Hatch& hatch) const
    {
        for (HatchLoop& loop : hatch.loops) {
            Apply(loop.vertices, true);
            for (HatchEdge& edge : loop.edges) {
                // An arc may become an ellipse here, so the test below looks at what the edge
                // holds afterwards.
                ApplyToAny(edge.curve);
                if (std::holds_alternative<Arc>(edge.curve) || std::holds_alternative<Ellipse>(edge.curve))
                    edge.clockwise ^= mirrors_;
            }
        }
        for (PatternLine& line : hatch.lines)
            Apply(line);
        ApplyToEach(hatch.seeds);
        // Only the z of the carried point counts; the shift in plan plays no part.
        hatch.elevation = matrix_.TransformPoint({0, 0, hatch.elevation}).z;
        if (!hatch.solid) {
            hatch.patternScale *= scale_;
            hatch.patternAngle = TurnUpright(hatch.patternAngle);
        }
    }

    void Apply(Dimension& dimension) const
    {
        for (UcPoint* point :
             {&dimension.first, &dimension.second, &dimension.linePoint, &dimension.textPoint})
            Apply(*point);
        if (dimension.form == Dimension::Form::Rotated) {
            dimension.rotation = Turn(dimension.rotation);
        } else if (dimension.form != Dimension::Form::Aligned) {
            Apply(dimension.vertexPoint);
            Apply(dimension.arcPoint);
        }
        // Transforms add up until the matrix is used: the pending one first, then this one. A new
        // matrix is made instead of changing the old, which copies of the dimension may share.
        const auto& pending = dimension.blockTransform;
        dimension.blockTransform = std::make_shared<UcMatrix>(pending ? Then(*pending, matrix_) : matrix_);
    }

    // Held by reference, so the matrix must outlive the transformer.
    const UcMatrix& matrix_;
    bool mirrors_ = false;
    /// Whether circles stay circles in plan.
    bool even_ = true;
    double scale_ = 1;
};

} // namespace

UcMatrix Translation(const UcPoint& offset)
{
    return FromAxes({1, 0}, {0, 1}, {0, 0, 1}, offset);
}

UcMatrix Flattening()
{
    // The z axis goes to zero, so every point lands at height 0.
    return FromAxes({1, 0}, {0, 1}, {0, 0, 0}, {});
}

UcMatrix Rotation(const UcPoint& center, double angle)
{
    UcMatrix matrix;
    matrix.SetRotationXYZ(center, 'Z', angle);
    return matrix;
}

UcMatrix Scaling(const UcPoint& center, double factor)
{
    return About(center, {factor, 0}, {0, factor}, {0, 0, factor});
}

UcMatrix Mirroring(const UcPoint& a, const UcPoint& b)
{
    UcPoint u = Flat(b - a);
    // Points that coincide in plan define no axis, and a default matrix is returned.
    if (u.Normalize() == 0)
        return {};
    // The image of the x axis lies at twice the angle of the mirror line. For a vertical line u =
    // (0, 1) this gives (-1, 0), and y stays (0, 1).
    const UcPoint x{u.x * u.x - u.y * u.y, 2 * u.x * u.y};
    return About(a, x, -Perpendicular(x), {0, 0, 1});
}

UcMatrix Then(const UcMatrix& first, const UcMatrix& second)
{
    const auto axis = [&](const UcPoint& unit) {
        return TransformDirection(second, TransformDirection(first, unit));
    };
    // The images of the axes give the linear part, and that of the origin the shift.
    return FromAxes(axis({1, 0}), axis({0, 1}), axis({0, 0, 1}),
                    second.TransformPoint(first.TransformPoint({})));
}

UcPoint TransformDirection(const UcMatrix& matrix, const UcPoint& d)
{
    const auto& m = matrix.m;
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

UcMatrix BlockTransform(const Insert& insert, const UcPoint& basePoint)
{
    const UcPoint x = Direction(insert.rotation);
    // The base point moves to the origin before scaling and turning. With base (1, 0), scale 2, no
    // rotation and position (10, 0), the point (3, 0) goes to 2, then 4, then 14.
    return Then(Translation(-basePoint), FromAxes(x * insert.scale.x, Perpendicular(x) * insert.scale.y,
                                                  {0, 0, insert.scale.z}, insert.position));
}

bool Transform(Entity& entity, const UcMatrix& matrix)
{
    const bool wasEllipse = entity.As<Ellipse>();
    Transformer(matrix).ApplyToAny(entity.shape);
    // The kept groups belonged to the circle or arc that the entity no longer is.
    if (!wasEllipse && entity.As<Ellipse>())
        entity.file.SetKept({});
    return !entity.As<ForeignShape>();
}

void MakeTextReadable(Entity& entity)
{
    if (auto* insert = entity.As<Insert>())
        std::ranges::for_each(insert->attributes, MakeTextReadable);
    const Text* text = entity.AsAnyText();
    // Both flips together amount to a half turn, so such letters are not mirrored and need
    // nothing.
    if (!text || text->backward == text->upsideDown)
        return;
    const auto corners = LayOutText(*text).Corners();
    // The middle of the box is on the mirror line, so the text keeps its place.
    const UcPoint center = (corners[0] + corners[2]) / 2;
    const UcPoint along = Direction(text->rotation);
    // Of the two axes of its box, flip about the one that leaves the text the right way up.
    const UcPoint reading = text->backward ? along : -along;
    // Text that runs straight up counts as upright and text that runs straight down does not; the
    // tolerance keeps rounding from deciding.
    const bool upright = reading.x > kEvenness || (reading.x > -kEvenness && reading.y > 0);
    Transform(entity, Mirroring(center, center + (upright ? Perpendicular(along) : along)));
    // The mirror has switched `backward`. A text that was only upside down now has both flags,
    // which are replaced by an equal half turn.
    if (Text* flipped = entity.AsAnyText(); flipped->backward) {
        flipped->backward = flipped->upsideDown = false;
        flipped->rotation = WrapAngle(flipped->rotation + kHalfTurn);
    }
}

} // namespace drafter
