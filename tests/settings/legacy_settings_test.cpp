/*
 * Writes small projects in the older program's text format into a temporary folder and checks what
 * the importer makes of them. A file has a four-line header, then sections in square brackets
 * whose records are split by colons. The importer lists projects and subjects, reads single
 * sections into given settings, and ImportLegacySettings joins these steps into one import that
 * either succeeds or changes nothing. The expected numbers come straight from the texts at the
 * head of each test, so text and expectation have to be changed together.
 */
#include "base/text_file.h"
#include "platform/strings.h"
#include "settings/legacy_settings.h"
#include "support/building/test_building.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// The header a file needs to be recognised. The third line carries the title and the number as the
// last two parts of a path; a flag of 1 keeps the project out of the list.
QString Header(const QString& title, int number, int flag = 0)
{
    return u"#Purnex 3\n#Kestrane\n#%1\\site\\%2\n#%3\n"_s.arg(title).arg(number).arg(flag);
}

/// A root of legacy projects, written as the older program left them.
struct LegacyProjects : testing::Test {
    QTemporaryDir root;
    TestBuilding building;
    // Bound to the building's settings, so it has to stay declared after the building.
    StdSettingsDB& settings = building.settings;

    void Write(const QString& file, const QString& text)
    {
        const QString path = root.filePath(u"Project/"_s + file);
        // Creates the project's folder first, nested ones like "deep/B" included.
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(WriteTextFile(path, text));
    }

    // A fresh importer for each call, so no list read earlier carries over.
    FenwoldImporter Importer() const { return FenwoldImporter(root.path()); }
};

TEST_F(LegacyProjects, OnlyProjectsWithAReadableUnmarkedMainFileAreListed)
{
    Write(u"A/Fenwold.ini"_s, Header(u"Tower"_s, 0));
    Write(u"deep/B/Fenwold.ini"_s, Header(u"Annex"_s, 0));
    // Four projects, two of them good: C is flagged in its header and D has another first line and
    // nothing in its path. B lies one folder deeper and is still found, under its own folder's
    // name.
    Write(u"C/Fenwold.ini"_s, Header(u"Old"_s, 0, 1));
    Write(u"D/Fenwold.ini"_s, u"#Purnex 2\n#\n#x\\y\\0\n#0\n"_s);
    Write(u"A/Subject.1"_s, Header(u"Second"_s, 2));
    Write(u"A/Subject.2"_s, u"broken"_s);

    FenwoldImporter importer = Importer();
    ASSERT_TRUE(importer.ListProjects());
    QStringList projects = importer.GetProjects();
    // Sorted here because the order in which folders are found is not part of what is tested.
    projects.sort();
    EXPECT_EQ(projects, (QStringList{u"A"_s, u"B"_s}));

    // Two, because the main file counts as the first subject and the broken Subject.2 is passed
    // over.
    ASSERT_EQ(importer.ListSubjects(u"A"_s), 2);
    EXPECT_EQ(importer.GetSubjects()[0].title, u"Tower"_s);
    EXPECT_EQ(importer.GetSubjects()[1].fileName, u"Subject.1"_s);
    // The number comes from the header, not from the file name, which ends in 1.
    EXPECT_EQ(importer.GetSubjects()[1].number, 2);
    EXPECT_EQ(importer.GetMemberFilePath(u"A"_s, u"FenwoldWall", 2), root.filePath(u"Project/A/FenwoldWall2.xdb"_s));
    // Number 0 adds no digit to the file name, while 2 gives "FenwoldWall2.xdb".
    EXPECT_EQ(importer.GetMemberFilePath(u"A"_s, u"FenwoldWall", 0), root.filePath(u"Project/A/FenwoldWall.xdb"_s));
    EXPECT_FALSE(FenwoldImporter(root.filePath(u"none"_s)).ListProjects());
}

TEST_F(LegacyProjects, CoversScanOptionsAndBarShapesComeFromTheMainFile)
{
    // Of the two cover lines only the one marked with "!" counts; had the second been read, the
    // covers would come out as 1.
    Write(u"A/Fenwold.ini"_s, Header(u"Tower"_s, 0) + u"[Cover]\n!45:40:40:30:50\n45:1:1:1:1\n"
                                                     u"[Scan]\nF:1.5,2,F,1200,900,8000,3#rest,9\n"
                                                     u"G:1,1,2500,G,B,250,1200\n[StdBar]\n6:77:1:3409\n"_s);
    // A copy, since the import writes into the same settings. It shows that the fourth footing
    // cover, for which the line has no value, stays as it was.
    const CoverTable before = settings.covers;
    FenwoldImporter importer = Importer();
    ASSERT_TRUE(importer.ImportMainSections(u"A"_s, settings));
    EXPECT_EQ(settings.covers[Cover::Column], 45);
    EXPECT_EQ(settings.covers[Cover::GirderS2], 40);
    EXPECT_EQ(settings.covers[Cover::SlabS2], 30);
    EXPECT_EQ(settings.covers[Cover::FootingThird], 50);
    EXPECT_EQ(settings.covers[Cover::WallS1], 20);
    EXPECT_EQ(settings.covers[Cover::FootingFourth], before[Cover::FootingFourth]);
    // Angles and aspects are kept in tenths: 1.5 becomes 15, and the 3 before the hash becomes 30.
    EXPECT_EQ(settings.footingScan.angleTolerance, 15);
    EXPECT_EQ(settings.footingScan.maxSize, 8000);
    EXPECT_EQ(settings.footingScan.maxAspect, 30) << "nothing after the hash";
    EXPECT_EQ(settings.girderScan.searchRange, 2500);
    EXPECT_EQ(settings.girderScan.beamKeywords, u"B"_s);
    // Member code 6 is the column, so "6:77:1:3409" puts 3409 under key 77 and 1.
    EXPECT_EQ(settings.stdBarTypes.GetValue(MemberKind::Column, 77, 1), 3409);

    StdSettingsDB untouched = settings;
    EXPECT_FALSE(importer.ImportMainSections(u"missing"_s, untouched));
}

TEST_F(LegacyProjects, ASubjectBringsItsFckSteelWeightsAndLaps)
{
    // The lap lines come in two forms: the first goes straight from the member code to the
    // strength, the second has a position code, here 1 for vertical bars, in between.
    Write(u"A/Subject.1"_s, Header(u"Second"_s, 1) + u"[Fck]\n0,1,2:5:30:slabs\n0:0:27:default\n"
                                                     u"[Steel]\n40:13:note\n!50:22:6:columns\n"
                                                     u"[FeWeight]\n10:0.56;13:0.995\n16:1.56\n"
                                                     u"[Lap]\n5:400:27:22:1:2:3:4:5\n6:1:400:27:22:10:20:30:40:50\n"_s);
    // Taken before the import: of the two Fck records one adds a row and the other, for all floors
    // and kinds, becomes the default, so the count grows by one.
    const int fckRows = settings.fckTable.GetCount();
    ASSERT_TRUE(Importer().ImportSubjectTables(u"A"_s, u"Subject.1"_s, settings));
    EXPECT_EQ(settings.fckTable.defaultFck, 27);
    ASSERT_EQ(settings.fckTable.GetCount(), fckRows + 1);
    EXPECT_EQ(settings.fckTable.GetLast().fck, 30);
    EXPECT_EQ(settings.steelTable.GetLast().kind, MemberKind::Column);
    EXPECT_EQ(settings.unitWeights.GetDiameters(), (UcArrayTemplate<int>{16})) << "the second record replaces";
    const LapLengths* girder = settings.lapTables.FindLengths(MemberKind::Girder, LapPosition::General, {400, 27, 22});
    ASSERT_TRUE(girder);
    // The fifth number of the girder line, 5, is not used; the length is 25 diameters, 25 * 22 =
    // 550. The column line does keep its fifth number, 50.
    EXPECT_EQ(girder->hookedDevelopment, 25 * 22);
    EXPECT_EQ(girder->lap, 4);
    const LapLengths* column =
        settings.lapTables.FindLengths(MemberKind::Column, LapPosition::WallVertical, {400, 27, 22});
    ASSERT_TRUE(column);
    EXPECT_EQ(column->hookedDevelopment, 50);
}

TEST_F(LegacyProjects, ShopOptionsGiveEveryTargetAValue)
{
    Write(u"A/Fenwold.ini"_s, Header(u"Tower"_s, 0) + u"[SHOP_GIRDER]\n34:1:7\n35:1:8\n10:1:50\n1:1:12345678\n"
                                                     u"[SHOP_WALL]\n15:1:3\n"_s);
    // Set to something other than 0 first, or the 0 expected afterwards would prove nothing.
    settings.Set(GirderOption::GirderEndClearanceSame, 9);
    ASSERT_TRUE(Importer().ImportShopOptions(u"A"_s, settings));
    EXPECT_EQ(settings.Get(GirderOption::GirderEndClearanceSame), 0) << "a missing key gives 0";
    EXPECT_EQ(settings.Get(GirderOption::GirderTopBarEndMode), 7);
    EXPECT_EQ(settings.Get(GirderOption::GirderBottomBarEndMode), 8);
    EXPECT_EQ(settings.FindOptions(MemberKind::Girder)->GetInt(1), 0) << "eight digits are no option";
    // Key 10 of the girder section is no girder option here but the rounding step of the whole
    // group.
    EXPECT_EQ(settings.GetRoundingStep(RoundingGroup::Girder), 50);
    EXPECT_EQ(settings.FindOptions(MemberKind::Wall)->GetInt(9), 3);
}

TEST_F(LegacyProjects, FloorsRunFromTheFoundationToTheRoofs)
{
    // A floor field has the form of a stored floor set: "1,1,3" is the range 1 to 3 and "0,998" a
    // single floor.
    Write(u"A/Fenwold.ini"_s, Header(u"Tower"_s, 0) + u"[Floor]\n1,1,3:3300:200:700:\n0,998:2000:0:0:\n"
                                                     u"0,991:3000:150:600:\n"_s);
    Write(u"A/Subject.1"_s, Header(u"Empty"_s, 1));
    const FenwoldImporter importer = Importer();
    const auto floors = importer.ImportFloors(u"A"_s, u"Fenwold.ini"_s);
    ASSERT_TRUE(floors);
    std::vector<int> codes;
    for (const LegacyFloor& floor : *floors)
        codes.push_back(floor.floor);
    // The file names 998, 1 to 3 and 991. The foundation 999, the roof 990 and the penthouse roof
    // 997 are added, each at its place from bottom to top, so the order is not that of the
    // numbers.
    EXPECT_EQ(codes, (std::vector<int>{999, 998, 1, 2, 3, 990, 991, 997}));
    EXPECT_EQ(floors->front().storeyHeight, 800);
    // Index 3 is floor 2, after 999, 998 and 1; it has the values of the range it came from.
    EXPECT_EQ((*floors)[3], (LegacyFloor{2, 3300, 200, 700}));

    // A subject without a floor section still gives foundation, first floor and roof. A file that
    // cannot be read gives no list at all, as the last check shows.
    const auto none = importer.ImportFloors(u"A"_s, u"Subject.1"_s);
    ASSERT_TRUE(none);
    codes.clear();
    for (const LegacyFloor& floor : *none)
        codes.push_back(floor.floor);
    EXPECT_EQ(codes, (std::vector<int>{999, 1, 990}));
    EXPECT_FALSE(importer.ImportFloors(u"A"_s, u"Subject.9"_s));
}

TEST_F(LegacyProjects, ImportedTablesKeepTheSlabAndGirderOptionsAndDropTheGirderTie)
{
    Write(u"A/Fenwold.ini"_s, Header(u"Tower"_s, 0) + u"[Cover]\n!45:40:40:30:50\n"_s);
    // The girder value is set and the slab options are emptied, so that keeping the one and
    // filling up the other can be told apart.
    settings.Set(GirderOption::GirderEndClearanceSame, 9);
    settings.FindOptions(MemberKind::Slab)->Clear();
    const FenwoldSubject main{u"Fenwold.ini"_s, u"Tower"_s, 0};
    ASSERT_TRUE(ImportLegacySettings(settings, Importer(), u"A"_s, main, LegacyImportKind::StandardTables));
    EXPECT_EQ(settings.Get(GirderOption::GirderEndClearanceSame), 9);
    StdSettingsDB defaults;
    // Supplies the default to compare with, so the test need not repeat its number.
    defaults.ResetSection();
    EXPECT_EQ(settings.Get(SlabOption::SlabTolerance1), defaults.Get(SlabOption::SlabTolerance1))
        << "a missing option takes its default";
    EXPECT_FALSE(settings.stdBarTypes.Find(MemberKind::Girder, u'X', -1));
    EXPECT_EQ(settings.covers[Cover::Column], 45);
}

TEST_F(LegacyProjects, AFailedImportLeavesTheSettingsAsTheyWere)
{
    // This record would make 35 the default strength. Since the import fails later, at the main
    // file, a value written straight into the settings would be left behind.
    Write(u"A/Subject.1"_s, Header(u"Second"_s, 1) + u"[Fck]\n0:0:35:x\n"_s);
    const FenwoldSubject subject{u"Subject.1"_s, u"Second"_s, 1};
    const int before = settings.fckTable.defaultFck;
    // The subject reads, but the project has no main file.
    EXPECT_FALSE(ImportLegacySettings(settings, Importer(), u"A"_s, subject, LegacyImportKind::StandardTables));
    EXPECT_EQ(settings.fckTable.defaultFck, before);
}

} // namespace
} // namespace kestrane
