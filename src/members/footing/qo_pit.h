/// A pit: a sunken box in a mat, an elevator or sump pit. Its boundary is the clear inner outline of its
/// walls; its height is its clear depth below the mat's top, and a footing slab lies under its floor.
/// Millimetres and radians; levels relative to the pit's top.
#pragma once

#include "members/footing/polygon_member.h"

namespace kestrane {

class UcCadLink;
enum class RegionMethod : int;

/// The two points where a line through a pit meets one of its outlines.
struct PitCrossPoints {
    UcPoint a;
    UcPoint b;
};

class QoPIT : public PolygonMemberOf<QoPIT> {
public:
    explicit QoPIT(bool newId = true);

    int wallThickness = 0;
    /// Of the slab under the pit's floor.
    int footingThickness = 0;
    /// The edge from vertex i to i + 1 that gives the pit its direction.
    int baseEdge = 0;

    void SetThickness(int wall, int footing);

    /// The inner outline, or the outer faces of the walls: the boundary offset by the wall thickness to the
    /// right of its order.
    PointList GetFaceOutline(bool outer) const;
    /// The boundary's closed outline less its closing point.
    int GetEdgeCount() const;
    /// 0 for a base edge outside the boundary.
    double GetBaseEdgeAngle() const;
    /// The centroid, or a point inside when the centroid lies outside.
    UcPoint GetLabelPoint() const;
    PointLocation LocatePoint(const UcPoint& p, double tolerance, bool outer) const;
    bool IsOnOutline(const UcPoint& p, double tolerance, bool outer) const;
    /// Along the base edge through the label point, or across it.
    std::optional<PitCrossPoints> GetCrossPoints(bool across, bool outer) const;
    /// The ends of an edge: of one outline, or of the boundary carried through to the outer faces of the
    /// neighbouring walls.
    std::optional<PitCrossPoints> GetEdgePoints(int edge, bool useOutline, bool outer) const;

    /// The floor, the inner wall faces, the underside and the outer wall faces, from the top at z 0.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    /// The thicknesses; the boundary never changes by an edit.
    void ApplyEditBuffer(const QoObject& buffer) override;
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;
};

class QoPITPtrArray : public UcArrayTemplate<QoPIT*> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    /// The first pit whose boundary has the same points in any order.
    QoPIT* FindSamePolygon(PointSpan points, double tolerance) const;
    /// "P%d" of the first number that no pit of the list bears.
    QString MakeNextName() const;
};

/// The pit of the polygon that the user gives and its mark: with a `name`, any mark; without, one of the
/// pit types of floor 999, asked again until it is. Null when the user cancels or when a pit of `existing`
/// has the same polygon, which is said in the host. The pit has floor 999, the building's Fck and the end
/// faces of a pit.
std::unique_ptr<QoPIT> CreatePitFromDrawing(UcCadLink& link, RegionMethod method, const QString& name,
                                            const QoPITPtrArray& existing);

} // namespace kestrane
