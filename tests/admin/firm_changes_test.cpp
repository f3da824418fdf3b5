/*
 * Changes companies and teams and reads the logs against a running server, as administrator,
 * manager and member. A change comes in two parts: a Check function says whether to ask, refuse or
 * do nothing, and a separate call then carries it out. The client's lists must follow only what
 * the server accepted, so the tests compare them with rows read back and, after a restart, with a
 * fresh login.
 */
#include "admin/firm_changes.h"
#include "admin/log_rows.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

using test::ServerProgram;

// Gives -1 for a refusal, which no expected number equals, so a refused team fails the comparison
// without throwing.
int NumOf(const std::variant<TeamRow, Message>& added)
{
    return std::holds_alternative<TeamRow>(added) ? std::get<TeamRow>(added).num : -1;
}

TEST_F(ServerProgram, CompaniesAndTeamsAreNumberedAndMirroredOnlyWhatTheServerTook)
{
    ASSERT_TRUE(admin_->ReloadUserData()) << "the lists of the firm as it is now";
    // Both limits start at 10; only the name and the quota are filled in, and the stored row must
    // still show the 10 projects.
    CompanyRow company = MakeNewCompany();
    EXPECT_EQ(company.projectLimit, 10);
    EXPECT_EQ(company.teamLimit, 10);
    company.name = u"C2"_s;
    company.diskQuotaMB = 20480;
    const std::optional<int> c2 = AddCompany(*admin_, company);
    ASSERT_TRUE(c2.has_value());
    const std::optional<Row> stored = CompanyTable(admin_->Agent()).ReadById(*c2);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(RowInteger(*stored, u"FDISK_MB"), 20480);
    EXPECT_EQ(RowInteger(*stored, u"PRJ_NUM"), 10);
    EXPECT_EQ(admin_->companies.back().id, *c2);

    // A second company's teams start at its ID × 10 − 9.
    EXPECT_EQ(CheckAddTeam(*admin_, *c2, true).step, ChangeCheck::Step::Ask);
    // Company 2 would start at 11 and company 3 at 21, so nine teams of one company do not reach
    // the numbers of the next.
    EXPECT_EQ(NumOf(AddTeam(*admin_, *c2)), *c2 * 10 - 9);
    // C1 holds NUM 1: the next is 2, up to 9, then message 80.
    for (int num = 2; num <= 9; ++num)
        EXPECT_EQ(NumOf(AddTeam(*admin_, static_cast<int>(company_))), num);
    // The loop brought the company from one team to nine. Another is refused even though the last
    // argument allows it.
    const ChangeCheck full = CheckAddTeam(*admin_, static_cast<int>(company_), true);
    EXPECT_EQ(full.step, ChangeCheck::Step::Refuse);
    EXPECT_EQ(full.message, Message::ItemLimitExceeded);

    // The team with mem01 stays; an empty one goes after the question.
    const ChangeCheck occupied = CheckDeleteTeam(*admin_, static_cast<int>(team_));
    EXPECT_EQ(occupied.step, ChangeCheck::Step::Refuse);
    EXPECT_EQ(occupied.message, Message::CannotDeleteWithItems);
    const int empty = admin_->teams.back().id;
    // Ask has changed nothing yet. The deletion is DeleteTeam's, and it must clear both the list
    // and the server's table.
    EXPECT_EQ(CheckDeleteTeam(*admin_, empty).step, ChangeCheck::Step::Ask);
    ASSERT_TRUE(DeleteTeam(*admin_, empty));
    EXPECT_EQ(admin_->teams.Find(empty), nullptr);
    EXPECT_FALSE(SectorNumTable(admin_->Agent()).ReadById(empty).has_value());
    EXPECT_EQ(CheckDeleteTeam(*admin_, empty).step, ChangeCheck::Step::Nothing) << "gone from the server";

    // A company with teams is left alone without a word; one with accounts is refused.
    EXPECT_EQ(CheckDeleteCompany(*admin_, *c2, true).step, ChangeCheck::Step::Nothing);
    EXPECT_EQ(CheckDeleteCompany(*admin_, static_cast<int>(company_), false).message,
              Message::CannotDeleteWithItems);

    // An edit that the server refuses leaves the list as it was.
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    // A copy, so the edit below does not touch the list. The name found there afterwards shows
    // what UpdateCompany did.
    CompanyRow renamed = *manager->FindCompany(static_cast<int>(company_));
    renamed.name = u"Mine"_s;
    EXPECT_FALSE(UpdateCompany(*manager, renamed)) << "companies are the operators'";
    EXPECT_EQ(manager->FindCompany(static_cast<int>(company_))->name, u"C1"_s);
    // The deletion above brought the company back to eight teams, so there is room again. Only the
    // last argument differs in the next call, and it alone turns the answer into a refusal.
    EXPECT_EQ(CheckAddTeam(*manager, static_cast<int>(company_), true).step, ChangeCheck::Step::Ask);
    EXPECT_EQ(CheckAddTeam(*manager, static_cast<int>(company_), false).message, Message::ItemLimitExceeded)
        << "the core allows no further team";

    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    // The member's rights are what refuses here, since the manager gets Ask for the same company
    // and argument.
    EXPECT_EQ(CheckAddTeam(*member, static_cast<int>(company_), true).message, Message::AdministratorNeeded);
    EXPECT_EQ(CheckDeleteTeam(*member, static_cast<int>(team_)).message, Message::AdministratorNeeded);

    // After a restart of the server the next login reads the same firm.
    const std::size_t companies = admin_->companies.size();
    const std::size_t teams = admin_->teams.size();
    member->RecordLogin(0);
    manager->RecordLogin(0);
    admin_->RecordLogin(0);
    Stop();
    // The new server's port is stored before the next client is made.
    port_ = Start();
    ASSERT_GT(port_, 0);
    // A new client has no lists from before, so the counts must come from what the server kept.
    const auto again = MakeSiteData();
    ASSERT_EQ(again->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
    EXPECT_EQ(again->companies.size(), companies);
    EXPECT_EQ(again->teams.size(), teams);
    EXPECT_EQ(again->teams.OfCompany(*c2).front()->num, *c2 * 10 - 9);
}

TEST_F(ServerProgram, TheLogViewerReadsADaysLoginsAndTheDrawingWorkWithTheirNames)
{
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    member->RecordLogin(0);
    // Taken after the login and so possibly later than it. The period from now to now finds the
    // login because it is widened to the whole day.
    const UnixTime now = CurrentTime();

    std::optional<std::vector<LogRow>> logins = ReadLoginLog(*admin_, static_cast<int>(mem01_), now, now);
    ASSERT_TRUE(logins.has_value());
    ASSERT_EQ(logins->size(), 1u) << "a start equal to the end covers that day";
    EXPECT_EQ(logins->front().cells[0], FormatTimeText(now, TimeFormat::Date));
    // The expected text is built from the cell itself: what stands between the brackets is put
    // back in. That checks the address and the brackets and leaves the text inside them open.
    EXPECT_EQ(logins->front().cells[1],
              u"127.0.0.1 (%1)"_s.arg(logins->front().cells[1].section(u'(', 1).chopped(1)));
    // A period without logins gives an empty list, not a missing one; a missing one means that the
    // read failed.
    EXPECT_EQ(ReadLoginLog(*admin_, static_cast<int>(mem01_), now - 3 * 86400, now - 2 * 86400)->size(), 0u);
    EXPECT_EQ(ReadLoginLog(*admin_, static_cast<int>(mem01_), 0, 0)->size(), 1u)
        << "an open period reads all";

    EXPECT_FALSE(logins->front().refused);

    // Wrong passwords and the lock that the tenth begins stand apart from the logins, their times said so.
    constexpr int kTriesToLock = 10;
    constexpr qint64 kPastAnyWait = 61;
    for (int attempt = 0; attempt < kTriesToLock; ++attempt) {
        // The clock is moved past the wait that earlier failures may impose, so each try is judged
        // as a wrong password and counts towards the lock.
        MoveServerClock(kPastAnyWait);
        EXPECT_NE(MakeSiteData()->LogIn(u"mem01"_s, u"wrong99"_s), std::nullopt);
    }
    const std::optional<std::vector<LogRow>> all = ReadLoginLog(*admin_, static_cast<int>(mem01_), 0, 0);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u + kTriesToLock) << "the login, each wrong password and the lock";
    // Rows run from the oldest: 0 is the login, 1 to 10 are the wrong passwords and 11 is the
    // lock.
    EXPECT_TRUE((*all)[1].refused);
    EXPECT_EQ((*all)[1].cells[2], u"로그인 실패"_s);
    EXPECT_EQ((*all)[1].cells[3], QString());
    EXPECT_EQ(all->back().cells[2], u"로그인 잠김"_s);
    EXPECT_TRUE(all->back().refused);

    // The note goes to the login's row by its ID and shows only in a new read, in the fifth cell.
    ASSERT_TRUE(WriteLoginNote(*admin_, logins->front().id, u"야간 작업"_s));
    logins = ReadLoginLog(*admin_, static_cast<int>(mem01_), 0, 0);
    EXPECT_EQ(logins->front().cells[4], u"야간 작업"_s);

    const PhpAgent& agent = admin_->Agent();
    const qint64 site = Insert(agent, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company_}});
    const qint64 drawing = Insert(agent, Table::Dwg, {{u"SITE_ID"_s, site}, {u"FILE_NAME"_s, u"D1.dxf"_s}});
    Insert(agent, Table::DwgLog,
           {{u"DWG_ID"_s, drawing}, {u"WORKER_ID"_s, mem01_}, {u"STIME"_s, double(now)}, {u"STATE"_s, 103}});
    Insert(agent, Table::DwgLog,
           {{u"DWG_ID"_s, drawing}, {u"WORKER_ID"_s, mem01_}, {u"STIME"_s, double(now)}, {u"STATE"_s, 7}});
    // The drawings come in one read for the log's range of them; one gone since leaves its cells empty.
    const qint64 gone = Insert(agent, Table::Dwg, {{u"SITE_ID"_s, site}, {u"FILE_NAME"_s, u"D2.dxf"_s}});
    const qint64 other = Insert(agent, Table::Dwg, {{u"SITE_ID"_s, site}, {u"FILE_NAME"_s, u"D3.dxf"_s}});
    for (const qint64 named : {other, gone})
        Insert(agent, Table::DwgLog,
               {{u"DWG_ID"_s, named}, {u"WORKER_ID"_s, mem01_}, {u"STIME"_s, double(now)}, {u"STATE"_s, 3}});
    ASSERT_TRUE(DwgTable(agent).Delete(gone));
    // The site was inserted straight into the table, past the lists of admin_, so they are loaded
    // before the log names it.
    ASSERT_TRUE(admin_->LoadSites(test::kServerWorkMode));
    const std::optional<std::vector<LogRow>> work =
        ReadDrawingWorkLog(*admin_, static_cast<int>(mem01_), 0, 0);
    ASSERT_TRUE(work.has_value());
    // Four logs were written, and deleting the drawing took one. D3, logged third, is therefore
    // row 2.
    ASSERT_EQ(work->size(), 3u) << "the gone drawing's log went with it";
    EXPECT_EQ(work->at(2).cells[3], u"D3.dxf"_s);
    EXPECT_EQ(work->at(0).cells[2], u"S1"_s);
    EXPECT_EQ(work->at(0).cells[3], u"D1.dxf"_s);
    // State 103 is state 3 with the mark; state 7 below has none.
    EXPECT_EQ(work->at(0).cells[4], u"*작업완료"_s);
    EXPECT_EQ(work->at(1).cells[4], u"가공요청"_s);

    Stop();
    // With the server stopped there is no list at all, so a failure cannot pass for an empty log.
    EXPECT_FALSE(ReadLoginLog(*admin_, static_cast<int>(mem01_), 0, 0).has_value());
}

} // namespace
} // namespace kestrane
