/*
 * Checks how a stair's rebar object takes its defaults, laps and wall settings, and how text
 * written under a setting code reaches them. Each rebar object starts from InitFromStairType,
 * which looks up the schedule entry named by the stair's mark; the tests then write through
 * SetSettingText or the fields and read back the text, the field or the derived length. The last
 * test edits the schedule entry itself, which the rebar object consults again on each question.
 */
#include "members/stair/stair_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
namespace code = stair_setting;

// The members are built in the order they stand: the site registers type ST1, the stair is added
// to its floor, and only then can the rebar object look up that type. Reordering them would bind
// the references to objects not yet built.
struct StairSettings : testing::Test {
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
};

TEST_F(StairSettings, ANewObjectTakesTheDefaultsAndItsLapsFromTheStandardTablesOnTheModule)
{
    EXPECT_EQ(rebar.wallThickness, (std::array{200, 200, 200, 200, 200, 200}));
    EXPECT_EQ(rebar.wallEndClearance, (std::array{100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(rebar.wallEndAnchor, (std::array{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rebar.stairCover, 50);
    EXPECT_EQ(rebar.bottomClearance, 200);
    EXPECT_EQ(rebar.stepLegLength1, 500);
    EXPECT_EQ(rebar.stepLegLength2, 300);
    // D13 laps 662 and hooks 210 in SD400 at Fck 24, ordered at the next 000, 300, 500 or 700.
    EXPECT_EQ(rebar.lapLength1, 700);
    EXPECT_EQ(rebar.lapLength2, 300);
    EXPECT_EQ(rebar.lapLength3, 700);
    EXPECT_EQ(rebar.GetHookLength(13), 160);
    EXPECT_EQ(rebar.GetNeckAnchorLength(13), 300);
}

TEST(StairLaps, EachDiameterTakesItsTableLapRoundedUpOnTheModule)
{
    struct Case {
        int diameter;
        int tableLap;
        int lap;
        int hookLap;
    };
    // 0.6 db fy / sqrt(fck), times 0.8 up to D19, times 1.3 for the lap; the hooks ordered the same way.
    const Case cases[] = {{10, 510, 700, 300}, {16, 815, 1000, 300}, {19, 967, 1000, 500}, {22, 1401, 1500, 500}};
    // Each case gets a site of its own, with a type ST2 that carries the case's diameter in both
    // bar sets. Laps 1 and 3 therefore come out alike.
    for (const Case& c : cases) {
        StairSite site;
        site.AddStairType(u"ST2"_s, c.diameter);
        QoStair sample = StairSite::SampleStair();
        sample.SetName(u"ST2"_s);
        const RbStair& rebar = site.AddStairRebar(site.AddStair(sample));
        // The settings return the unrounded table lap, and the rebar object raises it to the next
        // length ending in 000, 300, 500 or 700. So 510 passes 500 and becomes 700, 815 becomes
        // 1000 and 1401 becomes 1500.
        EXPECT_EQ(site.Settings().SelectBarLapLength(MemberKind::Stair, {kGradeSD400, c.diameter}, false, 24),
                  c.tableLap);
        EXPECT_EQ(rebar.lapLength1, c.lap) << c.diameter;
        EXPECT_EQ(rebar.lapLength3, c.lap) << c.diameter;
        EXPECT_EQ(rebar.lapLength2, c.hookLap) << c.diameter;
    }
}

TEST_F(StairSettings, AStairWithoutItsTypeGetsNoObject)
{
    QoStair other = StairSite::SampleStair();
    other.SetName(u"ST9"_s);
    RbStair object;
    // No schedule entry bears ST9, so the call reports failure and leaves stairType null.
    // GetBarSpec must still answer on such an object, here with D13 and a spacing of 200.
    EXPECT_FALSE(object.InitFromStairType(other));
    EXPECT_EQ(object.stairType, nullptr);
    EXPECT_EQ(object.GetBarSpec(StairBarSet::First, 1, true).diameter, 13);
    EXPECT_EQ(object.GetBarSpec(StairBarSet::Second, 0, false).spacing, 200);
}

TEST_F(StairSettings, TheFirstCodeOfAWallSettingCoversWallsZeroToThree)
{
    // A stored thickness of 0 stands for Auto: the text shows the word, while GetWallThickness
    // resolves it to 200.
    rebar.wallThickness = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rebar.GetSettingText(code::kWallThickness), u"Auto"_s);
    EXPECT_EQ(rebar.GetWallThickness(0), 200);
    rebar.SetSettingText(code::kWallThickness, u"250"_s);
    EXPECT_EQ(rebar.wallThickness, (std::array{250, 250, 250, 250, 0, 0}));
    // Adding a wall's index to the numbered code reaches that wall alone. Wall 2 now holds 300
    // beside three walls of 250, so the shared code can only answer VAR.
    rebar.SetSettingText(code::kWallThickness1 + 2, u"300"_s);
    EXPECT_EQ(rebar.GetSettingText(code::kWallThickness), u"VAR"_s);
    rebar.SetSettingText(code::kWallThickness, u"VAR"_s);
    EXPECT_EQ(rebar.wallThickness[2], 300) << "VAR changes nothing";
    EXPECT_EQ(rebar.GetSettingText(code::kWallThickness1 + 4), u"Auto"_s);

    rebar.SetSettingText(code::kWallEndClearance, u"-100"_s);
    EXPECT_EQ(rebar.GetSettingText(code::kWallEndClearance), u"-100"_s);
    // Only the number before the equals sign is stored. Wall 5 lies outside walls 0 to 3, so the
    // shared code still reads 0 afterwards.
    rebar.SetSettingText(code::kWallEndAnchor1 + 5, u"1=목앙카"_s);
    EXPECT_EQ(rebar.wallEndAnchor[5], 1);
    EXPECT_EQ(rebar.GetSettingText(code::kWallEndAnchor), u"0"_s);
}

TEST_F(StairSettings, TheOtherCodesReachTheirOwnSettingAndTheTablesByDiameter)
{
    const std::array<std::pair<int, int RbStair::*>, 7> scalars{
        {{code::kBottomClearance, &RbStair::bottomClearance},
         {code::kLapLength1, &RbStair::lapLength1},
         {code::kLapLength2, &RbStair::lapLength2},
         {code::kLapLength3, &RbStair::lapLength3},
         {code::kStepLegLength1, &RbStair::stepLegLength1},
         {code::kStepLegLength2, &RbStair::stepLegLength2},
         {code::kStairCover, &RbStair::stairCover}}};
    for (const auto& [key, field] : scalars) {
        // The value is stored as typed, even for the laps: 1234 is not raised to an ordering
        // length as the table laps are.
        rebar.SetSettingText(key, u"1234"_s);
        EXPECT_EQ(rebar.*field, 1234) << key;
        EXPECT_EQ(rebar.GetSettingText(key), u"1234"_s) << key;
    }
    EXPECT_EQ(rebar.GetSettingText(code::kHookLength + 13), u"160"_s);
    // The diameter is added to the base code, so each diameter has its own entry. The pairs lie
    // flat as diameter, length; the second write replaces 200 with 220 instead of appending
    // another 13.
    rebar.SetSettingText(code::kHookLength + 13, u"200"_s);
    rebar.SetSettingText(code::kHookLength + 13, u"220"_s);
    EXPECT_EQ(rebar.ends.hookLengths.pairs, (UcArrayTemplate<int>{13, 220})) << "one pair per diameter";
    rebar.SetSettingText(code::kNeckAnchorLength + 16, u"350"_s);
    EXPECT_EQ(rebar.GetNeckAnchorLength(16), 350);
    EXPECT_TRUE(rebar.GetSettingText(50).isEmpty());
    EXPECT_TRUE(rebar.GetSettingText(300).isEmpty());
}

TEST_F(StairSettings, TheEmbedmentFollowsTheClearance)
{
    // A negative clearance is itself the embedment: -250 gives 250, whatever the wall's 400. A
    // positive one is taken off the thickness, as for wall 2 below, where 200 less 100 leaves 100.
    rebar.wallEndClearance[0] = -250;
    rebar.wallThickness[0] = 400;
    EXPECT_EQ(rebar.GetWallEmbedment(0), 250);
    EXPECT_EQ(rebar.GetWallHookLength(0, true), 0) << "an embedment takes no hook";
    rebar.wallEndClearance[1] = 0;
    EXPECT_EQ(rebar.GetWallEmbedment(1), 0);
    EXPECT_EQ(rebar.GetWallHookLength(1, true), 0);
    rebar.wallThickness[2] = 0;
    EXPECT_EQ(rebar.GetWallEmbedment(2), 100) << "an Auto wall is 200 thick";
    EXPECT_EQ(rebar.GetWallHookLength(2, false), 160);
    EXPECT_EQ(rebar.GetWallEmbedment(kNoWall), 0);
}

TEST_F(StairSettings, TheTopLayerOfASectionNeedsBarsOnlyWhereItsGroupDiffers)
{
    for (const int section : {0, 1, 2, 3})
        EXPECT_TRUE(rebar.IsTopSameAsBottom(section, true)) << section;
    // The entry is edited in place after the rebar object was made, and the object sees the change
    // without a new InitFromStairType.
    MbStairType& type = *GetSchedules(fixture.Settings()).stairs.FindMark(u"ST1"_s);
    type.spacingB[2] = 150; // the second set's group 1 top
    EXPECT_FALSE(rebar.IsTopSameAsBottom(0, false));
    EXPECT_TRUE(rebar.IsTopSameAsBottom(1, false)) << "landings take the first set's group 0";
    type.diaA[0] = 16; // the first set's group 0 top
    EXPECT_TRUE(rebar.IsTopSameAsBottom(3, false));
    EXPECT_FALSE(rebar.IsTopSameAsBottom(3, true));
    EXPECT_EQ(rebar.GetHookDiameters(), (UcArrayTemplate<int>{16, 13}));
    // Only the top spacing of group 1 was changed in the second set, so the sets differ in layer 1
    // and still agree in layer 0.
    EXPECT_FALSE(rebar.AreSetsEqualInGroup1(1));
    EXPECT_TRUE(rebar.AreSetsEqualInGroup1(0));
}

} // namespace
} // namespace kestrane
