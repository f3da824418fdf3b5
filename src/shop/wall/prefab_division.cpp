// The wall pieces cut into modules: short walls first, each whole or greedily bar by bar, then the long ones
// between their junctions with the others; then the labels placed clear of the walls and of each other.
#include "geometry/collinear.h"
#include "geometry/dynamic_box_index.h"
#include "geometry/extents.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"
#include "shop/wall/vy_prefab_wall.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

/// A part of a piece whose first face is this short or shorter is not divided.
constexpr double kShortestPart = 10;
// Reach of the search for neighbouring walls, of their junction zones and of the crossing pieces
// at a part's ends.
constexpr double kJunctionTolerance = 2;
constexpr double kOverlapTolerance = 0.1;
constexpr double kDividedOutlineSpacing = -1000;

double CentreLength(const UcDblLine& faces)
{
    return faces.GetLength(DblLineSide::Center);
}

/// How far along the piece's centre curve a point lies.
double DistanceAlongCentre(const UcCurve& centre, const UcPoint& p)
{
    if (centre.IsLine())
        return GetDistance(centre.start, p);
    return centre.GetDistanceAlong(p);
}

} // namespace

// The wall owns the module, and the returned pointer stays good when the list grows because the
// module sits on the heap. While indexing is on, the number given to the box index is the module's
// position in moduleById_, so the two must be extended together.
VyPrefabModule* VyPrefabWall::AddModule(VyWallPiece* piece, const UcDblLine& faces)
{
    auto module = std::make_unique<VyPrefabModule>();
    module->piece = piece;
    module->faces = faces;
    if (indexingModules_) {
        moduleIndex_.Set(static_cast<int>(moduleById_.size()), GetExtents(faces.GetOutlinePoints()));
        moduleById_.push_back(module.get());
    }
    modules.push_back(std::move(module));
    return modules.back().get();
}

// The short walls go first because the long ones ask which junctions are already covered by a
// module. The two progress steps here are the two that ReadTagGroups adds to its total, and the
// progress is ended on both ways out.
bool VyPrefabWall::BuildModules()
{
    modules.clear();
    StartModuleIndex();
    std::vector<VyWallPiece*> deferred;
    for (const auto& piece : pieces) {
        if (!piece->IsCrossing())
            DivideShortWall(piece.get(), deferred);
    }
    for (VyWallPiece* piece : deferred)
        DivideLongWall(piece);
    StopModuleIndex();
    if (progress)
        progress->Step(1);
    if (modules.empty()) {
        if (progress)
            progress->End();
        return false;
    }
    PlaceModuleLabels();
    if (progress) {
        progress->Step(1);
        progress->End();
    }
    return true;
}

// A wall short enough for one module is divided at once if it meets no module yet. Where it meets
// some, it waits for the second pass, unless it can displace a single module that ends at it.
void VyPrefabWall::DivideShortWall(VyWallPiece* piece, std::vector<VyWallPiece*>& deferred)
{
    const double length = CentreLength(piece->outline);
    if (length > maxModuleLength) {
        deferred.push_back(piece);
        return;
    }
    const Extents own = GetExtents(piece->outline.GetOutlinePoints());
    std::vector<VyPrefabModule*> meeting;
    for (VyPrefabModule* module : FindModulesNear(own, 1)) {
        if (module->faces.Crosses(piece->outline, CrossMode::Through))
            meeting.push_back(module);
    }
    if (meeting.empty()) {
        DivideIntoModules(piece, piece->outline);
        return;
    }
    VyPrefabModule* only = meeting.size() == 1 ? meeting.front() : nullptr;
    // A lone module gives way when its length differs from this wall's by more than the tolerance
    // and one of its ends lies at this wall. Its own wall then goes to the second pass, to be
    // divided around the module placed here. With equal lengths the module that came first stays.
    if (only && std::abs(CentreLength(only->faces) - length) > kLengthTolerance && EndsAtWall(*only, *piece)) {
        // The piece is read before the module is deleted, as it is still needed for the deferred
        // list.
        VyWallPiece* other = only->piece;
        DeleteModule(only);
        DivideIntoModules(piece, piece->outline);
        deferred.push_back(other);
        return;
    }
    deferred.push_back(piece);
}

// Tells whether the module's centre curve meets the wall's near one of its own ends. Two polylines
// are answered with false, without looking for a crossing point.
bool VyPrefabWall::EndsAtWall(const VyPrefabModule& module, const VyWallPiece& piece) const
{
    const UcCurve own = module.faces.GetCenterCurve();
    const UcCurve other = piece.outline.GetCenterCurve();
    if (!CurvesCross(own, other, 1))
        return false;
    if (own.IsPolyline() && other.IsPolyline())
        return false;
    const std::optional<UcPoint> crossing = IntersectCurves(other, own, 1);
    if (!crossing)
        return false;
    // The wall's width is the limit: with a width of 200, a crossing 150 from an end counts as at
    // the end, and one exactly 200 away does not.
    const double width = std::round(piece.outline.GetWidth(true));
    return GetDistance(*crossing, own.start) < width || GetDistance(*crossing, own.end) < width;
}

// Collects the junctions with the other walls in order along the centre, then walks through them
// with `rest` as the part still to be divided.
void VyPrefabWall::DivideLongWall(VyWallPiece* piece)
{
    const UcCurve centre = piece->outline.GetCenterCurve();
    struct Junction {
        UcDblLine zone;
        double along = 0;
    };
    std::vector<Junction> junctions;
    const DynamicBoxIndex& index = GetPieceIndex();
    const Extents own = GetExtents(piece->outline.GetOutlinePoints());
    for (const int i : index.FindOverlapping(own, kJunctionTolerance)) {
        const VyWallPiece* other = pieces[static_cast<std::size_t>(i)].get();
        // Crossing pieces do not break up a wall; they come in later, when the ends of a part are
        // fitted to their bars.
        if (other == piece || other->IsCrossing())
            continue;
        std::optional<UcDblLine> zone = piece->outline.GetJunction(other->outline, kJunctionTolerance);
        if (!zone)
            continue;
        zone->Normalize();
        const double along = DistanceAlongCentre(centre, zone->GetMidPoint());
        // Inserting before the first junction farther along keeps the list sorted: with junctions
        // at 300 and 900, one at 600 goes between them. The walk below needs this order, since
        // `rest` moves forward only.
        const auto at = std::ranges::find_if(junctions, [along](const Junction& j) { return j.along > along; });
        junctions.insert(at, {*zone, along});
    }
    if (junctions.empty()) {
        DivideIntoModules(piece, piece->outline);
        return;
    }
    UcDblLine rest = piece->outline;
    for (const Junction& junction : junctions) {
        UcDblLine before;
        UcDblLine after;
        SplitAtJunction(rest, junction.zone, before, after);
        const UcPoint middle = junction.zone.GetMidPoint();
        // A stretch of 10 or less before the junction gets no module of its own.
        if (before.first.GetLength() > kShortestPart) {
            // With nothing worth dividing beyond the junction and no module on it, the wall takes
            // the junction too and is divided to its end. Otherwise the division stops at the near
            // side of the junction.
            if (after.first.GetLength() > kShortestPart || FindModuleAt(middle, 1))
                DivideIntoModules(piece, before);
            else
                DivideIntoModules(piece, rest);
        }
        // The junction is tested again because the modules just added may now cover it. Once it is
        // covered, the walk goes on from its far side.
        if (FindModuleAt(middle, 1))
            rest = after;
    }
    if (rest.first.GetLength() > kShortestPart)
        DivideIntoModules(piece, rest);
}

// Cuts the part at the zone into what lies before and after it, leaving the zone out. With a face
// from 0 to 5000 and a zone from 1000 to 1200, `before` is 0 to 1000 and `after` 1200 to 5000. If
// neither face of the zone lies in line with the first face, it returns false and leaves both
// results untouched.
bool VyPrefabWall::SplitAtJunction(const UcDblLine& rest, UcDblLine zone, UcDblLine& before, UcDblLine& after)
{
    const UcPoint& a = rest.first.start;
    const UcPoint& b = rest.first.end;
    // A zone may list its faces the other way round from this wall. Then they are swapped and
    // reversed, so that first pairs with first below. The zone is passed by value, so the caller's
    // junction keeps its order.
    if (IsCollinear3P(a, b, zone.second.start, kOverlapTolerance) &&
        IsCollinear3P(a, b, zone.second.end, kOverlapTolerance)) {
        std::swap(zone.first, zone.second);
        zone.first.Reverse();
        zone.second.Reverse();
    }
    if (!IsCollinear3P(a, b, zone.first.start, kOverlapTolerance) ||
        !IsCollinear3P(a, b, zone.first.end, kOverlapTolerance))
        return false;
    before.SetFaces(UcCurve(rest.first.start, zone.first.start), UcCurve(rest.second.start, zone.second.start));
    after.SetFaces(UcCurve(zone.first.end, rest.first.end), UcCurve(zone.second.end, rest.second.end));
    return true;
}

// Makes one module if the part, fitted to its end bars, is short enough, and otherwise cuts it
// into runs of bars. A module's face ends therefore stand on bar points rather than on the ends of
// the part.
void VyPrefabWall::DivideIntoModules(VyWallPiece* piece, const UcDblLine& part)
{
    std::array<PointList, 2> candidates;
    candidates[0] = piece->GetFacePointsOn(part.first, 0);
    candidates[1] = piece->GetFacePointsOn(part.second, 1);
    // Both faces need two bars to span a module; a part with fewer on either one gets none.
    if (candidates[0].GetCount() < 2 || candidates[1].GetCount() < 2)
        return;

    UcDblLine trimmed = part;
    for (int face = 0; face < 2; ++face) {
        const PointList& points = candidates[static_cast<std::size_t>(face)];
        const UcCurve& curve = face == 0 ? part.first : part.second;
        UcPoint first = points[0];
        UcPoint last = points[points.GetCount() - 1];
        // An end that runs into a crossing group takes the crossing's farthest bar of the row it meets.
        const auto farthestCrossingBar = [this](const UcPoint& end, UcPoint& bar) {
            // The point halfway between the part's end and its last own bar decides whether a
            // crossing stands there. Without a crossing, or without a row under that point, the
            // own bar is kept.
            const UcPoint middle = GetMidPoint(end, bar);
            const VyWallPiece* crossing = FindPieceAt(true, middle, kJunctionTolerance);
            const int row = crossing ? crossing->FindRowOfPoint(middle, kJunctionTolerance) : -1;
            if (row < 0)
                return;
            PointList bars = crossing->GetRowBarPoints(row);
            if (bars.IsEmpty())
                return;
            // The distances are measured from the own bar, so the last point after sorting is the
            // far one.
            SortPointsByDistance(bars, bar);
            bar = bars[bars.GetCount() - 1];
        };
        farthestCrossingBar(curve.start, first);
        farthestCrossingBar(curve.end, last);
        (face == 0 ? trimmed.first : trimmed.second) = piece->GetFacePart(face, first, last);
    }
    // The fitted faces serve this single module alone. The runs below use the wall's own bars,
    // without those of the crossings.
    if (CentreLength(trimmed) <= maxModuleLength) {
        AddModule(piece, trimmed);
        return;
    }

    // `from` and `to` are inclusive bar indices, one pair per face, and the two faces advance
    // independently.
    std::array<int, 2> from{0, 0};
    for (;;) {
        std::array<int, 2> to = from;
        for (int face = 0; face < 2; ++face) {
            const PointList& points = candidates[static_cast<std::size_t>(face)];
            const int start = from[static_cast<std::size_t>(face)];
            for (int j = start + 1; j < points.GetCount(); ++j) {
                // The first bar beyond the limit ends the run. With bars every 200 from 0 to 1000
                // and a limit of 500, the first run covers 0 to 400 and the next 600 to 1000.
                if (piece->GetFacePart(face, points[start], points[j]).GetLength() > maxModuleLength)
                    break;
                to[static_cast<std::size_t>(face)] = j;
            }
        }
        UcDblLine faces;
        faces.SetFaces(piece->GetFacePart(0, candidates[0][from[0]], candidates[0][to[0]]),
                       piece->GetFacePart(1, candidates[1][from[1]], candidates[1][to[1]]));
        AddModule(piece, faces);
        // The next run starts at the following bar, so two modules share no bar and the gap
        // between those bars belongs to neither. As `to` is at least `from`, each round moves on
        // and the loop ends.
        from = {to[0] + 1, to[1] + 1};
        // The division stops as soon as one face has no bar left, since a module needs a bar on
        // both.
        if (from[0] >= candidates[0].GetCount() || from[1] >= candidates[1].GetCount())
            break;
    }
}

// Gives for each face the points where a module may end: the wall's own bars and those of the
// crossings in the row the face runs into.
void VyPrefabWall::GetJointPoints(const VyWallPiece& piece, std::array<PointList, 2>& out) const
{
    out[0] = piece.GetRowBarPoints(0);
    out[1] = piece.GetRowBarPoints(1);
    std::vector<VyWallPiece*> crossings;
    CollectCrossingPieces(piece.outline.GetDividedOutline(kDividedOutlineSpacing), crossings);
    for (const VyWallPiece* crossing : crossings) {
        if (!crossing->group)
            continue;
        const UcPoint middle = crossing->outline.GetMidPoint();
        for (int face = 0; face < 2; ++face) {
            const UcCurve& curve = face == 0 ? piece.outline.first : piece.outline.second;
            // The row is looked up for each face on its own, at the face's nearest point to the
            // crossing's middle, because the two faces may run into different rows.
            const int row = crossing->FindRowOfPoint(curve.GetClosestPoint(middle, 1), 1);
            if (row >= 0)
                out[static_cast<std::size_t>(face)].Append(crossing->GetRowBarPoints(row));
        }
    }
    // The crossing bars were appended at the end. Sorting puts them in their place along the face,
    // so that one index step in the module editing is one joint further along.
    SortPointsByDistance(out[0], piece.outline.first.start);
    SortPointsByDistance(out[1], piece.outline.second.start);
}

// Numbers the modules from 1 and chooses the side of each label. A trial drawing gives the circle;
// if it meets a wall or an earlier label, the label changes sides once. Earlier modules thus have
// the first choice of room.
void VyPrefabWall::PlaceModuleLabels()
{
    QoEntMake scratch;
    scratch.SetScale(scale);
    std::vector<PointList> outlines;
    DynamicBoxIndex walls;
    for (const auto& piece : pieces) {
        if (piece->IsCrossing())
            continue;
        // The number in the wall index is the position in `outlines`. It differs from the position
        // in `pieces` once a crossing has been skipped.
        outlines.push_back(piece->outline.GetDividedOutline(kDividedOutlineSpacing));
        walls.Set(static_cast<int>(outlines.size()) - 1, GetExtents(outlines.back()));
    }
    DynamicBoxIndex placed;
    int placedCount = 0;
    const auto place = [&](const Extents& box) { placed.Set(placedCount++, box); };
    const auto meetsWall = [&](const PointList& square, const Extents& box) {
        for (const int i : walls.FindOverlapping(box, kOverlapTolerance)) {
            if (DoPolylinesIntersect(square, outlines[static_cast<std::size_t>(i)], kOverlapTolerance))
                return true;
        }
        return false;
    };
    const auto meetsLabel = [&](const Extents& box) { return !placed.FindOverlapping(box, kOverlapTolerance).empty(); };
    const UcPoint origin;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        VyPrefabModule& module = *modules[i];
        module.number = static_cast<int>(i) + 1;
        const auto drawLabel = [&]() -> std::optional<UcPoint> {
            // Draws the label into the scratch list just to measure it, and gives a result if
            // exactly one circle was drawn.
            const int before = scratch.GetCount();
            DrawModuleNumber(scratch, origin, module, false);
            std::optional<UcPoint> circle;
            int circles = 0;
            for (int k = before; k < scratch.GetCount(); ++k) {
                if (scratch[k].kind == EntKind::Circle) {
                    ++circles;
                    circle = scratch[k].points[0];
                    // The point's z carries the radius: a circle at (100, 50) with radius 25 comes
                    // back as (100, 50, 25), and its box runs from (75, 25) to (125, 75).
                    circle->z = GetDistance(scratch[k].points[0], scratch[k].points[1]);
                }
            }
            scratch.Clear();
            return circles == 1 ? circle : std::nullopt;
        };
        const std::optional<UcPoint> circle = drawLabel();
        // Without a measured circle the module keeps its side, and no room is reserved for its
        // label.
        if (!circle)
            continue;
        const UcPoint corner1(circle->x - circle->z, circle->y - circle->z);
        const UcPoint corner2(circle->x + circle->z, circle->y + circle->z);
        const PointList square = MakeRectPolygon(corner1, corner2);
        const Extents box{corner1, corner2};
        if (meetsWall(square, box) || meetsLabel(box)) {
            module.side = -module.side;
            // The second position is accepted without a test, since there is no third to try. Its
            // box is still recorded, so later labels keep clear of it.
            if (const std::optional<UcPoint> moved = drawLabel())
                place({{moved->x - moved->z, moved->y - moved->z}, {moved->x + moved->z, moved->y + moved->z}});
            continue;
        }
        place(box);
    }
}

} // namespace kestrane
