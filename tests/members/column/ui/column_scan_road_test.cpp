#include "cadlink/draw_requests.h"
#include "members/column/column_fixture.h"
#include "members/column/column_scanner.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

TEST(ColumnScanRoad, ASquareOfLinesAndItsMarkInTheDrawingBecomeOneColumn)
{
    ColumnSite fixture;
    TestCad cad;
    UcEntList drawing;
    drawing.current.color = ColumnSite::kMarkColor;
    ColumnSite::AddLines(drawing, ColumnSite::Box(0, 0, 600, 600));
    ColumnSite::AddLines(drawing, ColumnSite::Box(3000, 0, 300, 1500));
    drawing.AddText(u"C1"_s, UcPoint{150, 250, 0}, 150, 1, 0, u"standard"_s);
    drawing.AddText(u"C1"_s, UcPoint{3000, 1700, 0}, 150, 1, 0, u"standard"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });

    // A window round everything, and Enter to end the selection.
    cad.user.Click({-1000, 3000}).Click({5000, -1000}).Enter();
    QoColumnList found;
    ColumnScanner scanner;
    const int count = cad.FromCommand([&] { return scanner.ScanSelection(cad.link, QoColumn(), found, {}); });
    ASSERT_EQ(count, 1);
    EXPECT_EQ(found[0]->GetName(), u"C1"_s);
    EXPECT_NEAR(found[0]->center.x, 300, 1e-6);
    EXPECT_TRUE(found[0]->CheckMemberDB(MemberCheckMode::WithReason).passed);
    fixture.GetType(u"C1"_s).SetSize(620, 600);
    EXPECT_EQ(found[0]->CheckMemberDB(MemberCheckMode::WithReason).text, u"620 x 600|SIZE 오류"_s);
}

} // namespace
} // namespace kestrane::test

#include "dialogs/object-manager/member_kind_editors.h"
#include "members/column/ui/column_editor.h"

namespace kestrane::test {
namespace {

TEST(ColumnScanRoad, SelectedClosedPolylinesBecomeColumnsOfOneMark)
{
    ColumnSite fixture;
    RegisterColumnEditor();
    TestCad cad;
    UcEntList drawing;
    drawing.AddPolyline(ColumnSite::Box(0, 0, 600, 600), true);
    drawing.AddPolyline(ColumnSite::Box(2000, 0, 600, 600), true);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });

    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Column);
    ASSERT_TRUE(editor && editor->fromOutlines);
    cad.user.Click({-1000, 1000}).Click({3000, -1000}).Enter().Type(u"C1"_s).Enter();
    const NewMembers made = cad.FromCommand([&] {
        return editor->fromOutlines({cad.link, nullptr, 1, {}, {}});
    });
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetName(), u"C1"_s);
    UnregisterMemberKindEditor(MemberKind::Column);
}

} // namespace
} // namespace kestrane::test
