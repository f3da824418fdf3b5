/*
 * Draws column types on a canvas that records its figures, or into a list of entities, and counts
 * what arrives. The preview shows bars and dimensions, while the section drawn as entities has
 * ties and dots placed about an insert point. The last test leaves drawing aside and checks the
 * order in which extra lines are stored.
 */
#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "records/ent_list.h"
#include "schedule/column_pictures.h"
#include "schedule/column_ties.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

int CountTexts(const KtDrawLib& canvas, const QString& text)
{
    return static_cast<int>(std::ranges::count_if(canvas.figures.texts, [&](const CanvasText& t) { return t.text == text; }));
}

TEST(ColumnPictures, APolygonWithoutOutlineIsUnknown)
{
    TestBuilding building;
    MbColumnType type;
    type.shape = SectionKind::General;
    KtDrawLib canvas;
    DrawColumnPreview(canvas, {0, 0, 300, 300}, type, building.settings);
    // A General section with no outline is still drawn, as a word and two lines, instead of
    // failing.
    EXPECT_EQ(CountTexts(canvas, u"UNKNOWN"_s), 1);
    EXPECT_EQ(canvas.figures.lines.size(), 2u);
    EXPECT_TRUE(canvas.figures.fills.empty());
}

TEST(ColumnPictures, ABoxShowsItsBarsAndDimensionsAndItsTiesAsEntities)
{
    TestBuilding building;
    MbColumnType type;
    type.Reset(u"C1"_s, 1);
    BuildBarItems(type, building.settings, true);
    AddXTie(type, building.settings);
    KtDrawLib canvas;
    DrawColumnPreview(canvas, {0, 0, 300, 300}, type, building.settings);
    // Each side draws its own four bars, so corner bars are filled twice: 4 x 4 = 16 for the 12
    // bars of the type.
    EXPECT_EQ(canvas.figures.fills.size(), 16u) << "each bar of the two sides of X and of Y";
    EXPECT_EQ(canvas.figures.dimensions.size(), 2u);

    const UcPolySet ties = GetItemPolylines(type, building.settings, {}, 40);
    EXPECT_EQ(ties.GetCount(), 1) << "the main hoop is none of them";

    UcEntList list;
    DrawColumnSection(list, type, building.settings, {{1000, 1000, 0}});
    EXPECT_EQ(list.GetCount(), 1 + 16) << "the tie and a dot for each bar";
    // The default box is 800 wide, so 400 either side of the insert point at 1000 gives the limits
    // 600 and 1400.
    for (const UcEnt& ent : list) {
        for (const UcPoint& p : ent.points)
            EXPECT_TRUE(p.x > 600 && p.x < 1400 && p.y > 600 && p.y < 1400) << "about the insert point";
    }
}

TEST(ColumnPictures, AnAddedLineContinuesTheLineItTouches)
{
    MbColumnType type;
    type.AddExtraLine({100, 0, 0}, {200, 0, 0}, {});
    // This line ends where the stored one starts, so it goes in front and the list reads 0, 100,
    // 200.
    type.AddExtraLine({0, 0, 0}, {100, 0, 0}, {});
    ASSERT_EQ(type.extraLines.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(type.extraLines[0].start, {0, 0, 0}));
    EXPECT_TRUE(IsSamePoint(type.extraLines[0].end, {100, 0, 0})) << "it runs into the start of the stored one";
    type.AddExtraLine({200, 0, 0}, {100, 0, 0}, {});
    EXPECT_EQ(type.extraLines.GetCount(), 3) << "it touches the first line's end, so it goes after it";
    type.AddExtraLine({500, 500, 0}, {600, 500, 0}, {});
    // The reverse of a stored line shares both of its ends, yet it is kept as a line of its own.
    type.AddExtraLine({600, 500, 0}, {500, 500, 0}, {});
    EXPECT_EQ(type.extraLines.GetCount(), 5) << "touching an end is enough";
}

} // namespace
} // namespace kestrane
