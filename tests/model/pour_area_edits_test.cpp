// The edits of a floor's pour areas: the whole outline, single areas, areas cut from the outline, and the
// drawing of one area with the directions of its joints.
#include "model/pour_area_edits.h"

#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "records/ent_list.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

const PointList kWhole = MakeRectPolygon({-400, -400}, {6400, 4400});
const PointList kLeft = MakeRectPolygon({-400, -400}, {3000, 4400});
const PointList kRight = MakeRectPolygon({3000, -400}, {6400, 4400});

/// The codes of the area's edges that lie on x = 3000.
std::vector<int> JointCodes(const PourAreaSet& areas, int index)
{
    UcCurveArray edges;
    UcArrayTemplate<int> codes;
    areas.GetArea(index)->GetEdges(edges, codes);
    std::vector<int> joint;
    for (int i = 0; i < edges.GetCount(); ++i)
        if (std::abs(edges[i].start.x - 3000) < 1 && std::abs(edges[i].end.x - 3000) < 1)
            joint.push_back(codes[i]);
    return joint;
}

TEST(PourAreaEdits, TheWholeOutlineIsCutIntoAreasPouredInTheirOrder)
{
    PourAreaSet areas;
    PointList clockwise(kWhole);
    clockwise.Reverse();
    ASSERT_EQ(DefineBoundary(areas, clockwise), PourAreaEdit::Done);
    EXPECT_TRUE(areas.HasBoundary());
    EXPECT_TRUE(areas.IsEmpty()) << "the outline is there to be divided";
    EXPECT_GT(GetPolygonArea(areas.boundary.points), 0) << "stored counter-clockwise";

    EXPECT_EQ(DivideByPolyline(areas, kLeft), PourAreaEdit::Done);
    EXPECT_EQ(DivideByPolyline(areas, kLeft), PourAreaEdit::Overlaps) << "영역을 추가할 수 없습니다.";
    EXPECT_EQ(DivideByPolyline(areas, kRight), PourAreaEdit::Done) << "a shared edge is no overlap";
    ASSERT_EQ(areas.GetCount(), 2);
    EXPECT_EQ(JointCodes(areas, 0), std::vector<int>{2}) << "Poly2 is poured later";
    EXPECT_EQ(JointCodes(areas, 1), std::vector<int>{-1});

    // Reversed, the joint's twin in the neighbour turns with it; the outer edges cannot turn.
    int joint = 0;
    while (areas.GetArea(0)->edgeCodes[joint] == 0)
        ++joint;
    EXPECT_FALSE(ReversePourDirection(areas, 0, (joint + 1) % 4));
    ASSERT_TRUE(ReversePourDirection(areas, 0, joint));
    EXPECT_EQ(JointCodes(areas, 0), std::vector<int>{-2});
    EXPECT_EQ(JointCodes(areas, 1), std::vector<int>{1});
    areas.SwapAreas(0, 1);
    areas.SwapAreas(0, 1);
    EXPECT_EQ(JointCodes(areas, 0), std::vector<int>{2}) << "until the order changes";
}

TEST(PourAreaEdits, AFirstSingleAreaIsTheWholeOutlineAndLaterOnesMayNotOverlap)
{
    PourAreaSet areas;
    EXPECT_EQ(AddSingleArea(areas, PointList{{0, 0}, {1000, 0}}), PourAreaEdit::NoOutline);
    ASSERT_EQ(AddSingleArea(areas, kLeft), PourAreaEdit::Done);
    EXPECT_TRUE(areas.IsSingleWholeArea());
    EXPECT_EQ(AddSingleArea(areas, MakeRectPolygon({2000, 0}, {5000, 1000})), PourAreaEdit::Overlaps);
    EXPECT_EQ(AddSingleArea(areas, kRight), PourAreaEdit::Done);
    EXPECT_EQ(areas.GetCount(), 2);

    PourAreaSet none;
    EXPECT_EQ(DivideByPolyline(none, kLeft), PourAreaEdit::NotDivided) << "nothing to divide";
    EXPECT_EQ(DefineBoundary(none, PointList{{0, 0}, {1, 1}, {0, 0}}), PourAreaEdit::NoOutline);
}

TEST(PourAreaEdits, AnAreaIsDrawnWithAnArrowIntoTheLaterPourAcrossEachJoint)
{
    PourAreaSet areas;
    DefineBoundary(areas, kWhole);
    DivideByPolyline(areas, kLeft);
    DivideByPolyline(areas, kRight);
    for (const int index : {0, 1}) {
        UcEntList out;
        DrawArea(areas, index, 50, out);
        ASSERT_EQ(out.GetCount(), 2) << "the outline and one arrow";
        EXPECT_EQ(out[0].color, 6);
        const UcEnt& arrow = out[1];
        const auto [left, right] = std::ranges::minmax(arrow.points, {}, &UcPoint::x);
        EXPECT_NEAR(left.x, 2600, 1) << "across the joint's middle";
        // The head, the far end of the axis, lies in Poly2 from both sides.
        EXPECT_NEAR(right.x, 3400, 1) << index;
    }
    UcEntList none;
    DrawArea(areas, 5, 50, none);
    EXPECT_TRUE(none.IsEmpty());
}

} // namespace
} // namespace kestrane
