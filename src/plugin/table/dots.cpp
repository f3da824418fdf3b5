/*
 * Judges by its kind and then by its extents whether an entity looks like a round spot, and joins
 * spots that are drawn on top of each other. IsDot and HasShapeOfDot call each other to look into
 * small blocks, one level deep. The results carry the diameter in z, and MergeDots relies on that
 * to decide how near two centres must be.
 */
#include "plugin/table/dots.h"

#include "geometry/box_index.h"
#include "geometry/polygon_measures.h"
#include "plugin/cad/entity_geometry.h"

namespace kestrane {
namespace {

using drafter::Entity;

/// How much width and height may differ, as a share of the width.
constexpr double kRoundnessSlack = 0.03;
// In tolerances.
constexpr double kSmallestDot = 0.25;
constexpr double kLargestDot = 25;
constexpr int kFewestPointsOfRound = 12;
constexpr double kRadiusSlack = 2;
constexpr std::size_t kMostEntitiesOfDotBlock = 5;
/// Dots whose sizes differ by more than this factor are never one.
constexpr double kSameDotFactor = 3;

bool StartsWithHalfCircles(BulgeSpan bulges)
{
    // A bulge is the tangent of a quarter of the arc's angle, so a half circle has 1 or -1,
    // depending on the direction in which it is drawn.
    const auto isHalf = [](double bulge) { return std::abs(std::abs(bulge) - 1) < 0.001; };
    return bulges.size() >= 2 && isHalf(bulges[0]) && isHalf(bulges[1]);
}

bool IsRoundPolyline(const Entity& entity)
{
    const auto [points, bulges] = GetPolylinePoints(entity).value_or(BulgePolyline());
    if (GetEntKind(entity) == EntKind::Polyline)
        return StartsWithHalfCircles(bulges);
    if (!HasArcs(bulges))
        return points.GetCount() >= kFewestPointsOfRound && IsCircularPolygon(points, kRadiusSlack);
    return points.GetCount() >= 3 && points[0] == points[2] && StartsWithHalfCircles(bulges);
}

bool HasShapeOfDot(const Database& db, const Entity& entity, double tolerance, bool nested)
{
    if (const auto* insert = entity.As<drafter::Insert>()) {
        // An insert inside a block is refused, which ends the recursion after one level. One round
        // entity is enough to make the block a dot.
        return !nested && db.EntityCount(insert->block) <= kMostEntitiesOfDotBlock &&
               std::ranges::any_of(db.Entities(insert->block), [&](ObjectId id) {
                   return IsDot(db, *db.Find(id), tolerance, true).has_value();
               });
    }
    return entity.As<drafter::Circle>() || entity.As<drafter::Hatch>() || IsRoundPolyline(entity);
}

bool IsSameDot(const UcPoint& a, const UcPoint& b)
{
    const auto [smaller, larger] = std::minmax(a.z, b.z);
    return larger <= kSameDotFactor * smaller && IsSamePoint(a, b, larger / 2);
}

} // namespace

std::optional<UcPoint> IsDot(const Database& db, const Entity& entity, double tolerance, bool nested)
{
    const std::optional<Extents> box =
        HasShapeOfDot(db, entity, tolerance, nested) ? GetEntExtents(db, entity) : std::nullopt;
    if (!box)
        return std::nullopt;
    const double size = box->Width();
    // A width of 10 allows heights from 9.7 to 10.3. With a tolerance of 0.5 the size must lie
    // from 0.125 to 12.5; a tolerance of 0 skips that range but not the test for roundness.
    if (size == 0 || std::abs(size - box->Height()) > kRoundnessSlack * size ||
        (tolerance != 0 && (size > kLargestDot * tolerance || size < kSmallestDot * tolerance)))
        return std::nullopt;
    return UcPoint(box->Center().x, box->Center().y, size);
}

PointList MergeDots(PointSpan dots)
{
    std::vector<Extents> centers;
    for (const UcPoint& dot : dots)
        centers.push_back({dot, dot});
    const BoxIndex index(centers);
    PointList merged;
    std::vector<std::optional<int>> placeOf(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const UcPoint& dot = dots[i];
        // A partner may be three times as large, and IsSameDot reaches half the larger size: for a
        // dot of 10 that is 15.
        const std::vector<int> near = index.FindAt(dot, dot.z * kSameDotFactor / 2);
        // placeOf is set for dots that opened an entry in merged, which rules out later dots, the
        // dot itself and those already absorbed.
        const auto same = std::ranges::find_if(
            near, [&](int other) { return placeOf[other] && IsSameDot(merged[*placeOf[other]], dot); });
        if (same == near.end()) {
            placeOf[i] = merged.Add(dot);
        } else {
            // The centre of the first dot stays, so the index built beforehand still fits; the
            // size alone grows.
            double& size = merged[*placeOf[*same]].z;
            size = std::max(size, dot.z);
        }
    }
    return merged;
}

} // namespace kestrane
