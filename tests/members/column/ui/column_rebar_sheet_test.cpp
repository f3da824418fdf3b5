/*
 * Runs the column kind's editor, found through the member kind registry, against real option
 * sheets and checks what it leaves behind. Each test queues one ModalScript step per window it
 * expects, then calls a command that opens those windows and returns once they are closed. The
 * steps write what they see into captured locals, which are checked after the command.
 * Registration has to come before the lookup of the editor, and option values count as saved only
 * when they can be loaded again from the building's folder.
 */
#include "cadlink/cad_link.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/column/column_commands.h"
#include "members/column/column_fixture.h"
#include "members/column/column_rebar_fixture.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_editor.h"
#include "members/column/ui/column_detail_page.h"
#include "members/column/ui/column_property_page.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "platform/strings.h"
#include "settings/settings_changed.h"
#include "support/widgets/driver.h"
#include "support/widgets/option_page_steps.h"
#include "widgets/dialogs/option_sheet.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// Where the user moves a sheet before closing it.
constexpr QPoint kLeftAt(140, 90);

/// The building's options on the sheet that makes rebar, and the first rebar page on a member's sheet.
const QString kOptionsPage = u"21"_s;

void ShowOptionsPage(QWidget& window)
{
    ShowSheetPage(window, kOptionsPage);
}

// One column C1 on floor 1, held twice: `columns` owns it and `members` is the list of plain
// pointers that makeRebar takes. The owner sits behind a unique_ptr, so the address in `members`
// stays valid when it moves into the vector.
struct ColumnRebarSheet : testing::Test {
    ColumnSite fixture;
    UcCadLink link;
    std::vector<std::unique_ptr<QoColumn>> columns;
    std::vector<QoObject*> members;

    ColumnRebarSheet()
    {
        RegisterColumnEditor();
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, 1);
        column->SetOutlineAuto(ColumnSite::Box(-300, -300, 600, 600));
        // The plain pointer is taken first, because `column` is empty after the move on the next
        // line.
        members.push_back(column.get());
        columns.push_back(std::move(column));
        // Puts the building on disk so that StoredDowelLength has something to load even in a test
        // where nothing else is saved.
        EXPECT_TRUE(Building().Save().IsOk());
    }

    BuildingObject& Building() { return fixture.site.GetBuilding(); }

    // Opens the option sheet and returns when it closes, so the ModalScript that answers it must
    // already exist at the call. The result is empty after Cancel.
    NewRbObjects MakeRebar()
    {
        const MemberCommandContext context{.link = link, .floor = 1};
        return FindMemberKindEditor(MemberKind::Column)->makeRebar(context, members);
    }

    // Loads a second BuildingObject from the same folder, so a value changed only in the fixture's
    // own settings does not show up here.
    int StoredDowelLength()
    {
        BuildingObject reread(Building().GetFolder());
        EXPECT_TRUE(reread.Load());
        return reread.settings.Get(ColumnOption::ColumnDowelBarLength1);
    }
};

TEST_F(ColumnRebarSheet, TheColumnOptionsOfTheBuildingAreSavedAfterOk)
{
    ModalScript script({TypeOnPageAndOk(kOptionsPage, "dowelBarLength1", u"777"_s, u"column_rebar_sheet_options"_s)});
    const NewRbObjects made = MakeRebar();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(StoredDowelLength(), 777);
    EXPECT_EQ(GetSettingsChangedFlag(), 0);
    // The page is the settings window's own, so the rebar made after OK takes the value at once.
    for (const auto& rebar : made)
        EXPECT_EQ(dynamic_cast<const RbColumn&>(*rebar).supportBarLength1, 777);
}

TEST_F(ColumnRebarSheet, CancelLeavesTheBuildingUnsaved)
{
    const int before = StoredDowelLength();
    // If the stored length were 777 already, the last check would pass even when the cancelled
    // sheet had saved the typed value.
    ASSERT_NE(before, 777);
    ModalScript script({TypeOnPageApplyAndCancel(kOptionsPage, "dowelBarLength1", u"777"_s)});
    EXPECT_TRUE(MakeRebar().empty());
    EXPECT_EQ(StoredDowelLength(), before);
}

TEST_F(ColumnRebar, TheSheetOfAColumnWithRebarReopensWhereTheUserLeftIt)
{
    RegisterColumnEditor();
    RbColumn rebar = Make(u"C1"_s, 1);
    RbObjectList edited{&rebar};
    GetEditState().Reset();
    // The edit state points at the local list, so it is reset below before `edited` and `rebar` go
    // out of scope.
    GetEditState().editedRbObjects = &edited;
    QoColumn buffer = *members.back();
    QPoint reopened;
    bool withRebarPages = false;
    bool onDetails = false;
    const ModalScript script({[](QWidget& sheet) {
                                  sheet.move(kLeftAt);
                                  ShowOptionsPage(sheet);
                                  Click(sheet, "cancel");
                              },
                              [&](QWidget& sheet) {
                                  reopened = sheet.pos();
                                  auto& options = dynamic_cast<COptionMainDlg&>(sheet);
                                  // The cast gives null for another type of page, so the flag is
                                  // true only when the sheet reopened on the first rebar page.
                                  withRebarPages = dynamic_cast<CRbColumnSub1Dlg*>(options.CurrentPage());
                                  ShowSheetPage(sheet, u"22"_s);
                                  Click(sheet, "ok");
                              },
                              [&](QWidget& sheet) {
                                  auto& options = dynamic_cast<COptionMainDlg&>(sheet);
                                  onDetails = dynamic_cast<CRbColumnSub2Dlg*>(options.CurrentPage());
                                  // Back to the first rebar page, as the other tests expect.
                                  ShowOptionsPage(sheet);
                                  Click(sheet, "cancel");
                              }});
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Column);
    editor->editMembers(nullptr, buffer, true);
    editor->editMembers(nullptr, buffer, true);
    editor->editMembers(nullptr, buffer, true);
    GetEditState().Reset();
    EXPECT_TRUE(withRebarPages);
    EXPECT_EQ(reopened, kLeftAt);
    EXPECT_TRUE(onDetails) << "the rebar page chosen last opens again";
}

TEST_F(ColumnRebarSheet, AScheduleTypeIsShownWithItsRebarPagesWithoutADrawing)
{
    EXPECT_EQ(GetScheduleColumnMarks(1), (QStringList{u"C1"_s, u"C2"_s, u"R1"_s}));
    EXPECT_FALSE(MakeScheduleColumn(1, u"C9"_s));

    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Column);
    // showSchedule is a callable that may be unset, so it is checked before it is used.
    ASSERT_TRUE(editor->showSchedule);
    bool live = false;
    bool withRebarPages = false;
    const ModalScript script({[](QWidget& box) {
                                  Choose(box, "value", u"C2"_s);
                                  Click(box, "ok");
                              },
                              [&](QWidget& sheet) {
                                  // Read while the sheet is open, because the mode is back to
                                  // Normal once the manager's command ends.
                                  live = GetEditState().mode == EditContext::Creating;
                                  CheckLooks(sheet, u"column_schedule_sheet"_s);
                                  for (const OptionPageEntry& entry : dynamic_cast<COptionMainDlg&>(sheet).Pages())
                                      withRebarPages |= dynamic_cast<CRbColumnSub1Dlg*>(entry.page.data()) != nullptr;
                                  Click(sheet, "cancel");
                              }});
    CObjectManagerDlg manager(fixture.site.GetBuilding(), 1, MemberKind::Column);
    Show(manager);
    CheckLooks(manager, u"column_manager"_s);
    // This one click opens the mark list and then the sheet for C2, and returns after both
    // scripted steps have run.
    Click(manager, "schedule");
    EXPECT_TRUE(live);
    EXPECT_TRUE(withRebarPages);
    EXPECT_EQ(GetEditState().mode, EditContext::Normal);

    // With the column types gone the command must return false without opening a window, as no
    // script step is left to close one.
    GetSchedules(fixture.site.GetBuilding().settings).columns.Clear();
    EXPECT_FALSE(editor->showSchedule(nullptr, 1)) << "no column types, no list";
}

} // namespace
} // namespace kestrane
