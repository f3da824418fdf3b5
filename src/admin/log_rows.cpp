/*
 * Turns the rows of two server logs into ready text cells for a list, and writes the note of a
 * login back. Both readers give nothing when the log request fails and an empty list when the
 * period has no entries. The drawing log holds only drawing IDs, so their names are gathered
 * first, in one range request and then singly for those still lacking, before the rows are built.
 * Site names come from the site data already loaded.
 */
#include "admin/log_rows.h"

#include "server/table_record.h"
#include "server/work_state.h"

#include <QHash>

#include <algorithm>
#include <ranges>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr int kStateModulus = 100;
/// How the server's notes of a lock begin.
constexpr QStringView kLoginLockNote = u"login locked";
constexpr QStringView kAddressLockNote = u"address locked";

int Id(const Row& row)
{
    return static_cast<int>(RowInteger(row, u"ID"));
}

QString Addresses(const Row& row)
{
    return FormatAddressPair(RowInteger(row, u"IP1"), RowInteger(row, u"IP2"));
}

/// The site's name and the file of a drawing; both empty when it cannot be read.
struct DrawingNames {
    QString site;
    QString file;
};

/// The names of the drawings that the log rows name, in one request for the range of their IDs.
QHash<qint64, DrawingNames> ReadDrawingNames(const SiteServerData& data, const RowList& logRows)
{
    QHash<qint64, DrawingNames> names;
    // minmax must not be given an empty range.
    if (logRows.empty())
        return names;
    // Log rows naming the drawings 40, 12 and 95 ask for the range from 12 to 95, so drawings that
    // no log row names may come along and stay unused.
    const auto [first, last] = std::ranges::minmax(
        logRows | std::views::transform([](const Row& row) { return RowInteger(row, u"DWG_ID"); }));
    const DwgTable drawings(data.Agent());
    Query query;
    query.conditions.push_back(drawings.Where(u"ID", ConditionOperator::GreaterEqual, static_cast<double>(first)));
    query.conditions.push_back(drawings.Where(u"ID", ConditionOperator::LessEqual, static_cast<double>(last)));
    query.limit = kMaxQueryLimit;
    const std::optional<RowList> rows = drawings.Select(query);
    // A failed request leaves the map empty, so ReadDrawingWorkLog falls back to reading each
    // drawing singly.
    if (!rows)
        return names;
    for (const Row& drawing : *rows) {
        // A site that the loaded data lacks leaves only the site's name empty; the file name is
        // still shown.
        const SiteRow* site = data.FindSite(static_cast<int>(RowInteger(drawing, u"SITE_ID")));
        names.insert(RowInteger(drawing, u"ID"), {site ? site->name : QString(), RowText(drawing, u"FILE_NAME")});
    }
    return names;
}

} // namespace

QString FormatPeriodText(UnixTime start, UnixTime end)
{
    if (start <= 0 || end <= 0)
        return u"(전체기간)"_s;
    return u"(%1~%2)"_s.arg(FormatTimeText(start, TimeFormat::Date), FormatTimeText(end, TimeFormat::Date));
}

QString FormatLogStateText(int state)
{
    // State 103 shows the name of state 3 with the star. 100 itself is not above the modulus, so
    // it shows the name of state 0 without one.
    const QString name = GetWorkStateName(state % kStateModulus, true);
    return state > kStateModulus ? u'*' + name : name;
}

std::optional<std::vector<LogRow>> ReadLoginLog(const SiteServerData& data, int accountId, UnixTime start,
                                                UnixTime end)
{
    const std::optional<RowList> rows =
        WorkerLogTable(data.Agent()).SelectOfWorker(accountId, start, end, false);
    if (!rows)
        return std::nullopt;
    std::vector<LogRow> out;
    out.reserve(rows->size());
    for (const Row& row : *rows) {
        const QString note = RowText(row, u"SNOTE");
        // The server logs a wrong password and a lock without a login time, its note saying which.
        const bool refused = RowInteger(row, u"LOGIN_TIME") <= 0;
        // This counts only for a refused row; one with a login time shows its times whatever its
        // note begins with.
        const bool lock = note.startsWith(kLoginLockNote) || note.startsWith(kAddressLockNote);
        // Both kinds of row fill the same five cells, a refused one with an empty logout cell, so
        // the note keeps its column.
        out.push_back({Id(row),
                       {FormatTimeText(RowInteger(row, u"DATE"), TimeFormat::Date), Addresses(row),
                        refused ? (lock ? u"로그인 잠김"_s : u"로그인 실패"_s)
                                : FormatTimeText(RowInteger(row, u"LOGIN_TIME"), TimeFormat::HourAndMinute),
                        refused ? QString()
                                : FormatTimeText(RowInteger(row, u"LOGOUT_TIME"), TimeFormat::HourAndMinute),
                        note},
                       refused});
    }
    return out;
}

std::optional<std::vector<LogRow>> ReadDrawingWorkLog(const SiteServerData& data, int accountId,
                                                      UnixTime start, UnixTime end)
{
    const std::optional<RowList> rows = DwgLogTable(data.Agent()).SelectOf(0, accountId, start, end, false);
    if (!rows)
        return std::nullopt;
    QHash<qint64, DrawingNames> drawings = ReadDrawingNames(data, *rows);
    // Where the range held more drawings than one answer takes, those left are read one by one.
    for (const Row& row : *rows) {
        const qint64 drawingId = RowInteger(row, u"DWG_ID");
        // This also passes over a drawing that an earlier log row brought in.
        if (drawings.contains(drawingId))
            continue;
        const std::optional<Row> drawing = DwgTable(data.Agent()).ReadById(drawingId);
        const SiteRow* site = drawing ? data.FindSite(static_cast<int>(RowInteger(*drawing, u"SITE_ID"))) : nullptr;
        // Inserted even when the read failed, so a drawing that many log rows name is asked for
        // once here and its cells stay empty.
        drawings.insert(drawingId, {site ? site->name : QString(), drawing ? RowText(*drawing, u"FILE_NAME") : QString()});
    }
    std::vector<LogRow> out;
    out.reserve(rows->size());
    for (const Row& row : *rows) {
        const DrawingNames names = drawings.value(RowInteger(row, u"DWG_ID"));
        // refused keeps its default false, as it speaks of logins only.
        out.push_back(
            {Id(row),
             {FormatTimeText(RowInteger(row, u"STIME"), TimeFormat::DateTime).left(16), Addresses(row),
              names.site, names.file, FormatLogStateText(static_cast<int>(RowInteger(row, u"STATE")))}});
    }
    return out;
}

bool WriteLoginNote(const SiteServerData& data, int logId, const QString& note)
{
    const WorkerLogTable table(data.Agent());
    // Read only to learn that the entry exists; without it nothing is written and the result is
    // false.
    std::optional<Row> row = table.ReadById(logId);
    if (!row)
        return false;
    // Only the note goes back; the rest of the row is the server's.
    return table.Update(Row{{u"ID"_s, logId}, {u"SNOTE"_s, note}});
}

} // namespace kestrane
