/*
 * Fills rows by hand, with no database behind them.
 */
#include "support/firm/test_firm.h"

namespace kestrane::test {

namespace {

constexpr int kProjectLimit = 10;
constexpr int kTeamLimit = 10;

} // namespace

CompanyRow TestCompany(int id, const QString& name)
{
    // Zero stands for no limit, so only projects and teams can run out.
    return {.id = id,
            .name = name,
            .projectLimit = kProjectLimit,
            .userLimit = 0,
            .teamLimit = kTeamLimit,
            .diskQuotaMB = 0,
            .usedHundredthsMB = 0,
            .logoTime = 0,
            .reserve = {},
            .ext = 0};
}

WorkerRow TestAccount(int id, int num, int team, const QString& name)
{
    // Fields not set here keep the row's own defaults; the company is always 1.
    WorkerRow row;
    row.id = id;
    row.kind = num;
    row.teamId = team;
    row.companyId = 1;
    row.name = name;
    return row;
}

} // namespace kestrane::test
