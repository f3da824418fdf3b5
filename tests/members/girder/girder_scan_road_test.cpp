#include "cadlink/draw_requests.h"
#include "members/column/qo_column.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

std::unique_ptr<QoColumn> MakeColumn(double x, double y)
{
    auto column = std::make_unique<QoColumn>();
    column->Init(u"C1"_s, TestGirders::kFloor);
    column->SetOutline(
        PointList{{x - 300, y - 300}, {x + 300, y - 300}, {x + 300, y + 300}, {x - 300, y + 300}}, {x, y});
    return column;
}

TEST(GirderScanRoad, TheFirstPlanInTheHostGivesOneGirderChainedBetweenItsColumns)
{
    TestGirders site;
    TestCad cad;
    UcEntList drawing;
    drawing.current.color = 2;
    drawing.AddRectangle({-300, -300}, {300, 300});
    drawing.AddRectangle({6300, -300}, {6900, 300});
    drawing.current.color = 4;
    drawing.AddLine({300, 200}, {6300, 200});
    drawing.AddLine({300, -200}, {6300, -200});
    drawing.current.color = 7;
    drawing.AddText(u"G1"_s, UcPoint{3200, -75, 0}, 150, 1, 0, u"standard"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });

    std::vector<std::unique_ptr<QoColumn>> columns;
    columns.push_back(MakeColumn(0, 0));
    columns.push_back(MakeColumn(6600, 0));
    MemberList supports{columns[0].get(), columns[1].get()};

    // A window round everything, and Enter to end the selection.
    cad.user.Click({-1000, 1000}).Click({8000, -1000}).Enter();
    GirderScanContext context;
    context.SetColumns(supports);
    QoGirder pattern;
    pattern.SetFloor(TestGirders::kFloor);
    NewGirders found;
    const int count = cad.FromCommand([&] { return context.Scan(cad.link, pattern, found, {}); });
    ASSERT_EQ(count, 1);
    EXPECT_EQ(found[0]->GetName(), u"G1"_s);
    EXPECT_EQ(found[0]->GetWidth(), 400);
    EXPECT_TRUE(found[0]->CheckMemberDB(MemberCheckMode::WithReason).passed);

    auto* girder = static_cast<QoGirder*>(site.GetFloor().AddMember(std::move(found[0])));
    QoGirderChainBuilder builder;
    builder.SetSupports(supports);
    builder.remaining.push_back(girder);
    MemberGroupLists chains;
    ASSERT_EQ(builder.BuildChains(chains), 1);
    const QoGirderPtrArray chain = GetGroupGirders(chains[0][0]);
    ASSERT_EQ(chain.GetCount(), 1);
    const MemberList girders{girder};
    QString failure;
    const auto rebar = CreateGirderRebar(chain, EndSupportSearch(girders, supports), &failure);
    ASSERT_TRUE(rebar) << failure.toStdString();
    EXPECT_EQ(rebar->spans.GetCount(), 1);
}

} // namespace
} // namespace kestrane::test
