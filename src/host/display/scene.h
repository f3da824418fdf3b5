/// A database as somebody looks at it. It needs no editor and no window.
#pragma once

#include "host/database/database.h"
#include "host/display/camera.h"
#include "host/display/temp_vector.h"

#include <unordered_map>

namespace drafter {

enum class ShadeMode { Wireframe, Shaded };

class Scene : private DatabaseObserver {
public:
    /// The database must outlive the scene.
    explicit Scene(Database& database);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const Database& Db() const { return database_; }

    [[nodiscard]] const Camera& Eye() const { return camera_; }
    void SetEye(const Camera& camera);
    /// Shows the rectangle between two corners as large as it fits.
    void ZoomWindow(const UcPoint& corner, const UcPoint& opposite);
    /// Shows everything, with `margin` of its size added on each side.
    void ZoomExtents(double margin = 0.02);
    /// Magnifies about the middle of the window.
    void ZoomBy(double factor);
    void SetViewDirection(const UcPoint& towardsEye);

    /// Whether the faces of meshes are painted.
    [[nodiscard]] ShadeMode Shading() const { return shading_; }
    void SetShading(ShadeMode mode);
    /// Whether solids, hatches and wide polylines are filled.
    [[nodiscard]] bool IsFilled() const { return filled_; }
    void SetFilled(bool filled);

    /// The entities that are shown as selected.
    [[nodiscard]] const ObjectIds& Marked() const { return marked_; }
    void SetMarked(ObjectIds ids);

    /// The vector stays until the view moves, an entity is erased or `Redraw` is called.
    /// Colour 0 takes away the vectors between the same points instead.
    void DrawTempVector(const TempVector& vector);
    [[nodiscard]] const std::vector<TempVector>& TempVectors() const { return tempVectors_; }
    /// Wipes the temporary vectors and has the whole drawing painted again.
    void Redraw();

    /// Grows whenever the entities may look different, other than through the camera.
    [[nodiscard]] std::uint64_t Revision() const { return revision_; }
    /// `changed` is called whenever anything needs painting. There is one watcher at most.
    void Watch(std::function<void()> changed) { changed_ = std::move(changed); }

    /// The shown entities that may reach into `area` of the view plane, back to front.
    [[nodiscard]] ObjectIds EntitiesIn(const QRectF& area) const;
    /// Visits the simple, shown entities that make up `id` and may reach into `area`, back to front.
    void ForEachPiece(ObjectId id, const QRectF& area, const std::function<void(const Entity&)>& visit) const;
    /// The rectangle of the view plane that a box covers.
    [[nodiscard]] QRectF Cover(const Extents& box) const;

private:
    struct Piece {
        Entity entity;
        Extents extents;
    };

    void OnErased(Database&, ObjectId) override;
    void OnChanged(Database&) override;
    void Announce() const;
    void Flatten(const Entity& compound, std::vector<Piece>& pieces, int& budget) const;

    Database& database_;
    Camera camera_;
    ShadeMode shading_ = ShadeMode::Wireframe;
    bool filled_ = true;
    ObjectIds marked_;
    std::vector<TempVector> tempVectors_;
    std::uint64_t revision_ = 0;
    std::function<void()> changed_;
    /// A whole floor plan may be one reference: it is not taken apart at every move of the cursor.
    mutable std::unordered_map<ObjectId, std::vector<Piece>> largeCompounds_;
    mutable std::uint64_t largeCompoundsRevision_ = 0;
};

/// Whether two rectangles have a point in common; unlike Qt's test it holds for flat ones too.
inline bool Meet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace drafter
