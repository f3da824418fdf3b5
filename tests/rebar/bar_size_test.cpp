/*
 * Checks how steel grades and bar sizes are read, printed and looked up, and the lap lengths
 * worked out from them. The functions for grades and names take no standard: they follow the
 * BarContext in scope, which also can supply a building with rules of its own. A UcBarLapDB is
 * instead tied to the standard that it is constructed with. Several cases feed values from damaged
 * files, which must give usable results and not overflow.
 */
#include "rebar/bar_size_array.h"
#include "sample_bars.h"

#include <limits>

namespace kestrane::test {
namespace {

TEST(SteelGrade, ReadsAndPrintsInEveryStandard)
{
    // `readBack` is kept apart from `code` because printing and reading do not always return the
    // same number: KS code 3000 prints as SD300, which reads as 30.
    struct Case {
        BarStandard standard;
        int code;
        QString text;
        int strength;
        int readBack;
    };
    using enum BarStandard;
    // One code means different steels by standard: 60 is GRD75 with 520 in ASTM, SD390 with 390 in
    // JIS and CB400-V with 400 in TCVN. In KS a last digit of 1 stands for the S, so 41 gives
    // SD400S and a strength of 401.
    const Case cases[] = {{KS, 41, u"SD400S"_s, 401, 41},      {KS, 3000, u"SD300"_s, 300, 30},
                          {KS, 3552, u"SD3552"_s, 3552, 3552}, {ASTM, 41, u"GRD60"_s, 420, 40},
                          {ASTM, 60, u"GRD75"_s, 520, 50},     {JIS, 30, u"SD295"_s, 295, 30},
                          {JIS, 60, u"SD390"_s, 390, 40},      {TCVN, 29, u"CB300-T"_s, 300, 29},
                          {TCVN, 60, u"CB400-V"_s, 400, 40}};
    for (const Case& c : cases) {
        const BarContext context(c.standard);
        EXPECT_EQ(FormatSteelGrade(c.code), c.text);
        EXPECT_EQ(GradeToMPa(c.code), c.strength);
        EXPECT_EQ(ParseSteelGrade(c.text), c.readBack);
    }
    // Blanks in front are passed over and the short form works: 30 with the S gives 31. Lower case
    // is not recognised and falls back to the automatic grade.
    EXPECT_EQ(ParseSteelGrade(u" SD30S"_s), 31);
    EXPECT_EQ(ParseSteelGrade(u"sd400"_s), kGradeAuto);
    EXPECT_THAT(FillSteelGradeCodes(true), testing::ElementsAre(300, 400, 500, 600, 301, 401, 501, 601));
}

TEST(SteelGrade, ACodeBelowZeroFromADamagedFileReadsAsAuto)
{
    const UcBarLapDB table(BarStandard::KS);
    // Ten times -214,748,365 is -2,147,483,650, just below the smallest int, and the smallest int
    // itself has no positive counterpart, so both would overflow in simple arithmetic on the code.
    for (const int code : {-1, -214748365, std::numeric_limits<int>::min()}) {
        for (const BarStandard standard : {BarStandard::KS, BarStandard::JIS, BarStandard::TCVN}) {
            const BarContext context(standard);
            EXPECT_EQ(FormatSteelGrade(code), u"Auto"_s) << code;
            EXPECT_EQ(GradeToMPa(code), GradeToMPa(kGradeAuto)) << code;
        }
        EXPECT_EQ(table.ComputeLapLengths(22, code, 24), table.ComputeLapLengths(22, kGradeAuto, 24)) << code;
    }
}

TEST(BarSize, ReadsAndPrintsNames)
{
    // A star in front or an S behind turns HD into grade 41. A number before the point is the
    // grade itself, and a grade written out in front, as in "SD500 HD22", wins over the one that
    // HD implies.
    const std::pair<QString, UcBarSize> cases[] = {{u"D10"_s, {30, 10}},   {u"SHD25"_s, {50, 25}},
                                                   {u"*HD22"_s, {41, 22}}, {u"HD22S"_s, {41, 22}},
                                                   {u"40.16"_s, {40, 16}}, {u"SD500 HD22"_s, {50, 22}}};
    // Reused for all the cases, so each text has to replace both the grade and the diameter of the
    // one before.
    UcBarSize size;
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(size.ParseText(text));
        EXPECT_EQ(size, expected) << text.toStdString();
    }
    EXPECT_FALSE(size.ParseText(u"D1"_s));
    EXPECT_EQ(UcBarSize(41, 13).FormatSpacing(200, 16, 2), u"HD13S+2-16@200"_s);
    // Wire diameters are held in hundredths of a millimetre: 550 prints as 5.5.
    EXPECT_EQ(UcBarSize(kGradeWire, 550).FormatGradeAndDiameter(true), u"철선 CD5.5"_s);
}

TEST(BarSize, FollowsTheInstalledSiteAndBuilding)
{
    struct Building : BuildingBarRules {
        QString FormatBarName(const UcBarSize& bar) const override { return u"Y"_s + bar.FormatDiameter(); }
        void AssignSteelGrade(UcBarSize& bar, MemberKind kind, int) const override
        {
            // The test assigns a grade for a basement wall and expects 50, so AssignGrade has to
            // hand the kind on as Wall; passed unchanged it would get 30 here.
            bar.grade = kind == MemberKind::Wall ? 50 : 30;
        }
        int GetShortRunStartLength() const override { return 0; }
        int GetShortRunStep() const override { return 0; }
        bool IsSplitEqually() const override { return false; }
    } building;
    {
        BarContext context(BarStandard::ASTM);
        context.SetBuildingSource([&] { return &building; });
        UcBarSize size;
        // A default bar has a diameter of 16, which ASTM prints as 5; the building then puts its Y
        // in front.
        EXPECT_EQ(FormatBarSize(size), u"Y5"_s);
        size.AssignGrade(8, MemberKind::BasementWall);
        EXPECT_EQ(size, UcBarSize(50, 8));
    }
    // The context ended with the block, and with it the building's names and the ASTM numbering.
    EXPECT_EQ(FormatBarSize(UcBarSize()), u"HD16"_s);
}

TEST(BarTable, ComputesDevelopmentAndLapLengths)
{
    const UcBarLapDB table(BarStandard::KS);
    // The third and fourth lengths are 1.3 times the first and second, cut to whole numbers: 1401
    // × 1.3 = 1821.3 gives 1821. The last, for a hook, is 25 diameters: 22 × 25 = 550. In the case
    // of diameter 6 the first two both stand at 300, and so the next two at 390.
    EXPECT_EQ(table.ComputeLapLengths(22, 400, 24), (LapLengths{1401, 1078, 1821, 1401, 550}));
    EXPECT_EQ(table.ComputeLapLengths(19, 401, 24), (LapLengths{968, 744, 1258, 967, 475}));
    EXPECT_EQ(table.ComputeLapLengths(10, 29, 21), (LapLengths{408, 314, 530, 408, 250}));
    EXPECT_EQ(table.ComputeLapLengths(6, 300, 50), (LapLengths{300, 300, 390, 390, 150}));

    const UcBarLapDB inches(BarStandard::ASTM);
    EXPECT_EQ(inches.ComputeLapLengths(8, 420, 24).development, 1286);
    // ASTM sizes are bar numbers: 6 is the bar of 19 mm, so both tables must agree on it.
    EXPECT_EQ(inches.ComputeLapLengths(6, 420, 24), table.ComputeLapLengths(19, 420, 24));
}

// A damaged building file's steel table gave the diameter 100,663,318, whose hooked development of 25
// diameters lies beyond an int.
TEST(BarTable, ADiameterFromADamagedFileGivesLengthsThatStopAtTheLargestInt)
{
    const UcBarLapDB table(BarStandard::KS);
    for (const int diameter : {100663318, std::numeric_limits<int>::max()}) {
        const LapLengths lengths = table.ComputeLapLengths(diameter, 400, 24);
        EXPECT_EQ(lengths.hookedDevelopment, std::numeric_limits<int>::max()) << diameter;
        // A product that wrapped round could come out negative, which this would catch.
        EXPECT_GT(lengths.lap, 0) << diameter;
    }
    EXPECT_EQ(table.ComputeLapLengths(22, 400, 24).hookedDevelopment, 550);
}

TEST(BarTable, AnswersForBarsThatItLacks)
{
    const UcBarLapDB table(BarStandard::KS);
    EXPECT_EQ(table.GetUnitWeight(14), 2.0);
    EXPECT_EQ(table.GetUnitWeight(550), 0.187);
    // 19 is 1 away from 20 and 22 is 2 away. A table without bars, as on the next line, gives the
    // diameter back as it came.
    EXPECT_EQ(table.GetNearestDiameter(20), 19);
    EXPECT_EQ(UcBarLapDB().GetNearestDiameter(20), 20);
    // Stepping stops at the largest bar, so three steps up from 41 end at 51. A diameter that the
    // table lacks, such as 14, stays where it is.
    EXPECT_EQ(table.StepDiameter(41, 3), 51);
    EXPECT_EQ(table.StepDiameter(14, 1), 14);
    EXPECT_EQ(table.GetTieHook135Length(16), 140);
}

TEST(BarSizeTally, TotalsTheCountsOfEverySize)
{
    UcBarSizeArray tally;
    EXPECT_EQ(tally.Total(), 0);
    tally.Add({kGradeSD400, 13}, 10);
    tally.Add({kGradeSD400, 22}, 5);
    tally.Add({kGradeSD400, 13}, 2);
    // The second entry of diameter 13 joins the first, 10 + 2 = 12, so two sizes remain and the
    // total is 12 + 5 = 17.
    EXPECT_EQ(tally.GetCount(), 2);
    EXPECT_EQ(tally.Total(), 17);
}

TEST(BarSize, TakesItsGradeFromAGradeText)
{
    UcBarSize size{kGradeSD400, 22};
    size.SetGradeText(u"SD500"_s);
    // Compared with the parser's own result, so the test holds to one reading rule for grades and
    // checks that the diameter stays.
    EXPECT_EQ(size.grade, ParseSteelGrade(u"SD500"_s));
    EXPECT_EQ(size.diameter, 22);
}

} // namespace
} // namespace kestrane::test
