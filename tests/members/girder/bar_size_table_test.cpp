/*
 * Checks the table a girder keeps of its main bar sizes, with one row of laps, lengths and cut
 * ends for each size its spans use. Marks lead to types and types hold the bar size, so a changed
 * mark or type reaches the table through Refresh, and rows are then looked up by size. The sign of
 * a lap or hook works as a switch while its amount is kept, and special values in an edit row
 * leave a field alone. Each test gets a fresh site, to which the fixture adds a D25 type beside
 * the G1 that comes with it.
 */
#include "members/girder/bar_size_table.h"
#include "platform/strings.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr UcBarSize kD22{kGradeSD400, 22};
constexpr UcBarSize kD25{kGradeSD400, 25};

struct BarSizeTable : testing::Test {
    BarSizeTable() { site.AddType(u"G2"_s, 25); }

    TestGirders site;
    // Refers into `site`, so it has to be declared after it: members are built in the order of
    // their declaration.
    StdSettingsDB& settings = site.GetSettings();
};

TEST_F(BarSizeTable, HoldsEachSizeOfTheSpansOnceInTheirOrder)
{
    // The marks give D22, D25 and D22 again; the third span finds its size in the table and adds
    // no entry.
    const RbGirder& girder =
        site.AddGirder({.spans = {6000, 6000, 6000}, .marks = {u"G1"_s, u"G2"_s, u"G1"_s}});
    ASSERT_EQ(girder.barSizes.GetCount(), 2);
    EXPECT_EQ(girder.barSizes[0].size, kD22);
    EXPECT_EQ(girder.barSizes[1].size, kD25);
    EXPECT_EQ(GetBarSizeNames(girder), (QStringList{u"SD400-22"_s, u"SD400-25"_s}));

    const RbGirderBarSizeRow& row = girder.barSizes[1].row;
    EXPECT_EQ(row.topLap, kAutomaticLap);
    EXPECT_EQ(row.orderLength, settings.GetOrderLength(25));
    EXPECT_EQ(row.shortAdjust, 100);
    EXPECT_EQ(row.topCutEnd.length, settings.GetBarTopDevLength(MemberKind::Girder, kD25, 24));
    // A minus sign marks a hook that is off, with the standard length kept behind it.
    EXPECT_EQ(row.topCutEnd.hook, -settings.GetMainBarHookLength(25));
    EXPECT_EQ(row.topCutEnd.clearance, 150);
}

TEST_F(BarSizeTable, ARefreshAfterTheScheduleChangedASizeResetsItsRow)
{
    RbGirder& girder = site.AddGirder();
    // A reference into the girder's table, so writing to it changes the girder. After the refresh
    // the test reads through `barSizes` again, because the entry then stands for another size.
    RbGirderBarSizeRow& row = *GetBarSizeRow(girder, kD22);
    row.topLap = 1800;
    row.orderLength = 9000;
    row.topCutEnd.hook = 300;
    row.bottomCutEnd.kind = GirderEndMode::HookAnchorage;

    site.GetType(u"G1"_s).mainBar = kD25;
    ASSERT_TRUE(girder.Refresh());
    ASSERT_EQ(girder.barSizes.GetCount(), 1);
    EXPECT_EQ(girder.barSizes[0].size, kD25);
    const RbGirderBarSizeRow& reset = girder.barSizes[0].row;
    // The laps and lengths of D22 are not those of D25; the ends keep their kind and their hooks are on.
    EXPECT_EQ(reset.topLap, kAutomaticLap);
    EXPECT_EQ(reset.orderLength, settings.GetOrderLength(25));
    // The top hook was 300, a positive value, so it stays on and takes the D25 length. The bottom
    // hook was off and takes the same length with a minus sign. The sign survives the reset, the
    // amount does not.
    EXPECT_EQ(reset.topCutEnd.hook, settings.GetMainBarHookLength(25));
    EXPECT_EQ(reset.bottomCutEnd.hook, -settings.GetMainBarHookLength(25));
    EXPECT_EQ(reset.bottomCutEnd.kind, GirderEndMode::HookAnchorage);

    site.AddType(u"G3"_s, 19);
    // G1 was given D25 above, so both spans start with that size and the table begins with a
    // single row.
    RbGirder& two = site.AddGirder({.spans = {6000, 6000}});
    GetBarSizeRow(two, kD25)->topLap = 1700;
    two.spans[1].mark = u"G3"_s;
    ASSERT_TRUE(two.Refresh());
    // A size that comes in beside the old one is added with its own row; the old row stays.
    ASSERT_EQ(two.barSizes.GetCount(), 2);
    EXPECT_EQ(GetBarSizeRow(two, kD25)->topLap, 1700);
    EXPECT_EQ(GetBarSizeRow(two, {kGradeSD400, 19})->topLap, kAutomaticLap);

    // When the first span takes the second one's size, that size keeps its own row.
    GetBarSizeRow(two, {kGradeSD400, 19})->topLap = 1600;
    // No span uses D25 any longer, so its row goes. Entry 0 held 1700 before; finding 1600 there
    // shows that rows are carried over by size and not by position.
    two.spans[0].mark = u"G3"_s;
    ASSERT_TRUE(two.Refresh());
    ASSERT_EQ(two.barSizes.GetCount(), 1);
    EXPECT_EQ(two.barSizes[0].row.topLap, 1600);
}

TEST_F(BarSizeTable, AnAutomaticLapComesFromTheStandardsAndKeepsTheLastManualOne)
{
    RbGirder& girder = site.AddGirder();
    const int standard = settings.GetBarTopLapLength(MemberKind::Girder, kD22, 24);
    // A negative lap is automatic: the length comes from the standards, and 1200 waits as the last
    // manual value until the switch is turned off.
    GetBarSizeRow(girder, kD22)->topLap = -1200;
    EXPECT_TRUE(IsLapAutomatic(girder, kD22, GirderBarKind::Top));
    EXPECT_EQ(GetLapLength(girder, kD22, GirderBarKind::Top), standard);

    SetLapAutomatic(girder, kD22, GirderBarKind::Top, false);
    EXPECT_EQ(GetLapLength(girder, kD22, GirderBarKind::Top), 1200);
    SetLapLength(girder, kD22, GirderBarKind::Top, 1300);
    // Going back to automatic turns 1300 into -1300, so the manual value is not lost.
    SetLapAutomatic(girder, kD22, GirderBarKind::Top, true);
    EXPECT_EQ(GetBarSizeRow(girder, kD22)->topLap, -1300);
    // A size of kGradeAuto gets the same lap as kD22. D25, which this girder does not have, is
    // answered from the standards.
    EXPECT_EQ(GetLapLength(girder, {kGradeAuto, 22}, GirderBarKind::Top), standard);
    EXPECT_EQ(GetLapLength(girder, kD25, GirderBarKind::Bottom),
              settings.GetBarLapLength(MemberKind::Girder, kD25, 24));
}

TEST_F(BarSizeTable, AnEditRowTakesManualLapsAndWhatIsNotMixed)
{
    RbGirder& girder = site.AddGirder({.spans = {6000, 6000}, .marks = {u"G1"_s, u"G2"_s}});
    GetBarSizeRow(girder, kD25)->topLap = 1400;
    RbGirderBarSizeRow edit = girder.barSizes[0].row;
    // An automatic lap in the edit row is not written, so the manual 1400 of D25 stays; the manual
    // bottom lap of 1500 goes to both rows.
    edit.topLap = kAutomaticLap;
    edit.bottomLap = 1500;
    edit.orderLength = kMixedValue;
    edit.startLength = 7000;
    // An end is taken field by field: its kind is written even though the other three values are
    // mixed, and the hooks stay off.
    edit.topCutEnd = {GirderEndMode::HookAnchorage, kMixedValue, kMixedValue, kMixedValue};
    edit.bottomCutEnd = {static_cast<GirderEndMode>(kMixedValue), kMixedValue, kMixedValue, kMixedValue};
    // Read before the edit is applied, as the mixed order length has to leave this value alone.
    const int order25 = girder.barSizes[1].row.orderLength;
    ApplyBarSizeRowToAll(girder, edit);

    for (const GirderBarSizeEntry& entry : girder.barSizes) {
        EXPECT_EQ(entry.row.bottomLap, 1500);
        EXPECT_EQ(entry.row.startLength, 7000);
        EXPECT_EQ(entry.row.topCutEnd.kind, GirderEndMode::HookAnchorage);
        EXPECT_LT(entry.row.topCutEnd.hook, 0);
    }
    EXPECT_EQ(girder.barSizes[0].row.topLap, kAutomaticLap);
    EXPECT_EQ(girder.barSizes[1].row.topLap, 1400);
    EXPECT_EQ(girder.barSizes[1].row.orderLength, order25);
}

TEST_F(BarSizeTable, MergedRowsDifferOnlyWhereTheGirdersDo)
{
    RbGirder& first = site.AddGirder();
    RbGirder& second = site.AddGirder();
    GetBarSizeRow(second, kD22)->orderLength = 9000;
    auto buffer = first.Clone();
    // The first girder fills the buffer with `true`, and the next is merged into it with `false`,
    // so the order of these two calls matters.
    first.CopyToEditBuffer(*buffer, true);
    second.CopyToEditBuffer(*buffer, false);
    const RbGirder& merged = static_cast<const RbGirder&>(*buffer);

    ASSERT_TRUE(merged.IsBarSizeTableCollapsed());
    EXPECT_EQ(merged.barSizes[0].row.orderLength, kMixedValue);
    EXPECT_EQ(merged.barSizes[0].row.startLength, first.barSizes[0].row.startLength);
    // The merged row holds the automatic lap as the negative of its standard length, and
    // GetLapLength gives that length back without the sign.
    EXPECT_EQ(-merged.barSizes[0].row.topLap, settings.GetBarTopLapLength(MemberKind::Girder, kD22, 24));
    EXPECT_EQ(GetLapLength(merged, GetBarSize(merged, 0), GirderBarKind::Top),
              -merged.barSizes[0].row.topLap);
}

TEST_F(BarSizeTable, ABarThatStopsOnAFaceEndsAsTheSpanBeforeIt)
{
    RbGirder& girder = site.AddGirder({.spans = {6000, 6000}, .marks = {u"G1"_s, u"G2"_s}});
    GetBarSizeRow(girder, kD22)->topCutEnd.length = 1111;
    GetBarSizeRow(girder, kD25)->topCutEnd.length = 2222;
    // Stations 6600, 6900 and 7200 give the end of D22, the first span's size, so a bar stopping
    // on the far face still belongs to the span before it. Station 8000 lies well inside the
    // second span and gives D25's.
    EXPECT_EQ(GetCutBarEndAt(girder, true, 6600).length, 1111);
    EXPECT_EQ(GetCutBarEndAt(girder, true, 6900).length, 1111);
    EXPECT_EQ(GetCutBarEndAt(girder, true, 8000).length, 2222);
    EXPECT_EQ(GetCutBarEndAt(girder, true, 7200).length, 1111);
}

TEST_F(BarSizeTable, OnlyASizeOfTheGirderTakesLengthsAndEnds)
{
    RbGirder& girder = site.AddGirder();
    // A size outside the table is refused and gets no row, so the getter on the next line comes
    // back empty.
    EXPECT_FALSE(SetBarSizeLengths(girder, kD25, {7000, 6000, 50}));
    EXPECT_FALSE(GetBarSizeLengths(girder, kD25));
    ASSERT_TRUE(SetBarSizeLengths(girder, kD22, {7000, 6000, 50}));
    EXPECT_EQ(GetBarSizeLengths(girder, kD22)->startLength, 6000);
    const RbGirderEndAnchorage hooked{GirderEndMode::HookAnchorage, 400, 150, 300};
    ASSERT_TRUE(SetBarSizeCutEnds(girder, kD22, hooked, {}));
    EXPECT_EQ(GetBarSizeCutEnds(girder, kD22)->first, hooked);
    RbGirderBarSizeRow partial;
    partial.topLap = partial.bottomLap = partial.orderLength = partial.startLength = kUnchangedField;
    partial.shortAdjust = 80;
    // Marking the kind is enough to protect the whole end: the other fields of this end hold the
    // defaults of a new row, yet the stored end stays as `hooked`.
    partial.topCutEnd.kind = static_cast<GirderEndMode>(kUnchangedField);
    ASSERT_TRUE(SetBarSizeRow(girder, kD22, partial));
    EXPECT_EQ(GetBarSizeLengths(girder, kD22)->orderLength, 7000);
    EXPECT_EQ(GetBarSizeLengths(girder, kD22)->shortAdjust, 80);
    EXPECT_EQ(GetBarSizeCutEnds(girder, kD22)->first, hooked);
    EXPECT_EQ(GetBarSizeCutEnds(girder, kD22)->second, partial.bottomCutEnd);
}

TEST_F(BarSizeTable, SideBarsAreThoseOfTheTypes)
{
    RbGirder& girder = site.AddGirder();
    EXPECT_FALSE(HasSideBars(girder));
    // No refresh is needed here, since the count is read from the type when it is asked for.
    site.GetType(u"G1"_s).sideBarCount = 2;
    EXPECT_TRUE(HasSideBars(girder));
}

} // namespace
} // namespace kestrane
