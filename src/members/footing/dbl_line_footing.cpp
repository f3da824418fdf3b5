#include "members/footing/dbl_line_footing.h"

#include "base/state_check.h"
#include "geometry/poly_face.h"
#include "records/curve_items.h"
#include "records/typed_reader.h"

#include <cmath>

namespace kestrane {

namespace {

/// Arcs of the outline are divided into chords of this length, every vertex kept.
constexpr double kOutlineArcStep = -1000;

bool HasDistinctFiniteEnds(const UcCurve& face)
{
    const auto finite = [](const UcPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    return finite(face.start) && finite(face.end) && !IsSamePoint(face.start, face.end);
}

} // namespace

QoDblLineFooting::QoDblLineFooting(MemberKind kind, bool newId) : QoObject(newId)
{
    SetKindColor(kind, kColor);
}

bool QoDblLineFooting::HasValidFaces() const
{
    const bool ends = faces.HasPolylineFaces() ||
                      (HasDistinctFiniteEnds(faces.first) && HasDistinctFiniteEnds(faces.second));
    return ends && !faces.first.IsSameCurve(faces.second, kSameFaceTolerance);
}

bool QoDblLineFooting::IsSameFootprint(const UcDblLine& other, double tolerance) const
{
    const auto isOneOf = [&](const UcCurve& face) {
        return face.IsSameCurve(other.first, tolerance) || face.IsSameCurve(other.second, tolerance);
    };
    return isOneOf(faces.first) && isOneOf(faces.second);
}

void QoDblLineFooting::Translate(const UcPoint& offset)
{
    faces.Move(offset);
}

BulgePolyline QoDblLineFooting::GetOutline() const
{
    return {GetDividedOutline(), {}};
}

PointList QoDblLineFooting::GetDividedOutline() const
{
    return faces.GetDividedOutline(kOutlineArcStep);
}

bool QoDblLineFooting::Build3D(UcPolyFace& mesh, int) const
{
    PointList profile = GetDividedOutline();
    SetPointListZ(profile, GetBottomLevel());
    UcPolyFace solid;
    solid.ExtrudeProfile(profile, GetHeight(), MeshCaps::SidesAndCaps, kKeepFaceValue);
    mesh = UcPolyFace();
    mesh.AppendMesh(solid, kKeepFaceValue);
    return true;
}

void QoDblLineFooting::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    auto& footing = CheckedCast<QoDblLineFooting>(buffer);
    footing.faces = first ? faces : UcDblLine();
    QoObject::CopyToEditBuffer(buffer, first);
}

void QoDblLineFooting::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    AddCurvePair(out, faces);
}

void QoDblLineFooting::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the member data
    UcDblLine read = ReadCurvePair(in);
    if (in.IsOk())
        faces = std::move(read);
}

} // namespace kestrane
