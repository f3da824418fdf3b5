/*
 * Builds columns and their rebar objects from the types of the schedule. A column gets its floor
 * first, because the type is looked up by mark and floor, and then its name, its fit to the type
 * and its footing. Rebar objects are tied to their column and take the floor's settings before a
 * template sets them up.
 */
#include "members/column/column_commands.h"

#include "base/floor_code.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/column_type.h"
#include "schedule/member_schedules.h"

namespace kestrane {

std::unique_ptr<QoColumn> CreateColumnFromSchedule(PointSpan outline, int floor, const QString& mark)
{
    auto column = std::make_unique<QoColumn>();
    if (!column->SetOutlineAuto(outline))
        return nullptr;
    column->SetFloor(floor);
    if (!FindColumnType(mark, column->GetFloor()))
        return nullptr;
    column->SetFck(0);
    column->SetName(mark);
    // A round column is stored by its diameter and would be refused when its floor is read again.
    if (!column->FitToType())
        return nullptr;
    column->RecognizeFooting();
    return column;
}

ColumnMarkCheck TakeColumnMark(QoColumn& column, const QString& mark, int floor)
{
    column.SetFloor(floor);
    // The lookup uses the floor that the column reports after SetFloor. A refusal below leaves
    // that floor set, while the name and footing are not yet touched.
    const MbColumnType* type = FindColumnType(mark, column.GetFloor());
    if (!type)
        return ColumnMarkCheck::NoType;
    if (!column.MatchesTypeShape(*type))
        return ColumnMarkCheck::TypeMismatch;
    column.SetFck(0);
    column.SetName(mark);
    column.FitToType();
    column.RecognizeFooting();
    return ColumnMarkCheck::Accepted;
}

QStringList GetScheduleColumnMarks(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building || !building->settings.GetScheduleLists())
        return {};
    const MbColumnList& columns = GetSchedules(building->settings).columns;
    const int own = floor == kCurrentFloor ? building->GetCurrentFloorNo() : floor;
    QStringList marks = columns.CollectMarks(own);
    // A mark found on the foundation and again among those of all floors is appended twice, which
    // the sort and removeDuplicates below put right.
    if (own == kFoundationFloor) {
        for (const QString& mark : columns.CollectMarks(kAllFloors))
            if (columns.LowestFloorOfMark(mark) < 0)
                marks.append(mark);
    }
    marks.sort();
    marks.removeDuplicates();
    return marks;
}

std::optional<ScheduleColumn> MakeScheduleColumn(int floor, const QString& mark)
{
    // The rebar is given a plain pointer to the member. Declared after it in the struct, the rebar
    // is destroyed first, and moving the struct leaves the member at its address.
    ScheduleColumn shown{std::make_unique<QoColumn>(), std::make_unique<RbColumn>()};
    shown.member->Init(mark, floor);
    RbColumn tpl;
    tpl.TakeSettings(shown.member->GetFloor());
    shown.rebar->SetMembers(shown.member.get());
    shown.rebar->TakeSettings(shown.member->GetFloor());
    if (!shown.rebar->SetupFromTemplate(tpl, shown.member.get()))
        return std::nullopt;
    return shown;
}

std::vector<std::unique_ptr<RbColumn>> MakeColumnRebarObjects(const RbColumn& tpl, MemberSpan members)
{
    std::vector<std::unique_ptr<RbColumn>> made;
    for (QoObject* member : members) {
        auto* column = dynamic_cast<QoColumn*>(member);
        auto object = std::make_unique<RbColumn>();
        if (column) {
            object->SetMembers(column);
            object->TakeSettings(column->GetFloor());
        }
        // One object that is no column, or one failed setup, drops those already made, so the
        // caller gets a full set or an empty one.
        if (!column || !object->SetupFromTemplate(tpl, column))
            return {};
        made.push_back(std::move(object));
    }
    return made;
}

} // namespace kestrane
