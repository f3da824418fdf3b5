/// What the whole road leaves in its files, as readers that are not the product's read them.
#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace kestrane::test {

/// Bars of one diameter and length in mm, and how many.
struct BarRow {
    int diameter = 0;
    int length = 0;
    int count = 0;
    /// Kilograms as a row prints them; 0 where the file gives none.
    double kilograms = 0;
};

struct RoadReading {
    bool read = false;
    int auditErrors = -1;
    /// What the reader or the audit said.
    QString said;
    std::vector<BarRow> tags;
    std::vector<BarRow> table;
    /// The rows of the schedule's workbook.
    std::vector<BarRow> scheduleBook;
    /// The pieces that the cutting plan cuts from its stock bars.
    std::vector<BarRow> cuttingPlan;
};

/// Reads the saved drawing with ezdxf and the workbooks with openpyxl, through the test's own script.
RoadReading ReadRoadFiles(const QString& drawing, const QString& scheduleBook, const QString& cuttingBook);

/// Counts of bars by diameter and length.
using BarCounts = std::map<std::pair<int, int>, int>;
BarCounts CountByBar(const std::vector<BarRow>& rows);

/// The mass of bars of a diameter in kg per metre, from the steel's standard table: D10 0.560, D13 0.995,
/// D16 1.56, D19 2.25, D22 3.04, D25 3.98, D29 5.04.
double UnitMass(int diameter);

} // namespace kestrane::test
