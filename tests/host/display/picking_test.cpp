/*
 * Checks FindCrossing, which takes two corners, against FindCrossingPolygon over the same
 * rectangle given as a ring of four points. The database gets one entity for each shape, windows
 * are laid about the box of each entity, and both searches must return equal lists of ids in three
 * views. Windows live in the view plane; the camera's Unproject turns their corners into points of
 * the drawing just before a search.
 */
#include "host/database/database.h"
#include "host/display/picking.h"
#include "host/display/scene.h"

#include <gtest/gtest.h>

namespace drafter {
namespace {

/// A rectangle of the view plane: the window as the user drags it.
struct Window {
    QPointF corner;
    QPointF opposite;
};

/// Shapes whose outline may or may not begin in their box, all over one another that each window meets several.
std::vector<Shape> Shapes()
{
    Hatch sparse{.pattern = u"ANSI31"_s, .solid = false};
    sparse.loops.push_back({.vertices = {{{0, 0}}, {{4, 0}}, {{4, 4}}, {{0, 4}}}});
    // The one pattern line runs at y = 50 and repeats 1000 apart, so it misses the 4 by 4
    // boundary: this hatch has a loop but no pattern line inside it.
    sparse.lines.push_back({.angle = 0, .base = {0, 50}, .offset = {0, 1000}});
    Hatch filled = sparse;
    filled.solid = true;
    // A width of 30 spreads the first segment 15 to each side of its axis, so what is drawn
    // reaches past the box of the vertices.
    Polyline wide{{{{0, 0}, 0, 30, 30}, {{60, 0}, 1}, {{60, 40}}}};
    // Among the ordinary shapes stand degenerate ones: a line without length, a circle of radius
    // 0, a polyline of one vertex, texts that are empty or blank, and an insert of a block that
    // holds nothing.
    return {
        Line{{10, 10}, {90, 60}},
        Line{{50, 50}, {50, 50}},
        Circle{{50, 50}, 30},
        Circle{{50, 50}, 0},
        Arc{{50, 50}, 40, 0.3, 2.5},
        Boxed<Ellipse>({{50, 50}, {40, 10}, 0.5, 1, 5}),
        Polyline{{{{20, 20}}, {{80, 20}, 1}, {{80, 70}}}},
        Polyline{{{{30, 30}}}},
        wide,
        Point{{50, 50}},
        Boxed<Solid>({{{{10, 10}, {90, 10}, {10, 90}, {90, 90}}}}),
        Boxed<Text>({.text = u"HD13@200"_s, .position = {10, 40}, .height = 10}),
        Boxed<Text>({.text = u""_s, .position = {10, 40}, .height = 10}),
        Boxed<Text>({.text = u"  "_s, .position = {10, 40}, .height = 10, .rotation = 0.7}),
        Boxed<Hatch>(sparse),
        Boxed<Hatch>(filled),
        Boxed<Insert>({.block = u"TAG"_s, .position = {20, 20}}),
        Boxed<Insert>({.block = u"EMPTY"_s, .position = {20, 20}}),
        Boxed<Spline>({.degree = 3, .controlPoints = {{0, 0}, {30, 90}, {60, -40}, {90, 40}},
                       .knots = {0, 0, 0, 0, 1, 1, 1, 1}}),
    };
}

/// Windows about the place of each shape: around it, across it, beside it, on its edge and a hair
/// inside or outside that edge.
std::vector<Window> WindowsAround(const QRectF& box)
{
    const QPointF middle = box.center();
    const double hair = 1e-9;
    // The second window is the first with its corners swapped, as a drag from the far side gives
    // it. The fourth begins a hair inside the box, the fifth reaches a hair outside it at both
    // corners, and the last is a single point without area.
    return {
        {box.topLeft() - QPointF(5, 5), box.bottomRight() + QPointF(5, 5)},
        {box.bottomRight() + QPointF(5, 5), box.topLeft() - QPointF(5, 5)},
        {box.topLeft(), box.bottomRight()},
        {box.topLeft() + QPointF(hair, hair), box.bottomRight()},
        {box.topLeft() - QPointF(hair, hair), box.bottomRight() + QPointF(hair, hair)},
        {box.topLeft() - QPointF(5, 5), middle},
        {middle, middle + QPointF(1, 1)},
        {box.bottomRight() + QPointF(1, 1), box.bottomRight() + QPointF(9, 9)},
        {middle, middle},
    };
}

/// What a crossing window over the same four corners as a polygon finds, outline by outline.
ObjectIds CrossingByOutlines(const Scene& scene, const Window& window)
{
    // A window dragged backwards has a negative width or height; normalized() puts that right, so
    // the ring below goes round the same way for either drag.
    const QRectF area = QRectF(window.corner, window.opposite).normalized();
    const Camera& camera = scene.Eye();
    const std::vector<UcPoint> ring{camera.Unproject(area.topLeft()), camera.Unproject(area.topRight()),
                                    camera.Unproject(area.bottomRight()), camera.Unproject(area.bottomLeft())};
    return FindCrossingPolygon(scene, ring);
}

TEST(Picking, ACrossingWindowFindsWhatTheOutlinesFindInEveryView)
{
    Database database;
    // The blocks come before the shapes, so that TAG and EMPTY already exist when the inserts that
    // name them are appended.
    database.AddBlock(u"TAG"_s, {}, {{Line{{0, 0}, {40, 0}}}, {Circle{{20, 20}, 10}}});
    database.AddBlock(u"EMPTY"_s, {});
    Scene scene(database);
    for (const Shape& shape : Shapes()) {
        database.Append({shape});
    }
    // The second direction leans from the plan by about 1e-7 radian: too little to see, yet not
    // exactly the plan.
    const struct {
        const char* name;
        UcPoint towardsEye;
    } views[] = {{"plan", {0, 0, 1}}, {"nearly plan", {0, 1e-7, 1}}, {"turned", {1, -1, 1}}};
    int found = 0;
    for (const auto& [name, towardsEye] : views) {
        // Has to come before the windows are made, since Cover gives an entity's box as the
        // current view shows it.
        scene.SetViewDirection(towardsEye);
        for (const ObjectId id : database.Entities()) {
            for (const Window& window : WindowsAround(scene.Cover(database.EntityExtents(id)))) {
                const Camera& camera = scene.Eye();
                const ObjectIds crossing =
                    FindCrossing(scene, camera.Unproject(window.corner), camera.Unproject(window.opposite));
                EXPECT_EQ(crossing, CrossingByOutlines(scene, window))
                    << name << " view, entity " << database.DxfName(id).toStdString() << ", window "
                    << window.corner.x() << "," << window.corner.y() << " to " << window.opposite.x() << ","
                    << window.opposite.y();
                found += static_cast<int>(crossing.size());
            }
        }
    }
    // Two searches that both found nothing would agree everywhere, so the total must show that
    // windows did catch entities.
    EXPECT_GT(found, 0);
}

} // namespace
} // namespace drafter
