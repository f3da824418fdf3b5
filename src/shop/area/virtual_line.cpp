#include "shop/area/virtual_line.h"

#include "tags/tag_xdata.h"

namespace kestrane {

UcEnt* AddVirtualLine(QoEntMake& maker, const UcPoint& a, const UcPoint& b, int color)
{
    if (a == b)
        return nullptr;
    UcEnt* line = maker.AddLine(a, b, color);
    line->SetXDataInt(kTagApplication, kVirtualLineKey, 1);
    return line;
}

bool IsVirtualLine(const UcEnt& ent)
{
    return ent.kind == EntKind::Line && ent.HasXData(kTagApplication, kVirtualLineKey);
}

} // namespace kestrane
