/*
 * Finds the one object snap that suits a cursor best. FindSnap builds a SnapSearch for a single
 * query, and Run walks the entities near the cursor, whose pieces pass through Visit and
 * VisitCurve. Every candidate point goes to Offer, which alone decides and keeps the best so far
 * in best_ and score_. Curves that the cursor touches are gathered on the way, so intersections
 * can only be tried after the walk.
 */
#include "host/display/snapping.h"

#include "host/database/curves.h"
#include "host/database/explode.h"
#include "host/display/scene.h"

#include <QLineF>

namespace drafter {
namespace {

// Zoomed far out, thousands of entities lie under the cursor and no snap would mean anything.
constexpr std::size_t kMostEntities = 200;
// Every pair is intersected, so the work grows with the square: 24 curves make 276 pairs.
constexpr std::size_t kMostCrossedCurves = 24;

// The order matters: scores compare the rank first, and a lower one wins whatever the distance.
enum class Rank { Marked, Nearest, Distant };

class SnapSearch {
public:
    SnapSearch(const Scene& scene, const SnapQuery& query)
        : scene_(scene), query_(query), at_(scene.Eye().Project(query.cursor)),
          box_(at_ - QPointF(query.aperture, query.aperture), at_ + QPointF(query.aperture, query.aperture))
    {
    }

    std::optional<Snap> Run()
    {
        const ObjectIds ids = scene_.EntitiesIn(box_);
        // The list runs back to front, so its last entries are the topmost entities.
        for (const ObjectId id : std::span(ids).last(std::min(ids.size(), kMostEntities))) {
            owner_ = scene_.Db().FindShape<Insert>(id);
            if (owner_ != nullptr) {
                // Counts only within the aperture. VisitCurve offers the same point again from
                // afar once the cursor touches a curve of the insert.
                Offer(SnapMode::Insertion, owner_->position);
            }
            scene_.ForEachPiece(id, box_, [this](const Entity& piece) { Visit(piece); });
        }
        OfferIntersections();
        return best_;
    }

private:
    [[nodiscard]] bool Wants(SnapMode mode) const { return (query_.modes & static_cast<int>(mode)) != 0; }
    // Measured on the view plane, so a difference in depth alone counts as no distance.
    [[nodiscard]] double Distance(const UcPoint& p) const
    {
        return QLineF(at_, scene_.Eye().Project(p)).length();
    }

    /// `anywhere`: the cursor is on the entity, so the point counts even outside the aperture.
    void Offer(SnapMode mode, const UcPoint& point, bool anywhere = false)
    {
        const double distance = Distance(point);
        const bool near = distance <= query_.aperture;
        const Rank rank = mode == SnapMode::Nearest ? Rank::Nearest : near ? Rank::Marked : Rank::Distant;
        // With an aperture of 5, an endpoint 4 away scores (Marked, 4) and beats a nearest point
        // 0.5 away; a centre 30 away scores (Distant, 30) and loses to both. On equal scores the
        // earlier offer stays, so where two lines share an end, the endpoint goes before their
        // intersection.
        if (Wants(mode) && (near || anywhere) && (!best_ || std::pair(rank, distance) < score_)) {
            best_ = Snap{point, mode};
            score_ = {rank, distance};
        }
    }

    void Visit(const Entity& piece)
    {
        if (piece.As<Polyline>() != nullptr || piece.As<PolyFaceMesh>() != nullptr) {
            for (const Entity& segment : Explode(piece, scene_.Db())) {
                // A long polyline may have most of its segments far from the cursor; these are
                // skipped before any curve is evaluated.
                if (Meet(scene_.Cover(ExtentsOf(segment, scene_.Db())), box_)) {
                    VisitCurve(segment);
                }
            }
        } else if (IsCurve(piece)) {
            VisitCurve(piece);
        } else if (const auto* point = piece.As<Point>()) {
            Offer(SnapMode::Node, point->position);
        } else if (const Text* text = piece.AsAnyText()) {
            const bool plain = text->horizontal == HorizontalAlignment::Left &&
                               text->vertical == VerticalAlignment::Baseline;
            // A visited text counts as being under the cursor, so its point is offered at any
            // distance. Texts aligned otherwise than left on the baseline are placed by their
            // alignment point.
            Offer(SnapMode::Insertion, plain ? text->position : text->alignmentPoint, true);
        } else if (const auto* solid = piece.As<Solid>()) {
            for (const UcPoint& corner : solid->corners) {
                Offer(SnapMode::Endpoint, corner);
            }
        }
    }

    void VisitCurve(const Entity& curve)
    {
        const UcPoint nearest = CurvePoint(curve, NearestParameter(curve, query_.cursor));
        const bool touched = Distance(nearest) <= query_.aperture;
        Offer(SnapMode::Nearest, nearest);
        const ParameterRange range = CurveRange(curve);
        // A closed curve, such as a full circle, starts where it ends and has neither endpoints
        // nor a midpoint.
        if (!(CurvePoint(curve, range.start) == CurvePoint(curve, range.end))) {
            Offer(SnapMode::Endpoint, CurvePoint(curve, range.start));
            Offer(SnapMode::Endpoint, CurvePoint(curve, range.end));
            Offer(SnapMode::Midpoint, CurvePoint(curve, range.Middle()));
        }
        OfferRoundPoints(curve, touched);
        if (!touched) {
            return;
        }
        if (owner_ != nullptr) {
            Offer(SnapMode::Insertion, owner_->position, true);
        }
        if (query_.base) {
            OfferFromBase(curve, *query_.base);
        }
        if (touched_.size() < kMostCrossedCurves) {
            // A copy is needed: segments of an exploded polyline are gone by the time
            // intersections are looked for.
            touched_.push_back(curve);
        }
    }

    static std::optional<Circle> CircleOf(const Entity& curve)
    {
        if (const auto* arc = curve.As<Arc>()) {
            return Circle{arc->center, arc->radius};
        }
        return curve.As<Circle>() != nullptr ? std::optional(*curve.As<Circle>()) : std::nullopt;
    }

    void OfferRoundPoints(const Entity& curve, bool touched)
    {
        const std::optional<Circle> circle = CircleOf(curve);
        const auto* ellipse = curve.As<Ellipse>();
        if (!circle && ellipse == nullptr) {
            return;
        }
        Offer(SnapMode::Center, circle ? circle->center : ellipse->center, touched);
        const ParameterRange range = CurveRange(curve);
        // Rounds the start up to the next quarter. In degrees, a range from 30 to 200 gives 90 and
        // 180; one from 0 to 360 gives four points, as the limit of four keeps 360 from repeating
        // 0.
        const double first = std::ceil(range.start / kQuarterTurn) * kQuarterTurn;
        for (int quarter = 0; quarter < 4 && first + quarter * kQuarterTurn <= range.end; ++quarter) {
            Offer(SnapMode::Quadrant, CurvePoint(curve, first + quarter * kQuarterTurn));
        }
    }

    void OfferFromBase(const Entity& curve, const UcPoint& base)
    {
        const auto* line = curve.As<Line>();
        // A line without length would divide by zero below, so it takes the general way through
        // its nearest point.
        if (line != nullptr && !(line->start == line->end)) {
            const UcPoint along = line->end - line->start;
            // The share is not clamped, so the foot may lie on the line's extension. From (0, 0)
            // to (10, 0), base (3, 4) gives 0.3 and the foot (3, 0), while base (15, 4) gives 1.5
            // and (15, 0).
            Offer(SnapMode::Perpendicular,
                  line->start + along * ((base - line->start).Dot(along) / along.Dot(along)), true);
            return;
        }
        Offer(SnapMode::Perpendicular, CurvePoint(curve, NearestParameter(curve, base)), true);
        const std::optional<Circle> circle = CircleOf(curve);
        const UcPoint away = circle ? base - circle->center : UcPoint();
        // Tangents exist only from outside the circle; this also keeps the argument of acos below
        // 1.
        if (const double reach = std::hypot(away.x, away.y); circle && reach > circle->radius) {
            for (const double side : {-1.0, 1.0}) {
                // Radius and tangent meet at a right angle, so the cosine of the angle at the
                // centre is radius over reach. Radius 5 and a base 10 to the right give 60 degrees
                // to either side; Offer keeps the one nearer to the cursor.
                const double angle = std::atan2(away.y, away.x) + side * std::acos(circle->radius / reach);
                Offer(SnapMode::Tangent,
                      circle->center + UcPoint(std::cos(angle), std::sin(angle)) * circle->radius, true);
            }
        }
    }

    void OfferIntersections()
    {
        for (std::size_t i = 0; Wants(SnapMode::Intersection) && i < touched_.size(); ++i) {
            // Starting below i takes each pair once and never crosses a curve with itself.
            for (std::size_t j = 0; j < i; ++j) {
                for (const UcPoint& point : Intersect(touched_[i], touched_[j])) {
                    Offer(SnapMode::Intersection, point);
                }
            }
        }
    }

    const Scene& scene_;
    const SnapQuery& query_;
    // Must stay declared before box_, which is initialised from it.
    QPointF at_;
    QRectF box_;
    // Set anew for each entity in Run, and null unless that entity is an insert.
    const Insert* owner_ = nullptr;
    std::vector<Entity> touched_;
    std::optional<Snap> best_;
    std::pair<Rank, double> score_;
};

} // namespace

std::optional<Snap> FindSnap(const Scene& scene, const SnapQuery& query)
{
    // The switch wins over the remembered bits: 16384 + 1 finds nothing, though endpoints are set.
    if (query.modes == 0 || (query.modes & kSnapsOff) != 0) {
        return std::nullopt;
    }
    return SnapSearch(scene, query).Run();
}

} // namespace drafter
