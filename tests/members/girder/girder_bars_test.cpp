#include "members/girder/girder_bars.h"
#include "members/girder/girder_standards.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace kestrane {
namespace {

/// A piece as the bending schedule lists it: shape, count and segment lengths.
struct ScheduledPiece {
    int shape = 0;
    int count = 0;
    std::vector<int> lengths;

    bool operator==(const ScheduledPiece&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScheduledPiece& piece)
{
    out << piece.shape << " x" << piece.count << " (";
    for (int length : piece.lengths)
        out << ' ' << length;
    return out << " )";
}

std::vector<ScheduledPiece> ScheduleGroup(RbGirder& girder, int group)
{
    GirderBarGenerator generator(girder);
    UcPolySet out;
    QString error;
    generator.GenerateBarGroup({}, kElevationBarsMode + group, out, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    std::vector<ScheduledPiece> pieces;
    for (GirderBarRun& run : generator.runs) {
        if (!run.multiBar)
            continue;
        for (const UcShopRebar& piece : *run.multiBar)
            pieces.push_back({piece.shapeCode, piece.count, {piece.segments.begin(), piece.segments.end()}});
    }
    return pieces;
}

struct GirderBars : testing::Test {
    TestGirders site;
    /// Two 600 columns whose centres are 6600 apart, and a girder G1 between their faces.
    RbGirder& girder = site.AddGirder({{6000}, 600});
};

TEST_F(GirderBars, TopBarsAreHookedAtBothColumnsInOnePiece)
{
    // Hooked 150 inside each column's outer face: 7200 - 2 x 150, with the standard hook of D22.
    const int hook = GetGirderHookLength(22);
    EXPECT_EQ(hook, 360);
    EXPECT_EQ(ScheduleGroup(girder, kTopRow1), (std::vector<ScheduledPiece>{{2302, 3, {360, 6900, 360}}}));
}

TEST_F(GirderBars, BottomBarsHookedAtBothEndsAreMadeOfTwoThatLap)
{
    // A bar hooked at both ends cannot be set, so it is cut in two that lap.
    const std::vector<ScheduledPiece> pieces = ScheduleGroup(girder, kBottomRow1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].count, 3);
    EXPECT_EQ(pieces[1].count, 3);
    const auto total = [](const ScheduledPiece& p) {
        return std::accumulate(p.lengths.begin(), p.lengths.end(), 0);
    };
    EXPECT_EQ(total(pieces[0]), 6700);
    EXPECT_EQ(total(pieces[1]), 2400);
    EXPECT_EQ(pieces[0].shape, kShapeL);
    EXPECT_EQ(pieces[1].shape, kShapeL);
}

TEST_F(GirderBars, AGroupWithoutBarsHasNoRuns)
{
    EXPECT_TRUE(ScheduleGroup(girder, kTopRow2).empty());
    EXPECT_TRUE(ScheduleGroup(girder, kSideBarRow).empty());
}

TEST(GirderBarsInPlan, TurningOrMovingThePlanGivesTheSameBars)
{
    std::vector<std::vector<ScheduledPiece>> results;
    for (const auto& [angle, shift] :
         {std::pair{0.0, 0.0}, std::pair{30.0, 0.0}, std::pair{30.0, 500000.0}}) {
        TestGirders site;
        const double a = angle * std::acos(-1.0) / 180;
        const auto place = [&](double x) {
            return UcPoint{shift + x * std::cos(a), shift + x * std::sin(a), 0};
        };
        QoGirderPtrArray members;
        members.Add(site.AddMember(UcCurve(place(600), place(6600))));
        RbGirder& girder = site.AddGirder(members, {600, 600});
        std::vector<ScheduledPiece> all = ScheduleGroup(girder, kTopRow1);
        for (const ScheduledPiece& piece : ScheduleGroup(girder, kBottomRow1))
            all.push_back(piece);
        results.push_back(all);
    }
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
}

} // namespace
} // namespace kestrane
