// The wall manager walked from the palette as a detailer does, through the real host and plug-in: the scan
// sheet finds the wall of two drawn lines and its mark, the rebar sheet makes its rebar object, the manager's
// OK saves the floor, and the member sheet of the wall then only shows it. Each sheet is kept as a picture.
#include "roads/sample_site_in_host.h"

#include "cadlink/draw_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "widgets/dialogs/option_sheet.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWallManager = 154;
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
    GetSchedules(building.settings).walls.AddCopy(std::move(type));
}

bool DrawWallLines(SampleSiteInHost& program)
{
    UcEntList drawing;
    drawing.AddLine({kAside, 0, 0}, {kAside + 4000, 0, 0}, kScanColor);
    drawing.AddLine({kAside, 200, 0}, {kAside + 4000, 200, 0}, kScanColor);
    drawing.AddText(u"W1"_s, UcPoint{kAside + 900, 40, 0}, 100, 1, 0, u"standard"_s);
    bool drawn = false;
    program.cad.InCommand([&] { drawn = DrawEntList(program.cad.link, drawing).has_value(); });
    return drawn;
}

/// The walls of the current floor that stand where the lines were drawn.
std::vector<const QoWall*> WallsAside(SampleSiteInHost& program)
{
    MemberList members;
    program.core.project.GetCurrentBuilding()->GetCurrentFloor()->GetMembersOfKind(members, MemberKind::Wall);
    std::vector<const QoWall*> walls;
    for (const QoObject* member : members) {
        const auto* wall = dynamic_cast<const QoWall*>(member);
        if (wall && wall->GetExtents().max.x < kAside + 5000)
            walls.push_back(wall);
    }
    return walls;
}

/// Saves the window as NAME.png into the folder of KESTRANE_SCREENSHOTS, when it is set.
void Keep(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + u".png"_s));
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

} // namespace
} // namespace kestrane::test
