/*
 * Checks a slab member that owns a list of regions, outer edges and holes, together with its
 * record format. The tests build slabs from simple boxes, send them through a typed buffer and
 * compare what comes back. They pin down ownership too: a copy has regions and polygons of its
 * own, and a failed read leaves the slab as it was. The rest covers how added polygons are closed
 * and turned, moving a slab, and the height of its solid. The angle limit is held in radians but
 * stored in whole degrees, so it can change on the way through a record.
 */
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "members/slab/slab_fixture.h"
#include "records/typed_reader.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kHook = static_cast<int>(EndLengthCode::StandardHook);
constexpr int kDevelopment = static_cast<int>(EndLengthCode::DevelopmentLength);
constexpr int kCover = static_cast<int>(EndLengthCode::CoverThickness);

struct FourEdgeSlab : testing::Test {
    SlabSite fixture;

    static std::unique_ptr<Qo4Slab> ReadBack(const Qo4Slab& slab)
    {
        // CreateAndRead makes the object from the header in front of the record, which is why
        // WriteWithHeader is used and not Write. The result is null when the record gives no slab,
        // so callers assert it first.
        UcTypedBuffer buffer;
        slab.WriteWithHeader(buffer);
        TypedReader reader(buffer);
        std::unique_ptr<QoObject> read = QoObject::CreateAndRead(reader);
        EXPECT_TRUE(reader.IsOk());
        return std::unique_ptr<Qo4Slab>(dynamic_cast<Qo4Slab*>(read.release()));
    }

    /// A slab with a region of every form, an outer edge and a hole.
    static Qo4Slab MakeFullSlab()
    {
        Qo4Slab slab;
        slab.SetFloor(SlabSite::kFloor);
        slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
        // An L shape of seven points, the last repeating the first. It is the region that ends up
        // with a marker inside, where a plain box can have a cutoff rectangle.
        const PointList lShape{{6400, 0, 0}, {12400, 0, 0}, {12400, 2000, 0}, {9400, 2000, 0}, {9400, 4000, 0},
                               {6400, 4000, 0}, {6400, 0, 0}};
        slab.AddRegion(lShape, u"S2"_s)->levelOffset = -50;
        CSlabRegion* own = slab.AddRegion(SlabSite::Box(0, 4400, 6000, 8400), u"S2"_s);
        // Gives the third region ratios of its own, so the tests can tell them from those of its
        // type. The slab still has its default angle limit here.
        own->ApplyRatios({0.3, 0.25, 1}, slab.angleTol);
        slab.AddOuterEdge(SlabSite::Box(-400, -400, 12800, 8800));
        slab.AddInnerHole(SlabSite::Box(1000, 1000, 2000, 2000));
        // Chosen because it is not a whole degree: it reads back as 5.
        slab.angleTol = 4.96 * kDegree;
        return slab;
    }
};

TEST_F(FourEdgeSlab, ANewSlabIsAnEmptyMemberOfKindTwelve)
{
    Qo4Slab slab;
    EXPECT_EQ(slab.GetKind(), MemberKind::FourEdgeSlab);
    EXPECT_EQ(slab.GetColor(), 0x818181);
    EXPECT_NEAR(slab.angleTol, 5 * kDegree, 1e-12);
    UcTypedBuffer buffer;
    slab.Write(buffer);
    // The empty record is a leading 1, the region count, the counts of the two polygon lists and
    // the angle limit in degrees.
    ASSERT_EQ(buffer.GetItemCount(), 5);
    TypedReader reader(buffer);
    // The reads stand in a braced list, where C++ evaluates from left to right. As ordinary
    // function arguments they could run in another order and mix up the items.
    EXPECT_EQ(std::vector<int>({reader.ReadInt(), reader.ReadInt(), reader.ReadInt(), reader.ReadInt(),
                                reader.ReadInt()}),
              std::vector<int>({1, 0, 0, 0, 5}));
    UcPolyFace mesh;
    // Having nothing to build counts as success, with an empty mesh.
    EXPECT_TRUE(slab.Build3D(mesh));
    EXPECT_EQ(mesh.GetFaceCount(), 0);
}

TEST_F(FourEdgeSlab, TheAngleLimitIsStoredInWholeDegrees)
{
    // The step lies between 4.94 and 4.96. Rounding to the nearest degree would turn 4.94 into 5,
    // and cutting off the fraction would turn 4.96 into 4, so neither can replace the conversion.
    for (const auto& [given, stored] : {std::pair{4.96, 5}, std::pair{4.94, 4}, std::pair{5.0, 5}}) {
        Qo4Slab slab;
        slab.angleTol = given * kDegree;
        const auto read = ReadBack(slab);
        ASSERT_TRUE(read);
        EXPECT_DOUBLE_EQ(read->angleTol, stored * kDegree) << given;
    }
}

TEST_F(FourEdgeSlab, EveryFieldReadsBack)
{
    const Qo4Slab slab = MakeFullSlab();
    const auto read = ReadBack(slab);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const CSlabRegion& a = *slab[i];
        const CSlabRegion& b = *(*read)[i];
        EXPECT_EQ(b.typeMark, a.typeMark);
        EXPECT_EQ(b.standardType, a.standardType);
        EXPECT_EQ(b.mainAngle, a.mainAngle);
        EXPECT_EQ(b.isPolygon, a.isPolygon);
        EXPECT_EQ(b.innerKind, a.innerKind);
        EXPECT_EQ(b.levelOffset, a.levelOffset);
        EXPECT_EQ(b.ratios, a.ratios);
        EXPECT_EQ(b.GetOutlinePoints(), a.GetOutlinePoints());
        EXPECT_EQ(b.innerRect.GetOutlinePoints(), a.innerRect.GetOutlinePoints());
        // A region fresh from a record has no outline entity in a drawing yet.
        EXPECT_TRUE(b.GetHandle(SlabRegionEntity::Outline).IsNone());
    }
    EXPECT_EQ((*read)[1]->innerKind, SlabInnerKind::Marker);
    EXPECT_EQ((*read)[2]->ratios, SlabCutoffValues(0.3, 0.25, 1));
    ASSERT_EQ(read->GetOuterEdgeCount(), 1);
    ASSERT_EQ(read->GetInnerHoleCount(), 1);
    const XBoundPoly& edge = *read->GetOuterEdge(0);
    EXPECT_EQ(edge.points, slab.GetOuterEdge(0)->points);
    EXPECT_EQ(edge.endFaces.Get(BarFace::Bottom), slab.GetOuterEdge(0)->endFaces.Get(BarFace::Bottom));
    EXPECT_EQ(edge.endFaces.Get(BarFace::Top), slab.GetOuterEdge(0)->endFaces.Get(BarFace::Top));
    EXPECT_EQ(read->GetInnerHole(0)->endFaces.Get(BarFace::Top), slab.GetInnerHole(0)->endFaces.Get(BarFace::Top));
    // Compared with 5 degrees and not with the source slab, which still holds 4.96.
    EXPECT_DOUBLE_EQ(read->angleTol, 5 * kDegree);
    // An index past the end or below zero gives null, so callers can probe without checking the
    // count.
    EXPECT_EQ(read->GetOuterEdge(1), nullptr);
    EXPECT_EQ(read->GetInnerHole(-1), nullptr);
}

TEST_F(FourEdgeSlab, AnOuterEdgeGetsItsEndFacesAndAHoleKeepsThoseItWasMadeWith)
{
    Qo4Slab slab;
    // Goes up, right and down, which is clockwise and has a negative area. The slab must turn it
    // round, as the positive area below shows.
    const PointList clockwise{{0, 0, 0}, {0, 4000, 0}, {6000, 4000, 0}, {6000, 0, 0}, {0, 0, 0}};
    const XBoundPoly& edge = *slab.AddOuterEdge(clockwise);
    EXPECT_GT(GetPolygonArea(edge.points), 0);
    // The loops below would pass without checking anything on an empty list, so the bottom ranges
    // are first shown to exist.
    ASSERT_FALSE(edge.endFaces.bottom.IsEmpty());
    for (const EndFaceRange& range : edge.endFaces.Get(BarFace::Bottom)) {
        EXPECT_EQ(range.endType, static_cast<int>(EndFaceType::Protrusion));
        EXPECT_EQ(range.l2, 0);
        EXPECT_EQ(range.lf, kDevelopment);
    }
    for (const EndFaceRange& range : edge.endFaces.Get(BarFace::Top)) {
        EXPECT_EQ(range.endType, static_cast<int>(EndFaceType::EndHook));
        EXPECT_EQ(range.l1, kHook);
        EXPECT_EQ(range.lf, kCover);
    }
    // One range covers every edge.
    for (int e = 0; e < 4; ++e)
        EXPECT_NE(edge.endFaces.bottom.FindCovering(e, edge.GetEdgeCount()), nullptr);

    // Four points that are neither closed nor counter-clockwise. The slab repeats the first as a
    // fifth and reverses the order.
    const PointList open{{0, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}, {1000, 0, 0}};
    const XBoundPoly& hole = *slab.AddInnerHole(open);
    EXPECT_EQ(hole.points.GetCount(), 5);
    EXPECT_EQ(hole.points.GetFirst(), hole.points.GetLast());
    EXPECT_GT(GetPolygonArea(hole.points), 0);
    // A hole keeps the plain block made for its four edges, without the hooks and protrusions that
    // an outer edge receives.
    EXPECT_EQ(hole.endFaces.Get(BarFace::Top), EndFaceBlock::ForEdges(4).top);
}

TEST_F(FourEdgeSlab, ACopyOwnsItsRegionsAndKeepsTheirHandles)
{
    Qo4Slab slab = MakeFullSlab();
    // A clone carries drawing handles and marks along, unlike a region read from a record.
    slab[0]->Handle(SlabRegionEntity::Outline) = UcEntId(77);
    slab[0]->marked = 1;
    const std::unique_ptr<QoObject> clone = slab.Clone();
    auto& copy = dynamic_cast<Qo4Slab&>(*clone);
    ASSERT_EQ(copy.GetCount(), slab.GetCount());
    EXPECT_NE(copy[0], slab[0]);
    EXPECT_EQ(copy[0]->GetHandle(SlabRegionEntity::Outline), UcEntId(77));
    EXPECT_EQ(copy[0]->marked, 1);
    EXPECT_NE(copy.GetOuterEdge(0), slab.GetOuterEdge(0));
    // Changing a region and a polygon point in the copy shows that neither is shared with the
    // original.
    copy[0]->levelOffset = 300;
    copy.GetOuterEdge(0)->points[0].x = -1;
    EXPECT_EQ(slab[0]->levelOffset, 0);
    EXPECT_EQ(slab.GetOuterEdge(0)->points[0].x, -400);

    Qo4Slab other;
    // Replaces the regions with copies, so the source keeps its three. A null source empties the
    // list.
    other.CopyRegionsFrom(&slab);
    EXPECT_EQ(other.GetCount(), 3);
    EXPECT_NE(other[1], slab[1]);
    other.CopyRegionsFrom(nullptr);
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(slab.GetCount(), 3);
}

TEST_F(FourEdgeSlab, MovingThereAndBackLeavesEverythingInPlace)
{
    Qo4Slab slab = MakeFullSlab();
    const PointList outline = slab[1]->GetOutlinePoints();
    const PointList cutoff = slab[0]->GetCutoffOutline();
    const PointList hole = slab.GetInnerHole(0)->points;
    // These numbers have exact binary forms, as have the whole coordinates of the outlines, so
    // adding and subtracting them leaves no rounding behind. That is why the points can be
    // compared for equality.
    const UcPoint offset(1234.5, -678, 10);
    slab.Translate(offset);
    // Checked half way, since two moves that did nothing would also end where they began.
    EXPECT_EQ(slab.GetInnerHole(0)->points[0], hole[0] + offset);
    slab.TranslateBack(offset);
    EXPECT_EQ(slab[1]->GetOutlinePoints(), outline);
    EXPECT_EQ(slab[0]->GetCutoffOutline(), cutoff);
    EXPECT_EQ(slab.GetInnerHole(0)->points, hole);
}

TEST_F(FourEdgeSlab, ASolidStandsUnderTheFloorTopForEachRegion)
{
    Qo4Slab slab;
    slab.SetFloor(SlabSite::kFloor);
    slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s)->levelOffset = -50;
    slab.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S1"_s);
    UcPolyFace mesh;
    ASSERT_TRUE(slab.Build3D(mesh));
    const FloorTable& floors = fixture.GetSettings().floorTable;
    // The slab closes the storey from above, so its top is the floor's elevation plus the storey
    // height.
    const double top = floors.GetElevation(1) + floors.GetStoreyHeight(1);
    // Start values beyond any real level. A mesh without vertices would leave them unchanged and
    // fail the checks below.
    double low = 1e10;
    double high = -1e10;
    for (const UcPoint& p : mesh.GetVertexList()) {
        low = std::min(low, p.z);
        high = std::max(high, p.z);
    }
    EXPECT_DOUBLE_EQ(high, top);
    // The lowest point belongs to the first region, which its offset drops by 50. The second has
    // no offset and gives the highest.
    EXPECT_DOUBLE_EQ(low, top - 50 - SlabSite::kThickness);
    EXPECT_GT(mesh.GetFaceCount(), 0);
}

TEST_F(FourEdgeSlab, ARegionCountBeyondTheDataFailsWithoutTakingAnything)
{
    Qo4Slab slab = MakeFullSlab();
    UcTypedBuffer buffer;
    // The leading 1 and then a count of 1073741824 with no data behind it. The reader must fail on
    // the count and not try to make that many regions.
    buffer.Write(1, 1 << 30);
    TypedReader reader(buffer);
    slab.Read(reader);
    EXPECT_FALSE(reader.IsOk());
    EXPECT_EQ(slab.GetCount(), 3);
    EXPECT_EQ(slab.GetOuterEdgeCount(), 1);

    // Whole regions followed by a damaged polygon list change nothing either.
    UcTypedBuffer partly;
    partly.WriteInt(1);
    Qo4Slab other;
    other.SetFloor(SlabSite::kFloor);
    other.AddRegion(SlabSite::Box(0, 0, 1000, 1000), u"S2"_s);
    // The cast picks the Write of the region list alone, so the record holds complete regions and
    // then breaks off at the first polygon count. To pass, Read has to finish both parts before it
    // replaces anything in the slab.
    static_cast<const CSlabRegionPtrArray&>(other).Write(partly);
    partly.Write(1 << 30);
    TypedReader second(partly);
    slab.Read(second);
    EXPECT_FALSE(second.IsOk());
    EXPECT_EQ(slab.GetCount(), 3);
}

} // namespace
} // namespace kestrane
