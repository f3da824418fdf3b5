#include "geometry/extents.h"
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_mesh_probe.h"
#include "members/mat/qo_fslab.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// MAT1 (0,0)-(12000,8400) 800 thick and MAT2 (12000,0)-(18000,8400) 1200 thick, both with their tops at 0.
struct MatSolid : testing::Test {
    FootingSite fixture;
    QoFSlab mat;

    MatSolid()
    {
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200).name = u"MAT2"_s;
        mat.AlignRegionVertices();
        mat.DeriveRegionSteps(1);
        mat.RebuildStepChains();
    }

    UcPolyFace Build(int which) const
    {
        UcPolyFace mesh;
        EXPECT_TRUE(mat.Build3D(mesh, which));
        return mesh;
    }
};

Extents BoxOf(const UcPolyFace& mesh)
{
    return GetExtents(mesh.GetVertexList());
}

TEST_F(MatSolid, TheWholeMatSpansBothRegionsDownToTheThickerOnesBottomWithItsStep)
{
    const UcPolyFace mesh = Build(QoObject::kWholeSolid);
    const Extents box = BoxOf(mesh);
    EXPECT_EQ(box.min, UcPoint(0, 0, -1200));
    EXPECT_EQ(box.max, UcPoint(18000, 8400, 0));
    // Each region's top and bottom caps hold a point of it once.
    EXPECT_EQ(CountFacesOver(mesh, {7000, 2000, 0}, 0), 1);
    EXPECT_EQ(CountFacesOver(mesh, {7000, 2000, 0}, -800), 1);
    EXPECT_EQ(CountFacesOver(mesh, {14000, 1500, 0}, 0), 1);
    EXPECT_EQ(CountFacesOver(mesh, {14000, 1500, 0}, -1200), 1);
    // The step: its lower line along the chain at the thicker bottom, its foot 1200 into MAT1.
    const PointList& vertices = mesh.GetVertexList();
    const auto has = [&](const UcPoint& p) { return std::ranges::find(vertices, p) != vertices.end(); };
    EXPECT_TRUE(has({12000, 0, -1200}));
    EXPECT_TRUE(has({12000, 8400, -800}));
    EXPECT_TRUE(has({10800, 0, -1200}));
    EXPECT_TRUE(has({10800, 8400, -800}));
    // The step's underside closes the strip between its foot and the chain, over its whole length.
    for (const UcPoint& p : {UcPoint(11000, 6000, 0), UcPoint(11800, 500, 0), UcPoint(11000, 8000, 0)})
        EXPECT_EQ(CountFacesOver(mesh, p, -1200), 1) << p.x << "," << p.y;
}

TEST_F(MatSolid, APitInsideARegionIsAHoleThroughBothCapsAndAFootingAcrossItsEdgeCutsTheOutline)
{
    auto pit = std::make_unique<QoPIT>();
    pit->Assign(u"P1"_s, FootingSite::Box(2000, 2000, 4000, 4000), false);
    mat.pits.push_back(std::move(pit));
    const UcPolyFace mesh = Build(0);
    EXPECT_EQ(BoxOf(mesh).max.x, 12000) << "region 0 alone";
    EXPECT_EQ(CountFacesOver(mesh, {3000, 3000, 0}, 0), 0);
    EXPECT_EQ(CountFacesOver(mesh, {3000, 3000, 0}, -800), 0);
    EXPECT_EQ(CountFacesOver(mesh, {7000, 2000, 0}, 0), 1);
    EXPECT_EQ(CountFacesOver(mesh, {7000, 2000, 0}, -800), 1);

    // A tower across the region's right edge takes its part away from the region.
    auto tower = std::make_unique<QoTOW>();
    tower->Assign(u"T1"_s, FootingSite::Box(11000, 6000, 13000, 8000), false);
    mat.towers.push_back(std::move(tower));
    const UcPolyFace cut = Build(0);
    EXPECT_EQ(CountFacesOver(cut, {11500, 7000, 0}, 0), 0);
    EXPECT_EQ(CountFacesOver(cut, {11500, 5000, 0}, 0), 1);
    EXPECT_EQ(CountFacesOver(cut, {3000, 3000, 0}, 0), 0) << "the pit's hole stays";
}

TEST_F(MatSolid, AChainsPlateLiesAloneTenAboveTheHigherTop)
{
    ASSERT_EQ(mat.stepChains.GetCount(), 1);
    const UcPolyFace plate = Build(QoFSlab::kChainPlate);
    ASSERT_GT(plate.GetFaceCount(), 0);
    const Extents box = BoxOf(plate);
    EXPECT_EQ(box.min.z, 10);
    EXPECT_EQ(box.max.z, 10);
    // From 100 right of the chain to 200 left of it, whichever way it runs.
    EXPECT_NEAR(box.Width(), 300, 0.5);
    EXPECT_EQ(Build(QoFSlab::kChainPlate + 1).GetFaceCount(), 0);
}

TEST_F(MatSolid, PagePlatesComeFromTheEditorAndNoneWithoutIt)
{
    EXPECT_EQ(Build(QoFSlab::kPagePlates).GetFaceCount(), 0);
    std::vector<int> asked;
    const PointList area = FootingSite::Box(10000, 2000, 14000, 4000);
    mat.plateSource = [&](int what, UcPolySet& polylines) {
        asked.push_back(what);
        polylines.AddPolyline(area);
        return true;
    };
    const UcPolyFace band = Build(QoFSlab::kPagePlates);
    EXPECT_EQ(BoxOf(band).min.z, 10);
    const UcPolyFace pieces = Build(QoFSlab::kRegionPlates + 1);
    EXPECT_EQ(asked, (std::vector{0, 1001}));
    // Cut by the regions: one piece over each, each ten above its own top.
    EXPECT_EQ(CountFacesOver(pieces, {11000, 2500, 0}, 10), 1);
    EXPECT_EQ(CountFacesOver(pieces, {13000, 2500, 0}, 10), 1);
    EXPECT_EQ(BoxOf(pieces).min.x, 10000);
    EXPECT_EQ(BoxOf(pieces).max.x, 14000);

    const QoFSlab copy(mat);
    EXPECT_FALSE(copy.plateSource) << "the editor's source stays with its working copy";
}

TEST_F(MatSolid, APickFindsTheFirstRegionWhoseProjectedOutlineHoldsThePoint)
{
    // A view looking straight down at a tenth of the size, y growing downwards.
    const auto toWindow = [](const UcPoint& p) { return UcPoint(p.x / 10, 1000 - p.y / 10, 0); };
    EXPECT_EQ(mat.PickRegion3D({1500, 600, 0}, toWindow), mat.GetRegion(1));
    EXPECT_EQ(mat.PickRegion3D({200, 600, 0}, toWindow), mat.GetRegion(0));
    EXPECT_EQ(mat.PickRegion3D({2000, 600, 0}, toWindow), nullptr);
    // Nested regions answer the one listed first.
    mat.CreateRegion(FootingSite::Box(2000, 2000, 4000, 4000), 0, 800);
    std::swap(mat.regions[0], mat.regions[2]);
    EXPECT_EQ(mat.PickRegion3D({300, 700, 0}, toWindow), mat.GetRegion(0));
}

} // namespace
} // namespace kestrane
