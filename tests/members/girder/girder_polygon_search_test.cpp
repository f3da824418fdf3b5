// The girders that lie over a polygon: crossing it, inside it, around it or within the tolerance of it.
#include "members/girder/girder_polygon_search.h"

#include "members/girder/qo_girder.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrane {
namespace {

std::unique_ptr<QoGirder> Girder(double x0, double y0, double x1, double y1, double width)
{
    auto girder = std::make_unique<QoGirder>();
    girder->SetFaces(UcCurve({x0, y0 - width / 2}, {x1, y1 - width / 2}),
                     UcCurve({x0, y0 + width / 2}, {x1, y1 + width / 2}));
    return girder;
}

TEST(GirderPolygonSearch, FindsTheGirdersThatCrossLieInsideOrAroundAndLeavesTheOthers)
{
    std::vector<std::unique_ptr<QoGirder>> girders;
    girders.push_back(Girder(-1000, 2000, 5000, 2000, 300));  // across the polygon
    girders.push_back(Girder(1000, 1000, 3000, 1000, 300));   // inside it
    girders.push_back(Girder(-500, 0, 500, 0, 300));          // far to the left
    girders.push_back(Girder(0, 4700, 4000, 4700, 300));      // 50 beyond its top side
    girders.push_back(Girder(1900, 2000, 2100, 2000, 10000)); // around it
    MemberList members;
    for (const auto& girder : girders)
        members.Add(girder.get());
    const PointList square{{1000, 500, 0}, {4000, 500, 0}, {4000, 4500, 0}, {1000, 4500, 0}, {1000, 500, 0}};
    const GirderPolygonIndex index(members);

    MemberList found;
    EXPECT_EQ(index.FindOverPolygon(square, 10, found), 3);
    ASSERT_EQ(found.GetCount(), 3);
    EXPECT_EQ(found[0], girders[0].get());
    EXPECT_EQ(found[1], girders[1].get());
    EXPECT_EQ(found[2], girders[4].get());

    MemberList near;
    EXPECT_EQ(index.FindOverPolygon(square, 60, near), 4) << "the tolerance takes the girder beyond the top";
}

} // namespace
} // namespace kestrane
