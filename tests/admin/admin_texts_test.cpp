/*
 * Checks the admin pages' texts for quotas, usage and logs, the pie's figures, the team tree and
 * the choice of workers, all on data in memory. The tree and worker tests share the small firm
 * that Firm() builds. The tree tests set the user first, because layout and keys depend on who is
 * looking.
 */
#include "admin/disk_text.h"
#include "admin/log_rows.h"
#include "admin/team_tree.h"
#include "admin/usage_pie.h"
#include "admin/worker_choice.h"
#include "support/firm/test_firm.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestAccount;
using test::TestCompany;

using namespace Qt::StringLiterals;

TEST(QuotaText, TheBoxReadsTheNumberBeforeTheFirstBlankAndItsUnitAfterIt)
{
    struct Case {
        QString text;
        int megabytes;
    };
    // Without a blank there is no unit, so "20GB" is 20 megabytes. The number is cut to a whole
    // one before the unit applies: "1.5 GB" gives 1 × 1024. A thousands comma is skipped.
    const Case cases[] = {{u"20 GB"_s, 20480}, {u"500 MB"_s, 500},  {u"500"_s, 500},
                          {u"20GB"_s, 20},     {u"1.5 GB"_s, 1024}, {u"1,000 MB"_s, 1000}};
    for (const Case& each : cases)
        EXPECT_EQ(ParseQuotaText(each.text), each.megabytes) << each.text.toStdString();
    // The text changes to gigabytes only above 1024, and then divides without a remainder: 1025 /
    // 1024 is 1.
    EXPECT_EQ(FormatQuotaText(1024), u"1024 MB"_s);
    EXPECT_EQ(FormatQuotaText(1025), u"1 GB"_s) << "the rest is dropped in the text only";
    EXPECT_EQ(FormatQuotaText(20480), u"20 GB"_s);
}

TEST(UsageText, FiguresOfTheUsagePage)
{
    // 1536 / 1024 is 1.50, and 1536 of 20480 is 7.5%. The share is capped at 100%, and a quota of
    // 0 counts as full as soon as anything is used.
    EXPECT_EQ(FormatUsedText(1536, GetUsedShare(1536, 20480)), u"1.50 GB (7.5%)"_s);
    EXPECT_EQ(FormatFreeText(20480 - 1536), u"18.50 GB"_s);
    EXPECT_EQ(FormatUsedText(2048, GetUsedShare(2048, 1024)), u"2.00 GB (100.0%)"_s) << "beyond the quota";
    EXPECT_EQ(FormatUsedText(5, GetUsedShare(5, 0)), u"5 MB (100.0%)"_s) << "no quota";
    EXPECT_EQ(FormatUsedText(0, GetUsedShare(0, 0)), u"0 MB (0.0%)"_s);
    EXPECT_EQ(FormatFreeText(0), u"0 MB"_s);
    // The result is in hundredths of a megabyte and, unlike the quota's, keeps the fraction: 1.5 ×
    // 1024 × 100 is 153600.
    EXPECT_EQ(ParseUsageInput(u"1.5 GB"_s), 153600);
    EXPECT_EQ(ParseUsageInput(u"700"_s), 70000);
    EXPECT_EQ(ParseUsageInput(u"700 MB"_s), 70000);
}

TEST(UsagePie, ASectorOnlyForAUsedShare)
{
    KtDrawLib canvas;
    DrawUsagePie(canvas, 0);
    EXPECT_EQ(canvas.figures.polylines.size(), 1u) << "the circle alone";
    EXPECT_TRUE(canvas.figures.fills.empty());
    // Drawn on the same canvas, so a count of two also shows that the first circle was not kept.
    DrawUsagePie(canvas, 0.25);
    EXPECT_EQ(canvas.figures.polylines.size(), 2u) << "the sector's outline and the circle";
    ASSERT_EQ(canvas.figures.fills.size(), 1u);
}

TEST(LogTexts, PeriodsAndStates)
{
    EXPECT_EQ(FormatPeriodText(0, 0), u"(전체기간)"_s);
    // An end of 0 gives the text for the whole period even when a start is set.
    EXPECT_EQ(FormatPeriodText(1000, 0), u"(전체기간)"_s);
    // Noon keeps both ends on their dates even if a clock change of an hour falls between them.
    const UnixTime day = QDateTime(QDate(2013, 12, 25), QTime(12, 0)).toSecsSinceEpoch();
    EXPECT_EQ(FormatPeriodText(day, day + 86400 * 5), u"(2013-12-25~2013-12-30)"_s);
    // The mark stands for the added 100: 103 reads as state 3 with a star. 100 itself gets none.
    EXPECT_EQ(FormatLogStateText(103), u"*작업완료"_s);
    EXPECT_EQ(FormatLogStateText(3), u"작업완료"_s);
    EXPECT_EQ(FormatLogStateText(100), u"작업요청"_s) << "only a state above 100 is marked";
}

// Adds to the lists and leaves data.user alone. Company 1 has teams 5 and 6, company 2 has team 7.
// Accounts 11 and 12 are of the same kind and differ in their team, on which the worker choice
// turns.
SiteServerData& Firm(SiteServerData& data)
{
    data.companies.push_back(TestCompany(1, u"C1"_s));
    data.companies.push_back(TestCompany(2, u"Others"_s));
    data.teams.push_back({.id = 5, .num = 1, .companyId = 1, .reserve = {}});
    data.teams.push_back({.id = 6, .num = 2, .companyId = 1, .reserve = {}});
    data.teams.push_back({.id = 7, .num = 11, .companyId = 2, .reserve = {}});
    data.workers.push_back(TestAccount(10, 0, 6, u"mem01"_s));
    data.workers.push_back(TestAccount(11, 2, 0, u"mgr01"_s));
    data.workers.push_back(TestAccount(12, 2, kManagerWorkerTeam, u"boss"_s));
    data.workers.push_back(TestAccount(13, 1, 6, u"Lead"_s));
    data.workers.push_back(TestAccount(14, 3, 6, u"super"_s));
    data.workers.push_back(TestAccount(15, 6, 6, u"partner"_s));
    return data;
}

TEST(TeamTree, TheSelectionFollowsTheAccountAndTheCompanyCount)
{
    SiteServerData data;
    data.user = TestAccount(11, 2, 0, u"mgr01"_s);
    Firm(data);
    TeamTreeLayout tree = LayOutTeamTree(data, 0);
    ASSERT_EQ(tree.companies.size(), 2u);
    EXPECT_EQ(tree.companies[0].teams.size(), 2u);
    // The number shown counts within the company: team number 11 is the first of company 2.
    EXPECT_EQ(tree.companies[1].teams.front().text, u"1 팀"_s);
    // A path has one digit for each level, root, company and team, so "112" is the second team of
    // the first company.
    EXPECT_EQ(tree.selectPath, u"1"_s) << "two companies: the root";
    EXPECT_EQ(LayOutTeamTree(data, 10).selectPath, u"112"_s) << "mem01's team";
    EXPECT_EQ(LayOutTeamTree(data, 11).selectPath, u"11"_s) << "a manager's company";
    data.companies.pop_back();
    EXPECT_EQ(LayOutTeamTree(data, 0).selectPath, u"11"_s) << "one company: that company";
}

TEST(TeamTree, AConfinedUserSeesOthersAndHisTeamOnly)
{
    SiteServerData data;
    // The user's own row says team 7, while the account of the same ID in the list says team 6;
    // the tree follows the user's row.
    data.user = TestAccount(10, -100, 7, u"mem01"_s);
    Firm(data);
    const TeamTreeLayout tree = LayOutTeamTree(data, 0);
    ASSERT_EQ(tree.companies.size(), 1u);
    EXPECT_EQ(tree.companies.front().name, u"Others"_s);
    ASSERT_EQ(tree.companies.front().teams.size(), 1u);
    EXPECT_EQ(tree.selectPath, u"1"_s) << "the company list holds two companies";
    // The keys for the company and the root, which an administrator gets below, are absent for
    // him.
    EXPECT_EQ(CollectTeamIds(tree, u"1", data.user), std::vector<int>{7});
}

TEST(TeamTree, TheKeysOfEachKindOfItem)
{
    SiteServerData data;
    data.user = TestAccount(14, 4, 0, u"admin1"_s);
    Firm(data);
    const TeamTreeLayout tree = LayOutTeamTree(data, 0);
    // Each company gives its ID × 1000 and then its teams' IDs; the root adds a 0 at the end. A
    // company's branch leaves out that 0, and a team's path gives the team alone.
    EXPECT_EQ(CollectTeamIds(tree, u"1", data.user), (std::vector<int>{1000, 5, 6, 2000, 7, 0}));
    EXPECT_EQ(CollectTeamIds(tree, u"11", data.user), (std::vector<int>{1000, 5, 6}));
    EXPECT_EQ(CollectTeamIds(tree, u"112", data.user), (std::vector<int>{6}));
    EXPECT_TRUE(CollectTeamIds(tree, u"", data.user).empty());
    EXPECT_EQ(GetCompanyIdOfPath(tree, u"121"), 2);
    // The root belongs to no company, hence 0.
    EXPECT_EQ(GetCompanyIdOfPath(tree, u"1"), 0);
}

TEST(WorkerChoice, TheBranchsAccountsByNameAndOnlyWorkersCount)
{
    SiteServerData data;
    Firm(data);
    std::vector<QString> names;
    for (const WorkerRow* worker : CollectTeamWorkers(SortWorkersByName(data.workers, data.teams), {6}))
        names.push_back(worker->name);
    EXPECT_EQ(names, (std::vector<QString>{u"Lead"_s, u"mem01"_s, u"partner"_s, u"super"_s}));
    names.clear();
    // The accounts outside the teams are the company's own.
    for (const WorkerRow* worker : CollectTeamWorkers(SortWorkersByName(data.workers, data.teams), {1000}))
        names.push_back(worker->name);
    EXPECT_EQ(names, (std::vector<QString>{u"boss"_s, u"mgr01"_s}));
    const auto choosable = [&](int id) { return IsChoosableWorker(*data.workers.Find(id)); };
    EXPECT_TRUE(choosable(10));
    EXPECT_TRUE(choosable(12)) << "a manager who also works";
    EXPECT_TRUE(choosable(13));
    EXPECT_FALSE(choosable(11));
    EXPECT_FALSE(choosable(14)) << "a supervisor";
    EXPECT_FALSE(choosable(15)) << "a partner";
    EXPECT_FALSE(IsChoosableWorker(TestAccount(16, 5, 6, u"guest"_s)));
}

} // namespace
} // namespace kestrane
