/*
 * Runs the site's server data against a real server program, once for each of the two kinds of
 * database. The tests insert rows through the administrator's agent, log in as a manager or member
 * and compare the lists that SiteServerData then holds: accounts and guests, drawings with their
 * bars, and customer companies. One test measures a firm's disk use and another sends customers
 * through a workbook. The order matters: the rows must exist before the login or load that reads
 * them.
 */
#include "server/customer_workbook.h"
#include "server/dwg_item.h"
#include "server/site_server_data.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "support/harness/paths.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

class SiteListsOnServer : public test::ServerProgramOnBoth {};

constexpr int kFiveMegabytes = 5 * 1024 * 1024;

TEST_P(SiteListsOnServer, ALoginReadsTheFirmsListsAndKeepsGuestsApart)
{
    const PhpAgent& agent = admin_->Agent();
    // A second company with a sector row of its own, so that the manager's login has foreign rows
    // to tell from those of his firm.
    const qint64 other = Insert(agent, Table::Company, {{u"NAME"_s, u"C2"_s}});
    Insert(agent, Table::Sector, {{u"NUM"_s, 11}, {u"SECT_ID"_s, other}});
    Insert(agent, Table::Team, {{u"NAME"_s, u"A건설"_s}, {u"SECT_ID"_s, company_}});
    const qint64 site = Insert(agent, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company_}});
    // The guest belongs to the site just inserted, and the check on deleting accounts below
    // depends on that.
    InsertGuest(u"guest7"_s, site);

    const auto data = MakeSiteData();
    ASSERT_EQ(data->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    EXPECT_EQ(data->currentCompanyId, company_);
    EXPECT_EQ(data->companies.size(), 2u) << "every company, as the tree shows them";
    EXPECT_EQ(data->teams.size(), 2u);
    ASSERT_EQ(data->customerCompanies.size(), 1u);
    EXPECT_EQ(data->customerCompanies.front().name, u"A건설"_s);
    ASSERT_EQ(data->guests.size(), 1u);
    EXPECT_EQ(data->guests.front().loginId, u"guest7"_s);
    EXPECT_EQ(data->workers.size(), 2u) << "the guest is not among the accounts";
    EXPECT_EQ(data->GetWorkerKindText(*data->workers.Find(static_cast<int>(mem01_))), u"팀원  (1 팀)"_s);

    // The sites are loaded separately from the login, and the two checks that need them come after
    // this.
    ASSERT_TRUE(data->LoadSites(test::kServerWorkMode));
    EXPECT_EQ(data->CountSites(0), 1);
    const WorkerRow& guest = data->guests.front();
    EXPECT_FALSE(data->CanDeleteAccount(guest)) << "its site exists";

    EXPECT_EQ(admin_->currentCompanyId, 0) << "an operator works on no company of his own";
}

TEST_P(SiteListsOnServer, AMeasurementIsStoredOnlyWhenTheServerHasItAndAFailureKeepsTheOldFigure)
{
    // The file goes into a folder under the company's ID, where the server counts it for that
    // firm: 5 MB, kept as 500 hundredths.
    ASSERT_TRUE(QDir().mkpath(FolderPath(u"files/%1/7"_s.arg(company_))));
    QFile file(FolderPath(u"files/%1/7/Building.dbf"_s.arg(company_)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kFiveMegabytes, 'x'));
    file.close();

    ASSERT_TRUE(admin_->LoadAdminLists());
    // Points into the administrator's list, so what GetUsedMB writes to the row is seen through it
    // without another look-up.
    CompanyRow* company = FindCompany(admin_->companies, static_cast<int>(company_));
    ASSERT_NE(company, nullptr);
    // An old figure of 1,536 MB, set in memory alone. It must give way to the measured 5 MB here.
    company->usedHundredthsMB = 153600;
    // Starts as true so that the call has to clear it.
    bool failed = true;
    EXPECT_EQ(admin_->GetUsedMB(company->id, true, &failed), 5);
    EXPECT_FALSE(failed);
    EXPECT_EQ(company->usedHundredthsMB, 500);
    // Reads the row from the server to show that the new figure was stored there and not just in
    // the list.
    const std::optional<Row> stored = CompanyTable(admin_->Agent()).ReadById(company_);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(RowInteger(*stored, u"USE_MB"), 500);

    Stop();
    // Nothing can be measured now, so the 5 comes from the figure kept before, and the failed flag
    // alone tells the caller that it was not measured again.
    EXPECT_EQ(admin_->GetUsedMB(company->id, true, &failed), 5);
    EXPECT_TRUE(failed) << "no server: the figure stays and the caller says so";
    EXPECT_EQ(company->usedHundredthsMB, 500);
}

TEST_P(SiteListsOnServer, TheSitesDrawingsComeWithTheirSizesAndBarsAndByState)
{
    const PhpAgent& agent = admin_->Agent();
    const qint64 site = Insert(agent, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company_}});
    // The class columns and the part make up the class key: 1A, 1, 1, 1, floor 2 and part 4 give
    // 1A11124. The first column may hold two characters, so the building key is the first five.
    const auto drawing = [&](const QString& name, int state, const QString& floorCode, const QString& part) {
        return Insert(agent, Table::Dwg,
                      {{u"SITE_ID"_s, site},
                       {u"CLASS_1"_s, u"1A"_s},
                       {u"CLASS_2"_s, u"1"_s},
                       {u"CLASS_3"_s, u"1"_s},
                       {u"CLASS_4"_s, u"1"_s},
                       {u"CLASS_5"_s, floorCode},
                       {u"STRUCT_ID"_s, part},
                       {u"FILE_NAME"_s, name},
                       {u"STATE"_s, state}});
    };
    const qint64 d1 = drawing(u"D1"_s, 7, u"2"_s, u"4"_s);
    const qint64 d2 = drawing(u"D2"_s, 8, u"2"_s, u"2"_s);
    drawing(u"D3"_s, 4, u"3"_s, u"4"_s);
    const UcBarSize d22{kGradeSD400, 22};
    // D1 gets a size total without bar rows and D2 a bar row without a size total. This keeps the
    // two sources apart: D1 shows totals that were stored, D2 totals that have to be counted.
    Insert(agent, Table::DwgSize,
           {{u"DWG_ID"_s, d1},
            {u"SITE_ID"_s, site},
            {u"BAR_SIZE"_s, PackBarSize(d22).value()},
            {u"KG"_s, 1234.0}});
    Insert(agent, Table::DwgRebar,
           {{u"DWG_ID"_s, d2},
            {u"SITE_ID"_s, site},
            {u"GROUP_NAME"_s, u"기둥"_s},
            {u"GROUP_CODE"_s, u"6"_s},
            {u"MARK"_s, u"C1"_s},
            {u"QTY"_s, 10},
            {u"LEN"_s, 3000.0},
            {u"WEIGHT"_s, 2000.0},
            {u"BAR_SIZE"_s, PackBarSize(d22).value()}});

    const auto data = MakeSiteData();
    ASSERT_EQ(data->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    std::vector<DwgItem> all;
    ASSERT_TRUE(data->LoadDrawings(static_cast<int>(site), SiteServerData::kAllDrawings, true, all));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front().fileName, u"D3"_s) << "newest first";
    // Newest first means D3, D2, D1, so the last is D1 and all[1] is D2.
    const DwgItem& first = all.back();
    EXPECT_EQ(first.GetClassKey(), u"1A11124"_s);
    EXPECT_EQ(first.GetClassKey().left(kBuildingKeyLength), u"1A111"_s);
    ASSERT_EQ(first.rebar.sizeTotals.GetCount(), 1);
    EXPECT_EQ(first.rebar.sizeTotals[0], d22);
    EXPECT_EQ(first.rebar.sizeTotals[0].spare, 1234);
    EXPECT_FALSE(first.HasRebarRows());
    EXPECT_TRUE(all[1].HasRebarRows());

    std::vector<DwgItem> delivered;
    // Of the states 7, 8 and 4, this filter keeps the 8 of D2. Bar rows are not asked for, so the
    // item comes without them.
    ASSERT_TRUE(data->LoadDrawings(static_cast<int>(site), SiteServerData::kDeliveredDrawings, false,
                                   delivered, true));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.front().id, d2);
    EXPECT_FALSE(delivered.front().HasRebarRows()) << "bar rows only when asked";
    // D2 has no size row on the server, so the 2000 checked below can come only from its bar's
    // weight.
    ASSERT_TRUE(delivered.front().LoadRebarRows(data->Agent(), true));
    ASSERT_EQ(delivered.front().rebar.groups.size(), 1u);
    EXPECT_EQ(delivered.front().rebar.groups.front().code, 6);
    EXPECT_EQ(delivered.front().rebar.sizeTotals[0].spare, 2000) << "the totals are counted again";

    ASSERT_TRUE(data->LoadSites(test::kServerWorkMode));
    // LoadSiteDrawings takes no site, so the current one has to be chosen first, from the sites
    // just loaded.
    ASSERT_TRUE(data->SetCurrentSite(data->FindSite(static_cast<int>(site))));
    ASSERT_TRUE(data->LoadSiteDrawings());
    std::vector<const DwgItem*> picked;
    // D1 in state 7 and D2 in state 8 are picked; D3 in state 4 is not.
    EXPECT_EQ(data->SelectDrawingsByState(picked, {7, 8}), 2);
    ASSERT_TRUE(data->LoadDrawingsOfSelection({u"1A111"_s, 3}));
    ASSERT_EQ(data->drawings.size(), 1u);
    EXPECT_EQ(data->drawings.front().fileName, u"D3"_s);
    // The stage is a work state: 7 finds D1, in a list kept apart from the selection's drawings.
    ASSERT_TRUE(data->LoadStageDrawings(7));
    ASSERT_EQ(data->stageDrawings.size(), 1u);
    EXPECT_EQ(data->stageDrawings.front().id, d1);
    // After this the drawings count as not loaded, and the selection's list is emptied too, so
    // that old rows are not taken for present ones.
    data->InvalidateDrawings();
    EXPECT_FALSE(data->AreDrawingsLoaded());
    EXPECT_TRUE(data->drawings.empty());
}

TEST_P(SiteListsOnServer, CustomerCompaniesGoToAWorkbookAndComeBackAppendedAfterTheServerTookThem)
{
    CustomerCompanyList list;
    list.Insert({.id = 1, .companyId = 1, .name = u"A건설"_s, .reserve = u"서울"_s}, true);
    list.Insert({.id = 2, .companyId = 1, .name = u"B토건"_s, .reserve = {}}, true);
    const QString path = FolderPath(kCustomerWorkbookName.toString());
    ASSERT_TRUE(ExportCustomerCompanies(list, path));
    // A separate library reads the workbook, so an error that the program's own writer and reader
    // shared would still show. The rows start at once without a heading, and an empty reserve has
    // to be an empty cell, which openpyxl gives as None.
    QProcess python;
    python.start(test::PythonPath(),
                 {u"-c"_s,
                  u"import sys, openpyxl\nb = openpyxl.load_workbook(sys.argv[1])\n"
                  u"print(b.sheetnames, [[c.value for c in r] for r in b['COMPANY'].iter_rows()])"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(python.readAll()).trimmed(),
              u"['COMPANY'] [['A건설', '서울'], ['B토건', None]]"_s);

    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    // This customer is put into the list in memory and never sent to the server. It tells the two
    // counts below apart: 1 + 2 = 3 in the list, but 2 rows on the server.
    manager->customerCompanies.Insert(
        {.id = 0, .companyId = static_cast<int>(company_), .name = u"Z상사"_s, .reserve = {}}, true);
    EXPECT_EQ(ImportCustomerCompanies(*manager, path), 3);
    ASSERT_EQ(manager->customerCompanies.size(), 3u);
    EXPECT_EQ(manager->customerCompanies[1].name, u"A건설"_s) << "appended at the end, not in name order";
    EXPECT_EQ(manager->customerCompanies[2].reserve, QString());
    // An imported customer gets its ID from the server, so an ID above 0 shows that the row was
    // taken there.
    EXPECT_GT(manager->customerCompanies[1].id, 0);
    const std::optional<RowList> stored = TeamTable(manager->Agent()).Select({});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->size(), 2u);

    // A confined member may not add: the server takes none, and the list stays.
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    // The kind is changed both in the member's own data and in his row on the server, since the
    // server judges by what it has stored.
    member->user.kind = -100;
    ASSERT_TRUE(admin_->Agent()
                    .SendTable(Table::Worker, TableOperation::Update, {{u"ID"_s, mem01_}, {u"NUM"_s, -100}})
                    .IsOk());
    const std::size_t before = member->customerCompanies.size();
    // A readable workbook whose rows are refused still gives a count, the unchanged size of the
    // list; a workbook that does not exist gives no value at all.
    EXPECT_EQ(ImportCustomerCompanies(*member, path), static_cast<int>(before));
    EXPECT_FALSE(ImportCustomerCompanies(*member, FolderPath(u"none.xlsx"_s)).has_value());
}

// The empty first argument leaves the suite without a prefix, and the name function labels each
// run by its database.
INSTANTIATE_TEST_SUITE_P(, SiteListsOnServer, test::kBothServerDatabases, test::ServerDatabaseName);

} // namespace
} // namespace kestrane
