/*
 * Builds a tube by walking its rounded centre line and joining a ring of points at each path point
 * to the ring before it. SetPath has to supply a path first; with fewer than two points or no
 * sides nothing is built. Both Build methods run the same walk, and DrawQuad and DrawCap decide at
 * the end whether a face goes to the mesh or to the painter. The mesh is not cleared, so building
 * twice adds the faces twice.
 */
#include "geometry/tube.h"

#include "geometry/space.h"
#include "geometry/tube_path.h"

namespace kestrane {

namespace {

constexpr double kReferenceLift = 10;

UcVector GetStartNormal(PointSpan path)
{
    if (path.size() > 2)
        return GetPlaneNormal(path[0], path[1], path[2]);
    // Two points fix no plane, so a third is set beside the middle. For a path from (0, 0, 0) to
    // (100, 0, 0) it is (60, 10, 0), and the normal runs along Z.
    const UcPoint middle = GetMidPoint(path[0], path[1]);
    const UcVector normal =
        GetPlaneNormal(path[0], path[1], middle + UcPoint(kReferenceLift, kReferenceLift, 0));
    // A path along (1, 1, 0) lies on that reference line; any other perpendicular serves.
    return normal != UcPoint()
               ? normal
               : GetPlaneNormal(path[0], path[1], middle + UcPoint(kReferenceLift, -kReferenceLift, 0));
}

} // namespace

// A bend radius of -4 with a radius of 8 becomes 32.
UcTube::UcTube(double radius, double bendRadius, int sides)
    : bendRadius_(bendRadius < 0 ? radius * -bendRadius : bendRadius), radius_(radius), sides_(sides)
{
}

UcTube::UcTube(PointSpan corners, double radius, double bendRadius, int sides)
    : UcTube(radius, bendRadius, sides)
{
    SetPath(corners);
}

void UcTube::SetPath(PointSpan corners)
{
    // Fewer than two corners leave the earlier path in place.
    if (corners.size() >= 2)
        path_ = RoundTubePath(corners, radius_, bendRadius_);
}

PointList UcTube::CirclePoints(const UcPoint& center, const UcVector& direction, const UcPoint& start,
                               int count)
{
    PointList ring(count);
    // The ring stays open: a count of 4 gives 0°, 90°, 180° and 270°. Users wrap round to the
    // first point themselves.
    for (int i = 0; i < count; ++i)
        ring.Add(RotateAboutAxis(center, direction, start, kTwoPi * i / count));
    return ring;
}

void UcTube::Build()
{
    BuildInto(nullptr);
}

void UcTube::Build(TubePainter& painter)
{
    BuildInto(&painter);
}

void UcTube::DrawQuad(TubePainter* painter, const UcPoint& a, const UcPoint& b,
                      const std::array<UcPoint, 4>& q)
{
    if (!painter)
        return void(mesh_.AddFaceByPoints(q[0], q[1], q[2], q[3], kKeepFaceValue));
    // The first two corners lie round `a` and the last two round `b`, so BuildInto must pass them
    // in that order for the normals to point outwards.
    painter->Quad(
        q, {GetUnitVector(a, q[0]), GetUnitVector(a, q[1]), GetUnitVector(b, q[2]), GetUnitVector(b, q[3])});
}

void UcTube::DrawCap(TubePainter* painter, const UcPoint& center, PointSpan ring)
{
    if (ring.size() < 2)
        ThrowArrayFault();
    if (painter)
        return painter->Fan(center, ring, GetPlaneNormal(center, ring[0], ring[1]));
    for (std::size_t i = 0; i < ring.size(); ++i)
        mesh_.AddFaceByPoints(center, ring[i], ring[(i + 1) % ring.size()], center, kKeepFaceValue);
}

void UcTube::DrawEndCap(TubePainter* painter, const UcPoint& center, const UcVector& direction,
                        const UcPoint& start, Facing facing)
{
    // A tube of 6 sides still gets caps of 12 points, so cap and side rings need not share their
    // points.
    PointList ring = CirclePoints(center, direction, start, std::max(kLeastCapPoints, sides_));
    // The ring turns right-handed about the path direction and so faces forwards; reversing it
    // turns the start cap outwards.
    if (facing == Facing::Back)
        ReversePointList(ring);
    DrawCap(painter, center, ring);
}

void UcTube::BuildInto(TubePainter* painter)
{
    const int count = path_.GetCount();
    if (count < 2 || sides_ < 1)
        return;
    UcVector normal = GetStartNormal(path_);
    PointList start;
    for (int i = 1; i < count; ++i) {
        const UcPoint& from = path_[i - 1];
        const UcPoint& to = path_[i];
        if (i > 1) {
            // Keeping the normal at straight or reversed runs keeps the rings from flipping.
            const UcVector candidate = i + 1 < count ? GetPlaneNormal(from, to, path_[i + 1])
                                                     : GetPlaneNormal(path_[i - 2], from, to);
            if (candidate != -normal && candidate != UcPoint())
                normal = candidate;
        }
        const UcVector direction = GetUnitVector(from, to);
        // Turning the segment a quarter turn about the normal gives the ring's first point: with
        // the path along X and the normal along Z it lies toward +Y. Taking it the same way for
        // each ring keeps point k opposite point k.
        const UcVector radial = GetUnitVector(from, RotateAboutAxis(from, normal, to, kHalfPi));
        if (i == 1) {
            start = CirclePoints(from, direction, from + radial * radius_, sides_);
            DrawEndCap(painter, from, direction, from + radial * radius_, Facing::Back);
        }
        PointList end = CirclePoints(to, direction, to + radial * radius_, sides_);
        if (i + 1 == count)
            DrawEndCap(painter, to, direction, to + radial * radius_, Facing::Forward);
        for (int k = 0; k < sides_; ++k) {
            // The modulo joins the last side to the first. A straight path of two points with 6
            // sides gives the mesh 6 side faces and 24 cap triangles.
            const int next = (k + 1) % sides_;
            DrawQuad(painter, from, to, {start[k], start[next], end[next], end[k]});
        }
        // The next segment starts from this very ring, so no gap opens at the joint. The move
        // comes last because the side faces read both rings.
        start = std::move(end);
    }
}

} // namespace kestrane
