/// The geometry of every sort of entity. Coordinates are world coordinates, angles are radians
/// counter-clockwise from the x axis, and flat shapes lie parallel to the plan.
#pragma once

#include <array>
#include <memory>
#include <numbers>
#include <type_traits>
#include <variant>

#include "host/database/symbol_name.h"
#include "host/database/tag.h"
#include "host/database/vertex_list.h"

namespace kestrane {
class UcMatrix;
}

namespace drafter {

using kestrane::UcMatrix;
struct Entity;

inline constexpr double kHalfTurn = std::numbers::pi;
inline constexpr double kFullTurn = 2 * kHalfTurn;
inline constexpr double kQuarterTurn = kHalfTurn / 2;
/// The text style and the dimension style that every drawing has.
inline const SymbolName kStandardStyle = u"Standard";

struct Point {
    UcPoint position;
    bool operator==(const Point&) const = default;
};

struct Line {
    UcPoint start;
    UcPoint end;
    bool operator==(const Line&) const = default;
};

struct Circle {
    UcPoint center;
    double radius = 0;
    bool operator==(const Circle&) const = default;
};

/// Runs counter-clockwise from its start angle to its end angle.
struct Arc {
    UcPoint center;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    bool operator==(const Arc&) const = default;
};

/// Runs counter-clockwise; parameter 0 is the end of the major axis.
struct Ellipse {
    UcPoint center;
    /// From the centre to the end of the major axis.
    UcPoint majorAxis;
    double ratio = 1;
    double startParameter = 0;
    double endParameter = kFullTurn;
    bool operator==(const Ellipse&) const = default;
};

struct Polyline {
    /// LWPOLYLINE, 2D POLYLINE, 3D POLYLINE and the polygon mesh. The first two lie at the height
    /// of their first vertex.
    enum class Form : std::uint8_t { Light, Plane, Space, Grid };

    VertexList vertices;
    bool closed = false;
    Form form = Form::Light;
    /// Vertices in each row of a grid.
    int gridColumns = 0;
    /// Holds for every segment without widths of its own.
    double constantWidth = 0;
    /// Smoothing and linetype flags, as in the file.
    int flags = 0;
    bool operator==(const Polyline&) const = default;
};

struct PolyFaceMesh {
    /// Vertex numbers from 1; negative where the edge that starts there is invisible, 0 for none.
    using Face = std::array<int, 4>;

    std::vector<UcPoint> vertices;
    std::vector<Face> faces;
    /// Colour index of each face; empty when the faces have none of their own.
    std::vector<int> faceColors = {};
    bool operator==(const PolyFaceMesh&) const = default;
};

/// See `SplineThrough` for one that is given by fit points.
struct Spline {
    int degree = 3;
    std::vector<UcPoint> controlPoints;
    std::vector<double> knots;
    /// Empty when all are 1.
    std::vector<double> weights;
    std::vector<UcPoint> fitPoints;
    /// Zero when free.
    UcPoint startTangent;
    UcPoint endTangent;
    /// 1 closed, 2 periodic, 4 rational, 8 planar.
    int flags = 0;
    /// Its file gave no control points; ours are worked out, and not saved.
    bool fitOnly = false;
    bool operator==(const Spline&) const = default;
};

/// A filled quadrilateral whose outline is corner 0, 1, 3, 2. A triangle repeats corner 2.
struct Solid {
    std::array<UcPoint, 4> corners;
    bool operator==(const Solid&) const = default;
};

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right, Aligned, Middle, Fit };
enum class VerticalAlignment : std::uint8_t { Baseline, Bottom, Middle, Top };

/// A left, baseline text stands at `position`; an aligned or fitted one runs from there to
/// `alignmentPoint`; any other hangs on `alignmentPoint`, and the database works out `position`.
struct Text {
    /// With its %% codes.
    QString text;
    UcPoint position;
    UcPoint alignmentPoint;
    double height = 1;
    double rotation = 0;
    double widthFactor = 1;
    double oblique = 0;
    SymbolName style = kStandardStyle;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Baseline;
    bool backward = false;
    bool upsideDown = false;
    bool operator==(const Text&) const = default;
};

/// The value of an attribute on a block reference.
struct Attribute : Text {
    static constexpr int kInvisible = 1;
    static constexpr int kConstant = 2;

    QString tag;
    int flags = 0;
    int fieldLength = 0;
    bool operator==(const Attribute&) const = default;
};

/// An attribute's definition in a block; `text` is the default value.
struct AttributeDefinition : Attribute {
    QString prompt;
    bool operator==(const AttributeDefinition&) const = default;
};

struct MText {
    /// With its formatting codes.
    QString text;
    UcPoint position;
    double height = 1;
    /// Lines wrap at this width; 0 for never.
    double width = 0;
    double rotation = 0;
    double lineSpacing = 1;
    /// 1 to 9: top left, top centre, top right, middle left ... bottom right.
    int attachment = 1;
    SymbolName style = kStandardStyle;
    bool operator==(const MText&) const = default;
};

/// A block reference. A mirrored one has a negative x scale.
struct Insert {
    QString block;
    UcPoint position;
    UcPoint scale{1, 1, 1};
    double rotation = 0;
    /// Entities with an `Attribute` shape, placed in the same coordinates as the reference.
    std::vector<Entity> attributes;
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
    bool operator==(const Insert&) const;
};

struct HatchEdge {
    std::variant<Line, Arc, Ellipse, Spline> curve;
    /// The loop runs through this arc or ellipse from its end to its start.
    bool clockwise = false;
    bool operator==(const HatchEdge&) const = default;
};

/// Has either vertices or edges.
struct HatchLoop {
    static constexpr int kExternal = 1;

    VertexList vertices;
    std::vector<HatchEdge> edges;
    int flags = kExternal;
    /// The entities that an associative hatch follows.
    std::vector<Handle> sources;
    bool operator==(const HatchLoop&) const = default;
};

/// A family of parallel lines, already scaled and turned.
struct PatternLine {
    double angle = 0;
    UcPoint base;
    /// From one line to the next.
    UcPoint offset;
    /// Positive for a dash, negative for a gap, 0 for a dot; empty for an unbroken line.
    std::vector<double> dashes;
    bool operator==(const PatternLine&) const = default;
};

/// See `MakeHatch`.
struct Hatch {
    QString pattern;
    bool solid = true;
    double patternScale = 1;
    double patternAngle = 0;
    double elevation = 0;
    std::vector<HatchLoop> loops;
    std::vector<PatternLine> lines;
    std::vector<UcPoint> seeds;
    /// 0 fills by odd parity, 1 only the outermost area, 2 through all islands.
    int islandStyle = 0;
    /// 0 user-defined, 1 predefined, 2 custom.
    int patternType = 1;
    bool doubled = false;
    bool operator==(const Hatch&) const = default;
};

/// Shown by an anonymous block, which the database draws and keeps up to date.
struct Dimension {
    enum class Form : std::uint8_t {
        Rotated,
        Aligned,
        Angular,
        Diameter,
        Radius,
        ThreePointAngular,
        Ordinate,
        ArcLength,
        JoggedRadius
    };
    /// The text stays where it was put.
    static constexpr int kTextPlaced = 128;

    /// Where the extension lines start.
    UcPoint first;
    UcPoint second;
    /// A point of the dimension line; once stored, the one opposite `second`.
    UcPoint linePoint;
    UcPoint textPoint;
    /// The further points of radial and angular forms.
    UcPoint vertexPoint;
    UcPoint arcPoint;
    /// "<>" stands for the measurement, and so does an empty text.
    QString text;
    SymbolName style = kStandardStyle;
    QString block;
    /// Direction of the dimension line of the rotated form.
    double rotation = 0;
    Form form = Form::Aligned;
    int flags = 0;
    /// How the dimension has been transformed since its block was drawn; null once stored.
    std::shared_ptr<const UcMatrix> blockTransform;
    bool operator==(const Dimension&) const = default;
};

struct Leader {
    std::vector<UcPoint> vertices;
    SymbolName style = kStandardStyle;
    bool hasArrow = true;
    bool curved = false;
    bool operator==(const Leader&) const = default;
};

/// An entity that is only kept and written back; its groups are in the entity's file data.
struct ForeignShape {
    QString dxfName;
    /// The block that shows it, if it has one, as a table does; and where that stands.
    QString block;
    UcPoint position;
    double rotation = 0;
    bool operator==(const ForeignShape&) const = default;
};

/// A shape larger than the common ones, held on the heap so that it does not set the size of every
/// entity: lines, arcs, circles and polylines take a slot of their own size rather than that of a block
/// reference or a text. It copies as a value; only a moved-from box is empty.
template <class T>
class Boxed {
public:
    Boxed(T value = {}) : value_(std::make_unique<T>(std::move(value))) {}
    Boxed(const Boxed& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    Boxed(Boxed&&) noexcept = default;
    /// Into the box it has, when both have one, that what the shape holds keeps its room.
    Boxed& operator=(const Boxed& other)
    {
        if (value_ && other.value_)
            *value_ = *other.value_;
        else
            *this = Boxed(other);
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;

    T* get() { return value_.get(); }
    const T* get() const { return value_.get(); }
    bool operator==(const Boxed& other) const
    {
        return value_ && other.value_ ? *value_ == *other.value_ : value_ == other.value_;
    }

private:
    std::unique_ptr<T> value_;
};

/// An attribute or its definition converts to a `Text` on its own, losing what it adds: put it into a shape
/// as `Boxed<Attribute>` or `Boxed<AttributeDefinition>`.
using Shape =
    std::variant<Point, Line, Circle, Arc, Boxed<Ellipse>, Polyline, Boxed<PolyFaceMesh>, Boxed<Spline>,
                 Boxed<Solid>, Boxed<Text>, Boxed<Attribute>, Boxed<AttributeDefinition>, Boxed<MText>,
                 Boxed<Insert>, Boxed<Hatch>, Boxed<Dimension>, Leader, Boxed<ForeignShape>>;

/// Whether the shape is held in a box: those larger than a polyline.
template <class T>
inline constexpr bool kIsBoxedShape =
    !std::is_same_v<T, Point> && !std::is_same_v<T, Line> && !std::is_same_v<T, Circle> &&
    !std::is_same_v<T, Arc> && !std::is_same_v<T, Polyline> && !std::is_same_v<T, Leader>;

/// The shape itself, whether the variant holds it in place or in a box.
template <class T>
T& Unboxed(T& shape)
{
    return shape;
}
template <class T>
T& Unboxed(Boxed<T>& box)
{
    return *box.get();
}
template <class T>
const T& Unboxed(const Boxed<T>& box)
{
    return *box.get();
}

/// `std::visit` for a variant of shapes: the visitor sees each shape as itself, never its box.
template <class Visitor, class Variant>
decltype(auto) VisitShape(Visitor&& visitor, Variant&& shape)
{
    return std::visit([&](auto& held) -> decltype(auto) { return visitor(Unboxed(held)); }, shape);
}

/// Gathers lambdas into one visitor of a shape.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace drafter
