/// Paints a scene with a `QPainter` whose units are the pixels of the scene's camera.
#pragma once

#include "host/display/scene.h"
#include "host/view/pen.h"
#include "host/view/stroker.h"

#include <QFont>
#include <QPolygonF>

namespace drafter {

struct Figure;

class Renderer {
public:
    Renderer(QPainter& painter, const Scene& scene);

    /// The entities in view; gives their number.
    int DrawEntities();
    /// The selected entities, over their usual picture.
    void DrawMarked();
    /// Entities as they would be after `matrix`.
    void DrawMoved(std::span<const ObjectId> ids, const UcMatrix& matrix);
    void DrawVectors(std::span<const TempVector> vectors);

private:
    struct ShadedFace {
        QPolygonF corners;
        double depth = 0;
        QColor color;
    };

    void DrawEntity(ObjectId id, bool highlighted);
    void DrawPiece(const Entity& piece, bool highlighted);
    void DrawFigure(const Figure& figure, const QColor& color);
    void DrawText(const Text& text, const QColor& color);
    void DrawGrips(ObjectId id);
    void CollectFaces(const PolyFaceMesh& mesh, const QColor& color);
    void DrawFaces();
    void Fill(std::span<const std::vector<UcPoint>> rings, const QColor& color);
    void Stroke(std::span<const UcPoint> path);
    [[nodiscard]] QPolygonF ToPixels(std::span<const UcPoint> path) const;

    QPainter& painter_;
    const Scene& scene_;
    const Camera& camera_;
    QRectF area_;
    QFont font_;
    Stroker stroker_;
    std::vector<ShadedFace> faces_;
};

} // namespace drafter
