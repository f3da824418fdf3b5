/*
 * Draws previews of footings and girders on a canvas in memory and compares the texts that land
 * there, in the order of drawing.
 */
#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "schedule/footing_preview.h"
#include "schedule/footing_type.h"
#include "schedule/girder_preview.h"
#include "schedule/girder_type.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr QRect kTarget(0, 0, 600, 400);

// Commas are removed, so a size drawn as 3,000 compares as 3000.
QString GetTexts(const KtDrawLib& canvas)
{
    QStringList texts;
    for (const CanvasText& text : canvas.figures.texts)
        texts.append(text.text);
    return texts.join(u'|').remove(u',');
}

TEST(Previews, AFootingShowsItsSizesOrAWord)
{
    // A strip footing with a width of 0 shows a word in place of its sizes, and a mat shows one
    // even with a width set.
    const std::tuple<FootingKind, int, QString> cases[] = {{FootingKind::Isolated, 2000, u"3000|2000|1000"_s},
                                                           {FootingKind::Strip, 2000, u"2000|1000"_s},
                                                           {FootingKind::Strip, 0, u"VAR."_s},
                                                           {FootingKind::Mat, 2000, u"MAT"_s}};
    for (const auto& [kind, lx, texts] : cases) {
        MbFootType type;
        type.Reset(kind);
        type.lx = lx;
        KtDrawLib canvas;
        DrawPreview(canvas, kTarget, type);
        EXPECT_EQ(GetTexts(canvas), texts);
    }
}

TEST(Previews, AGirderShowsEachSectionInUse)
{
    TestBuilding building;
    MbGirderType type;
    // Two sections are in use, so two captions follow; the sizes appear once.
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    KtDrawLib canvas;
    DrawSectionsOnCanvas(canvas, kTarget, building.settings, type, {});
    EXPECT_EQ(GetTexts(canvas), u"700|500|양단부|중앙부"_s);
}

} // namespace
} // namespace kestrane
