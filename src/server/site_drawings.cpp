// The site data's drawings of the register: the site's list, the stage list and the classification heads
// that the totals group them by.
#include "server/site_server_data.h"

#include "server/dwg_item.h"
#include "server/table_record.h"
#include "server/work_state.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

/// A drawing from the confirmation on (`kConfirmedOnDrawings`).
constexpr int kConfirmedState = 5;

Query SiteQuery(Table table, int siteId)
{
    const TableSpec& spec = GetTableSpec(table);
    Query query;
    query.conditions.push_back({FindColumn(spec, u"SITE_ID"), ConditionOperator::Equal, siteId});
    query.order.push_back({FindColumn(spec, u"ID"), false});
    return query;
}

void AddModeCondition(Query& query, int mode)
{
    const int state = FindColumn(GetTableSpec(Table::Dwg), u"STATE");
    if (mode == SiteServerData::kDeliveredDrawings)
        query.conditions.push_back({state, ConditionOperator::Equal, static_cast<int>(WorkState::Delivered)});
    else if (mode == SiteServerData::kConfirmedOnDrawings)
        query.conditions.push_back({state, ConditionOperator::Greater, kConfirmedState});
}

} // namespace

bool SiteServerData::LoadDrawings(int siteId, int mode, bool withRebarRows, std::vector<DwgItem>& out,
                                  bool ascending, const DrawingProgress& progress) const
{
    if (IsLocalMode() || !agent_.HasSession())
        return false;
    Query query = SiteQuery(Table::Dwg, siteId);
    AddModeCondition(query, mode);
    query.order.front().descending = !ascending;
    const AgentReply rows = agent_.Select(Table::Dwg, query);
    if (!rows.IsOk())
        return false;
    // The sizes and bars of the site come in one request each, sorted to their drawings by ID.
    const AgentReply sizes = agent_.Select(Table::DwgSize, SiteQuery(Table::DwgSize, siteId));
    const AgentReply bars =
        withRebarRows ? agent_.Select(Table::DwgRebar, SiteQuery(Table::DwgRebar, siteId)) : AgentReply{};
    if (!sizes.IsOk() || (withRebarRows && !bars.IsOk()))
        return false;
    const std::size_t first = out.size();
    QHash<int, std::size_t> byId;
    const int total = static_cast<int>(rows.answer.rows.size());
    for (const Row& row : rows.answer.rows) {
        byId.insert(static_cast<int>(RowInteger(row, u"ID")), out.size());
        out.push_back(ReadDwgItem(row));
        const int read = static_cast<int>(out.size() - first);
        if (progress && read % kDrawingProgressStep == 0)
            progress(read, total);
    }
    for (const Row& row : sizes.answer.rows)
        if (const auto found = byId.constFind(static_cast<int>(RowInteger(row, u"DWG_ID")));
            found != byId.cend())
            AddSizeRow(out[*found], row);
    for (const Row& row : bars.answer.rows)
        if (const auto found = byId.constFind(static_cast<int>(RowInteger(row, u"DWG_ID")));
            found != byId.cend())
            AddRebarRow(out[*found].rebar, row, false);
    return true;
}

bool SiteServerData::LoadSiteDrawings(int siteId, bool force, bool ascending)
{
    if (drawingsLoaded_ && !force)
        return true;
    drawings.clear();
    drawingsLoaded_ = false;
    const SiteRow* site = siteId == -1 ? GetCurrentSite() : FindSite(siteId);
    // Without a site only what has been confirmed counts.
    const int mode = site ? kAllDrawings : kConfirmedOnDrawings;
    if (!site || !LoadDrawings(site->id, mode, false, drawings, ascending))
        return false;
    drawingsLoaded_ = true;
    return true;
}

void SiteServerData::InvalidateDrawings()
{
    drawings.clear();
    drawingsLoaded_ = false;
}

int SiteServerData::SelectDrawingsByState(std::vector<const DwgItem*>& out,
                                          std::initializer_list<int> states) const
{
    const std::size_t before = out.size();
    for (const DwgItem& item : drawings)
        if (std::ranges::find(states, item.state) != states.end())
            out.push_back(&item);
    return static_cast<int>(out.size() - before);
}

bool SiteServerData::LoadDrawingsOfSelection(const DrawingSelection& selection)
{
    InvalidateDrawings();
    const SiteRow* site = GetCurrentSite();
    if (!site)
        return false;
    std::vector<DwgItem> all;
    if (!LoadDrawings(site->id, kAllDrawings, false, all))
        return false;
    for (DwgItem& item : all)
        if (selection.Holds(item))
            drawings.push_back(std::move(item));
    drawingsLoaded_ = true;
    return true;
}

bool SiteServerData::LoadStageDrawings(int state)
{
    stageDrawings.clear();
    const SiteRow* site = GetCurrentSite();
    if (!site)
        return false;
    std::vector<DwgItem> all;
    const int mode = state == static_cast<int>(WorkState::Delivered) ? kDeliveredDrawings : kAllDrawings;
    if (!LoadDrawings(site->id, mode, false, all))
        return false;
    for (DwgItem& item : all)
        if (item.state == state)
            stageDrawings.push_back(std::move(item));
    return true;
}

bool SiteServerData::LoadClassHeads(const SiteRow& site, const QString& depthMask,
                                    std::vector<ClassHead>& out) const
{
    out.clear();
    std::vector<const FloorProgressRow*> rows;
    for (const FloorProgressRow& row : site.floorRows)
        if (row.classText.size() == kBuildingKeyLength && row.classText.startsWith(depthMask))
            rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [](const FloorProgressRow* row) { return row->order; });
    QHash<QString, std::size_t> byKey;
    for (const FloorProgressRow* row : rows) {
        auto found = byKey.constFind(row->classText);
        if (found == byKey.cend()) {
            found = byKey.insert(row->classText, out.size());
            out.push_back({row->classText, {}});
        }
        if (row->floor != 0)
            out[*found].floors.push_back(row->floor);
    }
    return !out.empty();
}

QString SiteServerData::GetClassPathText(const SiteRow& site, const QString& key) const
{
    const std::array<QString, 4> names = site.GetLevelNamesOfKey(key);
    QStringList shown;
    // The undivided leading levels have no names of their own.
    for (int level = site.classHead; level <= static_cast<int>(names.size()); ++level)
        shown << names[level - 1];
    QString text = shown.join(u'\\');
    while (text.endsWith(u'\\'))
        text.chop(1);
    return text;
}

} // namespace kestrane
