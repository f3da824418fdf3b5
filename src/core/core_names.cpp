#include "core/app_core.h"

#include "base/floor_code.h"
#include "base/names.h"
#include "core/commands.h"
#include "platform/endpoint_directory.h"
#include "platform/messenger.h"
#include "settings/floor_text.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct CadProduct {
    CadKind kind;
    QStringView executable;
    QStringView titleWord;
};

constexpr CadProduct kCadProducts[] = {
    {CadKind::AutoCad, u"acad.exe", u"autocad"}, {CadKind::GstarCad, u"gcad.exe", u"gstar"},
    {CadKind::ZwCad, u"zwcad.exe", u"zwcad"},    {CadKind::Cadian, u"icad.exe", u"cadian"},
    {CadKind::BricsCad, u"bricscad.exe", u"brics"},
};

} // namespace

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

QString CAppCore::GetCadExeName() const
{
    for (const CadProduct& product : kCadProducts) {
        if (product.kind == settings.cadKind)
            return product.executable.toString();
    }
    return {};
}

void CAppCore::SetCadKindFromName(QStringView name)
{
    const QString lower = name.toString().toLower();
    for (const CadProduct& product : kCadProducts) {
        if (lower.contains(product.titleWord)) {
            settings.cadKind = product.kind;
            return;
        }
    }
}

void CAppCore::DetectCadKind(EndpointToken cadWindow)
{
    constexpr qsizetype kTitleRead = 100;
    if (const std::optional<EndpointInfo> info = GetEndpointInfo(cadWindow))
        SetCadKindFromName(QStringView(info->title).left(kTitleRead));
}

} // namespace kestrane
