/*
 * Drives the stair commands' prompts with scripted input and checks what they return, store and
 * print. Clicks and typed answers are queued on the test CAD's user first; the command then runs
 * inside FromCommand and takes them in order, so the queue must match the order of the questions.
 * Messages are read back from ScriptedPrompts, command line text from cad.printed.
 */
#include "members/stair/landing_point_pick.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_fixture.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(StairPrompts, APointOffTheLandingIsRefusedUntilOneOnItsOutlineIsGiven)
{
    StairSite fixture;
    const QoStair stair = StairSite::SampleStair();
    ScriptedPrompts prompts;
    test::TestCad cad;
    // The first click lies inside the landing, 1000 from its edge at y 0; the second lies on that
    // edge.
    cad.user.Click({4000, 1000}).Click({4300, 0});
    const std::optional<UcPoint> picked = cad.FromCommand(
        [&] { return PickPointOnLandingOutline(cad.link, stair.landings[1], std::nullopt, 10); });
    ASSERT_TRUE(picked);
    EXPECT_NEAR(picked->x, 4300, 1e-6);
    EXPECT_NEAR(picked->y, 0, 1e-6);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"계단참 외곽라인 위의 점으로 입력해야합니다."_s);
    cad.user.Escape();
    // Escape gives no point, even though (4300, 0) was handed in.
    EXPECT_FALSE(cad.FromCommand(
        [&] { return PickPointOnLandingOutline(cad.link, stair.landings[1], UcPoint(4300, 0), 10); }));
}

TEST(StairPrompts, TheStepsAreAskedWithTheSharedOutCountsAndTheLevelsProposed)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    // With the counts cleared, the 9 expected below can only come from the proposal that the first
    // Enter accepts.
    stair.stepCount = {0, 0};
    test::TestCad cad;
    cad.user.Enter().Type(u"10"_s).Type(u"3200"_s).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return stair.AskStepCounts(cad.link); }));
    EXPECT_EQ(stair.stepCount, (std::array{9, 10}));
    EXPECT_EQ(stair.storeyHeight, 3200);
    EXPECT_EQ(stair.landingLevel, 1500) << "not worked out again from the new storey height";
    // One answer is accepted before Escape, so cancelling partway also makes the whole call fail.
    cad.user.Enter().Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return stair.AskStepCounts(cad.link); }));
}

TEST(StairPrompts, EachPickOfTheFlightsIsAskedOnALineOfItsOwn)
{
    StairSite fixture;
    ScriptedPrompts prompts;
    test::TestCad cad;
    cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    cad.user.Click({3600, 1500}).Click({3600, 2800}).Click({1200, 2000}).Click({0, 2000});
    cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
    ASSERT_TRUE(cad.FromCommand([&] {
        return CreateStairFromDrawing(cad.link, MakeStairScratch(StairSite::kFloor, StairType::Unchosen),
                                      StairSite::kFloor);
    }));
    // The filters count lines, not occurrences: two prompts run together on one line would count
    // once and fail the check for 2.
    const QStringList lines = cad.printed.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(u">> 시작점을 입력하십시오."_s).size(), 2) << cad.printed.toStdString();
    EXPECT_EQ(lines.filter(u">> 다음점을 입력하십시오."_s).size(), 2) << cad.printed.toStdString();
    for (const QString& line : lines)
        EXPECT_NE(line.trimmed(), u">>"_s) << "a prompt's mark on a line of its own:\n" << cad.printed.toStdString();
}

} // namespace
} // namespace kestrane
