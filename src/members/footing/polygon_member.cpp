/*
 * Gives a polygon-shaped member its closed boundary with a bottom and a top list of end-face
 * ranges, and moves, saves, loads and tests that boundary. Assign stores the points and hands them
 * to BuildEndFaceLists, which closes and orients them before it measures the range, because ranges
 * refer to point indices. The kind set in the constructor picks the starting values.
 * ResetEndFaceLists later swaps them for protrusions and leaves the points alone.
 */
#include "members/footing/polygon_member.h"

#include "base/state_check.h"
#include "records/end_face_items.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

// Tested before the outline is closed, so a triangle given as three open points passes.
constexpr int kLeastBoundaryPoints = 3;

struct RangeValues {
    EndFaceType type;
    int l1 = 0;
    int l2 = 0;
    int lf = 0;
};

constexpr int kHook = static_cast<int>(EndLengthCode::StandardHook);
constexpr int kCover = static_cast<int>(EndLengthCode::CoverThickness);
constexpr int kDevelopment = static_cast<int>(EndLengthCode::DevelopmentLength);

constexpr RangeValues kProtrusion{EndFaceType::Protrusion, 0, 0, kDevelopment};
constexpr RangeValues kEndHook{EndFaceType::EndHook, kHook, 0, kCover};
constexpr RangeValues kEndLine{EndFaceType::EndLine, 0, 0, 0};

/// The bottom list's range, then the top list's.
std::pair<RangeValues, RangeValues> GetNewRanges(MemberKind kind, bool boundaryInput)
{
    switch (kind) {
    case MemberKind::Pit:
        return {kProtrusion, kEndHook};
    case MemberKind::TowerCraneFooting:
        return {kEndLine, kEndLine};
    case MemberKind::Opening:
        // The pairs are spelled out because a bare braced list cannot be an operand of the
        // conditional operator.
        return boundaryInput ? std::pair{kEndLine, kEndLine} : std::pair{kEndHook, kEndHook};
    default:
        return {kProtrusion, kProtrusion};
    }
}

EndFaceRangeList MakeWholeRange(int last, const RangeValues& values)
{
    EndFaceRangeList list;
    EndFaceRange& range = list.Add(0, last, static_cast<int>(values.type));
    range.l1 = values.l1;
    range.l2 = values.l2;
    range.lf = values.lf;
    return list;
}

} // namespace

void BuildEndFaceLists(XBoundPoly& boundary, MemberKind kind, bool boundaryInput)
{
    // Cleared ahead of the size test, so that an outline too short for ranges doesn't keep those
    // of an earlier one.
    boundary.endFaces = {};
    if (boundary.points.size() < kLeastBoundaryPoints)
        return;
    MakeCounterClockwise(boundary.points, Closing::Close);
    // Read after closing because the closing point counts: a square given as four corners has five
    // points by now, and its range runs from 0 to 4.
    const int last = static_cast<int>(boundary.points.size()) - 1;
    const auto [bottom, top] = GetNewRanges(kind, boundaryInput);
    boundary.endFaces.bottom = MakeWholeRange(last, bottom);
    boundary.endFaces.top = MakeWholeRange(last, top);
}

bool ResetEndFaceLists(XBoundPoly& boundary)
{
    // One filled list is enough to go on, and then both lists are rebuilt, the empty one included.
    if (boundary.endFaces.bottom.IsEmpty() && boundary.endFaces.top.IsEmpty())
        return false;
    const int last = static_cast<int>(boundary.points.size()) - 1;
    for (BarFace face : {BarFace::Bottom, BarFace::Top}) {
        EndFaceRangeList& list = boundary.endFaces.Get(face);
        // The assignment below replaces the whole list, flag included, so the flag is kept aside
        // and put back.
        const int flag = list.listFlag;
        list = MakeWholeRange(last, kProtrusion);
        list.listFlag = flag;
    }
    return true;
}

QoPolygonMember::QoPolygonMember(MemberKind kind, bool newId) : QoObject(newId)
{
    SetKindColor(kind, kColor);
}

void QoPolygonMember::Assign(const QString& name, PointSpan points, bool boundaryInput)
{
    SetName(name);
    boundary = XBoundPoly(points);
    // Runs last, since it works on the boundary stored just above and replaces its end faces.
    BuildEndFaceLists(boundary, GetKind(), boundaryInput);
}

void QoPolygonMember::Translate(const UcPoint& offset)
{
    for (UcPoint& p : boundary.points)
        p = p + offset;
}

BulgePolyline QoPolygonMember::GetOutline() const
{
    BulgePolyline outline{boundary.points, {}};
    outline.bulges = SplitBulgesFromZ(outline.points);
    return outline;
}

void QoPolygonMember::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    auto& edited = CheckedCast<QoPolygonMember>(buffer);
    if (first)
        edited.boundary = boundary;
    else
        edited.boundary.endFaces = {};
    QoObject::CopyToEditBuffer(buffer, first);
}

void QoPolygonMember::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    WriteBoundary(out);
}

void QoPolygonMember::Read(TypedReader& in)
{
    // Read only to move past it; the value selects nothing, but without this call the boundary
    // would be read from the wrong item.
    in.ReadInt(); // the version of the member data
    ReadBoundary(in);
}

PointLocation QoPolygonMember::LocatePoint(const UcPoint& p, double tolerance) const
{
    return TestPointInPolygon(p, boundary.points, tolerance);
}

void QoPolygonMember::WriteBoundary(UcTypedBuffer& out) const
{
    out.WritePointArray(boundary.points, ArrayForm::OneItem);
    AddEndFaceBlock(out, boundary.endFaces);
}

void QoPolygonMember::ReadBoundary(TypedReader& in)
{
    XBoundPoly read(in.ReadPointArray(ArrayForm::OneItem));
    // The member's boundary changes only after both the end faces and the reader's state are good,
    // so a failed read leaves the old one in place.
    if (ReadEndFaceBlock(in, read.endFaces) && in.IsOk())
        boundary = std::move(read);
}

const XBoundPoly* GetBoundaryPoly(const QoObject* member)
{
    // A null pointer passes through the cast as null. The result points into the member and is
    // valid no longer than the member itself.
    const auto* polygonMember = dynamic_cast<const QoPolygonMember*>(member);
    return polygonMember ? &polygonMember->boundary : nullptr;
}

} // namespace kestrane
