/*
 * Runs DrawingRegister against a real server program: drawings are written to a local folder,
 * registered on a building's floor, given work states and fetched again. What the register did is
 * then checked from two sides, through the table rows that the administrator's agent selects and
 * through the lists that the site's data loads. The register takes its time from the fixture's
 * now_, so a test moves the clock before a step and later finds that time in the row. Results come
 * as a variant or an optional, in which a Message stands for a refusal.
 */
#include "server/drawing_register.h"

#include "base/floor_code.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "server/table_record.h"
#include "server/work_state.h"
#include "support/server_program/server_program.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

// The member part's position, which ends the class key: building 11111, floor 2 and part 4 give
// 1111124.
constexpr int kBeam = 4;
const QString kBuilding = u"11111"_s;

// Nine o'clock in the computer's local time zone. Expected times are made by the same function, so
// the comparisons hold in whatever zone the tests run.
UnixTime Day(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(9, 0)).toSecsSinceEpoch();
}

class DrawingRegisterOnServer : public test::ServerProgramAtSite {
protected:
    /// A drawing with a sheet file of a beam sheet: D22 bars of 1,000 and 234 kg and a D13 bar of 50 kg.
    QString WriteDrawing(const QString& name, const QString& kilograms = u"1000"_s)
    {
        // The folder is made before the first write, since the drawing goes into a cad folder
        // below the server's test folder.
        const QString path = FolderPath(u"cad/"_s + name);
        QDir().mkpath(FolderPath(u"cad"_s));
        EXPECT_TRUE(WriteFileSafely(path, "0\r\nSECTION\r\n0\r\nEOF\r\n"));
        // Kilograms fill the first bar alone; the other two weigh 234 and 50. The default thus
        // totals 1000 + 234 + 50 = 1284, and 2000 totals 2284, so a test can tell from the sum
        // which sheet was registered.
        const QString sheet = u"#Kestrane;1;0\r\n#Sheet;0;보;5\r\n"
                              "1;B1;SD400;D22;9000;11;10;9000; ;%1;A:9000;\r\n"
                              "1;B2;SD400;D22;6000;11;4;6000; ;234;A:6000;\r\n"
                              "1;B3;SD400;D13;3000;11;10;3000; ;50;A:3000;\r\n"_s.arg(kilograms);
        // The sheet file lies beside the drawing under the drawing's full name plus .rbs, in code
        // page 949 because of its Korean text. Writing the same name again replaces both files,
        // and the tests use this to register changed quantities.
        EXPECT_TRUE(WriteFileSafely(path + u".rbs"_s, ToCp949(sheet)));
        return path;
    }

    // Reads the server's rows directly through the administrator's agent, past the register and
    // the lists under test. Sorting by ID ascending gives the rows in the order they were
    // inserted, which the log check relies on.
    RowList Rows(Table table, QStringView column, qint64 value)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(table), column), ConditionOperator::Equal, value});
        query.order.push_back({FindColumn(GetTableSpec(table), u"ID"), false});
        return admin_->Agent().Select(table, query).answer.rows;
    }

    // The register's clock lambda captures the fixture and reads this on each call, so a new value
    // counts from the next register step on without making a new register.
    UnixTime now_ = Day(2013, 12, 2);
};

TEST_F(DrawingRegisterOnServer, EachFloorListsTheDrawingsRegisteredOnItAndTheBuildingThemAll)
{
    // 9F has a character of its own; RF, BFF and B1F are written out, RF beginning as 9F does.
    DrawingRegister register_(*data_, [this] { return now_; });
    const std::pair<const char16_t*, int> drawings[] = {
        {u"D9.dxf", 9}, {u"DRF.dxf", kRoofFloor}, {u"DBFF.dxf", kFoundationFloor}, {u"DB1.dxf", -1}};
    // The four drawings are registered before one is looked for, so a floor that also matched
    // another floor's code would list two drawings in the loop below.
    for (const auto& [name, floor] : drawings) {
        const auto registered =
            register_.Register(*site_, WriteDrawing(QString::fromUtf16(name)), {kBuilding, floor});
        ASSERT_TRUE(std::holds_alternative<DwgItem>(registered)) << floor;
    }
    for (const auto& [name, floor] : drawings) {
        ASSERT_TRUE(data_->LoadDrawingsOfSelection({kBuilding, floor}));
        ASSERT_EQ(data_->drawings.size(), 1u) << floor;
        EXPECT_EQ(data_->drawings.front().fileName, QString::fromUtf16(name));
    }
    // Without a floor the selection covers the whole building.
    ASSERT_TRUE(data_->LoadDrawingsOfSelection({kBuilding}));
    EXPECT_EQ(data_->drawings.size(), std::size(drawings));
}

TEST_F(DrawingRegisterOnServer, ADrawingIsRegisteredUnderItsFloorWithTheQuantitiesOfItsSheetFile)
{
    DrawingRegister register_(*data_, [this] { return now_; });
    ASSERT_TRUE(register_.CanWrite());
    const QString path = WriteDrawing(u"D1.dxf"_s);
    // Nothing is registered yet, so the look-up has no value; a caller uses this to tell a new
    // drawing from a replacement.
    EXPECT_EQ(register_.FindRegistered(*site_, {kBuilding, 2}, u"D1.dxf"_s), std::nullopt);
    auto registered = register_.Register(*site_, path, {kBuilding, 2, kBeam});
    ASSERT_TRUE(std::holds_alternative<DwgItem>(registered))
        << static_cast<int>(std::get<Message>(registered));
    const DwgItem d1 = std::get<DwgItem>(registered);

    // The row is read from the server, not from the returned item, to show that the two agree on
    // the ID.
    const RowList rows = Rows(Table::Dwg, u"SITE_ID", siteId_);
    ASSERT_EQ(rows.size(), 1u);
    const DwgItem stored = ReadDwgItem(rows.front());
    EXPECT_EQ(stored.id, d1.id);
    EXPECT_EQ(stored.GetClassKey(), u"1111124"_s) << "building key, floor 2, the beam part";
    EXPECT_EQ(stored.fileName, u"D1.dxf"_s);
    EXPECT_EQ(stored.state, static_cast<int>(WorkState::Requested));
    EXPECT_EQ(stored.registerTime, now_);
    EXPECT_GT(stored.zipSize, 0);

    // The size totals and bar rows as the list reads them back.
    std::vector<DwgItem> read;
    ASSERT_TRUE(data_->LoadDrawings(site_->id, SiteServerData::kAllDrawings, true, read));
    ASSERT_EQ(read.size(), 1u);
    // The sum of the three bars: 1000 + 234 + 50.
    EXPECT_EQ(read[0].rebar.sizeTotals.Total(), 1284);
    // The kilograms of a size are kept in its spare field. Both D22 bars share grade and diameter,
    // so they fall together: 1000 + 234 = 1234, without the 50 of the D13 bar.
    EXPECT_EQ(read[0].rebar.sizeTotals[read[0].rebar.sizeTotals.Find({kGradeSD400, 22})].spare, 1234);
    ASSERT_EQ(read[0].rebar.groups.size(), 1u);
    EXPECT_EQ(read[0].rebar.groups[0].rows.size(), 3u);
    EXPECT_EQ(read[0].rebar.groups[0].rows[0].name, u"B1"_s);
    EXPECT_EQ(read[0].rebar.groups[0].name, u"보"_s);

    // The same name on the floor replaces the row and its quantities, naming who registered it.
    const std::optional<DwgItem> existing = register_.FindRegistered(*site_, {kBuilding, 2}, u"D1.dxf"_s);
    ASSERT_TRUE(existing);
    EXPECT_EQ(existing->id, d1.id);
    EXPECT_EQ(register_.GetLastWorkerName(*existing), u"mgr01"_s);
    // The same path now holds a sheet of 2000 + 234 + 50 = 2284 kg.
    WriteDrawing(u"D1.dxf"_s, u"2000"_s);
    now_ = Day(2013, 12, 3);
    // Passing the existing row makes this a replacement: the ID stays, while part 4 becomes 2, the
    // time moves to the new day and the quantities come from the new sheet.
    registered = register_.Register(*site_, path, {kBuilding, 2, 2}, &*existing);
    ASSERT_TRUE(std::holds_alternative<DwgItem>(registered));
    EXPECT_EQ(std::get<DwgItem>(registered).id, d1.id);
    read.clear();
    ASSERT_TRUE(data_->LoadDrawings(site_->id, SiteServerData::kAllDrawings, true, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].GetClassKey(), u"1111122"_s);
    EXPECT_EQ(read[0].registerTime, now_);
    EXPECT_EQ(read[0].rebar.sizeTotals.Total(), 2284);
    EXPECT_EQ(read[0].rebar.groups[0].rows.size(), 3u) << "the old bar rows are gone";

    // The same name on another floor is another drawing: each floor keeps its own, and its own file.
    EXPECT_EQ(register_.FindRegistered(*site_, {kBuilding, 3}, u"D1.dxf"_s), std::nullopt);
    WriteDrawing(u"D1.dxf"_s, u"3000"_s);
    // No existing row is passed, so a second row with its own ID is made although the local path
    // and file name are the same.
    registered = register_.Register(*site_, path, {kBuilding, 3, 2});
    ASSERT_TRUE(std::holds_alternative<DwgItem>(registered));
    EXPECT_NE(std::get<DwgItem>(registered).id, d1.id);
    read.clear();
    // With the last argument true the floor 2 drawing, registered first, comes first; the index in
    // the loop below depends on that order.
    ASSERT_TRUE(data_->LoadDrawings(site_->id, SiteServerData::kAllDrawings, true, read, true));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].GetClassKey(), u"1111122"_s);
    EXPECT_EQ(read[1].GetClassKey(), u"1111132"_s);
    std::array<QString, 2> fetched;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto local = register_.FetchDrawing(*site_, read[i]);
        ASSERT_TRUE(std::holds_alternative<QString>(local));
        fetched[i] = std::get<QString>(local);
        // The two drawings have the same text, so the sheet file shows whose files came down: the
        // first bar weighs 2000 kg for floor 2 and 3000 kg for floor 3. Different local paths keep
        // the second fetch from overwriting the first.
        QFile sheet(fetched[i] + u".rbs"_s);
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        EXPECT_TRUE(sheet.readAll().contains(i == 0 ? ";2000;" : ";3000;")) << i;
    }
    EXPECT_NE(fetched[0], fetched[1]);

    // A missing drawing is said so and registers nothing.
    registered = register_.Register(*site_, FolderPath(u"cad/none.dxf"_s), {kBuilding, 2, kBeam});
    ASSERT_TRUE(std::holds_alternative<Message>(registered));
    EXPECT_EQ(std::get<Message>(registered), Message::DrawingFileMissing);
    // Still the rows of floors 2 and 3.
    EXPECT_EQ(Rows(Table::Dwg, u"SITE_ID", siteId_).size(), 2u);
}

TEST_F(DrawingRegisterOnServer, AWorkStateStampsItsDatesAndLogsTheWorkerWhileAnOrderedDrawingKeepsItsDelivery)
{
    DrawingRegister register_(*data_, [this] { return now_; });
    auto registered = register_.Register(*site_, WriteDrawing(u"D1.dxf"_s), {kBuilding, 2, kBeam});
    ASSERT_TRUE(std::holds_alternative<DwgItem>(registered));
    DwgItem d1 = std::get<DwgItem>(registered);

    // The clock moves before each state, so each stamp can be traced to one step. The delivery
    // comes before the order on purpose: the later order and finish must leave the delivery date
    // of the 25th in place.
    now_ = Day(2013, 12, 25);
    ASSERT_EQ(register_.SetState(d1, static_cast<int>(WorkState::Delivered)), std::nullopt);
    now_ = Day(2013, 12, 30);
    ASSERT_EQ(register_.SetState(d1, static_cast<int>(WorkState::Ordered)), std::nullopt);
    now_ = Day(2013, 12, 31);
    ASSERT_EQ(register_.SetState(d1, static_cast<int>(WorkState::Finished)), std::nullopt);

    const DwgItem stored = ReadDwgItem(Rows(Table::Dwg, u"ID", d1.id).front());
    EXPECT_EQ(stored.state, static_cast<int>(WorkState::Finished));
    EXPECT_EQ(stored.workTime, Day(2013, 12, 31));
    EXPECT_EQ(stored.deliveryTime, Day(2013, 12, 25));
    EXPECT_EQ(stored.orderTime, Day(2013, 12, 30));
    // SetState also brings the caller's item up to date, so it need not be loaded again.
    EXPECT_EQ(d1.orderTime, stored.orderTime);

    // The registration's row first.
    const RowList log = Rows(Table::DwgLog, u"DWG_ID", d1.id);
    ASSERT_EQ(log.size(), 4u);
    // The codes follow the calls above: 8 for delivered, 7 for ordered and 3 for finished, after
    // the request that the registration logged.
    const int states[] = {static_cast<int>(WorkState::Requested), 8, 7, 3};
    const UnixTime times[] = {Day(2013, 12, 2), Day(2013, 12, 25), Day(2013, 12, 30), Day(2013, 12, 31)};
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(RowInteger(log[i], u"STATE"), states[i]);
        EXPECT_EQ(RowInteger(log[i], u"STIME"), times[i]);
        EXPECT_EQ(RowInteger(log[i], u"WORKER_ID"), mgr01_);
        EXPECT_EQ(RowInteger(log[i], u"IP1"), data_->user.ip1);
    }
}

TEST_F(DrawingRegisterOnServer, ARegisteredDrawingComesDownIntoItsBuildingsFolderAndAGuestOnlyReads)
{
    DrawingRegister register_(*data_, [this] { return now_; });
    const QString path = WriteDrawing(u"D1.dxf"_s);
    auto registered = register_.Register(*site_, path, {kBuilding, 2, kBeam});
    ASSERT_TRUE(std::holds_alternative<DwgItem>(registered));
    const DwgItem d1 = std::get<DwgItem>(registered);

    const auto fetched = register_.FetchDrawing(*site_, d1);
    ASSERT_TRUE(std::holds_alternative<QString>(fetched));
    const QString local = std::get<QString>(fetched);
    EXPECT_TRUE(local.startsWith(data_->GetItemFolderPath(*site_, kBuilding))) << local.toStdString();
    // The fetched drawing must equal the registered one byte for byte, and its sheet file must
    // come along beside it.
    QFile original(path), copy(local);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    EXPECT_TRUE(QFileInfo::exists(local + u".rbs"_s));

    // The ID and classes stay those of a registered drawing; the changed file name alone makes the
    // fetch fail.
    DwgItem unknown = d1;
    unknown.fileName = u"never.dxf"_s;
    const auto missing = register_.FetchDrawing(*site_, unknown);
    ASSERT_TRUE(std::holds_alternative<Message>(missing));
    EXPECT_EQ(std::get<Message>(missing), Message::DrawingFileMissing);

    // A guest of the site reads the register and writes nothing, here or on the server.
    const std::unique_ptr<SiteServerData> guest = LogInGuestOf(siteId_);
    ASSERT_NE(guest, nullptr);
    DrawingRegister guestRegister(*guest);
    EXPECT_FALSE(guestRegister.CanWrite());
    DwgItem seen = d1;
    // A refusal comes back as a message and leaves the caller's item unchanged. The administrator
    // then reads the row to show that the server's state did not change either.
    EXPECT_NE(guestRegister.SetState(seen, static_cast<int>(WorkState::Delivered)), std::nullopt);
    EXPECT_EQ(seen.state, d1.state);
    EXPECT_EQ(ReadDwgItem(Rows(Table::Dwg, u"ID", d1.id).front()).state, d1.state);
}

} // namespace
} // namespace kestrane
