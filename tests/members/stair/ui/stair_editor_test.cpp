/*
 * Exercises the stair editor as the object manager uses it: picking new stairs in the drawing,
 * making their rebar, editing one on its member page and showing a type from the schedule. Each
 * test registers the editor in a registry looked up by member kind and unregisters it at the end,
 * so that later tests do not find it. User input and answers to modal windows are scripted before
 * the call that consumes them.
 */
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_fixture.h"
#include "members/stair/ui/stair_editor.h"
#include "members/stair/ui/stair_member_page.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(StairEditor, TheManagerPicksStairsUntilEscapeAndReinforcesThemOrNamesTheMarkWithoutAType)
{
    StairSite fixture;
    RegisterStairEditor();
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Stair);
    ASSERT_TRUE(editor && editor->pick && editor->makeRebar && editor->editMembers);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // The whole input is queued before the command runs. Each pass answers the prompts for one
    // stair with eight points and five Enters, which accept the offered values; the Escape after
    // the loop ends the picking.
    for (int stair = 0; stair < 2; ++stair) {
        cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
        cad.user.Click({3600, 1500}).Click({3600, 2800}).Click({1200, 2000}).Click({0, 2000});
        cad.user.Enter().Enter().Enter().Enter().Enter();
    }
    cad.user.Escape();
    const MemberCommandContext context{cad.link, nullptr, StairSite::kFloor};
    NewMembers made = cad.FromCommand([&] { return editor->pick(context); });
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->GetName(), u"ST1"_s) << "the floor's first mark on Enter";

    // These are borrowed pointers: made keeps ownership and must outlive both the list and the
    // rebar, which refers back to its member.
    const std::vector<QoObject*> members = {made[0].get(), made[1].get()};
    const NewRbObjects rebar = editor->makeRebar(context, members);
    ASSERT_EQ(rebar.size(), 2u);
    EXPECT_EQ(static_cast<const RbStair&>(*rebar[0]).GetMember(0), made[0].get());
    EXPECT_TRUE(prompts.Messages().empty());

    made[1]->SetName(u"ST9"_s);
    // The first stair still has the mark ST1, but one mark without a type is enough to make the
    // whole call return nothing. The single message names ST9.
    EXPECT_TRUE(editor->makeRebar(context, members).empty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"ST9"_s));
    UnregisterMemberKindEditor(MemberKind::Stair);
}

TEST(StairEditor, TheManagerEditsTheSelectedStairOnItsMemberPage)
{
    StairSite fixture;
    RegisterStairEditor();
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    CObjectManagerDlg manager(fixture.site.GetBuilding(), StairSite::kFloor, MemberKind::Stair);
    test::Show(manager);
    ASSERT_EQ(manager.Session().GetMemberCount(), 1);
    // The session lists its own working copy, not the building's stair, so the two can differ
    // until the manager is confirmed.
    QoObject* listed = manager.Session().GetMembers()[0];
    QoObject* const selection[] = {listed};
    manager.SelectMembers(selection);
    {
        // The script has to be in place before the click on edit, because the sheet is modal and
        // the click does not return until it closes.
        test::ModalScript script({[](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle().contains(u"계단"_s), true) << sheet.windowTitle().toStdString();
            EXPECT_TRUE(sheet.findChild<CRbStairSub0Dlg*>());
            test::Type(sheet, "landingLevel", u"1400"_s);
            test::Click(sheet, "ok");
        }});
        test::Click(manager, "edit");
    }
    EXPECT_EQ(static_cast<QoStair*>(listed)->landingLevel, 1400);
    EXPECT_EQ(stair.landingLevel, 1500) << "the floor's stair until the manager is confirmed";
    test::Click(manager, "cancel");
    UnregisterMemberKindEditor(MemberKind::Stair);
}

TEST(StairEditor, AScheduleStairShowsItsTypeWithoutAPlanAndAMarkWithoutATypeShowsNothing)
{
    StairSite fixture;
    RegisterStairEditor();
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Stair);
    ASSERT_TRUE(editor && editor->showSchedule);
    bool shown = false;
    {
        // Two windows open in turn, and the handlers answer them in that order: first the box that
        // asks for the mark, then the sheet for the chosen type.
        test::ModalScript script({[](QWidget& box) {
                                      test::Choose(box, "value", u"ST1"_s);
                                      test::Click(box, "ok");
                                  },
                                  [&shown](QWidget& sheet) {
                                      shown = sheet.findChild<CRbStairSub0Dlg*>() != nullptr;
                                      EXPECT_TRUE(sheet.findChild<QWidget*>("typeA")->isVisible());
                                      test::Click(sheet, "ok");
                                  }});
        EXPECT_TRUE(editor->showSchedule(nullptr, StairSite::kFloor));
    }
    // The flag is set inside the second handler, so it also proves that the sheet was really
    // opened.
    EXPECT_TRUE(shown);
    QoStair stair;
    // ST9 has no type, so the setup reports failure, but the stair has taken the mark by then. A
    // caller must go by the result, not by the name.
    EXPECT_FALSE(SetupStairFromSchedule(stair, u"ST9"_s, StairSite::kFloor, nullptr));
    EXPECT_EQ(stair.GetName(), u"ST9"_s);
    UnregisterMemberKindEditor(MemberKind::Stair);
}

} // namespace
} // namespace kestrane
