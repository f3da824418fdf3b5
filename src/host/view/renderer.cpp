/*
 * Turns the entities of a scene into painter calls, choosing for each piece between a stroked
 * line, laid-out text, a filled figure and shaded mesh faces. Lines gather in the stroker and mesh
 * faces in a list of their own, so the stroker is flushed before fills, glyphs and faces are
 * painted, while the faces wait for DrawFaces at the end of a pass. The camera's visible area is
 * read once, so a renderer serves one fixed view.
 */
#include "host/view/renderer.h"

#include "host/database/text_layout.h"
#include "host/database/transform.h"
#include "host/display/figure.h"
#include "platform/text_metric.h"

#include <QPainter>
#include <QPainterPath>

namespace drafter {
namespace {

constexpr QColor kHighlightColor(90, 170, 255);
constexpr std::array kHighlightDashes{6.0, -4.0};
constexpr int kHighlightWidth = 2;
constexpr int kHighlightFillAlpha = 110;
constexpr double kGripHalfSize = 3.0;
constexpr std::size_t kMostGripped = 100;
// A drag shows no more than the first of this many entities, which bounds the work of a repaint.
constexpr std::size_t kMostDragged = 2000;
constexpr float kTintOpacity = 0.35F;

// In pixels: below these an entity is a dot, and a text a line.
constexpr double kSmallestEntity = 1.5;
constexpr double kSmallestText = 2.0;

// In text heights, from the baseline.
constexpr double kUnderline = -0.2;
constexpr double kOverline = 1.2;

constexpr double kAmbientLight = 0.35;

} // namespace

Renderer::Renderer(QPainter& painter, const Scene& scene)
    : painter_(painter), scene_(scene), camera_(scene.Eye()), area_(camera_.VisibleArea()),
      font_(kestrane::GetTextFont()), stroker_(painter, camera_.ScreenSize())
{
}

int Renderer::DrawEntities()
{
    const ObjectIds ids = scene_.EntitiesIn(area_);
    for (const ObjectId id : ids) {
        DrawEntity(id, scene_.Db().IsHighlighted(id));
    }
    // The faces of all the entities are sorted together, so that meshes can hide parts of one
    // another. They land on top of the lines drawn above.
    DrawFaces();
    return static_cast<int>(ids.size());
}

void Renderer::DrawMarked()
{
    const Database& database = scene_.Db();
    for (const ObjectId id : scene_.Marked()) {
        const Entity* entity = database.Find(id);
        if (entity == nullptr || !database.IsShown(*entity) ||
            !Meet(scene_.Cover(database.EntityExtents(id)), area_)) {
            continue;
        }
        DrawEntity(id, true);
        if (scene_.Marked().size() <= kMostGripped) {
            DrawGrips(id);
        }
    }
    // No DrawFaces is needed here: a highlighted mesh is drawn as a figure and collects no faces.
    stroker_.Flush();
}

void Renderer::DrawMoved(std::span<const ObjectId> ids, const UcMatrix& matrix)
{
    for (const ObjectId id : ids.first(std::min(ids.size(), kMostDragged))) {
        // The entity's own extents are asked for, not the visible area, because a piece now out of
        // view may be moved into it. The piece is taken by value, so the transform works on a
        // copy.
        scene_.ForEachPiece(id, scene_.Cover(scene_.Db().EntityExtents(id).Grown(1)), [&](Entity piece) {
            Transform(piece, matrix);
            DrawPiece(piece, false);
        });
    }
    DrawFaces();
}

void Renderer::DrawVectors(std::span<const TempVector> vectors)
{
    for (const TempVector& vector : vectors) {
        stroker_.SetPen(ScreenColor(std::abs(vector.color)), vector.width,
                        std::span(kHighlightDashes).first(vector.highlighted ? kHighlightDashes.size() : 0));
        Stroke(std::array{vector.from, vector.to});
    }
    stroker_.Flush();
}

void Renderer::DrawEntity(ObjectId id, bool highlighted)
{
    const Extents extents = scene_.Db().EntityExtents(id);
    // The diagonal is in drawing units: at 2 units a pixel, anything shorter than 3 units becomes
    // a dot at its lowest corner.
    if ((extents.max - extents.min).Length() >= kSmallestEntity * camera_.PixelSize()) {
        scene_.ForEachPiece(id, area_, [&](const Entity& piece) { DrawPiece(piece, highlighted); });
        return;
    }
    stroker_.SetPen(highlighted ? kHighlightColor
                                : PenOf(scene_.Db().Find(id)->properties, scene_.Db()).color);
    stroker_.Stroke(std::array{camera_.ToPixel(extents.min)});
}

void Renderer::DrawPiece(const Entity& piece, bool highlighted)
{
    Pen pen = PenOf(piece.properties, scene_.Db());
    const Text* text = piece.AsAnyText();
    if (text != nullptr || piece.As<Hatch>() != nullptr) {
        pen.dashes = {};
    }
    if (highlighted) {
        pen.color = kHighlightColor;
        stroker_.SetPen(pen.color, kHighlightWidth, kHighlightDashes);
    } else {
        // Dash lengths go from drawing units to pixels here: a dash of 0.5 with a scale of 10, at
        // 0.25 units a pixel, is 20 pixels long.
        stroker_.SetPen(pen.color, 1, pen.dashes, pen.dashScale / camera_.PixelSize());
    }

    const auto* mesh = piece.As<PolyFaceMesh>();
    if (const auto* line = piece.As<Line>()) {
        stroker_.Stroke(std::array{camera_.ToPixel(line->start), camera_.ToPixel(line->end)});
    } else if (const auto* definition = piece.As<AttributeDefinition>()) {
        DrawText(ShownText(*definition), pen.color);
    } else if (text != nullptr) {
        DrawText(*text, pen.color);
    } else if (mesh != nullptr && scene_.Shading() == ShadeMode::Shaded && !highlighted) {
        CollectFaces(*mesh, pen.color);
    } else {
        // The stroker already holds the opaque colour, so this thins only the fills and lets what
        // lies beneath a highlighted piece show through.
        pen.color.setAlpha(highlighted ? kHighlightFillAlpha : pen.color.alpha());
        DrawFigure(FigureOf(piece, scene_), pen.color);
    }
}

void Renderer::DrawFigure(const Figure& figure, const QColor& color)
{
    QColor fill = color;
    fill.setAlphaF(color.alphaF() * (figure.tinted ? kTintOpacity : 1.0F));
    Fill(figure.area, fill);
    // Each band is filled as a path of its own: in a shared one, the odd-even rule would leave
    // holes where bands overlap.
    for (const Path& band : figure.bands) {
        Fill({&band, 1}, color);
    }
    for (const Path& line : figure.lines) {
        Stroke(line);
    }
}

void Renderer::DrawText(const Text& text, const QColor& color)
{
    const TextLayout layout = LayOutText(text);
    const QPointF origin = camera_.ToPixel(layout.origin);
    const QPointF across = camera_.ToPixel(layout.origin + layout.xAxis) - origin;
    const QPointF up = camera_.ToPixel(layout.origin + layout.yAxis) - origin;
    const auto rule = [&](double height) {
        stroker_.Stroke(std::array{origin + up * height, origin + up * height + across * layout.advance});
    };
    if (std::hypot(up.x(), up.y()) < kSmallestText) {
        rule(0.5);
        return;
    }
    if (layout.underlined) {
        rule(kUnderline);
    }
    if (layout.overlined) {
        rule(kOverline);
    }
    // The rules and earlier lines must reach the painter first to lie beneath the glyphs.
    stroker_.Flush();
    const double scale = 1 / kestrane::GetTextFontHeight();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    // The font's y runs down while `up` points up the text, hence the minus signs. With a font
    // height of 100, across (20, 0) and up (0, -20), the glyph point (0, -100) lands 20 pixels
    // above the origin. Since both axes went through the camera, rotation, slant and mirroring
    // carry over.
    painter_.setTransform(
        {across.x() * scale, across.y() * scale, -up.x() * scale, -up.y() * scale, origin.x(), origin.y()},
        true);
    painter_.setFont(font_);
    painter_.setPen(color);
    painter_.drawText(QPointF(), layout.text);
    painter_.restore();
}

void Renderer::DrawGrips(ObjectId id)
{
    Path grips;
    VisitShape(Overloaded{
                   [&](const Line& line) {
                       grips = {line.start, line.end};
                   },
                   [&](const Polyline& polyline) {
                       std::ranges::transform(polyline.vertices, std::back_inserter(grips), &Vertex::point);
                   },
                   [&](const Insert& insert) { grips = {insert.position}; },
                   [&](const Text& text) { grips = {text.position}; },
                   [&](const auto&) { grips = {scene_.Db().EntityExtents(id).Center()}; },
               },
               scene_.Db().Find(id)->shape);
    const QPointF half(kGripHalfSize, kGripHalfSize);
    for (const UcPoint& grip : grips) {
        if (area_.contains(camera_.Project(grip))) {
            painter_.fillRect(QRectF(camera_.ToPixel(grip) - half, camera_.ToPixel(grip) + half),
                              kHighlightColor);
        }
    }
}

void Renderer::CollectFaces(const PolyFaceMesh& mesh, const QColor& color)
{
    for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
        Path corners;
        for (const int number : mesh.faces[i]) {
            // Numbers count from 1 and their sign is ignored: -3 means vertices[2]. Zero and
            // numbers past the end are skipped. Widening before abs keeps the lowest int from
            // overflowing.
            if (number != 0 && std::abs(std::int64_t{number}) <= std::ssize(mesh.vertices)) {
                corners.push_back(mesh.vertices[std::abs(number) - 1]);
            }
        }
        if (corners.size() < 3) {
            continue;
        }
        const UcPoint a = corners[1] - corners[0];
        const UcPoint b = corners[2] - corners[0];
        UcPoint normal(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        normal.Normalize();
        // The absolute value lights both sides alike, so the winding of the corners doesn't
        // matter. With a view direction of unit length, light runs from 0.35 edge-on to 1 face-on;
        // at 60 degrees it is 0.35 + 0.65 * 0.5 = 0.675, and darker(148) divides the brightness by
        // 1.48.
        const double light = kAmbientLight + (1 - kAmbientLight) * std::abs(normal.Dot(camera_.Direction()));
        // The colour list may be shorter than the face list; faces beyond its end take the mesh's
        // colour.
        const int own = i < mesh.faceColors.size() ? mesh.faceColors[i] : kColorByLayer;
        const QColor lit = own == kColorByLayer || own == kColorByBlock ? color : ScreenColor(own);
        faces_.push_back({ToPixels(corners), Extents::Around(corners).Center().Dot(camera_.Direction()),
                          lit.darker(qRound(100 / light))});
    }
}

void Renderer::DrawFaces()
{
    stroker_.Flush();
    // Greater depth is painted later and ends on top; equal depths keep the order in which they
    // were collected.
    std::ranges::stable_sort(faces_, {}, &ShadedFace::depth);
    painter_.setPen(Qt::NoPen);
    for (const ShadedFace& face : faces_) {
        painter_.setBrush(face.color);
        painter_.drawPolygon(face.corners);
    }
    painter_.setBrush(Qt::NoBrush);
    faces_.clear();
}

void Renderer::Fill(std::span<const Path> rings, const QColor& color)
{
    if (rings.empty()) {
        return;
    }
    stroker_.Flush();
    // The rings share one path, so under its odd-even rule a ring inside another becomes a hole.
    QPainterPath path;
    for (const Path& ring : rings) {
        path.addPolygon(ToPixels(ring));
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillPath(path, color);
}

void Renderer::Stroke(std::span<const UcPoint> path)
{
    const QPolygonF pixels = ToPixels(path);
    stroker_.Stroke({pixels.constData(), path.size()});
}

QPolygonF Renderer::ToPixels(std::span<const UcPoint> path) const
{
    QPolygonF pixels(std::ssize(path));
    std::ranges::transform(path, pixels.begin(),
                           [this](const UcPoint& point) { return camera_.ToPixel(point); });
    return pixels;
}

} // namespace drafter
