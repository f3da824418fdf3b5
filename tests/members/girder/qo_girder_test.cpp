#include "geometry/poly_face.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

double HighestAt(const UcPolyFace& mesh, double x)
{
    double top = -1e9;
    for (const UcPoint& p : mesh.GetVertexList()) {
        if (std::abs(p.x - x) < 1e-6)
            top = std::max(top, p.z);
    }
    return top;
}

TEST(QoGirder, AStraightSolidSlopesFromItsStartLevelToItsEndLevel)
{
    TestGirders site;
    QoGirder* girder = site.AddMember(UcCurve({0, 0}, {6000, 0}));
    girder->SetBottomLevel(300);
    UcPolyFace mesh;
    girder->Build3D(mesh);
    EXPECT_NEAR(HighestAt(mesh, 6000) - HighestAt(mesh, 0), 300, 1e-6);
    // The depth of G1 hangs below the storey's top.
    double lowest = 1e9;
    for (const UcPoint& p : mesh.GetVertexList())
        lowest = std::min(lowest, p.z);
    EXPECT_NEAR(HighestAt(mesh, 0) - lowest, 700, 1e-6);
}

TEST(QoGirder, MembersMeetingEndToEndAtAnAngleAreAKinkAndMembersInLineAreNot)
{
    TestGirders site;
    QoGirder* first = site.AddMember(UcCurve({0, 0}, {6000, 0}));
    QoGirder* inLine = site.AddMember(UcCurve({6000, 0}, {12000, 0}));
    UcDblLine turned;
    turned.SetFaces(
        UcCurve(first->faces.first.end, {first->faces.first.end.x + 4000, first->faces.first.end.y - 4000}),
        UcCurve(first->faces.second.end,
                {first->faces.second.end.x + 4000, first->faces.second.end.y - 4000}));
    QoGirder kink;
    kink.faces = turned;
    EXPECT_TRUE(first->IsJoinedAtKink(kink));
    EXPECT_FALSE(first->IsJoinedAtKink(*inLine));
    QoGirder apart;
    apart.faces = turned;
    apart.faces.Move({0, 5000});
    EXPECT_FALSE(first->IsJoinedAtKink(apart));
}

} // namespace
} // namespace kestrane
