/*
 * Checks that a wall's record survives being stored, read back, edited and mirrored. Records go
 * through three forms: the typed buffer attached to an entity, the settings file under a section
 * name, and the merge buffer in which several drawings are edited together. WriteOldRecord cuts a
 * current record down to what an older version held, and ReadBack passes a buffer through an
 * entity as a drawing would, so the tests can see which fields are read, which take defaults and
 * which are corrected. The later tests need no building and look only at the digits of the end
 * code and at exchanges between ends or faces.
 */
#include "shop/wall/vy_shop_wall_horz.h"

#include "rebar/bar_storage.h"
#include "records/archive.h"
#include "records/typed_reader.h"
#include "support/building/test_building.h"
#include "tags/tag_xdata.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The mark that stands in a number field of the merge buffer when the drawings do not agree on it.
constexpr int kDiffers = VyShopWallHorzType::kDiffers;

/// The record of an older version, as that version wrote it: the first six items, then `later` of the
/// fields that came afterwards.
UcTypedBuffer WriteOldRecord(const VyShopWallHorzType& record, int version, int later)
{
    UcTypedBuffer full;
    record.WriteRecord(full);
    UcTypedBuffer old;
    old.WriteInt(version);
    // Version, code, name, 31 + 26 ints and four bar sizes of two ints.
    constexpr int kAlwaysThere = 1 + 1 + 1 + 31 + 26 + 8;
    // Item 0 is the version, already written above, so copying starts at 1. The fixed part is 68
    // items; with `later` = 8 the copy ends after item 75. The order of the items in the current
    // record must therefore stay that of the old versions, with new fields at the end.
    for (int i = 1; i < kAlwaysThere + later; ++i) {
        if (full.GetItemType(i) == ItemType::String)
            old.WriteString(*full.GetString(i));
        else
            old.WriteInt(*full.GetInt(i));
    }
    return old;
}

VyShopWallHorz ReadBack(const UcTypedBuffer& buffer)
{
    UcEnt ent;
    ent.SetXData(kTagApplication, u"WallHBar"_s, buffer);
    VyShopWallHorz read;
    // A failed read is reported here but does not stop the test; the caller then compares a record
    // that holds defaults.
    EXPECT_TRUE(read.ReadXData(ent));
    return read;
}

class WallHorzRecord : public testing::Test {
protected:
    TestBuilding building;
    VyShopWallHorz wall;
};

TEST_F(WallHorzRecord, ResetTakesTheBuildingsCoversAndOptions)
{
    building.settings.covers[Cover::WallS1] = 30;
    building.settings.covers[Cover::WallS2] = 45;
    building.settings.Set(WallOption::WallHorzBarBottomClearance, kHalfSpacing);
    building.settings.Set(WallOption::WallHorzBarTopClearance, 70);
    building.settings.Set(WallOption::WallDoubleAnchorJointLength, 650);
    building.settings.Set(WallOption::WallVertBarUpperFloorOn, 0);
    // Set only to show that Reset discards it: the spacing returns to 200, and the bottom offset
    // of half a spacing is 100 and not 150.
    wall.spacing1 = 300;
    wall.Reset(u"W3"_s, 2);

    EXPECT_EQ(wall.endCode, 11);
    EXPECT_EQ(wall.wallName, u"W3"_s);
    EXPECT_EQ(wall.floor, 2);
    EXPECT_EQ(wall.spacing1, 200);
    EXPECT_EQ(wall.cover1, 30);
    // Both face covers come from WallS1, while WallS2 supplies the covers at the two ends.
    EXPECT_EQ(wall.cover2, 30);
    EXPECT_EQ(wall.endCoverStart, 45);
    EXPECT_EQ(wall.endCoverEnd, 45);
    EXPECT_EQ(wall.bottomOffset, 100);
    EXPECT_EQ(wall.topOffset, 70);
    EXPECT_EQ(wall.lapOffset, 650);
    EXPECT_EQ(wall.tagMarkSymbol, 0);
    EXPECT_EQ(wall.bar1, UcBarSize());

    // A null name and a floor of 0 mean "keep the present ones", so a record can be reset without
    // losing its place in the building.
    wall.Reset(nullptr, 0);
    EXPECT_EQ(wall.wallName, u"W3"_s);
    EXPECT_EQ(wall.floor, 2);
}

TEST_F(WallHorzRecord, CurrentRecordReadsBackWhole)
{
    wall.Reset(u"*W2"_s, 3);
    int value = 1000;
    // Every field its own value, so that a field read into the wrong place shows.
    for (int* field : {&wall.storeyHeight, &wall.spacing2, &wall.overhang1End, &wall.endC, &wall.lap2Db,
                       &wall.endCoverEnd, &wall.dbBuildingId, &wall.lapOffset, &wall.startLength2,
                       &wall.basementWall, &wall.capBarFace, &wall.fixCapEnd})
        *field = ++value;
    wall.bar2 = {kGradeSD500, 22};
    wall.endCode = 46;

    UcTypedBuffer buffer;
    wall.WriteRecord(buffer);
    const VyShopWallHorz read = ReadBack(buffer);
    // Writing the read record again and comparing the buffers checks every stored item, not just
    // those given values above.
    UcTypedBuffer again;
    read.WriteRecord(again);
    EXPECT_TRUE(again.Equals(buffer));
    EXPECT_EQ(read.GetPlainName(), u"W2"_s);
    EXPECT_EQ(read.bar2, (UcBarSize{kGradeSD500, 22}));
}

TEST_F(WallHorzRecord, OlderRecordsTakeTheDefaultsOfWhatTheyLacked)
{
    wall.orderLength1 = 9000;
    wall.startLength1 = 6000;
    wall.fixBottomOffset = wall.fixTopOffset = 1;
    wall.extraCount = 3;
    wall.lapPlacement = 0;
    wall.lapOffset = -300;
    wall.shortTag = 1;
    wall.tagMemberName = 1;
    const VyShopWallHorz reset;

    // None of the later fields are there, so the values set above have to give way to defaults.
    // The second order and start lengths are copied from the first ones, 9000 and 6000, because an
    // old record had one value for both.
    const VyShopWallHorz first = ReadBack(WriteOldRecord(wall, 1, 0));
    EXPECT_EQ(first.extraCount, 0);
    EXPECT_EQ(first.lapPlacement, 100);
    EXPECT_EQ(first.lapOffset, reset.lapOffset);
    EXPECT_EQ(first.orderLength2, 9000);
    EXPECT_EQ(first.startLength2, 6000);
    EXPECT_EQ(first.fixBottomOffset, 0);
    EXPECT_EQ(first.fixTopOffset, 0);
    EXPECT_EQ(first.tagMemberName, 0);

    // Version 8 has everything up to the overhang fixes.
    const VyShopWallHorz eighth = ReadBack(WriteOldRecord(wall, 8, 8));
    EXPECT_EQ(eighth.extraCount, 3);
    EXPECT_EQ(eighth.lapOffset, -300);
    EXPECT_EQ(eighth.fixBottomOffset, 1);
    // Even with eight later fields the second order length is not among them, so it is still
    // copied from the first.
    EXPECT_EQ(eighth.orderLength2, 9000);
}

TEST_F(WallHorzRecord, ReadingMendsWhatOldVersionsWroteWrong)
{
    wall.endCode = 83;
    wall.startA = 300;
    wall.startC = 999;
    wall.endA = 250;
    wall.endC = 777;
    wall.lineWidthPct = 1;
    // In a version 5 record with end code 83 the C legs are replaced by the A legs: 999 becomes
    // 300 and 777 becomes 250. A line width of 1 becomes 50.
    const VyShopWallHorz fifth = ReadBack(WriteOldRecord(wall, 5, 5));
    EXPECT_EQ(fifth.startC, 300);
    EXPECT_EQ(fifth.endC, 250);
    EXPECT_EQ(fifth.lineWidthPct, 50);

    wall.lineWidthPct = 0;
    wall.endCode = 22;
    // Angles of 0 are read as 90, the square cap. With the fixed counts 7 and 9 the second takes
    // the value of the first.
    wall.startAngle = wall.endAngle = 0;
    wall.fixedCount = 1;
    wall.count1 = 7;
    wall.count2 = 9;
    UcTypedBuffer buffer;
    wall.WriteRecord(buffer);
    const VyShopWallHorz current = ReadBack(buffer);
    // A width of 0 is a value of its own in the current version and is kept, unlike the 1 of the
    // old record.
    EXPECT_EQ(current.lineWidthPct, 0);
    EXPECT_EQ(current.startAngle, 90);
    EXPECT_EQ(current.endAngle, 90);
    EXPECT_EQ(current.count2, 7);
}

TEST_F(WallHorzRecord, NewerOrDamagedRecordsLeaveTheDefaults)
{
    wall.Reset(u"W9"_s, 3);
    wall.spacing1 = 250;
    UcTypedBuffer newer;
    wall.WriteRecord(newer);
    UcTypedBuffer version15;
    version15.WriteInt(15);
    // Copies the items from 1 on, leaving out the version, so the buffer differs from a valid one
    // only in its version number.
    version15.AppendItems(newer, 1);
    UcEnt ent;
    ent.SetXData(kTagApplication, u"WallHBar"_s, version15);
    VyShopWallHorz read;
    read.spacing1 = 300;
    EXPECT_FALSE(read.ReadXData(ent));
    // A failed read still resets the record: the spacing is neither the 300 it had before nor the
    // 250 of the buffer, but the default of 200.
    EXPECT_EQ(read.spacing1, 200);
    EXPECT_EQ(read.floor, 1);

    // The buffer ends after three of the later fields, too early for a record of version 14, so
    // the read fails part of the way through and must not leave half of the values behind.
    UcTypedBuffer damaged = WriteOldRecord(wall, 14, 3);
    ent.SetXData(kTagApplication, u"WallHBar"_s, damaged);
    read.spacing1 = 300;
    EXPECT_FALSE(read.ReadXData(ent));
    EXPECT_EQ(read.spacing1, 200);

    EXPECT_FALSE(read.ReadXData(UcEnt()));
}

TEST_F(WallHorzRecord, SettingsKeepTheRecordWithTheDialogsOwnFields)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"WallHBar.cfg"_s);
    wall.Reset(u"W4"_s, 2);
    wall.endCode = VyShopWallHorzType::kManual;
    wall.spacing2 = 150;
    wall.basementWall = 1;
    wall.extraCount = 2;
    wall.bar1 = {kGradeSD500, 19};
    wall.writeXData = 0;
    wall.lastWallName = u"W7"_s;
    ASSERT_TRUE(wall.SaveSettings(path, u"WALL_HBAR_2"_s));

    VyShopWallHorz read;
    // An unknown section name fails and leaves the record as it was.
    EXPECT_FALSE(read.LoadSettings(path, u"WALL_HBAR_3"_s));
    EXPECT_EQ(read.wallName, QString());
    ASSERT_TRUE(read.LoadSettings(path, u"WALL_HBAR_2"_s));
    EXPECT_EQ(read.wallName, u"W4"_s);
    // A manual drawing depends on bars of its own, so the saved settings come back with the
    // ordinary end code 11 instead.
    EXPECT_EQ(read.endCode, 11);
    EXPECT_EQ(read.spacing2, 150);
    EXPECT_EQ(read.basementWall, 1);
    EXPECT_EQ(read.bar1, (UcBarSize{kGradeSD500, 19}));
    EXPECT_EQ(read.writeXData, 0);
    EXPECT_EQ(read.lastWallName, u"W7"_s);
    // Not kept.
    EXPECT_EQ(read.extraCount, 0);
}

TEST_F(WallHorzRecord, OldSettingsFillInWhatTheyLacked)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"WallHBar.cfg"_s);
    ArchiveWriter out;
    out.WriteString(u"WALL_HBAR_2");
    out.WriteInt(6);
    out.WriteInt(46);
    out.WriteString(u"W5");
    wall.orderLength1 = 7000;
    wall.startLength1 = 5000;
    wall.fixTopOffset = 1;
    wall.shortTag = 1;
    wall.tagMemberName = 1;
    UcTypedBuffer record;
    wall.WriteRecord(record);
    // Items 3 to 59 are the 57 numbers after version, code and name. In the settings the four bar
    // sizes come last, after the dialog's own fields, so they are not copied here.
    for (int i = 3; i < 3 + 31 + 26; ++i)
        out.WriteInt(*record.GetInt(i));
    out.Write(1, QStringView(u"W6"), 0, 500, 1, 1, 0);
    for (int i = 0; i < 4; ++i)
        StoreBarSize(out, {kGradeSD400, 13});
    ASSERT_TRUE(out.SaveToFile(path));

    VyShopWallHorz read;
    ASSERT_TRUE(read.LoadSettings(path, u"WALL_HBAR_2"_s));
    EXPECT_EQ(read.endCode, 46);
    EXPECT_EQ(read.lastWallName, u"W6"_s);
    EXPECT_EQ(read.lapOffset, 500);
    EXPECT_EQ(read.capBarFace, 0);
    // The wall had 1 in this field and in tagMemberName, but settings of version 6 do not carry
    // them over, so both are 0.
    EXPECT_EQ(read.fixTopOffset, 0);
    EXPECT_EQ(read.orderLength2, 7000);
    EXPECT_EQ(read.startLength2, 5000);
    EXPECT_EQ(read.tagMemberName, 0);
    EXPECT_EQ(read.bar2.diameter, 13);
}

TEST(WallHorzEndCode, SetEndKindFollowsTheDigitRules)
{
    struct Case {
        int code;
        int side;
        int kind;
        int expected;
    };
    // The tens digit is the start and the units digit the end, so 46 with 1 at the end is 41.
    // Kinds 8 and 9 take the whole code: 35 becomes 80 or 9. Wrapping the start of 35 gives 22, as
    // a bend cannot stay at the other end, while 31 keeps its U-bar and gives 21.
    for (const Case& c :
         {Case{35, wall_end::kStart, 2, 22}, Case{31, wall_end::kStart, 2, 21},
          Case{13, wall_end::kEnd, 2, 12}, Case{11, wall_end::kBoth, 2, 22}, Case{35, wall_end::kEnd, 9, 9},
          Case{35, wall_end::kStart, 8, 80}, Case{82, wall_end::kStart, 3, 30},
          Case{46, wall_end::kBothToo, 6, 66}, Case{46, wall_end::kEnd, 1, 41}}) {
        VyShopWallHorzType record;
        record.endCode = c.code;
        record.SetEndKind(c.side, c.kind);
        EXPECT_EQ(record.endCode, c.expected) << c.code << " side " << c.side << " kind " << c.kind;
    }
}

TEST(WallHorzEndCode, PredicatesReadTheDigits)
{
    struct Case {
        int code;
        int startCap;
        int endCap;
        bool hoopType;
        bool hoopEnd;
        bool openEnds;
        int startBend;
        int endBend;
    };
    // A bend kind is the digit less 2 for bends: 35 gives 1 and 3, and 24 gives 0 and 2. Digits 0,
    // 1, 2, 8 and 9 give 0. The negative codes have no digits to read and are told apart as whole
    // values.
    for (const Case& c :
         {Case{11, 1, 1, false, false, true, 0, 0}, Case{19, 0, 0, true, false, false, 0, 0},
          Case{91, 0, 0, true, false, false, 0, 0}, Case{90, 0, 0, true, true, false, 0, 0},
          Case{-99, 0, 0, true, false, false, 0, 0}, Case{-88, 0, 0, false, false, true, 0, 0},
          Case{22, 0, 0, false, false, false, 0, 0}, Case{81, 0, 1, false, false, false, 0, 0},
          Case{35, 0, 0, false, false, true, 1, 3}, Case{24, 0, 0, false, false, false, 0, 2}}) {
        VyShopWallHorzType record;
        record.endCode = c.code;
        EXPECT_EQ(record.StartCapFactor(), c.startCap) << c.code;
        EXPECT_EQ(record.EndCapFactor(), c.endCap) << c.code;
        EXPECT_EQ(record.IsHoopType(), c.hoopType) << c.code;
        EXPECT_EQ(record.HasHoopEnd(), c.hoopEnd) << c.code;
        EXPECT_EQ(record.HasOpenEnds(), c.openEnds) << c.code;
        EXPECT_EQ(record.StartBendKind(), c.startBend) << c.code;
        EXPECT_EQ(record.EndBendKind(), c.endBend) << c.code;
    }
}

TEST(WallHorzEndCode, MirrorExchangesEndsOrBendSides)
{
    VyShopWallHorzType record;
    record.endCode = 19;
    record.startA = 1;
    record.endA = 2;
    record.startAngle = 45;
    record.capShareEnd = 50;
    record.overhangOn1Start = 1;
    record.overhang2End = 777;
    record.endCoverStart = 60;
    // With true the ends change places: 19 becomes 91, and lengths, angles, cap shares, overhangs
    // and end covers move along with the digits.
    record.Mirror(true);
    EXPECT_EQ(record.endCode, 91);
    EXPECT_EQ(record.startA, 2);
    EXPECT_EQ(record.endA, 1);
    EXPECT_EQ(record.endAngle, 45);
    EXPECT_EQ(record.capShareStart, 50);
    EXPECT_EQ(record.overhangOn1End, 1);
    EXPECT_EQ(record.overhang2Start, 777);
    EXPECT_EQ(record.endCoverEnd, 60);

    record.endCode = 46;
    // With false the ends stay and each bend turns to the other face: 4 becomes 5 and 6 becomes 7,
    // so 46 becomes 57.
    record.Mirror(false);
    EXPECT_EQ(record.endCode, 57);
    record.endCode = 22;
    record.Mirror(true);
    EXPECT_EQ(record.endCode, 22);

    // The hooked hoop keeps its data at its start.
    record.endCode = VyShopWallHorzType::kHookedHoop;
    record.startB = 333;
    record.Mirror(true);
    EXPECT_EQ(record.endCode, VyShopWallHorzType::kHookedHoop);
    EXPECT_EQ(record.startB, 333);
}

TEST(WallHorzEndCode, FacesSwapAndLapsCopyOnlyBetweenEqualBars)
{
    VyShopWallHorzType record;
    record.bar1 = {kGradeSD400, 13};
    record.bar2 = {kGradeSD400, 16};
    record.spacing1 = 200;
    record.spacing2 = 300;
    record.lap1 = 500;
    record.lap2 = 700;
    record.SwapFaces();
    EXPECT_EQ(record.bar1.diameter, 16);
    EXPECT_EQ(record.spacing1, 300);
    EXPECT_EQ(record.lap1, 700);
    // The laps kept in the Db fields were not set before the swap; afterwards they equal the
    // swapped laps.
    EXPECT_EQ(record.lap1Db, 700);
    EXPECT_EQ(record.lap2Db, 500);

    VyShopWallHorzType source = record;
    source.lap1 = 111;
    source.lap2 = 222;
    record.sameFaces = 0;
    // Only the grade of face 2 now differs from the source, which is enough to keep its lap at 500
    // while face 1 takes 111. A different fck, further down, stops the copying for both faces.
    record.bar2 = {kGradeSD500, 13};
    record.CopyLapsFrom(source);
    EXPECT_EQ(record.lap1, 111);
    EXPECT_EQ(record.lap2, 500);
    source.fck = 30;
    source.lap1 = 999;
    record.CopyLapsFrom(source);
    EXPECT_EQ(record.lap1, 111);
}

TEST_F(WallHorzRecord, SeveralDrawingsEditTogetherKeepingWhatDiffers)
{
    VyShopWallHorz a;
    VyShopWallHorz b;
    VyShopWallHorz c;
    a.spacing1 = b.spacing1 = 200;
    c.spacing1 = 250;
    a.wallName = b.wallName = u"W1"_s;
    c.wallName = u"W2"_s;
    c.bar1.diameter = 19;

    VyShopWallHorz buffer;
    // The first drawing is merged with true to fill the buffer; the others only compare with it
    // and mark what differs. A name that differs becomes empty, and a bar size is marked by its
    // parts, so the grade can stay while the diameter is marked.
    a.MergeForEdit(buffer, true);
    b.MergeForEdit(buffer, false);
    c.MergeForEdit(buffer, false);
    EXPECT_EQ(buffer.spacing1, kDiffers);
    EXPECT_EQ(buffer.wallName, QString());
    EXPECT_EQ(buffer.bar1.diameter, kDiffers);
    EXPECT_EQ(buffer.bar1.grade, a.bar1.grade);
    EXPECT_EQ(buffer.floor, 1);

    buffer.topDepth = 500;
    // Marked fields leave the drawing's own values alone, so only the depth changes in c.
    EXPECT_EQ(c.ApplyEdit(buffer, false), 0);
    EXPECT_EQ(c.spacing1, 250);
    EXPECT_EQ(c.wallName, u"W2"_s);
    EXPECT_EQ(c.bar1.diameter, 19);
    EXPECT_EQ(c.topDepth, 500);

    buffer.topDepth = 500;
    EXPECT_EQ(a.ApplyEdit(buffer, false), 0);
    // The result is 0 when the edit changed the drawing and 1 when there was nothing left to
    // change, as in this second call with the same buffer.
    EXPECT_EQ(a.ApplyEdit(buffer, false), 1);
}

} // namespace
} // namespace kestrane
