/// The footings whose plan is a double line: an isolated footing, a rectangle between two opposite sides, and
/// a strip footing, between its long sides. Their height is the footing's thickness. Millimetres.
#pragma once

#include "geometry/dbl_line.h"
#include "members/footing/member_class_of.h"

namespace kestrane {

class QoDblLineFooting : public QoObject {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;
    /// Two faces closer than this are one curve.
    static constexpr double kSameFaceTolerance = 0.1;

    /// Kept as given: which side is the first face says how the footing lies.
    UcDblLine faces;

    /// Two different curves, both polylines or each with distinct finite ends.
    bool HasValidFaces() const;
    /// The middle of the double line: the footing's centre.
    UcPoint GetMidPoint() const { return faces.GetMidPoint(); }
    /// Each face is one of the other's.
    bool IsSameFootprint(const UcDblLine& other, double tolerance) const;

    void Translate(const UcPoint& offset) override;
    /// The outline, arcs divided.
    BulgePolyline GetOutline() const override;
    /// The outline at the bottom level, up by the height.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    /// The first footing gives the buffer its faces, a later one empties them: an edit changes the header
    /// only.
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;

protected:
    QoDblLineFooting(MemberKind kind, bool newId);

    /// The outline as the solid and the plan tests take it.
    PointList GetDividedOutline() const;
};

template <class Self>
using DblLineFootingOf = MemberClassOf<Self, QoDblLineFooting>;

/// Of the list, the first footing with the same footprint.
template <class FootingPtrs>
auto FindSameFootprint(const FootingPtrs& footings, const UcDblLine& faces, double tolerance)
    -> std::remove_cvref_t<decltype(footings[0])>
{
    for (auto* footing : footings) {
        if (footing->IsSameFootprint(faces, tolerance))
            return footing;
    }
    return nullptr;
}

} // namespace kestrane
