#include "host/display/picking.h"

#include "host/display/figure.h"
#include "host/display/scene.h"

#include <QLineF>
#include <QPolygonF>

namespace drafter {
namespace {

/// What lies exactly on the edge of a window or on a fence is found.
constexpr double kTouching = kestrane::kSamePointTolerance;

QPolygonF Project(const Camera& camera, std::span<const UcPoint> path)
{
    QPolygonF projected;
    projected.reserve(std::ssize(path));
    for (const UcPoint& point : path) {
        projected << camera.Project(point);
    }
    return projected;
}

QRectF Grown(const QRectF& area, double margin)
{
    return area.normalized().adjusted(-margin, -margin, margin, margin);
}

double Turn(QPointF a, QPointF b, QPointF p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

double Distance(QPointF p, const QLineF& segment)
{
    const QPointF along = segment.p2() - segment.p1();
    const double square = QPointF::dotProduct(along, along);
    const double share =
        square > 0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), along) / square, 0.0, 1.0) : 0.0;
    return QLineF(p, segment.p1() + along * share).length();
}

bool Touch(const QLineF& a, const QLineF& b)
{
    if (!Meet(Grown({a.p1(), a.p2()}, kTouching), QRectF(b.p1(), b.p2()).normalized())) {
        return false;
    }
    const auto parts = [](const QLineF& line, const QLineF& other) {
        return Turn(line.p1(), line.p2(), other.p1()) * Turn(line.p1(), line.p2(), other.p2()) < 0;
    };
    return (parts(a, b) && parts(b, a)) || std::min({Distance(a.p1(), b), Distance(a.p2(), b),
                                                     Distance(b.p1(), a), Distance(b.p2(), a)}) <= kTouching;
}

/// A single point counts as a segment without length.
void AddSegments(const QPolygonF& chain, std::vector<QLineF>& segments)
{
    for (qsizetype i = chain.size() == 1 ? 0 : 1; i < chain.size(); ++i) {
        segments.emplace_back(chain[std::max<qsizetype>(i - 1, 0)], chain[i]);
    }
}

/// A simple entity on the view plane.
class Silhouette {
public:
    Silhouette(const Entity& entity, const Scene& scene)
        : camera_(scene.Eye()), figure_(FigureOf(entity, scene))
    {
        for (const std::vector<Path>* paths : {&figure_.lines, &figure_.area, &figure_.bands}) {
            for (const Path& path : *paths) {
                AddSegments(Project(camera_, path), segments_);
            }
        }
    }

    [[nodiscard]] const std::vector<QLineF>& Segments() const { return segments_; }

    [[nodiscard]] bool Covers(QPointF point) const
    {
        const auto holds = [&](const Path& ring) {
            return Project(camera_, ring).containsPoint(point, Qt::OddEvenFill);
        };
        return std::ranges::count_if(figure_.area, holds) % 2 == 1 ||
               std::ranges::any_of(figure_.bands, holds);
    }

private:
    const Camera& camera_;
    Figure figure_;
    std::vector<QLineF> segments_;
};

/// The entities near `area` that `accept` takes, before any of their shapes is worked out.
ObjectIds AcceptedIn(const Scene& scene, const QRectF& area, const AcceptEntity& accept)
{
    ObjectIds ids = scene.EntitiesIn(area);
    if (accept) {
        std::erase_if(ids, [&](ObjectId id) { return !accept(id); });
    }
    return ids;
}

/// Whether the view plane is the world's plane z = 0 unturned, so that an index box is a box on the view.
bool IsTopView(const Camera& camera)
{
    return camera.Project({1, 0, 0}) == QPointF(1, 0) && camera.Project({0, 1, 0}) == QPointF(0, 1) &&
           camera.Project({0, 0, 1}) == QPointF(0, 0);
}

/// Whether the entity's lines begin at a point of its box. Not so for a hatch's pattern, which may miss
/// a small boundary, a spline flattened otherwise than for its box, or the shown pieces of a compound.
bool StartsInItsBox(const Entity& entity)
{
    const auto* polyline = entity.As<Polyline>();
    return entity.As<Line>() || entity.As<Circle>() || entity.As<Arc>() || entity.As<Ellipse>() ||
           entity.As<Point>() || entity.As<Solid>() || entity.AsAnyText() ||
           (polyline && polyline->form != Polyline::Form::Grid);
}

/// Found without its outline: it lies in the window and begins inside it.
bool LiesInWindow(const Scene& scene, ObjectId id, const QRectF& window)
{
    const Extents box = scene.Db().EntityExtents(id);
    return !box.IsEmpty() && window.contains(QPointF(box.min.x, box.min.y)) &&
           window.contains(QPointF(box.max.x, box.max.y)) && StartsInItsBox(*scene.Db().Find(id));
}

/// The entities that touch `chain` or, when it is `closed`, lie inside it. Those whose box lies in
/// `certain`, a rectangle inside the chain, are taken when their outline is sure to begin there.
ObjectIds FindTouching(const Scene& scene, const QPolygonF& chain, bool closed, const AcceptEntity& accept,
                       const std::optional<QRectF>& certain = std::nullopt)
{
    if (chain.isEmpty()) {
        return {};
    }
    std::vector<QLineF> edges;
    AddSegments(chain, edges);
    const auto reaches = [&](const QLineF& segment) {
        return (closed && chain.containsPoint(segment.p1(), Qt::OddEvenFill)) ||
               std::ranges::any_of(edges, [&](const QLineF& edge) { return Touch(edge, segment); });
    };
    const QRectF area = Grown(chain.boundingRect(), kTouching);
    ObjectIds ids = AcceptedIn(scene, area, accept);
    const bool shortcut = certain && IsTopView(scene.Eye());
    std::erase_if(ids, [&](ObjectId id) {
        if (shortcut && LiesInWindow(scene, id, *certain)) {
            return false;
        }
        bool found = false;
        scene.ForEachPiece(id, area, [&](const Entity& piece) {
            if (!found) {
                const Silhouette silhouette(piece, scene);
                found =
                    std::ranges::any_of(silhouette.Segments(), reaches) || silhouette.Covers(chain.front());
            }
        });
        return !found;
    });
    return ids;
}

} // namespace

std::optional<ObjectId> PickAt(const Scene& scene, const UcPoint& point, double aperture,
                               const std::function<bool(ObjectId)>& accept)
{
    const QPointF at = scene.Eye().Project(point);
    const QRectF box = Grown({at, at}, aperture);
    std::optional<ObjectId> byLine;
    std::optional<ObjectId> byArea;
    double nearest = aperture;
    for (const ObjectId id : scene.EntitiesIn(box)) {
        if (accept && !accept(id)) {
            continue;
        }
        scene.ForEachPiece(id, box, [&](const Entity& piece) {
            const Silhouette silhouette(piece, scene);
            for (const QLineF& segment : silhouette.Segments()) {
                if (const double distance = Distance(at, segment); distance <= nearest + kTouching) {
                    nearest = std::min(nearest, distance);
                    byLine = id;
                }
            }
            if (silhouette.Covers(at)) {
                byArea = id;
            }
        });
    }
    return byLine ? byLine : byArea;
}

ObjectIds FindInWindow(const Scene& scene, const UcPoint& corner, const UcPoint& opposite,
                       const AcceptEntity& accept)
{
    const QRectF window = Grown({scene.Eye().Project(corner), scene.Eye().Project(opposite)}, kTouching);
    ObjectIds ids = AcceptedIn(scene, window, accept);
    std::erase_if(ids, [&](ObjectId id) {
        const QRectF cover = scene.Cover(scene.Db().EntityExtents(id));
        return !window.contains(cover.topLeft()) || !window.contains(cover.bottomRight());
    });
    return ids;
}

ObjectIds FindCrossing(const Scene& scene, const UcPoint& corner, const UcPoint& opposite,
                       const AcceptEntity& accept)
{
    const QRectF window = QRectF(scene.Eye().Project(corner), scene.Eye().Project(opposite)).normalized();
    return FindTouching(scene, window, true, accept, window);
}

ObjectIds FindCrossingPolygon(const Scene& scene, std::span<const UcPoint> polygon,
                              const AcceptEntity& accept)
{
    QPolygonF ring = Project(scene.Eye(), polygon);
    if (!ring.isEmpty()) {
        ring << QPointF(ring.front());
    }
    return FindTouching(scene, ring, true, accept);
}

ObjectIds FindOnFence(const Scene& scene, std::span<const UcPoint> fence, const AcceptEntity& accept)
{
    return FindTouching(scene, Project(scene.Eye(), fence), false, accept);
}

} // namespace drafter
