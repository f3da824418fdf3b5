// The crease edges of a mesh: open borders, and edges between faces that turn against each other.
#include "geometry/poly_face.h"

namespace kestrane {

namespace {

/// Within this length a covered edge counts as covered whole.
constexpr double kCoveredSlack = 1;

bool HasNeighbourCorners(const UcFace& face, int a, int b)
{
    for (int k = 0; k < 4; ++k) {
        const int s = face.corners[k];
        const int e = face.corners[(k + 1) % 4];
        if ((s == a && e == b) || (s == b && e == a))
            return true;
    }
    return false;
}

} // namespace

std::vector<const UcFace*> UcPolyFace::CollectFacesAtEdge(int a, int b) const
{
    const UcPoint& pa = GetVertex(a);
    const UcPoint& pb = GetVertex(b);
    const UcPoint middle = GetMidPoint(pa, pb);
    std::vector<const UcFace*> found;
    for (const UcFace& face : faces_) {
        const auto onBoundary = [&](const UcPoint& p) {
            return face.LocatePoint(vertices_, p, kLengthTolerance) != 0;
        };
        if (HasNeighbourCorners(face, a, b) || (onBoundary(pa) && onBoundary(pb) && onBoundary(middle)))
            found.push_back(&face);
    }
    return found;
}

bool UcPolyFace::IsOnAnyOtherFace(const UcFace& face, const UcPoint& p) const
{
    return std::ranges::any_of(faces_, [&](const UcFace& other) {
        return &other != &face && other.LocatePoint(vertices_, p, kLengthTolerance) != 0;
    });
}

bool UcPolyFace::IsFeatureEdge(const UcFace& face, int a, int b) const
{
    const std::vector<const UcFace*> atEdge = CollectFacesAtEdge(a, b);
    if (atEdge.size() == 1) {
        if (IsEdgeCovered(face, GetVertex(a), GetVertex(b)))
            return true;
        if (IsOnAnyOtherFace(face, GetMidPoint(GetVertex(a), GetVertex(b))))
            return false;
    }
    std::vector<UcVector> normals;
    for (const UcFace* other : atEdge) {
        const UcVector normal = GetNormal(*other);
        for (const UcVector& gathered : normals)
            if (normal == gathered || (coplanarAngle_ != 0 && normal.AngleTo(gathered) <= coplanarAngle_))
                return false;
        normals.push_back(normal);
    }
    return true;
}

bool UcPolyFace::IsEdgeCovered(const UcFace& face, const UcPoint& p, const UcPoint& q) const
{
    const UcVector normal = GetNormal(face);
    double covered = 0;
    for (const UcFace& other : faces_) {
        if (&other == &face)
            continue;
        const UcVector otherNormal = GetNormal(other);
        if (otherNormal == normal || IsHorizontal(other) || otherNormal.AngleTo(normal) <= coplanarAngle_)
            continue;
        if (const std::optional<LineSegment> shared = other.GetSharedSegment(vertices_, p, q))
            covered += (shared->end - shared->start).Length();
    }
    return std::abs(covered - (q - p).Length()) < kCoveredSlack;
}

void UcPolyFace::AddEdgePair(std::vector<MeshEdge>& edges, int a, int b)
{
    const auto same = [](int e, int f, int x, int y) { return (e == x && f == y) || (e == y && f == x); };
    for (MeshEdge& edge : edges) {
        if (same(edge.a, edge.b, a, b))
            return;
        if (a >= 0 && b >= 0 && edge.a <= 0 && edge.b <= 0 && same(-edge.a, -edge.b, a, b))
            return;
        if (a <= 0 && b <= 0 && edge.a >= 0 && edge.b >= 0 && same(edge.a, edge.b, -a, -b)) {
            edge = {-edge.a, -edge.b};
            return;
        }
    }
    edges.push_back({a, b});
}

bool UcPolyFace::TrimCollectedEdge(std::vector<MeshEdge>& edges, int a, int b) const
{
    const UcPoint& pa = GetVertex(a);
    const UcPoint& pb = GetVertex(b);
    const UcPoint middle = GetMidPoint(pa, pb);
    for (MeshEdge& edge : edges) {
        const UcPoint& e = GetVertex(std::abs(edge.a));
        const UcPoint& f = GetVertex(std::abs(edge.b));
        const auto on = [&](const UcPoint& p) { return p.IsOnSegment(e, f, kLengthTolerance); };
        if (!on(middle) || !on(pa) || !on(pb))
            continue;
        if (edge.a == a)
            edge.a = b;
        else if (edge.a == b)
            edge.a = a;
        else if (edge.b == b)
            edge.b = a;
        else if (edge.b == a)
            edge.b = b;
        return true;
    }
    return false;
}

int UcPolyFace::CollectEdges(std::vector<MeshEdge>& edges) const
{
    for (const UcFace& face : faces_) {
        if (IsHorizontal(face))
            continue;
        for (int k = 0; k < 4; ++k) {
            const int a = face.corners[k];
            const int b = face.corners[(k + 1) % 4];
            if (a == b)
                continue;
            if (IsFeatureEdge(face, a, b))
                AddEdgePair(edges, a, b);
            else
                TrimCollectedEdge(edges, a, b);
        }
    }
    return static_cast<int>(edges.size());
}

} // namespace kestrane
