// The wall manager walked from the palette as a detailer does, through the real host and plug-in: the scan
// sheet finds the wall of two drawn lines and its mark, the rebar sheet makes its rebar object, the manager's
// OK saves the floor, and the member sheet of the wall then only shows it; the wall's vertical-bar sheet is
// drawn with a tag that the user moved in the tag dialog, and the bending schedule counts its bars. Each
// window is kept as a picture.
#include "roads/sample_site_in_host.h"

#include "barlist/bar_list.h"
#include "barlist/ui/bar_list_dialog.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_tag_dialog.h"
#include "members/wall/wall_tag_placement.h"
#include "members/wall/wall_tag_placement_entries.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "support/host/drawing_picture.h"
#include "tags/tag_xdata.h"
#include "widgets/dialogs/option_sheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWallManager = 154;
constexpr int kBendingSchedule = 400;
/// Away from the walls of the walk before, which the saved floor keeps.
constexpr double kSecondAside = -60000;
/// Where the user puts the sheet: below the plan and the wall.
const QString kSheetPlace = u"-60000,-40000"_s;
constexpr int kScanColor = 2;
/// Beside the sample plan, so that nothing of it lies under the wall.
constexpr double kAside = -20000;
/// A window's answer that names no button of it: Enter, its default button.
const QString kEnter;

void AddWallType(SampleSiteInHost& program)
{
    BuildingObject& building = *program.core.project.GetCurrentBuilding();
    MbWallType type;
    type.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.SetFloorRange(0, 0);
    entry.thickness = 200;
    entry.ParseVertText(u"D13@200"_s);
    entry.ParseHorzText(u"D10@200"_s);
    type.rebars.Add(entry);
    // The sample building lists a W1 of its own, which a second W1 would stand behind.
    auto& walls = GetSchedules(building.settings).walls;
    if (MbWallType* sample = walls.FindMark(u"W1"_s))
        *sample = std::move(type);
    else
        walls.AddCopy(std::move(type));
}

bool DrawWallLines(SampleSiteInHost& program, double aside = kAside)
{
    UcEntList drawing;
    drawing.AddLine({aside, 0, 0}, {aside + 4000, 0, 0}, kScanColor);
    drawing.AddLine({aside, 200, 0}, {aside + 4000, 200, 0}, kScanColor);
    drawing.AddText(u"W1"_s, UcPoint{aside + 900, 40, 0}, 100, 1, 0, u"standard"_s);
    bool drawn = false;
    program.cad.InCommand([&] { drawn = DrawEntList(program.cad.link, drawing).has_value(); });
    return drawn;
}

/// The walls of the current floor that stand where the lines were drawn.
std::vector<const QoWall*> WallsAside(SampleSiteInHost& program, double aside = kAside)
{
    MemberList members;
    program.core.project.GetCurrentBuilding()->GetCurrentFloor()->GetMembersOfKind(members, MemberKind::Wall);
    std::vector<const QoWall*> walls;
    for (const QoObject* member : members) {
        const auto* wall = dynamic_cast<const QoWall*>(member);
        if (wall && wall->GetExtents().min.x > aside - 1000 && wall->GetExtents().max.x < aside + 5000)
            walls.push_back(wall);
    }
    return walls;
}

/// Every page of the sheet in turn, each kept as a picture.
void KeepPages(COptionMainDlg& sheet, const QString& name)
{
    int n = 0;
    for (const OptionPageEntry& entry : sheet.Pages()) {
        if (!entry.page)
            continue;
        sheet.SelectPage(entry.treeItem);
        Keep(sheet, u"%1_%2"_s.arg(name).arg(++n));
    }
}

TEST(WallRebarWalk, ThePalettesWallManagerScansMakesRebarAndShowsTheMemberSheetOfTheWall)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddWallType(program);
    ASSERT_TRUE(DrawWallLines(program));

    QStringList titles;
    QString scanMark;
    {
        CommandRun run(program);
        run.user.answers = {u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"rebar"_s, u"ok"_s, u"ok"_s};
        run.user.onDialog = [&](QWidget* window) {
            titles << window->windowTitle().section(u" ["_s, 0, 0);
            if (auto* sheet = qobject_cast<COptionMainDlg*>(window)) {
                if (sheet->windowTitle() == u"자동스캔"_s)
                    scanMark = sheet->findChild<QLineEdit*>(u"scanMark"_s)->text();
                KeepPages(*sheet, sheet->windowTitle() == u"자동스캔"_s ? u"walk_scan"_s : u"walk_rebar"_s);
            } else if (qobject_cast<CObjectManagerDlg*>(window)) {
                Keep(*window, u"walk_manager_%1"_s.arg(titles.size()));
            }
        };
        ASSERT_TRUE(run.Choose(kWallManager));
    }
    EXPECT_TRUE(titles.contains(u"자동스캔"_s)) << titles.join(u", "_s).toStdString();
    EXPECT_TRUE(titles.contains(u"철근배근"_s)) << titles.join(u", "_s).toStdString();
    EXPECT_TRUE(scanMark.isEmpty());
    const std::vector<const QoWall*> walls = WallsAside(program);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->GetName(), u"W1"_s);
    const RbObject* rebar = walls[0]->FindRbObject();
    ASSERT_TRUE(rebar) << "the manager's OK saved the floor with the wall's rebar object";
    EXPECT_EQ(dynamic_cast<const RbWall&>(*rebar).storeyHeight,
              program.core.project.GetCurrentBuilding()->GetStoreyHeight(walls[0]->GetFloor()));

    // The member sheet of the reinforced wall shows its values and changes nothing.
    QString shownMark;
    QString shownLength;
    {
        CommandRun run(program);
        run.user.answers = {u"edit"_s, u"cancel"_s, u"cancel"_s};
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                MemberList chosen;
                for (const QoWall* wall : WallsAside(program))
                    for (QoObject* member : manager->Session().GetMembers())
                        if (member->GetId() == wall->GetId())
                            chosen.Add(member);
                manager->SelectMembers(chosen);
            } else if (auto* sheet = qobject_cast<COptionMainDlg*>(window)) {
                shownMark = sheet->findChild<QComboBox*>(u"mark"_s)->currentText();
                shownLength = sheet->findChild<QLineEdit*>(u"length"_s)->text();
                KeepPages(*sheet, u"walk_member"_s);
            }
        };
        ASSERT_TRUE(run.Choose(kWallManager));
    }
    EXPECT_EQ(shownMark, u"W1"_s);
    EXPECT_EQ(shownLength, u"4000"_s);
}

/// Clicks the entry of a popup menu.
bool ChooseEntry(QWidget* window, const QString& entry)
{
    auto* menu = qobject_cast<QMenu*>(window);
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == entry) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return true;
        }
    return false;
}

bool IsEnabled(const QWidget& window, const char* name)
{
    const auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    return button && button->isEnabled();
}

/// The button waits a moment, so that the user meets its window again before answering it.
void HoldBack(QWidget& window, const char* name)
{
    constexpr int kHoldMs = 100;
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button || !button->isEnabled())
        return;
    button->setEnabled(false);
    QTimer::singleShot(kHoldMs, button, [button] { button->setEnabled(true); });
}

/// In the host's command context: the program's windows may be in it already, with the core's link.
void InHost(TestCad& cad, const std::function<void(UcCadLink&)>& step)
{
    UcCadLink& link = GetCadLink();
    if (link.inCadCommand)
        step(link);
    else
        cad.InCommand([&] { step(cad.link); });
}

/// The tag dialog's tags in the drawing, by their entry.
std::map<int, UcEnt> PreviewTags(TestCad& cad)
{
    std::map<int, UcEnt> tags;
    InHost(cad, [&](UcCadLink& link) {
        if (const std::optional<UcEntList> drawn =
                GetEntDataOfKinds(link, {EntKind::Insert}, {kTagApplication}))
            for (const UcEnt& ent : *drawn)
                if (const std::optional<WallTagKey> key = GetTagEntKey(ent); key && key->part == 0)
                    tags.emplace(key->index, ent);
    });
    return tags;
}

TEST(WallRebarWalk, TheWallsSheetDrawsTheTagWhereTheUserMovedItAndTheScheduleCountsItsBars)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddWallType(program);
    ASSERT_TRUE(DrawWallLines(program, kSecondAside));

    bool moved = false;
    int previewTags = 0;
    QStringList titles;
    {
        CommandRun run(program);
        run.user.answers = {u"scan"_s, u"ok"_s,       u"ALL"_s, kEnter,  u"rebar"_s,  u"ok"_s,
                            u"draw"_s, u"editTags"_s, u"ok"_s,  u"ok"_s, kSheetPlace, u"ok"_s};
        run.user.waitsOutPauses = true;
        run.user.onDialog = [&](QWidget* window) {
            titles << window->windowTitle().section(u" ["_s, 0, 0);
            if (ChooseEntry(window, u"수직근 배근도"_s))
                return;
            if (qobject_cast<COptionMainDlg*>(window) && window->windowTitle() == u"배근도"_s)
                Keep(*window, u"walk_sheet"_s);
            // The manager waits behind the sheet until the sheet has drawn and gone.
            if (qobject_cast<CObjectManagerDlg*>(window))
                run.user.HoldWhile(*window, [window] { return window->findChild<COptionMainDlg*>() != nullptr; });
            auto* tags = qobject_cast<CVyShopWallTagPostDlg*>(window);
            if (!tags || moved)
                return;
            // The user moves the first tag of the preview up by 500 with the host's own command, once
            // the preview is there and the host is free.
            const std::map<int, UcEnt> shown =
                IsEnabled(*window, "ok") ? PreviewTags(program.cad) : std::map<int, UcEnt>{};
            if (shown.empty()) {
                HoldBack(*window, "ok");
                return;
            }
            previewTags = static_cast<int>(shown.size());
            InHost(program.cad, [&](UcCadLink& link) {
                moved = MoveEnts(link, shown.begin()->second.handle, {0, 500, 0});
            });
            Keep(*window, u"walk_tags"_s);
            drafter::test::SaveDrawingPicture(program.cad.Db(), u"walk_tags_drawing"_s);
        };
        ASSERT_TRUE(run.Choose(kWallManager));
        EXPECT_TRUE(titles.contains(u"배근도 태그설정"_s)) << run.user.met.join(u", "_s).toStdString();
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(previewTags, 0);
    const std::vector<const QoWall*> walls = WallsAside(program, kSecondAside);
    ASSERT_EQ(walls.size(), 1u);
    const auto* rebar = dynamic_cast<const RbWall*>(walls[0]->FindRbObject());
    ASSERT_TRUE(rebar);
    EXPECT_EQ(rebar->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea).GetCount(), previewTags)
        << "the floor was saved with the layout";
    drafter::test::SaveDrawingPicture(program.cad.Db(), u"walk_sheet_drawing"_s);

    // The bars of the drawn sheet, gathered from all tags of the drawing.
    int bars = 0;
    std::vector<std::pair<int, int>> sizes;
    {
        CommandRun run(program);
        run.user.answers = {u"ALL"_s, kEnter};
        run.user.onDialog = [&](QWidget* window) {
            if (auto* schedule = qobject_cast<CShopBarListDlg*>(window)) {
                bars = schedule->List().GetCount();
                for (int i = 0; i < bars; ++i)
                    sizes.emplace_back(schedule->List()[i].barSize.diameter, schedule->List()[i].count);
                Keep(*window, u"walk_schedule"_s);
            }
        };
        ASSERT_TRUE(run.Choose(kBendingSchedule));
    }
    EXPECT_GT(bars, 0);
    // W1's D13@200 between the end covers, on both faces.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{13, 21}}));
}

/// A lintel wall: the floor's wall aside, which the manager's working copy takes when it opens.
void MakeLintelWall(SampleSiteInHost& program, double aside)
{
    MemberList members;
    program.core.project.GetCurrentBuilding()->GetCurrentFloor()->GetMembersOfKind(members, MemberKind::Wall);
    for (QoObject* member : members)
        if (auto* wall = dynamic_cast<QoWall*>(member);
            wall && wall->GetExtents().min.x > aside - 1000 && wall->GetExtents().max.x < aside + 5000)
            wall->wallType = WallTypeValue::kSpecial;
}

TEST(WallRebarWalk, TheWallMenuOfALintelWallDrawsItInPlanAndInElevationThroughTheBalconyPage)
{
    constexpr double kLintelAside = -100000;
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddWallType(program);
    ASSERT_TRUE(DrawWallLines(program, kLintelAside));
    {
        CommandRun run(program);
        run.user.answers = {u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"rebar"_s, u"ok"_s, u"ok"_s};
        ASSERT_TRUE(run.Choose(kWallManager));
    }
    ASSERT_EQ(WallsAside(program, kLintelAside).size(), 1u);
    MakeLintelWall(program, kLintelAside);

    const auto drawFromMenu = [&](const QString& entry, const char* button, const QString& place) {
        QStringList menu;
        const std::size_t before = program.cad.Db().Entities().size();
        CommandRun run(program);
        run.user.answers = {u"draw"_s, u"ok"_s, place, u"ok"_s};
        run.user.waitsOutPauses = true;
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                MemberList chosen;
                for (const QoWall* wall : WallsAside(program, kLintelAside))
                    for (QoObject* member : manager->Session().GetMembers())
                        if (member->GetId() == wall->GetId())
                            chosen.Add(member);
                manager->SelectMembers(chosen);
                run.user.HoldWhile(*window, [window] { return window->findChild<COptionMainDlg*>() != nullptr; });
            }
            if (auto* popup = qobject_cast<QMenu*>(window))
                for (QAction* action : popup->actions())
                    menu << action->text();
            if (ChooseEntry(window, entry))
                return;
            if (!qobject_cast<COptionMainDlg*>(window))
                return;
            if (auto* kind = window->findChild<QAbstractButton*>(QString::fromLatin1(button)))
                kind->click();
            Keep(*window, u"walk_lintel_%1"_s.arg(QLatin1StringView(button)));
        };
        EXPECT_TRUE(run.Choose(kWallManager));
        EXPECT_EQ(menu.mid(1), (QStringList{u"평면 배근도"_s, u"입면 배근도"_s}))
            << run.user.met.join(u", "_s).toStdString();
        return program.cad.Db().Entities().size() - before;
    };
    EXPECT_GT(drawFromMenu(u"평면 배근도"_s, "plan", u"-100000,-40000"_s), 0u) << "kind 100";
    EXPECT_GT(drawFromMenu(u"입면 배근도"_s, "elevation", u"-100000,-80000"_s), 0u) << "kind 200";
    drafter::test::SaveDrawingPicture(program.cad.Db(), u"walk_lintel_drawing"_s);
}

} // namespace
} // namespace kestrane::test
