#include "members/mat/stand_alone_footings.h"

#include "geometry/tolerances.h"
#include "members/footing/rb_iso.h"
#include "members/mat/mat_sheet.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/footing_type.h"
#include "shop/member/fslab_shop_options.h"

namespace kestrane {

namespace {

BarFace ToBarFace(int face)
{
    return face == static_cast<int>(ShopFace::Top) ? BarFace::Top : BarFace::Bottom;
}

/// The counter-clockwise closed rectangle round the footings.
PointList GetBoundingRectangle(const std::vector<std::unique_ptr<QoISO>>& footings)
{
    Extents box;
    for (const auto& footing : footings) {
        const Extents own = footing->GetExtents();
        UpdateExtents(box, own.min);
        UpdateExtents(box, own.max);
    }
    return {{box.min.x, box.min.y, 0}, {box.max.x, box.min.y, 0}, {box.max.x, box.max.y, 0},
            {box.min.x, box.max.y, 0}, {box.min.x, box.min.y, 0}};
}

/// A mat of no region of its own round copies of the footings and of their rebar objects, on their floor.
std::unique_ptr<QoFSlab> MakeCarrier(std::span<const RbISO* const> rebars)
{
    auto carrier = std::make_unique<QoFSlab>(false, MemberKind::Mat);
    for (const RbISO* rebar : rebars) {
        const QoISO* footing = rebar ? rebar->GetMember(0) : nullptr;
        if (!footing)
            continue;
        carrier->SetFloor(footing->GetFloor());
        auto copy = std::make_unique<QoISO>(*footing);
        std::unique_ptr<RbObject> rebarCopy = rebar->Clone();
        rebarCopy->SetMembers(copy.get());
        carrier->isoFootings.push_back(std::move(copy));
        carrier->memberRebars.push_back(std::move(rebarCopy));
    }
    if (carrier->isoFootings.empty())
        return nullptr;
    carrier->outline.points = GetBoundingRectangle(carrier->isoFootings);
    return carrier;
}

} // namespace

// As a mat's window takes its footings: by the centre, in a region.
bool LiesInMat(const QoISO& footing)
{
    for (const QoFSlab* mat : CollectFloorMats(footing.GetFloor(), MemberKind::Mat, nullptr))
        if (mat->FindRegionAt(footing.GetMidPoint(), tolerance::kJoin))
            return true;
    return false;
}

bool AnyFootingBarsOn(std::span<const RbISO* const> rebars, int face)
{
    return std::ranges::any_of(rebars, [face](const RbISO* rebar) {
        const MbFootType* type = rebar ? rebar->GetFootingType() : nullptr;
        return type && type->HasBarsOn(ToBarFace(face));
    });
}

void DrawStandAloneFootingSheet(UcCadLink& link, std::span<const RbISO* const> rebars, int face)
{
    std::unique_ptr<QoFSlab> carrier = MakeCarrier(rebars);
    if (!carrier)
        return;
    // The building's mat drawing options give the sheet its scale and lengths, as they give a mat's.
    RbFSlab rebar(MemberKind::Mat);
    if (const BuildingObject* building = GetCurrentBuilding())
        rebar.ReadShopInfo(building->GetCfgFilePath(kShopMatSettings.toString()));
    MatShopSheet sheet(link, std::move(carrier), rebar, face);
    sheet.Draw();
}

} // namespace kestrane
