/*
 * Checks how a set of wall shear bars is stored and recovered: as a versioned record on a marker
 * entity, as marks on bars and tag groups, and as a settings file. Filled supplies known values,
 * and FirstItems rewrites a record with another version or length so that older, newer and
 * truncated ones can be read. Merging sets through a common one and looking up hook lengths are
 * checked too. The last test recovers positions from geometry, with DrawnSet building the marker,
 * ties and path that ReadFromGroup takes.
 */
#include "shop/wall/vy_shop_wall_sadd.h"

#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "support/building/test_building.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

/// The record's version, mark, bar size and 16 ints of every version.
constexpr int kFirstVersionItems = 1 + 1 + 2 + 16;
/// And the six of the spacing layout.
constexpr int kRecordItems = kFirstVersionItems + 6;

// Values such as hookA 81, tierCount 13 and barCount 9 differ from the defaults 80, 1 and 0, so a
// field that was not carried over shows up. The caller's own object is changed and returned, not a
// copy.
VyShopWallSAdd& Filled(VyShopWallSAdd& s)
{
    s.mark = QStringLiteral("W1");
    s.barSize = UcBarSize(s.barSize.grade, 10);
    s.hookA = 81;
    s.lengthB = 130;
    s.hookC = 82;
    s.tierCount = 13;
    s.tierSpacing = 200;
    s.bySpacing = 1;
    s.startGap = 200;
    s.endGap = 210;
    s.spacing = 200;
    s.barCount = 9;
    s.byCount = 1;
    return s;
}

// Builds a record of `count` items under a chosen version by writing a full one and copying its
// front part. The version and the mark count as items, so the loop starts at 2: a count of 20
// copies 18 ints, the two of the bar size and the 16 that follow.
UcTypedBuffer FirstItems(const VyShopWallSAdd& s, int version, int count)
{
    UcTypedBuffer full;
    s.WriteRecord(full);
    TypedReader reader(full);
    // Steps over the version that WriteRecord put first; without this read the mark would be read
    // from the wrong item.
    reader.ReadInt();
    UcTypedBuffer out;
    out.WriteInt(version);
    out.WriteString(reader.ReadString());
    for (int i = 2; i < count; ++i)
        out.WriteInt(reader.ReadInt());
    return out;
}

TEST(WallSAddRecord, TheRecordReadsBackWholeOnTheMarkerAndAnOlderOneLeavesTheSpacingDataAtItsDefaults)
{
    VyShopWallSAdd source;
    Filled(source);
    UcEnt marker;
    marker.kind = EntKind::Circle;
    source.AttachRecord(marker);
    EXPECT_TRUE(HasShearBarRecord(marker));

    VyShopWallSAdd read;
    ASSERT_TRUE(read.ReadFromEntity(marker));
    EXPECT_EQ(read.mark, u"W1");
    EXPECT_EQ(read.barSize.diameter, 10);
    EXPECT_EQ(read.hookA, 81);
    EXPECT_EQ(read.tierCount, 13);
    EXPECT_EQ(read.endGap, 210);
    EXPECT_EQ(read.barCount, 9);
    EXPECT_EQ(read.byCount, 1);

    // Version 1 ends after the tier spacing.
    UcTypedBuffer first = FirstItems(source, 1, kFirstVersionItems);
    TypedReader reader(first);
    // `read` still holds the spacing values of the full record, so the zeros below show that
    // reading an older record resets those fields and does not merely leave them alone.
    ASSERT_TRUE(read.ReadRecord(reader));
    EXPECT_EQ(read.tierSpacing, 200);
    for (const int value :
         {read.bySpacing, read.startGap, read.endGap, read.spacing, read.barCount, read.byCount})
        EXPECT_EQ(value, 0);
}

TEST(WallSAddRecord, ANewerOrTruncatedRecordIsRefusedAndLeavesTheDefaults)
{
    VyShopWallSAdd source;
    Filled(source);
    // The first buffer is complete and differs only in its version, 3. The second has an accepted
    // version but stops after the mark and 8 of the 24 ints.
    for (const UcTypedBuffer& buffer : {FirstItems(source, 3, kRecordItems), FirstItems(source, 2, 10)}) {
        UcEnt marker;
        marker.SetXData(kTagApplication, kWallSAddKey, buffer);
        VyShopWallSAdd read;
        // 99 is neither the default nor the recorded 81, so finding 80 afterwards proves that a
        // refused read puts the defaults back.
        read.hookA = 99;
        EXPECT_FALSE(read.ReadFromEntity(marker));
        EXPECT_EQ(read.hookA, 80);
        EXPECT_EQ(read.tierCount, 1);
    }
    UcEnt bare;
    VyShopWallSAdd read;
    EXPECT_FALSE(read.ReadFromEntity(bare));
    EXPECT_FALSE(HasShearBarRecord(bare));
}

TEST(WallSAddRecord, TheBarAndTagGroupMarksAreRecognised)
{
    UcEnt bar;
    bar.kind = EntKind::LwPolyline;
    EXPECT_FALSE(VyShopWallSAdd::IsBarEntity(&bar));
    VyShopWallSAdd::MarkBarEntity(&bar);
    EXPECT_TRUE(VyShopWallSAdd::IsBarEntity(&bar));
    // A bar carries the single int 100 under the same key that holds the whole record on a marker
    // entity.
    EXPECT_EQ(bar.GetXDataInt(kTagApplication, kWallSAddKey), 100);

    UcEnt tag;
    tag.kind = EntKind::Insert;
    EXPECT_FALSE(IsShearBarTagGroup(&tag));
    VyShopWallSAdd::MarkTagGroup(&tag);
    EXPECT_TRUE(IsShearBarTagGroup(&tag));
    EXPECT_EQ(tag.GetXDataString(kTagApplication, tag_key::kTagGroup), u"800");
    // Recognition depends on the value of the group code: once another group's code is set, the
    // tag no longer counts as one of this set.
    SetTagGroupCode(tag, TagGroup::WallHorizontal);
    EXPECT_FALSE(IsShearBarTagGroup(&tag));
    EXPECT_FALSE(IsShearBarTagGroup(nullptr));
    // Nothing is expected of this call except that it returns when given no entity.
    VyShopWallSAdd::MarkTagGroup(nullptr);
}

TEST(WallSAddRecord, TheSettingsKeepTheDialogValuesButNotTheLayout)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("WallSAdd"));
    VyShopWallSAdd source;
    Filled(source);
    ASSERT_TRUE(source.SaveSettings(path));

    VyShopWallSAdd read;
    ASSERT_TRUE(read.LoadSettings(path));
    EXPECT_EQ(read.mark, u"W1");
    EXPECT_EQ(read.barSize.diameter, 10);
    EXPECT_EQ(read.hookC, 82);
    EXPECT_EQ(read.tierSpacing, 200);
    EXPECT_EQ(read.endGap, 210);
    EXPECT_EQ(read.spacing, 200);
    // The layout of a set is not a setting.
    EXPECT_EQ(read.tierCount, 1);
    EXPECT_EQ(read.bySpacing, 0);
    EXPECT_EQ(read.barCount, 0);
    EXPECT_EQ(read.byCount, 0);
}

TEST(WallSAddRecord, OnlyASettingsFileOfItsOwnHeaderAndVersionTwoOrLaterIsTaken)
{
    QTemporaryDir folder;
    // Writes a settings file by hand: header, version, mark, the ints 1 to 17, then 0 and 13. As
    // the ints count up from 1, a hookA of 1 shows that it is the first value after the mark. The
    // file name joins header and version, so the cases do not overwrite each other.
    const auto write = [&](const QString& header, int version) {
        ArchiveWriter archive;
        archive.WriteString(header);
        archive.WriteInt(version);
        archive.WriteString(QStringLiteral("W9"));
        for (int i = 0; i < 17; ++i)
            archive.WriteInt(i + 1);
        archive.WriteInt(0);
        archive.WriteInt(13);
        const QString path = folder.filePath(header + QString::number(version));
        EXPECT_TRUE(archive.SaveToFile(path));
        return path;
    };
    struct Case {
        QString header;
        int version;
        bool taken;
    };
    // Unlike the record on an entity, which is refused at version 3, a settings file of a later
    // version such as 7 is still taken.
    for (const Case& c : {Case{kWallSAddKey, 1, false}, Case{QStringLiteral("WallHBar"), 2, false},
                          Case{kWallSAddKey, 2, true}, Case{kWallSAddKey, 7, true}}) {
        VyShopWallSAdd read;
        EXPECT_EQ(read.LoadSettings(write(c.header, c.version)), c.taken)
            << c.header.toStdString() << c.version;
        EXPECT_EQ(read.mark, c.taken ? u"W9" : u"");
        EXPECT_EQ(read.hookA, c.taken ? 1 : 80);
    }
    VyShopWallSAdd read;
    EXPECT_FALSE(read.LoadSettings(folder.filePath(QStringLiteral("none"))));
}

TEST(WallSAddRecord, SetsThatDifferOnlyInDiameterKeepTheirOwnDiameterWhenAnotherValueIsEdited)
{
    VyShopWallSAdd a;
    VyShopWallSAdd b;
    Filled(a);
    Filled(b);
    b.barSize = UcBarSize(a.barSize.grade, 13);
    VyShopWallSAdd common;
    // The first set goes in with true and gives `common` its values; the next goes in with false
    // and is compared. Diameters 10 and 13 therefore leave the differing marker, while the equal
    // grade, mark and hookA stay.
    a.MergeInto(common, true);
    b.MergeInto(common, false);
    EXPECT_EQ(common.barSize.diameter, kSAddValueDiffers);
    EXPECT_EQ(common.barSize.grade, a.barSize.grade);
    EXPECT_EQ(common.mark, u"W1");
    EXPECT_EQ(common.hookA, 81);

    common.hookA = 90;
    // Applying skips a value that holds the differing marker, so b keeps 13 and takes only the
    // edited hookA of 90.
    b.ApplyFrom(common, false);
    EXPECT_EQ(b.barSize.diameter, 13);
    EXPECT_EQ(b.hookA, 90);

    // A mark that differs merges to empty and an empty mark applies nothing.
    b.mark = QStringLiteral("W2");
    VyShopWallSAdd marks;
    a.MergeInto(marks, true);
    b.MergeInto(marks, false);
    EXPECT_TRUE(marks.mark.isEmpty());
    b.ApplyFrom(marks, false);
    EXPECT_EQ(b.mark, u"W2");
}

TEST(WallSAddRecord, TheHookLengthsComeFromTheBuildingsShearBarTable)
{
    TestBuilding building;
    VyShopWallSAdd s;
    s.barSize = UcBarSize(s.barSize.grade, 10);
    // The default hook length is also 80, so both are cleared first; otherwise the test would pass
    // without any lookup.
    s.hookA = s.hookC = 0;
    s.ResetHookLengths();
    EXPECT_EQ(s.hookA, 80);
    EXPECT_EQ(s.hookC, 80);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

/// A set along (0,100)-(2000,100) with ties across at `xs`, its record saying the tag shape is on.
TagRecord DrawnSet(const std::vector<double>& xs, bool shapeMark)
{
    VyShopWallSAdd source;
    source.mark = QStringLiteral("W1");
    source.tagShape = 1;
    UcEntList ents;
    UcEnt* marker = ents.AddCircle({0, 100}, 5);
    source.AttachRecord(*marker);
    for (const double x : xs) {
        // Each tie crosses the path line y = 100 once, at its own x. The 20 long leg lies at y =
        // 200 and does not touch the path.
        const PointList tie = {{x, 0}, {x, 200}, {x + 20, 200}};
        VyShopWallSAdd::MarkBarEntity(ents.AddPolyline(tie));
    }
    // A tie polyline that no longer reaches the path line.
    VyShopWallSAdd::MarkBarEntity(ents.AddPolyline(PointList{{500, 300}, {500, 400}}));
    // This tiny line in the marker colour is the sign in the drawing that the tag shape is really
    // there; the record alone is not enough.
    if (shapeMark)
        ents.AddLine({900, 900}, {900.01, 900}, kMarkerColor);
    TagRecord group;
    group.pathKind = ShopPathKind::Line;
    group.points1 = {{0, 100}, {2000, 100}};
    static_cast<UcEntPtrArray&>(group.ents) = ents;
    // The marker points into the group's own entities, so they have to be assigned first. The
    // circle was added before the ties and is therefore at index 0.
    group.marker = &group.ents[0];
    return group;
}

TEST(WallSAddGroups, ADrawnSetGivesItsPositionsFromTheTiesThatStillCrossThePath)
{
    // The ties are given out of order to show that positions come back sorted along the path. The
    // path starts at x = 0, so each position equals the tie's x, and the stray polyline at x = 500
    // gives none.
    TagRecord group = DrawnSet({1800, 200, 1000}, true);
    VyShopWallSAdd read;
    ASSERT_TRUE(read.ReadFromGroup(group.marker, &group));
    EXPECT_EQ(read.mark, u"W1");
    ASSERT_EQ(read.positions.GetCount(), 3);
    EXPECT_NEAR(read.positions[0], 200, 1e-6);
    EXPECT_NEAR(read.positions[1], 1000, 1e-6);
    EXPECT_NEAR(read.positions[2], 1800, 1e-6);
    EXPECT_EQ(read.tagShape, 1);
    EXPECT_EQ(read.GetPositionCount(), 3);
    EXPECT_TRUE(read.CanLayBySpacing());

    // The shape's mark line erased in the drawing: the record's tag shape no longer holds.
    TagRecord erased = DrawnSet({200}, false);
    ASSERT_TRUE(read.ReadFromGroup(erased.marker, &erased));
    EXPECT_EQ(read.tagShape, 0);

    TagRecord noPath = DrawnSet({200}, false);
    // A single point makes no path line to cross, so the read must fail even though the marker
    // holds a good record.
    noPath.points1 = {{0, 100}};
    EXPECT_FALSE(read.ReadFromGroup(noPath.marker, &noPath));
    EXPECT_FALSE(read.ReadFromGroup(nullptr, &noPath));
}

} // namespace
} // namespace kestrane
