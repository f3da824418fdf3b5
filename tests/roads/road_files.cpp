/*
 * Runs a Python script over the saved drawing and the named workbooks and turns the JSON it prints
 * into one `RoadReading`. Once that has succeeded, the same workbooks are read a second time
 * through `ReadAsNesting`, so a reading holds two independent views of them. The remaining
 * functions reduce lists of `BarRow` to sums, sets and groups that can be compared whatever order
 * the rows came in.
 */
#include "roads/road_files.h"

#include "roads/nesting_reading.h"
#include "support/harness/paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

// Covers the script's whole run over all its files, not each file.
constexpr int kReadLimitMs = 120'000;

// The rows are positional: diameter, length, count, kilograms, kind, member. Missing trailing
// elements fall back, so [13, 2400, 6, 14.3] gets `kNoKind` and an empty member. A number that is
// not whole reads as 0 in the integer places, and a missing list gives no rows.
std::vector<BarRow> Rows(const QJsonArray& array)
{
    std::vector<BarRow> rows;
    for (const QJsonValue& value : array) {
        const QJsonArray row = value.toArray();
        rows.push_back({row.at(0).toInt(), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toDouble(),
                        row.at(4).toInt(kNoKind), row.at(5).toString()});
    }
    return rows;
}

// The pairs differ in order: `main_bars` is count then diameter, `hoops` is diameter then spacing.
DrawnColumn DrawnColumnOf(const QJsonObject& cell)
{
    const QJsonArray main = cell.value(u"main_bars"_s).toArray();
    const QJsonArray hoops = cell.value(u"hoops"_s).toArray();
    return {cell.value(u"mark"_s).toString(),
            cell.value(u"floors"_s).toString(),
            main.at(0).toInt(),
            main.at(1).toInt(),
            hoops.at(0).toInt(),
            hoops.at(1).toInt(),
            cell.value(u"end_spacing"_s).toInt(),
            cell.value(u"width"_s).toInt(),
            cell.value(u"depth"_s).toInt()};
}

/// The workbooks of bars as the nesting program's "시트 추가" takes them, and the others as it refuses them.
void ReadBooksAsNesting(const RoadBooks& books, RoadReading& reading)
{
    // Bars are kept even from a workbook that also reports something lacking.
    const auto takeBars = [&](const QString& path, std::vector<BarRow>& bars) {
        NestingReading read = ReadAsNesting(path);
        if (!read.lacking.isEmpty())
            reading.nestingUnread << path + u": "_s + read.lacking;
        bars.insert(bars.end(), read.bars.begin(), read.bars.end());
    };
    for (const KindBook& book : books.schedules)
        takeBars(book.path, reading.nestingScheduleBars);
    if (!books.cuttingBars.isEmpty())
        takeBars(books.cuttingBars, reading.nestingCuttingBars);
    // A named workbook gets an entry even when nothing is lacking; an empty text then means that
    // it was not refused.
    for (const QString& path : {books.totals, books.cuttingPlan})
        if (!path.isEmpty())
            reading.nestingRefused[path] = ReadAsNesting(path).lacking;
}

} // namespace

RoadReading ReadRoadFiles(const QString& drawing, const RoadBooks& books)
{
    QStringList arguments{SourcePath(u"tests/roads/read_road.py"_s), drawing};
    for (const KindBook& book : books.schedules)
        arguments << u"--schedule"_s << QString::number(book.kind) << book.path;
    // One argument each, as a corner may begin with a minus.
    for (const KindWindow& window : books.tagWindows) {
        // Kind 2 with corners -100,0 and 5000,3000 gives --tags=2:-100,0:5000,3000; without a
        // first corner it gives --tags=2:ALL.
        const QString taken = window.corner.isEmpty() ? u"ALL"_s : window.corner + u':' + window.otherCorner;
        arguments << u"--tags=%1:%2"_s.arg(window.kind).arg(taken);
    }
    if (!books.cuttingPlan.isEmpty())
        arguments << u"--cutting"_s << books.cuttingPlan;
    if (!books.cuttingBars.isEmpty())
        arguments << u"--cutting-bars"_s << books.cuttingBars;
    if (!books.totals.isEmpty())
        arguments << u"--totals"_s << books.totals;
    QProcess reader;
    reader.start(PythonPath(), arguments);
    RoadReading reading;
    // On a failed start, a timeout or a non-zero exit, `read` stays false, `auditErrors` stays -1
    // and the nesting reading is skipped.
    if (!reader.waitForFinished(kReadLimitMs) || reader.exitCode() != 0) {
        reading.said = QString::fromUtf8(reader.readAllStandardError());
        return reading;
    }
    const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    // Output that is no JSON object parses to an empty one, which counts as not read.
    reading.read = !read.isEmpty();
    // -1 keeps a missing audit result apart from an audit that found 0 errors.
    reading.auditErrors = read.value(u"audit_errors"_s).toInt(-1);
    for (const QJsonValue& said : read.value(u"audit_said"_s).toArray())
        reading.said += said.toString() + u'\n';
    reading.tags = Rows(read.value(u"tags"_s).toArray());
    reading.table = Rows(read.value(u"table"_s).toArray());
    reading.scheduleBook = Rows(read.value(u"schedule_book"_s).toArray());
    reading.cuttingPlan = Rows(read.value(u"cutting_plan"_s).toArray());
    reading.cuttingStock = Rows(read.value(u"cutting_stock"_s).toArray());
    reading.cuttingBars = Rows(read.value(u"cutting_bars"_s).toArray());
    reading.totals = Rows(read.value(u"totals"_s).toArray());
    // A file without rows gives an empty list, while no file leaves the optional unset.
    if (read.contains(u"quantity_file"_s))
        reading.quantityFile = Rows(read.value(u"quantity_file"_s).toArray());
    for (const QJsonValue& said : read.value(u"quantity_file_said"_s).toArray())
        reading.quantityFileSaid += said.toString() + u'\n';
    for (const QJsonValue& text : read.value(u"number_texts"_s).toArray())
        reading.numberTexts << text.toString();
    for (const QJsonValue& value : read.value(u"column_schedule"_s).toArray())
        reading.columnSchedule.push_back(DrawnColumnOf(value.toObject()));
    ReadBooksAsNesting(books, reading);
    return reading;
}

// Kind, member and weight are ignored: 6 and 4 bars of diameter 13 and length 2400 in separate
// rows count as 10.
BarCounts CountByBar(const std::vector<BarRow>& rows)
{
    BarCounts counts;
    for (const BarRow& row : rows)
        counts[{row.diameter, row.length}] += row.count;
    return counts;
}

// Duplicate rows stay separate, and kilograms must match exactly for two sets to be equal.
std::multiset<std::tuple<int, int, int, double>> RowSet(const std::vector<BarRow>& rows)
{
    std::multiset<std::tuple<int, int, int, double>> set;
    for (const BarRow& row : rows)
        set.insert({row.diameter, row.length, row.count, row.kilograms});
    return set;
}

std::map<int, double> KilogramsByDiameter(const std::vector<BarRow>& rows)
{
    std::map<int, double> kilograms;
    for (const BarRow& row : rows)
        kilograms[row.diameter] += row.kilograms;
    return kilograms;
}

// Rows keep their order within a kind; those without one gather under `kNoKind`.
std::map<int, std::vector<BarRow>> RowsByKind(const std::vector<BarRow>& rows)
{
    std::map<int, std::vector<BarRow>> byKind;
    for (const BarRow& row : rows)
        byKind[row.kind].push_back(row);
    return byKind;
}

double UnitMass(int diameter)
{
    static const std::map<int, double> kMasses = {{10, 0.560}, {13, 0.995}, {16, 1.56}, {19, 2.25},
                                                  {22, 3.04},  {25, 3.98},  {29, 5.04}};
    // A diameter outside the table, such as 32, gives 0, so a weight computed from it is 0 too.
    const auto found = kMasses.find(diameter);
    return found == kMasses.end() ? 0 : found->second;
}

} // namespace kestrane::test
