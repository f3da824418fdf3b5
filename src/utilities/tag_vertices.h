/// The vertices along a tag line: its start, the dots drawn where further bars meet the line, and the
/// dot at its end. Lengths are millimetres of the drawing.
#pragma once

#include "geometry/point_list.h"

#include <optional>

namespace kestrane {

/// The straight part of a 14-point tag line: from its start to the centre of its end dot.
struct TagLineAxis {
    UcPoint start;
    UcPoint end;
    /// The size of the dots, which is the distance across the end dot.
    double dotSize = 0;
};

/// Nothing for a polyline that is no tag line or whose straight part has no length.
std::optional<TagLineAxis> ReadTagLineAxis(PointSpan points);

/// The centre of a vertex dot: halfway between opposite corners of its octagon.
UcPoint GetVertexDotCenter(PointSpan dot);

/// Points along the axis ordered from its start; two never lie within `kVertexSpacing` of each other.
class TagVertexList {
public:
    /// Closer points than this are one vertex.
    static constexpr double kVertexSpacing = 10;

    /// The axis's start and end with the dot centres that lie on it; a point close to the one before it
    /// is dropped before the list is ordered.
    TagVertexList(const TagLineAxis& axis, PointSpan dotCenters);

    /// False when a vertex lies close to it already.
    bool Add(const UcPoint& point);
    bool Remove(const UcPoint& point);
    int GetCount() const { return static_cast<int>(points_.size()); }
    const UcPoint& GetLast() const { return points_.back(); }
    const std::vector<UcPoint>& GetPoints() const { return points_; }

private:
    void Order();

    UcPoint start_;
    std::vector<UcPoint> points_;
};

/// What a point given to the add step does.
enum class VertexAddition { Ignored, Inside, Lengthens };
struct VertexAdd {
    VertexAddition action = VertexAddition::Ignored;
    /// The point's foot on the axis, where the dot goes.
    UcPoint foot{};
};
/// A foot before the start or within half a dot of either end adds nothing; beyond the end it lengthens.
VertexAdd PlanVertexAdd(const TagLineAxis& axis, const UcPoint& point);

/// What a point given to the delete step does.
enum class VertexDeletion { Ignored, EndVertex, Dot };
/// Within half a dot of the start nothing, of the end the end vertex, else the dot there if any.
VertexDeletion PlanVertexDelete(const TagLineAxis& axis, const UcPoint& point);

/// The first centre within half a dot of the point.
std::optional<int> FindDotNear(PointSpan centers, const UcPoint& point, double dotSize);

} // namespace kestrane
