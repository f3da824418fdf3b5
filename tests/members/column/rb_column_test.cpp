/*
 * Checks the reinforcement of a column, from the matching of its main bars with the column above
 * to the entries of the bar list. Make builds a column for a mark, a floor and a splice code,
 * taking sizes from the schedule types and the settings. From these the column derives its bar
 * links, lengths and hoop counts, and GetPartBars turns them into entries for one part at a time.
 * The derived values are stored, so types and settings are prepared before Make, or a test calls
 * an update such as UpdateHoopCounts or Refresh after changing them.
 */
#include "cadlink/ent_make.h"
#include "members/column/column_rebar_fixture.h"
#include "members/column/rb_column.h"
#include "model/floor_object.h"
#include "rebar/shape_codes.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/column_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST_F(ColumnRebar, ALappedColumnUnderTheSameColumnHasTwelveStraightBarsOfStoreyAndLap)
{
    RbColumn column = Make(u"C1"_s, 1);
    EXPECT_EQ(column.GetPropertyText(0), u"일반층"_s);
    const int lap = Settings().GetBarLapLength(MemberKind::Column, {kGradeSD400, 22}, 24);
    EXPECT_EQ(column.upperSpliceLength, lap);
    // Four bars to a side share the corners: 4 x 4 - 4 = 12. With the same section above, each bar
    // continues into the bar of the same index.
    ASSERT_EQ(column.mainLinks.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(column.mainLinks[i].linkKind, 0);
        EXPECT_EQ(column.mainLinks[i].upperIndex, i);
        EXPECT_EQ(column.mainLinks[i].upperUnmatched, 0);
    }
    UcRebarArray bars;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kStraight, bars));
    // Bars that are equal in shape and length are merged into one entry, and its count carries
    // their number.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].shapeCode, 2101);
    EXPECT_EQ(bars[0].count, 12);
    EXPECT_EQ(bars[0].GetSegment(1), 3000 + lap);
    EXPECT_EQ(bars[0].GetSegment(1), 4401) << "HD22 at fck 24 laps 1401";
}

TEST_F(ColumnRebar, ASmallerColumnAboveCranksTheOuterBarsUnderADeepFloorAndStopsThemUnderAThinOne)
{
    // Two types share the mark and are told apart by their floors. The column on floor 1 is 600
    // wide and finds 500 above it, so each face steps in by 50.
    AddSquareType(u"C5"_s, 500, u"2"_s);
    AddSquareType(u"C5"_s, 600, u"1"_s);
    RbColumn deep = Make(u"C5"_s, 1);
    ASSERT_EQ(deep.mainLinks.size(), 12u);
    EXPECT_EQ(deep.CountMainLinks(true), 12);

    for (FloorTableRow& row : Settings().floorTable)
        row.beamDepth = row.slabThickness = 200;
    // A new column is made because the first one keeps the depths it took from the settings when
    // it was built.
    RbColumn thin = Make(u"C5"_s, 1);
    EXPECT_EQ(thin.CountMainLinks(true), 0);
    // No bar may be lost when cranking is impossible: each of the twelve either stops anchored or
    // gets a hook.
    EXPECT_EQ(thin.CountMainAnchored(false) + thin.CountMainHooked(), 12);
}

TEST_F(ColumnRebar, MoreBarsAboveStartDowelsInThisColumn)
{
    MbColumnType& upper = fixture.AddType(u"C6"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(upper);
    // Five bars along one pair of faces instead of four give the column above 14 bars, two more
    // than the one below.
    upper.SetBarCount(0, 5);
    upper.floors = FloorSet::FromText(u"2");
    MbColumnType& lower = fixture.AddType(u"C6"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(lower);
    lower.floors = FloorSet::FromText(u"1");
    RbColumn column = Make(u"C6"_s, 1);
    ASSERT_EQ(column.mainLinks.size(), 14u);
    // The column's own twelve bars come first. The entries added behind them have no bar in this
    // column and stand only for dowels, which the kind of -1 marks.
    EXPECT_EQ(column.mainLinks[12].linkKind, -1);
    EXPECT_EQ(column.mainLinks[13].linkKind, -1);
    EXPECT_EQ(column.CountMainAnchored(true), 2);
    for (const ColumnBarLink& link : column.mainLinks) {
        // A dowel reaches down into this column by the development length, so its lower length has
        // to follow dowelDevLength2.
        if (link.upperUnmatched) {
            EXPECT_EQ(link.dowelLowerLength, column.dowelDevLength2);
        }
    }
    UcRebarArray dowels;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kUpperDowels, dowels));
    EXPECT_EQ(dowels[0].count, 2);
}

TEST_F(ColumnRebar, CouplersStaggerBottomsAndTopsFromBarToBar)
{
    RbColumn column = Make(u"C1"_s, 1, SpliceCode::kCoupler);
    EXPECT_EQ(column.spliceCode, SpliceCode::kCoupler);
    const int stagger = Settings().Get(ColumnOption::ColumnCouplerOffsetHeight);
    const int work = Settings().Get(ColumnOption::ColumnCouplerWorkHeight);
    // Neighbouring couplers must not lie at one height. Even bars start at the working height and
    // odd ones a stagger higher, and the tops shift by the same amount, so a bar keeps its length.
    EXPECT_EQ(column.mainLinks[0].bottomStart, work);
    EXPECT_EQ(column.mainLinks[1].bottomStart, work + stagger);
    EXPECT_EQ(column.mainLinks[0].topEnd, column.upperSpliceLength);
    EXPECT_EQ(column.mainLinks[1].topEnd, column.upperSpliceLength + stagger);
    EXPECT_EQ(GetMaxTopEnd(column.mainLinks, false), column.upperSpliceLength + stagger);
    // Without links there is no top end to compare, and the result is -1 rather than 0, which
    // would be a real height.
    EXPECT_EQ(GetMaxTopEnd({}, true), -1);

    column.SetPropertyText(static_cast<int>(ColumnProperty::SpliceCode), u"2"_s);
    EXPECT_EQ(column.spliceCode, SpliceCode::kLapThenCoupler);
    EXPECT_EQ(column.mainLinks[0].bottomStart, column.mainLinks[1].bottomStart)
        << "a lap below is not staggered";
    // The splice above is still a coupler, so the tops stay staggered although the bottoms are now
    // level.
    EXPECT_NE(column.mainLinks[0].topEnd, column.mainLinks[1].topEnd);
}

TEST_F(ColumnRebar, ATopStoreyEndsEveryBarBelowTheTopFace)
{
    RbColumn column = Make(u"C1"_s, 3);
    ASSERT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Top));
    // Top ends are measured from the top face, so a bar that stops inside the column has a
    // negative end.
    for (const int end : TopEnds(column))
        EXPECT_EQ(end, -column.topClearance);
    EXPECT_EQ(column.mainLinks[0].hookLength, column.mainHookLength);
    UcRebarArray ties;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kTopTies, ties));
    EXPECT_EQ(ties[0].count, 12);
    EXPECT_EQ(column.GetPropertyText(4), u"0"_s);
    // On a top storey the digit 3 has a meaning of its own; on an ordinary floor it stands for a
    // coupler below and a lap above.
    column.SetPropertyText(4, u"3"_s);
    EXPECT_EQ(column.spliceCode, SpliceCode::kTopStoreyCoupler);
}

TEST_F(ColumnRebar, HoopsInTheGirderDepthAreCountedAndASpacingOfZeroCountsNone)
{
    RbColumn column = Make(u"C1"_s, 1);
    // These fields are written directly, which recalculates nothing, so UpdateHoopCounts has to be
    // called after each change.
    column.storeyHeight = 3000;
    column.beamDepth = 600;
    column.slabThickness = 150;
    MbColumnType& type = fixture.GetType(u"C1"_s);
    type.hoopSpacing = 150;
    column.UpdateHoopCounts();
    // The girder's underside is at 3000 - 600 = 2400. Hoops follow every 150 above it, and the
    // last stands 75 below the floor.
    EXPECT_EQ(column.crossingHoopCount, 4) << "2550, 2700, 2850 and 2925";
    // A spacing of 0 cannot be divided by or stepped along, so it must lead to a count of none.
    type.hoopSpacing = 0;
    column.UpdateHoopCounts();
    EXPECT_EQ(column.crossingHoopCount, 0);
    // A girder of 150 is no deeper than the slab, so no depth is left in which hoops would be
    // counted.
    column.beamDepth = 150;
    type.hoopSpacing = 150;
    column.UpdateHoopCounts();
    EXPECT_EQ(column.crossingHoopCount, 0);
}

TEST_F(ColumnRebar, FootingHoopsKeepClearOfTheFootingsBottomCoverWhateverTheDowelsCover)
{
    // The footing's own cover is made different from the cover of 500 given to the dowels below,
    // so the count shows which one is used. With 500 only 880 - 500 - 200 = 180 would remain, too
    // little for three hoops at 300.
    Settings().covers[Cover::FootingS2] = 80;
    Settings().SetColumnFootingHoops({300, 2});
    RbColumn column = Make(u"C1"_s, 1);
    column.SetFloorKind(static_cast<int>(ColumnFloorKind::Dowel));
    column.SetPropertyText(static_cast<int>(ColumnProperty::BottomCover), u"500"_s);
    column.SetPropertyText(static_cast<int>(ColumnProperty::FootingDepth), u"880"_s);
    EXPECT_EQ(column.footingHoopCount, 3) << "880 - 80 - 200 = 600 at 300, both ends";
    EXPECT_EQ(column.supportHoopCount, 2);
}

TEST_F(ColumnRebar, TagsOfCoupledBarsShowTheirCouplersAndLappedOnesStayPlain)
{
    const auto tagShape = [](const RbColumn& column) {
        UcRebarArray bars;
        EXPECT_TRUE(column.GetPartBars(ColumnPartCode::kStraight, bars));
        // An empty list yields 0 instead of reading a first entry that does not exist. The shape
        // is taken after PrepareTagBar, because the tag may show another shape than the list.
        return bars.IsEmpty() ? 0 : column.PrepareTagBar(bars[0]).shapeCode;
    };
    const RbColumn coupled = Make(u"C1"_s, 1, SpliceCode::kCoupler);
    ASSERT_EQ(coupled.spliceCode, 32);
    EXPECT_EQ(tagShape(coupled), u"C1007"_shape) << "a coupler at either end";
    EXPECT_FALSE(IsShapeFamilyC(tagShape(Make(u"C1"_s, 2))));
}

TEST_F(ColumnRebar, SpliceDigitsBecomeCodesByFloorKindAndDiameterBelow)
{
    RbColumn column = Make(u"C1"_s, 1);
    column.SetPropertyText(4, u"3"_s);
    EXPECT_EQ(column.spliceCode, SpliceCode::kCouplerThenLap);
    // The side bars get a code of their own first, to show that the digit 0 resets both codes and
    // not just the main one.
    column.sideSpliceCode = SpliceCode::kCoupler;
    column.SetPropertyText(4, u"0"_s);
    EXPECT_EQ(column.spliceCode, 0);
    EXPECT_EQ(column.sideSpliceCode, 0);

    MbColumnType& upper = fixture.AddType(u"C7"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(upper, 25);
    upper.floors = FloorSet::FromText(u"2");
    MbColumnType& lower = fixture.AddType(u"C7"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(lower, 22);
    lower.floors = FloorSet::FromText(u"1");
    // The column on floor 2 has bars of 25 over bars of 22. The diameter below takes part in
    // choosing the code, so the same digit is tried again here.
    RbColumn second = Make(u"C7"_s, 2);
    second.SetPropertyText(4, u"3"_s);
    EXPECT_EQ(second.spliceCode, 49);
}

TEST_F(ColumnRebar, PropertiesReadAndWriteAsTexts)
{
    RbColumn column = Make(u"C1"_s, 1);
    column.SetPropertyText(static_cast<int>(ColumnProperty::EndZone), u"1/4"_s);
    EXPECT_DOUBLE_EQ(column.endZone, 0.25);
    // A fraction is kept as a number and written back as a text, so 0.1666... has to be recognised
    // as 1/6.
    column.endZone = 1.0 / 6;
    EXPECT_EQ(column.GetPropertyText(static_cast<int>(ColumnProperty::EndZone)), u"1/6"_s);
    column.SetPropertyText(static_cast<int>(ColumnProperty::StoreyHeight), u"<Auto>"_s);
    EXPECT_EQ(column.GetPropertyText(1), u"<Auto>"_s);
    // A separator for thousands is accepted on input and dropped on output. The entered height
    // also replaces the automatic one.
    column.SetPropertyText(1, u"3,300"_s);
    EXPECT_EQ(column.GetPropertyText(1), u"3300"_s);
    // Not every number stands for a property that can be written; 13 is refused with false.
    EXPECT_FALSE(column.SetPropertyText(13, u"1"_s));
    column.SetPropertyText(static_cast<int>(ColumnProperty::CrossingHoopType), u"FULL"_s);
    EXPECT_EQ(column.GetPropertyText(20), u"FULL"_s);
    // An unknown text leaves the earlier choice in place.
    column.SetPropertyText(20, u"other"_s);
    EXPECT_EQ(column.GetPropertyText(20), u"FULL"_s);
}

TEST_F(ColumnRebar, EditingTheDowelLengthsPlacesTheBarsAgain)
{
    MbColumnType& upper = fixture.AddType(u"C6"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(upper);
    upper.SetBarCount(0, 5);
    upper.floors = FloorSet::FromText(u"2");
    MbColumnType& lower = fixture.AddType(u"C6"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(lower);
    lower.floors = FloorSet::FromText(u"1");
    RbColumn column = Make(u"C6"_s, 1);
    const auto dowel =
        std::ranges::find_if(column.mainLinks, [](const ColumnBarLink& l) { return l.upperUnmatched; });
    ASSERT_NE(dowel, column.mainLinks.end());
    // The index is kept instead of the iterator, since placing the bars again may rebuild the list
    // and leave the iterator invalid.
    const auto index = dowel - column.mainLinks.begin();
    column.SetPropertyText(static_cast<int>(ColumnProperty::DowelDevLength2), u"777"_s);
    EXPECT_EQ(column.mainLinks[static_cast<int>(index)].dowelLowerLength, 777);

    RbColumn buffer = column;
    column.CopyToEditBuffer(buffer, true);
    buffer.dowelDevLength2 = 888;
    // The links hold their own copy of the dowel length. Applying a buffer must place the bars
    // again just as SetPropertyText does, or the link would keep 777.
    column.ApplyEditBuffer(buffer);
    EXPECT_EQ(column.mainLinks[static_cast<int>(index)].dowelLowerLength, 888);
}

TEST_F(ColumnRebar, UBarCapsShareOneWidthOnlyOnASquare)
{
    MbColumnType& wide = fixture.AddType(u"C8"_s, SectionKind::Rectangle, 800, 600);
    Reinforce(wide);
    RbColumn column = Make(u"C8"_s, 3);
    UcRebarArray caps;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kUBarCaps, caps));
    // The caps of the two directions differ in width, so each direction has its own entry: with a
    // cover of 40 they are 720 and 520 wide.
    ASSERT_EQ(caps.size(), 2u);
    const int cover = Settings().covers[Cover::Column];
    EXPECT_EQ(caps[0].GetSegment(2), 800 - 2 * cover);
    EXPECT_EQ(caps[1].GetSegment(2), 600 - 2 * cover);

    RbColumn square = Make(u"C1"_s, 3);
    ASSERT_TRUE(square.GetPartBars(ColumnPartCode::kUBarCaps, caps));
    // On a square both directions are 520 wide, so their four caps each are merged into one entry
    // of eight.
    ASSERT_EQ(caps.size(), 1u);
    EXPECT_EQ(caps[0].count, 8);
}

TEST_F(ColumnRebar, ASelectionLeavesDifferingValuesAsTheyWere)
{
    RbColumn a = Make(u"C1"_s, 1);
    RbColumn b = Make(u"C1"_s, 1);
    b.topClearance = 77;
    RbColumn buffer;
    a.CopyToEditBuffer(buffer, true);
    b.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.topClearance, kMixedValue);
    // A mixed value is shown as an empty text, so the marker never appears as if it were a length.
    EXPECT_EQ(buffer.GetPropertyText(static_cast<int>(ColumnProperty::TopClearance)), QString());
    // Another field is edited, so applying the buffer has something to write. The clearance is
    // still marked as mixed, and b must keep its 77.
    buffer.seismic = 0;
    b.ApplyEditBuffer(buffer);
    EXPECT_EQ(b.topClearance, 77);
}

TEST_F(ColumnRebar, TheStoredFormKeepsLinksAndReadsOldVersions)
{
    FloorObject& floor = fixture.site.GetFloor(1);
    RbColumn column = Make(u"C1"_s, 1, SpliceCode::kCoupler);
    // The column is tied to a member that the floor owns, because only the member's id is stored
    // and the floor must be able to find it after reading.
    auto* member = static_cast<QoColumn*>(floor.AddMember(std::make_unique<QoColumn>(*members.back())));
    column.SetMembers(member);
    // A rounded sixth is stored, and the value read back is the exact fraction.
    column.endZone = 0.1667;
    // Matching would give this bar the kind 0, so a 2 that survives proves that the stored links
    // were kept.
    column.mainLinks[3].linkKind = 2;
    UcTypedBuffer buffer;
    column.Write(buffer, true);

    RbColumn read;
    TypedReader in(buffer);
    read.Read(in);
    ASSERT_TRUE(in.IsOk());
    EXPECT_EQ(in.GetItemsLeft(), 0);
    EXPECT_DOUBLE_EQ(read.endZone, 1.0 / 6);
    EXPECT_EQ(read.mainLinks, column.mainLinks);
    EXPECT_EQ(read.spliceCode, SpliceCode::kCoupler);
    // Reading restores only references to the members. LinkMembers has to resolve them before
    // Refresh can look up the types.
    ASSERT_TRUE(read.LinkMembers([&](const MemberRef& ref) { return floor.FindMember(ref.id); }));
    ASSERT_TRUE(read.Refresh());
    EXPECT_EQ(read.mainLinks[3].linkKind, 2) << "the sections are unchanged, so the links stay";

    RbColumn edited;
    TypedReader again(buffer);
    edited.Read(again);
    edited.LinkMembers([&](const MemberRef& ref) { return floor.FindMember(ref.id); });
    // The type changes after the links were read and before Refresh, which compares the stored
    // section with the present one and drops the edited link.
    fixture.GetType(u"C1"_s).SetSize(700, 700);
    ASSERT_TRUE(edited.Refresh());
    EXPECT_EQ(edited.mainLinks[3].linkKind, 0) << "a changed section matches the bars again";
}

TEST_F(ColumnRebar, AColumnOnTheFoundationTakesTheStoreyAbove)
{
    Settings().floorTable[1].storeyHeight = 4200;
    RbColumn column;
    // A foundation has no storey of its own to measure, so the height comes from the next row of
    // the floor table.
    column.TakeSettings(kFoundationFloor);
    EXPECT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Dowel));
    EXPECT_EQ(column.storeyHeight, 4200);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(ColumnRebar, ASeismicSpiralIsOneEntryThatCountsItsZones)
{
    MbColumnType& type = fixture.AddType(u"R2"_s, SectionKind::Circle, 600, 600);
    Reinforce(type);
    type.hoopSpacing = 300;
    type.hoopEndSpacing = 150;
    // The spiral is added to the type before Make, so the column finds a hoop item there and need
    // not work out its own.
    SectionBarItem spiral;
    spiral.Set(bar_letter::kMain, 0, std::nullopt, kShapeHookedSpiral);
    spiral.segments = {100, 520, 520};
    type.barItems.push_back(spiral);
    RbColumn column = Make(u"R2"_s, 1);
    ASSERT_TRUE(column.seismic);
    UcRebarArray hoops;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kMainHoops, hoops));
    ASSERT_EQ(hoops.size(), 1u);
    EXPECT_EQ(hoops[0].shapeCode, u"S0021"_shape);
    EXPECT_EQ(hoops[0].count, 1);
    // A spiral is one continuous bar, so the count stays 1. The hoops of the three zones go into
    // the first three N values, and the fourth holds their sum.
    EXPECT_EQ(hoops[0].GetNValue(4), hoops[0].GetNValue(1) + hoops[0].GetNValue(2) + hoops[0].GetNValue(3));
    EXPECT_GT(hoops[0].GetNValue(2), 0);
}

TEST_F(ColumnRebar, BeamCrossingUBarsDoubleTheHoopCount)
{
    RbColumn column = Make(u"C1"_s, 1);
    // These values are set after Make and are not recalculated, so the zones below follow from
    // them alone.
    column.crossingHoopCount = 3;
    column.crossingHoopType = static_cast<int>(CrossingHoopType::UBar);
    column.seismic = 1;
    column.endZone = 0.25;
    std::array<int, 4> zones{};
    column.CountHoops(&zones, false);
    UcRebar bar;
    ASSERT_TRUE(column.BuildBeamCrossingHoopBar(bar));
    EXPECT_EQ(bar.shapeCode, 2302);
    // Two U-bars close one hoop round the bars, so the entry has twice the crossing hoops, which
    // CountHoops puts in the fourth zone.
    EXPECT_EQ(bar.count, 2 * zones[3]);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(ColumnRebar, TheSheetTitleNamesTheTypeAndItsPlaces)
{
    RbColumn column = Make(u"C1"_s, 1);
    QoEntMake maker;
    maker.SetScale(50);
    // With the last argument true nothing is drawn and only the extents come back. The drawn title
    // must start at the same left edge, or a layout planned from the measurement would not fit.
    const Extents measured = column.DrawTitle(maker, {}, 1, column.count, true);
    EXPECT_EQ(maker.GetCount(), 0);
    const Extents drawn = column.DrawTitle(maker, {}, 1, column.count, false);
    EXPECT_EQ(drawn.min.x, measured.min.x);
    QStringList texts;
    for (const UcEnt& entity : maker) {
        // Entities other than texts give no text information and are skipped.
        if (const std::optional<TextInfo> text = maker.GetTextInfo(entity))
            texts << text->text;
    }
    EXPECT_TRUE(texts.contains(u"C1 기둥철근 배근도 (1개소)"_s));
    EXPECT_TRUE(texts.contains(u"1"_s));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(ColumnRebar, TheFacesOfTheElevationCountTheirBarsByKind)
{
    // The corners are bars 0, 3, 6 and 9. The left face therefore has 9, 10 and 11, while the
    // right one has 3 to 6 with both its corners.
    RbColumn column = Make(u"C1"_s, 1);
    // Four bars to a side, counter-clockwise from the lower left corner. The left face runs from the upper
    // left corner to the end of the list, so the lower left corner, bar 0, is not part of it.
    EXPECT_EQ(column.CountFaceLinks(-1, false, 0, nullptr), 3);
    EXPECT_EQ(column.CountFaceLinks(1, false, 0, nullptr), 4);
    EXPECT_EQ(column.CountFaceLinks(0, false, 0, nullptr), 12);
    EXPECT_FALSE(column.HasUpperDowelDrawing());
    // Bar 10 lies inside the left face. Hooking it gives that face one bar of kind 2, and a hooked
    // bar is enough to call for the dowel drawing.
    column.SetLink(0, 10, static_cast<int>(BarLinkKind::Hooked));
    EXPECT_EQ(column.CountFaceLinks(-1, false, 2, nullptr), 1);
    EXPECT_TRUE(column.HasUpperDowelDrawing());
}


TEST_F(ColumnRebar, LappedCoupledAndTopStoreyBarsHaveTheirWorkedLengths)
{
    // Storey 3000; HD22 laps 1401; couplers at 400 and 400 + 400; 40 clear of a top face; hooks of 360.
    struct Case {
        const char* name;
        int floor;
        int spliceCode;
        int part;
        std::vector<std::array<int, 3>> bars; // count, first and second length
    };
    // Coupled bars run from 400 to 3400 or from 800 to 3800, both 3000 long, so they make one
    // entry. On the top storey all stop at 3000 - 40 = 2960, so the stagger below shows in the
    // length: 2960 - 400 = 2560 for six bars and 2960 - 800 = 2160 for the other six.
    const std::vector<Case> cases = {
        {"lapped", 1, SpliceCode::kLapped, ColumnPartCode::kStraight, {{12, 4401, 0}}},
        {"coupled, both ends staggered alike", 1, SpliceCode::kCoupler, ColumnPartCode::kStraight,
         {{12, 3000, 0}}},
        {"top storey lapped", 3, SpliceCode::kLapped, ColumnPartCode::kTopStorey, {{12, 2960, 360}}},
        {"top storey coupled", 3, SpliceCode::kCoupler, ColumnPartCode::kTopStorey,
         {{6, 2560, 360}, {6, 2160, 360}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RbColumn column = Make(u"C1"_s, c.floor, c.spliceCode);
        UcRebarArray entries;
        ASSERT_TRUE(column.GetPartBars(c.part, entries));
        std::vector<std::array<int, 3>> bars;
        for (const UcRebar& bar : entries)
            bars.push_back({bar.count, bar.GetSegment(1), bar.GetSegment(2)});
        EXPECT_EQ(bars, c.bars);
    }
}

TEST_F(ColumnRebar, AnEndSpacingMakesTheColumnSeismicWithEndZonesOfItsLargestSide)
{
    // HD13 hoops at 200, 150 at the ends, in a storey of 3000 under a girder of 800 and a slab of 200: the
    // clear height is 2200 and the end zones are the largest of a sixth of it (366), the side of 600 and
    // 450. Half an end spacing off either end, hoops at 75, 225, 375, 525 and down from 2125 to 1675; the
    // 1150 between them is divided into six spaces: 4 + 5 + 4 = 13 hoops. Each closes round the 520 inside
    // the covers of 40 with a 120 hook at either end: 120 + 4 x 520 + 120 = 2320. The set is tagged with the
    // spacing of its end zones.
    for (FloorTableRow& row : Settings().floorTable) {
        row.beamDepth = 800;
        row.slabThickness = 200;
    }
    MbColumnType& type = fixture.GetType(u"C1"_s);
    type.hoopBar = {kGradeSD400, 13};
    type.hoopSpacing = 200;
    type.hoopEndSpacing = 150;
    const RbColumn column = Make(u"C1"_s, 1);
    EXPECT_TRUE(column.seismic);
    // The end zone is a length in millimetres here, although the same field can also hold a
    // fraction of the height such as 0.25.
    EXPECT_EQ(column.endZone, 600);

    std::map<HoopZone, std::vector<double>> levels;
    // The spaces in the middle are 1150 / 6 = 191.67, so the heights are rounded before comparing:
    // 525 + 191.67 gives 717.
    for (const HoopLevel& level : column.GetHoopLevels(false))
        levels[level.zone].push_back(std::round(level.height));
    // The hoops of the upper end are counted downwards from the girder, so they are put in rising
    // order before the comparison.
    std::ranges::sort(levels[HoopZone::UpperEnd]);
    EXPECT_EQ(levels,
              (std::map<HoopZone, std::vector<double>>{{HoopZone::LowerEnd, {75, 225, 375, 525}},
                                                       {HoopZone::Middle, {717, 908, 1100, 1292, 1483}},
                                                       {HoopZone::UpperEnd, {1675, 1825, 1975, 2125}}}));
    UcRebarArray hoops;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kMainHoops, hoops));
    ASSERT_EQ(hoops.size(), 1u);
    EXPECT_EQ(hoops[0].shapeCode, kShapeHoop135And90);
    EXPECT_EQ(hoops[0].count, 13);
    EXPECT_EQ(hoops[0].spacing, 150);
    EXPECT_EQ(column.PrepareTagBar(hoops[0]).GetLength(), 2320);
}

TEST_F(ColumnRebar, ATypeWithoutHoopItemsGetsThemAndListsEightHoopsOfItsSize)
{
    // The test depends on a type that starts without hoop items; with one present the column would
    // take its lengths from there.
    ASSERT_FALSE(fixture.GetType(u"C1"_s).barItems.FindByType(bar_letter::kMain));
    const RbColumn column = Make(u"C1"_s, 1);
    // Under a girder of 600 the hoops run from 300 up to 3000 - 600 - 35 = 2365 in seven spaces of 295.
    const std::vector<HoopLevel> levels = column.GetHoopLevels(false);
    ASSERT_EQ(levels.size(), 8u);
    EXPECT_DOUBLE_EQ(levels.front().height, 300);
    EXPECT_DOUBLE_EQ(levels[1].height, 595);
    EXPECT_DOUBLE_EQ(levels.back().height, 2365);
    UcRebarArray hoops;
    ASSERT_TRUE(column.GetPartBars(ColumnPartCode::kMainHoops, hoops));
    ASSERT_EQ(hoops.size(), 1u);
    EXPECT_EQ(hoops[0].count, 8);
    // The list gives the nominal spacing of 300, although the hoops really stand 295 apart after
    // the height is divided evenly.
    EXPECT_EQ(hoops[0].spacing, 300);
    const int core = 600 - 2 * Settings().covers[Cover::Column];
    for (const int length : hoops[0].segments)
        EXPECT_GT(length, 0) << "derived lengths are listed by their size";
    // A hoop's side is the column's 600 less the cover on both faces, 520 with a cover of 40.
    EXPECT_EQ(hoops[0].GetSegment(2), core);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(ColumnRebar, AColumnWhoseTypeWentWithItsListHoldsNoType)
{
    RbColumn column = Make(u"C1"_s, 1);
    ASSERT_NE(column.ownType, nullptr);
    // The column holds plain pointers to types that the list owns. After this line they must not
    // be followed, so Refresh has to look the types up afresh and clear the pointers when it finds
    // none.
    GetSchedules(Settings()).columns.Clear();
    EXPECT_FALSE(column.Refresh());
    EXPECT_EQ(column.ownType, nullptr) << "the type was freed with its list";
    EXPECT_EQ(column.upperType, nullptr);
    // The mark is empty once the type is gone, instead of being read through the old pointer.
    EXPECT_TRUE(column.GetTypeMark().isEmpty());
}

} // namespace
} // namespace kestrane
