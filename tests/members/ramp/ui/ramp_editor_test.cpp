// Ramps in the member manager: picked in the host until Escape, reinforced, and edited in the sheet
// "경사로" with their rebar pages.
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "members/ramp/ramp_fixture.h"
#include "members/ramp/ui/ramp_editor.h"
#include "members/ramp/ui/ramp_settings_page.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/property_grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(RampEditor, TheManagerPicksRampsUntilEscapeAndReinforcesThem)
{
    RampSite site;
    // The registry is found by kind and not through the fixture, so the test registers its editor
    // at the start and takes it out again at the end.
    RegisterRampEditor();
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Ramp);
    ASSERT_TRUE(editor && editor->pick && editor->makeRebar && editor->editMembers && editor->drawRebar);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // The drawing holds the ramp's two sides at y 2500 and -2500 and the line across its start at
    // x 0.
    cad.Add(drafter::Line{{0, 2500, 0}, {4000, 2500, 0}});
    cad.Add(drafter::Line{{0, -2500, 0}, {4000, -2500, 0}});
    cad.Add(drafter::Line{{0, 2500, 0}, {0, -2500, 0}});
    // One ramp takes three picks, each closed with Enter. Escape then answers the prompt for the
    // next ramp, which ends the loop and keeps the one already made.
    cad.user.Click({2000, 2500}).Enter().Click({2000, -2500}).Enter().Click({0, 1000}).Enter();
    cad.user.Escape();
    const MemberCommandContext context{cad.link, nullptr, RampSite::kFloor};
    NewMembers made = cad.FromCommand([&] { return editor->pick(context); });
    ASSERT_EQ(made.size(), 1u);
    // These pointers are borrowed. The list returned by pick owns the ramp and has to outlive
    // them.
    const std::vector<QoObject*> members = {made[0].get()};
    NewRbObjects rebar = editor->makeRebar(context, members);
    ASSERT_EQ(rebar.size(), 1u);
    EXPECT_EQ(static_cast<const RbRamp&>(*rebar[0]).barGroups[0][0][0].barCount, 26);
    // Under this mark makeRebar has nothing to reinforce the ramp with. It returns an empty list
    // and reports the mark in a single message.
    made[0]->SetName(u"R9"_s);
    EXPECT_TRUE(editor->makeRebar(context, members).empty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"R9"_s));
    UnregisterMemberKindEditor(MemberKind::Ramp);
}

TEST(RampEditor, AReinforcedRampOpensOnItsRebarSettingsWhichTheManagerKeepsOnOk)
{
    RampSite site;
    RegisterRampEditor();
    ScriptedPrompts prompts;
    QoRamp& ramp = site.AddRamp();
    // Builds the bar groups before the manager opens on the building.
    site.AddRampRebar(ramp).Regenerate();
    CObjectManagerDlg manager(site.site.GetBuilding(), RampSite::kFloor, MemberKind::Ramp);
    test::Show(manager);
    // Selects the member that the manager's session holds, not the reference from the fixture.
    QoObject* const selection[] = {manager.Session().GetMembers()[0]};
    manager.SelectMembers(selection);
    {
        // The script has to exist before the click on edit, because that click opens a modal sheet
        // and returns when the sheet has closed. The steps inside run while it is open.
        test::ModalScript script({[](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), u"경사로"_s);
            auto* page = sheet.findChild<CRbRampSub1Dlg*>();
            ASSERT_TRUE(page);
            EXPECT_TRUE(page->isVisible()) << "the sheet opens on the rebar settings";
            test::CheckLooks(sheet, u"ramp_sheet"_s);
            KtPropertyGridCtrl& grid = page->Grid();
            ASSERT_TRUE(test::EditGridCell(grid, grid.RowOfKey(ramp_setting::kShortBarLength),
                                           KtPropertyGridCtrl::kValueColumn, u"2500"_s));
            test::Click(sheet, "ok");
        }});
        test::Click(manager, "edit");
    }
    // The edited value is read from the session before the manager itself is cancelled.
    const RbObjectList objects = manager.Session().GetRbObjects();
    ASSERT_EQ(objects.GetCount(), 1);
    EXPECT_EQ(static_cast<const RbRamp&>(*objects[0]).shortBarLength, 2500);
    test::Click(manager, "cancel");
    UnregisterMemberKindEditor(MemberKind::Ramp);
}

} // namespace
} // namespace kestrane
