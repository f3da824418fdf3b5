/*
 * Pins how the options of a shop area are stored and read again: a round trip, files of older
 * versions, a file cut short, a preset that holds kShopValueDiffers, and the separate settings of
 * the alternate arrangement. The fixture supplies a building whose settings path most tests write
 * to, and a writer that lays out an older file field by field. The tests read into another
 * VyShopRect than the one written, at its defaults or with a field set beforehand, so a field left
 * alone can be told from one that was read.
 */
#include "model/building_object.h"
#include "records/archive.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/members/test_site.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kHeader = u"SHOPRECT_2"_s;

class AreaSettingsFiles : public testing::Test {
protected:
    TestSite site;
    // Built from `site`, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    QString path = site.GetBuilding().GetCfgFilePath(area_settings::kRect);

    /// A file as the version wrote it: its options up to `version`, then the preset.
    void WriteOldFile(int version, const VyShopRect& area)
    {
        ArchiveWriter archive;
        archive.WriteString(kHeader);
        archive.WriteInt(version);
        archive.Write(area.presetIndex, 0);
        // Each value is paired with the last version that lacks it, and the order of the pairs is
        // their order in the file. Version 7 gets the first five; version 12 gets all but
        // virtualLine, since 12 > 12 is false.
        const std::pair<int, int> options[] = {
            {area.tagGroup, 1}, {area.hook45, 3},          {area.staggerLap, 4}, {area.ztType, 5},
            {area.round10, 6},  {area.rowVirtualLines, 9}, {area.rowOption, 10}, {area.virtualLine, 12}};
        for (const auto& [value, lackedUpTo] : options) {
            if (version > lackedUpTo)
                archive.WriteInt(value);
        }
        area.Store(archive);
        ASSERT_TRUE(archive.SaveToFile(path));
    }
};

TEST_F(AreaSettingsFiles, KeepTheOptionsOfTheLastConfirmedArea)
{
    VyShopRect written;
    written.presetIndex = 2;
    written.tagGroup = 0;
    written.hook45 = 1;
    written.staggerLap = 50;
    written.ztType = 1;
    written.round10 = 1;
    written.rowVirtualLines = 0;
    written.rowOption = 2;
    written.virtualLine = 1;
    written.spacing = 150;
    written.name = u"S1"_s;
    written.openingEndMode = shop_opening_end::kHook;
    ASSERT_TRUE(written.WriteSettings(path, kHeader));

    VyShopRect read;
    EXPECT_TRUE(read.ReadSettings(path, kHeader));
    EXPECT_EQ(static_cast<const VyShopData&>(read), static_cast<const VyShopData&>(written));
    EXPECT_EQ(read.tagGroup, 0);

    VyShopRect other;
    // Another header than the one written refuses the file, and the spacing keeps its default.
    EXPECT_FALSE(other.ReadSettings(path, u"SHOPPOLY_2"_s));
    EXPECT_EQ(other.spacing, VyShopRect().spacing);
    EXPECT_FALSE(written.WriteSettings({}, kHeader));
}

TEST_F(AreaSettingsFiles, BringOlderVersionsUpToDate)
{
    VyShopRect old;
    old.lapSplitMode = shop_lap_split::kSplit;
    old.shortTag = 1;
    old.tagMemberName = 1;
    old.mergeDelta = 2000;
    old.rowOption = 3;
    WriteOldFile(7, old);
    VyShopRect read;
    // Differs from the 3 in `old`. A version 7 file holds no rowOption, so this 1 has to survive
    // the read.
    read.rowOption = 1;
    EXPECT_TRUE(read.ReadSettings(path, kHeader));
    // From version 7, kSplit comes back as kSplitKeepingLap, and the stored 2000 and 1 give way to
    // 500 and 0.
    EXPECT_EQ(read.lapSplitMode, shop_lap_split::kSplitKeepingLap);
    EXPECT_EQ(read.mergeDelta, 500);
    EXPECT_EQ(read.mergeN, 5);
    EXPECT_EQ(read.tagMemberName, 0);
    EXPECT_EQ(read.rowOption, 1);

    WriteOldFile(8, old);
    EXPECT_TRUE(read.ReadSettings(path, kHeader));
    // Version 8 keeps kSplit as stored but still has its mergeDelta replaced; in version 12 the
    // stored 2000 stands.
    EXPECT_EQ(read.lapSplitMode, shop_lap_split::kSplit);
    EXPECT_EQ(read.mergeDelta, 500);

    old.tagMemberName = 1;
    WriteOldFile(12, old);
    EXPECT_TRUE(read.ReadSettings(path, kHeader));
    EXPECT_EQ(read.mergeDelta, 2000);
    EXPECT_EQ(read.tagMemberName, 1);
    EXPECT_EQ(read.rowOption, 3);
}

TEST_F(AreaSettingsFiles, ADamagedFileChangesNothing)
{
    VyShopRect written;
    written.spacing = 150;
    ASSERT_TRUE(written.WriteSettings(path, kHeader));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // With half its bytes the file still opens but ends before its values do.
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    VyShopRect read;
    EXPECT_FALSE(read.ReadSettings(path, kHeader));
    EXPECT_EQ(static_cast<const VyShopData&>(read), static_cast<const VyShopData&>(VyShopRect()));
    EXPECT_FALSE(read.ReadSettings(path + u"-missing"_s, kHeader));
}

TEST_F(AreaSettingsFiles, APresetThatLacksAValueReadsButIsNotComplete)
{
    VyShopRect written;
    written.spacing = kShopValueDiffers;
    ASSERT_TRUE(written.WriteSettings(path, kHeader));
    VyShopRect read;
    // False does not mean unchanged here. Unlike a damaged file, this one is taken over, and the
    // result only tells that the preset is incomplete.
    EXPECT_FALSE(read.ReadSettings(path, kHeader));
    EXPECT_EQ(read.spacing, kShopValueDiffers);
}

TEST_F(AreaSettingsFiles, TheAlternateArrangementKeepsItsOwnFile)
{
    VyShopRect written;
    written.alternate = shop_alternate::kOn;
    written.secondSize = {kGradeSD400, 13};
    written.secondLap = 650;
    written.secondLikeMain = 1;
    // The twin calls take a settings name, not a path. The file saved by hand below, at
    // GetCfgFilePath of such a name, is found the same way.
    ASSERT_TRUE(written.WriteTwinSettings(area_settings::kRectTwin));
    VyShopRect read;
    ASSERT_TRUE(read.ReadTwinSettings(area_settings::kRectTwin));
    EXPECT_EQ(read.alternate, shop_alternate::kOn);
    EXPECT_EQ(read.secondSize, written.secondSize);
    EXPECT_EQ(read.secondLap, 650);
    EXPECT_EQ(read.secondLikeMain, 1);

    // Version 1 lacks the "부근 = 주근" switch; a drawing state stored by mistake reads as on.
    ArchiveWriter archive;
    archive.WriteString(kTwinSettingsHeader);
    archive.Write(1, shop_alternate::kFirstLayer, kGradeSD400, 16, 815);
    ASSERT_TRUE(archive.SaveToFile(site.GetBuilding().GetCfgFilePath(area_settings::kPolyTwin)));
    VyShopRect old;
    // Set beforehand to show that a version 1 file, which has no such value, leaves the field
    // alone.
    old.secondLikeMain = 0;
    ASSERT_TRUE(old.ReadTwinSettings(area_settings::kPolyTwin));
    EXPECT_EQ(old.alternate, shop_alternate::kOn);
    EXPECT_EQ(old.secondLikeMain, 0);
    EXPECT_EQ(old.secondLap, 815);
    EXPECT_FALSE(old.ReadTwinSettings(u"ShopMissing"_s));
}

} // namespace
} // namespace kestrane
