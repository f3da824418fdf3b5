/*
 * Runs the scan as a user would: a plan is drawn into the test host, clicks are queued, and the
 * scan runs inside a command that consumes them. The first test carries the girder it finds on
 * through the floor, the chain builder and the end support search until reinforcement spans exist.
 * The second checks what the user is told when a selection holds nothing usable, and that giving
 * up the selection stays silent. Clicks have to be queued before the command that reads them.
 */
#include "cadlink/draw_requests.h"
#include "members/column/column_scanner.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

TEST(GirderScanRoad, TheFirstPlanInTheHostGivesOneGirderChainedBetweenItsColumns)
{
    TestGirders site;
    TestCad cad;
    UcEntList drawing;
    // The current colour applies to what is added after it: 2 for the column boxes, 4 for the
    // girder faces, 7 for the mark.
    drawing.current.color = 2;
    drawing.AddRectangle({-300, -300}, {300, 300});
    drawing.AddRectangle({6300, -300}, {6900, 300});
    drawing.current.color = 4;
    // The faces run from 300 to 6300, between the facing sides of the two 600 wide boxes.
    drawing.AddLine({300, 200}, {6300, 200});
    drawing.AddLine({300, -200}, {6300, -200});
    drawing.current.color = 7;
    drawing.AddText(u"G1"_s, UcPoint{3200, -75, 0}, 150, 1, 0, u"standard"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });

    // This vector owns the columns. `supports` and everything built from it hold plain pointers,
    // so it has to outlive them.
    std::vector<std::unique_ptr<QoColumn>> columns;
    columns.push_back(MakeSupportColumn(0, 0));
    columns.push_back(MakeSupportColumn(6600, 0));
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

    // Ownership passes to the floor here, so the later steps work with the returned pointer and no
    // longer with `found`.
    auto* girder = static_cast<QoGirder*>(site.GetFloor().AddMember(std::move(found[0])));
    QoGirderChainBuilder builder;
    // The builder works from its supports and from the girders in `remaining`, so both are filled
    // before BuildChains.
    builder.SetSupports(supports);
    builder.remaining.push_back(girder);
    MemberGroupLists chains;
    ASSERT_EQ(builder.BuildChains(chains), 1);
    const QoGirderPtrArray chain = GetGroupGirders(chains[0][0]);
    ASSERT_EQ(chain.GetCount(), 1);
    const MemberList girders{girder};
    QString failure;
    // On failure the result is empty and the reason is in `failure`, which the assertion prints.
    const auto rebar = CreateGirderRebar(chain, EndSupportSearch(girders, supports), &failure);
    ASSERT_TRUE(rebar) << failure.toStdString();
    EXPECT_EQ(rebar->spans.GetCount(), 1);
}

TEST(GirderScanRoad, ASelectionWithNothingToRecogniseIsToldAndAnEscapedOneIsNot)
{
    TestGirders site;
    TestCad cad;
    ScriptedPrompts prompts;
    // A drawing of another trade: a triangle in the default colour and a caption.
    UcEntList drawing;
    drawing.AddLine({0, 0}, {5000, 3000});
    drawing.AddLine({5000, 3000}, {5200, -2000});
    drawing.AddText(u"ABC"_s, UcPoint{0, -2500, 0}, 300, 1, 0, u"standard"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });
    // The window from (-1000, 4000) to (6000, -3000) takes in both lines and the caption. It is
    // called again before each scan, since one selection uses up its clicks.
    const auto selectAll = [&cad] { cad.user.Click({-1000, 4000}).Click({6000, -3000}).Enter(); };

    selectAll();
    ColumnScanner columns;
    QoColumn anyColumn;
    anyColumn.Init({}, TestGirders::kFloor);
    QoColumnList foundColumns;
    EXPECT_EQ(cad.FromCommand([&] { return columns.ScanSelection(cad.link, anyColumn, foundColumns, {}); }), 0);
    selectAll();
    GirderScanContext girders;
    QoGirder pattern;
    pattern.SetFloor(TestGirders::kFloor);
    NewGirders foundGirders;
    EXPECT_EQ(cad.FromCommand([&] { return girders.Scan(cad.link, pattern, foundGirders, {}); }), 0);
    const QStringList told = prompts.Texts();
    // Asserted rather than expected, because the next lines index both texts.
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(u"선택한 객체에서 기둥을 찾지 못했습니다."_s)) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith(u"선택한 객체에서 보를 찾지 못했습니다."_s)) << told[1].toStdString();

    // An escaped selection also returns 0, the same as a scan that found nothing. Only the
    // unchanged number of messages tells the two apart.
    cad.user.Escape();
    EXPECT_EQ(cad.FromCommand([&] { return girders.Scan(cad.link, pattern, foundGirders, {}); }), 0);
    EXPECT_EQ(prompts.Texts().size(), 2) << "giving up the selection is no failure to tell";
}

} // namespace
} // namespace kestrane::test
