// Files that the program wrote, kept so that every later version must read them as a user's site holds
// them. Each keeps the versions that wrote it in its name: the floor file, the girder and its spans, the
// column; and the building file with its settings.
#include "members/column/column_kind.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/construction_joints.h"
#include "model/model_file.h"
#include "platform/safe_file.h"
#include "rebar/steel_grade.h"
#include "support/girder/test_girders.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kBuildingFile = u"tests/members/girder/data/building-1.dbf"_s;
const QString kDataFolder = u"tests/members/girder/data/"_s;
const QString kFloorFile = u"tests/members/girder/data/floor-1-girder-4-span-2-column-2.dbf"_s;

/// Puts the stored file where the building keeps its own, and forgets what was loaded.
bool TakeStoredFile(const QString& stored, const QString& target)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(test::SourcePath(stored));
    return bytes && QDir().mkpath(QFileInfo(target).absolutePath()) && WriteFileSafely(target, *bytes);
}

/// Takes the stored building file and reads it.
bool LoadStoredBuilding(BuildingObject& building)
{
    return TakeStoredFile(kBuildingFile, building.GetDbfPath()) && building.Load();
}

TEST(StoredFiles, AnEarlierBuildingAndFloorReadWholeAndTheFloorIsWrittenBackByteForByte)
{
    RegisterColumnKind();
    TestGirders site;
    BuildingObject& building = site.GetBuilding();
    ASSERT_TRUE(LoadStoredBuilding(building));
    EXPECT_EQ(site.GetType(u"G2"_s).mainBar.diameter, 25);
    EXPECT_EQ(site.GetType(u"G2"_s).width, 400);

    ASSERT_TRUE(TakeStoredFile(kFloorFile, building.GetFloorFilePath(TestGirders::kFloor)));
    building.DeleteData();
    FloorObject& floor = site.GetFloor();
    ASSERT_EQ(floor.GetMemberCount(), 3);
    ASSERT_EQ(floor.GetRbObjectCount(), 1);
    EXPECT_TRUE(floor.RefreshRebarObjects().isEmpty());

    const auto* column = dynamic_cast<const QoColumn*>(floor.GetMember(2));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->GetName(), u"C1"_s);
    EXPECT_EQ(column->GetCenter(), UcPoint(300, 0));

    const auto& girder = dynamic_cast<const RbGirder&>(*floor.GetRbObject(0));
    ASSERT_EQ(girder.spans.GetCount(), 2);
    EXPECT_EQ(girder.spans[1].mark, u"G2"_s);
    EXPECT_EQ(girder.spans.GetSpanStart(1), 7200);
    EXPECT_EQ(girder.spans[0].ends, (SpanEnds{SpanEndCode::Outer, SpanEndCode::Inner}));
    EXPECT_EQ(girder.spans[1].ends, (SpanEnds{SpanEndCode::Inner, SpanEndCode::Outer}));
    EXPECT_EQ(girder.spans[1].capLayout, 3);
    EXPECT_EQ(girder.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length, 777);
    ASSERT_EQ(girder.spans.joints.GetCount(), 1);
    EXPECT_EQ(girder.cjStirrupLap, kCjStirrupsWithTopLap);
    EXPECT_EQ(girder.cjAddedStirrups, 1);
    EXPECT_EQ(girder.topJointSeparation, (GirderJointSeparation{0, 500})) << "off, with its length kept";

    const QTemporaryDir folder;
    ASSERT_TRUE(floor.SaveTo(folder.filePath(u"floor.dbf"_s)));
    EXPECT_EQ(ReadWholeFile(folder.filePath(u"floor.dbf"_s)), ReadWholeFile(test::SourcePath(kFloorFile)));
}

// Floor files of a damaged disk whose grade codes lie far below zero. The first three are refused as
// damaged once their grades have been read; nothing on the way reaches undefined behaviour (the sanitizers'
// build checks).
TEST(StoredFiles, DamagedFloorsWithGradesBelowZeroAreRefusedWithoutOverflow)
{
    RegisterColumnKind();
    for (const QString& name :
         {u"damaged-floor-grade-1.dbf"_s, u"damaged-floor-grade-2.dbf"_s, u"damaged-floor-grade-3.dbf"_s}) {
        SCOPED_TRACE(name.toStdString());
        TestGirders site;
        FloorObject floor(&site.GetBuilding(), TestGirders::kFloor);
        const FileResult loaded = floor.LoadFile(test::SourcePath(kDataFolder + name));
        EXPECT_EQ(loaded.status, FileStatus::Damaged) << DescribeFileResult(loaded).toStdString();
    }
}

// The stored floor whose girder's first bar size has the grade code -300000000, which ten times over lies
// past the range of an int; it differs from the floor above in that code alone.
const QString kFloorWithGradeBelowZero = kDataFolder + u"damaged-floor-grade-4.dbf"_s;
constexpr int kGradeBelowZero = -300000000;
constexpr int kDamagedDiameter = 22;
constexpr int kShortestDevelopment = 300;

TEST(StoredFiles, AGradeBelowZeroIsReadAsAGradeOfNoStrength)
{
    RegisterColumnKind();
    TestGirders site;
    FloorObject floor(&site.GetBuilding(), TestGirders::kFloor);
    const FileResult loaded = floor.LoadFile(test::SourcePath(kFloorWithGradeBelowZero));
    ASSERT_TRUE(loaded.IsOk()) << DescribeFileResult(loaded).toStdString();
    ASSERT_EQ(floor.GetRbObjectCount(), 1);

    const auto& girder = dynamic_cast<const RbGirder&>(*floor.GetRbObject(0));
    ASSERT_EQ(girder.barSizes.GetCount(), 2);
    const UcBarSize damaged = girder.barSizes[0].size;
    EXPECT_EQ(damaged, UcBarSize(kGradeBelowZero, kDamagedDiameter));
    EXPECT_EQ(girder.barSizes[0].row.topCutEnd.length, 1401) << "the stored row is kept";
    EXPECT_EQ(FormatSteelGrade(damaged.grade), u"Auto"_s);
    const RbGirderBarSizeRow worked = GetDefaultBarSizeRow(girder, damaged);
    EXPECT_EQ(worked.topCutEnd.length, kShortestDevelopment);
    EXPECT_EQ(worked.bottomCutEnd.length, kShortestDevelopment);
}

TEST(StoredFiles, AGradeBelowZeroOfTheSitesFloorTakesItsTypesGradeAndIsWrittenAgainWhole)
{
    RegisterColumnKind();
    TestGirders site;
    BuildingObject& building = site.GetBuilding();
    ASSERT_TRUE(LoadStoredBuilding(building));
    ASSERT_TRUE(TakeStoredFile(kFloorWithGradeBelowZero, building.GetFloorFilePath(TestGirders::kFloor)));
    building.DeleteData();
    FloorObject& floor = site.GetFloor();
    ASSERT_EQ(floor.GetMemberCount(), 3);
    ASSERT_EQ(floor.GetRbObjectCount(), 1);
    EXPECT_TRUE(floor.RefreshRebarObjects().isEmpty());
    const auto& girder = dynamic_cast<const RbGirder&>(*floor.GetRbObject(0));
    ASSERT_EQ(girder.barSizes.GetCount(), 2);
    EXPECT_EQ(girder.barSizes[0].size, UcBarSize(site.GetType(u"G1"_s).mainBar.grade, kDamagedDiameter));

    const QTemporaryDir folder;
    ASSERT_TRUE(floor.SaveTo(folder.filePath(u"floor.dbf"_s)));
    EXPECT_EQ(ReadWholeFile(folder.filePath(u"floor.dbf"_s)), ReadWholeFile(test::SourcePath(kFloorFile)))
        << "the floor as it was before the damage";
}

} // namespace
} // namespace kestrane
