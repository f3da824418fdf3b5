/*
 * Checks how walls appear in the object manager and on the scan options page, and how a session's
 * working copies follow a schedule list that is replaced beneath them. The fixture sets up two
 * walls marked W1 that meet at a corner and registers the wall editor for the member kind by which
 * the windows are opened. The first two tests only read what the windows show. The last one loads
 * a session, swaps the list and then refreshes the rebar objects, in that order.
 */
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/wall_fixture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct WallManager : ::testing::Test {
    WallSite site;
    ScriptedPrompts prompts;

    WallManager()
    {
        RegisterWallEditor();
        site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        site.AddWall(u"W1"_s, WallSite::Strip({4000, 0, 0}, {4000, 3000, 0}, 200));
    }
    // The registration belongs to the program and not to the fixture, so it is taken back here;
    // otherwise later tests in the same process would still find the wall editor.
    ~WallManager() override { UnregisterMemberKindEditor(MemberKind::Wall); }
};

TEST_F(WallManager, TheManagerListsTheFloorsWallsAndOffersTheCountBarCommands)
{
    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    // Compares only the part before " [", which leaves the rest of the title open.
    EXPECT_EQ(manager.windowTitle().section(u" ["_s, 0, 0), u"부재관리 - 벽체"_s);
    QStringList captions;
    for (const QPushButton* button : manager.findChildren<QPushButton*>())
        if (button->isVisible())
            captions << button->text();
    for (const QString& caption : {u"개수 보강근 추가"_s, u"개수 보강근 삭제"_s, u"개수 보강근 전체삭제"_s})
        EXPECT_TRUE(captions.contains(caption)) << caption.toStdString();
    CheckLooks(manager, u"wall-manager"_s);
}

TEST_F(WallManager, TheScanPageShowsTheWallOptionsOfTheBuilding)
{
    CRbScanOptDlg page(site.site.GetBuilding(), MemberKind::Wall);
    Show(page);
    QStringList texts;
    for (const QLineEdit* edit : page.findChildren<QLineEdit*>())
        texts << edit->text();
    // The values are looked for among all the line edits, so these checks do not tell which field
    // holds which value.
    EXPECT_TRUE(texts.contains(u"W"_s));
    EXPECT_TRUE(texts.contains(u"1500"_s));
    EXPECT_TRUE(texts.contains(u"1000"_s));
    CheckLooks(page, u"wall-scan-options"_s);
}

TEST_F(WallManager, WorkingCopiesFindTheirTypeAgainWhenTheListsAreReplaced)
{
    BuildingObject& building = site.site.GetBuilding();
    MemberList walls;
    site.site.GetFloor(WallSite::kFloor).GetMembersOfKind(walls, MemberKind::Wall);
    // Only the first of the two walls is reinforced, and before Load(), which is why the session
    // holds exactly one rebar object.
    site.AddRebar(static_cast<QoWall&>(*walls[0]));
    ObjectManagerSession session(building, WallSite::kFloor, MemberKind::Wall);
    ASSERT_TRUE(session.Load());
    ASSERT_EQ(session.GetRbObjectCount(), 1);
    auto& copy = static_cast<RbWall&>(*session.GetRbObjects()[0]);
    copy.horzExtraRows = 2;

    // As the wall list page applies while the manager is open: the edited copy replaces the list, and
    // every type that the working copies held is gone.
    MbWallList& list = GetSchedules(building.settings).walls;
    MbWallList edited;
    edited.AddAll(list);
    edited[0].rebars[0].thickness = 250;
    list.AssignFrom(edited);
    building.RefreshRebarObjects();
    EXPECT_EQ(copy.wallType, list.FindMark(u"W1"_s));
    // Addresses are compared: the copy has to point into the live list, not into `edited`, whose
    // entries hold the same values.
    EXPECT_EQ(copy.scheduleRebar, &list[0].rebars[0]);
    // The walls were drawn 200 thick, so 250 can only come from the edited schedule entry.
    EXPECT_EQ(copy.GetThickness(), 250);
    EXPECT_EQ(copy.horzExtraRows, 2) << "the unsaved edit stays";

    list.Clear();
    building.RefreshRebarObjects();
    EXPECT_EQ(copy.wallType, nullptr) << "a deleted type is not pointed at";
    EXPECT_EQ(copy.scheduleRebar, nullptr);
}

} // namespace
} // namespace kestrane
