/*
 * Exercises a building's file and its floor order. The file tests save a building from a test
 * site, or put chosen bytes at its path, then load and compare settings, member lists and the
 * building's own fields. Files that are damaged or too new must be refused with both the memory
 * and the file unchanged. The last test needs no file and checks how floors are listed, stepped
 * through, compared and classed.
 */
#include "base/floor_code.h"
#include "model/model_file.h"
#include "platform/safe_file.h"
#include "schedule/member_schedules.h"
#include "settings/option_keys.h"
#include "settings/settings_stream.h"
#include "support/harness/paths.h"
#include "support/members/test_site.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(BuildingFileTest, KeepsSettingsAndTheBuildingsOwnFields)
{
    TestSite site;
    BuildingObject& building = site.GetBuilding();
    building.flag = 7;
    building.basePoint = {100, 200, 0};
    building.type = BuildingType::Neighbourhood;
    // Row 0 of the floor table is the lowest floor, here B1F, which is why the height is read back
    // as that of floor -1.
    building.settings.floorTable[0].storeyHeight = 4200;
    ASSERT_TRUE(building.Save().IsOk());

    BuildingObject read(building.GetFolder(), &site.project);
    ASSERT_TRUE(read.Load().IsOk());
    EXPECT_EQ(read.GetName(), u"101동"_s);
    EXPECT_EQ(read.flag, 7);
    EXPECT_EQ(read.basePoint, (UcPoint{100, 200, 0}));
    EXPECT_EQ(read.type, BuildingType::Neighbourhood);
    EXPECT_EQ(read.GetStoreyHeight(-1), 4200);
    EXPECT_EQ(read.GetFloorNames(true), (QStringList{u"B1F"_s, u"1F"_s, u"2F"_s, u"3F"_s}));
}

TEST(BuildingFileTest, AFreshBuildingReadsTheMemberListsOfItsFile)
{
    TestSite site({1, 2, 3});
    MbGirderType girder;
    girder.Reset(u"G1"_s, 2);
    GetSchedules(site.GetBuilding().settings).girders.AddCopy(girder);
    ASSERT_TRUE(site.GetBuilding().Save());

    // This building is made from the folder alone, without a project, so the girder can only come
    // from the file.
    BuildingObject reread(site.GetBuilding().GetFolder());
    ASSERT_TRUE(reread.Load());
    const MbGirderList& girders = GetSchedules(reread.settings).girders;
    ASSERT_EQ(girders.GetCount(), 1);
    EXPECT_EQ(girders[0].GetKeyText(), girder.GetKeyText());
}

TEST(BuildingFileTest, AnOlderFileGivesTheWallGapsOfItsKeysByTheirNames)
{
    // Written before the two gaps had their present names: key 1 holds 30, key 2 holds 60.
    const QString old = test::SourcePath(u"tests/model/data/wall_gaps_building.dbf"_s);
    const QByteArray before = *ReadWholeFile(old);
    TestSite site;
    BuildingObject& building = site.GetBuilding();
    // Saving first creates the folder that the older file is then written into, replacing the file
    // just saved.
    ASSERT_TRUE(building.Save().IsOk()) << "the building's folder";
    ASSERT_TRUE(WriteFileSafely(building.GetDbfPath(), before));
    ASSERT_TRUE(building.Load().IsOk());
    EXPECT_EQ(building.settings.Get(WallOption::WallHorzBarBottomClearance), 30);
    EXPECT_EQ(building.settings.Get(WallOption::WallHorzBarTopClearance), 60);
    EXPECT_EQ(*ReadWholeFile(old), before);
    EXPECT_EQ(*ReadWholeFile(building.GetDbfPath()), before) << "reading converts nothing";
}

TEST(BuildingFileTest, RefusesDamagedAndNewerFilesAndChangesNothing)
{
    TestSite site;
    BuildingObject& building = site.GetBuilding();
    ASSERT_TRUE(building.Save().IsOk());
    const QByteArray good = *ReadWholeFile(building.GetDbfPath());
    UcTypedBuffer stream;
    ASSERT_TRUE(stream.Parse(good));
    UcTypedBuffer newer;
    newer.WriteInt(kLastReadableSettingsVersion + 1);
    // Copying starts at item 1, so the raised version number takes the place of the original one
    // and the remaining items stay as they were.
    newer.AppendItems(stream, 1);
    UcTypedBuffer newerTrailer;
    // Here the settings are written at their present version and only the trailer after them is
    // too new. A load that took the settings before checking the trailer would be caught by the
    // height check below.
    building.settings.Write(newerTrailer);
    newerTrailer.Write(BuildingObject::kTrailerVersion + 1, 0, UcPoint{}, BuildingType::Main);

    const struct {
        const char* what;
        QByteArray bytes;
        FileStatus expected;
    } cases[] = {
        {"truncated", good.left(good.size() - 9), FileStatus::Damaged},
        {"newer settings", newer.Serialize(), FileStatus::Newer},
        {"newer trailer", newerTrailer.Serialize(), FileStatus::Newer},
    };
    // This height is set after the last save, so it exists in memory only. If a refused load had
    // copied anything from the floor table, the 5000 would be lost.
    building.settings.floorTable[0].storeyHeight = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileSafely(building.GetDbfPath(), c.bytes));
        // The check without loading and the load itself must give the same status for the same
        // bytes.
        EXPECT_EQ(building.CanRead().status, c.expected);
        EXPECT_EQ(building.Load().status, c.expected);
        EXPECT_EQ(building.settings.floorTable[0].storeyHeight, 5000) << "nothing is taken from the file";
        EXPECT_EQ(*ReadWholeFile(building.GetDbfPath()), c.bytes);
    }
}

TEST(BuildingFloorsTest, RunFromTheFoundationToThePenthouseRoof)
{
    TestSite site({kFoundationFloor, kPitFloor, -2, -1, 1, 2, kRoofFloor, kFirstPenthouseFloor,
                   kPenthouseRoofFloor});
    const BuildingObject& building = site.GetBuilding();

    // The foundation and pit floors given to the site are not part of this list, though stepping
    // below can still reach the foundation.
    EXPECT_EQ(std::vector<int>(building.GetFloorList().begin(), building.GetFloorList().end()),
              (std::vector<int>{-2, -1, 1, 2, kRoofFloor, kFirstPenthouseFloor, kPenthouseRoofFloor}));
    EXPECT_EQ(building.GetLowestFloor(), -2);
    // There is no floor 0: one step down from 1 is -1.
    EXPECT_EQ(building.StepFloor(1, -1), -1);
    EXPECT_EQ(building.StepFloor(-2, -1), kFoundationFloor);
    EXPECT_EQ(building.StepFloor(kFoundationFloor, 1), -2);
    EXPECT_EQ(building.StepFloor(2, 1), kRoofFloor);
    // Comparison follows the position in the building and gives 1, -1 or 0 for above, below or the
    // same.
    EXPECT_EQ(building.CompareFloors(kFirstPenthouseFloor, kRoofFloor), 1);
    EXPECT_EQ(building.CompareFloors(kFoundationFloor, -2), -1);
    EXPECT_EQ(building.CompareFloors(2, 2), 0);
    EXPECT_EQ(building.GetFloorClass(kPitFloor), FloorClass::Foundation);
    EXPECT_EQ(building.GetFloorClass(-2), FloorClass::Lowest);
    // The top class belongs to the highest numbered floor, 2, even though the roof and penthouse
    // lie above it.
    EXPECT_EQ(building.GetFloorClass(2), FloorClass::Top);
    EXPECT_EQ(building.GetFloorClass(1), FloorClass::Ordinary);
    EXPECT_EQ(building.GetFloorNo(u"B2F"), -2);
    EXPECT_EQ(building.GetFloorNo(u"All"), kAllFloors);
    EXPECT_EQ(building.GetStoreyHeight(1), 3000);
}

} // namespace
} // namespace kestrane
