/*
 * Checks the data side of a spot-bar object: its defaults, the merging and applying of edits over
 * several groups, and its two stored forms. The record on a marker entity and the settings file
 * each begin with identification that is checked on reading, and each has older forms with fewer
 * items. The fixture's site owns the building whose settings a new object and its shapes consult,
 * so settings that should count as defaults are changed before the object is made.
 */
#include "shop/wall/vy_shop_spot.h"

#include "base/floor_code.h"
#include "platform/strings.h"
#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "support/members/test_site.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kestrane {
namespace {

class SpotRecord : public testing::Test {
protected:
    TestSite site;
    VyShopSpot spot;

    // This returns a reference, so what a test changes here is what the objects under test see.
    StdSettingsDB& Settings() { return site.GetBuilding().settings; }

    // The type gets one default rebar entry and goes into the list as a copy, since the local one
    // ends with this call.
    void AddWallType(const QString& mark, MbWallList& list)
    {
        MbWallType type;
        type.Reset(mark);
        MbWallRebar entry;
        entry.InitDefault();
        type.rebars.Add(entry);
        list.AddCopy(type);
    }

    /// The spot-bar record as an older writer left it, without the items that later versions added.
    UcTypedBuffer RecordOfVersion(int version)
    {
        UcTypedBuffer full;
        spot.WriteRecord(full);
        // After the version and the mark: 3 ints, 2 bar sizes, 13 ints and 16 shape ints, then the optional
        // ints.
        constexpr int kFixedInts = 3 + 4 + 13 + 16;
        // Version 2 added two ints and versions 3 to 6 one each, so a version 3 record has 36 + 3
        // = 39 ints after the mark.
        const int optional =
            (version >= 2 ? 2 : 0) + (version >= 3) + (version >= 4) + (version >= 5) + (version >= 6);
        TypedReader reader(full);
        // The current version number is read past and the older one is written in its place. The
        // rest is copied in order and simply stops early, which works because later versions
        // append their items at the end.
        reader.ReadInt();
        UcTypedBuffer out;
        out.WriteInt(version);
        out.WriteString(reader.ReadString());
        for (int i = 0; i < kFixedInts + optional; ++i)
            out.WriteInt(reader.ReadInt());
        return out;
    }
};

TEST_F(SpotRecord, ANewObjectHasItsAlternateBarOffAndTheBuildingsCovers)
{
    // The two covers get different values so that a mix-up between the face cover and the end gaps
    // would show.
    Settings().covers[Cover::WallS1] = 30;
    Settings().covers[Cover::WallS2] = 45;
    VyShopSpot fresh;
    // A negative diameter means that the alternate bar is off; the number behind the sign is still
    // its size.
    EXPECT_LT(fresh.altBar.diameter, 0);
    EXPECT_EQ(fresh.shape.type, 1);
    EXPECT_EQ(fresh.altShape.type, 1);
    EXPECT_EQ(fresh.tagShape, 2);
    EXPECT_EQ(fresh.cover, 30);
    EXPECT_EQ(fresh.endGapStart, 45);
    EXPECT_EQ(fresh.endGapEnd, 45);
}

TEST_F(SpotRecord, SwitchingTheAlternateBarKeepsItsSize)
{
    spot.altBar.diameter = -6;
    spot.SetAltBarOn(true);
    // Switching on does more than flip the sign: a stored 6 comes back as 10.
    EXPECT_EQ(spot.altBar.diameter, 10);
    spot.altBar.diameter = 22;
    spot.SetAltBarOn(false);
    EXPECT_EQ(spot.altBar.diameter, -22);
}

TEST_F(SpotRecord, WallThicknessBetweenTheFaces)
{
    // Without faces the thickness is 0, even when the covers are to be taken off.
    EXPECT_EQ(spot.GetWallThickness(true), 0);
    spot.face1 = UcCurve({0, 0}, {2000, 0});
    spot.face2 = UcCurve({0, 200}, {2000, 200});
    spot.cover = 35;
    EXPECT_EQ(spot.GetWallThickness(false), 200);
    // The cover goes off both sides: 200 - 2 x 35 = 130. With a cover that differs between groups
    // no such width exists, so the marker value is passed on below.
    EXPECT_EQ(spot.GetWallThickness(true), 130);
    spot.cover = kSpotValueDiffers;
    EXPECT_EQ(spot.GetWallThickness(true), kSpotValueDiffers);
}

TEST_F(SpotRecord, TheMemberTypeOfAHiddenMarkAndOfTheSecondWallList)
{
    MemberSchedules& schedules = GetSchedules(Settings());
    AddWallType(u"W1"_s, schedules.walls);
    // The star in front of the mark is ignored in the search, so the type found is the plain W1.
    spot.mark = u"*W1"_s;
    ASSERT_NE(spot.GetMemberType(), nullptr);
    EXPECT_EQ(spot.GetMemberType()->mark, u"W1");
    spot.memberKind = kSecondWallKind;
    // The second wall kind searches the same list, so the very same entry is expected, not just
    // one with an equal mark.
    EXPECT_EQ(spot.GetMemberType(), schedules.walls.FindMark(u"W1"));
    spot.memberKind = 6;
    EXPECT_EQ(spot.GetMemberType(), nullptr);
}

TEST_F(SpotRecord, ShapesFollowTheFloor)
{
    const auto typeOn = [&](int floor, int type) {
        // The adjustment changes the type in place, so floor and type are set afresh for each
        // case.
        spot.floor = floor;
        spot.shape.type = type;
        spot.AdjustShapeForFloor(0);
        return spot.shape.type;
    };
    EXPECT_EQ(typeOn(kFoundationFloor, 1), 15);
    EXPECT_EQ(typeOn(3, 1), 2);
    EXPECT_EQ(typeOn(3, 12), 1);
    EXPECT_EQ(typeOn(2, 2), 1);
    // Type 5 stays as it is on a floor where type 2 turns into 1, so the adjustment replaces
    // certain types and leaves others alone.
    EXPECT_EQ(typeOn(2, 5), 5);
}

TEST_F(SpotRecord, AMergedSpacingThatDiffersIsKeptByEachGroup)
{
    VyShopSpot other;
    other.spacing = 250;
    VyShopSpot common;
    // The true marks the first group, whose values are taken over as they are; later groups are
    // compared with them.
    spot.MergeInto(common, true);
    other.MergeInto(common, false);
    EXPECT_EQ(common.spacing, kSpotValueDiffers);
    EXPECT_EQ(common.dotSize, spot.dotSize);
    common.dotSize = 30;
    // A field that holds the differing marker is skipped, so the spacings of 200 and 250 survive
    // while the new dot size reaches both.
    spot.ApplyFrom(common, false);
    other.ApplyFrom(common, false);
    EXPECT_EQ(spot.spacing, 200);
    EXPECT_EQ(other.spacing, 250);
    EXPECT_EQ(spot.dotSize, 30);
    EXPECT_EQ(other.dotSize, 30);
}

TEST_F(SpotRecord, ANewTypeTakesItsOwnLengths)
{
    VyShopSpot edited;
    spot.MergeInto(edited, true);
    edited.shape.type = 2;
    // This length must be ignored: when the type changes, lengths are computed for the group's own
    // bar instead of being copied from the edit.
    edited.shape.td = 1;
    spot.ApplyFrom(edited, false);
    EXPECT_EQ(spot.shape.type, 2);
    EXPECT_EQ(spot.shape.td, Settings().GetMainBarHookLength(spot.bar.diameter));
}

TEST_F(SpotRecord, TheRecordReadsBackWhole)
{
    spot.mark = u"W1"_s;
    spot.floor = 2;
    spot.spacing = 250;
    spot.SetAltBarOn(true);
    spot.altPaired = 1;
    spot.altColor = 3;
    spot.shape.jointCode = 32;
    UcEnt marker;
    spot.AttachRecord(marker);
    // Reading into a new object shows that the values come from the marker and not from the one
    // that wrote it.
    VyShopSpot read;
    ASSERT_TRUE(read.ReadFromEntity(marker));
    EXPECT_EQ(read.mark, u"W1");
    EXPECT_EQ(read.floor, 2);
    EXPECT_EQ(read.spacing, 250);
    EXPECT_EQ(read.altBar, spot.altBar);
    EXPECT_EQ(read.altPaired, 1);
    EXPECT_EQ(read.altColor, 3);
    EXPECT_EQ(read.shape, spot.shape);
    EXPECT_EQ(read.altShape.couplerStagger, 1);
    EXPECT_TRUE(HasSpotBarXData(marker));
}

TEST_F(SpotRecord, OlderRecordsKeepTheirDefaultsAndNewerOnesAreRefused)
{
    // The late items are set away from their defaults, so a default that is read back proves that
    // the old record did not carry the value.
    spot.memberKind = kSecondWallKind;
    spot.altPaired = 1;
    spot.altColor = 4;
    spot.shortTag = 1;
    spot.tagMemberName = 1;
    const UcTypedBuffer v3 = RecordOfVersion(3);
    VyShopSpot read;
    TypedReader reader(v3);
    ASSERT_TRUE(read.ReadRecord(reader));
    EXPECT_EQ(read.memberKind, kWallMemberKind);
    EXPECT_EQ(read.altPaired, 0);
    EXPECT_EQ(read.altColor, 0);
    EXPECT_EQ(read.tagMemberName, 0);

    // A version number alone is enough here, because a record that is too new is refused on its
    // version.
    UcTypedBuffer v8;
    v8.WriteInt(8);
    UcEnt marker;
    marker.SetXData(kTagApplication, kSpotBarKey, v8);
    VyShopSpot newer;
    newer.spacing = 123;
    EXPECT_FALSE(newer.ReadFromEntity(marker));
    // The refused read still puts the object back to its defaults, so the 123 is gone. A caller
    // cannot count on keeping its old values after a failure.
    EXPECT_EQ(newer.spacing, 200);
}

TEST_F(SpotRecord, SettingsFileOfItsOwnTagAndVersion)
{
    const QString path = site.GetFolder() + u"/Spotbar.cfg"_s;
    spot.mark = u"W2"_s;
    spot.spacing = 150;
    spot.endBend = 1;
    ASSERT_TRUE(spot.SaveSettings(path, kSpotBarSettingsTag));
    VyShopSpot read;
    // A wrong tag stops the loading before any value is taken, so the spacing is still the
    // default.
    EXPECT_FALSE(read.LoadSettings(path, u"OTHER"_s));
    EXPECT_EQ(read.spacing, 200);
    ASSERT_TRUE(read.LoadSettings(path, kSpotBarSettingsTag));
    EXPECT_EQ(read.mark, u"W2");
    EXPECT_EQ(read.spacing, 150);
    EXPECT_EQ(read.endBend, 1);

    // A version 1 file has no end bend, member kind or alternate colour: they stay as they are.
    ArchiveWriter old;
    old.WriteString(kSpotBarSettingsTag);
    old.WriteInt(1);
    old.WriteString(u"W3"_s);
    for (int i = 0; i < 18; ++i)
        old.WriteInt(i == 4 ? 300 : 1);
    for (int i = 0; i < 4; ++i)
        old.WriteInt(i % 2 == 0 ? kGradeSD400 : 13);
    for (int i = 0; i < 16; ++i)
        old.WriteInt(i % 8 == 0 ? 1 : 0);
    ASSERT_TRUE(old.SaveToFile(path));
    VyShopSpot fromOld;
    // These three are set before loading because the file says nothing about them and they have to
    // come through unchanged.
    fromOld.endBend = 1;
    fromOld.memberKind = kSecondWallKind;
    fromOld.altColor = 5;
    ASSERT_TRUE(fromOld.LoadSettings(path, kSpotBarSettingsTag));
    EXPECT_EQ(fromOld.mark, u"W3");
    EXPECT_EQ(fromOld.spacing, 300);
    EXPECT_EQ(fromOld.endBend, 1);
    EXPECT_EQ(fromOld.memberKind, kSecondWallKind);
    EXPECT_EQ(fromOld.altColor, 5);
    // A short tag of an old file showed no member name.
    EXPECT_EQ(fromOld.tagMemberName, 0);

    // A damaged file changes nothing.
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Two bytes cannot hold the tag, the version and the mark, so reading runs out at the start.
    damaged.write(QByteArray::fromHex("0a00"));
    // Closing writes the buffered bytes out before LoadSettings opens the same path.
    damaged.close();
    VyShopSpot untouched;
    EXPECT_FALSE(untouched.LoadSettings(path, kSpotBarSettingsTag));
    EXPECT_EQ(untouched.spacing, 200);
}

} // namespace
} // namespace kestrane
