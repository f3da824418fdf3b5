#include "utilities/ui/boundary_commands.h"
#include "utilities/ui/dimension_restore_command.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

template <class Shape>
std::vector<const Shape*> ShapesOf(TestCad& cad)
{
    std::vector<const Shape*> found;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* shape = cad.Db().FindShape<Shape>(id))
            found.push_back(shape);
    return found;
}

struct ExplodedDimension : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;

    ExplodedDimension()
    {
        cad.Db().AddBlock(u"ARW"_s, {}, {drafter::Entity{drafter::Line{{-50, -20}, {0, 0}}}});
        cad.Add(drafter::Text{
            .text = u"1500"_s, .position = {650, 50}, .alignmentPoint = {650, 50}, .height = 250});
        cad.Add(drafter::Line{{0, 0}, {1500, 0}});
        cad.Add(drafter::Line{{0, -500}, {0, -20}});
        cad.Add(drafter::Line{{1500, -500}, {1500, -20}});
        cad.Add(drafter::Insert{.block = u"ARW"_s, .position = {0, 0}});
        cad.Add(drafter::Insert{.block = u"ARW"_s, .position = {1500, 0}});
    }

    void SelectAll() { cad.user.Click({-1000, -1000}).Click({2500, 1000}).Enter(); }
};

TEST_F(ExplodedDimension, BecomesOneDimensionAndItsPiecesGo)
{
    SelectAll();
    cad.InCommand([&] { RestoreDimensions(cad.link); });

    const auto dimensions = ShapesOf<drafter::Dimension>(cad);
    ASSERT_EQ(dimensions.size(), 1u) << cad.printed.toStdString() << prompts.Texts().join(u'|').toStdString();
    EXPECT_EQ(dimensions[0]->first, UcPoint(0, -500));
    EXPECT_EQ(dimensions[0]->second, UcPoint(1500, -500));
    EXPECT_NEAR(dimensions[0]->linePoint.y, 0, 1e-6);
    EXPECT_EQ(dimensions[0]->text, u"1500"_s);
    EXPECT_EQ(cad.Db().Entities().size(), 1u) << "the six pieces are gone";

    const drafter::Dimension restored = *dimensions[0];
    cad.SaveAndReopen();
    const auto reopened = ShapesOf<drafter::Dimension>(cad);
    ASSERT_EQ(reopened.size(), 1u) << "a saved and reopened drawing keeps the dimension";
    EXPECT_EQ(reopened[0]->first, restored.first);
    EXPECT_EQ(reopened[0]->second, restored.second);
    EXPECT_EQ(reopened[0]->linePoint, restored.linePoint);
    EXPECT_EQ(reopened[0]->text, restored.text);
}

TEST_F(ExplodedDimension, AMultiLineTextInTheSelectionChangesNothing)
{
    cad.Add(drafter::MText{.text = u"note"_s, .position = {0, 500}, .height = 100});
    const std::size_t before = cad.Db().Entities().size();
    SelectAll();
    cad.InCommand([&] { RestoreDimensions(cad.link); });
    EXPECT_EQ(cad.Db().Entities().size(), before);
    EXPECT_TRUE(prompts.Texts().contains(u"MTEXT가 존재합니다. Explode(해체)후 다시 하십시오."_s))
        << prompts.Texts().join(u'|').toStdString();
}

TEST_F(ExplodedDimension, ATextWithoutALineUnderItStays)
{
    const drafter::ObjectId alone = cad.Add(drafter::Text{
        .text = u"9"_s, .position = {5000, 5000}, .alignmentPoint = {5000, 5000}, .height = 250});
    cad.user.Click({4900, 4900}).Click({5500, 5500}).Enter();
    cad.InCommand([&] { RestoreDimensions(cad.link); });
    EXPECT_NE(cad.Db().Find(alone), nullptr);
    EXPECT_TRUE(ShapesOf<drafter::Dimension>(cad).empty());
}

TEST(BoundaryPolyline, EnterKeepsTheWidthATypedOneReplacesItAndEscapeErasesIt)
{
    struct Case {
        std::function<void(drafter::test::ScriptedInput&)> answer;
        std::optional<double> width;
    };
    const std::vector<Case> cases{
        {[](auto& user) { user.Enter(); }, 100.0},
        {[](auto& user) { user.Type(u"30"_s); }, 30.0},
        {[](auto& user) { user.Escape(); }, std::nullopt},
    };
    for (const Case& next : cases) {
        TestCad cad;
        cad.Add(drafter::Line{{0, 0}, {1000, 0}});
        cad.user.Click({500, 0}).Enter();
        next.answer(cad.user);
        cad.InCommand([&] { DrawBoundaryPolyline(cad.link, u"경계 폴리라인 작도"_s); });
        const auto polylines = ShapesOf<drafter::Polyline>(cad);
        SCOPED_TRACE(cad.user.Messages().join(u'|').toStdString());
        if (!next.width) {
            EXPECT_TRUE(polylines.empty());
            continue;
        }
        ASSERT_EQ(polylines.size(), 1u);
        EXPECT_DOUBLE_EQ(polylines[0]->constantWidth, *next.width);
    }
}

TEST(BoundaryAreaCopy, AnOpenPolylineIsAskedAgainAndTheBoundaryShowsAgainAfterTheCopy)
{
    TestCad cad;
    drafter::Polyline open;
    open.vertices = {{.point = {0, 2000}}, {.point = {1000, 2000}}, {.point = {1000, 3000}}};
    cad.Add(open);
    drafter::Polyline closed;
    closed.vertices = {{.point = {0, 0}},
                       {.point = {1000, 0}},
                       {.point = {1000, 1000}},
                       {.point = {0, 1000}},
                       {.point = {0, 0}}};
    const drafter::ObjectId boundary = cad.Add(closed);
    cad.Add(drafter::Circle{{500, 500}, 100});
    cad.user.Click({500, 2000}).Click({1000, 500}).Click({5000, 0});
    cad.InCommand([&] { BoundaryAreaCopy(cad.link, 2); });

    EXPECT_EQ(ShapesOf<drafter::Circle>(cad).size(), 2u) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_TRUE(cad.Db().Find(boundary)->properties.visible);
    for (const drafter::ObjectId id : cad.Db().Entities())
        EXPECT_NE(cad.Db().Find(id)->properties.color, 6) << "the temporary outline is gone";
}

} // namespace
} // namespace kestrane
