/*
 * Runs the option sheet that precedes making girder rebar, and checks what its OK and Cancel do to
 * the building on disk and to the rebar. The fixture saves a building with girders, a modal script
 * plays the user, and StoredCover loads the building again from its folder to see what was really
 * saved. The last test goes through the object manager instead, opening the same girder's sheet
 * twice to compare its position and page.
 */
#include "cadlink/cad_link.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_editor.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "platform/strings.h"
#include "settings/settings_changed.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/option_page_steps.h"
#include "members/girder/ui/girder_detail_page.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// Where the user moves a sheet before closing it.
constexpr QPoint kLeftAt(140, 90);

/// The building's options on the sheet that makes rebar.
const QString kOptionsPage = u"21"_s;

// Holds the arguments that makeRebar takes, a link and the list of girders, so that a test only
// has to script the sheet and call MakeRebar.
struct GirderRebarSheet : testing::Test {
    TestGirders site;
    ScriptedPrompts prompts;
    UcCadLink link;
    std::vector<QoObject*> members;

    GirderRebarSheet()
    {
        RegisterGirderEditor();
        for (QoGirder* girder : site.AddMembers({}))
            members.push_back(girder);
        // Without this save there would be nothing in the folder for StoredCover to load, and no
        // stored value to compare with after Cancel.
        EXPECT_TRUE(site.GetBuilding().Save().IsOk());
    }

    // Returns only once the modal sheet has closed, so the script must exist before this is
    // called. An empty result means that the sheet was cancelled.
    NewRbObjects MakeRebar()
    {
        const MemberCommandContext context{.link = link, .floor = TestGirders::kFloor};
        return FindMemberKindEditor(MemberKind::Girder)->makeRebar(context, members);
    }

    // Loads a second building object from the folder rather than asking the one in memory, which
    // could hold a value that was never saved.
    int StoredCover()
    {
        BuildingObject reread(site.GetBuilding().GetFolder());
        EXPECT_TRUE(reread.Load());
        return reread.settings.Get(GirderOption::GirderZShapeExtraCover);
    }
};

TEST_F(GirderRebarSheet, TheGirderOptionsOfTheBuildingAreSavedAfterOk)
{
    ModalScript script({TypeOnPageAndOk(kOptionsPage, "zShapeExtraCover", u"70"_s, u"girder_rebar_sheet_options"_s)});
    const NewRbObjects made = MakeRebar();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(StoredCover(), 70);
    // The flag must be back at 0 here, so no settings change is left pending after the rebar has
    // been made.
    EXPECT_EQ(GetSettingsChangedFlag(), 0);
    // The page is the settings window's own, so the rebar made after OK takes the value at once.
    for (const auto& rebar : made)
        EXPECT_EQ(dynamic_cast<const RbGirder&>(*rebar).zExtraCover, 70);
}

TEST_F(GirderRebarSheet, CancelLeavesTheBuildingUnsaved)
{
    const int before = StoredCover();
    // If the stored cover were 70 already, the comparison at the end could not tell a saved edit
    // from an unsaved one.
    ASSERT_NE(before, 70);
    ModalScript script({TypeOnPageApplyAndCancel(kOptionsPage, "zShapeExtraCover", u"70"_s)});
    EXPECT_TRUE(MakeRebar().empty());
    EXPECT_EQ(StoredCover(), before);
}

// Stands outside the fixture because it needs one girder that has rebar, and builds its own site
// and manager for it.
TEST(GirderSheetPosition, TheSheetOfAGirderWithRebarReopensWhereTheUserLeftIt)
{
    TestGirders site;
    ScriptedPrompts prompts;
    RegisterGirderEditor();
    site.AddGirder();
    CObjectManagerDlg manager(site.GetBuilding(), TestGirders::kFloor, MemberKind::Girder);
    Show(manager);
    auto* members = Find<KtGridCtrl>(manager, "members");
    // The header rows are counted as grid rows, so the first member's row comes right after the
    // fixed ones.
    ClickGridCell(*members, members->GetFixedRowCount(), 1);
    QPoint reopened;
    bool withRebarPage = false;
    // Left on the member page, the sheet still opens on the rebar page next time. That page offers Apply,
    // so Cancel asks whether to keep its changes.
    prompts.WillAnswer(Answer::No);
    // One step for each opening of the sheet: the first goes to the member page, moves the sheet
    // and cancels; the second only records what it finds before cancelling.
    const ModalScript script({[](QWidget& sheet) {
                                  ShowSheetPage(sheet, u"11"_s);
                                  sheet.move(kLeftAt);
                                  Click(sheet, "cancel");
                              },
                              [&](QWidget& sheet) {
                                  reopened = sheet.pos();
                                  // The pointer cast yields null for any other page, which turns
                                  // into false; the cast of the sheet itself is to a reference and
                                  // throws if another window has opened.
                                  withRebarPage =
                                      dynamic_cast<CRbGirderSub1Dlg*>(dynamic_cast<COptionMainDlg&>(sheet).CurrentPage());
                                  Click(sheet, "cancel");
                              }});
    // Each click returns after its sheet has been closed by the script, so the second one sees the
    // position that the first left behind.
    Click(manager, "edit");
    Click(manager, "edit");
    UnregisterMemberKindEditor(MemberKind::Girder);
    EXPECT_TRUE(withRebarPage);
    EXPECT_EQ(reopened, kLeftAt);
}

} // namespace
} // namespace kestrane
