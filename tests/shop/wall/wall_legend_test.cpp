#include "shop/wall/wall_legend.h"

#include "shop/wall/vy_shop_wall_horz.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr double kScale = 100;

WallHBarLegendRow Row(int topDepth, int spacing, int count, int extra = 0)
{
    return {topDepth, 40, 40, spacing, count, extra};
}

/// What a text entity shows, without the style that the maker appends.
QString Shown(const UcEnt& text)
{
    return text.text.section(QChar(5), 0, 0);
}

/// The heights of the bar lines of colour 6, and the texts, of what the maker holds.
struct Drawn {
    std::vector<double> levels;
    QStringList texts;
};

Drawn Read(const QoEntMake& maker)
{
    Drawn drawn;
    for (const UcEnt& ent : maker) {
        if (ent.kind == EntKind::Line && ent.color == 6)
            drawn.levels.push_back(ent.points[0].y);
        if (ent.kind == EntKind::Text)
            drawn.texts << Shown(ent);
    }
    std::ranges::sort(drawn.levels);
    return drawn;
}

TEST(WallLegend, EqualRowsAreOneAndRowsGoByDepthThenCountWithinTheirStoreyHeight)
{
    WallLegendTable table;
    EXPECT_EQ(table.AddHorizontalRow(3000, Row(800, 200, 12)), 1);
    EXPECT_EQ(table.AddHorizontalRow(3000, Row(800, 200, 12)), 0);
    EXPECT_EQ(table.AddHorizontalRow(3000, Row(800, 250, 10)), 1);
    EXPECT_EQ(table.AddHorizontalRow(3000, Row(900, 200, 11)), 1);
    EXPECT_EQ(table.AddHorizontalRow(2800, Row(800, 200, 11)), 1);
    const auto& groups = table.HorizontalGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].key, 2800);
    EXPECT_EQ(groups[1].key, 3000);
    ASSERT_EQ(groups[1].rows.size(), 3u);
    EXPECT_EQ(groups[1].rows[0], Row(900, 200, 11));
    EXPECT_EQ(groups[1].rows[1], Row(800, 200, 12));
    EXPECT_EQ(groups[1].rows[2], Row(800, 250, 10));
    // Four rows of 20 and one gap of 40 between the groups.
    EXPECT_DOUBLE_EQ(table.GetHorizontalWidth(kScale), (4 * 20 + 40) * kScale);
    EXPECT_EQ(table.GetHeight(), 3000);
}

TEST(WallLegend, ADrawingWithFacesThatDifferGivesARowForEachFace)
{
    TestBuilding building;
    VyShopWallHorz wall;
    wall.sameFaces = 0;
    wall.spacing2 = 250;
    wall.count1 = 12;
    wall.count2 = 10;
    WallLegendTable table;
    table.AddHorizontalRows(wall);
    ASSERT_EQ(table.HorizontalGroups().size(), 1u);
    EXPECT_EQ(table.HorizontalGroups()[0].rows.size(), 2u);
    wall.sameFaces = 1;
    WallLegendTable alike;
    alike.AddHorizontalRows(wall);
    EXPECT_EQ(alike.HorizontalGroups()[0].rows.size(), 1u);
}

TEST(WallLegend, ARowDrawsItsLevelsUpToTheTopLimitAndItsTexts)
{
    struct Case {
        const char* name;
        WallHBarLegendRow row;
        std::vector<double> levels;
        QStringList texts;
    };
    // Storey 3000, depth 800: the highest level may stand at 3000 - 800 - 40 = 2160.
    const Case cases[] = {
        {"by spacing", Row(800, 1000, 3), {40, 1040, 2040}, {u"@1000"_s, u"3Ea"_s}},
        {"past the top", Row(800, 1000, 4), {40, 1040, 2040, 2160}, {u"@1000"_s, u"4Ea"_s}},
        {"by count", Row(800, 0, 3), {40, 1100, 2160}, {u"N=3"_s, u"3Ea"_s}},
        {"one by count", Row(800, 0, 1), {40}, {u"N=1"_s, u"1Ea"_s}},
        {"with added", Row(800, 1000, 3, 1), {40, 1040, 2040}, {u"@1000"_s, u"4Ea"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QoEntMake maker;
        maker.SetScale(kScale);
        WallLegendTable::DrawHorizontalRow(maker, {0, 0}, 3000, c.row, WallLegendTable::Frame::First);
        const Drawn drawn = Read(maker);
        EXPECT_EQ(drawn.levels, c.levels);
        EXPECT_EQ(drawn.texts, c.texts);
    }
}

TEST(WallLegend, TheSecondGroupStandsFortyPaperMillimetresRightOfTheFirst)
{
    WallLegendTable table;
    table.AddHorizontalRow(3000, Row(800, 200, 12));
    table.AddHorizontalRow(3300, Row(800, 200, 14));
    QoEntMake maker;
    maker.SetScale(kScale);
    table.DrawHorizontalAt(maker, {0, 0});
    std::vector<double> textX;
    for (const UcEnt& ent : maker) {
        if (ent.kind == EntKind::Text && Shown(ent).endsWith(u"Ea"_s))
            textX.push_back(ent.points[0].x);
    }
    ASSERT_EQ(textX.size(), 2u);
    EXPECT_DOUBLE_EQ(textX[1] - textX[0], 40 * kScale);
}

} // namespace
} // namespace kestrane
