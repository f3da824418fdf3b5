/*
 * Checks what a building's settings answer when asked for grades, strengths, laps, hooks and coded
 * options, and which value wins when several could apply. A look-up mostly goes from the closest
 * row to a more general one and then to a default or a formula. The fixture gives each test a new
 * building, whose settings are current for the free functions too. The tests at plain tables need
 * no building and check how rows are added, replaced and matched. Signs often carry a meaning of
 * their own in stored values, so expected minus signs are deliberate.
 */
#include "platform/strings.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using enum MemberKind;
using Ints = UcArrayTemplate<int>;

// The reference is bound to the building's settings, so the building has to be declared first.
class Settings : public testing::Test {
protected:
    TestBuilding building;
    StdSettingsDB& db = building.settings;
};

TEST_F(Settings, ANewBuildingHasTheBuiltInDefaults)
{
    const GradesAndDiameters steel = db.steelTable.CollectGradesAndDiameters();
    EXPECT_EQ(steel.grades, Ints{40});
    EXPECT_EQ(steel.diameters, (Ints{10, 13, 16, 19, 22, 25, 29, 32}));
    EXPECT_EQ(db.unitWeights.GetDiameters().GetCount(), 12);
    // A default step of 100, with rows for the thin bars that go by 10.
    EXPECT_EQ(db.rounding, (BarSizeTable{100, {{5, 10}, {6, 10}, {7, 10}, {8, 10}, {10, 10}}}));
    EXPECT_EQ(db.GetOrderLength(22), 8000);
    EXPECT_EQ(db.GetFck(1, Girder), 24);
    EXPECT_EQ(db.covers[Cover::WallS1], 35);
    EXPECT_EQ(db.GetOpeningBarLength(true, {40, 13}), 600);
    EXPECT_EQ(db.GetKindCodeValue(Column, 100, 'M'), 4401);
    EXPECT_EQ(db.GetKindCodeValue(Column, 7, 'M'), 4403);
    EXPECT_EQ(db.GetKindCodeValue(Girder, -1, 'Q'), 0);
    EXPECT_TRUE(db.gradeLetters.IsEmpty());
    EXPECT_EQ(db.Get(WallOption::WallWidthBarDiameter), -10);
    // The number of options in each group; adding an option to a group has to be followed up here.
    for (const auto& [group, count] : {std::pair{Mat, 15u},
                                       {Slab, 33u},
                                       {Column, 24u},
                                       {Wall, 39u},
                                       {Girder, 66u},
                                       {Balcony, 6u},
                                       {Any, 19u}})
        EXPECT_EQ(db.FindOptions(group)->GetItems().size(), count);

    // Set before the reset, which reads the edition when it fills the steel section: the weights
    // then go on to keys above 100.
    building.context.wireMeshEdition = true;
    db.ResetSection(SettingsSection::Steel);
    EXPECT_GT(db.unitWeights.GetDiameters().GetLast(), 100);
}

TEST_F(Settings, InchSitesGetTheirOwnBarsAndLetters)
{
    const TestBuilding site({1}, BarStandard::ASTM);
    // Inch bars go by their number, not by millimetres: 4 is half an inch, and 4 * 25.4 / 8 =
    // 12.70 is the note its steel row carries.
    EXPECT_EQ(site.settings.Get(ColumnOption::ColumnDowelBarDiameter), 4);
    EXPECT_EQ(site.settings.FormatBarName({40, 5}), u"H#5");
    EXPECT_EQ(site.settings.steelTable.Find({}, 4, Any, 1)->note, u"Φ12.70");
}

TEST_F(Settings, AResetTouchesOnlyWhatItNames)
{
    db.Set(FootingOption::FootingHeight, 900);
    db.Set(GirderOption::GirderEndFace, 60);
    db.wallScan.markColor = 9;
    // Options already present are left alone, so the 900 set above survives this call and the
    // reset of the isolated footing group after it.
    db.AddMissingOptions(Mat);
    db.ResetOptionGroup(IsolatedFooting);
    db.ResetSection(SettingsSection::GirderOptions);
    EXPECT_EQ(db.Get(FootingOption::FootingHeight), 900);
    EXPECT_EQ(db.Get(GirderOption::GirderEndFace), 35);
    // Without an argument the reset brings the footing height back to 800, but it does not reach
    // the scan options, whose colour stays 9.
    db.ResetSection();
    EXPECT_EQ(db.Get(FootingOption::FootingHeight), 800);
    EXPECT_EQ(db.wallScan.markColor, 9);
}

TEST_F(Settings, TheGradeOfAMembersOwnKindAndFloorWins)
{
    db.steelTable.AddSorted({FloorSet::FromText(u"1~2"), 50, 22, Mat});
    // Takes the bar by value, so the grade is assigned to a copy and the caller's bar stays as
    // given.
    const auto gradeOf = [&](UcBarSize bar, MemberKind kind, int floor) {
        db.AssignSteelGrade(bar, kind, floor);
        return bar.grade;
    };
    // Isolated footings go by the row for mats, as does the pit further down. The minus sign of
    // the diameter does not hinder the match. Floor 3 lies outside the row and gets the general
    // 40.
    EXPECT_EQ(gradeOf({0, -22}, IsolatedFooting, 1), 50);
    EXPECT_EQ(gradeOf({0, 22}, IsolatedFooting, 3), 40);
    // The table has D22 for girders, but not in grade 60, so 60 is replaced by 40. D51 has no row
    // at all, so a given grade stands and a missing one becomes 30.
    EXPECT_EQ(gradeOf({60, 22}, Girder, 1), 40);
    EXPECT_EQ(gradeOf({60, 51}, Girder, 1), 60);
    EXPECT_EQ(gradeOf({0, 51}, Girder, 1), 30);
    EXPECT_TRUE(db.IsGradeAllowed({50, 22}, Pit, 2));
    EXPECT_FALSE(db.IsGradeAllowed({50, 22}, Girder, 2));

    // 21 is nearer to 22 than to 19, and the sign survives the change.
    UcBarSize odd{0, -21};
    db.NormalizeBarSize(odd, Girder, 1);
    EXPECT_EQ(odd, UcBarSize(40, -22));
    // 25 and 29 are both 2 away from 27; the smaller one is taken.
    EXPECT_EQ(db.steelTable.GetNearestDiameter(27), 25);
}

TEST(SettingsTables, AGradeIsTheFirstOfThoseAllowed)
{
    // Rows as a file may hold them, out of order: the group's own rows, rows of any kind, floors and grades
    // repeated, one row for another kind.
    const std::vector<std::vector<SteelTableRow>> tables{
        {},
        {{{}, 40, 22, Any}, {{}, 50, 22, Wall}, {{}, 40, 22, Wall}, {{}, 60, 22, Wall}},
        {{{}, 50, 22, Wall}, {{}, 40, 22, Any}, {{}, 50, 22, Any}, {{}, 60, 22, Wall}, {{}, 50, 22, Wall}},
        {{FloorSet::FromText(u"1~2"), 60, 22, Wall}, {{}, 30, 22, Any}, {FloorSet::FromText(u"3"), 50, 22, Wall},
         {{}, 40, 13, Wall}, {{}, 70, 22, Girder}},
        {{{}, 60, 22, Girder}, {{}, 40, 22, Wall}, {{}, 60, 22, Wall}, {{}, 40, 22, Girder}},
    };
    // Compares two ways to the same answer: GetGrade must equal the first entry of
    // GetAllowedGrades, or kGradeAuto when that list is empty. A change to the order of precedence
    // in one of them has to be made in the other too.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        SteelTable table;
        // Added with Add rather than AddSorted, so that the disorder of the rows above reaches the
        // look-up.
        for (const SteelTableRow& row : tables[t])
            table.Add(row);
        for (const MemberKind kind : {Wall, Girder, Slab, Any})
            for (const int floor : {1, 3, kAllFloors})
                for (const int diameter : {13, 22, 25}) {
                    const Ints allowed = table.GetAllowedGrades(diameter, kind, floor);
                    EXPECT_EQ(table.GetGrade(diameter, kind, floor),
                              allowed.IsEmpty() ? kGradeAuto : allowed.GetFirst())
                        << "table " << t << ", kind " << static_cast<int>(kind) << ", floor " << floor
                        << ", D" << diameter;
                }
    }
}

TEST_F(Settings, LapsComeFromTheRowThenThePlainGradeThenTheFormula)
{
    // The key is strength 400, concrete 27 and D22. The lap is stored as -1250; its sign is a mark
    // and the look-ups return 1250.
    db.lapTables.SetRow(Girder, LapPosition::General, {{400, 27, 22}, {1100, 900, 1600, -1250, 550}});
    EXPECT_EQ(db.GetBarLapLength(Girder, {40, 22}, 27), 1250);
    // Grade 41 has no row of its own and takes that of the plain grade 40.
    EXPECT_EQ(db.GetBarLapLength(Girder, {41, 22}, 27), 1250);
    // A bar without a grade gets one from the steel table first; true asks for the top bar's
    // length, here 1600.
    EXPECT_EQ(db.SelectBarLapLength(Girder, {0, 22}, true, 27), 1600);
    UcBarSize bar{60, 22};
    // Code -993 stands for the development length, the first of the row's five. Grade 60 is not in
    // the steel table, so the row for 400 answers.
    EXPECT_EQ(db.GetLengthByCode(-993, Girder, bar, 27), 1100);
    EXPECT_EQ(db.GetHookedDevLength(Slab, bar, 27), 25 * 22);

    // Concrete 24 has no row, so from here on the formula decides.
    const LapLengths formula = GetBarTable().ComputeLapLengths(22, 400, 24);
    EXPECT_EQ(db.GetBarTopLapLength(Girder, bar, 24), formula.topLap);
    // Asked for a top lap, a wall gives the plain one, and a column likewise ignores the top flag:
    // the increase is for girders here.
    EXPECT_EQ(db.GetBarTopLapLength(Wall, bar, 24), formula.lap);
    EXPECT_EQ(db.SelectBarDevLength(Column, bar, true, 24), formula.development);
}

TEST_F(Settings, OnlyEnteredLapsOutliveTheWorkingTable)
{
    db.fckTable.Add({FloorSet::All(), Wall, 30});
    db.lapTables.SetRow(Wall, LapPosition::WallVertical, {{400, 30, 13}, {1, 2, 3, -700, 5}});
    LapTableList working;
    // Builds a full table for each kind and position first; overrides are then laid over it and
    // untouched rows dropped. What remains must be the one entered row.
    working.AddMissingRows(db.fckTable, db.steelTable);
    ASSERT_EQ(working.GetCount(), 8);
    // Two strengths, the default 24 and the 30 added for walls, times the eight diameters from 10
    // to 32.
    EXPECT_EQ(working[0].rows.GetCount(), 2 * 8);
    working.ApplyOverrides(db.lapTables);
    working.RemoveRowsWithoutOverride();
    EXPECT_EQ(working, db.lapTables);
}

TEST_F(Settings, FckFollowsFloorAndKind)
{
    db.fckTable.Add({FloorSet::FromText(u"B2~B1"), Any, 35});
    db.fckTable.Add({FloorSet::FromText(u"1~R"), Slab, 28});
    // The foundation lies outside B2 to B1 but takes the strength of the basements.
    EXPECT_EQ(db.GetFck(kFoundationFloor, Mat), 35);
    // A flat slab goes by the rows for slabs.
    EXPECT_EQ(db.GetFck(kCurrentFloor, FlatSlab), 28);
    EXPECT_EQ(db.GetFck(3, Wall), 24);
    // The 28 in use is sorted in among the standard strengths, while 35 is there already and is
    // not repeated.
    EXPECT_EQ(db.FillFckList(Slab), (Ints{18, 21, 24, 27, 28, 30, 35, 40, 45, 50}));
}

TEST_F(Settings, HooksFallBackOnTheBarTable)
{
    // Copied before the changes, to show at the end which kinds differ from it.
    const LengthTableSet before = db.lengthTables;
    db.lengthTables.SetValue(HookKind::Tie135, 10, 123);
    db.lengthTables.SetValue(HookKind::WallShearB, 16, 140);
    // A minus sign on the diameter is ignored, so the entry for 10 is found.
    EXPECT_EQ(db.GetTieHookLength(-10, 180), 123);
    // The 123 entered for ties does not affect width bars, whose length is the bar table's 135
    // degree hook less 10.
    EXPECT_EQ(db.GetWidthBarHookLength(HookKind::WidthBar135, 10),
              GetBarTable().GetTieHook135Length(10) - 10);
    // The entry for D16 also answers for D19 but not for D13, which keeps 90.
    EXPECT_EQ(db.GetWallShearBarLength(HookKind::WallShearB, 19), 140);
    EXPECT_EQ(db.GetWallShearBarLength(HookKind::WallShearB, 13), 90);

    LengthTableSet moved;
    moved.SetValue(HookKind::Tie135, 13, 123);
    // The same 123 under another diameter, so equal lengths alone do not make the kinds equal.
    EXPECT_FALSE(db.lengthTables.KindEquals(moved, HookKind::Tie135));
    EXPECT_FALSE(db.lengthTables.KindEquals(before, HookKind::Tie135));
    EXPECT_TRUE(db.lengthTables.KindEquals(before, HookKind::Tie90));
}

TEST_F(Settings, SeismicBarsAreNamedInTheChosenStyle)
{
    EXPECT_EQ(db.FormatBarName({41, 22}), u"*HD22");
    for (const auto& [letter, name] :
         {std::pair{u"*"_s, u"HD22S"_s}, {u"'"_s, u"HD22'S"_s}, {u"E"_s, u"E22"_s}}) {
        // The letter selects a style and is not simply put in front: "*" gives a trailing S, while
        // "E" replaces the letters before the size.
        db.gradeLetters.SetLetter(41, letter);
        EXPECT_EQ(FormatBarSize({41, 22}), name);
    }
}

TEST_F(Settings, CodedOptionsReadBackAsSet)
{
    EXPECT_EQ(db.GetDeckLength(DeckBar::Y4), -0.25);
    // Ratios and lengths in millimetres share one stored number, so both sorts, both signs and
    // zero are tried.
    for (const double length : {0.35, -0.29, 1500.0, -998.0, 0.0}) {
        db.SetDeckLength(DeckBar::Y1, length);
        EXPECT_DOUBLE_EQ(db.GetDeckLength(DeckBar::Y1), length);
    }
    db.SetRatio(GirderOption::GirderStirrupEndRatio, kStirrupEndTwoDepths);
    EXPECT_EQ(db.Get(GirderOption::GirderStirrupEndRatio), -2000);
    // 0.29 * 100 falls just short of 29 in a double, so it must be rounded when stored; cutting
    // off the decimals would give 28.
    db.SetRatio(GirderOption::GirderTopMiddleRatio, 0.29);
    EXPECT_EQ(db.Get(GirderOption::GirderTopMiddleRatio), 29);
    db.SetChairBarMultipliers({2, 3});
    EXPECT_EQ(db.Get(FootingOption::ChairBarMultipliers), 1);
    db.SetSlabCutBarProjection(16, 220);
    // The value set for D16 serves D19 as well, while D13 keeps its own 150.
    EXPECT_EQ(db.GetSlabCutBarProjection(19), 220);
    EXPECT_EQ(db.GetSlabCutBarProjection(13), 150);
    db.SetGirderCapBarMode(TiePlacement::OwnSpacing);
    EXPECT_EQ(db.GetGirderCapBars().value, 200);
    db.SetGirderWidthBarCounts({false, 3, 0});
    // The minus sign records that the counts are not to be used, so the 3 is kept and byCount
    // reads back as false.
    EXPECT_EQ(db.Get(GirderOption::GirderWidthBarEndCount), -3);
    EXPECT_FALSE(db.GetGirderWidthBarCounts().byCount);
    db.SetBarCountMinSpacing(30, 30);
    EXPECT_EQ(db.GetBarCountMinSpacing(45), 45);

    // Rule 0 takes the vertical bar's size but at least 13, rule 1 the next size up, 16 to 19. A
    // larger rule is itself the diameter: 22 gives 22 whatever the vertical bar.
    for (const auto& [rule, vertical, end] :
         {std::tuple{0, 10, 13}, {0, 16, 16}, {1, 16, 19}, {22, 10, 22}}) {
        db.Set(WallOption::WallEndBarSize, rule);
        EXPECT_EQ(db.GetWallEndBarSize({50, vertical}), UcBarSize(50, end));
    }
}

TEST(SettingsTables, TheDefaultLengthNeedsNoRow)
{
    BarSizeTable table{500, {{10, 400}, {19, 800}}};
    // Set keeps the rows in order and puts 16 before 19, while SetValue appends 13 at the end.
    table.Set(16, 700);
    table.SetValue(13, 600);
    // 500 is the table's default, so the row for 10 is removed rather than changed.
    table.Set(10, 500);
    // A key that exists keeps its place, so 13 stays last with its new value.
    table.Set(13, 650);
    EXPECT_EQ(table, (BarSizeTable{500, {{16, 700}, {19, 800}, {13, 650}}}));
    // A length for every key becomes the new default and clears the rows.
    table.Set(BarSizeTable::kEveryKey, 900);
    EXPECT_EQ(table, BarSizeTable{900});
}

TEST(SettingsTables, SlabLettersClassifyTheirBars)
{
    SlabLetterTable table = SlabLetterTable::BuiltIn();
    EXPECT_EQ(table.AddStandardRow(15), nullptr);
    const SlabLetterRow& c = *table.Find(u'C'); // 101, 104, -101, 1, -1 and 201, -201
    EXPECT_EQ(c.FindBar(0, 0, 0, SlabLetterRow::kAny), 4);
    EXPECT_EQ(c.FindBarByPosition(0, 1, 1, 2), 1);
    EXPECT_EQ(c.FindBarByPosition(1, 1, 1, 2), std::nullopt);
    EXPECT_FALSE(c.IsSingleBar(0, 1));
    EXPECT_TRUE(c.IsSingleBar(1, 0));
}

TEST(SettingsTables, TextsOfSteelRowsAndKeywordsAreRead)
{
    SteelTableRow row;
    // The fields are grade, diameter, member code and note, and 4 is the wall. The leading "!" is
    // required: the same text without it is refused.
    EXPECT_TRUE(row.ParseText(u"!50:13:4:note"));
    EXPECT_EQ(row, (SteelTableRow{{}, 50, 13, Wall, u"note"_s}));
    EXPECT_FALSE(row.ParseText(u"50:13:4:note"));
    EXPECT_FALSE(row.ParseText(u"50:13"));

    const MemberScanOptions scan{.nameKeywords = u"TC, COL"_s};
    EXPECT_TRUE(scan.MatchName(u"Col-3"_s));
    EXPECT_FALSE(scan.MatchName(u"G1"_s));
    // Beam names are matched against keywords of their own, so G1 passes although the name
    // keywords have just refused it.
    EXPECT_TRUE(scan.MatchBeamName(u"G1"_s));
}

TEST(SettingsTables, NameKeywordsAreMatchedOneByOne)
{
    struct Case {
        QString keywords;
        QString name;
        bool matches;
    };
    // A name passes if one of the keywords occurs in it. "TC,COL " fails on "Col-3" because its
    // second keyword still ends in a space, which the name does not have there.
    const Case cases[] = {
        {u""_s, u"G1"_s, true},            // no keywords take every name
        {u"C"_s, u"c12"_s, true},          // case does not count
        {u"TC,  COL"_s, u"col-3"_s, true}, // leading spaces are dropped
        {u"TC,COL "_s, u"Col-3"_s, false}, // trailing ones are not
        {u"B,C"_s, u"SC1"_s, true},        // anywhere in the name
        {u"B,C"_s, u"G1"_s, false},
        {u"B,,C"_s, u"G1"_s, true}, // an empty keyword takes every name,
        {u"C,"_s, u"G1"_s, true},   // at the end as well,
        {u" "_s, u"G1"_s, true},    // and so does a lone space once dropped
        {u"기둥"_s, u"기둥1"_s, true},
        {u"기둥"_s, u"보1"_s, false},
    };
    for (const Case& c : cases) {
        const MemberScanOptions scan{.nameKeywords = c.keywords};
        EXPECT_EQ(scan.MatchName(c.name), c.matches)
            << c.keywords.toStdString() << " / " << c.name.toStdString();
    }
}

} // namespace

} // namespace kestrane
