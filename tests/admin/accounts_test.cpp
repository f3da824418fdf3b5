/*
 * Checks what is derived from account rows: partner rights, type names, notes and the list behind
 * a tree selection. The rows are built by hand, so no server takes part.
 */
#include "admin/accounts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(AccountTexts, PartnerRightsReadThePaddedTextAndCountTheConfirmationsOnlyWithTheTotal)
{
    struct Case {
        QString reserve;
        PartnerRights shown;
    };
    // The stored digits stand, from the left, for delivery, inspection and total, the reverse of
    // the order in the struct. Shorter texts are filled with zeros on the left. Only a last digit
    // of 1 turns the total on; without it the other two read as off, whatever is stored.
    const Case cases[] = {
        {u"1"_s, {.total = true}},                       // "001"
        {u"12"_s, {}},                                   // "012": total off hides the inspection
        {u"112"_s, {}},                                  // both confirmations stored, total off
        {u""_s, {}},                                     // "000"
        {u"1111"_s, {}},                                 // too long: "000"
        {u"011"_s, {.total = true, .inspection = true}}, // delivery off
        {u"111"_s, {.total = true, .inspection = true, .delivery = true}},
    };
    for (const Case& c : cases) {
        WorkerRow worker;
        worker.reserve = c.reserve;
        const PartnerRights rights = ReadPartnerRights(worker);
        EXPECT_EQ(rights.total, c.shown.total) << c.reserve.toStdString();
        EXPECT_EQ(rights.inspection, c.shown.inspection) << c.reserve.toStdString();
        EXPECT_EQ(rights.delivery, c.shown.delivery) << c.reserve.toStdString();
    }
    // What the dialog writes reads back as it was checked.
    WorkerRow written;
    // The arguments run total, inspection, delivery, and so come out reversed in the text. A total
    // that is off is written as 2, not 0, and the inspection digit beside it is kept though
    // reading hides it.
    SetGuestPermissions(written, 1, 1, 0);
    EXPECT_EQ(written.reserve, u"011"_s);
    SetGuestPermissions(written, 0, 1, 0);
    EXPECT_EQ(written.reserve, u"012"_s);
    EXPECT_FALSE(ReadPartnerRights(written).inspection);
}

TEST(AccountTexts, PartnerTypesAndNotes)
{
    EXPECT_EQ(GetPartnerTypeText(u"1"_s), u"시공사"_s);
    EXPECT_EQ(GetPartnerTypeText(u"2"_s), u"골조, 공사반장"_s);
    EXPECT_EQ(GetPartnerTypeText(u"3"_s), u"가공장"_s);
    EXPECT_EQ(GetPartnerTypeText(u"7"_s), u"가공장"_s) << "any other number";
    EXPECT_EQ(GetPartnerTypeText(u""_s), u"가공장"_s);

    WorkerRow worker;
    // The note ends at the first caret. A subcontractor's note comes from the e-mail field
    // instead, even while the reserve field still holds a text.
    worker.reserve = u"note^hidden^more"_s;
    EXPECT_EQ(GetAccountNoteText(worker), u"note"_s);
    worker.reserve = u"whole note"_s;
    EXPECT_EQ(GetAccountNoteText(worker), u"whole note"_s);
    worker.kind = static_cast<int>(UserKind::Subcontractor);
    worker.email = u"partner note"_s;
    EXPECT_EQ(GetAccountNoteText(worker), u"partner note"_s);
}

TEST(AccountTexts, TheAccountsOfATreeSelectionComeByTeamKeyInListOrderWithTheCompanysManagers)
{
    SiteServerData data;
    const auto add = [&](int id, UserKind kind, int team, int company) {
        WorkerRow worker;
        worker.id = id;
        worker.kind = static_cast<int>(kind);
        worker.teamId = team;
        worker.companyId = company;
        data.workers.push_back(worker);
    };
    add(1, UserKind::Member, 20, 1);
    add(2, UserKind::Manager, 0, 1);
    add(3, UserKind::Leader, 10, 1);
    add(4, UserKind::Member, 10, 1);
    add(5, UserKind::Subcontractor, 10, 1);
    add(6, UserKind::Member, 10, 2);
    add(7, UserKind::Manager, kManagerWorkerTeam, 2);
    const auto ids = [](const std::vector<const WorkerRow*>& rows) {
        std::vector<int> out;
        for (const WorkerRow* row : rows)
            out.push_back(row->id);
        return out;
    };
    // Teams come in the order of the keys, and within a team in list order: 3, 4, 6 of team 10,
    // then 1 of team 20. Subcontractor 5 is left out, and manager 2 of the selected company closes
    // the list.
    EXPECT_EQ(ids(CollectTeamAccounts(data, {10, 20}, 1)), (std::vector<int>{3, 4, 6, 1, 2}));
    // Company 0 brings no managers.
    EXPECT_EQ(ids(CollectTeamAccounts(data, {20}, 0)), (std::vector<int>{1}));
    data.currentCompanyId = 1;
    // With a current company set, account 6 of company 2 drops out of team 10, while manager 7
    // still comes with the selected company 2.
    EXPECT_EQ(ids(CollectTeamAccounts(data, {10}, 2)), (std::vector<int>{3, 4, 7}));
    // Confined to his team, a member is shown that team alone with its company selected.
    data.user.kind = -100;
    data.user.teamId = 10;
    // Manager 2 is missing here, though company 1 is selected as in the first case.
    EXPECT_EQ(ids(CollectTeamAccounts(data, {10}, 1)), (std::vector<int>{3, 4}));
}

} // namespace
} // namespace kestrane
