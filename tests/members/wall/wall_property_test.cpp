/*
 * Checks how the wall rebar's properties are shown and edited as text by row number, and how a
 * splice code follows from a choice, the floor class and the other face. SetPropertyText takes the
 * typed text, changes the fields behind it and may lay the bar zones again; GetPropertyText and
 * GetSpliceLabel turn the fields back into text. The flag sameBothFaces decides whether an edit of
 * face 1 also reaches face 0. Further tests cover walls made from a template, a reset after a
 * change of class, and the merging of two zones for editing.
 */
#include "base/mixed_value.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Row numbers as GetPropertyText and SetPropertyText take them; the digit in a name is the face
// whose field the row edits.
constexpr int kSpliceRow1 = 16;
constexpr int kSpliceRow0 = 17;
constexpr int kBothSplicesRow = 18;
constexpr int kLapRow1 = 19;

struct WallProperties : testing::Test {
    WallSite fixture;
    MemberList columns;
    std::unique_ptr<RbWall> rebar;

    WallProperties()
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        rebar = WallSite::MakeRebarOf(wall);
    }
};

TEST_F(WallProperties, SpliceRowsShowTheKindOfTheCode)
{
    ASSERT_TRUE(rebar);
    struct Case {
        int code;
        const char16_t* text;
    };
    // Several codes share a few kinds: the row shows the number of the choice and not the code, so
    // 92 reads as 2 and -99 as 4.
    for (const Case& c : {Case{32, u"1"}, Case{92, u"2"}, Case{39, u"3"}, Case{-99, u"4"}, Case{0, u"0"}}) {
        rebar->spliceCode1 = c.code;
        EXPECT_EQ(rebar->GetPropertyText(kSpliceRow1), QString::fromUtf16(c.text)) << c.code;
    }
    rebar->spliceCode1 = 32;
    rebar->spliceCode0 = 0;
    // A face without a splice is left out of the combined row, so 32 and 0 give a single 1.
    EXPECT_EQ(rebar->GetPropertyText(kBothSplicesRow), u"1"_s);
    rebar->spliceCode0 = 32;
    EXPECT_EQ(rebar->GetPropertyText(kBothSplicesRow), u"1,1"_s);
    rebar->spliceCode0 = kMixedValue;
    // When a value is mixed, the row is blank rather than showing the half that is known.
    EXPECT_EQ(rebar->GetPropertyText(kBothSplicesRow), QString());
    EXPECT_EQ(rebar->GetPropertyText(1), u"일반층"_s);
    EXPECT_EQ(rebar->GetPropertyText(3), u"3000"_s);
    EXPECT_EQ(rebar->GetPropertyText(57), u"35,35,40,40"_s);
    EXPECT_EQ(rebar->GetPropertyText(99), QString());
}

TEST_F(WallProperties, SpliceLabelsFollowTheCode)
{
    ASSERT_TRUE(rebar);
    struct Case {
        int code;
        const char16_t* first;
        const char16_t* second;
    };
    // Rows 21 and 19 change their meaning with the code. For 92 the first is a lap length and the
    // second a coupler position; for 39 it is the other way round.
    for (const Case& c :
         {Case{0, u" 커플러 위치1", u" 이음길이"}, Case{32, u" 커플러 위치1", u" 커플러 위치2"},
          Case{-99, u" 압접 위치1", u" 압접 위치2"}, Case{92, u" 이음길이", u" 커플러 위치2"},
          Case{39, u" 커플러 위치1", u" 이음길이"}}) {
        rebar->spliceCode1 = c.code;
        EXPECT_EQ(rebar->GetSpliceLabel(1, 21), QString::fromUtf16(c.first)) << c.code;
        EXPECT_EQ(rebar->GetSpliceLabel(1, 19), QString::fromUtf16(c.second)) << c.code;
    }
    EXPECT_TRUE(RbWall::UsesChoiceText(16));
    EXPECT_FALSE(RbWall::UsesChoiceText(19));
}

TEST_F(WallProperties, ASpliceChoiceGivesTheCodeOfTheFloorClass)
{
    ASSERT_TRUE(rebar);
    struct Case {
        int floorClass;
        const char16_t* choice;
        int code;
    };
    // The same choice gives different codes by class: 2 becomes 92 in class 0, 10 in class 1 and 2
    // in class 3. Choice 4 gives -99 in both classes tried.
    const Case cases[] = {
        {0, u"2", 92}, {0, u"1", 32}, {0, u"3", 39},  {1, u"2", 10},
        {1, u"1", 10}, {3, u"2", 2},  {0, u"4", -99}, {3, u"4", -99},
    };
    for (const Case& c : cases) {
        rebar->SetFloorClass(c.floorClass);
        // Both codes go back to zero for each case, since a choice that is already in force would
        // return 0 instead of 1.
        rebar->spliceCode1 = rebar->spliceCode0 = 0;
        rebar->sameBothFaces = 0;
        EXPECT_EQ(rebar->SetPropertyText(kSpliceRow1, QString::fromUtf16(c.choice)), 1);
        EXPECT_EQ(rebar->spliceCode1, c.code)
            << "class " << c.floorClass << " choice " << QString::fromUtf16(c.choice).toStdString();
        EXPECT_EQ(rebar->spliceCode0, 0) << "face 0 stays without the same faces";
    }
}

TEST_F(WallProperties, TheSameChoiceAgainChangesNothing)
{
    ASSERT_TRUE(rebar);
    ASSERT_EQ(rebar->SetPropertyText(kSpliceRow1, u"1"_s), 1);
    // A copy of the zones, so that a second laying of the bars would show up in the comparison
    // even though the code stays the same.
    const WallBarZoneList zones = rebar->vertZones;
    const int lap = rebar->lapLength1;
    EXPECT_EQ(rebar->SetPropertyText(kSpliceRow1, u"1"_s), 0);
    EXPECT_EQ(rebar->vertZones, zones);
    EXPECT_EQ(rebar->lapLength1, lap);
}

TEST_F(WallProperties, WithBothFacesTheSameALapSetsBothFaces)
{
    ASSERT_TRUE(rebar);
    ASSERT_NE(rebar->sameBothFaces, 0);
    // The thousands separator is accepted, so the text is read as 1200 and not as 1.
    EXPECT_EQ(rebar->SetPropertyText(kLapRow1, u"1,200"_s), 1);
    EXPECT_EQ(rebar->lapLength1, 1200);
    EXPECT_EQ(rebar->lapLength0, 1200);
    for (const WallBarZone& zone : rebar->vertZones) {
        // The new lap has to reach the bars too: it becomes the end extension of the vertical
        // zones on both faces.
        if (zone.IsKind(WallBarKind::Vertical)) {
            EXPECT_EQ(zone.extEnd, 1200) << "face " << zone.face << " was laid again with the new lap";
        }
    }
    // From here on the faces are edited apart, so face 0 keeps its 1200 while face 1 goes to 900.
    rebar->sameBothFaces = 0;
    EXPECT_EQ(rebar->SetPropertyText(kLapRow1, u"900"_s), 1);
    EXPECT_EQ(rebar->lapLength1, 900);
    EXPECT_EQ(rebar->lapLength0, 1200);
    EXPECT_EQ(rebar->SetPropertyText(kSpliceRow0, u"4"_s), 1);
    EXPECT_EQ(rebar->spliceCode0, -99);
}

TEST_F(WallProperties, AFloorKindChoiceOffTheFoundationKeepsTheClassForTwo)
{
    ASSERT_TRUE(rebar);
    rebar->SetFloorClass(0);
    // The edit counts as accepted and returns 1 although the class stays at 0.
    EXPECT_EQ(rebar->SetPropertyText(1, u"2"_s), 1);
    EXPECT_EQ(rebar->GetFloorClass(), 0);
    rebar->SetPropertyText(1, u"1"_s);
    EXPECT_EQ(rebar->GetFloorClass(), 1);
    EXPECT_EQ(rebar->GetPropertyText(1), u"최상층"_s);
}

TEST_F(WallProperties, AWallMadeFromATemplateTakesItsFirstFacesSplice)
{
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 1000, 0}, {4000, 1000, 0}, 200));
    struct Case {
        int code;
        int expected;
    };
    // A gas weld stays one; any other splice becomes the floor's coupler.
    for (const Case& c : {Case{-99, -99}, Case{92, 32}, Case{0, 0}}) {
        // A new template for each case keeps the code of one case out of the next. Only face 1 is
        // set, yet both faces of the result take the code derived from it.
        RbWall tpl;
        tpl.ResetToFloor(WallSite::kFloor);
        tpl.spliceCode1 = c.code;
        auto made = MakeWallRebarObjects(GroupWallChains({&wall}, columns), tpl, columns);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->spliceCode1, c.expected) << c.code;
        EXPECT_EQ(made[0]->spliceCode0, c.expected) << "both faces are the same";
    }
}

TEST_F(WallProperties, AResetToTheTopStoreyHooksTheBarsAndTakesItsCoupler)
{
    ASSERT_TRUE(rebar);
    rebar->SetFloorClass(static_cast<int>(FloorClass::Top));
    rebar->spliceCode1 = rebar->spliceCode0 = 32;
    // The class and the codes are set first because the reset works from them: the same 32 on both
    // faces turns into 10 in the top class.
    rebar->ResetForFloorClass();
    EXPECT_EQ(rebar->GetTopEndType(1), static_cast<int>(WallBarShape::T));
    EXPECT_EQ(rebar->GetTopEndType(0), static_cast<int>(WallBarShape::T));
    EXPECT_EQ(rebar->spliceCode1, 10);
    EXPECT_EQ(rebar->spliceCode0, 10);
    EXPECT_FALSE(rebar->horzZones.IsEmpty());
    EXPECT_EQ(rebar->levelMarks[0].GetFirst().b, -800);

    // One face without a splice takes both faces to none.
    rebar->SetFloorClass(static_cast<int>(FloorClass::Ordinary));
    // Face 1 still holds 10 from the first reset, so only face 0 is without a splice when the
    // reset runs again.
    rebar->spliceCode0 = 0;
    rebar->ResetForFloorClass();
    EXPECT_EQ(rebar->spliceCode1, 0);
    EXPECT_EQ(rebar->GetTopEndType(1), static_cast<int>(WallBarShape::I));
    EXPECT_EQ(rebar->lapLength1, 662) << "the lap of the face's bar";
}

TEST(WallZoneMerge, LayersOfZeroAndOneDifferAndOneAndTwoAgree)
{
    WallBarZone a;
    WallBarZone b;
    a.layer = 0;
    b.layer = 1;
    b.extEnd = 500;
    // The merge changes the object it is called on, so it works on a copy and leaves the first
    // zone for comparison.
    WallBarZone merged = a;
    merged.MergeForEdit(b);
    EXPECT_EQ(merged.layer, kMixedValue);
    EXPECT_EQ(merged.extEnd, kMixedValue);
    EXPECT_EQ(merged.shape, a.shape);
    a.layer = 1;
    b.layer = 2;
    merged = a;
    merged.MergeForEdit(b);
    // Layers 1 and 2 count as equal for editing and the first zone's value stays, whereas 0
    // against 1 gave a mixed value.
    EXPECT_EQ(merged.layer, 1);
}

} // namespace
} // namespace kestrane
