/*
 * Converts server table rows to plain structs and back, and searches and edits the in-memory lists
 * of those structs. The read and write function of a struct name the same columns, so a column
 * added to one belongs in the other too. Searches run from the front, so where rows share an ID
 * the first one is found, indexed or removed. Finds and selections hand out pointers into the
 * vectors, not copies, and a later insert or removal can leave those pointers dangling.
 */
#include "server/admin_rows.h"

#include "server/table_record.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

// Narrows to int for the columns whose fields are int. The 64-bit fields, disk use and logo time,
// call RowInteger directly so that a large value is not cut.
int Int(const Row& row, QStringView column)
{
    return static_cast<int>(RowInteger(row, column));
}

// Erasing moves the later rows down one place, so the order stays, but pointers to the removed row
// and to those behind it no longer hold. A second row with the same ID stays in the list.
template <typename List>
bool RemoveById(List& list, int id)
{
    const auto found = std::ranges::find(list, id, &List::value_type::id);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

constexpr int kPermissionDigits = 3;
constexpr int kTotalOn = 1;
constexpr int kTotalOff = 2;

} // namespace

CompanyRow ReadCompanyRow(const Row& row)
{
    return {.id = Int(row, u"ID"),
            .name = RowText(row, u"NAME"),
            .projectLimit = Int(row, u"PRJ_NUM"),
            .userLimit = Int(row, u"USR_NUM"),
            .teamLimit = Int(row, u"TEAM_NUM"),
            .diskQuotaMB = Int(row, u"FDISK_MB"),
            .usedHundredthsMB = RowInteger(row, u"USE_MB"),
            .logoTime = RowInteger(row, u"LOGO_WTIME"),
            .reserve = RowText(row, u"RESERVE"),
            .ext = Int(row, u"EXT")};
}

// The two 64-bit fields go out as double, which holds whole numbers exactly up to 2^53.
Row WriteCompanyRow(const CompanyRow& company, bool withId)
{
    Row row{{u"NAME"_s, company.name},
            {u"PRJ_NUM"_s, company.projectLimit},
            {u"USR_NUM"_s, company.userLimit},
            {u"TEAM_NUM"_s, company.teamLimit},
            {u"FDISK_MB"_s, company.diskQuotaMB},
            {u"USE_MB"_s, static_cast<double>(company.usedHundredthsMB)},
            {u"LOGO_WTIME"_s, static_cast<double>(company.logoTime)},
            {u"RESERVE"_s, company.reserve},
            {u"EXT"_s, company.ext}};
    if (withId)
        row.insert(u"ID"_s, company.id);
    return row;
}

// SECT_ID is the ID of the owning company here, as it is in the customer company rows, while the
// team's own key is ID.
TeamRow ReadTeamRow(const Row& row)
{
    return {.id = Int(row, u"ID"),
            .num = Int(row, u"NUM"),
            .companyId = Int(row, u"SECT_ID"),
            .reserve = RowText(row, u"RESERVE")};
}

Row WriteTeamRow(const TeamRow& team, bool withId)
{
    Row row{{u"NUM"_s, team.num}, {u"SECT_ID"_s, team.companyId}, {u"RESERVE"_s, team.reserve}};
    if (withId)
        row.insert(u"ID"_s, team.id);
    return row;
}

CustomerCompanyRow ReadCustomerCompanyRow(const Row& row)
{
    return {.id = Int(row, u"ID"),
            .companyId = Int(row, u"SECT_ID"),
            .name = RowText(row, u"NAME"),
            .reserve = RowText(row, u"RESERVE")};
}

Row WriteCustomerCompanyRow(const CustomerCompanyRow& company, bool withId)
{
    Row row{{u"SECT_ID"_s, company.companyId}, {u"NAME"_s, company.name}, {u"RESERVE"_s, company.reserve}};
    if (withId)
        row.insert(u"ID"_s, company.id);
    return row;
}

const CompanyRow* FindCompany(const std::vector<CompanyRow>& companies, int id)
{
    const auto found = std::ranges::find(companies, id, &CompanyRow::id);
    return found == companies.end() ? nullptr : &*found;
}

CompanyRow* FindCompany(std::vector<CompanyRow>& companies, int id)
{
    // The cast is sound because the caller's vector is not const. Without as_const the call would
    // pick this same overload and recurse without end.
    return const_cast<CompanyRow*>(FindCompany(std::as_const(companies), id));
}

// For company 3 the search runs from 21 to 29: with 21 and 22 taken it gives 23. The loop stops at
// 30 without testing it, so a caller has to treat a multiple of ten as "no number left".
int NextFreeTeamNumber(const std::vector<TeamRow>& teams, int companyId)
{
    const int last = companyId * kTeamsPerCompany;
    int number = last - (kTeamsPerCompany - 1);
    while (number < last &&
           std::ranges::any_of(teams, [&](const TeamRow& team) { return team.num == number; }))
        ++number;
    return number;
}

int TeamList::GetNames(QStringList& names) const
{
    names.clear();
    // Names follow the list order, so a position in `names` is also the team's position in the
    // list.
    for (const TeamRow& team : *this)
        names.append(FormatTeamName(team.num));
    return static_cast<int>(names.size());
}

TeamIndex TeamList::IndexById() const
{
    TeamIndex index;
    index.reserve(size());
    for (const TeamRow& team : *this)
        index.emplace(team.id, &team);
    return index;
}

const TeamRow* TeamList::Find(int id) const
{
    const auto found = std::ranges::find(*this, id, &TeamRow::id);
    return found == end() ? nullptr : &*found;
}

std::vector<const TeamRow*> TeamList::OfCompany(int companyId) const
{
    std::vector<const TeamRow*> out;
    for (const TeamRow& team : *this)
        if (team.companyId == companyId)
            out.push_back(&team);
    return out;
}

bool TeamList::Remove(int id)
{
    return RemoveById(*this, id);
}

// Rows of an equal name stay ahead of the new one. The comparison is case-sensitive, unlike the
// one for accounts, and the result is in order only if the list already was.
int CustomerCompanyList::Insert(const CustomerCompanyRow& company, bool sorted)
{
    auto place = end();
    if (sorted)
        place = std::ranges::find_if(*this,
                                     [&](const CustomerCompanyRow& row) { return row.name > company.name; });
    // Taken before the insert, which may reallocate the vector and invalidate `place`.
    const auto index = place - begin();
    insert(place, company);
    return static_cast<int>(index);
}

std::vector<const CustomerCompanyRow*> CustomerCompanyList::FindByName(const QString& name) const
{
    std::vector<const CustomerCompanyRow*> out;
    for (const CustomerCompanyRow& row : *this)
        if (row.name == name)
            out.push_back(&row);
    return out;
}

bool CustomerCompanyList::Remove(int id)
{
    return RemoveById(*this, id);
}

// Expects a list already in the chosen order. Ties go behind: ID 4 put into 2, 4, 6 lands just
// before the 6, and with no greater row it goes to the end.
void WorkerList::InsertSorted(const WorkerRow& worker, bool byId)
{
    const auto greater = [&](const WorkerRow& row) {
        return byId ? row.id > worker.id : row.name.compare(worker.name, Qt::CaseInsensitive) > 0;
    };
    insert(std::ranges::find_if(*this, greater), worker);
}

std::vector<const WorkerRow*> WorkerList::SelectPartners(int companyId) const
{
    std::vector<const WorkerRow*> out;
    for (const WorkerRow& row : *this)
        if (GetUserKind(row) == UserKind::Subcontractor && (companyId <= 0 || row.companyId == companyId))
            out.push_back(&row);
    return out;
}

// For guest accounts the team field is compared with the site's ID, not with a team's.
std::vector<const WorkerRow*> WorkerList::SelectSiteGuests(int siteId) const
{
    std::vector<const WorkerRow*> out;
    for (const WorkerRow& row : *this)
        if (GetUserKind(row) == UserKind::Guest && row.teamId == siteId)
            out.push_back(&row);
    return out;
}

// The three filters must all hold. A null text switches the last one off, but an empty text that
// is not null still filters and matches only accounts with an empty login or name.
std::vector<const WorkerRow*> WorkerList::SelectWorkers(int id, int teamId, const QString& text) const
{
    std::vector<const WorkerRow*> out;
    for (const WorkerRow& row : *this) {
        if ((id != -1 && row.id != id) || (teamId != -1 && row.teamId != teamId))
            continue;
        if (!text.isNull() && row.loginId.compare(text, Qt::CaseInsensitive) != 0 &&
            row.name.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        out.push_back(&row);
    }
    return out;
}

const WorkerRow* WorkerList::Find(int id) const
{
    const auto found = std::ranges::find(*this, id, &WorkerRow::id);
    return found == end() ? nullptr : &*found;
}

WorkerRow* WorkerList::Find(int id)
{
    return const_cast<WorkerRow*>(std::as_const(*this).Find(id));
}

bool WorkerList::Remove(int id)
{
    return RemoveById(*this, id);
}

// "7" becomes "007", while "1234" is dropped for "000". The result has exactly three characters,
// which lets SetGuestPermissions index it without a check.
QString GetGuestPermissionText(const WorkerRow& worker)
{
    const QString& text = worker.reserve;
    if (text.isEmpty() || text.size() > kPermissionDigits)
        return u"000"_s;
    return text.rightJustified(kPermissionDigits, u'0');
}

// With "12" stored, read as "012", a total of 0, inspection kept and delivery 1 give "112":
// delivery 1, the old inspection 1, and 2 for total off.
void SetGuestPermissions(WorkerRow& worker, int total, int inspection, int delivery)
{
    const QString old = GetGuestPermissionText(worker);
    const auto digit = [&](int value, int index) {
        return value == kKeepPermission ? old[index].digitValue() : value;
    };
    // Total is handled apart because its off is written as 2, not 0. A kept digit is copied as it
    // stands, so a total kept from "000" stays 0.
    const int totalDigit =
        total == kKeepPermission ? old[2].digitValue() : (total != 0 ? kTotalOn : kTotalOff);
    worker.reserve = u"%1%2%3"_s.arg(digit(delivery, 0)).arg(digit(inspection, 1)).arg(totalDigit);
    // Both fields carry the same text after a change, so code that reads either one sees the new
    // permissions.
    worker.permission = worker.reserve;
}

} // namespace kestrane
