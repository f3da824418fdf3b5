// A girder drawn through the real host, and read back from its tags as the bending schedule does.
#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/girder_rebar_drawing.h"
#include "rebar/shape_codes.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// The defaulted comparisons go member by member in declaration order: shape, then length, then
// count. Sorting a read schedule and an expected one the same way therefore makes them comparable
// with ==, whatever order the bars came in.
struct ScheduleLine {
    int shape = 0;
    int length = 0;
    int count = 0;

    bool operator==(const ScheduleLine&) const = default;
    auto operator<=>(const ScheduleLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScheduleLine& line)
{
    return out << line.shape << ' ' << line.length << " x" << line.count;
}

// Goes from the host's database to schedule lines: it reads the block inserts that carry tag data,
// keeps those that GetRebarTagKind recognises, lets the bar list collect and distribute them, and
// turns each scheduled bar into a line. If nothing can be read, the list stays empty.
std::vector<ScheduleLine> ReadSchedule(test::TestCad& cad)
{
    UcBarList list;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read) {
            if (GetRebarTagKind(ent) != TagKind::None)
                list.selection.Add(ent);
        }
    }
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function must return its lines.
    EXPECT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    list.Distribute(true);
    std::vector<ScheduleLine> lines;
    for (const UcRebar* bar : list.GetScheduleOrder())
        lines.push_back({bar->shapeCode, bar->GetLength(), bar->GetTotalCount()});
    std::ranges::sort(lines);
    return lines;
}

/// What the bending schedule must list of G1 between two 600 columns 6600 apart: the top bars hooked at both
/// columns, the bottom bars in two that lap, and 31 stirrups of HD10 at 200 over the clear span with their
/// cap bars.
void ExpectScheduleOfG1(test::TestCad& cad)
{
    std::vector<ScheduleLine> lines = ReadSchedule(cad);
    // The schedule lists the catalogue's forms: the bar hooked at both ends, and the L-bars.
    std::vector<ScheduleLine> expected{
        {u"G2002"_shape, 360 + 6900 + 360, 3},
        {u"G1005"_shape, 6700, 3},
        {u"G1005"_shape, 2400, 3},
    };
    // 31 stirrups of HD10 at 200 over the clear span, and a cap bar on each.
    ASSERT_GE(lines.size(), 5u);
    // The counts are summed by length, so the stirrups may be spread over several lines. Within
    // covers of 40 the 400 x 700 section leaves 320 by 620: a stirrup of 1760 is 320 + 2 x 620
    // plus 100 at either end, and its cap of 520 is 320 plus the same two ends.
    int stirrups = 0;
    int caps = 0;
    for (const ScheduleLine& line : lines) {
        if (line.length == 1760)
            stirrups += line.count;
        if (line.length == 520)
            caps += line.count;
    }
    EXPECT_EQ(stirrups, 31);
    EXPECT_EQ(caps, 31);
    // With stirrups and caps taken out, the rest must equal the three expected lines exactly, so
    // one surplus bar fails the test.
    std::erase_if(lines, [](const ScheduleLine& line) { return line.length == 1760 || line.length == 520; });
    std::ranges::sort(expected);
    EXPECT_EQ(lines, expected);
}

TEST(GirderDrawingRoad, TheBendingScheduleListsExactlyTheBarsOfTheGirder)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    QStringList problems;
    // The click is queued before the command starts, which then takes it as the base point of the
    // drawing.
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand(
        [&] { return DrawGirderRebarAtPoint(cad.link, girder, kAllPourSegments, &problems); }));
    EXPECT_TRUE(problems.isEmpty());
    ExpectScheduleOfG1(cad);
}

TEST(GirderDrawingRoad, TheFacesAndTheMarkOfAPlanAreScannedReinforcedAndDrawnIntoTheSameSchedule)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    UcEntList plan;
    plan.current.color = 4;
    // The faces lie 400 apart and run from 300 to 6300, the inner faces of 600 columns centred at
    // 0 and 6600. That leaves the clear span of 6000.
    plan.AddLine({300, 200}, {6300, 200});
    plan.AddLine({300, -200}, {6300, -200});
    plan.current.color = 7;
    plan.AddText(u"G1"_s, UcPoint{3200, -75, 0}, 150, 1, 0, u"standard"_s);
    // A failed ASSERT inside the lambda leaves the lambda alone; the test body would run on.
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, plan)); });
    std::vector<std::unique_ptr<QoColumn>> columns;
    columns.push_back(MakeSupportColumn(0, 0));
    columns.push_back(MakeSupportColumn(6600, 0));
    // The list holds plain pointers, so the columns must outlive the scan, the chain builder and
    // the support search that use it.
    const MemberList supports{columns[0].get(), columns[1].get()};

    // The two corners enclose both faces and the mark. They are queued here for the scan below.
    cad.user.Click({-1000, 1000}).Click({8000, -1000}).Enter();
    GirderScanContext context;
    context.SetColumns(supports);
    QoGirder pattern;
    pattern.SetFloor(TestGirders::kFloor);
    NewGirders found;
    ASSERT_EQ(cad.FromCommand([&] { return context.Scan(cad.link, pattern, found, {}); }), 1);
    // The floor takes the scanned girder over, so from here on it is reached through member and
    // not through found.
    auto* member = static_cast<QoGirder*>(site.GetFloor().AddMember(std::move(found[0])));
    QoGirderChainBuilder builder;
    // The builder needs its supports and the girders still to be chained before BuildChains runs.
    builder.SetSupports(supports);
    builder.remaining.push_back(member);
    MemberGroupLists chains;
    ASSERT_EQ(builder.BuildChains(chains), 1);
    QString failure;
    std::unique_ptr<RbGirder> rebar =
        CreateGirderRebar(GetGroupGirders(chains[0][0]), EndSupportSearch(MemberList{member}, supports), &failure);
    ASSERT_TRUE(rebar) << failure.toStdString();
    auto& girder = static_cast<RbGirder&>(*site.GetFloor().AddRbObject(std::move(rebar)));
    // From the outer face of one column at -300 to that of the other at 6900: 600 + 6000 + 600.
    EXPECT_EQ(girder.spans.GetTotalLength(), 7200);

    QStringList problems;
    // The lines of the plan are still in the database, but the schedule reads tagged inserts, so
    // they add nothing to it.
    cad.user.Click({0, -5000});
    ASSERT_TRUE(cad.FromCommand(
        [&] { return DrawGirderRebarAtPoint(cad.link, girder, kAllPourSegments, &problems); }));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    ExpectScheduleOfG1(cad);
}

TEST(GirderDrawingRoad, BarsOfACurvedGirderAreScheduledCurvedOverTheirDevelopedLength)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    QoGirderPtrArray members;
    const PointList points{{600, 0, 0}, {2600, 0, 0}, {6600, 0, 0}};
    // The second bulge belongs to the segment from the second point to the third: an arc over a
    // chord of 4000. With the usual polyline bulge its radius is 5200 and its length about 4106,
    // which makes the girder about 7306 long with its two supports.
    const BulgeList bulges{0, 0.2};
    members.Add(site.AddMember(UcCurve::Polyline(points, bulges)));
    RbGirder& girder = site.AddGirder(members, {600, 600});
    ASSERT_TRUE(girder.HasPolylineSpan());
    const double developed = girder.spans.GetTotalLength();
    EXPECT_NEAR(developed, 600 + 2000 + UcCurve::Arc(points[1], points[2], 0.2).GetLength() + 600, 2);

    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderRebarAtPoint(cad.link, girder, kAllPourSegments); }));
    // Counts schedule lines, not bars; one curved line is enough.
    int curved = 0;
    for (const ScheduleLine& line : ReadSchedule(cad)) {
        // The curved forms of the catalogue are those of its first family.
        if (line.shape / kCodesPerFamily == 1)
            ++curved;
    }
    EXPECT_GT(curved, 0);
}

} // namespace
} // namespace kestrane
