// The whole road as a new user walks it, with clicks and keys on the real windows of the host, the plug-in,
// the main program and the nesting program, each its own process on a virtual display: the sample site's
// drawn column and girder schedules scanned into the building, the plan's columns and girders recognised in
// the member manager, their rebar made and drawn, the bending schedule of the drawn tags and its workbook,
// the cutting plan and its workbook, and the files they leave, read back by readers that are not the
// product's.
#include "roads/drawn_girders.h"
#include "roads/schedule_road.h"
#include "roads/worked_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Where the girder sheets and the schedules go, typed as the user types a point.
const QString kSheetPoint = u"60000,0"_s;
const QString kColumnSheetPoint = u"0,60000"_s;
const QString kTablePoint = u"60000,-40000"_s;
const QString kColumnTablePoint = u"160000,-40000"_s;
/// A crossing window over the girder sheets, which hang from their point to the right of the plan, and one
/// over the column's sheet, which hangs from its point above the plan, each from its right-hand corner.
const QString kGirderSheetsCorner = u"400000,20000"_s;
const QString kGirderSheetsOtherCorner = u"55000,-38000"_s;
const QString kColumnSheetCorner = u"55000,80000"_s;
const QString kColumnSheetOtherCorner = u"-20000,20000"_s;

class WholeRoad : public ScheduleRoad {
protected:
    void SetUp() override
    {
        StartOnSampleSite();
        if (!HasFatalFailure())
            desk_.Picture(u"01-start"_s);
    }
};

TEST_F(WholeRoad, FromThePlanToTheScheduleTheBarsAndKilogramsAgreeEverywhere)
{
    // The column and girder types come from the drawn schedules, scanned into the building.
    ScanScheduleIntoEmptiedList(lists::kColumns, kColumnScanWizardTitle, kColumnScheduleCorner,
                                kColumnScheduleOtherCorner, u"schedule-scan"_s);
    ASSERT_FALSE(HasFatalFailure());
    ScanScheduleIntoEmptiedList(lists::kGirders, kGirderScanWizardTitle, TypedPoint(kGirderScheduleCorner),
                                TypedPoint(kGirderScheduleOtherCorner), u"girder-scan"_s);
    ASSERT_FALSE(HasFatalFailure());

    // The drawing options of the system settings: a schedule keeps its member attributes, and a save writes the quantity file
    // that the totals read.
    TurnOnQuantityFile(u"02-system-settings"_s);

    // Columns: recognised on the plan, their rebar made, the first column drawn on a sheet, the floor saved.
    Choose(u"기둥 관리"_s, kColumnManagerTitle);
    ScanPlan(kColumnManagerTitle, u"03-column-scan-pick"_s);
    Picture(u"03-columns"_s, kColumnManagerTitle);
    MakeRebar(kColumnManagerTitle, manager::kColumnButtons);
    DrawFirstRebar(kColumnManagerTitle, kColumnSheetPoint, manager::kColumnButtons);
    CloseManager(kColumnManagerTitle);

    // Girders: recognised, chained, their rebar made and the first chain drawn on a sheet.
    Choose(u"보 관리"_s, kGirderManagerTitle);
    ScanPlan(kGirderManagerTitle);
    Picture(u"04-girders"_s, kGirderManagerTitle);
    MakeRebar(kGirderManagerTitle);
    DrawFirstRebar(kGirderManagerTitle, kSheetPoint);
    // The pauses of the sheet's drawing and its move leave one line.
    const QStringList history = ReadCommandLine();
    for (qsizetype line = 1; line < history.size(); ++line)
        EXPECT_FALSE(history[line] == history[line - 1] && history[line].startsWith(u">> 계속"_s))
            << history.mid(line - 1, 2).join(u" / "_s).toStdString();
    CloseManager(kGirderManagerTitle);
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(u"05-girder-sheet"_s);

    // A bending schedule of the girders' tags booked under the girders, and one of the column's under the
    // columns, drawn below the sheets, the drawing saved, its totals by member kind and its cutting plan;
    // what the files say, read by readers of their own.
    const RoadReading read =
        WalkFromTheTags({{ScheduleKind::Girder, kTablePoint, kGirderSheetsCorner, kGirderSheetsOtherCorner},
                         {ScheduleKind::Column, kColumnTablePoint, kColumnSheetCorner, kColumnSheetOtherCorner}},
                        {.dialog = u"06-schedule-dialog"_s,
                         .table = u"07-schedule-table"_s,
                         .totals = u"08-totals"_s,
                         .nesting = u"09-nesting"_s,
                         .cuttingPlan = u"10-cutting-plan"_s});
    ASSERT_FALSE(HasFatalFailure());
    ExpectFilesAgree(read);
    ASSERT_FALSE(HasFatalFailure());
    // The girder chain and the column that the road drew, worked by hand: their bars, the schedule's rows
    // with the kilograms each prints, and the fewest stock bars that cut them.
    const std::vector<BarRow> worked = worked::ScheduleRows();
    EXPECT_EQ(CountByBar(read.tags), CountByBar(worked)) << "the bars worked by hand";
    EXPECT_EQ(RowSet(read.table), RowSet(worked)) << "the schedule's rows and kilograms worked by hand";
    // Each schedule lists its own member's bars: the chain's under the girders, the column's under the columns.
    const std::map<int, std::vector<BarRow>> drawnByKind = RowsByKind(read.table);
    for (const auto& [kind, rows] : RowsByKind(worked)) {
        const auto drawn = drawnByKind.find(kind);
        EXPECT_EQ(drawn == drawnByKind.end() ? RowSet({}) : RowSet(drawn->second), RowSet(rows))
            << "the rows of kind " << kind << " worked by hand";
    }
    EXPECT_EQ(RowSet(read.cuttingStock), RowSet(worked::StockBars())) << "the stock bars worked by hand";
    const std::map<int, double> totalsKilograms = KilogramsByDiameter(read.totals);
    for (const auto& [diameter, kilograms] : KilogramsByDiameter(worked)) {
        ASSERT_TRUE(totalsKilograms.contains(diameter)) << "the totals of D" << diameter;
        EXPECT_NEAR(totalsKilograms.at(diameter), kilograms, kRowRounding)
            << "the D" << diameter << " worked by hand";
    }
}

} // namespace
} // namespace kestrane::test
