/*
 * Runs the drawing aids inside a scripted host: turning on layers, the colour table of bar sizes,
 * arrows, and the insertion of two ready-made blocks. The tests follow one pattern: queue clicks,
 * keys or answers, run the command through InCommand, then read the resulting entities out of the
 * database. Positions are checked relative to the clicked base point. Several tests also save a
 * picture of the drawing.
 */
#include "utilities/ui/arrow_command.h"
#include "utilities/ui/drawing_aid_commands.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "host/database/symbols.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "utilities/remembered_modes.h"
#include "widgets/controls/button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using namespace test;

// Layer 0 is not in this list; the test puts it in front wherever it goes through the names.
const QStringList kProductLayers{u"LK_TITLE"_s, u"LK_CEN"_s,    u"LK_STRUCT"_s, u"LK_CONC"_s,
                                 u"LK_REBAR"_s, u"LK_GRID"_s,   u"LK_DIM"_s,    u"LK_TAG"_s,
                                 u"LK_ETC"_s,   u"LK_OBJECT"_s, u"LK_TEMP$"_s};

// Returns the shapes in the order of the database, which the tests use as drawing order. The
// pointers lead into the database, so fetch them again after a command has changed it or the
// drawing was reopened.
template <class Shape>
std::vector<const Shape*> ShapesOf(TestCad& cad)
{
    std::vector<const Shape*> found;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* shape = cad.Db().FindShape<Shape>(id))
            found.push_back(shape);
    return found;
}

TEST(ProductLayers, AYesTurnsOnLayerZeroAndTheProgramsLayers)
{
    TestCad cad;
    ScriptedPrompts prompts;
    for (const QString& name : QStringList{u"0"_s} + kProductLayers) {
        drafter::Layer layer;
        layer.name = name;
        // The layers start switched off, so the No can be seen to leave them alone and the Yes to
        // turn them on.
        layer.off = true;
        cad.Db().Put(layer);
    }
    prompts.WillAnswer(Answer::No);
    cad.InCommand([&] { TurnOnProductLayers(cad.link); });
    EXPECT_TRUE(cad.Db().Layers().Find(u"LK_TAG"_s)->off);

    prompts.WillAnswer(Answer::Yes);
    cad.InCommand([&] { TurnOnProductLayers(cad.link); });
    for (const QString& name : QStringList{u"0"_s} + kProductLayers)
        EXPECT_FALSE(cad.Db().Layers().Find(name)->off) << name.toStdString();
    EXPECT_TRUE(cad.printed.contains(u"Ok Done."_s));
}

TEST(ColourTable, TheSizesOfTheStandardStandInRowsOfFourWithTheirDots)
{
    TestCad cad;
    const UcPoint base{1000, 2000};
    cad.user.Click(base).Enter();
    cad.InCommand([&] { DrawColourTable(cad.link, u"철근 색상표"_s); });

    const auto texts = ShapesOf<drafter::Text>(cad);
    // One title and twelve sizes.
    ASSERT_EQ(texts.size(), 13u) << cad.printed.toStdString() << cad.user.Messages().join(u'|').toStdString();
    EXPECT_EQ(texts[0]->text, u"철근 규격별 색상"_s);
    EXPECT_DOUBLE_EQ(texts[0]->height, 350);
    // Justified at its left middle, 350 right and three rows and 1.25 title heights up.
    EXPECT_EQ(texts[0]->alignmentPoint, base + UcPoint(350, 3437.5));
    QStringList sizes;
    for (std::size_t i = 1; i < texts.size(); ++i)
        sizes.append(texts[i]->text);
    EXPECT_EQ(sizes.join(u' '), u"10 13 16 19 22 25 29 32 35 38 41 51"_s);
    // Cells are 1500 wide and 1000 high, with the size 500 in from the left at mid height. Rows
    // fill downwards from y 2500, below the title row.
    EXPECT_EQ(texts[1]->alignmentPoint, base + UcPoint(500, 2500));
    EXPECT_EQ(texts[5]->alignmentPoint, base + UcPoint(500, 1500)) << "the fifth size opens the second row";
    // The twelfth size has index 11, which is column 3 of the third row: x is 3 * 1500 + 500 =
    // 5000 and y is 500.
    EXPECT_EQ(texts[12]->alignmentPoint, base + UcPoint(3 * 1500 + 500, 500));

    // The frame of four columns and four rows, and the dot of D10 in its colour 600 right of its size.
    std::vector<UcPoint> corners;
    bool dotOfTen = false;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        const auto* polyline = cad.Db().FindShape<drafter::Polyline>(id);
        if (!polyline)
            continue;
        // Reading two vertices without a check relies on the table holding no shorter polyline.
        const UcPoint a = polyline->vertices[0].point;
        const UcPoint b = polyline->vertices[1].point;
        // A dot is told from the frame by its three vertices. The first two lie at opposite ends
        // of its diameter, so their middle is the centre: x 500 + 600 = 1100 for D10, with the
        // ends 200 apart.
        if (polyline->vertices.size() == 3 && (a + b) / 2 == base + UcPoint(1100, 2500))
            dotOfTen = std::abs(b.x - a.x) == 200 && cad.Db().Find(id)->properties.color == 30;
        else if (polyline->vertices.size() >= 4)
            for (const auto& vertex : polyline->vertices)
                corners.push_back(vertex.point);
    }
    EXPECT_TRUE(dotOfTen);
    ASSERT_FALSE(corners.empty());
    // The smallest sum of x and y picks the lower left corner and the largest the upper right,
    // which is 4 * 1500 by 4 * 1000 from the base.
    EXPECT_EQ(*std::ranges::min_element(corners, {}, [](const UcPoint& p) { return p.x + p.y; }), base);
    EXPECT_EQ(*std::ranges::max_element(corners, {}, [](const UcPoint& p) { return p.x + p.y; }),
              base + UcPoint(6000, 4000));
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"colour_table"_s));
    EXPECT_EQ(cad.Db().Groups().size(), 1u);
    const auto ids = cad.Db().GroupEntities(cad.Db().Groups().front());
    // With a single group, equal counts mean that no entity was left out of it.
    EXPECT_EQ(ids.size(), cad.Db().Entities().size()) << "all one group";
}

TEST(Arrow, TheFirstRunShowsTheTagScaleAndEnterAtTheThirdPointDrawsTwoPoints)
{
    // Remembered modes outlast a single TestCad, so a scale or mode set by another test could
    // change what the first run shows.
    ResetRememberedModes();
    TestCad cad;
    cad.user.Click({0, 0}).Click({1000, 0}).Enter();
    cad.InCommand([&] { DrawArrow(cad.link, 0); });
    const auto polylines = ShapesOf<drafter::Polyline>(cad);
    ASSERT_EQ(polylines.size(), 1u) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_EQ(polylines[0]->vertices.back().point, UcPoint(1000, 0));
    EXPECT_TRUE(ShapesOf<drafter::Line>(cad).empty()) << "the temporary line is gone";
    // A copy, because the reopened drawing has entities of its own and the pointers in polylines
    // no longer serve.
    const auto vertices = polylines[0]->vertices;
    cad.SaveAndReopen();
    ASSERT_EQ(ShapesOf<drafter::Polyline>(cad).size(), 1u) << "a saved and reopened drawing keeps the arrow";
    EXPECT_EQ(ShapesOf<drafter::Polyline>(cad)[0]->vertices, vertices);

    // Ends the next run at its first prompt, so it shows the bar without drawing anything.
    cad.user.Escape();
    cad.InCommand([&] {
        DrawArrow(cad.link, 0);
        // Checked inside the command, while its bar is still there. A failed assertion here leaves
        // only the lambda, not the test.
        ASSERT_NE(cad.Plugin().CommandBar().Bar(), nullptr);
        EXPECT_EQ(cad.Plugin().CommandBar().Bar()->Button(3)->text(), u"3. 축척설정 (100)"_s);
    });

    // The second item: an arrow along a polyline.
    cad.user.Click({0, 1000}).Click({3000, 1000}).Click({3000, 3000}).Click({5000, 3000}).Enter();
    cad.InCommand([&] { DrawArrow(cad.link, 2); });
    // The reopened arrow and the new one; the run ended by Escape added nothing.
    ASSERT_EQ(ShapesOf<drafter::Polyline>(cad).size(), 2u) << cad.user.Messages().join(u'|').toStdString();
    // No input is left over, so the command took the four points and the closing Enter.
    EXPECT_TRUE(cad.user.IsSpent());
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"arrows_in_host"_s));
}

TEST(ReviewBox, IsPlacedAsTheBlockOfItsDrawingAndTheStairSampleAtItsOwnSize)
{
    TestCad cad;
    cad.user.Click({1000, 1000}).Enter();
    cad.InCommand([&] { InsertReviewBox(cad.link, u"도면 검토박스"_s); });
    const auto inserts = ShapesOf<drafter::Insert>(cad);
    ASSERT_EQ(inserts.size(), 1u) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_EQ(inserts[0]->block, u"LKCHECK"_s);
    EXPECT_EQ(inserts[0]->scale.x, 1);

    cad.user.Click({20000, 0});
    cad.InCommand([&] { InsertStairBlock(cad.link); });
    // Fetched again because the second command added an insert. The review box stays first and the
    // stair block follows it.
    const auto both = ShapesOf<drafter::Insert>(cad);
    ASSERT_EQ(both.size(), 2u) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_EQ(both[1]->block, u"LKSTAIR"_s);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"review_box_and_stair"_s));
    EXPECT_EQ(both[1]->scale.x, 1);
}

} // namespace
} // namespace kestrane
