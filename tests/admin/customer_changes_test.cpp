/*
 * Adds, renames, notes, filters and deletes customer companies through a logged-in manager against
 * a running server. After the changes both sides are compared: the manager's list in memory and
 * the row read back from the server. At the end the server is stopped, to show that a failed
 * request leaves the list as it was.
 */
#include "admin/customer_changes.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

// Keeps the list's own order, so that comparing the names checks the sorting too.
QStringList Names(const SiteServerData& data)
{
    QStringList names;
    for (const CustomerCompanyRow& row : data.customerCompanies)
        names << row.name;
    return names;
}

using test::ServerProgram;

TEST_F(ServerProgram, CustomerCompaniesAreAddedInNameOrderRenamedAndDeletedOnlyOnceTheServerTookThem)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    ASSERT_TRUE(manager->LoadAdminLists());
    // The later comparisons name the whole list, so it has to start empty.
    ASSERT_TRUE(manager->customerCompanies.empty());

    // B goes in before A, so the order expected below cannot come from appending. A success holds
    // the new row's ID, a refusal its reason.
    const auto b = AddCustomer(*manager, u"B건설"_s);
    ASSERT_TRUE(std::holds_alternative<int>(b));
    ASSERT_TRUE(std::holds_alternative<int>(AddCustomer(*manager, u"A건설"_s)));
    const auto c = AddCustomer(*manager, u"c"_s);
    ASSERT_TRUE(std::holds_alternative<int>(c));
    EXPECT_EQ(Names(*manager), (QStringList{u"A건설"_s, u"B건설"_s, u"c"_s}));
    EXPECT_EQ(AddCustomer(*manager, u"A건설"_s),
              (std::variant<int, CustomerRefusal>(CustomerRefusal::Duplicate)));
    // The limit is 30 characters: 31 are refused, 30 are taken.
    EXPECT_EQ(AddCustomer(*manager, QString(31, u'x')),
              (std::variant<int, CustomerRefusal>(CustomerRefusal::TooLong)));
    EXPECT_TRUE(std::holds_alternative<int>(AddCustomer(*manager, QString(30, u'x'))));
    EXPECT_EQ(AddCustomer(*manager, {}), (std::variant<int, CustomerRefusal>(CustomerRefusal::Empty)));

    // Another's name is refused, its own is kept; the server has what the list has.
    const int bId = std::get<int>(b);
    // A Message means the name was refused; a bool tells whether the server took the change.
    // Keeping its own name is no duplicate.
    EXPECT_EQ(RenameCustomer(*manager, bId, u"A건설"_s),
              (std::variant<bool, Message>(Message::DuplicateItem)));
    EXPECT_EQ(RenameCustomer(*manager, bId, u"B건설"_s), (std::variant<bool, Message>(true)));
    EXPECT_EQ(RenameCustomer(*manager, bId, u"BB"_s), (std::variant<bool, Message>(true)));
    ASSERT_TRUE(SetCustomerNote(*manager, bId, u"note"_s));
    // Customer companies are rows of the team table: the note lies in RESERVE and the owning
    // company in SECT_ID.
    const std::optional<Row> stored = TeamTable(manager->Agent()).ReadById(bId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(RowText(*stored, u"NAME"), u"BB"_s);
    EXPECT_EQ(RowText(*stored, u"RESERVE"), u"note"_s);
    EXPECT_EQ(RowInteger(*stored, u"SECT_ID"), company_);

    // The filter is case-sensitive.
    QStringList filtered;
    for (const CustomerCompanyRow* row : FilterCustomers(manager->customerCompanies, u"A"_s))
        filtered << row->name;
    EXPECT_EQ(filtered, (QStringList{u"A건설"_s}));
    // An empty filter lets every row through.
    EXPECT_EQ(FilterCustomers(manager->customerCompanies, {}).size(), manager->customerCompanies.size());

    ASSERT_TRUE(DeleteCustomer(*manager, std::get<int>(c)));
    EXPECT_FALSE(Names(*manager).contains(u"c"_s));
    EXPECT_FALSE(TeamTable(manager->Agent()).ReadById(std::get<int>(c)).has_value());

    // With the server gone nothing changes.
    Stop();
    const auto before = Names(*manager);
    // "D" and "E" are new, short names that no check on the list refuses, so the failure can only
    // come from the server. The rename then gives false, not a Message.
    EXPECT_EQ(AddCustomer(*manager, u"D"_s),
              (std::variant<int, CustomerRefusal>(CustomerRefusal::ServerFailed)));
    EXPECT_EQ(RenameCustomer(*manager, bId, u"E"_s), (std::variant<bool, Message>(false)));
    EXPECT_FALSE(DeleteCustomer(*manager, bId));
    EXPECT_EQ(Names(*manager), before);
}

} // namespace
} // namespace kestrane
