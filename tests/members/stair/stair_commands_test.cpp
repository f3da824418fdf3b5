/*
 * Drives the stair commands with queued clicks, typed options and Enter, and checks the stair or
 * rebar they return. The drawing tests fill cad.user first and then run the command, which
 * consumes the input in order, so the queue must match the prompts. A flight takes four picks: the
 * two ends of its start line, a point on its end line and one on the far edge of its landing.
 * Temporary hatches and previews go into the same drawing, which is why entity counts are compared
 * before and after. Later tests carry the stairs on into rebar generation.
 */
#include "geometry/angles.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_fixture.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The sample stairwell drawn by hand: flight 0 from x 1200 to 3600 with its landing to x 5000, flight 1
/// back from x 3600 to 1200 with its landing to x 0.
void PickSampleFlights(test::TestCad& cad)
{
    cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    cad.user.Click({3600, 1500}).Click({3600, 2800}).Click({1200, 2000}).Click({0, 2000});
}

struct Box {
    // The limits start inverted so that the first point sets all four; a box of no points stays
    // inverted.
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
};

Box BoxOf(const PointList& points)
{
    Box box;
    for (const UcPoint& p : points) {
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

class StairCommands : public ::testing::Test {
protected:
    StairSite fixture;
    ScriptedPrompts prompts;
    test::TestCad cad;

    std::size_t EntityCount() const { return cad.Db().Entities().size(); }

    std::unique_ptr<QoStair> Create(StairType type = StairType::Unchosen)
    {
        // The command runs inside the test drawing's command context and reads the input already
        // queued, so a test must queue its picks before calling this.
        return cad.FromCommand([&] {
            return CreateStairFromDrawing(cad.link, MakeStairScratch(StairSite::kFloor, type),
                                          StairSite::kFloor);
        });
    }
};

TEST_F(StairCommands, AReturnStairIsPickedFlightByFlightAndItsLandingsComeFromTheStairwell)
{
    const std::size_t before = EntityCount();
    PickSampleFlights(cad);
    // The option i lets the mark be typed, and the four Enters accept what the remaining prompts
    // propose.
    cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
    const std::unique_ptr<QoStair> stair = Create();
    ASSERT_TRUE(stair);
    EXPECT_EQ(stair->GetStairType(), StairType::A);
    EXPECT_EQ(stair->GetName(), u"ST1"_s);
    EXPECT_EQ(stair->GetFloor(), StairSite::kFloor);
    EXPECT_EQ(stair->stepCount, (std::array{9, 9})) << "17 raised to 18 for equal runs";
    // Half of the 18 risers belong to each flight: 9 of 3000 / 18 = 166.67 reach 1500. Nine risers
    // leave eight treads, so the run of 2400 gives 2400 / 8 = 300.
    EXPECT_EQ(stair->landingLevel, 1500);
    EXPECT_NEAR(stair->GetRiserHeight(0), 166.67, 0.01);
    EXPECT_NEAR(stair->GetTreadLength(0), 300, 1e-6);
    EXPECT_EQ(stair->GetFlightWidth(0), 1300);
    EXPECT_EQ(stair->GetFlightWidth(1), 1300);
    // The floor landing was picked by a single point at x 0, yet it has to span both flights and
    // the well between them, up to y 2800.
    const Box start = BoxOf(stair->landings[0]);
    EXPECT_NEAR(start.minX, 0, 1e-6);
    EXPECT_NEAR(start.maxX, 1200, 1e-6);
    EXPECT_NEAR(start.maxY, 2800, 1e-6);
    const Box upper = BoxOf(stair->landings[1]);
    EXPECT_NEAR(upper.minX, 3600, 1e-6);
    EXPECT_NEAR(upper.maxX, 5000, 1e-6);
    EXPECT_NEAR(upper.minY, 0, 1e-6);
    EXPECT_NEAR(upper.maxY, 2800, 1e-6);
    EXPECT_EQ(EntityCount(), before) << "the hatches and previews are erased";
}

TEST_F(StairCommands, UnequalRunsShareTheStepsAndTheLandingLevel)
{
    cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3200, 650}).Click({5000, 650});
    cad.user.Click({3200, 1500}).Click({3200, 2800}).Click({2200, 2000}).Click({0, 2000});
    cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
    const std::unique_ptr<QoStair> stair = Create();
    ASSERT_TRUE(stair);
    // The runs are 2000 and 1000. Eleven risers leave 10 treads and six leave 5, so the treads are
    // 200 on both flights. The landing level divides the storey of 3000 as the runs do, 2 to 1,
    // which gives 2000 and not the 1941 that 11 of 17 equal risers would reach.
    EXPECT_EQ(stair->stepCount, (std::array{11, 6}));
    EXPECT_EQ(stair->landingLevel, 2000);
}

TEST_F(StairCommands, AMarkWithoutATypeIsAskedAgain)
{
    PickSampleFlights(cad);
    // ST9 has no schedule entry, so the command reports it once and returns to the mark prompt,
    // where i has to be given again before ST1.
    cad.user.Type(u"i"_s).Type(u"ST9"_s).Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
    const std::unique_ptr<QoStair> stair = Create();
    ASSERT_TRUE(stair);
    EXPECT_EQ(stair->GetName(), u"ST1"_s);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"ST9"_s));
}

TEST_F(StairCommands, EscapeAtEveryPromptMakesNoMemberAndLeavesNothingDrawn)
{
    const std::vector<UcPoint> clicks = {{1200, 0},    {1200, 1300}, {3600, 650},  {5000, 650},
                                         {3600, 1500}, {3600, 2800}, {1200, 2000}, {0, 2000}};
    // Eight picks and the five prompts after them. The loop answers 0 to 12 of these and escapes
    // at the next, so each prompt is left once.
    constexpr int kPrompts = 13;
    const std::size_t before = EntityCount();
    for (int answered = 0; answered < kPrompts; ++answered) {
        SCOPED_TRACE(answered);
        for (int i = 0; i < answered; ++i) {
            // Past the eight picks, Enter takes the proposal of each later prompt, the mark
            // included.
            if (i < static_cast<int>(clicks.size()))
                cad.user.Click(clicks[static_cast<std::size_t>(i)]);
            else
                cad.user.Enter();
        }
        cad.user.Escape();
        EXPECT_FALSE(Create());
        EXPECT_EQ(EntityCount(), before);
    }
}

TEST_F(StairCommands, FlightsAtRightAnglesMakeNoReturnStairAndSaySo)
{
    cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    // The start line of this flight runs along x, while that of flight 0 runs along y. The command
    // gives up after the picks, so no mark or Enter is queued; the message is recognised by the
    // Korean word for parallel.
    cad.user.Click({3600, 1500}).Click({4900, 1500}).Click({4200, 3900}).Click({4200, 5000});
    EXPECT_FALSE(Create());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"평행"_s));
}

/// The sample stairwell's picks, turned by `degrees` round the origin, moved by `shift` and, with a `grid`,
/// rounded to it as the coordinates of a drawn plan are.
std::vector<UcPoint> Placed(std::vector<UcPoint> picks, double degrees, const UcPoint& shift = {},
                            double grid = 0)
{
    const double c = std::cos(degrees * kDegree);
    const double s = std::sin(degrees * kDegree);
    for (UcPoint& p : picks) {
        // Both coordinates are computed from the old point before it is assigned; setting x first
        // would feed the turned x into y. Rounding to the grid comes last, so that it disturbs the
        // turned and moved point as a drawn plan would.
        p = {p.x * c - p.y * s + shift.x, p.x * s + p.y * c + shift.y};
        if (grid > 0)
            p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid};
    }
    return picks;
}

TEST_F(StairCommands, ParallelFlightsMakeAReturnStairHoweverTheirLinesArePicked)
{
    // Flight 0's start line, its end line's drop and its landing; then flight 1's.
    const std::vector<UcPoint> sample = {{1200, 0},    {1200, 1300}, {3600, 650},  {5000, 650},
                                         {3600, 1500}, {3600, 2800}, {1200, 2000}, {0, 2000}};
    // Copies the sample picks and replaces those at the given indices. Indices 0 and 1 are the
    // ends of flight 0's start line, 4 and 5 those of flight 1's.
    const auto with = [&](std::initializer_list<std::pair<std::size_t, UcPoint>> changes) {
        std::vector<UcPoint> picks = sample;
        for (const auto& [index, point] : changes)
            picks[index] = point;
        return picks;
    };
    // 1,300 long, its far end 1.1 mm aside is 0.05 degrees off flight 0, 4.5 mm aside 0.2 degrees.
    const struct {
        const char* name;
        std::vector<UcPoint> picks;
        bool made;
    } cases[] = {
        {"as drawn", sample, true},
        {"flight 1's start line from its other end", with({{4, {3600, 2800}}, {5, {3600, 1500}}}), true},
        {"flight 0's start line from its other end", with({{0, {1200, 1300}}, {1, {1200, 0}}}), true},
        {"both from their other ends",
         with({{0, {1200, 1300}}, {1, {1200, 0}}, {4, {3600, 2800}}, {5, {3600, 1500}}}), true},
        {"turned a quarter far from the origin", Placed(sample, 90, {1.2e6, -3.4e6}), true},
        {"turned 30 degrees far away, on whole millimetres", Placed(sample, 30, {5e5, 7e5}, 1), true},
        {"flight 1 a twentieth of a degree off", with({{5, {3601.1, 2800}}}), true},
        {"flight 1 a fifth of a degree off", with({{5, {3604.5, 2800}}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const UcPoint& p : c.picks)
            cad.user.Click(p);
        // A refused pair of flights ends the command after its eight picks. Answers queued for it
        // would stay behind and upset the next case.
        if (c.made)
            cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
        // The messages pile up over the cases, so each case is judged by how many it adds: none
        // when the stair is made, one when it is refused.
        const std::size_t told = prompts.Messages().size();
        const std::unique_ptr<QoStair> stair = Create();
        EXPECT_EQ(stair != nullptr, c.made);
        EXPECT_EQ(prompts.Messages().size(), told + (c.made ? 0 : 1));
        if (stair) {
            EXPECT_EQ(stair->GetFlightWidth(0), 1300);
            EXPECT_EQ(stair->GetFlightWidth(1), 1300);
        }
    }
}

TEST_F(StairCommands, AStartLineClickedTwiceOnOnePointAsksForItsEndAgain)
{
    // The repeated click would give a start line of no length. It is passed over without a
    // message, and the third click becomes the line's other end, so each flight takes five clicks
    // here.
    cad.user.Click({1200, 0}).Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    cad.user.Click({3600, 1500}).Click({3600, 1500}).Click({3600, 2800}).Click({1200, 2000}).Click({0, 2000});
    cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
    const std::unique_ptr<QoStair> stair = Create();
    ASSERT_TRUE(stair);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(stair->GetFlightWidth(0), 1300);
    EXPECT_EQ(stair->GetFlightWidth(1), 1300);
}

TEST_F(StairCommands, ThePickedFlightAndItsLandingShowInTwoColoursUntilTheStairIsMade)
{
    constexpr int kFlightColour = 251;
    constexpr int kLandingColour = 252;
    // A multiset keeps repeats, so two hatches of the same colour, or a third hatch, would fail
    // the comparison.
    std::multiset<int> shown;
    const auto hatchColours = [&] {
        for (const drafter::ObjectId id : cad.Db().Entities())
            if (const drafter::Entity* entity = cad.Db().Find(id); entity && entity->As<drafter::Hatch>())
                shown.insert(entity->properties.color);
    };
    const std::size_t before = EntityCount();
    cad.user.Type(u"2."_s).Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    // The colours are gathered between the fourth pick and the first Enter, while the command is
    // still running; once it returns the hatches are gone.
    cad.user.Do(hatchColours).Enter().Enter().Enter();
    std::unique_ptr<QoStair> scratch = MakeStairScratch(StairSite::kFloor);
    scratch->SetName(u"ST1"_s);
    const std::unique_ptr<QoStair> stair = cad.FromCommand(
        [&] { return CreateStairFromDrawing(cad.link, std::move(scratch), StairSite::kFloor); });
    ASSERT_TRUE(stair);
    EXPECT_EQ(shown, (std::multiset{kFlightColour, kLandingColour})) << "the host keeps both colours apart";
    EXPECT_EQ(EntityCount(), before) << "and erases both";
}

TEST_F(StairCommands, TheSecondTypeAskedAtTheFirstPickTakesOneFlightAndItsLanding)
{
    // Typing 2. at the first prompt switches to the one-flight type, so four picks complete the
    // geometry. The scratch stair already has its mark, and no mark is typed.
    cad.user.Type(u"2."_s).Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    cad.user.Enter();
    std::unique_ptr<QoStair> scratch = MakeStairScratch(StairSite::kFloor);
    scratch->SetName(u"ST1"_s);
    const std::unique_ptr<QoStair> stair = cad.FromCommand(
        [&] { return CreateStairFromDrawing(cad.link, std::move(scratch), StairSite::kFloor); });
    ASSERT_TRUE(stair);
    EXPECT_EQ(stair->GetStairType(), StairType::B);
    EXPECT_TRUE(stair->landings[0].IsEmpty()) << "no second flight, no landing of it";
    EXPECT_NEAR(BoxOf(stair->landings[1]).maxX, 5000, 1e-6);
}

/// The slab plan's return stair picked as a user picks it, with its mark and the proposed steps taken.
void PickSlabPlanFlights(test::TestCad& cad, bool turnsLeft)
{
    for (const UcPoint& p : StairSite::SlabPlanPicks(turnsLeft))
        cad.user.Click(p);
    cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
}

/// The kind and the length of every bar of a stair's rebar, by layer, section and group.
std::vector<std::tuple<int, int, int, int, int>> BarShapes(const RbStair& rebar)
{
    // Groups stand in pairs, the concrete outline at an even index and its bars at the next, so g
    // runs over 1, 3, 5. The fixed order of layer, section, group and bar lets two results be
    // compared directly.
    std::vector<std::tuple<int, int, int, int, int>> shapes;
    for (int layer = 0; layer < 2; ++layer)
        for (int section = 0; section < 4; ++section)
            for (int g = 1; g < rebar.barGroups[layer][section].GetCount(); g += 2)
                for (const StairBar& bar : rebar.barGroups[layer][section][g].bars)
                    shapes.emplace_back(layer, section, g, bar.barKind, RbStair::GetBarLength(bar));
    return shapes;
}

TEST_F(StairCommands, AReturnStairTurningEitherWayGetsItsLandingsFromTheWholeStairwellAndTheSameBars)
{
    std::vector<std::tuple<int, int, int, int, int>> shapes[2];
    for (const bool turnsLeft : {false, true}) {
        SCOPED_TRACE(turnsLeft ? "turning left" : "turning right");
        PickSlabPlanFlights(cad, turnsLeft);
        const std::unique_ptr<QoStair> stair = Create();
        ASSERT_TRUE(stair);
        // The picks as given put the down flight to the right of the up one, and mirroring them
        // swaps the turn.
        EXPECT_EQ(stair->TurnsRight(), !turnsLeft);
        EXPECT_TRUE(stair->GetReadNotice().isEmpty());
        // The stairwell is the enclosure, 23,600 to 26,200 either way; not the well between the flights.
        const Box floorLanding = BoxOf(stair->landings[0]);
        const Box upperLanding = BoxOf(stair->landings[1]);
        for (const Box& box : {floorLanding, upperLanding}) {
            EXPECT_NEAR(box.minX, 23600, 1e-6);
            EXPECT_NEAR(box.maxX, 26200, 1e-6);
        }
        EXPECT_NEAR(floorLanding.minY, -1400, 1e-6);
        EXPECT_NEAR(floorLanding.maxY, 0, 1e-6);
        EXPECT_NEAR(upperLanding.minY, 3000, 1e-6);
        EXPECT_NEAR(upperLanding.maxY, 4400, 1e-6);
        // The floor receives a copy of the picked stair, and the rebar has to be attached to that
        // copy, not to the one the command returned.
        QoStair& member = fixture.AddStair(*stair);
        RbStair& rebar = fixture.AddStairRebar(member);
        rebar.GenerateBars();
        // Sections 1 and 3 are the landings; 0 and 2 are the flights.
        for (const int landing : {1, 3}) {
            const StairBarGroupList& list = rebar.barGroups[0][landing];
            ASSERT_EQ(list.GetCount(), 2) << "landing section " << landing;
            ASSERT_EQ(list[1].bars.GetCount(), 2);
            EXPECT_EQ(list[1].bars[0].barKind, stair_bar_kind::kLandingStart);
            EXPECT_EQ(list[1].bars[1].barKind, stair_bar_kind::kLandingEnd);
            // Across the 2,600 between the outer walls, lapped by lap length 3 over the first flight.
            EXPECT_EQ(RbStair::GetBarLength(list[1].bars[0]) + RbStair::GetBarLength(list[1].bars[1]),
                      2 * 160 + 2 * 100 + 2600 + 700);
        }
        shapes[turnsLeft ? 1 : 0] = BarShapes(rebar);
    }
    EXPECT_EQ(shapes[0], shapes[1]) << "a stair and its mirror image hold the same bars";
}

TEST(StairSample, IsOneFlightFromX100To2430OfTheSampleStoreyHeight)
{
    StairSite fixture;
    QoStair sample;
    // The sample is built without a site's floor or schedule: the floor stays 0 and the storey
    // height comes from the class constant. The run is 2430 - 100 = 2330.
    sample.MakeSample(StairType::B);
    EXPECT_EQ(sample.GetStairType(), StairType::B);
    EXPECT_EQ(sample.GetFloor(), 0);
    EXPECT_EQ(sample.storeyHeight, QoStair::kSampleStoreyHeight);
    EXPECT_EQ(sample.GetFlightWidth(0), 1350);
    EXPECT_NEAR(sample.GetFlightRun(0), 2330, 1e-6);
    EXPECT_GT(sample.GetStepCount(0), 0);
}

TEST_F(StairCommands, TheRebarCommandMakesOneObjectForEachStairOrNone)
{
    QoStair& first = fixture.AddStair(StairSite::SampleStair());
    QoStair& second = fixture.AddStair(StairSite::SampleStair());
    QoStair& third = fixture.AddStair(StairSite::SampleStair());
    std::vector<QoObject*> members = {&first, &second, &third};
    const std::vector<std::unique_ptr<RbStair>> made = CreateStairRebar(members);
    ASSERT_EQ(made.size(), 3u);
    // The results follow the order of the members, so index 1 belongs to the second stair.
    EXPECT_EQ(made[1]->GetMember(0), &second);
    EXPECT_EQ(made[0]->lapLength1, 700);
    EXPECT_EQ(made[0]->barGroups[0][0].GetCount(), 2) << "one outline group and one bar group";

    // One stair whose mark has no type empties the whole result, even though the other two could
    // have been reinforced. A caller therefore gets an object for each stair or none at all.
    second.SetName(u"ST9"_s);
    EXPECT_TRUE(CreateStairRebar(members).empty());
    EXPECT_TRUE(CreateStairRebar({}).empty());
}

} // namespace
} // namespace kestrane
