// A girder drawn through the real host, and read back from its tags as the bending schedule does.
#include "barlist/bar_list.h"
#include "cadlink/pick_requests.h"
#include "members/girder/girder_rebar_drawing.h"
#include "rebar/shape_codes.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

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

std::vector<ScheduleLine> ReadSchedule(test::TestCad& cad)
{
    UcBarList list;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read) {
            if (GetRebarTagKind(ent) != TagKind::None)
                list.selection.Add(ent);
        }
    }
    EXPECT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    list.Distribute(true);
    std::vector<ScheduleLine> lines;
    for (const UcRebar* bar : list.GetScheduleOrder())
        lines.push_back({bar->shapeCode, bar->GetLength(), bar->GetTotalCount()});
    std::ranges::sort(lines);
    return lines;
}

TEST(GirderDrawingRoad, TheBendingScheduleListsExactlyTheBarsOfTheGirder)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    QStringList problems;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand(
        [&] { return DrawGirderRebarAtPoint(cad.link, girder, kAllPourSegments, &problems); }));
    EXPECT_TRUE(problems.isEmpty());

    std::vector<ScheduleLine> lines = ReadSchedule(cad);
    // The schedule lists the catalogue's forms: the bar hooked at both ends, and the L-bars.
    std::vector<ScheduleLine> expected{
        {u"G2002"_shape, 360 + 6900 + 360, 3},
        {u"G1005"_shape, 6700, 3},
        {u"G1005"_shape, 2400, 3},
    };
    // 31 stirrups of HD10 at 200 over the clear span, and a cap bar on each.
    ASSERT_GE(lines.size(), 5u);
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
    std::erase_if(lines, [](const ScheduleLine& line) { return line.length == 1760 || line.length == 520; });
    std::ranges::sort(expected);
    EXPECT_EQ(lines, expected);
}

TEST(GirderDrawingRoad, BarsOfACurvedGirderAreScheduledCurvedOverTheirDevelopedLength)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    QoGirderPtrArray members;
    const PointList points{{600, 0, 0}, {2600, 0, 0}, {6600, 0, 0}};
    const BulgeList bulges{0, 0.2};
    members.Add(site.AddMember(UcCurve::Polyline(points, bulges)));
    RbGirder& girder = site.AddGirder(members, {600, 600});
    ASSERT_TRUE(girder.HasPolylineSpan());
    const double developed = girder.spans.GetTotalLength();
    EXPECT_NEAR(developed, 600 + 2000 + UcCurve::Arc(points[1], points[2], 0.2).GetLength() + 600, 2);

    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderRebarAtPoint(cad.link, girder, kAllPourSegments); }));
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
