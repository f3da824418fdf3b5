#include "project/ui/site_catalog.h"

namespace kestrane {

SiteRecord ToSiteRecord(const SiteRow& site)
{
    return {.name = site.name,
            .classDepth = site.classHead,
            .barStandard = site.rebarCode,
            .shapeCodeSet = site.shapeCode,
            .id = site.id,
            .live = site.live != 0,
            .companyId = site.companyId,
            .customerId = site.customerId,
            .workIds = site.workIds,
            .checkIds = site.checkIds,
            .subconIds = site.subconIds,
            .hasClassRows = !site.floorRows.empty()};
}

void ApplySiteRecord(SiteRow& row, const SiteRecord& site)
{
    row.classHead = site.classDepth;
    row.rebarCode = site.barStandard;
    row.shapeCode = site.shapeCodeSet;
    row.companyId = site.companyId;
    row.customerId = site.customerId;
    row.workIds = site.workIds;
    row.checkIds = site.checkIds;
    row.subconIds = site.subconIds;
}

} // namespace kestrane
