/*
 * Checks the rules behind the administration lists: floor codes, work state names, member
 * categories, guest permissions, team numbers, accounts, customer companies and the site's totals.
 * The tests fill rows by hand and need no server. Account kinds recur throughout: the last two
 * digits give the kind, while the sign and the hundreds carry more, so code compares the kind and
 * keeps the rest. SiteServerData joins companies, teams and workers, and what it answers depends
 * on the user set in it.
 */
#include "server/admin_rows.h"
#include "server/site_row.h"
#include "server/site_server_data.h"
#include "server/work_state.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(FloorCode, FloorsFromMinusEightToSeventyHaveACharacterAndOthersKeepTheirNumber)
{
    struct Case {
        int floor;
        QString character;
        int number;
    };
    // Within the range the character is the floor counted from the digit 0: -8 gives the sign
    // eight before it and 70 the letter v. Outside it, ~ says that the number holds the floor.
    const Case cases[] = {{1, u"1"_s, 0},  {0, u"0"_s, 0},   {-8, u"("_s, 0},
                          {70, u"v"_s, 0}, {71, u"~"_s, 71}, {-9, u"~"_s, -9}};
    for (const Case& each : cases) {
        // The key starts with number 5 to show that a floor with its own character sets the number
        // to 0.
        FloorKey key{u"1A11"_s, 5};
        AppendFloorCode(key, each.floor);
        EXPECT_EQ(key.text, u"1A11"_s + each.character) << each.floor;
        EXPECT_EQ(key.number, each.number) << each.floor;
    }
}

TEST(WorkStates, FilterNamesAndStateNamesInBothForms)
{
    const QStringList filters = {u"작업완료 이상"_s, u"검수확인 이상"_s, u"가공요청 이상"_s, u"작업완료"_s,
                                 u"검수확인"_s,      u"가공요청"_s,      u"입고완료"_s};
    // The filter type is an index from 0 to 6; beyond either end the name is empty.
    for (int type = 0; type < filters.size(); ++type)
        EXPECT_EQ(GetWorkStateFilterName(type), filters[type]);
    EXPECT_EQ(GetWorkStateFilterName(7), QString());
    EXPECT_EQ(GetWorkStateFilterName(-1), QString());

    // True asks for the Korean form and false for the English one. State 9 has the same name in
    // both.
    EXPECT_EQ(GetWorkStateName(7, true), u"가공요청"_s);
    EXPECT_EQ(GetWorkStateName(7, false), u"Ordered"_s);
    EXPECT_EQ(GetWorkStateName(9, true), u"Reference"_s);
    EXPECT_EQ(GetWorkStateName(9, false), u"Reference"_s);
    EXPECT_EQ(GetWorkStateName(-1, true), u"반려"_s);
    EXPECT_EQ(GetWorkStateName(27, false), u"ProcessEnd"_s);
    EXPECT_EQ(GetWorkStateName(10, true), QString());
    EXPECT_EQ(GetWorkStateName(103, true), QString()) << "a caller takes the state modulo 100 first";
}

TEST(MemberParts, PositionsNameTheKindsOfTheCategoryList)
{
    const MemberKind kinds[] = {
        MemberKind::Mat,  MemberKind::Column, MemberKind::Wall, MemberKind::Girder,
        MemberKind::Slab, MemberKind::Stair,  MemberKind::Pit,  MemberKind::TowerCraneFooting,
        MemberKind::Any};
    // Positions count from 1, so the table is read one lower; 0 and 10 lie outside and give None.
    for (int position = 1; position <= 9; ++position)
        EXPECT_EQ(GetMemberKindOfCategory(position), kinds[position - 1]);
    EXPECT_EQ(GetMemberKindOfCategory(0), MemberKind::None);
    EXPECT_EQ(GetMemberKindOfCategory(10), MemberKind::None);
}

TEST(GuestPermissions, OneWriterOfDeliveryInspectionAndTotal)
{
    WorkerRow guest;
    guest.kind = 5;
    // The arguments fill the text from the right: the first sets the last digit, 1 for yes and 2
    // for no, the second the middle digit and the third the first digit. So 1, 1, 0 becomes 011,
    // and three zeros become 002.
    SetGuestPermissions(guest, 1, 1, 0);
    EXPECT_EQ(guest.reserve, u"011"_s);
    EXPECT_EQ(guest.permission, u"011"_s);
    SetGuestPermissions(guest, 0, 0, 0);
    EXPECT_EQ(guest.reserve, u"002"_s);

    // -1 keeps what the old text has, read padded on the left.
    struct Case {
        QString old;
        QString padded;
    };
    // A text longer than three characters is not cut but dropped, so 1234 reads as 000, the same
    // as an empty one.
    const Case cases[] = {{u"1"_s, u"001"_s},
                          {u"12"_s, u"012"_s},
                          {u"112"_s, u"112"_s},
                          {QString(), u"000"_s},
                          {u"1234"_s, u"000"_s}};
    for (const Case& each : cases) {
        guest.reserve = each.old;
        EXPECT_EQ(GetGuestPermissionText(guest), each.padded) << each.old.toStdString();
        // Keeping all three still writes the text anew, which brings a short or overlong one to
        // three digits.
        SetGuestPermissions(guest, kKeepPermission, kKeepPermission, kKeepPermission);
        EXPECT_EQ(guest.reserve, each.padded) << each.old.toStdString();
    }
    guest.reserve = u"112"_s;
    // From 112 the middle 1 is kept, the last digit turns from 2 to 1 and the first from 1 to 0.
    SetGuestPermissions(guest, 1, kKeepPermission, 0);
    EXPECT_EQ(guest.reserve, u"011"_s);
}

TEST(Teams, NumbersRunFromCTimesTenLessNineAndAreFoundAcrossAllTeams)
{
    TeamList teams;
    EXPECT_EQ(NextFreeTeamNumber(teams, 1), 1);
    // Company 2 starts at 2 * 10 - 9 = 11.
    EXPECT_EQ(NextFreeTeamNumber(teams, 2), 11);
    for (int num = 1; num <= 9; ++num)
        teams.push_back({.id = num, .num = num, .companyId = 1, .reserve = {}});
    EXPECT_EQ(NextFreeTeamNumber(teams, 1), 10) << "all nine taken: the number reaches the next company's";
    // Removes number 5; the lowest gap is filled before a higher number is given.
    teams.erase(teams.begin() + 4);
    EXPECT_EQ(NextFreeTeamNumber(teams, 1), 5);
    // A number that a row of another company holds blocks it as well.
    teams.push_back({.id = 20, .num = 11, .companyId = 3, .reserve = {}});
    EXPECT_EQ(NextFreeTeamNumber(teams, 2), 12);

    QStringList names;
    // Eight teams of company 1 are left, and the row of company 3 makes nine.
    EXPECT_EQ(teams.GetNames(names), 9);
    EXPECT_EQ(names.front(), u"1 팀"_s);
    EXPECT_EQ(names.back(), u"1 팀"_s) << "NUM 11 is team 1 of its company";
}

TEST(Accounts, KindsAndTheirSignsAndTheListsSelections)
{
    // Only the kind is replaced: -100 as leader becomes -101, and 202 as member becomes 200.
    EXPECT_EQ(ReplaceUserKind(-100, UserKind::Leader), -101) << "a confined account stays confined";
    EXPECT_EQ(ReplaceUserKind(202, UserKind::Member), 200);
    EXPECT_EQ(ReplaceUserKind(0, UserKind::Manager), 2);
    EXPECT_EQ(GetUserKind(-101), UserKind::Leader);

    WorkerList list;
    const auto add = [&](int id, int num, int team, int company, const QString& name) {
        WorkerRow row;
        row.id = id;
        row.kind = num;
        row.teamId = team;
        row.companyId = company;
        row.name = name;
        row.loginId = name.toLower();
        list.push_back(row);
    };
    add(1, 0, 7, 1, u"Kim"_s);
    // A manager counts as a worker only with this team; the one with team 0 below has the same
    // kind but does not.
    add(2, 2, kManagerWorkerTeam, 1, u"lee"_s);
    add(3, 2, 0, 1, u"Park"_s);
    add(4, 6, 0, 1, u"Partner"_s);
    add(5, 6, 0, 2, u"Other"_s);
    add(6, 5, 9, 1, u"Guest"_s);
    EXPECT_TRUE(IsWorkerAccount(list[0]));
    EXPECT_TRUE(IsWorkerAccount(list[1]));
    EXPECT_FALSE(IsWorkerAccount(list[2]));
    // Company 0 takes the partners of all companies, while 1 leaves out the one of company 2.
    EXPECT_EQ(list.SelectPartners(0).size(), 2u);
    ASSERT_EQ(list.SelectPartners(1).size(), 1u);
    EXPECT_EQ(list.SelectPartners(1).front()->id, 4);
    // For a guest the team field is what the site number is compared with. Team 7 belongs to a
    // member, so it gives none.
    ASSERT_EQ(list.SelectSiteGuests(9).size(), 1u);
    EXPECT_TRUE(list.SelectSiteGuests(7).empty()) << "only guests count";
    // -1 leaves a condition open, and the text search ignores case. The first argument is the
    // row's id: 3 finds one account although no row has company 3.
    EXPECT_EQ(list.SelectWorkers(-1, 7, {}).size(), 1u);
    ASSERT_EQ(list.SelectWorkers(-1, -1, u"LEE"_s).size(), 1u);
    EXPECT_EQ(list.SelectWorkers(-1, -1, u"PARK"_s).front()->id, 3);
    EXPECT_EQ(list.SelectWorkers(3, -1, {}).size(), 1u);

    WorkerList sorted;
    // The order ignores case, so lee comes between Kim and Other and not after the capitals.
    for (const WorkerRow& row : list)
        sorted.InsertSorted(row, false);
    QStringList order;
    for (const WorkerRow& row : sorted)
        order << row.name;
    EXPECT_EQ(order, (QStringList{u"Guest"_s, u"Kim"_s, u"lee"_s, u"Other"_s, u"Park"_s, u"Partner"_s}));
    EXPECT_TRUE(sorted.Remove(3));
    EXPECT_FALSE(sorted.Remove(3));
}

TEST(CustomerCompanies, SortedInsertAndExactNames)
{
    CustomerCompanyList list;
    // With true the row goes to its place by name and the index of that place is returned; with
    // false it is appended whatever its name. So C goes to 2, between B and D, and the second A to
    // 4.
    list.Insert({.id = 1, .companyId = 1, .name = u"B건설"_s, .reserve = {}}, true);
    list.Insert({.id = 2, .companyId = 1, .name = u"D건설"_s, .reserve = {}}, true);
    EXPECT_EQ(list.Insert({.id = 3, .companyId = 1, .name = u"A건설"_s, .reserve = {}}, true), 0);
    EXPECT_EQ(list.Insert({.id = 4, .companyId = 1, .name = u"C건설"_s, .reserve = {}}, true), 2);
    EXPECT_EQ(list.Insert({.id = 5, .companyId = 1, .name = u"A건설"_s, .reserve = {}}, false), 4);
    // Two rows may share a name, so the search returns a list. Unlike the worker search it
    // respects case.
    EXPECT_EQ(list.FindByName(u"A건설"_s).size(), 2u);
    EXPECT_TRUE(list.FindByName(u"a건설"_s).empty());
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(5));
}

TEST(SiteLists, KindTextsCountsAndTheDiskFigures)
{
    SiteServerData data;
    // Kind 4 is the operator, who belongs to no single company; the checks below depend on it
    // until the user is changed.
    data.user.kind = 4;
    data.companies.push_back({.id = 1,
                              .name = u"C1"_s,
                              .projectLimit = 10,
                              .userLimit = 0,
                              .teamLimit = 10,
                              .diskQuotaMB = 20480,
                              .usedHundredthsMB = 153600,
                              .logoTime = 0,
                              .reserve = {},
                              .ext = 0});
    data.companies.push_back({.id = 2,
                              .name = u"C2"_s,
                              .projectLimit = 10,
                              .userLimit = 0,
                              .teamLimit = 10,
                              .diskQuotaMB = 1024,
                              .usedHundredthsMB = 204800,
                              .logoTime = 0,
                              .reserve = {},
                              .ext = 0});
    // The id and the number differ on purpose: the member refers to id 5, while the shown name 1 팀
    // comes from number 1.
    data.teams.push_back({.id = 5, .num = 1, .companyId = 1, .reserve = {}});
    WorkerRow member;
    member.id = 10;
    member.teamId = 5;
    member.companyId = 1;
    // Copied from the member, so both have company 1 and differ in id, kind and team.
    WorkerRow manager = member;
    manager.id = 11;
    manager.kind = 2;
    manager.teamId = 0;
    data.workers = {};
    data.workers.push_back(member);
    data.workers.push_back(manager);
    EXPECT_EQ(data.GetWorkerKindText(member), u"팀원  (1 팀)"_s);
    EXPECT_EQ(data.GetWorkerKindText(manager), u"관리자  (C1)"_s) << "an operator sees the manager's company";
    WorkerRow partner = member;
    partner.kind = static_cast<int>(UserKind::Subcontractor);
    EXPECT_EQ(data.GetWorkerKindText(partner), u"협력사"_s) << "no guest";
    partner.kind = static_cast<int>(UserKind::Guest);
    EXPECT_EQ(data.GetWorkerKindText(partner), u"Guest"_s);
    EXPECT_EQ(data.CountWorkers(1), 1) << "a manager without TEAM_ID -999 is no worker";
    // Company 0 counts the workers of all companies.
    EXPECT_EQ(data.CountWorkers(0), 1);
    // The stored figure is in hundredths of a megabyte: 153600 / 100 = 1536.
    EXPECT_EQ(data.GetUsedMB(1, false), 1536);
    EXPECT_EQ(data.GetFreeMB(1), 20480 - 1536);
    EXPECT_EQ(data.GetUsedMB(2, false), 2048);
    // 2048 used of 1024 would be negative, so the free space stops at 0.
    EXPECT_EQ(data.GetFreeMB(2), 0) << "beyond the quota";
    // No company has id 3, and the answer is 0 instead of a failure.
    EXPECT_EQ(data.GetFreeMB(3), 0);
    EXPECT_EQ(data.GetUsedMB(0, false), 0) << "an operator has no current company";
    // One argument is a lower bound, which kind 4 meets. With two, as in 0 and 1 below, the kind
    // must lie between them.
    EXPECT_TRUE(data.UserKindIs(1));

    // From here a manager of company 1 looks at the same data, so the company name is left out of
    // the manager's text.
    data.user.kind = 2;
    data.user.companyId = 1;
    data.currentCompanyId = 1;
    EXPECT_EQ(data.GetWorkerKindText(manager), u"관리자"_s);
    EXPECT_TRUE(data.UserKindIs(2));
    EXPECT_FALSE(data.UserKindIs(0, 1));
    EXPECT_TRUE(data.CanEdit());
    // The minus confines the account: a member at -100 may not edit, but a manager at -102 still
    // may.
    data.user.kind = -100;
    EXPECT_FALSE(data.CanEdit());
    data.user.kind = -102;
    EXPECT_TRUE(data.CanEdit()) << "only confined members and leaders";
}

} // namespace
} // namespace kestrane
