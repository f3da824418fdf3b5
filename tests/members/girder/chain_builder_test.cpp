/*
 * Checks how girders are joined into chains, and what is found to carry each girder end. A
 * ChainPlan draws girders on the floor of its site and keeps columns in a separate support list;
 * Build hands both to a new QoGirderChainBuilder and returns the chains in groups. The builder
 * also works on the girders themselves, turning those drawn from right to left. The end support
 * tests give the same lists to an EndSupportSearch and read its answers as signed sizes, and the
 * last test draws the line through a finished chain.
 */
#include "geometry/matrix.h"
#include "members/column/qo_column.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrane;
using namespace Qt::StringLiterals;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

/// Turns by `angle` about the origin, then moves.
UcPoint Place(const UcPoint& p, double angle, const UcPoint& by)
{
    // The turn comes before the move. With 30 degrees, the point (6000, 0) becomes about (5196,
    // 3000), and `by` is added to that.
    return {p.x * std::cos(angle) - p.y * std::sin(angle) + by.x,
            p.x * std::sin(angle) + p.y * std::cos(angle) + by.y, 0};
}

// A plan in plain coordinates that is turned and moved as it is drawn. `angle` and `offset` have
// to be set before the first Girder or Column, because what is already placed does not follow
// them.
struct ChainPlan {
    TestGirders site;
    std::vector<std::unique_ptr<QoColumn>> columns;
    // Plain pointers to the objects that `columns` owns. They stay valid while that vector grows,
    // as the columns themselves do not move.
    MemberList supports;
    double angle = 0;
    UcPoint offset{};

    QoGirder* Girder(double x1, double x2, double y = 0, int start = 0, int end = 0)
    {
        QoGirder* g =
            site.AddMember(UcCurve(Place({x1, y, 0}, angle, offset), Place({x2, y, 0}, angle, offset)));
        // The top level belongs to the start of the girder and the bottom level to its end, so the
        // two together describe a slope along it.
        g->SetTopLevel(start);
        g->SetBottomLevel(end);
        return g;
    }

    void Column(double x, double y, double size = 600)
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, TestGirders::kFloor);
        const double h = size / 2;
        PointList box;
        // The first corner names its type so that the element type of the list can be deduced; the
        // other three follow from it.
        for (const UcPoint& p : {UcPoint{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}})
            box.push_back(Place(p, angle, offset));
        column->SetOutline(box, Place({x, y}, angle, offset));
        // The pointer has to be taken before the move on the next line, which leaves `column`
        // empty.
        supports.push_back(column.get());
        columns.push_back(std::move(column));
    }

    // `maxAngle` is in degrees and `distance` is the widest gap to be joined without a column. A
    // new builder is made on each call, so one plan can be built again with other limits.
    MemberGroupLists Build(double maxAngle = 5, double distance = 0)
    {
        QoGirderChainBuilder builder(maxAngle, distance);
        builder.SetSupports(supports);
        // The builder works through `remaining`, so it has to be filled before BuildChains.
        AddGirders(builder.remaining, site.GetFloor().GetMembers());
        MemberGroupLists groups;
        builder.BuildChains(groups);
        return groups;
    }
};

// Puts the chains of the groups into one list, so its size counts chains whether or not they share
// a group.
std::vector<int> ChainLengths(const MemberGroupLists& groups)
{
    std::vector<int> lengths;
    for (const MemberGroupList& list : groups) {
        for (int i = 0; i < list.GetCount(); ++i)
            lengths.push_back(list[i].members.GetCount());
    }
    return lengths;
}

} // namespace

TEST(GirderChains, JoinAcrossAColumnWhateverTheRecognitionDistance)
{
    ChainPlan plan;
    plan.Girder(0, 6000);
    plan.Girder(6300, 12000);
    // The gap from 6000 to 6300 is 300 wide: a distance of 299 is too short, and 300 is just
    // enough.
    EXPECT_EQ(ChainLengths(plan.Build(5, 0)), (std::vector<int>{1, 1}));
    EXPECT_EQ(ChainLengths(plan.Build(5, 299)), (std::vector<int>{1, 1}));
    EXPECT_EQ(ChainLengths(plan.Build(5, 300)), (std::vector<int>{2}));
    // A column 300 wide about x = 6150 fills the gap from face to face, so the girders join even
    // with a distance of 0.
    plan.Column(6150, 0, 300);
    EXPECT_EQ(ChainLengths(plan.Build(5, 0)), (std::vector<int>{2}));
}

TEST(GirderChains, TurnedOrMovedPlansChainAlike)
{
    for (const auto& [angle, offset] : std::vector<std::pair<double, UcPoint>>{
             {0, {}}, {30 * kDeg, {}}, {0, {500000, 500000}}, {30 * kDeg, {500000, -500000}}}) {
        ChainPlan plan;
        plan.angle = angle;
        plan.offset = offset;
        // The last girder of the row is drawn first, so the order of the chain must come from the
        // plan and not from the order of drawing.
        QoGirder* c = plan.Girder(13200, 19000);
        QoGirder* a = plan.Girder(0, 6000);
        QoGirder* b = plan.Girder(6600, 12600);
        plan.Girder(0, 6000, 8000);
        // Each column is 600 wide and touches the girder ends beside it; the one at 6300 covers
        // 6000 to 6600.
        for (const double x : {-300.0, 6300.0, 12900.0, 19300.0})
            plan.Column(x, 0);
        const MemberGroupLists groups = plan.Build();
        ASSERT_EQ(groups.size(), 1u) << angle;
        ASSERT_EQ(groups[0].GetCount(), 2) << angle;
        // The girder at y = 8000 forms the second chain of the group. Which of the two is listed
        // first is left open, so the longer one is picked.
        const MemberList& chain =
            groups[0][1].members.GetCount() == 3 ? groups[0][1].members : groups[0][0].members;
        ASSERT_EQ(chain.GetCount(), 3);
        EXPECT_EQ(chain[0], a);
        EXPECT_EQ(chain[1], b);
        EXPECT_EQ(chain[2], c);
        EXPECT_EQ(std::lround(a->faces.GetWidth()), 400);
    }
}

TEST(GirderChains, ParallelChainsListFromOneSideToTheOtherWhateverTheirOrder)
{
    for (const double angle : {0.0, 30 * kDeg}) {
        ChainPlan plan;
        plan.angle = angle;
        for (const double y : {8000.0, 0.0, 24000.0, 16000.0})
            plan.Girder(0, 6000, y);
        plan.Girder(20000, 26000, 8000); // on the line of another, too far to join it
        const MemberGroupLists groups = plan.Build();
        ASSERT_EQ(groups.size(), 1u) << angle;
        std::vector<long> across;
        for (int i = 0; i < groups[0].GetCount(); ++i) {
            const UcPoint start = static_cast<const QoGirder*>(groups[0][i].members[0])->faces.GetMidPoint();
            // Turns the middle back and keeps its distance across the girders; the part along them
            // cancels out. At 30 degrees a point 8000 up the y axis lies at about (-4000, 6928),
            // which gives 2000 + 6000 = 8000.
            across.push_back(std::lround(-start.x * std::sin(angle) + start.y * std::cos(angle)));
        }
        EXPECT_EQ(across, (std::vector<long>{0, 8000, 8000, 16000, 24000})) << angle;
    }
}

TEST(GirderChains, ChainDrawnRightToLeftRunsLeftToRightWithItsSlopeKept)
{
    ChainPlan plan;
    // Drawn from right to left: 300 at the left end, 100 at x = 6000, 0 at the right end.
    QoGirder* right = plan.Girder(6000, 12000);
    QoGirder* left = plan.Girder(0, 6000);
    // The levels are set after the turn, so they count from the right end, where each girder now
    // starts.
    for (QoGirder* g : {right, left})
        ReverseGirder(*g);
    right->SetTopLevel(0);
    right->SetBottomLevel(100);
    left->SetTopLevel(100);
    left->SetBottomLevel(300);
    const MemberGroupLists groups = plan.Build(5, 10);
    ASSERT_EQ(ChainLengths(groups), (std::vector<int>{2}));
    EXPECT_EQ(groups[0][0].members[0], left);
    EXPECT_LT(left->faces.GetCenterCurve().start.x, left->faces.GetCenterCurve().end.x);
    // The level at the left end was 300; reversing keeps it there.
    EXPECT_EQ(left->GetTopLevel(), 300);
    EXPECT_EQ(left->GetBottomLevel(), 100);
    EXPECT_EQ(right->GetTopLevel(), 100);
    EXPECT_EQ(right->GetBottomLevel(), 0);
}

TEST(GirderChains, GirdersAtAnAngleJoinOnlyWithinTheLimit)
{
    // Five degrees between the girders still joins at a limit of 5, even though the end point
    // comes from a rounded sine and cosine; 4.9 splits them.
    for (const auto& [limit, chains] : std::vector<std::pair<double, std::size_t>>{{5, 1}, {4.9, 2}}) {
        ChainPlan plan;
        plan.Girder(0, 6000);
        const UcPoint start{6000, 0};
        const UcPoint end{6000 + 6000 * std::cos(5 * kDeg), 6000 * std::sin(5 * kDeg)};
        plan.site.AddMember(UcCurve(start, end));
        EXPECT_EQ(ChainLengths(plan.Build(limit, 10)).size(), chains) << limit;
    }
}

TEST(GirderChains, DuplicateOnTopNeverContinuesAChain)
{
    ChainPlan plan;
    plan.Girder(0, 6000);
    plan.Girder(1000, 5000);
    // The ends of the two girders are 1000 apart, well within the distance of 2000, but the short
    // one lies inside the long one and does not carry on from it.
    EXPECT_EQ(ChainLengths(plan.Build(5, 2000)), (std::vector<int>{1, 1}));
}

TEST(GirderChains, SlopeLevelsSpreadsByDistance)
{
    ChainPlan plan;
    QoGirderPtrArray chain{plan.Girder(0, 5000, 0, 0, 0), plan.Girder(5000, 10000),
                           plan.Girder(10000, 15000, 0, 0, 300)};
    // The fall runs from the start of the first girder, 0, to the end of the last, 300, over
    // 15000. Each 5000 takes 100 of it, and the zeros in between are overwritten.
    SlopeLevels(chain);
    const std::vector<std::pair<int, int>> expected{{0, 100}, {100, 200}, {200, 300}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::make_pair(chain[i]->GetTopLevel(), chain[i]->GetBottomLevel()), expected[i]) << i;
    // A chain of one keeps the levels at both of its ends.
    QoGirderPtrArray single{plan.Girder(0, 5000, 8000, 0, 50)};
    SlopeLevels(single);
    EXPECT_EQ(single[0]->GetBottomLevel(), 50);
}

TEST(GirderEndSupports, ColumnsGirdersAndFreeEnds)
{
    ChainPlan plan;
    plan.Column(0, 0);
    QoGirder* onColumn = plan.Girder(300, 9800);
    // A 400 wide girder from x = 9800 to 10200 carries it.
    QoGirder* carrier = plan.site.AddMember(UcCurve({10000, -3000}, {10000, 3000}));
    QoGirder* short150 = plan.Girder(2000, 9650, 1500);
    MemberList girders = plan.site.GetFloor().GetMembers();
    const EndSupportSearch search(girders, plan.supports);
    // A column answers with its size, 600, and a carrying girder with its width as a negative
    // number, -400.
    EXPECT_EQ(onColumn->GetEndSupport(CurveEnd::Start, search), 600);
    EXPECT_EQ(onColumn->GetEndSupport(CurveEnd::End, search), -400);
    // This girder stops at x = 9650 while the carrier's face is at 9800, so the answer is the gap
    // of 150 instead of the carrier's width.
    EXPECT_EQ(short150->GetEndSupport(CurveEnd::End, search), 150);
    EXPECT_EQ(short150->GetEndSupport(CurveEnd::Start, search), kFreeEnd);
    EXPECT_EQ(carrier->GetEndSupport(CurveEnd::Start, search), kFreeEnd);
}

TEST(GirderEndSupports, ALongCarrierAmongManyShortGirdersCarriesEachAlongItsLength)
{
    constexpr int kBeams = 60;
    constexpr double kPitch = 1000;
    ChainPlan plan;
    // A 400 wide carrier along y = 0, its face at y = 200, under a row of beams that frame into it.
    plan.site.AddMember(UcCurve({0, 0}, {(kBeams + 1) * kPitch, 0}));
    std::vector<QoGirder*> beams;
    for (int i = 1; i <= kBeams; ++i)
        beams.push_back(plan.site.AddMember(UcCurve({i * kPitch, 200}, {i * kPitch, 5200})));
    MemberList girders = plan.site.GetFloor().GetMembers();
    const EndSupportSearch search(girders, plan.supports);
    for (std::size_t i = 0; i < beams.size(); ++i) {
        EXPECT_EQ(beams[i]->GetEndSupport(CurveEnd::Start, search), -400) << i;
        EXPECT_EQ(beams[i]->GetEndSupport(CurveEnd::End, search), kFreeEnd) << i;
    }
}

TEST(GirderEndSupports, TheFloorsOwnColumnsCarryWhereTheSupportsHaveNone)
{
    ChainPlan plan;
    QoGirder* first = plan.Girder(300, 9700);
    QoGirder* second = plan.Girder(10300, 19700);
    // These columns go to the floor and not through `Column`, which would put them in the support
    // list. The one at 10000 covers 9700 to 10300 and carries an end of each girder.
    for (const double x : {0.0, 10000.0}) {
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, TestGirders::kFloor);
        const PointList box{{x - 300, -300}, {x + 300, -300}, {x + 300, 300}, {x - 300, 300}};
        column->SetOutline(box, {x, 0});
        plan.site.GetFloor().AddMember(std::move(column));
    }
    MemberList girders = plan.site.GetFloor().GetMembers();
    // The support list is empty, so the columns can be found only through the floor.
    const EndSupportSearch search(girders, {});
    EXPECT_EQ(first->GetEndSupport(CurveEnd::Start, search), 600);
    EXPECT_EQ(first->GetEndSupport(CurveEnd::End, search), 600);
    EXPECT_EQ(second->GetEndSupport(CurveEnd::Start, search), 600);
    EXPECT_EQ(second->GetEndSupport(CurveEnd::End, search), kFreeEnd);
}

TEST(GirderChain, ItsCentrePolylineListsTheJointOfTwoGirdersOnce)
{
    TestGirders site;
    // Two girders that meet, end on end, and a third beyond a column 600 wide.
    const QoGirderPtrArray chain = site.AddMembers({.spans = {6000, 8000}, .support = 0});
    QoGirderPtrArray across = chain;
    // Starts 600 beyond the end of the chain at 14000. Both sides of that gap are listed, while
    // the shared end at 6000 counts once, so six girder ends make five points.
    across.Add(site.AddMember(UcCurve({14600, 0, 0}, {20000, 0, 0})));

    const BulgePolyline centre = GetChainDblLines(across).GetChainPolyline(DblLineSide::Center);
    ASSERT_EQ(centre.points.GetCount(), 5);
    const double xs[] = {0, 6000, 14000, 14600, 20000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(centre.points[i].x, xs[i], 1e-6) << i;
        EXPECT_NEAR(centre.points[i].y, 0, 1e-6) << i;
    }
    EXPECT_EQ(GetChainDblLines(chain).GetChainPolyline(DblLineSide::First).points.GetCount(), 3);
}
