/*
 * Turns entities drawn in a test CAD host into columns, first with the scanner and then with the
 * column editor's outline and pick commands. The drawing is put into the host first, then the
 * user's clicks and typed texts are queued, and the command that consumes them runs last through
 * FromCommand, which hands back its result. The checks cover the mark, the centre, the comparison
 * with the schedule type and the notice for an unknown mark. Centres from the editor's commands
 * are relative to the base point in the context.
 */
#include "cadlink/draw_requests.h"
#include "members/column/column_fixture.h"
#include "members/column/column_scanner.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// Two outlines carry the text C1, and one column is expected. The 600 square has its text inside;
// the 300 x 1500 rectangle ends at y 1500 with its text above it at 1700, and is not counted.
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
    // The type is changed after the scan, so the second check shows that the member is compared
    // with the schedule as it stands at each call. The 600 x 600 column now differs from a 620 x
    // 600 type, and the text gives the type's size.
    fixture.GetType(u"C1"_s).SetSize(620, 600);
    EXPECT_EQ(found[0]->CheckMemberDB(MemberCheckMode::WithReason).text, u"620 x 600|SIZE 오류"_s);
}

} // namespace
} // namespace kestrane::test

#include "base/messages.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/column/ui/column_editor.h"
#include "support/prompts/scripted_prompts.h"

namespace kestrane::test {
namespace {

/// Two closed 600 x 600 outlines, 2000 apart, drawn for the column manager's outline command.
struct ColumnOutlines : testing::Test {
    ColumnSite fixture;
    TestCad cad;
    ScriptedPrompts prompts;
    const MemberKindEditor* editor = nullptr;

    ColumnOutlines()
    {
        RegisterColumnEditor();
        UcEntList drawing;
        drawing.AddPolyline(ColumnSite::Box(0, 0, 600, 600), true);
        drawing.AddPolyline(ColumnSite::Box(2000, 0, 600, 600), true);
        // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow.
        // Inside the lambda it leaves only the lambda.
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });
        editor = FindMemberKindEditor(MemberKind::Column);
    }
    // Takes the column editor out of the registry again, so that the registration does not outlast
    // the fixture.
    ~ColumnOutlines() override { UnregisterMemberKindEditor(MemberKind::Column); }

    /// A window round both outlines, then the texts typed at the mark's prompt; Enter alone after none.
    NewMembers Take(const MemberCommandContext& context, const QStringList& typed = {})
    {
        cad.user.Click({-1000, 1000}).Click({3000, -1000}).Enter();
        for (const QString& text : typed)
            cad.user.Type(text);
        if (typed.isEmpty())
            cad.user.Enter();
        // The whole input has to be queued before this call, since the command reads it while it
        // runs.
        return cad.FromCommand([&] { return editor->fromOutlines(context); });
    }
};

TEST_F(ColumnOutlines, SelectedClosedPolylinesBecomeColumnsOfOneMark)
{
    ASSERT_TRUE(editor && editor->fromOutlines);
    const NewMembers made = Take({cad.link, nullptr, 1, {}, {}}, {u"i"_s, u"C1"_s});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetName(), u"C1"_s);
}

TEST_F(ColumnOutlines, TheColumnsStandWhereTheManagerKeepsItsMembers)
{
    // Drawn positions less the manager's base point are the members'.
    const NewMembers made = Take({.link = cad.link, .floor = 1, .basePoint = {1000, 500, 0}});
    ASSERT_EQ(made.size(), 2u);
    // The x values are collected and sorted because the order in which the selection yields its
    // columns is not part of the check.
    std::vector<double> xs;
    for (const auto& member : made) {
        const auto& column = dynamic_cast<const QoColumn&>(*member);
        xs.push_back(column.center.x);
        EXPECT_NEAR(column.center.y, 300 - 500, 1e-6);
    }
    std::ranges::sort(xs);
    // The outline from 0 to 600 has its centre at 300, which gives -700 after the base point 1000.
    // The other one, from 2000 to 2600, gives 1300.
    EXPECT_NEAR(xs[0], 300 - 1000, 1e-6);
    EXPECT_NEAR(xs[1], 2300 - 1000, 1e-6);
}

TEST_F(ColumnOutlines, APickedColumnStandsWhereTheManagerKeepsItsMembers)
{
    // The first outline's corners clicked, Enter for the proposed mark C1, and Escape at the next pick.
    cad.user.Click({0, 0}).Click({600, 0}).Click({600, 600}).Click({0, 600}).Enter();
    cad.user.Enter().Escape();
    const NewMembers made = cad.FromCommand([&] {
        return editor->pick({.link = cad.link, .floor = 1, .basePoint = {1000, 500, 0}});
    });
    // Escape ends the picking but does not discard the column already made from the first four
    // corners.
    ASSERT_EQ(made.size(), 1u);
    const auto& column = dynamic_cast<const QoColumn&>(*made[0]);
    EXPECT_EQ(column.GetName(), u"C1"_s);
    EXPECT_NEAR(column.center.x, 300 - 1000, 1e-6);
    EXPECT_NEAR(column.center.y, 300 - 500, 1e-6);
}

TEST_F(ColumnOutlines, ATypedMarkOutsideTheScheduleIsToldInTheHostAndMakesNothing)
{
    EXPECT_TRUE(Take({cad.link, nullptr, 1, {}, {}}, {u"i"_s, u"C9"_s}).empty());
    // Two outlines were selected, yet one message is expected: the unknown mark is reported for
    // the selection and not for each outline.
    ASSERT_EQ(prompts.Messages().size(), 1u) << prompts.Texts().join(u" | "_s).toStdString();
    const MessagePrompt& told = prompts.Messages()[0];
    EXPECT_EQ(told.text, u"등록된 부재가 없습니다. 부재일람 DB를 설정하십시오."_s);
    EXPECT_EQ(told.icon, MessageIcon::Error) << "the standard notice, an error box";
    EXPECT_EQ(told.caption.value_or(QString()), u"Kestrane"_s);
}

} // namespace
} // namespace kestrane::test
