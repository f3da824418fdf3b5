// Balcony parapets without a window: their check against the schedule, their making from faces and from
// outlines, and the rebar objects made from the command's template.
#include "members/balcony/balcony_creation.h"
#include "members/balcony/balcony_rebar.h"
#include "members/wall/wall_fixture.h"
#include "schedule/balcony_type.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Every test starts with one type, WB1, in the schedule. WB9 is the mark used for a parapet whose
// type does not exist.
struct BalconyRebar : testing::Test {
    WallSite fixture;

    BalconyRebar()
    {
        MbBalconyType type;
        type.InitDefaults(u"WB1"_s);
        // Deliberately not the 200 that Add uses by default, so that the check has a small
        // difference to accept: 200 is 5 off and passes, 215 is 10 off and fails.
        type.wallThickness = 205;
        type.floors = FloorSet::All();
        GetSchedules(fixture.site.GetBuilding().settings).balconies.AddCopy(type);
    }

    // The floor owns the parapet, and the reference is to the floor's object. Tests that need
    // several parapets apart from each other give a different y.
    QoBalcony& Add(const QString& mark, double width = 200, double y = 0)
    {
        std::unique_ptr<QoBalcony> made =
            CreateBalcony(WallSite::Strip({0, y, 0}, {4000, y, 0}, width), WallSite::kFloor, mark);
        return static_cast<QoBalcony&>(*fixture.site.GetFloor(WallSite::kFloor).AddMember(std::move(made)));
    }
};

TEST_F(BalconyRebar, TheCheckComparesTheWidthWithTheTypesThicknessAndNamesWhatIsWrong)
{
    struct Case {
        QString mark;
        double width;
        bool valid;
        QString reason;
    };
    // The reason starts with the thickness of the type found, 205 for WB1 and 0 for WB9, followed
    // by what is wrong. A width of 5 passes with the same unknown mark that fails at 200, so no
    // type is demanded of so thin a parapet.
    const Case cases[] = {{u"WB1"_s, 200, true, {}},
                          {u"WB1"_s, 215, false, u"205|SIZE 오류"_s},
                          {u"WB9"_s, 200, false, u"0|DB 누락"_s},
                          {u"WB9"_s, 5, true, {}}};
    for (const Case& c : cases) {
        const MemberCheck check = Add(c.mark, c.width).CheckMemberDB(MemberCheckMode::WithReason);
        EXPECT_EQ(check.passed, c.valid) << c.mark.toStdString() << " " << c.width;
        EXPECT_EQ(check.text, c.reason) << c.mark.toStdString() << " " << c.width;
    }
    EXPECT_TRUE(Add(u"WB9"_s).CheckMemberDB(MemberCheckMode::Plain).passed) << "mode 0 asks only for faces";
}

TEST_F(BalconyRebar, ANewParapetIsOfItsKindOnItsFloorAndAnOutlineGivesItsFaces)
{
    const QoBalcony& made = Add(u"WB1"_s);
    EXPECT_EQ(made.GetKind(), MemberKind::Balcony);
    EXPECT_EQ(made.GetFloor(), WallSite::kFloor);
    EXPECT_TRUE(made.IsBalconyKind());

    // The outline is closed, its fifth point repeating the first. The width comes from the short
    // side, 200, and not from the type's 205. The blanks around the mark are trimmed before the
    // type is looked up.
    const PointList outline{{0, 0, 0}, {3000, 0, 0}, {3000, 200, 0}, {0, 200, 0}, {0, 0, 0}};
    const std::unique_ptr<QoBalcony> listed = CreateBalconyFromList(outline, WallSite::kFloor, u" WB1 "_s);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->GetName(), u"WB1"_s);
    EXPECT_DOUBLE_EQ(listed->GetWidth(), 200);
    EXPECT_FALSE(CreateBalconyFromList(outline, WallSite::kFloor, u"WB9"_s)) << "no type";
    // Three corners give no pair of faces, so the result is null although WB1 has a type.
    const PointList triangle{{0, 0, 0}, {3000, 0, 0}, {0, 200, 0}, {0, 0, 0}};
    EXPECT_FALSE(CreateBalconyFromList(triangle, WallSite::kFloor, u"WB1"_s));
}

TEST_F(BalconyRebar, ANewObjectHasNoFloorPartsAndNoAddedHeights)
{
    const RbBalcony object;
    EXPECT_EQ(object.GetKind(), MemberKind::Balcony);
    EXPECT_EQ(object.upperSlabThickness, 0);
    EXPECT_EQ(object.upperBeamDepth, 0);
    EXPECT_EQ(object.spliceCode1, 0);
    EXPECT_EQ(object.spliceOffset0, 0);
    EXPECT_FALSE(object.HasHeightOffset(true));
}

TEST_F(BalconyRebar, HeightsGivenOverAutoAndTheAddedHeightsReachTheNewObjects)
{
    QoBalcony& balcony = Add(u"WB1"_s);
    BalconyRebarTemplate tpl;
    // The template takes its automatic heights from the floor here, so this has to come before
    // they are read or objects are made.
    tpl.ResetToFloor(WallSite::kFloor);
    EXPECT_EQ(tpl.GetAutoStoreyHeight(), 3000);
    EXPECT_EQ(tpl.GetAutoCurrentSlab(), 200);

    std::vector<QoObject*> members{&balcony};
    std::vector<std::unique_ptr<RbBalcony>> automatic = MakeBalconyRebarObjects(members, tpl);
    ASSERT_EQ(automatic.size(), 1u);
    EXPECT_EQ(automatic[0]->storeyHeight, 3000) << "Auto is the floor's";
    EXPECT_EQ(automatic[0]->upperSlabThickness, 200);

    // A chosen height is set together with clearing its Auto flag. The beam depth is left alone,
    // which is why it must equal that of the automatic object below.
    tpl.rebar.storeyHeight = 3300;
    tpl.storeyAuto = false;
    tpl.rebar.upperSlabThickness = 250;
    tpl.currentSlabAuto = false;
    // The added heights travel in these two fields, the upper one in spliceCode1 and the lower one
    // in spliceOffset0.
    tpl.rebar.spliceCode1 = 100;
    tpl.rebar.spliceOffset0 = 50;
    std::vector<std::unique_ptr<RbBalcony>> chosen = MakeBalconyRebarObjects(members, tpl);
    ASSERT_EQ(chosen.size(), 1u);
    const RbBalcony& object = *chosen[0];
    EXPECT_EQ(object.storeyHeight, 3300);
    EXPECT_EQ(object.upperSlabThickness, 250);
    EXPECT_EQ(object.upperBeamDepth, automatic[0]->upperBeamDepth) << "still Auto";
    EXPECT_EQ(object.spliceCode1, 100) << "upper added height";
    EXPECT_EQ(object.spliceOffset0, 50) << "lower added height";
    EXPECT_EQ(object.barsReady, 1);
    EXPECT_FALSE(object.HasHeightOffset(true)) << "a parapet takes no wall offsets";
}

TEST_F(BalconyRebar, OneParapetWithoutATypeMakesNoObjectAndIsNamed)
{
    // The parapet without a type stands between two good ones, so an implementation that kept the
    // objects made before the failure would return one instead of none.
    std::vector<QoObject*> members{&Add(u"WB1"_s, 200, 0), &Add(u"WB9"_s, 200, 2000),
                                   &Add(u"WB1"_s, 200, 4000)};
    BalconyRebarTemplate tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    const QoObject* failed = nullptr;
    EXPECT_TRUE(MakeBalconyRebarObjects(members, tpl, &failed).empty());
    EXPECT_EQ(failed, members[1]);
}

} // namespace
} // namespace kestrane
