/*
 * Checks when the core lets a user add teams and workers, by filling the site data by hand and
 * asking CanAddTeam and CanAddWorker after each change. The rows pile up through the test, so each
 * expectation depends on the steps before it. A manager is held to the limits of the current
 * company, while a supervisor passes without one.
 */
#include "core/app_core.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

CompanyRow Company(int id, int userLimit)
{
    return {.id = id,
            .name = u"C"_s + QString::number(id),
            .projectLimit = 10,
            .userLimit = userLimit,
            .teamLimit = 10,
            .diskQuotaMB = 0,
            .usedHundredthsMB = 0,
            .logoTime = 0,
            .reserve = {},
            .ext = 0};
}

TEST(AdminRights, TeamsAndAccountsWithinTheCompanysLimitsAndOperatorsAlways)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    SiteServerData& data = core.siteData;
    data.user.kind = static_cast<int>(UserKind::Manager);
    data.user.companyId = 1;
    data.currentCompanyId = 1;
    EXPECT_FALSE(core.CanAddTeam()) << "the company is not in the list";
    EXPECT_FALSE(core.CanAddWorker());

    data.companies.push_back(Company(1, 2));
    for (int num = 1; num <= 9; ++num)
        data.teams.push_back({.id = num, .num = num, .companyId = 1, .reserve = {}});
    EXPECT_TRUE(core.CanAddTeam()) << "nine teams";
    // The tenth row reaches projectLimit and teamLimit of 10 although its num is 99: rows count,
    // not their numbers.
    data.teams.push_back({.id = 10, .num = 99, .companyId = 1, .reserve = {}});
    EXPECT_FALSE(core.CanAddTeam()) << "ten teams";

    WorkerRow worker;
    worker.companyId = 1;
    worker.teamId = 1;
    data.workers.push_back(worker);
    WorkerRow manager = worker;
    manager.kind = static_cast<int>(UserKind::Manager);
    manager.teamId = 0;
    data.workers.push_back(manager);
    EXPECT_TRUE(core.CanAddWorker()) << "one worker of two; a manager without -999 does not count";
    // The list holds copies, so the row with team 0 stays uncounted and this second manager row
    // brings the count to two of two.
    manager.teamId = kManagerWorkerTeam;
    data.workers.push_back(manager);
    EXPECT_FALSE(core.CanAddWorker());
    data.companies.front().userLimit = 0;
    EXPECT_TRUE(core.CanAddWorker()) << "USR_NUM 0 sets no limit";

    data.user.kind = static_cast<int>(UserKind::Supervisor);
    // No company has the id 0, so the supervisor's right cannot come from a limit.
    data.currentCompanyId = 0;
    EXPECT_TRUE(core.CanAddTeam());
    EXPECT_TRUE(core.CanAddWorker());
}

} // namespace
} // namespace kestrane
