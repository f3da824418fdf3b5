/*
 * Checks how a mat area treats the sides of its outline and how its settings are stored. Each side
 * belongs to a face of some kind; AdjustSpanEnds uses that kind to move a span's ends and marks
 * them through z, and LayBar then makes the bars from those ends. The Mat fixture holds a
 * rectangle whose four sides start out as end lines, and the tests reassign single sides.
 */
#include "shop/area/mat_rect.h"

#include "support/building/test_building.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The first rectangle; segment 3 is its left side, at x = 0.
const PointList kOutline{{0, 0}, {5160, 0}, {5160, 2160}, {0, 2160}, {0, 0}};
// Segment i runs from point i of the outline to the next one, so 3 goes from (0, 2160) back to (0,
// 0).
constexpr int kLeftSide = 3;
constexpr int kRightSide = 1;

struct Mat {
    Mat()
    {
        area.boundary.AddPolyline(kOutline);
        area.axisStart = {0, 1080};
        area.axisEnd = {5160, 1080};
        area.UpdateEndLengths(true);
        area.UpdateMatEndLengths();
        area.SetAllFaces(MatFaceKind::EndLine);
    }

    // Declared before `area`, so the building is there first and goes last.
    TestBuilding building;
    VyShopMatRect area;
};

TEST(MatFaces, APickedSegmentLeavesTheFacesBeforeItsKindAndKeepsLaterOnes)
{
    Mat mat;
    VyShopMatRect& area = mat.area;
    ASSERT_EQ(area.faces.size(), 1u);
    EXPECT_EQ(area.faces[0].segments.size(), 4u);
    EXPECT_EQ(area.GetSegmentKind(kLeftSide), MatFaceKind::EndLine);

    area.AssignSegment(kLeftSide, MatFaceKind::Lap);
    EXPECT_EQ(area.GetSegmentKind(kLeftSide), MatFaceKind::Lap);
    ASSERT_EQ(area.faces.size(), 2u);
    // Back to the first face's kind: it stays in the later face too, which no longer decides.
    area.AssignSegment(kLeftSide, MatFaceKind::EndLine);
    EXPECT_EQ(area.GetSegmentKind(kLeftSide), MatFaceKind::EndLine);
    EXPECT_EQ(area.faces[1].segments, std::vector<int>{kLeftSide});
    // The outline has segments 0 to 3, so 9 belongs to no face and has no kind.
    EXPECT_EQ(area.GetSegmentKind(9), std::nullopt);
}

TEST(MatFaces, SpanEndsRunPastOrStopShortOfTheirFace)
{
    Mat mat;
    VyShopMatRect& area = mat.area;
    const int development = area.faceLengths.development;
    ASSERT_GT(development, 0);
    area.AssignSegment(kLeftSide, MatFaceKind::Development);
    area.faceLengths.endLineCover = 100;
    // The scan brings the span's ends to the cover.
    UcPoint start{80, 1080, 0};
    UcPoint end{5080, 1080, 0};
    ASSERT_TRUE(area.AdjustSpanEnds(start, end));
    // Both ends are measured from their face and not from where the span came in: 0 less the
    // development length, and 5160 - 100 = 5060 rather than 5080 - 100.
    EXPECT_NEAR(start.x, -development, 1e-6);
    EXPECT_EQ(start.z, 0);
    EXPECT_NEAR(end.x, 5060, 1e-6);
    EXPECT_EQ(end.z, -3);

    // Without faces the ends keep their places.
    area.faces.clear();
    UcPoint a{80, 1080, 0};
    UcPoint b{5080, 1080, 0};
    EXPECT_FALSE(area.AdjustSpanEnds(a, b));
    EXPECT_EQ(a.x, 80);
}

TEST(MatFaces, AnEndAtANeckAnchorFaceGetsATurnedBarWithBothLegs)
{
    Mat mat;
    VyShopMatRect& area = mat.area;
    area.AssignSegment(kRightSide, MatFaceKind::NeckAnchor);
    UcPoint start{80, 1080, 0};
    UcPoint end{5080, 1080, 0};
    area.AdjustSpanEnds(start, end);
    // The z left by AdjustSpanEnds goes on to LayBar with the point, so the ends must be adjusted
    // before the bar is laid.
    ASSERT_EQ(end.z, -2);
    area.LayBar(start, end);
    ASSERT_GE(area.bars.GetCount(), 2);
    const UcShopRebar& anchor = *area.bars.GetPiece(area.bars.GetCount() - 1);
    EXPECT_EQ(anchor.shapeCode, 2201);
}

TEST(MatSettings, ComeBackWholeAndADamagedFileChangesNothing)
{
    Mat mat;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ShopRMat.cfg"_s);
    VyShopMatRect& area = mat.area;
    area.faceLengths = {700, 900, 250, 900, 60, 70};
    area.rowOption = 1;
    area.sumpLength = 800;
    area.presetIndex = 2;
    ASSERT_TRUE(area.WriteMatSettings(path));

    VyShopMatRect read;
    ASSERT_TRUE(read.ReadMatSettings(path));
    EXPECT_EQ(read.faceLengths, area.faceLengths);
    EXPECT_EQ(static_cast<const VyShopData&>(read), static_cast<const VyShopData&>(area));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Only the last six bytes are missing, so nearly all values could be read; still none of them
    // may reach the area.
    file.write(bytes.left(bytes.size() - 6));
    file.close();
    VyShopMatRect damaged;
    // A copy taken before the read, since a refused file must leave the shop data and the face
    // lengths as they were.
    const VyShopData before = damaged;
    EXPECT_FALSE(damaged.ReadMatSettings(path));
    EXPECT_EQ(static_cast<const VyShopData&>(damaged), before);
    EXPECT_EQ(damaged.faceLengths, MatFaceLengths{});
}

} // namespace
} // namespace kestrane
