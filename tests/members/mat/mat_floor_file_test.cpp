// Mats and their rebar objects in the floor file, beside the members that sit in them.
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/rb_fslab.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Writes a region count that the data left cannot hold.
class DamagedMat : public QoFSlab {
public:
    // The start is written like a real mat's, so reading gets as far as the count. A million
    // regions are then announced with nothing behind them, which makes the read fail inside this
    // one member.
    void Write(UcTypedBuffer& out) const override
    {
        out.WriteInt(kVersion);
        out.WritePointArray(outline.points, ArrayForm::OneItem);
        out.Write(0, 1'000'000);
    }
};

// The constructor registers the mat kinds before a test body builds, writes or reads a floor.
struct MatFloorFile : testing::Test {
    FootingSite fixture;

    MatFloorFile() { RegisterMatKinds(); }

    // The floor takes ownership of the mat, and the reference returned is to the floor's object.
    // The parameter lets a test pass in a derived mat, such as the damaged one, and still get the
    // same region of 12000 by 8400.
    QoFSlab& AddMat(FloorObject& floor, std::unique_ptr<QoFSlab> made = std::make_unique<QoFSlab>())
    {
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::move(made)));
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.AlignRegionVertices();
        return mat;
    }

    // The footing lies inside the mat's region and is added as a member of the floor in its own
    // right, so it is counted and read back separately from the mat.
    static QoISO& AddFooting(FloorObject& floor)
    {
        auto footing = std::make_unique<QoISO>();
        footing->SetFromPolygon(FootingSite::Box(1000, 1000, 2500, 3000));
        footing->SetName(u"F1"_s);
        return static_cast<QoISO&>(*floor.AddMember(std::move(footing)));
    }
};

TEST_F(MatFloorFile, AMatWithItsAreasReadsBackFromTheFloorFile)
{
    FloorObject& floor = fixture.GetFloor();
    QoFSlab& mat = AddMat(floor);
    auto& rebar = static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat));
    RbShopPoly draft = rebar.MakeRebarAreaDraft(mat.regions[0].outline.points);
    draft.typeMark = u"MF1"_s;
    rebar.AddRebarArea(draft, mat.regions[0].outline.points, 0);
    rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(rebar.MakeChairArea(mat.outline.points)));
    // A count set by hand makes the chair settings differ from what MakeChairArea gave, so the
    // comparison after reading shows that they came from the file.
    rebar.chairAreas[0]->chair.count = 12;
    AddFooting(floor);
    ASSERT_TRUE(floor.SaveWithNotice());

    // A second floor object of the same building and floor number reads what the first one saved.
    // Nothing is shared in memory, so each later check rests on the file.
    FloorObject read(&fixture.site.GetBuilding(), FootingSite::kFloor);
    const FileResult result = read.Load();
    ASSERT_TRUE(result.IsOk()) << DescribeFileResult(result).toStdString();
    // A load can succeed and still leave members out, so the dropped list is checked besides the
    // result.
    EXPECT_TRUE(result.dropped.isEmpty());
    ASSERT_EQ(read.GetMemberCount(), 2);
    const auto* readMat = dynamic_cast<const QoFSlab*>(read.FindMember(mat.GetId()));
    ASSERT_NE(readMat, nullptr);
    EXPECT_EQ(readMat->GetKind(), MemberKind::Mat);
    EXPECT_EQ(readMat->regions[0].name, u"MAT1"_s);
    EXPECT_EQ(readMat->outline.points, mat.outline.points);
    const auto* readRebar = dynamic_cast<const RbFSlab*>(read.FindRbObject(readMat));
    ASSERT_NE(readRebar, nullptr);
    ASSERT_EQ(readRebar->rebarAreas.size(), 1u);
    EXPECT_EQ(readRebar->rebarAreas[0]->Top(), rebar.rebarAreas[0]->Top());
    EXPECT_EQ(readRebar->rebarAreas[0]->overlay, 0);
    ASSERT_EQ(readRebar->chairAreas.size(), 1u);
    EXPECT_EQ(readRebar->chairAreas[0]->chair, rebar.chairAreas[0]->chair);
    // The rebar object must find the mat that was read with it, not the one still held by the
    // first floor.
    EXPECT_EQ(readRebar->GetMat(), readMat);
}

// The damaged mat is written before the footing, so the reader has to find its way past the broken
// data to the next member. The read as a whole still counts as a success, with the loss told in
// the dropped list.
TEST_F(MatFloorFile, AMatThatDoesNotReadIsLeftOutAndNamedAndTheOthersStay)
{
    FloorObject& floor = fixture.GetFloor();
    AddMat(floor, std::make_unique<DamagedMat>());
    const MemberId footing = AddFooting(floor).GetId();
    // A buffer in memory is enough here, as the test concerns how members are read and not the
    // file around them.
    UcTypedBuffer buffer;
    floor.Write(buffer);

    FloorObject read(&fixture.site.GetBuilding(), FootingSite::kFloor);
    const FileResult result = read.Read(buffer);
    ASSERT_TRUE(result.IsOk());
    ASSERT_EQ(result.dropped.size(), 1);
    EXPECT_FALSE(result.dropped[0].isEmpty());
    EXPECT_EQ(read.GetMemberCount(), 1);
    EXPECT_NE(read.FindMember(footing), nullptr);
}

TEST_F(MatFloorFile, TheFootingsOfAFloorFindTheOneMatThatTheySitIn)
{
    FloorObject& floor = fixture.GetFloor();
    QoFSlab& mat = AddMat(floor);
    // The search below goes by floor number, so the mat is given the number of the floor that
    // holds it.
    mat.SetFloor(FootingSite::kFloor);
    const RbObject* rebar = floor.AddRbObjectFor(&mat);
    const PointList inside = FootingSite::Box(1000, 1000, 2000, 2000);
    // The mat is found through its rebar object, which is also a MatSite. The cast crosses between
    // the two bases, so it has to be dynamic.
    EXPECT_EQ(FindOnlyMatCrossing(FootingSite::kFloor, inside), dynamic_cast<const MatSite*>(rebar));
    const std::optional<MatRegionFacts> facts =
        FindOnlyMatCrossing(FootingSite::kFloor, inside)->FindRegionAt({1500, 1500, 0}, 1);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->thickness, 800);
    // The mat ends at x = 12000, so a box starting at 20000 crosses none and the answer is null.
    EXPECT_EQ(FindOnlyMatCrossing(FootingSite::kFloor, FootingSite::Box(20000, 0, 21000, 1000)), nullptr);
}

} // namespace
} // namespace kestrane
