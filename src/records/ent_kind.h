/// The kinds of drawing entity, with the codes that records and requests carry.
#pragma once

namespace kestrane {

/// Beside each kind: the points, then the numbers, of a record that is to be drawn.
enum class EntKind : int {
    Any = -1, ///< In kind filters only.
    None = 0,
    Point,      ///< The point.
    Line,       ///< Start, end.
    Arc,        ///< Centre, start, end; counter-clockwise.
    Circle,     ///< Centre, a point on it.
    Polyline,   ///< Vertices.
    LwPolyline, ///< Vertices, the first again when closed; a bulge for each, or none.
    Spline,     ///< Fit points.
    Text,       ///< Insertion point; height, justification, rotation, width factor.
    Insert,     ///< Insertion point; rotation, scale, attribute mode, attribute height.
    Hatch,      ///< Boundary; a bulge for each vertex, or none.
    Group,
    Solid3d,
    Solid,     ///< Three or four corners.
    Dimension, ///< Two extension points, a point on the dimension line; the dimension scale.
    MText,
    AttDef,  ///< Insertion point; height, justification, rotation.
    Ellipse, ///< Centre; major radius, minor radius, angle of the major axis.
    Image,
    MLine,
    Leader,
    Mesh, ///< Vertices; face definitions.
    Ole2Frame,
};

constexpr bool IsTextKind(EntKind kind)
{
    return kind == EntKind::Text || kind == EntKind::MText;
}

/// Light polylines, and the older form in which drawings of long ago have them.
constexpr bool IsPolylineKind(EntKind kind)
{
    return kind == EntKind::LwPolyline || kind == EntKind::Polyline;
}

/// Whether a record's text holds its line style; for the other kinds it holds their content.
constexpr bool HasLineStyle(EntKind kind)
{
    using enum EntKind;
    return kind != Text && kind != Insert && kind != Hatch && kind != Dimension && kind != AttDef;
}

} // namespace kestrane
