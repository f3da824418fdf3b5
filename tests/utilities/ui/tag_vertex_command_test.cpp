#include "utilities/ui/tag_vertex_command.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "tags/rebar_tag.h"
#include "tags/tag_leaders.h"
#include "utilities/remembered_modes.h"
#include "utilities/tag_vertices.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

constexpr int kAdd = 1;
constexpr int kDelete = 2;
const QString kTitle = u"태그정점 편집"_s;
/// A click lands on a whole pixel, one unit of the drawing.
constexpr double kClickSlack = 1;

/// A drawn single-bar tag whose line runs from its start near (500, 800) to its dot at the bar, (0, 0).
class TagVertexEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRememberedModes();
        UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeStraight, 5);
        bar.SetSegment(1, 6000);
        bar.SetMark(u"3"_s);
        UcSRebarTag tag(bar);
        ASSERT_NE(tag.BuildEntities({0, 0}, {500, 800}, {1500, 800}, 4, -1), nullptr);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
        UcEntList drawn = ReadKinds({EntKind::Insert, EntKind::LwPolyline});
        ASSERT_TRUE(cad.FromCommand([&] { return LinkTagXLines(cad.link, drawn); }));
        original = Line();
        const std::optional<TagLineAxis> read = ReadTagLineAxis(original.points);
        ASSERT_TRUE(read.has_value());
        axis = *read;
    }

    UcEntList ReadKinds(const EntKinds& kinds)
    {
        return cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, kinds, {.application = kTagApplication}); })
            .value_or(UcEntList());
    }
    UcEnt Line()
    {
        for (const UcEnt& ent : ReadKinds({EntKind::LwPolyline}))
            if (ent.points.GetCount() == kLeaderPointCount)
                return ent;
        return {};
    }
    /// The centres of the vertex dots in the drawing, in drawing order.
    std::vector<UcPoint> Dots()
    {
        std::vector<UcPoint> centers;
        for (const UcEnt& ent : ReadKinds({EntKind::LwPolyline}))
            if (ent.points.GetCount() != kLeaderPointCount && ent.points.GetCount() >= 8)
                centers.push_back(GetVertexDotCenter(ent.points));
        return centers;
    }
    /// `share` of the way from the start to the dot, `aside` to the left of the line.
    UcPoint Along(double share, double aside = 0) const
    {
        const UcPoint on = GetDivisionPoint(axis.start, axis.end, 1 / share);
        return GetPolarPoint(on, GetAngle(axis.start, axis.end) + kHalfPi, aside);
    }
    void Run(int item)
    {
        cad.InCommand([&] { TagVertexEdit(cad.link, item, kTitle); });
    }

    TestBuilding building;
    TestCad cad;
    UcEnt original;
    TagLineAxis axis;
};

TEST_F(TagVertexEditTest, AddingDotsTheFootAndLengthensTheLinePastItsEnd)
{
    const UcPoint beyond = Along(1.25, 40);
    cad.user.Click(original.points[0]).Click(Along(0.5, 40)).Click(beyond).Click(Along(0.01, 40)).Escape();
    Run(kAdd);
    const std::vector<UcPoint> dots = Dots();
    ASSERT_EQ(dots.size(), 2u) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_TRUE(IsSamePoint(dots[0], Along(0.5), kClickSlack));
    EXPECT_TRUE(IsSamePoint(dots[1], Along(1.25), kClickSlack));
    const UcEnt line = Line();
    const std::optional<TagLineAxis> lengthened = ReadTagLineAxis(line.points);
    ASSERT_TRUE(lengthened.has_value());
    EXPECT_TRUE(IsSamePoint(lengthened->start, axis.start, 1e-4));
    EXPECT_TRUE(IsSamePoint(lengthened->end, Along(1.25), kClickSlack));
    EXPECT_NEAR(lengthened->dotSize, axis.dotSize, 1e-4);
    EXPECT_EQ(line.color, original.color) << "the edit colour is taken off again";
    EXPECT_EQ(GetRememberedMode(719), kAdd);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"tag_vertices_in_host"_s));
}

TEST_F(TagVertexEditTest, DeletingTheEndShortensToTheLastVertexButNeverBelowTwo)
{
    cad.user.Click(original.points[0]).Click(Along(0.5, 40)).Escape();
    Run(kAdd);
    ASSERT_EQ(Dots().size(), 1u);

    // Three vertices: the end goes and the line ends at the middle one.
    cad.user.Click(original.points[0]).Click(axis.end).Escape();
    Run(kDelete);
    std::optional<TagLineAxis> shortened = ReadTagLineAxis(Line().points);
    ASSERT_TRUE(shortened.has_value());
    EXPECT_TRUE(IsSamePoint(shortened->end, Along(0.5), kClickSlack));
    EXPECT_EQ(GetRememberedMode(719), kDelete);

    // Two vertices: the end stays, and the dot drawn there goes.
    const UcPoint end = shortened->end;
    cad.user.Click(original.points[0]).Click(end).Escape();
    Run(0);
    shortened = ReadTagLineAxis(Line().points);
    ASSERT_TRUE(shortened.has_value());
    EXPECT_TRUE(IsSamePoint(shortened->end, end, kClickSlack));
    EXPECT_TRUE(Dots().empty());
}

TEST(TagVertices, CloseAndOffLinePointsAreNoVerticesAndTheListRunsFromTheStart)
{
    const TagLineAxis axis{{0, 0}, {1000, 0}, 50};
    const std::vector<UcPoint> centers{{600, 0}, {605, 0}, {300, 0}, {400, 5}};
    TagVertexList list(axis, centers);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_DOUBLE_EQ(list.GetPoints()[1].x, 300);
    EXPECT_DOUBLE_EQ(list.GetPoints()[2].x, 600);
    EXPECT_FALSE(list.Add({995, 0}));
    EXPECT_TRUE(list.Add({800, 0}));
    EXPECT_DOUBLE_EQ(list.GetLast().x, 1000);

    struct Case {
        UcPoint point;
        VertexAddition action;
    };
    for (const Case& c : {Case{{-100, 30}, VertexAddition::Ignored}, Case{{20, 30}, VertexAddition::Ignored},
                          Case{{980, 30}, VertexAddition::Ignored}, Case{{500, 30}, VertexAddition::Inside},
                          Case{{1100, -30}, VertexAddition::Lengthens}})
        EXPECT_EQ(PlanVertexAdd(axis, c.point).action, c.action) << c.point.x;
    EXPECT_EQ(PlanVertexDelete(axis, {10, 0}), VertexDeletion::Ignored);
    EXPECT_EQ(PlanVertexDelete(axis, {990, 0}), VertexDeletion::EndVertex);
    EXPECT_EQ(PlanVertexDelete(axis, {500, 0}), VertexDeletion::Dot);
}

} // namespace
} // namespace kestrane
