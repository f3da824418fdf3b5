/// An isolated footing ("독립기초"): a rectangle whose first face is the side that the schedule type's first
/// plan dimension measures, the distance to the second face its second. Its name is the type's mark.
/// Millimetres and radians.
#pragma once

#include "geometry/end_face_range.h"
#include "geometry/polygon.h"
#include "members/footing/dbl_line_footing.h"

namespace kestrane {

struct MbFootType;

class QoISO : public DblLineFootingOf<QoISO> {
public:
    /// A size within this of the type's passes the check.
    static constexpr int kSizeTolerance = 10;

    explicit QoISO(bool newId = true);

    /// From a closed outline: a rectangle gives the faces c0-c1 and c3-c2, any other outline one polyline
    /// face and an empty second. False for a list that is no closed polyline.
    bool SetFromPolygon(PointSpan points);
    /// Makes the first face the side that the type's first dimension measures. False without a type or
    /// valid faces.
    bool OrientToType();
    /// The footing's direction: along the first face.
    double GetAngle() const;
    PointLocation LocatePoint(const UcPoint& p, double tolerance) const;
    /// Appends where the path from a to b, an arc for a bulge other than 0, crosses the outline.
    void IntersectPath(const UcPoint& a, const UcPoint& b, double bulge, PointList& out) const;

    /// In the isolated-footing schedule of the current building; null when it lacks the mark.
    const MbFootType* FindType() const;
    /// Whether the type has bars on the face; false without a type.
    /// 0 without a type.
    int GetTypeThickness() const;

    /// The size "%d x %d|" of the type and, with the reason, "SIZE 오류" or "DB 누락".
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;
};

using QoISOPtrArray = UcArrayTemplate<QoISO*>;

/// Before the first footing whose name is greater; equal names keep their order.
void InsertSortedByName(QoISOPtrArray& footings, QoISO* footing);

} // namespace kestrane
