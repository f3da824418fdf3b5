/*
 * Follows a bar through its typed stream and archive, then checks how it compares, measures,
 * prints, takes hooks and is edited, and finally how ties and hoops are outlined in a section.
 * Most tests build a bar with MakeBar, change a few fields and compare the outcome with fixed
 * numbers. Fit is added where the catalogue must first settle the bar's shape and dimensions.
 */
#include "geometry/extents.h"
#include "rebar/bar_list_text.h"
#include "rebar/section_outline.h"
#include "records/archive.h"
#include "records/ent.h"
#include "records/typed_reader.h"
#include "sample_bars.h"

namespace kestrane::test {
namespace {

TEST(RebarStream, KeepsItsItemOrder)
{
    UcRebar bar = MakeBar(kShapeL, {300, 1200}, 5);
    bar.memberName = u"G;1"_s;
    bar.mark = u"1;2"_s;
    bar.spacing = 200;
    bar.mirrorCode = 11;
    bar.SetHValue(1, 40);
    UcTypedBuffer written;
    bar.Write(written);
    UcTypedBuffer expected;
    // Name and mark share one item, each after a backslash, and their semicolons are dropped,
    // which is why the mark reads back as 12. The 2 before 300 and 1200 counts the segments.
    expected.Write(2, u"\\G1\\12"_s, 7, 1, 0, 1, QString(), 2201, 40, 13, 5, 200, 0, 2, 300, 1200, 0, 0, 1,
                   40, 0, 0, 0, 11);
    EXPECT_TRUE(written.Equals(expected));

    UcRebar read;
    TypedReader reader(written);
    ASSERT_TRUE(read.Read(reader));
    EXPECT_EQ(read.GetTagText(true, false, true), u"G1: 5-HD13@200-1500\n300+1200"_s);
    // A bar of no member, as the opening bars are, shows no name before its count.
    read.SetMemberName(kNoMemberName.toString());
    read.ShowMemberName(true);
    EXPECT_EQ(read.GetTagText(false, false, true), u"5-HD13@200-1500"_s);
    EXPECT_EQ(read.mark, u"12"_s);
    EXPECT_EQ(read.GetHValue(1), 40);
}

TEST(RebarStream, ReadsVersionOneAndRefusesAnImpossibleCount)
{
    // Four coordinates make the points (0, 0) and (300, 399.999), a length of 500. Two billion is
    // far more than the items that follow, so the read must fail and leave the bar its 1000.
    for (const int coordinates : {4, 2'000'000'000}) {
        UcTypedBuffer buffer;
        buffer.Write(1, u"abc"_s, 7, 1, 0, 1, QString(), -1, 40, 13, 5, 0, coordinates, 0.0, 0.0, 300.0,
                     399.999, 0);
        UcRebar bar = MakeBar(kShapeStraight, {1000});
        TypedReader reader(buffer);
        EXPECT_EQ(bar.Read(reader), coordinates == 4);
        EXPECT_EQ(bar.GetLength(), coordinates == 4 ? 500 : 1000);
    }
}

TEST(RebarArchive, ComesBackOrNotAtAll)
{
    UcRebar bar = MakeBar(kShapeAngledL, {300, 1200}, 5);
    bar.mark = u"-"_s;
    bar.memberName = u"보1"_s;
    bar.SetAngle(1, 135);
    bar.points = {{1, 2}};
    ArchiveWriter writer;
    bar.Store(writer);

    UcRebar loaded;
    // The stored bar has a count of 5, so the 0 after the shortened load shows that nothing half
    // read was taken over.
    ArchiveReader cut(writer.GetBytes().chopped(1));
    EXPECT_FALSE(loaded.Load(cut));
    EXPECT_EQ(loaded.count, 0);
    ArchiveReader whole(writer.GetBytes());
    ASSERT_TRUE(loaded.Load(whole));
    EXPECT_TRUE(loaded.IsSameBar(bar, SameBarMode::GradeAndDiameter) && loaded.SamePoints(bar));
    EXPECT_EQ(loaded.memberName + loaded.mark, u"보1-"_s);
}

TEST(Rebar, CarriesItsBarListLineOnAnEntity)
{
    UcEnt entity;
    EXPECT_TRUE(GetBarListText(entity).isEmpty());
    SetBarListText(entity, u"1;HD13"_s);
    EXPECT_EQ(GetBarListText(entity), u"1;HD13"_s);
}

TEST(Rebar, IsTheSameBarEndForEnd)
{
    UcRebar other = MakeBar(kShapeTwoLegs, {500, 1000, 300});
    // 300, 1000, 500 read from the other end is 500, 1000, 300. With two legs that is the same
    // bar; a Z is not matched this way, even by geometry alone.
    EXPECT_TRUE(MakeBar(kShapeTwoLegs, {300, 1000, 500}).IsSameBar(other, SameBarMode::GradeAndDiameter));
    EXPECT_FALSE(MakeBar(kShapeZ, {300, 1000, 500})
                     .IsSameBar(MakeBar(kShapeZ, {500, 1000, 300}), SameBarMode::Geometry));
    // The copy keeps diameter 13 while the other bar becomes 16, which Geometry mode ignores and
    // Diameter mode does not.
    const UcRebar bar = other;
    other.barSize.diameter = 16;
    EXPECT_TRUE(bar.IsSameBar(other, SameBarMode::Geometry));
    EXPECT_FALSE(bar.IsSameBar(other, SameBarMode::Diameter));
}

TEST(Rebar, MeasuresAndWeighs)
{
    UcRebar troughs = MakeBar(u"G5149"_shape, {100, 200, 300, 400, 500, 600});
    troughs.SetNValue(1, 3);
    // The segments add up to only 2100; the N value of 3 repeats part of the shape.
    EXPECT_EQ(troughs.GetLength(), 4400);
    // A negative segment counts by its size: 100 + 200.
    EXPECT_EQ(MakeBar(u"B0999"_shape, {100, -200}).GetLength(), 300);
    // The main leg is not simply the longest one: of 300 and 1200 it is the 300 here.
    EXPECT_EQ(MakeBar(kShapeL, {300, 1200}).GetLength(BarLengthMode::MainLeg), 300);
    EXPECT_EQ(Fit(MakeBar(kShapeL, {1200, 300})).GetLength(BarLengthMode::MainLeg), 1200);

    UcRebar bar = MakeBar(kShapeStraight, {8000}, 10);
    bar.SetMultiplier(3);
    // 8 m times 10 bars times a multiplier of 3 is 240 m, at 0.995 kg per metre. The 238.8 kg
    // becomes 239 in whole kilograms.
    EXPECT_DOUBLE_EQ(bar.GetTotalWeight(), 240 * 0.995);
    EXPECT_EQ(bar.GetWeight(), 239);
    // A weight of 0.0995 kg is given as 1, not as 0.
    EXPECT_EQ(MakeBar(kShapeStraight, {100}).GetWeight(), 1);
}

TEST(Rebar, GivesALengthBeyondAnyIntAsTheLongestInsteadOfWrappingIt)
{
    // Two such lengths make 3,000,000,000, already above the int maximum of 2,147,483,647.
    constexpr int kNear = 1'500'000'000;
    constexpr int kLongest = std::numeric_limits<int>::max();
    UcRebar troughs = MakeBar(u"G5149"_shape, {kNear, kNear, kNear, kNear, kNear, kNear});
    troughs.SetNValue(1, 3);
    UcRebar repeated = MakeBar(u"S0016"_shape, {kNear, 2});
    repeated.SetNValue(1, kNear);
    // The first case also holds the smallest int, whose size is one more than an int can hold, so
    // even taking its absolute value as an int would overflow.
    const struct {
        const char* what;
        UcRebar bar;
    } cases[] = {
        {"segments", MakeBar(kShapeStraight, {kNear, -kNear, std::numeric_limits<int>::min()})},
        {"troughs", troughs},
        {"a repeated shape", repeated},
        {"a bundle", MakeBar(u"B0999"_shape, {kNear, -kNear})},
    };
    for (const auto& [what, bar] : cases)
        EXPECT_EQ(bar.GetLength(), kLongest) << what;
}

TEST(Rebar, PrintsTagTexts)
{
    UcRebar bar = MakeBar(kShapeTwoLegs, {300, 900, 350}, 5);
    bar.spacing = 200;
    bar.SetMultiplier(2);
    bar.SetMemberName(u"G1"_s);
    bar.ShowMemberName(false);
    EXPECT_EQ(bar.GetTagText(false, false, true), u"5-HD13@200-1550 x2"_s);
    // With the second argument true, both the length and the dimensions are left out and x2
    // follows without a space.
    EXPECT_EQ(bar.GetTagText(true, true, true), u"5-HD13@200x2"_s);
    bar.head.SetUBarState(UBarState::Shown);
    EXPECT_EQ(bar.GetTagText(false, false, true), u"5-HD13@200-U300,350 x2"_s);
    EXPECT_EQ(bar.GetLengthText(true, true), u"U300(350)x5x2"_s);
    // The U-bar state is still set, but a Z prints its whole length: 300 + 900 + 350.
    bar.shapeCode = kShapeZ;
    EXPECT_EQ(bar.GetLengthText(false, false), u"1550"_s);

    // A length that the shape uses several times is printed once with its number of times; for the
    // hoop, the two sides are grouped as (520+320)x2.
    EXPECT_EQ(MakeBar(2901, {200, 300, 200}).GetDimensionText(), u"200+300x3+200"_s);
    EXPECT_EQ(Fit(MakeBar(kShapeHoopUnequalHooks, {100, 520, 320, 120})).GetDimensionText(),
              u"100+(520+320)x2+120"_s);
}

TEST(RebarHooks, TurnTheBarToItsHookedShapeAndLoseNoLeg)
{
    struct Case {
        UcRebar bar;
        int hookCode;
        int code;
        Ints segments;
        bool mirrored;
    };
    // Codes 29 and 92 hold the same digits in opposite order: both give C1001, but only 92 leaves
    // the bar mirrored. Where a hooked shape wants its legs the other way round, the segments are
    // reversed, so 300, 1200 becomes 1200, 300.
    const Case cases[] = {
        {MakeBar(kShapeStraight, {4000}), 29, u"C1001"_shape, {4000}, false},
        {MakeBar(kShapeStraight, {4000}), 92, u"C1001"_shape, {4000}, true},
        {MakeBar(kShapeStraight, {4000}), 51, u"G1001"_shape, {4000}, false},
        {MakeBar(kShapeL, {300, 1200}), 1, u"C2003"_shape, {1200, 300}, false},
        {MakeBar(kShapeAngledL, {1200, 300}), 24, u"C2036"_shape, {300, 1200}, false},
        {MakeBar(kShapeZ, {100, 200, 300}), 25, u"C3011"_shape, {300, 200, 100}, false},
    };
    for (Case c : cases) {
        c.bar.hookCode = c.hookCode;
        c.bar.ApplyStoredHooks();
        EXPECT_EQ(c.bar.shapeCode, c.code);
        EXPECT_EQ(c.bar.segments, c.segments);
        EXPECT_EQ(c.bar.IsMirrored(), c.mirrored);
    }

    // A slope of 200 that rises 100 is inclined at 30 degrees, so both inner angles must come out
    // as 150.
    UcRebar crank = MakeBar(kShapeCrank, {1000, 200, 2000});
    crank.SetHValue(1, 100);
    crank.ApplyHooks(2, 0);
    EXPECT_EQ(crank.angles, (Ints{150, 150}));
}

TEST(RebarEdit, ChangesOnlyWhatTheUserSet)
{
    UcRebar first = MakeBar(kShapeL, {300, 1200}, 5);
    UcRebar second = MakeBar(kShapeL, {300, 1500}, 7);
    first.memberName = u"G1"_s;
    second.memberName = u"*G2"_s;
    first.mark = u"1"_s;
    second.mark = u"2"_s;
    second.barSize.diameter = 16;
    second.SetMultiplier(2);

    UcRebar edit;
    // The first bar fills the edit. The second then turns what differs into markers, such as 1200
    // against 1500, and leaves the shared 300.
    edit.MergeForEdit(first, true);
    edit.MergeForEdit(second);
    EXPECT_EQ(edit.segments, (Ints{300, kBarValueDiffers}));
    EXPECT_EQ(edit.count, kBarCountDiffers);
    EXPECT_EQ(edit.memberName, u"@#####"_s);

    // Only this segment is a real change. The markers left in the edit must not reach the bar,
    // which keeps its 1500, count 7, diameter 16 and mark 2.
    edit.SetSegment(1, 350);
    second.ApplyEdit(edit);
    second.ShowMemberName(true);
    EXPECT_EQ(second.GetTagText(true, false, false), u"G2: 7-HD16 x2\n350+1500"_s);
    EXPECT_EQ(second.mark, u"2"_s);
}

TEST(RebarEdit, MarksSpacingsAndStretchesFreeForms)
{
    // Each kind of difference has its own marker: two positive spacings, one of them zero, or two
    // negative ones.
    for (const auto& [a, b, marker] : {std::tuple(200, 250, 999), {200, 0, -999}, {-200, -250, -1}}) {
        UcRebar edit;
        UcRebar other;
        edit.spacing = a;
        other.spacing = b;
        edit.MergeForEdit(other);
        EXPECT_EQ(edit.spacing, marker);
    }
    // Lengthening the first stretch from 1000 to 1200 moves the points after it by 200, so the
    // last one goes from (1000, 500) to (1200, 500).
    UcRebar bar = MakeBar(-1, {});
    bar.points = {{0, 0}, {1000, 0}, {1000, 500}};
    bar.ApplyEdit(MakeBar(-1, {1200}));
    EXPECT_EQ(bar.points.GetLast(), UcPoint(1200, 500));
}

TEST(SectionOutline, BendsATieAndRefusesPointsThatDoNotFit)
{
    const UcRebar tie = MakeBar(kShapeTie90, {100, 1000, -100});
    PointList points{{0, 0}, {1000, 0}};
    // The line is moved out by 5 on each side, and the legs of 100 hang down from y = 5 to y =
    // -95.
    EXPECT_EQ(BuildSectionLine(tie, kShapeTie90, points, 5),
              (PointList{{1005, -95}, {1005, 5}, {-5, 5}, {-5, -95}}));
    // A hoop cannot be laid on two points, and the refusal must leave them usable for the tie
    // below.
    EXPECT_FALSE(BuildSectionOutline(tie, kShapeHoop90, points, 5));
    // The outline replaces the points it was given, so this call comes after the checks that need
    // them.
    ASSERT_TRUE(BuildSectionOutline(tie, kShapeTie90, points, 5));
    EXPECT_NEAR(GetExtents(points).Width(), 1015, 0.1);

    const PointList corners{{0, 0}, {0, 500}, {300, 500}, {300, 0}, {0, 0}};
    // Five points of a closed loop, and one more for the hook at each end.
    EXPECT_EQ(BuildSectionLine(tie, kShapeHoop90, corners, 5).GetCount(), 7);
}

} // namespace
} // namespace kestrane::test
