/*
 * Paints small drawings on a canvas and reads single pixels back, counts what the renderer draws,
 * and sends mouse events to see how the view moves. Pixels are looked up by drawing coordinates
 * through the scene's eye, and every look paints anew, so a change to the database shows in the
 * next one.
 */
#include "host/view/canvas.h"

#include "host/view/renderer.h"

#include <QTest>

namespace drafter {
namespace {

/// A side database on a canvas of 400 by 400 pixels, one unit to the pixel, the origin in the middle.
struct CanvasTest : ::testing::Test {
    CanvasTest()
    {
        canvas.resize(400, 400);
        canvas.SetScene(&scene);
        scene.ZoomWindow({-200, -200}, {200, 200});
    }
    QColor At(const UcPoint& point)
    {
        return canvas.grab().toImage().pixelColor(scene.Eye().ToPixel(point).toPoint());
    }
    ObjectId AddSquare(Properties properties)
    {
        // The corners go in the crossed order of a DXF solid, the last two swapped, which makes a
        // full square with (25,25) at its middle.
        return database.Append({Solid{{{{0, 0}, {50, 0}, {0, 50}, {50, 50}}}}, std::move(properties)});
    }

    // Declared in order of dependence: the canvas points to the scene and the scene to the
    // database, so each is destroyed before what it uses.
    Database database;
    Scene scene{database};
    Canvas canvas;
};

TEST_F(CanvasTest, FollowsDrawOrderLayersAndFillMode)
{
    Layer layer{.color = 3};
    layer.name = u"SLAB"_s;
    database.Put(layer);
    AddSquare({.color = 1});
    const ObjectId green = AddSquare({.layer = layer.name});
    EXPECT_EQ(At({25, 25}), Qt::green);
    database.SendToBack(ObjectIds{green});
    EXPECT_EQ(At({25, 25}), Qt::red);
    database.BringToFront(ObjectIds{green});
    // Changes only the local copy; the drawing sees it with the Put that follows. The green square
    // is in front by then, so red shows only because its layer is off.
    layer.off = true;
    database.Put(layer);
    EXPECT_EQ(At({25, 25}), Qt::red);
    scene.SetFilled(false);
    EXPECT_EQ(At({25, 25}), kCanvasColor);
}

TEST_F(CanvasTest, DashesKeepTheirPlaceOnALineThatStartsFarOutside)
{
    Linetype dashed{.dashes = {30, -20}};
    dashed.name = u"DASHED"_s;
    database.Put(dashed);
    // The pattern repeats every 50 units, and 1e9 is a multiple of 50, so a dash begins at 0: 15
    // lies in it, 40 in the gap from 30 to 50.
    database.Append({Line{{-1e9, 0}, {1e9, 0}}, {.linetype = dashed.name, .color = 1}});
    EXPECT_EQ(At({15, 0}), Qt::red);
    EXPECT_EQ(At({40, 0}), kCanvasColor);
}

TEST_F(CanvasTest, PaintsOnlyWhatIsInView)
{
    for (int i = 0; i < 100; ++i) {
        database.Append({Circle{{i * 150.0, 0}, 10}});
    }
    QImage image(canvas.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // The view ends at x = 200, so only the circles at 0 and 150 are drawn.
    EXPECT_EQ(Renderer(painter, scene).DrawEntities(), 2);
}

TEST_F(CanvasTest, WheelZoomsAboutTheCursorAndTheMiddleButtonPans)
{
    const QPointF cursor(300, 100);
    QWheelEvent wheel(cursor, cursor, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    EXPECT_DOUBLE_EQ(scene.Eye().Height(), 320);
    // One notch shrinks the height from 400 to 320, and the point under the cursor stays there.
    EXPECT_EQ(scene.Eye().ToWorld(cursor), UcPoint(100, 100));

    QTest::mousePress(&canvas, Qt::MiddleButton, {}, cursor.toPoint());
    QTest::mouseMove(&canvas, {250, 180});
    QTest::mouseRelease(&canvas, Qt::MiddleButton, {}, {250, 180});
    EXPECT_EQ(scene.Eye().ToWorld({250, 180}), UcPoint(100, 100));
}

} // namespace
} // namespace drafter
