/*
 * Checks how a picked outline becomes a column of the schedule and how a selection becomes rebar
 * objects. A mark is taken only when its type exists on the floor and suits the outline, and a
 * round outline is then reduced to two points. Columns made this way must survive saving and
 * reading their floor. Rebar is made for the whole selection or for none of it.
 */
#include "members/column/column_commands.h"
#include "members/column/column_fixture.h"
#include "model/floor_object.h"
#include "model/missing_type_notice.h"
#include "support/members/test_member.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct ColumnCommands : testing::Test {
    ColumnSite fixture;
};

TEST_F(ColumnCommands, APickedOutlineTakesOnlyAMarkWhoseTypeFitsIt)
{
    QoColumn round;
    ASSERT_TRUE(round.SetOutlineAuto(ColumnSite::Polygon({0, 0, 0}, 300, 16)));
    // The refused marks are tried on the same column before the right one, so the acceptance of R1
    // also shows that a refusal leaves the outline usable.
    EXPECT_EQ(TakeColumnMark(round, u"C1"_s, 1), ColumnMarkCheck::TypeMismatch);
    EXPECT_EQ(TakeColumnMark(round, u"C9"_s, 1), ColumnMarkCheck::NoType);
    ASSERT_EQ(TakeColumnMark(round, u"R1"_s, 1), ColumnMarkCheck::Accepted);
    EXPECT_EQ(round.GetName(), u"R1"_s);
    EXPECT_EQ(round.outline.size(), 2u) << "fitted to its round type";

    // A general type has no width or depth to compare, here 0 by 0, so the 600 by 600 box is
    // accepted.
    fixture.AddType(u"P1"_s, SectionKind::General, 0, 0);
    QoColumn any;
    ASSERT_TRUE(any.SetOutlineAuto(ColumnSite::Box(0, 0, 600, 600)));
    EXPECT_EQ(TakeColumnMark(any, u"P1"_s, 1), ColumnMarkCheck::Accepted);
    EXPECT_TRUE(FormatMissingTypeNotice(1, u"C9"_s).startsWith(u"부재를 DB에서 읽을 수 없습니다. ("_s));
    EXPECT_TRUE(FormatMissingTypeNotice(1, u"C9"_s).endsWith(u" C9)"_s));
}

TEST_F(ColumnCommands, AColumnFromTheScheduleNeedsItsTypeOnTheFloor)
{
    EXPECT_TRUE(CreateColumnFromSchedule(ColumnSite::Box(0, 0, 600, 600), 1, u"C1"_s));
    EXPECT_FALSE(CreateColumnFromSchedule(ColumnSite::Box(0, 0, 600, 600), 1, u"C9"_s));
    // Two points are no outline, even though C1 has a type and a fitted round column is stored by
    // two points.
    EXPECT_FALSE(CreateColumnFromSchedule(PointList{{0, 0, 0}, {1, 0, 0}}, 1, u"C1"_s));
}

TEST_F(ColumnCommands, ARoundColumnFromTheScheduleIsFittedAndSurvivesItsFloorFile)
{
    std::unique_ptr<QoColumn> round = CreateColumnFromSchedule(ColumnSite::Polygon({0, 0, 0}, 300, 24), 1, u"R1"_s);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->outline.size(), 2u) << "stored by the ends of its diameter";
    FloorObject& floor = fixture.site.GetFloor(1);
    floor.AddMember(std::move(round));
    ASSERT_TRUE(floor.Save());
    // Drops the building's data from memory, so the next GetFloor has to read the saved file. The
    // earlier floor reference must not be used after this.
    fixture.site.GetBuilding().DeleteData();
    const FloorObject& read = fixture.site.GetFloor(1);
    ASSERT_EQ(read.GetMemberCount(), 1);
    EXPECT_EQ(read.GetMember(0)->GetName(), u"R1"_s);
}

TEST_F(ColumnCommands, RebarIsMadeForTheWholeSelectionOrNotAtAll)
{
    QoColumn a = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    QoColumn b = fixture.MakeColumn(u"C2"_s, ColumnSite::Box(2000, 0, 400, 600));
    QoColumn missing = fixture.MakeColumn(u"C9"_s, ColumnSite::Box(4000, 0, 600, 600));
    RbColumn tpl;
    tpl.TakeSettings(1);
    QoObject* both[] = {&a, &b};
    EXPECT_EQ(MakeColumnRebarObjects(tpl, both).size(), 2u);
    QoObject* withMissing[] = {&a, &missing};
    EXPECT_TRUE(MakeColumnRebarObjects(tpl, withMissing).empty());
    // A member of another kind stands first, and the good column behind it yields no object
    // either.
    QoTestMember wall;
    QoObject* wallFirst[] = {&wall, &a};
    EXPECT_TRUE(MakeColumnRebarObjects(tpl, wallFirst).empty());
}

} // namespace
} // namespace kestrane
