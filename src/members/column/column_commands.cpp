#include "members/column/column_commands.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/column_type.h"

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

QString FormatMissingTypeNotice(int floor, const QString& mark)
{
    const BuildingObject* building = GetCurrentBuilding();
    const QString floorName = building ? building->GetFloorName(floor, false) : QString::number(floor);
    return QStringLiteral("%1 (%2 %3)")
        .arg(QStringLiteral("부재를 DB에서 읽을 수 없습니다."), floorName, mark);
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
        if (!column || !object->SetupFromTemplate(tpl, column))
            return {};
        made.push_back(std::move(object));
    }
    return made;
}

} // namespace kestrane
