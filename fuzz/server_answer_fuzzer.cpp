// What the program reads back from the project server: an answer of the agent or file page whose every row
// is read as each kind of row the program asks for and written again, and as an entry of the file page's
// folder list; or, when the first byte picks a table below `kTableCount`, the rest as a dump of that table
// that a backup downloaded; or, when it is `kTableCount`, as the update list of the server's patch folder.
#include "core/update_list.h"
#include "records/server_protocol.h"
#include "server/admin_rows.h"
#include "server/building_copies.h"
#include "server/dwg_item.h"
#include "server/server_rows.h"
#include "server/table_dump.h"
#include "server/table_record.h"
#include "support/fuzz_support.h"

#include <cstdlib>

namespace {

using namespace kestrane;

void ReadRow(const protocol::Row& row)
{
    (void)WriteWorkerRow(ReadWorkerRow(row));
    (void)WriteSiteRow(ReadSiteRow(row));
    (void)ReadClassRow(row);
    (void)WriteCompanyRow(ReadCompanyRow(row));
    (void)WriteTeamRow(ReadTeamRow(row));
    (void)WriteCustomerCompanyRow(ReadCustomerCompanyRow(row));
    DwgItem item = ReadDwgItem(row);
    (void)item.GetClassKey();
    (void)item.GetStructPosition();
    AddSizeRow(item, row);
    AddRebarRow(item.rebar, row, false);
    AddRebarRow(item.rebar, row, true);
    (void)WriteDwgItem(item);
}

void ReadAnswer(const QByteArray& bytes)
{
    const protocol::Answer answer = protocol::DecodeAnswer(bytes);
    std::vector<ServerFile> files;
    WorkerList workers;
    for (const protocol::Row& row : answer.rows) {
        ReadRow(row);
        files.push_back(ReadServerFile(row));
        workers.push_back(ReadWorkerRow(row));
    }
    // The file page's folder list, its building copies matched with the workers that wrote them.
    (void)MatchWorkerCopies(files, workers);
}

void ReadDump(const std::uint8_t* data, std::size_t size, protocol::Table table)
{
    const QString path = fuzz::WriteInput(data, size, QStringLiteral(".db"));
    if (const std::optional<RowList> rows = ReadTableDump(path, table))
        for (const protocol::Row& row : *rows)
            ReadRow(row);
}

void ReadUpdates(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteInput(data, size, QStringLiteral(".asp"));
    const auto read = ReadUpdateList(path);
    if (const auto* list = std::get_if<UpdateList>(&read)) {
        if (list->programStamp.isNull() || (list->HasPlugin() && list->pluginStamp.isNull()))
            std::abort();
        (void)IsLaterBuild(list->programStamp, list->pluginStamp);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] < protocol::kTableCount)
        ReadDump(data + 1, size - 1, static_cast<protocol::Table>(data[0]));
    else if (data[0] == protocol::kTableCount)
        ReadUpdates(data + 1, size - 1);
    else
        ReadAnswer(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    return 0;
}
