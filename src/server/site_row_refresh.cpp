/*
 * Replaces a site's floor rows with the server's, in order of code and then floor.
 */
#include "server/php_agent.h"
#include "server/server_rows.h"
#include "server/site_row.h"

using namespace kestrane::protocol;

namespace kestrane {

bool SiteRow::RefreshFromServer(const PhpAgent& agent, bool force, std::int64_t now)
{
    // A read at second 1000 still serves an unforced call at 1030; one at 1031 asks the server.
    if (!force && refreshedAt_ != 0 && now - refreshedAt_ <= kRefreshSeconds)
        return true;
    const TableSpec& spec = GetTableSpec(Table::ClassRow);
    Query query;
    query.conditions.push_back({FindColumn(spec, u"SITE_ID"), ConditionOperator::Equal, id});
    query.order.push_back({FindColumn(spec, u"CODE"), false});
    query.order.push_back({FindColumn(spec, u"FLOOR_NUM"), false});
    const AgentReply reply = agent.Select(Table::ClassRow, query);
    // The read time is left alone too, so the next call that is due asks again.
    if (!reply.IsOk())
        return false;
    floorRows.clear();
    for (const Row& row : reply.answer.rows)
        floorRows.push_back(ReadClassRow(row));
    refreshedAt_ = now;
    return true;
}

} // namespace kestrane
