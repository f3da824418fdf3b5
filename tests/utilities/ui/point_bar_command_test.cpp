#include "utilities/ui/point_bar_command.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "utilities/remembered_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using namespace test;

constexpr int kD10Colour = 30;
constexpr int kD13Colour = 11;
constexpr int kBlue = 5;

drafter::ObjectId AddDot(TestCad& cad, const UcPoint& centre, double diameter, int colour)
{
    drafter::Polyline dot;
    const UcPoint left = centre - UcPoint(diameter / 2, 0);
    const UcPoint right = centre + UcPoint(diameter / 2, 0);
    dot.vertices = {{.point = left, .bulge = 1}, {.point = right, .bulge = 1}, {.point = left}};
    drafter::Entity entity{dot};
    entity.properties.color = colour;
    return cad.Db().Append(entity);
}

struct LegendLineSeen {
    QString text;
    int colour;
    UcPoint at;
    double height;
};

std::vector<LegendLineSeen> LegendTexts(TestCad& cad)
{
    std::vector<LegendLineSeen> lines;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
            lines.push_back(
                {text->text, cad.Db().Find(id)->properties.color, text->alignmentPoint, text->height});
    return lines;
}

/// The dots drawn about `x`, by their diameters from top to bottom.
std::vector<std::pair<double, int>> DotsAt(TestCad& cad, double x)
{
    std::vector<std::pair<double, std::pair<double, int>>> found;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        const auto* dot = cad.Db().FindShape<drafter::Polyline>(id);
        if (!dot || dot->vertices.size() != 3)
            continue;
        const UcPoint a = dot->vertices[0].point;
        const UcPoint b = dot->vertices[1].point;
        if (std::abs((a.x + b.x) / 2 - x) < 1e-6)
            found.push_back({-(a.y + b.y) / 2, {std::abs(b.x - a.x), cad.Db().Find(id)->properties.color}});
    }
    std::ranges::sort(found);
    std::vector<std::pair<double, int>> dots;
    for (const auto& entry : found)
        dots.push_back(entry.second);
    return dots;
}

struct PointBars : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;

    PointBars()
    {
        ResetRememberedModes();
        for (const double x : {0.0, 200.0, 400.0})
            AddDot(cad, {x, 0}, 50, kD10Colour);
        for (const double x : {0.0, 200.0})
            AddDot(cad, {x, 300}, 50, kD13Colour);
        AddDot(cad, {0, 600}, 50, kBlue);
        AddDot(cad, {10, 10}, 20, kD10Colour);
    }

    void SelectAll() { cad.user.Click({-500, -500}).Click({1000, 1000}).Enter(); }
    void Run(int param)
    {
        cad.InCommand([&] { PointBarUtility(cad.link, param, u"점철근 유틸리티"_s); });
    }
};

TEST_F(PointBars, TheLegendListsTheBarSizesColoursFirstAndNamesTheDuplicate)
{
    SelectAll();
    cad.user.Click({5000, 0});
    Run(0);

    const std::vector<LegendLineSeen> lines = LegendTexts(cad);
    ASSERT_EQ(lines.size(), 3u) << cad.printed.toStdString();
    EXPECT_EQ(lines[0].text, u": 3 EA"_s);
    EXPECT_EQ(lines[0].colour, kD10Colour);
    EXPECT_EQ(lines[1].text, u": 2 EA"_s);
    EXPECT_EQ(lines[1].colour, kD13Colour);
    EXPECT_EQ(lines[2].text, u": 1 EA"_s);
    EXPECT_EQ(lines[2].colour, kBlue);
    // From the base point down, one and a half text heights a line; each count one text height right of
    // its dot, which is half a text height across.
    const double h = lines[0].height;
    ASSERT_GT(h, 0);
    const std::vector<std::pair<double, int>> dots = DotsAt(cad, 5000);
    ASSERT_EQ(dots.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].at.x, 5000 + h, 1e-6) << i;
        EXPECT_NEAR(lines[i].at.y, -1.5 * h * static_cast<double>(i), 1e-6) << i;
        EXPECT_NEAR(dots[i].first, 0.5 * h, 1e-6) << i;
        EXPECT_EQ(dots[i].second, lines[i].colour) << i;
    }
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"point_bar_legend"_s));
    EXPECT_TRUE(prompts.Texts().contains(u"1개의 중복이 있습니다."_s))
        << prompts.Texts().join(u'|').toStdString();
    EXPECT_EQ(GetRememberedMode(701), 1);
}

TEST_F(PointBars, TheSecondItemSelectsTheDotsOfThePickedColourAndIsRemembered)
{
    cad.user.Type(u"2."_s);
    SelectAll();
    cad.user.Click({225, 300});
    Run(0);
    EXPECT_EQ(GetRememberedMode(701), 2);
    EXPECT_TRUE(LegendTexts(cad).empty());
    EXPECT_EQ(cad.editor.Doc().PreviousSelection().size(), 2u);
    cad.Settle();
    EXPECT_EQ(cad.editor.Doc().Selection().size(), 2u) << "the two dots of colour 11";
}

TEST_F(PointBars, ACancelAtAnyPromptDrawsNothing)
{
    const std::size_t before = cad.Db().Entities().size();
    cad.user.Escape();
    Run(1);
    SelectAll();
    cad.user.Escape();
    Run(1);
    EXPECT_EQ(cad.Db().Entities().size(), before);
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

} // namespace
} // namespace kestrane
