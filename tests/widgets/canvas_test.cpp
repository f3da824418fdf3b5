/*
 * Paints canvases into images and judges them by their pixels, then checks the preview widgets
 * built on them. The painter tests fit one canvas to several sizes and compare a reused canvas
 * with a new one. The preview tests cover saving a picture, the context menu and scrolling, with
 * scripted prompts in place of the file dialog.
 */
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/canvas_painter.h"
#include "widgets/canvas/preview.h"
#include "widgets/canvas/scrolling_preview.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The rows that hold a pixel near `colour`, which an antialiased text seldom draws exactly.
int InkHeight(const QImage& picture, const QColor& colour)
{
    // A row counts once, at its first near pixel. For red, (180, 40, 40) is near, while black is
    // not, since its red channel is 255 away.
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            constexpr int kNear = 100;
            if (std::abs(pixel.red() - colour.red()) < kNear &&
                std::abs(pixel.green() - colour.green()) < kNear &&
                std::abs(pixel.blue() - colour.blue()) < kNear) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST(CanvasPainter, TextsTakeTheFontOfEachFitAndVanishWhenTooSmall)
{
    KtDrawLib canvas;
    // The rectangle fixes the extents at 1000 by 1000, so a picture of 400 pixels has a scale of
    // 0.4 and one of 100 pixels a scale of 0.1.
    canvas.AddRectangle({0, 0}, {1000, 1000}, kCanvasBlue);
    canvas.AddText({100, 500}, u"철근 HD22"_s, 100, kCanvasRed);
    canvas.AddText({100, 200}, u"작은 글"_s, 20, kCanvasYellow);
    const auto draw = [&canvas](int side) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        DrawFittedCanvas(painter, canvas, picture.size(), 0);
        return picture;
    };
    const int large = InkHeight(draw(400), Qt::red);
    const int small = InkHeight(draw(100), Qt::red);
    // Without this check the comparison below would hold for two pictures with no text at all.
    EXPECT_GT(small, 0);
    // The text should grow fourfold with the picture. The tolerance lets the ratio lie between 3
    // and 5, as rows are whole pixels.
    EXPECT_NEAR(large, 4 * small, small);
    // 20 mm at a scale of 0.1 is a font of 2.5 pixels, which is not drawn.
    EXPECT_EQ(InkHeight(draw(100), Qt::yellow), 0);
    // At four times the scale the same text has a font of 10 pixels and is drawn.
    EXPECT_GT(InkHeight(draw(400), Qt::yellow), 0);
}

/// Figures of every kind with settings that the next drawing leaves at their defaults.
void DrawBusyPlan(KtDrawLib& canvas)
{
    // Pen and tag are canvas settings that stay in force after this function, so whoever draws
    // something else next has to set them back.
    canvas.penWidth = 4;
    canvas.penStyle = PenStyle::Dash;
    canvas.SetTag(kDisplayTag.toString(), u"PLINE"_s);
    for (int i = 0; i < 40; ++i) {
        const double x = 250.0 * i;
        canvas.AddFilledPolygon(PointList{{x, 0}, {x + 200, 0}, {x + 200, 3000}, {x, 3000}}, kCanvasMagenta);
        CanvasPolyline& outline =
            canvas.AddPolylineEx(PointList{{x, 0}, {x + 200, 0}, {x + 200, 3000}, {x, 3000}, {x, 0}},
                                 BulgeList{0, 0.4, 0, 0.4, 0}, true, kCanvasYellow);
        // Set through the returned reference: the curved outline gets a blue fill beside its
        // yellow line.
        outline.fill = true;
        outline.fillColour = kCanvasBlue;
        canvas.AddCircle({x + 100, 3500}, 90, true, kCanvasGreen);
        canvas.AddText({x, 4000}, u"W%1"_s.arg(i), 120, kCanvasCyan, 0.3, Keypad::MiddleCentre, true, true);
    }
    canvas.AddDimension({0, -500}, {9000, -500}, {0, -900}, u"#"_s, 150);
}

// Sets no pen, tag or fill of its own, so anything left over from an earlier drawing would show in
// its picture.
void DrawQuietPlan(KtDrawLib& canvas)
{
    for (int i = 0; i < 60; ++i) {
        const double x = 150.0 * i;
        canvas.AddFilledPolygon(PointList{{x, 500}, {x + 100, 500}, {x + 100, 1500}}, kCanvasGrey);
        canvas.AddPolyline(PointList{{x, 500}, {x + 100, 1500}, {x, 1500}}, false, kCanvasRed);
        canvas.AddCircle({x + 50, 2500}, 40);
        canvas.AddText({x, 3000}, u"C"_s, 80);
    }
}

TEST(CanvasPainter, ACanvasDrawnAgainAfterRemoveAllPaintsAsANewOne)
{
    const auto paint = [](KtDrawLib& canvas, bool displayOnly) {
        QImage picture(500, 300, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        // The fit depends on the canvas extents, so extents left over from removed figures would
        // shift the whole picture.
        canvas.FitToRect(picture.rect());
        DrawCanvas(painter, canvas, displayOnly);
        return picture;
    };
    KtDrawLib fresh;
    DrawQuietPlan(fresh);
    KtDrawLib redrawn;
    DrawBusyPlan(redrawn);
    const QImage busy = paint(redrawn, false);
    // The busy drawing is removed, and the pen and the tagging are then set back by hand before
    // the quiet plan is drawn.
    redrawn.RemoveAll();
    redrawn.penWidth = 1;
    redrawn.penStyle = PenStyle::Solid;
    redrawn.tagging = false;
    DrawQuietPlan(redrawn);
    EXPECT_EQ(redrawn.extents.min, fresh.extents.min);
    EXPECT_EQ(redrawn.extents.max, fresh.extents.max);
    const QImage quiet = paint(fresh, false);
    // Shows that the two plans do look different, without which the equal pictures below would
    // prove nothing.
    EXPECT_NE(quiet, busy);
    EXPECT_EQ(paint(redrawn, false), quiet);
    EXPECT_EQ(paint(redrawn, true), paint(fresh, true)) << "no figure is left tagged for display";

    // And back: the busy plan over the quiet one's figures paints as it did at first.
    redrawn.RemoveAll();
    DrawBusyPlan(redrawn);
    EXPECT_EQ(paint(redrawn, false), busy);
}

TEST(Preview, SavesWhatItShowsWithDisplayFiguresOnTopAndReportsAFailure)
{
    KtDrawRect preview;
    preview.resize(400, 300);
    preview.fitMargin = 10;
    preview.captions = {u"기둥 단면"_s, u"C1"_s};
    KtDrawLib& canvas = preview.canvas;
    canvas.SetColour(11, {75, 75, 75});
    // Figures added from here until tagging is switched off carry the display tag; of the figures
    // below, that is the solid alone.
    canvas.SetTag(kDisplayTag.toString(), {});
    canvas.AddSolid({200, 100}, {400, 100}, {400, 300}, {200, 300}, 11);
    canvas.tagging = false;
    // The filled circle has a radius of 150 and the corners of the solid lie about 141 from its
    // centre, so by order of adding it would cover the solid completely.
    canvas.AddCircle({300, 200}, 150, true, kCanvasRed);
    canvas.AddPolylineSegments(PointList{{0, 0}, {600, 0}, {600, 400}, {0, 400}}, BulgeList{0, 0.5}, true,
                               kCanvasGreen);
    canvas.AddDimension({0, 400}, {600, 400}, {0, 480}, u"#"_s, 30);
    canvas.AddDimension({0, 0}, {0, 400}, {-80, 0}, u"높이"_s, 30);
    test::Show(preview);
    test::CheckLooks(preview, u"canvas"_s);

    ScriptedPrompts prompts;
    const QTemporaryDir folder;
    prompts.WillChoose(folder.filePath(u"a.bmp"_s));
    preview.SavePicture();
    const QImage saved(folder.filePath(u"a.bmp"_s));
    EXPECT_EQ(saved.size(), preview.size());
    // At the centre the grey solid must lie over the circle although it was added first. The point
    // at x 430 is outside the solid, which ends at 400, but inside the circle, so it is red.
    EXPECT_EQ(saved.pixelColor(canvas.ToDevice({300, 200})), QColor(75, 75, 75));
    EXPECT_EQ(saved.pixelColor(canvas.ToDevice({430, 200})), QColor(Qt::red));

    // The folder does not exist, so the picture cannot be written.
    prompts.WillChoose(folder.filePath(u"missing/a.bmp"_s));
    preview.SavePicture();
    // One message in all: the failed save reports itself, and the successful one before it was
    // silent.
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST(Preview, ItsMenuHandsOnEveryCommandButSavingThePicture)
{
    KtDrawRect preview;
    preview.resize(200, 100);
    test::Show(preview);
    QSignalSpy commands(&preview, &KtDrawRect::CommandChosen);
    // sendEvent returns after the menu has closed, so the checks can follow directly. An accepted
    // event means that the preview handled the click.
    const auto rightClick = [&preview] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, preview.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&preview, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(rightClick()) << "no menu without items";

    preview.menuItems = {u"그림 저장"_s, u"#"_s, u"다시 그리기"_s};
    // Commands match the items by position, so the # entry needs a number as well; it also counts
    // as an action of the menu, which puts the redraw item at index 2.
    preview.menuCommands = {KtDrawRect::kSavePictureCommand, 0, 2001};
    const auto choose = [](int item) {
        return [item](QWidget& window) {
            auto& menu = static_cast<QMenu&>(window);
            menu.setActiveAction(menu.actions()[item]);
            QTest::keyClick(&menu, Qt::Key_Return);
        };
    };
    ScriptedPrompts prompts;
    const QTemporaryDir folder;
    prompts.WillChoose(folder.filePath(u"a.bmp"_s));
    // The first menu takes the redraw item, the second the save item.
    const test::ModalScript script({choose(2), choose(0)});
    rightClick();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 2001);
    rightClick();
    // The count is still 1: the preview saves the picture itself and sends no signal for it.
    EXPECT_EQ(commands.size(), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath(u"a.bmp"_s)));
}

TEST(Preview, TallDrawingStartsAtItsBottomAndScrollsToItsTop)
{
    CDrawRect preview;
    QScrollBar bar;
    preview.resize(100, 100);
    // The lower half is red and the upper half blue, so the pixel in the middle of the view tells
    // which part is showing.
    preview.canvas.AddSolid({0, 0}, {100, 0}, {100, 200}, {0, 200}, kCanvasRed);
    preview.canvas.AddSolid({0, 200}, {100, 200}, {100, 400}, {0, 400}, kCanvasBlue);
    preview.SetupScroll(&bar, -1);
    EXPECT_EQ(preview.grab().toImage().pixelColor(50, 50), QColor(Qt::red));
    // One step of the bar moves the view from the lower half to the upper one.
    bar.setValue(1);
    EXPECT_EQ(preview.grab().toImage().pixelColor(50, 50), QColor(Qt::blue));
}

} // namespace
} // namespace kestrane
