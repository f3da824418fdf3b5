// What the administration lets a user add to the firm.
#include "core/app_core.h"

#include <algorithm>

namespace kestrane {

bool CAppCore::CanAddTeam() const
{
    if (IsOperator(siteData.user))
        return true;
    const CompanyRow* company = siteData.FindCompany(siteData.currentCompanyId);
    // The null check comes first, so without a current company nothing is counted and the answer
    // is no.
    return company && std::ranges::count(siteData.teams, company->id, &TeamRow::companyId) < kTeamsPerCompany;
}

bool CAppCore::CanAddWorker() const
{
    if (IsOperator(siteData.user))
        return true;
    const CompanyRow* company = siteData.FindCompany(siteData.currentCompanyId);
    // With a limit of 5, four counted workers leave room for one more, and five leave none.
    return company && (company->userLimit == 0 || company->userLimit > siteData.CountWorkers(company->id));
}

} // namespace kestrane
