#include "members/mat/rb_shop_poly.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "records/end_face_items.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"

namespace kestrane {

namespace {

constexpr int kFirstVersionWithSlabLengths = 2;
constexpr std::array kKindsByIndex{AreaKind::StripX, AreaKind::StripY, AreaKind::Crossing};

} // namespace

void RbShopPoly::SetKindByIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(kKindsByIndex.size()))
        areaKind = kKindsByIndex[static_cast<std::size_t>(index)];
}

bool RbShopPoly::IsKindIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(kKindsByIndex.size()) &&
           areaKind == kKindsByIndex[static_cast<std::size_t>(index)];
}

PointLocation RbShopPoly::TestPoint(const UcPoint& p, double tolerance) const
{
    return TestPointInPolygon(p, outline.points, tolerance);
}

void RbShopPoly::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, areaKind, QStringView(typeMark), angleLx, angleLy, lxOn, lyOn, shortBarException,
              overlay);
    out.WritePointArray(outline.points, ArrayForm::OneItem);
    for (const EndFaceRangeList& list : endFaces)
        AddEndFaceRangeList(out, list);
    out.WriteInt(useSlabLengths);
}

bool RbShopPoly::Read(TypedReader& in)
{
    RbShopPoly read;
    const int version = in.ReadInt();
    in.Read(read.areaKind, read.typeMark, read.angleLx, read.angleLy, read.lxOn, read.lyOn,
            read.shortBarException, read.overlay);
    read.outline = XBoundPoly(in.ReadPointArray(ArrayForm::OneItem));
    for (EndFaceRangeList& list : read.endFaces)
        ReadEndFaceRangeList(in, list);
    if (version >= kFirstVersionWithSlabLengths)
        read.useSlabLengths = in.ReadInt();
    if (!in.IsOk())
        return false;
    *this = std::move(read);
    return true;
}

const MbFootType* RbShopPoly::GetAreaType(MemberKind rbKind) const
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return nullptr;
    const MemberSchedules& schedules = GetSchedules(building->settings);
    const MbFootList& list = rbKind == MemberKind::Mat ? schedules.mats : schedules.furtherFootings;
    return list.FindMark(typeMark.trimmed());
}

} // namespace kestrane
