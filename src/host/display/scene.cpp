/*
 * Holds a camera, display switches, marks and temporary vectors over a database, and answers which
 * shown entities, and which simple pieces of them, may reach a rectangle of the view plane.
 * Changes reach the watcher through Announce; only OnChanged raises revision_, on a database
 * change or a Redraw, so camera moves and marks leave it alone. A caller asks EntitiesIn for whole
 * entities, then hands each to ForEachPiece, which takes compounds apart through Flatten. The
 * tests made here compare boxes, not outlines, so the caller still has to check the shape.
 */
#include "host/display/scene.h"

#include "host/database/explode.h"

#include <QPolygonF>

namespace drafter {
namespace {

// Counted in simple pieces after flattening: a compound of 199 is taken apart at each call, one of
// 200 is kept until the database's revision moves.
constexpr std::size_t kLargeCompound = 200;
/// Blocks within blocks multiply: a small file can describe more pieces than memory holds.
constexpr int kMostPieces = 1'000'000;

} // namespace

Scene::Scene(Database& database) : database_(database)
{
    database_.AddObserver(this);
}

Scene::~Scene()
{
    database_.RemoveObserver(this);
}

void Scene::SetEye(const Camera& camera)
{
    camera_ = camera;
    tempVectors_.clear();
    Announce();
}

void Scene::ZoomWindow(const UcPoint& corner, const UcPoint& opposite)
{
    Camera camera = camera_;
    camera.Fit({camera.Project(corner), camera.Project(opposite)});
    SetEye(camera);
}

void Scene::ZoomExtents(double margin)
{
    const Extents all = database_.DrawingExtents();
    if (all.IsEmpty()) {
        return;
    }
    const QRectF area = Cover(all);
    // The margin goes on both sides: with 0.02 a width of 100 grows by 2 left and right, to 104.
    const double x = area.width() * margin;
    const double y = area.height() * margin;
    Camera camera = camera_;
    camera.Fit(area.adjusted(-x, -y, x, y));
    SetEye(camera);
}

void Scene::ZoomBy(double factor)
{
    Camera camera = camera_;
    // Factor 2 halves the height that is seen, so things look twice as large; a factor below 1
    // shows more. It must not be 0.
    camera.SetView(camera.Center(), camera.Height() / factor);
    SetEye(camera);
}

void Scene::SetViewDirection(const UcPoint& towardsEye)
{
    Camera camera = camera_;
    // The centre is given in the view plane, whose axes turn with the direction. Unprojecting it
    // under the old direction and projecting it under the new one keeps the same spot in the
    // middle.
    const UcPoint target = camera.Unproject(camera.Center());
    camera.SetDirection(towardsEye);
    camera.SetView(camera.Project(target), camera.Height());
    SetEye(camera);
}

void Scene::SetShading(ShadeMode mode)
{
    if (std::exchange(shading_, mode) != mode) {
        Redraw();
    }
}

void Scene::SetFilled(bool filled)
{
    if (std::exchange(filled_, filled) != filled) {
        Redraw();
    }
}

void Scene::SetMarked(ObjectIds ids)
{
    marked_ = std::move(ids);
    Announce();
}

void Scene::DrawTempVector(const TempVector& vector)
{
    if (vector.color == 0) {
        // Both ends must match in order: a vector from A to B stays when colour 0 comes with B to
        // A.
        std::erase_if(tempVectors_,
                      [&](const TempVector& v) { return v.from == vector.from && v.to == vector.to; });
    } else {
        tempVectors_.push_back(vector);
    }
    Announce();
}

void Scene::Redraw()
{
    tempVectors_.clear();
    OnChanged(database_);
}

void Scene::OnErased(Database&, ObjectId)
{
    tempVectors_.clear();
}

void Scene::OnChanged(Database&)
{
    ++revision_;
    Announce();
}

void Scene::Announce() const
{
    if (changed_) {
        changed_();
    }
}

QRectF Scene::Cover(const Extents& box) const
{
    if (camera_.IsPlan()) {
        return {QPointF(box.min.x, box.min.y), QPointF(box.max.x, box.max.y)};
    }
    QPolygonF corners;
    for (const double x : {box.min.x, box.max.x}) {
        for (const double y : {box.min.y, box.max.y}) {
            corners << camera_.Project({x, y, box.min.z}) << camera_.Project({x, y, box.max.z});
        }
    }
    return corners.boundingRect();
}

ObjectIds Scene::EntitiesIn(const QRectF& area) const
{
    const bool plan = camera_.IsPlan();
    // The index knows the plan only.
    ObjectIds ids =
        database_.EntitiesIn(plan ? Extents::Between({area.left(), area.top()}, {area.right(), area.bottom()})
                                  : database_.DrawingExtents());
    std::erase_if(ids, [&](ObjectId id) {
        return !database_.IsShown(*database_.Find(id)) ||
               (!plan && !Meet(Cover(database_.EntityExtents(id)), area));
    });
    return ids;
}

// Goes depth first, so nested pieces keep their place in the drawing order. All levels share one
// budget and hidden pieces use it up too; once it is below 0 every level returns, and the pieces
// gathered so far are what gets shown.
void Scene::Flatten(const Entity& compound, std::vector<Piece>& pieces, int& budget) const
{
    for (Entity& piece : DisplayPieces(compound, database_)) {
        if (--budget < 0) {
            return;
        }
        if (!database_.IsShown(piece)) {
            continue;
        }
        if (IsCompound(piece)) {
            Flatten(piece, pieces, budget);
        } else if (const Extents extents = ExtentsOf(piece, database_); !extents.IsEmpty()) {
            pieces.push_back({std::move(piece), extents});
        }
    }
}

void Scene::ForEachPiece(ObjectId id, const QRectF& area,
                         const std::function<void(const Entity&)>& visit) const
{
    const Entity* entity = database_.Find(id);
    if (entity == nullptr) {
        return;
    }
    if (!IsCompound(*entity)) {
        visit(*entity);
        return;
    }
    // The exchange stores the current revision and hands back the previous one, so pieces of an
    // older state are dropped before the lookup.
    if (std::exchange(largeCompoundsRevision_, database_.Revision()) != database_.Revision()) {
        largeCompounds_.clear();
    }
    std::vector<Piece> fresh;
    const auto kept = largeCompounds_.find(id);
    if (kept == largeCompounds_.end()) {
        int budget = kMostPieces;
        Flatten(*entity, fresh, budget);
    }
    for (const Piece& piece : kept == largeCompounds_.end() ? fresh : kept->second) {
        if (Meet(Cover(piece.extents), area)) {
            visit(piece.entity);
        }
    }
    // Pieces that came from the cache leave `fresh` empty, so they are not stored again. Storing
    // comes after the visits because the move empties `fresh`.
    if (fresh.size() >= kLargeCompound) {
        largeCompounds_.emplace(id, std::move(fresh));
    }
}

} // namespace drafter
