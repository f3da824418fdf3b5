/*
 * Decides which rows a caller may read and which changes it may make. Reads are limited by SQL
 * conditions with bound values, while writes go through `CheckWrite`, which picks a check by table
 * and returns `ServerError::None` or the reason for a refusal. Both sides rest on the same
 * visible-sites condition: it becomes a sub-select for reading a site's tables, and `WritesSite`
 * counts the site under it before a write. In a `RowChange`, no row before means an insert, no row
 * after a delete, and both an update. Nothing is stored here; each check asks the `TableStore`
 * afresh.
 */
#include "projectserver/rights.h"

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// The columns that an account may change in its own row.
constexpr QStringView kOwnWorkerColumns[] = {u"NAME", u"LOG_ID", u"EMAIL", u"RESERVE", u"AFFIL", u"REG_END"};
/// A company's teams take the numbers c×10−9 … c×10−1; a company holds fewer than this many.
constexpr int kTeamsPerCompany = 10;
constexpr qint64 kRegEndUpdateProgram = 1;
constexpr qint64 kRegEndUpdatePlugin = 2;

// A table listed here is read through the caller's visible sites and finds its site in
// `SiteOfRow`. One that is left out, and has no case of its own in `ReadScope`, cannot be read by
// anyone but an operator.
bool IsSiteTable(Table table)
{
    switch (table) {
    case Table::Building:
    case Table::Floor:
    case Table::ClassRow:
    case Table::Dwg:
    case Table::DwgSize:
    case Table::DwgRebar:
    case Table::DwgLog:
        return true;
    default:
        return false;
    }
}

// Returns the condition and appends its values in the order of the placeholders, so text and
// `bind` calls must be changed together. An empty text means every site, not none.
QString VisibleSitesWhere(const Caller& caller, QVariantList& values)
{
    const auto bind = [&](qint64 value, int times) {
        for (int i = 0; i < times; ++i)
            values.append(value);
    };
    switch (caller.GetKind()) {
    case Kind::Supervisor:
    case Kind::Admin:
        return {};
    case Kind::Manager:
        bind(caller.company, 1);
        return u"SECT_ID = ?"_s;
    case Kind::Member:
    case Kind::Leader:
        bind(caller.company, 1);
        bind(caller.id, 6);
        // A negative WORK_ID1 gives the site to a whole team: -12 stands for team 12. The
        // `WORK_ID1 < 0` part of the condition matters for a caller whose team is 0, since -0 is 0
        // and would otherwise match each site of the company with 0 in that column.
        bind(-caller.team, 1);
        return u"SECT_ID = ? AND (WORK_ID1 = ? OR WORK_ID2 = ? OR WORK_ID3 = ? OR CHECK_ID1 = ? OR CHECK_ID2 "
               u"= ? "
               u"OR CHECK_ID3 = ? OR (WORK_ID1 < 0 AND WORK_ID1 = ?))"_s;
    case Kind::Subcontractor:
        bind(caller.id, 3);
        return u"SUBCON_ID1 = ? OR SUBCON_ID2 = ? OR SUBCON_ID3 = ?"_s;
    case Kind::Guest:
        // A guest's team field holds the ID of its one site, not a team.
        bind(caller.team, 1);
        return u"ID = ?"_s;
    }
    // A kind without a case sees nothing. This has to be a condition that is never true, because
    // an empty text would open all sites.
    return u"1 = 0"_s;
}

SqlScope Scope(QString where, QVariantList values)
{
    return {std::move(where), std::move(values)};
}

/// The visible sites as a sub-select on SITE_ID (or on the drawings of those sites, for DWGLOG).
SqlScope SiteContentScope(const Caller& caller, Table table)
{
    const SqlScope sites = VisibleSitesScope(caller);
    const QString siteIds = sites.IsAll() ? QString() : u"SELECT ID FROM SITE WHERE "_s + sites.where;
    if (siteIds.isEmpty())
        return SqlScope::All();
    // DWGLOG rows are reached by their DWG_ID, so their site is found one step further, through
    // DWG. The placeholders stay inside the inner select in the same order, so the values of the
    // sites' scope serve unchanged.
    if (table == Table::DwgLog)
        return Scope(u"DWG_ID IN (SELECT ID FROM DWG WHERE SITE_ID IN (%1))"_s.arg(siteIds), sites.values);
    return Scope(u"SITE_ID IN (%1)"_s.arg(siteIds), sites.values);
}

// A missing row reads as 0, which lets the checks ask for the ID or kind of a row before an insert
// without testing for null first.
qint64 Integer(const Row* row, QStringView column)
{
    return row ? RowInteger(*row, column) : 0;
}

/// A non-operator writes no row of another company, neither as it was nor as it becomes.
bool StaysInCompany(const Caller& caller, const RowChange& change)
{
    return caller.IsOperator() || ((!change.before || Integer(change.before, u"SECT_ID") == caller.company) &&
                                   (!change.after || Integer(change.after, u"SECT_ID") == caller.company));
}

ServerError Allow(bool allowed)
{
    return allowed ? ServerError::None : ServerError::Forbidden;
}

// A column that the new row leaves out counts as unchanged, so an update may carry only some
// columns. An insert or a delete changes no column in this sense.
bool Changes(const RowChange& change, QStringView column)
{
    if (!change.before || !change.after)
        return false;
    const QJsonValue next = change.after->value(column);
    return !next.isUndefined() && next != change.before->value(column);
}

std::vector<QStringView> ChangedColumns(const RowChange& change)
{
    std::vector<QStringView> columns;
    for (const ColumnSpec& column : GetTableSpec(change.table).columns)
        if (Changes(change, column.name))
            columns.push_back(column.name);
    return columns;
}

// Operators skip the test of kind and company, but the number range, the duplicate test and the
// rule against deleting a team in use bind them as well.
ServerError CheckTeam(TableStore& store, const Caller& caller, const RowChange& change)
{
    if (!caller.IsOperator() && (caller.GetKind() != Kind::Manager || !StaysInCompany(caller, change)))
        return ServerError::Forbidden;
    const TableSpec& sectors = GetTableSpec(Table::Sector);
    if (change.after) {
        const qint64 company = Integer(change.after, u"SECT_ID");
        const qint64 num = Integer(change.after, u"NUM");
        // Company 3 may use 21 to 29; 30 belongs to no company, as company 4 starts at 31. The
        // range ties a team's number to its SECT_ID, so a team cannot change company and keep its
        // number.
        if (num < company * 10 - 9 || num > company * 10 - 1)
            return ServerError::BadRequest;
        Query same = WhereEquals(sectors, u"NUM", static_cast<double>(num));
        // Leaves the team itself out of the search, so that an update which keeps its number is no
        // duplicate. On an insert the excluded ID is 0.
        same.conditions.push_back({FindColumn(sectors, u"ID"), ConditionOperator::NotEqual,
                                   static_cast<double>(Integer(change.before, u"ID"))});
        const Stored<qint64> taken = store.Count(sectors, same);
        if (!taken)
            return ServerError::Internal;
        if (*taken.value > 0)
            return ServerError::Duplicate;
        // Only inserts by a manager are counted: with nine teams present, 9 >= 10 - 1 refuses the
        // tenth. A count that fails gives `Internal` rather than `Limit`.
        if (!change.before && !caller.IsOperator()) {
            const Stored<qint64> teams =
                store.Count(sectors, WhereEquals(sectors, u"SECT_ID", static_cast<double>(company)));
            if (!teams || *teams.value >= kTeamsPerCompany - 1)
                return teams ? ServerError::Limit : ServerError::Internal;
        }
    }
    if (!change.after) {
        // A team keeps its members, leaders and managers: it is never deleted under them.
        const TableSpec& workers = GetTableSpec(Table::Worker);
        const Stored<std::vector<Row>> members = store.Select(
            workers, WhereEquals(workers, u"TEAM_ID", static_cast<double>(Integer(change.before, u"ID"))));
        if (!members)
            return ServerError::Internal;
        // The kind has to be tested because TEAM_ID does not always name a team: a guest with
        // TEAM_ID 7 belongs to site 7 and must not keep team 7 from being deleted. The comparison
        // relies on the order of the values of `Kind`.
        for (const Row& member : *members.value)
            if (KindOfNum(RowInteger(member, u"NUM")) <= Kind::Manager)
                return ServerError::InUse;
    }
    return ServerError::None;
}

/// Whether a site names the account among its workers, checkers or subcontractors, or is a guest's site.
bool IsNamedBySite(TableStore& store, const Row& account)
{
    const qint64 id = RowInteger(account, u"ID");
    const Kind kind = KindOfNum(RowInteger(account, u"NUM"));
    const TableSpec& sites = GetTableSpec(Table::Site);
    SqlScope scope;
    if (kind == Kind::Guest)
        scope = Scope(u"ID = ?"_s, {RowInteger(account, u"TEAM_ID")});
    else if (kind == Kind::Subcontractor)
        scope = Scope(u"SUBCON_ID1 = ? OR SUBCON_ID2 = ? OR SUBCON_ID3 = ?"_s, {id, id, id});
    else if (kind <= Kind::Leader ||
             (kind == Kind::Manager && RowInteger(account, u"TEAM_ID") == kManagerAndWorkerTeam))
        scope = Scope(u"WORK_ID1 = ? OR WORK_ID2 = ? OR WORK_ID3 = ? OR CHECK_ID1 = ? OR CHECK_ID2 = ? OR "
                      u"CHECK_ID3 = ?"_s,
                      {id, id, id, id, id, id});
    else
        return false;
    const Stored<qint64> count = store.Count(sites, {}, scope);
    // A count that fails is taken as a yes, so an account is not deleted while it is unknown
    // whether a site still names it.
    return !count || *count.value > 0;
}

/// How many accounts of a company count against its allowed number: members, leaders and managers.
std::optional<qint64> CountCompanyWorkers(TableStore& store, qint64 company)
{
    const TableSpec& workers = GetTableSpec(Table::Worker);
    const Stored<std::vector<Row>> rows =
        store.Select(workers, WhereEquals(workers, u"SECT_ID", static_cast<double>(company)));
    if (!rows)
        return std::nullopt;
    return std::ranges::count_if(
        *rows.value, [](const Row& row) { return KindOfNum(RowInteger(row, u"NUM")) <= Kind::Manager; });
}

// The tests run from the widest refusal to the narrowest: operator accounts for everyone, then
// other companies and reduced callers, then the kind of the new account. Only members and leaders
// get as far as the company's allowed number.
ServerError CheckWorkerInsert(TableStore& store, const Caller& caller, const Row& row)
{
    const Kind kind = KindOfNum(RowInteger(row, u"NUM"));
    if (kind == Kind::Supervisor || kind == Kind::Admin || static_cast<int>(kind) > 6)
        return ServerError::Forbidden; // operators are made only by the server's own initialisation
    if (caller.IsOperator())
        return ServerError::None;
    if (RowInteger(row, u"SECT_ID") != caller.company || caller.IsReduced())
        return ServerError::Forbidden;
    switch (kind) {
    case Kind::Subcontractor:
        return ServerError::None;
    case Kind::Guest:
        return Allow(WritesSite(store, caller, RowInteger(row, u"TEAM_ID")));
    case Kind::Manager:
        return ServerError::Forbidden;
    default:
        break;
    }
    if (caller.GetKind() != Kind::Manager)
        return ServerError::Forbidden;
    const std::optional<Row> company = store.ReadById(GetTableSpec(Table::Company), caller.company);
    const std::optional<qint64> count = CountCompanyWorkers(store, caller.company);
    if (!company || !count)
        return ServerError::Internal;
    const qint64 allowed = RowInteger(*company, u"USR_NUM");
    // USR_NUM of 0 or less sets no limit. With USR_NUM 5, a fifth account passes because 4 are
    // counted before it, and a sixth gets `Limit`.
    return allowed > 0 && *count >= allowed ? ServerError::Limit : ServerError::None;
}

/// A guest sees the site of its TEAM_ID: a guest is changed, and given a site, only by one who may write the
/// site it has and the one it gets.
bool KeepsGuestSiteWritable(TableStore& store, const Caller& caller, const RowChange& change)
{
    // Both rows are tested, so turning another kind of account into a guest needs the right to the
    // new site, and moving a guest needs the right to both sites.
    for (const Row* row : {change.before, change.after})
        if (KindOfNum(Integer(row, u"NUM")) == Kind::Guest &&
            !WritesSite(store, caller, Integer(row, u"TEAM_ID")))
            return false;
    return true;
}

/// An operator's REG_END of 1 or 2 asks the account's program for an update once; the program sets it back
/// to 0 when it has started it. No other change of REG_END is the account's own.
bool IsAcknowledgedRegEnd(const RowChange& change)
{
    const qint64 before = Integer(change.before, u"REG_END");
    return (before == kRegEndUpdateProgram || before == kRegEndUpdatePlugin) &&
           Integer(change.after, u"REG_END") == 0;
}

// Three sets of rules, taken in this order: an operator may change all but the making of a new
// operator, an account's own row is held to a list of columns, and another's row depends on both
// kinds and the company.
ServerError CheckWorkerUpdate(TableStore& store, const Caller& caller, const RowChange& change)
{
    const bool own = Integer(change.before, u"ID") == caller.id;
    // The own row needs no such test: for callers who are not operators, NUM and TEAM_ID are not
    // among the columns they may change in it, so a guest cannot move itself to another site.
    if (!own && !caller.IsOperator() && !KeepsGuestSiteWritable(store, caller, change))
        return ServerError::Forbidden;
    const std::vector<QStringView> changed = ChangedColumns(change);
    if (caller.IsOperator()) {
        const Kind before = KindOfNum(Integer(change.before, u"NUM"));
        const Kind after = KindOfNum(Integer(change.after, u"NUM"));
        // Comparing with the kind before lets an operator edit an account that is already an
        // operator, while raising a member to one is refused.
        const bool makesOperator = after != before && (after == Kind::Supervisor || after == Kind::Admin);
        return Allow(!makesOperator);
    }
    // This must come before the list of own columns, which contains REG_END and would let any
    // value through. Here 1 to 0 or 2 to 0 passes in the own row; 0 to 1 does not, nor does a
    // change by a manager in another's row.
    if (std::ranges::find(changed, u"REG_END") != changed.end() && !(own && IsAcknowledgedRegEnd(change)))
        return ServerError::Forbidden;
    if (own) {
        return Allow(std::ranges::all_of(changed, [](QStringView column) {
            return std::ranges::find(kOwnWorkerColumns, column) != std::end(kOwnWorkerColumns);
        }));
    }
    const Kind target = KindOfNum(Integer(change.before, u"NUM"));
    const Kind next = KindOfNum(Integer(change.after, u"NUM"));
    if (!StaysInCompany(caller, change) || target == Kind::Supervisor || target == Kind::Admin)
        return ServerError::Forbidden;
    // A subcontractor that stays one may be edited by any worker of its company. If its kind
    // changes as well, the stricter rule for managers below applies.
    if (target == Kind::Subcontractor && next == Kind::Subcontractor && caller.IsWorker())
        return ServerError::None;
    // A manager changes neither another manager nor makes one: a target that is a manager would
    // have to stay one, which the test of `next` already refuses.
    return Allow(caller.GetKind() == Kind::Manager && next != Kind::Manager && next != Kind::Supervisor &&
                 next != Kind::Admin && (target != Kind::Manager || next == target));
}

ServerError CheckWorkerDelete(TableStore& store, const Caller& caller, const Row& row)
{
    if (caller.IsOperator())
        return ServerError::None;
    const Kind kind = KindOfNum(RowInteger(row, u"NUM"));
    if (RowInteger(row, u"SECT_ID") != caller.company || kind == Kind::Supervisor || kind == Kind::Admin)
        return ServerError::Forbidden;
    // A site's guests are made and dropped with the site by those who may write it.
    if (kind == Kind::Guest)
        return Allow(WritesSite(store, caller, RowInteger(row, u"TEAM_ID")));
    const bool allowed = kind == Kind::Subcontractor
                             ? caller.IsWorker()
                             : caller.GetKind() == Kind::Leader || caller.GetKind() == Kind::Manager;
    if (!allowed)
        return ServerError::Forbidden;
    return IsNamedBySite(store, row) ? ServerError::InUse : ServerError::None;
}

ServerError CheckWorker(TableStore& store, const Caller& caller, const RowChange& change)
{
    if (!change.before)
        return CheckWorkerInsert(store, caller, *change.after);
    if (!change.after)
        return CheckWorkerDelete(store, caller, *change.before);
    return CheckWorkerUpdate(store, caller, change);
}

ServerError CheckWorkerLog(TableStore& store, const Caller& caller, const RowChange& change)
{
    // The server writes the log of every login; its users only take notes and clear an account's rows.
    if (!change.before)
        return ServerError::Forbidden;
    // A delete has no row after and passes this test. It stands before the operator's return, so
    // operators too may change nothing but SNOTE.
    if (change.after) {
        const std::vector<QStringView> changed = ChangedColumns(change);
        if (std::ranges::any_of(changed, [](QStringView column) { return column != u"SNOTE"; }))
            return ServerError::Forbidden;
    }
    if (caller.IsOperator())
        return ServerError::None;
    // A log row is matched to a company through its account. Once that account's row is gone, only
    // an operator can note or clear the log.
    const std::optional<Row> worker =
        store.ReadById(GetTableSpec(Table::Worker), Integer(change.before, u"WORKER_ID"));
    return Allow(caller.GetKind() == Kind::Manager && worker &&
                 RowInteger(*worker, u"SECT_ID") == caller.company);
}

/// A row of a site's table that names a row of another table of the site.
struct SiteParent {
    Table table;
    QStringView column;
    Table parent;
};

constexpr SiteParent kSiteParents[] = {
    {Table::Floor, u"BLD_ID", Table::Building},
    {Table::ClassRow, u"BLD_ID", Table::Building},
    {Table::DwgSize, u"DWG_ID", Table::Dwg},
    {Table::DwgRebar, u"DWG_ID", Table::Dwg},
};

/// Whether the rows that the row names belong to its own site (an ID of 0 names none).
bool NamesRowsOfItsSite(TableStore& store, Table table, const Row& row)
{
    // Each link of the row's table is followed and the parent's SITE_ID compared with the row's. A
    // DWGSIZE row of site 4 that names a drawing of site 5 is refused; otherwise the right to
    // write one site would be enough to attach rows to another's drawings.
    for (const SiteParent& link : kSiteParents) {
        const qint64 id = link.table == table ? RowInteger(row, link.column) : 0;
        if (id <= 0)
            continue;
        const std::optional<Row> parent = store.ReadById(GetTableSpec(link.parent), id);
        if (!parent || RowInteger(*parent, u"SITE_ID") != RowInteger(row, u"SITE_ID"))
            return false;
    }
    return true;
}

ServerError CheckSiteContent(TableStore& store, const Caller& caller, const RowChange& change)
{
    // Testing the row as it was and as it becomes stops a caller from moving a row out of, or
    // into, a site that it may not write. The right to the site is settled first, so a caller
    // without it gets `Forbidden` whether or not the parent rows exist.
    for (const Row* row : {change.before, change.after})
        if (row && !WritesSite(store, caller, SiteOfRow(store, change.table, *row)))
            return ServerError::Forbidden;
    if (change.after && !NamesRowsOfItsSite(store, change.table, *change.after))
        return ServerError::BadRequest;
    return ServerError::None;
}

} // namespace

SqlScope VisibleSitesScope(const Caller& caller)
{
    QVariantList values;
    // The call fills `values`, so it has to finish before they are moved. As arguments of a single
    // call the two could run in either order.
    QString where = VisibleSitesWhere(caller, values);
    return Scope(std::move(where), std::move(values));
}

SqlScope ReadScope(const Caller& caller, Table table)
{
    // Site tables come before the operator's case, as their scope already opens every site to an
    // operator.
    if (IsSiteTable(table))
        return SiteContentScope(caller, table);
    if (table == Table::Site)
        return VisibleSitesScope(caller);
    if (caller.IsOperator())
        return table == Table::Session ? SqlScope::None() : SqlScope::All();
    const QVariantList company{caller.company};
    switch (table) {
    case Table::Company:
        return caller.IsReduced() ? Scope(u"ID = ?"_s, company) : SqlScope::All();
    case Table::Sector:
        return caller.IsReduced() ? Scope(u"SECT_ID = ?"_s, company) : SqlScope::All();
    case Table::Team:
        return Scope(u"SECT_ID = ?"_s, company);
    case Table::Worker:
        return caller.IsReduced() ? Scope(u"ID = ?"_s, {caller.id}) : Scope(u"SECT_ID = ?"_s, company);
    case Table::WorkerLog:
        return caller.IsReduced()
                   ? Scope(u"WORKER_ID = ?"_s, {caller.id})
                   : Scope(u"WORKER_ID IN (SELECT ID FROM WORKER WHERE SECT_ID = ?)"_s, company);
    default:
        return SqlScope::None();
    }
}

// The own account and an operator's rights are settled first. After that a manager may reset
// members, leaders and guests of its company but no other manager, and any worker may reset a
// subcontractor there.
ServerError CheckPasswordChange(const Caller& caller, const Row& account)
{
    if (RowInteger(account, u"ID") == caller.id || caller.IsOperator())
        return ServerError::None;
    const Kind kind = KindOfNum(RowInteger(account, u"NUM"));
    if (RowInteger(account, u"SECT_ID") != caller.company || kind == Kind::Supervisor || kind == Kind::Admin)
        return ServerError::Forbidden;
    if (kind == Kind::Subcontractor)
        return Allow(caller.IsWorker());
    return Allow(caller.GetKind() == Kind::Manager && kind != Kind::Manager);
}

bool SeesSite(TableStore& store, const Caller& caller, qint64 siteId)
{
    const TableSpec& sites = GetTableSpec(Table::Site);
    const Stored<qint64> count =
        store.Count(sites, WhereEquals(sites, u"ID", static_cast<double>(siteId)), VisibleSitesScope(caller));
    // A count that fails reads as not seen, so an error of the store refuses access instead of
    // granting it.
    return count && *count.value > 0;
}

// For a caller who is not reduced, seeing a site and writing it are the same right. Widening
// `VisibleSitesWhere` therefore widens writes to sites, their contents and their guests too.
bool WritesSite(TableStore& store, const Caller& caller, qint64 siteId)
{
    return !caller.IsReduced() && SeesSite(store, caller, siteId);
}

// Returns 0 when there is no site to name: the table is not a site's, or the drawing of a DWGLOG
// row is gone.
qint64 SiteOfRow(TableStore& store, Table table, const Row& row)
{
    if (table == Table::DwgLog) {
        const std::optional<Row> drawing =
            store.ReadById(GetTableSpec(Table::Dwg), RowInteger(row, u"DWG_ID"));
        return drawing ? RowInteger(*drawing, u"SITE_ID") : 0;
    }
    return IsSiteTable(table) ? RowInteger(row, u"SITE_ID") : 0;
}

ServerError CheckWrite(TableStore& store, const Caller& caller, const RowChange& change)
{
    // The assertion is compiled out of release builds by default, so callers must keep to it: the
    // checks for accounts follow `before` as soon as `after` is missing, and the other way round.
    Q_ASSERT_X(change.before || change.after, "CheckWrite", "a change has a row");
    switch (change.table) {
    case Table::Company:
        return Allow(caller.IsOperator());
    case Table::Sector:
        return CheckTeam(store, caller, change);
    case Table::Team:
        return Allow(caller.IsOperator() ||
                     (!caller.IsReduced() && caller.CanEdit() && StaysInCompany(caller, change)));
    case Table::Worker:
        return CheckWorker(store, caller, change);
    case Table::WorkerLog:
        return CheckWorkerLog(store, caller, change);
    case Table::Site:
        // A new site has no earlier row to be seen, so its company is enough. An existing one must
        // be visible to the caller as it stands before the change, which for members and leaders
        // means that it names them or their team.
        return Allow(caller.IsOperator() ||
                     (caller.IsWorker() && StaysInCompany(caller, change) &&
                      (!change.before || WritesSite(store, caller, Integer(change.before, u"ID")))));
    case Table::Session:
        return ServerError::Forbidden;
    default:
        return CheckSiteContent(store, caller, change);
    }
}

} // namespace kestrane::projectserver
