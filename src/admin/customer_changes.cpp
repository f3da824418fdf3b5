#include "admin/customer_changes.h"

#include "server/table_record.h"

#include <algorithm>

namespace kestrane {

namespace {

CustomerCompanyRow* FindCustomer(CustomerCompanyList& list, int id)
{
    const auto found = std::ranges::find(list, id, &CustomerCompanyRow::id);
    return found == list.end() ? nullptr : &*found;
}

bool NameTaken(const CustomerCompanyList& list, const QString& name, int ownId)
{
    return std::ranges::any_of(
        list, [&](const CustomerCompanyRow& row) { return row.id != ownId && row.name == name; });
}

} // namespace

std::vector<const CustomerCompanyRow*> FilterCustomers(const CustomerCompanyList& list, const QString& filter)
{
    std::vector<const CustomerCompanyRow*> out;
    for (const CustomerCompanyRow& row : list)
        if (filter.isEmpty() || row.name.contains(filter, Qt::CaseSensitive))
            out.push_back(&row);
    return out;
}

std::variant<int, CustomerRefusal> AddCustomer(SiteServerData& data, const QString& name)
{
    if (name.isEmpty())
        return CustomerRefusal::Empty;
    if (name.size() > kMaxCustomerNameLength)
        return CustomerRefusal::TooLong;
    if (NameTaken(data.customerCompanies, name, 0))
        return CustomerRefusal::Duplicate;
    CustomerCompanyRow row{.id = 0, .companyId = data.user.companyId, .name = name, .reserve = {}};
    const std::optional<qint64> id = TeamTable(data.Agent()).Insert(WriteCustomerCompanyRow(row, false));
    if (!id)
        return CustomerRefusal::ServerFailed;
    row.id = static_cast<int>(*id);
    data.customerCompanies.Insert(row, true);
    return row.id;
}

std::variant<bool, Message> RenameCustomer(SiteServerData& data, int id, const QString& name)
{
    CustomerCompanyRow* row = FindCustomer(data.customerCompanies, id);
    if (!row)
        return false;
    if (NameTaken(data.customerCompanies, name, id))
        return Message::DuplicateItem;
    CustomerCompanyRow copy = *row;
    copy.name = name;
    if (!TeamTable(data.Agent()).Update(WriteCustomerCompanyRow(copy)))
        return false;
    *row = copy;
    return true;
}

bool SetCustomerNote(SiteServerData& data, int id, const QString& note)
{
    CustomerCompanyRow* row = FindCustomer(data.customerCompanies, id);
    if (!row)
        return false;
    CustomerCompanyRow copy = *row;
    copy.reserve = note;
    if (!TeamTable(data.Agent()).Update(WriteCustomerCompanyRow(copy)))
        return false;
    *row = copy;
    return true;
}

bool DeleteCustomer(SiteServerData& data, int id)
{
    if (!TeamTable(data.Agent()).Delete(id))
        return false;
    data.customerCompanies.Remove(id);
    return true;
}

} // namespace kestrane
