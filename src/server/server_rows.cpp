/*
 * Converts accounts, sites and floors between the protocol's column-and-value rows and the
 * program's structs. Each reader takes its columns by name, and the two writers use the same
 * names, so a renamed column must change on both sides. The numbered columns go through shared
 * name tables whose order is the slot order. Writers leave out what the program only reads, so a
 * row read and written again does not carry every field back.
 */
#include "server/server_rows.h"

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

// Narrows to 32 bits, so times and IP values are read with RowInteger directly.
int Int(const Row& row, QStringView column)
{
    return static_cast<int>(RowInteger(row, column));
}

constexpr QStringView kWorkColumns[] = {u"WORK_ID1", u"WORK_ID2", u"WORK_ID3"};
constexpr QStringView kCheckColumns[] = {u"CHECK_ID1", u"CHECK_ID2", u"CHECK_ID3"};
constexpr QStringView kSubconColumns[] = {u"SUBCON_ID1", u"SUBCON_ID2", u"SUBCON_ID3"};
/// Where partners of the guest slots were once kept; read where SUBCON_ID is empty, and emptied by a write.
constexpr QStringView kOldPartnerColumns[] = {u"GUEST_ID1", u"GUEST_ID2", u"GUEST_ID3"};
// The position here is the index into levelTexts; the assertion below keeps the loops over
// kClassLevelCount within the table.
constexpr QStringView kLevelColumns[] = {u"LEVEL1", u"LEVEL2", u"LEVEL3", u"LEVEL4",
                                         u"LEVEL5", u"LEVEL6", u"LEVEL7"};
static_assert(std::size(kLevelColumns) == kClassLevelCount);

// Taking the table as a reference to an array of three makes a table of another length fail to
// compile.
void ReadIds(const Row& row, const QStringView (&columns)[3], std::array<int, 3>& ids)
{
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = Int(row, columns[i]);
}

void WriteIds(Row& row, const QStringView (&columns)[3], const std::array<int, 3>& ids)
{
    for (std::size_t i = 0; i < ids.size(); ++i)
        row.insert(columns[i].toString(), ids[i]);
}

} // namespace

WorkerRow ReadWorkerRow(const Row& row)
{
    WorkerRow worker;
    worker.id = Int(row, u"ID");
    worker.kind = Int(row, u"NUM");
    worker.teamId = Int(row, u"TEAM_ID");
    // TEAM_ID fills both fields, but only teamId is written back.
    worker.siteId = worker.teamId;
    worker.companyId = Int(row, u"SECT_ID");
    worker.userMode = Int(row, u"USERMODE");
    worker.loginId = RowText(row, u"LOG_ID");
    worker.name = RowText(row, u"NAME");
    worker.regEnd = Int(row, u"REG_END");
    worker.ip1 = RowInteger(row, u"IP1");
    worker.ip2 = RowInteger(row, u"IP2");
    worker.checkTime = RowInteger(row, u"CHK_TIME");
    worker.email = RowText(row, u"EMAIL");
    worker.reserve = RowText(row, u"RESERVE");
    worker.affiliation = RowText(row, u"AFFIL");
    // The fallback of 1 lets a row that gives no PW_VALID count as having a valid password.
    worker.passwordValid = RowInteger(row, u"PW_VALID", 1) != 0;
    // Sign and hundreds are dropped before the comparison: 203 and -203 both give kind 3.
    const int kind = std::abs(worker.kind) % 100;
    if (kind == static_cast<int>(UserKind::Guest) || kind == static_cast<int>(UserKind::Subcontractor))
        worker.permission = worker.reserve;
    return worker;
}

// The IP values, CHK_TIME and PW_VALID are not sent. Neither is permission, which is a copy of
// reserve made on reading, so a changed permission has to be put in reserve to reach the server.
Row WriteWorkerRow(const WorkerRow& worker, bool withId)
{
    Row row{{u"NUM"_s, worker.kind},          {u"TEAM_ID"_s, worker.teamId}, {u"SECT_ID"_s, worker.companyId},
            {u"USERMODE"_s, worker.userMode}, {u"LOG_ID"_s, worker.loginId}, {u"NAME"_s, worker.name},
            {u"REG_END"_s, worker.regEnd},    {u"EMAIL"_s, worker.email},    {u"RESERVE"_s, worker.reserve},
            {u"AFFIL"_s, worker.affiliation}};
    if (withId)
        row.insert(u"ID"_s, worker.id);
    return row;
}

SiteRow ReadSiteRow(const Row& row)
{
    SiteRow site;
    site.id = Int(row, u"ID");
    site.name = RowText(row, u"NAME");
    site.live = static_cast<int>(RowInteger(row, u"LIVE", 1));
    site.companyId = Int(row, u"SECT_ID");
    site.shapeCode = Int(row, u"SHAPE_CODE");
    site.rebarCode = Int(row, u"REBAR_CODE");
    // A head of 0 or below, or none at all, becomes 1.
    site.classHead = std::max(1, Int(row, u"CLASS_HEAD"));
    ReadIds(row, kWorkColumns, site.workIds);
    ReadIds(row, kCheckColumns, site.checkIds);
    ReadIds(row, kSubconColumns, site.subconIds);
    std::array<int, 3> oldPartners{};
    ReadIds(row, kOldPartnerColumns, oldPartners);
    // A new-style partner wins slot by slot: SUBCON ids 0, 7, 0 with old ids 5, 6, 0 give 5, 7, 0.
    for (std::size_t slot = 0; slot < oldPartners.size(); ++slot)
        if (site.subconIds[slot] == 0)
            site.subconIds[slot] = oldPartners[slot];
    site.customerId = Int(row, u"CUST_ID");
    for (int level = 0; level < kClassLevelCount; ++level)
        site.levelTexts[level] = RowText(row, kLevelColumns[level]);
    const QString defaults = RowText(row, u"DEF_LIST");
    // Splitting an empty text would give a list of one empty entry, hence the test. The comma is
    // the separator on writing too, so an entry that holds one comes back as two.
    site.defaultList = defaults.isEmpty() ? QStringList{} : defaults.split(u',');
    return site;
}

Row WriteSiteRow(const SiteRow& site, bool withId)
{
    Row row{{u"NAME"_s, site.name},
            {u"LIVE"_s, site.live},
            {u"SECT_ID"_s, site.companyId},
            {u"SHAPE_CODE"_s, site.shapeCode},
            {u"REBAR_CODE"_s, site.rebarCode},
            {u"CLASS_HEAD"_s, site.classHead},
            {u"DEF_LIST"_s, site.defaultList.join(u',')}};
    WriteIds(row, kWorkColumns, site.workIds);
    WriteIds(row, kCheckColumns, site.checkIds);
    WriteIds(row, kSubconColumns, site.subconIds);
    // Writes 0 to all three old columns. ReadSiteRow has by then moved their partners into
    // subconIds, and an old id left here would return as soon as its slot was emptied.
    WriteIds(row, kOldPartnerColumns, {});
    row.insert(u"CUST_ID"_s, site.customerId);
    for (int level = 0; level < kClassLevelCount; ++level)
        row.insert(kLevelColumns[level].toString(), site.levelTexts[level]);
    if (withId)
        row.insert(u"ID"_s, site.id);
    return row;
}

// Floors are only read here; there is no writer to keep in step.
FloorProgressRow ReadClassRow(const Row& row)
{
    FloorProgressRow floor;
    floor.classText = RowText(row, u"CODE");
    floor.floor = Int(row, u"FLOOR_NUM");
    floor.order = Int(row, u"ORD");
    floor.startTime = RowInteger(row, u"STIME");
    floor.buildingId = Int(row, u"BLD_ID");
    floor.buildingFlag = Int(row, u"BLD_FLAG");
    return floor;
}

} // namespace kestrane
