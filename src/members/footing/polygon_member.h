/// The members given by a closed boundary polygon in plan that carries how the mat's bars end at its edges:
/// openings, tower-crane footings and pits. Millimetres; the points carry their bulges in z.
#pragma once

#include "geometry/bound_poly.h"
#include "geometry/polygon.h"
#include "members/footing/member_class_of.h"

#include <algorithm>

namespace kestrane {

/// Replaces the boundary's end faces by those of a new member of the kind: one range over the whole closed
/// outline in each list, after making it counter-clockwise and closed. A boundary of fewer than three points
/// keeps none. `boundaryInput` says that an opening was outlined rather than picked as a region.
void BuildEndFaceLists(XBoundPoly& boundary, MemberKind kind, bool boundaryInput);
/// One protrusion range over the whole outline in each list; false for a boundary that has no lists.
bool ResetEndFaceLists(XBoundPoly& boundary);

class QoPolygonMember : public QoObject {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;

    /// Closed, counter-clockwise when made here; its end faces are empty until the boundary is set.
    XBoundPoly boundary;

    EndFaceRangeList& Bottom() { return boundary.endFaces.bottom; }
    const EndFaceRangeList& Bottom() const { return boundary.endFaces.bottom; }
    EndFaceRangeList& Top() { return boundary.endFaces.top; }
    const EndFaceRangeList& Top() const { return boundary.endFaces.top; }
    bool HasEndFaces() const { return !Bottom().IsEmpty() || !Top().IsEmpty(); }

    /// Name, a closed boundary of the points, and the end faces of its kind.
    void Assign(const QString& name, PointSpan points, bool boundaryInput);

    void Translate(const UcPoint& offset) override;
    BulgePolyline GetOutline() const override;
    /// No schedule holds these members.
    MemberCheck CheckMemberDB(MemberCheckMode) const override { return {true, {}}; }
    /// The first member gives the buffer its boundary; a later one takes the end faces away, so that the
    /// edit changes the header only.
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;

    PointLocation LocatePoint(const UcPoint& p, double tolerance) const;

protected:
    QoPolygonMember(MemberKind kind, bool newId);

    /// The points as one item, then the bottom and the top end faces.
    void WriteBoundary(UcTypedBuffer& out) const;
    /// Into a scratch boundary, taken only when it reads whole.
    void ReadBoundary(TypedReader& in);
};

template <class Self>
using PolygonMemberOf = MemberClassOf<Self, QoPolygonMember>;

/// The boundary of a pit, opening or tower-crane footing; null for other members and for null.
const XBoundPoly* GetBoundaryPoly(const QoObject* member);

/// "%1" of the first number from 1 that no member of the list is named by, the names compared exactly.
template <class MemberPtrs>
QString MakeNextMemberName(const MemberPtrs& members, const QString& pattern)
{
    for (int n = 1;; ++n) {
        const QString name = pattern.arg(n);
        if (std::ranges::none_of(members, [&](const auto* m) { return m->GetName() == name; }))
            return name;
    }
}

} // namespace kestrane
