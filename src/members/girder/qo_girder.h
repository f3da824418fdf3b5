/// A girder of a floor: one straight, arched or polyline stretch between two ends. Lengths are millimetres.
#pragma once

#include "geometry/dbl_line.h"
#include "model/qo_object.h"

namespace kestrane {

struct MbGirderType;
class EndSupportSearch;
class UcPolyFace;

/// Its top level is that at its start, and its bottom level the top level at its end.
class QoGirder : public MemberOf<QoGirder> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;

    explicit QoGirder(bool newId = true);

    /// Both run from the girder's start to its end, the second on the left of the first.
    UcDblLine faces;
    /// The ramp that it follows.
    MemberId rampId;

    void Translate(const UcPoint& offset) override;
    BulgePolyline GetOutline() const override;
    const UcDblLine* GetDblLine() const override { return &faces; }
    bool SetDblLine(const UcDblLine& line) override;
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void ApplyEditBuffer(const QoObject& buffer) override;
    void Write(UcTypedBuffer& out) const override;
    /// A girder whose faces cannot stand fails the reader.
    void Read(TypedReader& in) override;

    /// Whether the faces make a girder: two different curves with distinct, finite ends.
    bool HasValidFaces() const;
    /// In the current building; null when its schedule has none for the mark and floor.
    const MbGirderType* FindMemberType() const;
    /// Without a type, the floor's usual depth.
    int GetDepth() const;
    /// Rounded to whole millimetres.
    int GetWidth() const;
    bool IsSloped() const { return GetTopLevel() != GetBottomLevel(); }
    bool HasRamp() const { return rampId.low > 0; }
    /// Null removes the link.
    void SetRampLink(const QoObject* ramp);
    /// From two side lines drawn either way: both run one way, and the corners go round counter-clockwise.
    void SetFaces(const UcCurve& face1, const UcCurve& face2);

    /// The solid from its floor's top less its depth, up by the depth; a straight girder slopes from its
    /// start level to its end level.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    /// Whether the other member meets this one end to end at an angle; members in line are no kink.
    bool IsJoinedAtKink(const QoObject& other) const;

    /// What carries an end: the depth of the column or wall there, in millimetres; of a girder that it
    /// frames into, the negative width (less `kOverrunMark` where their centre lines meet); where it stops
    /// short of a girder, the gap; 1000 at a free end.
    int GetEndSupport(CurveEnd end, const EndSupportSearch& search) const;
    /// Among the member manager's supports and the members of its running command.
    int GetEndSupport(CurveEnd end) const;
};

/// Girders that their floor owns; in a chain, in running order.
using QoGirderPtrArray = UcArrayTemplate<QoGirder*>;

} // namespace kestrane
