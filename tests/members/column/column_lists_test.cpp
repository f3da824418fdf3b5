/*
 * Checks how RbColumnList orders, merges, numbers, counts and filters column rebar objects, and
 * what a column draws as its plan symbol. The fixture owns the members and objects, Add builds one
 * of each, and All hands plain pointers to CollectForPage, which fills the list afresh on each
 * call. A list therefore looks at live objects, and a later change to an object or its type shows
 * in it.
 */
#include "members/column/column_fixture.h"
#include "geometry/polygon.h"
#include "members/column/rb_column_list.h"
#include "schedule/column_type.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Columns of C1 and C2 on floor 1, set up from a lapped template.
struct ColumnLists : testing::Test {
    ColumnSite fixture;
    // Declared before the objects that point to them, so the members are destroyed last. Holding
    // both by pointer keeps their addresses, and the references from Add, valid while the vectors
    // grow.
    std::vector<std::unique_ptr<QoColumn>> members;
    std::vector<std::unique_ptr<RbColumn>> objects;

    RbColumn& Add(const QString& mark, double x, double y, int order = 0)
    {
        members.push_back(
            std::make_unique<QoColumn>(fixture.MakeColumn(mark, ColumnSite::Box(x, y, 600, 600))));
        auto object = std::make_unique<RbColumn>();
        object->SetMembers(members.back().get());
        RbColumn tpl;
        EXPECT_TRUE(object->SetupFromTemplate(tpl, members.back().get()));
        object->order = order;
        objects.push_back(std::move(object));
        return *objects.back();
    }

    std::vector<RbObject*> All() const
    {
        std::vector<RbObject*> all;
        for (const auto& object : objects)
            all.push_back(object.get());
        return all;
    }
};

TEST_F(ColumnLists, APageRunsDownEachColumnFromLeftToRightAndMergesTwins)
{
    RbColumn& topLeft = Add(u"C1"_s, 0, 5000);
    RbColumn& bottomLeft = Add(u"C2"_s, 0, 0);
    RbColumn& twin = Add(u"C1"_s, 8000, 5000);
    RbColumn& right = Add(u"C2"_s, 8000, 0);
    RbColumnList list;
    // The x decides first, so both columns at 0 precede those at 8000; at the same x the higher
    // one, at y 5000, comes first.
    ASSERT_EQ(list.CollectForPage(All(), {}, false), 4);
    EXPECT_EQ(list[0], &topLeft);
    EXPECT_EQ(list[1], &bottomLeft);
    EXPECT_EQ(list[2], &twin);
    EXPECT_EQ(list[3], &right);

    // With merging on, the two C1 and the two C2 fold together. The first C1 stays in the list and
    // counts both, while `identical` holds its twin but not itself.
    ASSERT_EQ(list.CollectForPage(All(), {}, true), 2);
    EXPECT_EQ(topLeft.count, 2);
    EXPECT_EQ(topLeft.identical.GetCount(), 1);
    EXPECT_EQ(topLeft.identical[0], &twin);
}

TEST_F(ColumnLists, NumbersKeepCountingPastTwoHundredAndFiftyFive)
{
    for (int i = 0; i < 300; ++i)
        Add(u"C1"_s, i * 1000.0, 0);
    RbColumnList list;
    list.CollectForPage(All(), {}, false);
    list.Number(1);
    // A number kept in one byte would wrap here, 300 becoming 44.
    EXPECT_EQ(list[299]->order, 300);
    ASSERT_EQ(list.CollectForPage(All(), {}, false), 300);
    EXPECT_EQ(list[299]->order, 300) << "distinct numbers are kept in their order";
}

TEST_F(ColumnLists, TheFilterKeepsOneSpliceOrARangeOfDiameters)
{
    Add(u"C1"_s, 0, 0).spliceCode = SpliceCode::kCoupler;
    Add(u"C2"_s, 2000, 0).spliceCode = SpliceCode::kWelded;
    Add(u"C1"_s, 4000, 0);
    RbColumnList list;
    list.CollectForPage(All(), {}, false);
    const ColumnSpliceCounts counts = list.CountSplices();
    EXPECT_EQ(counts.couplers, 1);
    EXPECT_EQ(counts.welds, 1);
    EXPECT_EQ(counts.laps, 1);
    // Filtering drops entries from the list itself, so it runs on a copy and the full list remains
    // for the diameters.
    RbColumnList couplers = list;
    EXPECT_EQ(couplers.KeepSplice(ColumnSpliceKind::Coupler), 1);

    // The diameter is read through the type, so the list collected earlier already sees the 25.
    fixture.GetType(u"C2"_s).mainBar = {kGradeSD400, 25};
    const auto range = list.GetMainDiameterRange();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->second, 25);
    // Both ends of the range count, so 25 to 25 keeps the one C2 and drops the two columns with
    // other bars.
    EXPECT_EQ(list.KeepMainDiameters(25, 25), 1);
    // A single number is no range, and neither is one that runs downwards.
    EXPECT_FALSE(ParseDiameterRange(u"22"_s));
    EXPECT_FALSE(ParseDiameterRange(u"25~22"_s));
    EXPECT_EQ(ParseDiameterRange(u"19~25"_s), (std::pair{19, 25}));
}

TEST_F(ColumnLists, AChangedScheduleBarSizeIsFound)
{
    Add(u"C1"_s, 0, 0);
    RbColumnList list;
    list.CollectForPage(All(), {}, false);
    EXPECT_EQ(list.FindBarSizeMismatch(), nullptr);
    // The object was set up with the earlier size, so changing the schedule alone makes the two
    // disagree; before this the search gives null.
    fixture.GetType(u"C1"_s).mainBar = {kGradeSD400, 29};
    EXPECT_EQ(list.FindBarSizeMismatch(), list[0]);
}

TEST_F(ColumnLists, ThePlanSymbolMarksTheFirstEdgeAndGroupsTheBars)
{
    RbColumn& column = Add(u"C2"_s, 0, 0);
    UcEntList plan;
    column.Draw(plan, u"PLAN"_s);
    ASSERT_GE(plan.GetCount(), 3);
    EXPECT_EQ(plan[0].kind, EntKind::LwPolyline);
    EXPECT_EQ(plan[1].kind, EntKind::Solid);
    const std::optional<PointList> mark = column.GetMarkOutline();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->GetCount(), 4);
    // The outline, its band and the hoop, then a dot for each bar.
    EXPECT_EQ(plan.GetCount(), 3 + column.ownType->GetTotalBarCount());
}

TEST_F(ColumnLists, APolygonSymbolDrawsItsBarsInsideItsOutlineWhereverTheTypeOutlineStands)
{
    MbColumnType& type = fixture.AddType(u"P2"_s, SectionKind::General, 0, 0);
    // The type outline has its corner at the origin while the member stands at 5000, 5000, so bars
    // placed without moving them onto the member would fall outside.
    type.outline = ColumnOutline::FromPolyline(ColumnSite::Box(0, 0, 600, 600));
    type.mainBar = {kGradeSD400, 22};
    for (int side = 0; side < type.GetSideCount(); ++side)
        type.SetBarCount(side, 3);
    RbColumn& column = Add(u"P2"_s, 5000, 5000);
    UcEntList plan;
    column.Draw(plan, u"PLAN"_s);
    ASSERT_GT(plan.GetCount(), 3);
    const PointList outline = plan[0].points;
    // After the outline, its band and the hoop come the bars' dots.
    for (int i = 3; i < plan.GetCount(); ++i)
        EXPECT_EQ(TestPointInPolygon(plan[i].points[0], outline, 0), PointLocation::Inside) << i;
}

} // namespace
} // namespace kestrane
