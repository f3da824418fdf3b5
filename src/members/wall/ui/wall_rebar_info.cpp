#include "members/wall/ui/wall_rebar_info.h"

#include "base/member_kind.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/lists/wall/basement_wall_dialog.h"
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_tools.h"

#include <QWidget>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

UcTypedBuffer StoredForm(const MbWallType& type);

/// Every floor that the type's entries name stands in the building; floor 0 stands for all.
bool HasAllFloors(const MbWallType& type, const BuildingObject& building)
{
    for (const MbWallRebar& entry : type.rebars) {
        const auto [from, to] = entry.GetFloorRange();
        for (const int floor : {from, to})
            if (floor != 0 && !building.FindFloor(floor))
                return false;
    }
    return true;
}

void ShowAddedBars(QWidget* sheet, RbWall& wall, BuildingObject& building)
{
    const QString mark = wall.GetTypeMark();
    MbWallType* type = GetSchedules(building.settings).outerWalls.FindMark(mark.trimmed());
    if (!type || !HasAllFloors(*type, building))
        return;
    const UcTypedBuffer before = StoredForm(*type);
    CSetMbZWallDlg dialog(*type, &building, sheet);
    if (sheet)
        dialog.position = WindowFrameAround(*sheet).topLeft() + QPoint(kAddedBarDialogIndent, 0);
    dialog.exec();
    // The dialog edits the building's type in place, on OK, on "Edit on CAD" and on Apply before a Close:
    // whatever it changed is kept by saving the building.
    if (!dialog.IsChanged() && StoredForm(*type).Equals(before))
        return;
    building.SaveWithNotice();
    // The type's entries may have moved: every wall finds its type again by mark and floor, the floor's
    // and the manager's, and so does this one.
    building.RefreshRebarObjects();
    wall.LoadScheduleType(mark, wall.GetFloor());
}

/// The list that holds the wall's type: a basement exterior wall's type may stand among the outer walls, and
/// the entry dialog finds the type, and whether it is a single-layer wall, in the list it is given.
const MbWallList& ListOfType(const RbWall& wall, const MemberSchedules& schedules)
{
    const bool outer =
        wall.wallType && schedules.outerWalls.FindMark(wall.wallType->mark.trimmed()) == wall.wallType;
    return outer ? schedules.outerWalls : schedules.walls;
}

void ShowScheduleEntry(QWidget* sheet, const RbWall& wall, const BuildingObject& building)
{
    if (!wall.scheduleRebar)
        return;
    WallRebarDialog dialog(WallEntryMode::OneOfSeveral, wall.GetTypeMark(), wall.scheduleRebar,
                           &ListOfType(wall, GetSchedules(building.settings)), &building, sheet);
    // Nothing of the dialog comes back into the wall.
    dialog.viewOnly = true;
    dialog.basementOuterWall = wall.IsBasementExteriorWall();
    if (sheet)
        MoveWindowFrame(dialog, WindowFrameAround(*sheet).topLeft());
    dialog.exec();
}

UcTypedBuffer StoredForm(const MbWallType& type)
{
    UcTypedBuffer out;
    type.Write(out);
    return out;
}

} // namespace

void ShowWallRebarInfo(QWidget* sheet, RbWall& wall)
{
    if (sheet)
        sheet->activateWindow();
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    int choice = kWallRebarInfoItem;
    if (wall.IsBasementExteriorWall()) {
        choice = ShowPopupMenu(sheet, {u"=== 벽체 배근정보 ===="_s, u"배근정보"_s, u"보강근 상세정보"_s},
                               {kNoMenuChoice, kWallRebarInfoItem, kWallAddedBarInfoItem});
        if (choice != kWallRebarInfoItem && choice != kWallAddedBarInfoItem)
            return;
    }
    if (wall.IsBalcony()) {
        CSetMbDataDlg dialog(MemberKind::Balcony, wall.balconyType, sheet);
        dialog.exec();
        return;
    }
    if (wall.IsWallType9())
        return;
    if (choice == kWallAddedBarInfoItem) {
        ShowAddedBars(sheet, wall, *building);
        return;
    }
    ShowScheduleEntry(sheet, wall, *building);
}

} // namespace kestrane
