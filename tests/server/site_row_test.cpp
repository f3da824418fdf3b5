/*
 * Checks the site row and its helpers without a server: level names held as numbered text,
 * building keys composed from those names and split again, row lookup, the trip through the
 * server's row form and the child search of a class row list. Everything runs in memory except the
 * local-site test, which saves a site to a temporary folder and loads it through a second data
 * object. Two counts meet here: levelTexts is indexed from 0, while levels and the positions
 * within a level start at 1, so level 2 reads levelTexts[1].
 */
#include "server/server_rows.h"
#include "server/site_row.h"
#include "server/site_server_data.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kBlock = static_cast<int>(ClassLevel::Block);
constexpr int kBuilding = static_cast<int>(ClassLevel::Building);

TEST(SiteRowTest, LevelTextsReadWithTheirGapsFilled)
{
    SiteRow site;
    site.levelTexts[0] = u"1=A, 3=C"_s;
    site.levelTexts[1] = u"3=C"_s;
    // The list is as long as the highest number in the text, here 3, and position 2 is filled with
    // an empty string. List entries keep their "3=" prefix; GetLevelName strips it.
    EXPECT_EQ(site.GetLevelList(kBlock), (QStringList{u"1=A"_s, QString(), u"3=C"_s}));
    EXPECT_EQ(site.GetLevelName(kBlock, 2), QString());
    EXPECT_EQ(site.GetLevelName(kBlock, 3), u"C"_s);
    // 0 and 4 lie just outside positions 1 to 3 and give an empty name, the same answer as a gap.
    EXPECT_EQ(site.GetLevelName(kBlock, 0), QString());
    EXPECT_EQ(site.GetLevelName(kBlock, 4), QString());
    EXPECT_EQ(site.GetLevelList(2), (QStringList{QString(), QString(), u"3=C"_s}));
    EXPECT_EQ(site.FindLevelPosition(kBlock, u"c"_s), 3);
    EXPECT_EQ(site.FindLevelPosition(kBlock, u"D"_s), 0);
    // No floor text is set, so the position comes from the name itself. Basements are negative,
    // which leaves exactly 0, not anything below 1, as the sign of a name not found.
    EXPECT_EQ(site.FindLevelPosition(static_cast<int>(ClassLevel::Floor), u"B2F"_s), -2);
    EXPECT_EQ(site.GetLevelList(static_cast<int>(ClassLevel::MemberPart)).size(), 9);
}

TEST(SiteRowTest, ANameSetAtAPositionReadsBackThere)
{
    SiteRow site;
    site.levelTexts[3] = u"1=101동,2=102동"_s;
    // The blanks around the name are dropped, and skipping position 3 leaves a gap that the list
    // has to count.
    site.SetLevelName(kBuilding, 4, u" 104동 "_s);
    EXPECT_EQ(site.GetLevelList(kBuilding).size(), 4);
    EXPECT_EQ(site.GetLevelName(kBuilding, 3), QString());

    SiteRow reread;
    reread.levelTexts = site.levelTexts;
    EXPECT_EQ(reread.GetLevelName(kBuilding, 4), u"104동"_s) << "the text keeps the position of the name";
    EXPECT_EQ(reread.GetLevelName(kBuilding, 2), u"102동"_s);
    EXPECT_EQ(reread.FindLevelPosition(kBuilding, u"104동"_s), 4);
}

TEST(SiteRowTest, KeysOfBuildingsFollowTheDepth)
{
    SiteRow site;
    site.classHead = 4;
    site.levelTexts[3] = u"1=101동,2=102동"_s;
    EXPECT_EQ(site.GetClassDepthMask(), u"1111"_s);
    // The key is the depth mask followed by the building's position: 1111, then 2 for the second
    // name. A building that the text lacks gives no key instead of a new position.
    EXPECT_EQ(site.ComposeClassText({u""_s, u""_s, u""_s, u"102동"_s}), u"11112"_s);
    EXPECT_EQ(site.ComposeClassText({u""_s, u""_s, u""_s, u"103동"_s}), std::nullopt);
    EXPECT_TRUE(site.AcceptsClassPath(u"11112"_s));
    EXPECT_FALSE(site.AcceptsClassPath(u"11113"_s));
    // The first three levels have no text in this row, so their names are defaults; only 102동
    // comes from levelTexts.
    EXPECT_EQ(site.GetLevelNamesOfKey(u"11112"_s),
              (std::array<QString, 4>{u"A블럭"_s, u"1공구"_s, u"APT"_s, u"102동"_s}));
    // A depth of 9 still gives five ones, so the mask stops growing there.
    site.classHead = 9;
    EXPECT_EQ(site.GetClassDepthMask(), u"11111"_s);
}

TEST(SiteRowTest, TheMemberPartTableHasItsNineRows)
{
    // Both lists start with an entry of their own, to show that the call replaces the contents and
    // does not append.
    QStringList names{u"old"_s};
    std::vector<MemberKind> kinds{MemberKind::Ramp};
    EXPECT_EQ(GetMemberPartTable(names, kinds, false), 9);
    EXPECT_EQ(names.front(), u"FOOTING"_s);
    EXPECT_EQ(kinds[3], MemberKind::Girder);
    EXPECT_EQ(kinds.back(), MemberKind::Any);
    GetMemberPartNames(names, true);
    EXPECT_EQ(names[1], u"기둥"_s);
}

TEST(SiteRowTest, SiteRowsAreFilteredByIdMemberOrName)
{
    SiteRow a;
    a.id = 1;
    a.name = u"A"_s;
    a.workIds = {7, 0, 0};
    SiteRow b;
    b.id = 2;
    b.name = u"B"_s;
    b.checkIds = {0, -9, 0};
    b.subconIds = {0, 0, 4};
    SiteRow* rows[] = {&a, &b};
    // -1 and an empty name switch a filter off. With all of them off the answer is no row, not the
    // first one.
    EXPECT_EQ(FindSiteRow(rows, -1, -1, -1, {}), nullptr);
    EXPECT_EQ(FindSiteRow(rows, 2, -1, -1, {}), &b);
    EXPECT_EQ(FindSiteRow(rows, -1, 7, -1, {}), &a);
    EXPECT_EQ(FindSiteRow(rows, -1, -1, -1, u"B"_s), &b);
    EXPECT_EQ(FindSiteRow(rows, -1, -1, 9, {}), &b) << "a former member is kept negated";
    EXPECT_EQ(FilterSiteRowsBySubcontractor(rows, 4), std::vector<SiteRow*>{&b});
}

TEST(SiteRowTest, TheServersLiveValueComesBackAsItWasRead)
{
    // A closed site stays closed when the program writes its row again, and only it refuses buildings.
    for (const int live : {1, 0, SiteRow::kClosedSite}) {
        const SiteRow site = ReadSiteRow({{u"ID"_s, 3}, {u"NAME"_s, u"S"_s}, {u"LIVE"_s, live}});
        EXPECT_EQ(site.live, live);
        EXPECT_EQ(protocol::RowInteger(WriteSiteRow(site), u"LIVE"), live);
    }
}

TEST(SiteServerDataTest, LocalSitesAreFoldersWithTheirProjectFile)
{
    QTemporaryDir work;
    SiteServerData data;
    data.settings.workFolder = work.path();
    ASSERT_TRUE(data.LoadSites(kLocalWorkMode));
    EXPECT_TRUE(data.IsLocalMode());
    SiteRow* made = data.AddLocalSite({.name = u"현장"_s, .classHead = 3, .rebarCode = 2, .shapeCode = 4});
    ASSERT_NE(made, nullptr);
    made->levelTexts[0] = u"1=A"_s;
    // The level text was changed in memory only; SaveSite has to carry it into the project file
    // for the second object to find it.
    ASSERT_TRUE(data.SaveSite(*made));
    // A folder without a project file must be passed over, so the count below stays at 1.
    QDir(work.path()).mkdir(u"not a site"_s);

    SiteServerData again;
    again.settings.workFolder = work.path();
    again.settings.lastSite = u"현장"_s;
    ASSERT_TRUE(again.LoadSites(kLocalWorkMode));
    ASSERT_EQ(again.GetSites().size(), 1u);
    const SiteRow* read = again.GetCurrentSite();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->classHead, 3);
    EXPECT_EQ(again.GetCurrentSiteBarStandard(), 2);
    EXPECT_EQ(read->shapeCode, 4);
    EXPECT_EQ(read->levelTexts[0], u"1=A"_s);
    EXPECT_EQ(GetBarStandardName(again.GetCurrentSiteBarStandard()), u"ASTM"_s);
    EXPECT_EQ(again.AddLocalSite({.name = u"현장"_s}), nullptr) << "names are unique";
}

TEST(ClassRowList, ChildrenAreTheRowsOneLongerEachCodeAndFloorOnceAndHasChildrenLooksBelow)
{
    // Out of code order, as rows added since the server's answer are.
    const std::vector<FloorProgressRow> rows = {
        {.classText = u"113"_s}, {.classText = u"11"_s},  {.classText = u"112"_s, .order = 2},
        {.classText = u"112"_s, .order = 1}, {.classText = u"1121"_s}, {.classText = u"12"_s},
        {.classText = u"111"_s, .floor = 3},
    };
    // The two rows of 112 differ in order but share floor 0, so they come out as one entry.
    const ClassRowList list(rows);
    const auto codes = [](const std::vector<const FloorProgressRow*>& found) {
        QStringList out;
        for (const FloorProgressRow* row : found)
            out << row->classText + u':' + QString::number(row->floor);
        return out;
    };
    struct Case {
        QString code;
        int scope;
        QStringList expected;
    };
    // Scope 0 takes codes one character longer, scope 1 keeps of those the row with a floor, and
    // scope 2 goes down to every depth, which adds 1121 between 112 and 113.
    for (const Case& c : std::vector<Case>{
             {u"11"_s, 0, {u"111:3"_s, u"112:0"_s, u"113:0"_s}},
             {u"11"_s, 1, {u"111:3"_s}},
             {u"11"_s, 2, {u"111:3"_s, u"112:0"_s, u"1121:0"_s, u"113:0"_s}},
             {u"1"_s, 0, {u"11:0"_s, u"12:0"_s}},
             {u"12"_s, 0, {}},
         }) {
        std::vector<const FloorProgressRow*> found;
        EXPECT_EQ(list.CollectChildren(c.code, found, c.scope), c.expected.size()) << c.code.toStdString();
        EXPECT_EQ(codes(found), c.expected) << c.code.toStdString() << " scope " << c.scope;
    }
    // In code order 1121 follows 112, 12 follows 113 and nothing follows 12: a child, a row that
    // is no child, and the end of the list.
    EXPECT_TRUE(list.HasChildren(u"112"_s));
    EXPECT_FALSE(list.HasChildren(u"113"_s));
    EXPECT_FALSE(list.HasChildren(u"12"_s)) << "a sibling's code that sorts after is not below";
}

} // namespace
} // namespace kestrane
