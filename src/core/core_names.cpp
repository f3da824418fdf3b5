#include "core/app_core.h"

#include "base/floor_code.h"
#include "base/names.h"
#include "core/commands.h"
#include "settings/floor_text.h"

using namespace Qt::StringLiterals;

namespace kestrane {

QString CAppCore::GetFloorName(int floor, bool full) const
{
    const BuildingObject* building = project.GetCurrentBuilding();
    return building ? building->GetFloorName(floor, full) : FormatFloorName(floor, full);
}

QStringList CAppCore::GetFloorNames(bool withRoof) const
{
    const BuildingObject* building = project.GetCurrentBuilding();
    return building ? building->GetFloorNames(withRoof) : QStringList();
}

int CAppCore::GetFloorNumber(QStringView name) const
{
    if (const BuildingObject* building = project.GetCurrentBuilding())
        return building->GetFloorNo(name);
    const UcArrayTemplate<int> codes = ParseFloorList(name);
    return codes.IsEmpty() ? kAllFloors : FloorOfCode(codes.GetFirst());
}

QString CAppCore::FormatFloorListText(const QString& list, bool fullNames) const
{
    const BuildingObject* building = project.GetCurrentBuilding();
    return building ? building->FormatFloorListText(list, fullNames) : list;
}

QString CAppCore::GetTagStyleBitmap(int style) const
{
    const QString name = GetTagStyleBitmapName(style);
    return name.isEmpty() ? GetImagePath() + u'/' : GetImagePath(name);
}

QString CAppCore::GetCommandNameText(int command) const
{
    return commandWindow_ ? GetCommandName(command) : QString();
}

} // namespace kestrane
