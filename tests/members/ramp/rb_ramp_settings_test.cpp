/*
 * Checks the settings of a ramp's rebar object as fields and as the texts a settings list shows.
 * Texts go in and out through SetSettingText and GetSettingText under an integer key, while the
 * tests look at the fields behind them. One int field can hold a length, a code with a name, or 0
 * for Auto, and the tests pin how these turn into text and back. Keys for one side or one bar
 * diameter are a base key plus that number.
 */
#include "base/names.h"
#include "members/ramp/ramp_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
namespace item = ramp_setting;

struct RampSettings : testing::Test {
    RampSite fixture;
    QoRamp& ramp = fixture.AddRamp();
    RbRamp& rebar = fixture.AddRampRebar(ramp);
};

TEST_F(RampSettings, ANewObjectTakesTheDefaults)
{
    // 0 stands for Auto in the field. GetWallThickness turns it into a real thickness, so
    // calculations should go through it and not read the field.
    EXPECT_EQ(rebar.wallThickness, (std::array{0, 0}));
    EXPECT_EQ(rebar.wallEndClearance, (std::array{100, 100}));
    EXPECT_EQ(rebar.projectLength, (std::array{kNormalLapCode, kNormalLapCode}));
    EXPECT_EQ(rebar.rampCover, 50);
    EXPECT_EQ(rebar.shortLapLength, kNormalLapCode);
    EXPECT_EQ(rebar.shortBarLength, 2000);
    EXPECT_EQ(rebar.groupCount, 10);
    EXPECT_EQ(rebar.GetWallThickness(0), 250) << "an Auto wall is 250 thick";
    EXPECT_EQ(rebar.GetBarSpec(RampDirection::Long, 1).diameter, 13);
}

TEST_F(RampSettings, TheFirstItemOfASidePairCoversBoth)
{
    EXPECT_EQ(rebar.GetSettingText(item::kWallThickness), u"Auto"_s);
    rebar.wallThickness = {200, 250};
    EXPECT_EQ(rebar.GetSettingText(item::kWallThickness), u"VAR"_s);
    // VAR is what the pair shows when its sides differ. Writing it back must change nothing, or
    // confirming an untouched cell would lose 200 and 250.
    rebar.SetSettingText(item::kWallThickness, u"VAR"_s);
    EXPECT_EQ(rebar.wallThickness, (std::array{200, 250}));
    rebar.SetSettingText(item::kWallThickness, u"300"_s);
    EXPECT_EQ(rebar.wallThickness, (std::array{300, 300}));
    rebar.SetSettingText(item::kWallThickness1 + 1, u"Auto"_s);
    EXPECT_EQ(rebar.GetSettingText(item::kWallThickness1 + 1), u"Auto"_s);
    // Side 0 still has the normal lap code, so the changed side 1 makes the pair read VAR.
    rebar.SetSettingText(item::kProjectLength1 + 1, u"상부이음"_s);
    EXPECT_EQ(rebar.projectLength[1], kTopLapCode);
    EXPECT_EQ(rebar.GetSettingText(item::kProjectLength), u"VAR"_s);
}

TEST_F(RampSettings, LengthItemsTakeTheirCodesByName)
{
    rebar.shortLapLength = kNormalAnchorageCode;
    EXPECT_EQ(rebar.GetSettingText(item::kShortLapLength), u"일반정착"_s);
    rebar.SetSettingText(item::kShortLapLength, u"상부이음"_s);
    EXPECT_EQ(rebar.shortLapLength, kTopLapCode);
    rebar.SetSettingText(item::kShortLapLength, u"650"_s);
    EXPECT_EQ(rebar.shortLapLength, 650);
    EXPECT_EQ(rebar.GetSettingText(item::kLongOrderLength), u"Auto"_s);
    EXPECT_EQ(rebar.GetSettingText(item::kShortBarLength), u"2000"_s);
}

TEST_F(RampSettings, TheTablesHoldOnePairPerDiameter)
{
    EXPECT_EQ(rebar.GetSettingText(item::kHookLength + 13), u"160"_s);
    rebar.SetSettingText(item::kHookLength + 13, u"200"_s);
    EXPECT_EQ(rebar.ends.hookLengths.pairs, (UcArrayTemplate<int>{13, 200}));
    // The pairs are a flat list of diameter, length. A second write for diameter 13 replaces its
    // length and adds no second pair.
    rebar.SetSettingText(item::kHookLength + 13, u"210"_s);
    EXPECT_EQ(rebar.ends.hookLengths.pairs, (UcArrayTemplate<int>{13, 210}));
    EXPECT_EQ(rebar.GetSettingText(item::kNeckAnchorLength + 13), u"300"_s);
    // A bare diameter without a table's base key belongs to no item and reads as empty text.
    EXPECT_TRUE(rebar.GetSettingText(19).isEmpty());
}

} // namespace
} // namespace kestrane
