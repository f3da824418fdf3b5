#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/canvas/scrolling_preview.h"

#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(Preview, SavesWhatItShowsWithDisplayFiguresOnTopAndReportsAFailure)
{
    KtDrawRect preview;
    preview.resize(400, 300);
    preview.fitMargin = 10;
    preview.captions = {u"기둥 단면"_s, u"C1"_s};
    KtDrawLib& canvas = preview.canvas;
    canvas.SetColour(11, {75, 75, 75});
    canvas.SetTag(kDisplayTag.toString(), {});
    canvas.AddSolid({200, 100}, {400, 100}, {400, 300}, {200, 300}, 11);
    canvas.tagging = false;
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
    EXPECT_EQ(saved.pixelColor(canvas.ToDevice({300, 200})), QColor(75, 75, 75));
    EXPECT_EQ(saved.pixelColor(canvas.ToDevice({430, 200})), QColor(Qt::red));

    prompts.WillChoose(folder.filePath(u"missing/a.bmp"_s));
    preview.SavePicture();
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST(Preview, TallDrawingStartsAtItsBottomAndScrollsToItsTop)
{
    CDrawRect preview;
    QScrollBar bar;
    preview.resize(100, 100);
    preview.canvas.AddSolid({0, 0}, {100, 0}, {100, 200}, {0, 200}, kCanvasRed);
    preview.canvas.AddSolid({0, 200}, {100, 200}, {100, 400}, {0, 400}, kCanvasBlue);
    preview.SetupScroll(&bar, -1);
    EXPECT_EQ(preview.grab().toImage().pixelColor(50, 50), QColor(Qt::red));
    bar.setValue(1);
    EXPECT_EQ(preview.grab().toImage().pixelColor(50, 50), QColor(Qt::blue));
}

} // namespace
} // namespace kestrane
