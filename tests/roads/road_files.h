/// What the whole road leaves in its files, as readers that are not the product's read them.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace kestrane::test {

/// The member kind of a row whose file names none.
inline constexpr int kNoKind = -1;

/// Bars of one diameter and length in mm, and how many.
struct BarRow {
    int diameter = 0;
    int length = 0;
    int count = 0;
    /// Kilograms as a row prints them; 0 where the file gives none.
    double kilograms = 0;
    /// The member kind that the row's sheet is booked under, by its code; `kNoKind` where the file names
    /// none.
    int kind = kNoKind;
    /// The mark of the member that the row is booked under, where the file names one: the schedule's
    /// workbook in its "부재명" column, the quantity file in its row.
    QString member;
};

/// A bending schedule's workbook, and the member kind that its schedule was booked under.
struct KindBook {
    int kind = kNoKind;
    QString path;
};

/// The window of two typed corners that took tags into a bending schedule booked under `kind`; one without
/// corners took every tag of the drawing.
struct KindWindow {
    int kind = kNoKind;
    QString corner;
    QString otherCorner;
};

/// The workbooks that a road exported, and the windows that its schedules took their tags from.
struct RoadBooks {
    std::vector<KindBook> schedules;
    QString totals;
    QString cuttingPlan;
    /// The cutting plan's list of the design lengths that it cuts, with their weights.
    QString cuttingBars;
    std::vector<KindWindow> tagWindows;
};

/// A column type as the drawn column schedule lists it.
struct DrawnColumn {
    QString mark;
    QString floors;
    int mainBars = 0;
    int mainDiameter = 0;
    int hoopDiameter = 0;
    int hoopSpacing = 0;
    /// 0 where the schedule gives no end zones.
    int endSpacing = 0;
    int width = 0;
    int depth = 0;
};

struct RoadReading {
    bool read = false;
    int auditErrors = -1;
    /// What the reader or the audit said.
    QString said;
    /// The bars of the tags, with the member kind of the schedule whose window took each.
    std::vector<BarRow> tags;
    /// The rows of every drawn schedule, with the member kind of its table.
    std::vector<BarRow> table;
    /// The rows of the schedules' workbooks, with the member kind of their schedule.
    std::vector<BarRow> scheduleBook;
    /// The pieces that the cutting plan cuts from its stock bars.
    std::vector<BarRow> cuttingPlan;
    /// The cutting plan's stock bars: their length and how many of each diameter.
    std::vector<BarRow> cuttingStock;
    /// The design lengths that the cutting plan lists, with the kilograms that its tons print.
    std::vector<BarRow> cuttingBars;
    /// The rows of the quantity file saved beside the drawing, when there is one, with the kind of their
    /// sheet.
    std::optional<std::vector<BarRow>> quantityFile;
    /// The totals' kilograms of the drawing by member kind and diameter, as its tons print them.
    std::vector<BarRow> totals;
    /// What is wrong with the quantity file's form; empty when nothing is.
    QString quantityFileSaid;
    /// The bars that the nesting program reads from the schedules' workbooks and from its own workbook of the
    /// design lengths, and what it tells of each workbook that it cannot read as a bar list.
    std::vector<BarRow> nestingScheduleBars;
    std::vector<BarRow> nestingCuttingBars;
    QStringList nestingUnread;
    /// What it tells of the totals' and the cutting plan's workbooks, which are no bar lists, by their path.
    std::map<QString, QString> nestingRefused;
    /// The column types of the drawing's column schedule, in the order of its cells.
    std::vector<DrawnColumn> columnSchedule;
    /// The texts of the workbooks read that look like numbers, each after its workbook's name.
    QStringList numberTexts;
    /// The member kinds that the road booked its bending schedules under, in the order it made them.
    std::vector<int> bookedKinds;
};

/// Reads the saved drawing with ezdxf, the workbooks with openpyxl and the quantity file as its bytes,
/// through the test's own script. Workbooks not named are not read.
RoadReading ReadRoadFiles(const QString& drawing, const RoadBooks& books = {});

/// Rows as a list compares them: diameter, length, count and kilograms.
std::multiset<std::tuple<int, int, int, double>> RowSet(const std::vector<BarRow>& rows);

/// Kilograms by diameter.
std::map<int, double> KilogramsByDiameter(const std::vector<BarRow>& rows);

/// The rows of each member kind.
std::map<int, std::vector<BarRow>> RowsByKind(const std::vector<BarRow>& rows);

/// Counts of bars by diameter and length.
using BarCounts = std::map<std::pair<int, int>, int>;
BarCounts CountByBar(const std::vector<BarRow>& rows);

/// The mass of bars of a diameter in kg per metre, from the steel's standard table: D10 0.560, D13 0.995,
/// D16 1.56, D19 2.25, D22 3.04, D25 3.98, D29 5.04.
double UnitMass(int diameter);

} // namespace kestrane::test
