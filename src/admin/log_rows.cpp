#include "admin/log_rows.h"

#include "server/table_record.h"
#include "server/work_state.h"

#include <QHash>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr int kStateModulus = 100;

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

DrawingNames ReadDrawingNames(const SiteServerData& data, qint64 drawingId)
{
    const std::optional<Row> drawing = DwgTable(data.Agent()).ReadById(drawingId);
    if (!drawing)
        return {};
    const SiteRow* site = data.FindSite(static_cast<int>(RowInteger(*drawing, u"SITE_ID")));
    return {site ? site->name : QString(), RowText(*drawing, u"FILE_NAME")};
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
    for (const Row& row : *rows)
        out.push_back({Id(row),
                       {FormatTimeText(RowInteger(row, u"DATE"), TimeFormat::Date), Addresses(row),
                        FormatTimeText(RowInteger(row, u"LOGIN_TIME"), TimeFormat::HourAndMinute),
                        FormatTimeText(RowInteger(row, u"LOGOUT_TIME"), TimeFormat::HourAndMinute),
                        RowText(row, u"SNOTE")}});
    return out;
}

std::optional<std::vector<LogRow>> ReadDrawingWorkLog(const SiteServerData& data, int accountId,
                                                      UnixTime start, UnixTime end)
{
    const std::optional<RowList> rows = DwgLogTable(data.Agent()).SelectOf(0, accountId, start, end, false);
    if (!rows)
        return std::nullopt;
    // A drawing's names are read once however many rows name it.
    QHash<qint64, DrawingNames> drawings;
    std::vector<LogRow> out;
    out.reserve(rows->size());
    for (const Row& row : *rows) {
        const qint64 drawingId = RowInteger(row, u"DWG_ID");
        auto names = drawings.constFind(drawingId);
        if (names == drawings.cend())
            names = drawings.insert(drawingId, ReadDrawingNames(data, drawingId));
        out.push_back(
            {Id(row),
             {FormatTimeText(RowInteger(row, u"STIME"), TimeFormat::DateTime).left(16), Addresses(row),
              names->site, names->file, FormatLogStateText(static_cast<int>(RowInteger(row, u"STATE")))}});
    }
    return out;
}

bool WriteLoginNote(const SiteServerData& data, int logId, const QString& note)
{
    const WorkerLogTable table(data.Agent());
    std::optional<Row> row = table.ReadById(logId);
    if (!row)
        return false;
    // Only the note goes back; the rest of the row is the server's.
    return table.Update(Row{{u"ID"_s, logId}, {u"SNOTE"_s, note}});
}

} // namespace kestrane
