// Ramps picked in the drawing through the host and the plug-in, and the ramp rebar command.
#include "members/ramp/ramp_commands.h"
#include "members/ramp/ramp_fixture.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Replays scripted clicks against four lines drawn in a test host and checks the ramp that comes
// back, or the refusal. The two sides lie at y ±2500 and the lines across them at x 0 and x 4000.
// A test queues its input on the host's user first and then runs the command, which uses it up
// prompt by prompt, while the prompts object gathers the messages. The last test goes without the
// host and hands ramps straight to the rebar command.
struct RampPicks : testing::Test {
    RampSite site;
    ScriptedPrompts prompts;
    test::TestCad cad;

    RampPicks()
    {
        cad.Add(drafter::Line{{0, 2500, 0}, {4000, 2500, 0}});
        // Drawn the other way round.
        cad.Add(drafter::Line{{4000, -2500, 0}, {0, -2500, 0}});
        cad.Add(drafter::Line{{0, 2500, 0}, {0, -2500, 0}});
        cad.Add(drafter::Line{{4000, 2500, 0}, {4000, -2500, 0}});
    }

    // The command runs to its end inside this call, so its clicks have to be queued before. A null
    // result means it was cancelled or refused.
    std::unique_ptr<QoRamp> Pick() { return cad.FromCommand([&] { return CreateRampFromDrawing(cad.link, RampSite::kFloor); }); }
};

TEST_F(RampPicks, TwoSidesAndTheStartLineMakeARampRisingFromThatLine)
{
    struct Case {
        UcPoint start;
        double level;
    };
    // The start line at x 0, then the one at x 4000, which turns the faces round.
    for (const Case c : {Case{{0, 1000}, 0}, Case{{4000, 1000}, 3000}}) {
        // A side line is no end line: asked again.
        cad.user.Click({2000, 2500}).Enter().Click({2000, -2500}).Enter().Click({3000, 2500}).Click(c.start).Enter();
        const std::unique_ptr<QoRamp> ramp = Pick();
        ASSERT_TRUE(ramp) << c.start.x;
        // No mark was typed: the Enter after the start line leaves R1, the type that the site
        // adds.
        EXPECT_EQ(ramp->GetName(), u"R1"_s);
        EXPECT_EQ(ramp->GetFloor(), RampSite::kFloor);
        EXPECT_EQ(std::vector<int>(ramp->stations.begin(), ramp->stations.end()), (std::vector<int>{0, 4000}));
        const BulgePolyline centre = ramp->GetFacePoints(RampFace::Centre);
        // The distance counts from the path's own start. Started at x 4000, the origin is 4000
        // along the way up and so at 3000.
        EXPECT_DOUBLE_EQ(ramp->GetLevelAt(GetDistance(centre.points[0], {0, 0})), c.level) << c.start.x;
        // Face 1 on the left of the way up.
        const UcPoint up = centre.points[1] - centre.points[0];
        const UcPoint across = ramp->faces.first.start - centre.points[0];
        // A positive cross product puts face 1 to the left. Going up towards x 0, up is (-4000,
        // 0), so face 1 has to be the side at y -2500.
        EXPECT_GT(up.x * across.y - up.y * across.x, 0);
    }
}

TEST_F(RampPicks, CancellingAtEachPromptMakesNoRampAndAMarkWithoutATypeIsAskedAgain)
{
    // The four scripts end in Escape one prompt later each time: first side, second side, start
    // line, mark.
    cad.user.Escape();
    EXPECT_FALSE(Pick());
    cad.user.Click({2000, 2500}).Enter().Escape();
    EXPECT_FALSE(Pick());
    cad.user.Click({2000, 2500}).Enter().Click({2000, -2500}).Enter().Escape();
    EXPECT_FALSE(Pick());
    cad.user.Click({2000, 2500}).Enter().Click({2000, -2500}).Enter().Click({0, 1000}).Type(u"i"_s).Type(u"R9"_s).Escape();
    EXPECT_FALSE(Pick());
    // The one message is about R9, so the three cancellations before it said nothing.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"R9"_s));
}

TEST_F(RampPicks, SidesThatAreNotParallelAreRefusedWithAMessage)
{
    // At x 2000 this line is at y -2250, so the second click meets it and not the side at y -2500.
    cad.Add(drafter::Line{{0, -2500, 0}, {4000, -2000, 0}});
    cad.user.Click({2000, 2500}).Enter().Click({2000, -2250}).Enter().Click({0, 1000});
    EXPECT_FALSE(Pick());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"경사로 생성에 실패했습니다. - 폴리라인을 다시 정의하십시오."_s);
}

TEST(RampRebarCommand, ARampWithoutItsTypeKeepsNoObjectOfTheCommand)
{
    RampSite site;
    QoRamp& first = site.AddRamp();
    QoRamp& second = site.AddRamp();
    QoRamp& third = site.AddRamp();
    EXPECT_EQ(MakeRampRebar(MemberList{&first, &second, &third}).size(), 3u);
    second.SetName(u"R9"_s);
    // One ramp without a type empties the whole result: the objects for the first and third ramps
    // go as well.
    EXPECT_TRUE(MakeRampRebar(MemberList{&first, &second, &third}).empty());
    EXPECT_TRUE(MakeRampRebar(MemberList{}).empty());
    const std::vector<std::unique_ptr<RbRamp>> made = MakeRampRebar(MemberList{&first});
    ASSERT_EQ(made.size(), 1u);
    // Nothing here calls Regenerate, so the command itself has laid the bars.
    EXPECT_EQ(made[0]->barGroups[0][0].GetCount(), 1) << "laid at once";
    EXPECT_EQ(made[0]->GetFirstMember(), &first);
}

} // namespace
} // namespace kestrane
