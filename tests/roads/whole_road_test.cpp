// The whole road as a new user walks it, with clicks and keys on the real windows of the host, the plug-in,
// the main program and the nesting program, each its own process on a virtual display: the sample site's
// drawn column and girder schedules scanned into the building, the plan's columns and girders recognised in
// the member manager, their rebar made and drawn, the bending schedule of the drawn tags and its workbook,
// the cutting plan and its workbook, and the files they leave, read back by readers that are not the
// product's.
#include "roads/drawn_girders.h"
#include "roads/road_user.h"
#include "roads/road_files.h"
#include "roads/worked_figures.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <tuple>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

namespace totals {
constexpr Spot kFileList{200, 150};
constexpr Spot kRun{315, 304};
constexpr Spot kExcel{1043, 27};
constexpr Spot kClose{1048, 617};
} // namespace totals

namespace schedule {
constexpr Spot kExcel{50, 561};
constexpr Spot kMakeTable{797, 561};
} // namespace schedule

namespace nesting {
constexpr Spot kCuttingTab{356, 88};
constexpr Spot kExport{121, 41};
constexpr Spot kSizeLengthOk{246, 314};
constexpr Spot kOrderLengthOk{346, 285};
} // namespace nesting

const QString kScheduleTitle = u"철근 집계표"_s;
const QString kNestingTitle = u"Mollivar.*"_s;
const QString kOrderLengthTitle = u"장대길이 자동조합"_s;
const QString kSizeLengthTitle = u"Set Order Length"_s;
const QString kWorkbookMessage = u"Excel"_s;
const QString kTotalFilesTitle = u"총물량 집계"_s;
const QString kTotalsTitle = u" 총물량 집계"_s;
/// The warning of the totals that could not read a listed drawing.
const QString kUnreadTitle = u"Kestrane"_s;
constexpr int kTotalsAttempts = 3;
/// Where the girder sheets and the schedule go, typed as the user types a point.
const QString kSheetPoint = u"60000,0"_s;
const QString kColumnSheetPoint = u"0,60000"_s;
const QString kTablePoint = u"60000,-40000"_s;
/// A row prints its kilograms to the whole kilogram.
constexpr double kRowRounding = 0.5 + 1e-6;

/// Rows as a list compares them: diameter, length, count and kilograms.
std::multiset<std::tuple<int, int, int, double>> Rows(const std::vector<BarRow>& rows)
{
    std::multiset<std::tuple<int, int, int, double>> set;
    for (const BarRow& row : rows)
        set.insert({row.diameter, row.length, row.count, row.kilograms});
    return set;
}

/// The workbook that an export saved in the programs' private folder, other than those saved before.
QString AwaitWorkbook(const Desk& desk, const QStringList& before)
{
    QString found;
    WaitUntil(
        [&] {
            QDirIterator books(desk.TemporaryFolder(), {u"Report.xlsx"_s}, QDir::Files, QDirIterator::Subdirectories);
            while (books.hasNext())
                if (const QString book = books.next(); !before.contains(book))
                    found = book;
            return !found.isEmpty();
        },
        kStepLimitMs);
    return found;
}

class WholeRoad : public RoadTest {
protected:
    void SetUp() override
    {
        StartOnSampleSite();
        if (!HasFatalFailure())
            desk_.Picture(u"01-start"_s);
    }

    /// The totals window of the saved drawing, its path typed into the list of the totals' files.
    void TotalSavedDrawing();
};

void WholeRoad::TotalSavedDrawing()
{
    for (int attempt = 0; attempt < kTotalsAttempts; ++attempt) {
        Choose(u"총물량 집계"_s, kTotalFilesTitle);
        Click(kTotalFilesTitle, totals::kFileList);
        ASSERT_TRUE(desk_.Keys(kTotalFilesTitle, {u"ctrl+a"_s}));
        ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"20"_s, desk_.Plan()}).has_value());
        Click(kTotalFilesTitle, totals::kRun);
        ASSERT_TRUE(WaitUntil([&] { return desk_.IsShown(kTotalsTitle) || desk_.IsShown(kUnreadTitle); },
                              kStepLimitMs));
        if (!desk_.IsShown(kUnreadTitle))
            return;
        // The path's letters that are not on the keyboard went astray on a loaded screen: the totals
        // say which drawing they could not read, and the user types it again.
        std::cerr << "The totals could not read the typed drawing; typing it again\n";
        ASSERT_TRUE(desk_.Keys(kUnreadTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(kTotalsTitle, kStepLimitMs));
        Click(kTotalsTitle, totals::kClose);
        ASSERT_TRUE(desk_.AwaitGone(kTotalsTitle, kStepLimitMs));
        ASSERT_TRUE(desk_.AwaitGone(kTotalFilesTitle, kStepLimitMs));
    }
    FAIL() << "the totals read the saved drawing";
}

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
    ScanPlan(kColumnManagerTitle);
    Picture(u"03-columns"_s, kColumnManagerTitle);
    MakeRebar(kColumnManagerTitle);
    DrawFirstRebar(kColumnManagerTitle, kColumnSheetPoint);
    CloseManager(kColumnManagerTitle);

    // Girders: recognised, chained, their rebar made and the first chain drawn on a sheet.
    Choose(u"보 관리"_s, kGirderManagerTitle);
    ScanPlan(kGirderManagerTitle);
    Picture(u"04-girders"_s, kGirderManagerTitle);
    MakeRebar(kGirderManagerTitle);
    DrawFirstRebar(kGirderManagerTitle, kSheetPoint);
    CloseManager(kGirderManagerTitle);
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(u"05-girder-sheet"_s);

    // The bending schedule of every tag in the drawing, drawn below the sheets.
    Choose(u"집계표"_s);
    Type(u"ALL"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kScheduleTitle, kStepLimitMs));
    Picture(u"06-schedule-dialog"_s, kScheduleTitle);
    // No program opens workbooks here, so the export says where it saved the list.
    Click(kScheduleTitle, schedule::kExcel);
    ASSERT_TRUE(desk_.AwaitShown(kWorkbookMessage, kStepLimitMs));
    ASSERT_TRUE(desk_.Keys(kWorkbookMessage, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kWorkbookMessage, kStepLimitMs));
    const QString scheduleBook = AwaitWorkbook(desk_, {});
    ASSERT_FALSE(scheduleBook.isEmpty()) << "the schedule's workbook";
    Click(kScheduleTitle, schedule::kMakeTable);
    ASSERT_TRUE(desk_.AwaitGone(kScheduleTitle, kStepLimitMs));
    AwaitPrompt();
    Type(kTablePoint);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(u"07-schedule-table"_s);

    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    ASSERT_TRUE(desk_.AwaitShown(u"plan.dxf - Drafter"_s, kStepLimitMs)) << "the drawing is saved";
    const QString quantityFile = desk_.Plan() + u".rbs"_s;
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(quantityFile); }, kStepLimitMs))
        << "the save writes the quantity file";

    // The totals of the saved drawing, by its quantity file, in tons.
    TotalSavedDrawing();
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"08-totals"_s, kTotalsTitle);
    Click(kTotalsTitle, totals::kExcel);
    ASSERT_TRUE(desk_.AwaitShown(kWorkbookMessage, kStepLimitMs));
    ASSERT_TRUE(desk_.Keys(kWorkbookMessage, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kWorkbookMessage, kStepLimitMs));
    const QString totalsBook = AwaitWorkbook(desk_, {scheduleBook});
    ASSERT_FALSE(totalsBook.isEmpty()) << "the totals' workbook";
    Click(kTotalsTitle, totals::kClose);
    ASSERT_TRUE(desk_.AwaitGone(kTotalsTitle, kStepLimitMs));
    if (desk_.IsShown(kTotalFilesTitle)) {
        ASSERT_TRUE(desk_.Keys(kTotalFilesTitle, {u"Escape"_s}));
    }
    ASSERT_TRUE(desk_.AwaitGone(kTotalFilesTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));

    // The cutting plan: the drawn schedule handed to the nesting program, which opens with its bars.
    Choose(u"장대물량 계산"_s);
    Type(u"ALL"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kNestingTitle, kStepLimitMs));
    desk_.Picture(u"09-nesting"_s);
    // It asks for the order lengths first, and keeps the 8 m that it offers for every size.
    // The question comes a moment after the window; "예(&Y)" answers it.
    ASSERT_TRUE(WaitUntil(
        [&] {
            desk_.Xdo({u"key"_s, u"alt+y"_s});
            return desk_.AwaitShown(kSizeLengthTitle, kChooseMs);
        },
        kStepLimitMs));
    Click(kSizeLengthTitle, nesting::kSizeLengthOk);
    ASSERT_TRUE(desk_.AwaitGone(kSizeLengthTitle, kStepLimitMs));
    Click(kOrderLengthTitle, nesting::kOrderLengthOk);
    ASSERT_TRUE(desk_.AwaitGone(kOrderLengthTitle, kStepLimitMs));
    Click(kNestingTitle, nesting::kCuttingTab);
    desk_.Picture(u"10-cutting-plan"_s);
    Click(kNestingTitle, nesting::kExport);
    ASSERT_TRUE(desk_.AwaitShown(kWorkbookMessage, kStepLimitMs));
    ASSERT_TRUE(desk_.Keys(kWorkbookMessage, {u"Return"_s}));
    const QString cuttingBook = AwaitWorkbook(desk_, {scheduleBook, totalsBook});
    ASSERT_FALSE(cuttingBook.isEmpty()) << "the cutting plan's workbook";

    // What the files say, read by readers of their own.
    const RoadReading read = ReadRoadFiles(desk_.Plan(), scheduleBook, cuttingBook, totalsBook);
    ASSERT_TRUE(read.read) << read.said.toStdString();
    EXPECT_EQ(read.auditErrors, 0) << read.said.toStdString();
    ASSERT_FALSE(read.tags.empty());
    ASSERT_FALSE(read.table.empty());
    EXPECT_EQ(CountByBar(read.tags), CountByBar(read.table)) << "the tags and the drawn schedule";
    EXPECT_EQ(CountByBar(read.scheduleBook), CountByBar(read.table)) << "the schedule's workbook";
    EXPECT_EQ(CountByBar(read.cuttingPlan), CountByBar(read.table)) << "the pieces of the cutting plan";
    // The girder chain and the column that the road drew, worked by hand: their bars, the schedule's rows
    // with the kilograms each prints, and the fewest stock bars that cut them.
    const std::vector<BarRow> worked = worked::ScheduleRows();
    EXPECT_EQ(CountByBar(read.tags), CountByBar(worked)) << "the bars worked by hand";
    EXPECT_EQ(Rows(read.table), Rows(worked)) << "the schedule's rows and kilograms worked by hand";
    EXPECT_EQ(Rows(read.cuttingStock), Rows(worked::StockBars())) << "the stock bars worked by hand";
    ASSERT_TRUE(read.quantityFile.has_value()) << "the quantity file is read";
    EXPECT_TRUE(read.quantityFileSaid.isEmpty()) << read.quantityFileSaid.toStdString();
    EXPECT_EQ(CountByBar(*read.quantityFile), CountByBar(read.table)) << "the quantity file";
    for (const BarRow& row : *read.quantityFile)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * UnitMass(row.diameter), kRowRounding);
    // The totals print tons to the kilogram; the drawn schedule rounds each row to it.
    const std::map<int, double> quantityKilograms = KilogramsByDiameter(*read.quantityFile);
    const std::map<int, double> totalsKilograms = KilogramsByDiameter(read.totals);
    ASSERT_EQ(totalsKilograms.size(), quantityKilograms.size()) << "the totals have a column for each size";
    for (const auto& [diameter, kilograms] : quantityKilograms) {
        EXPECT_NEAR(totalsKilograms.at(diameter), kilograms, kRowRounding) << "the totals of D" << diameter;
        const auto rows = std::ranges::count(read.table, diameter, &BarRow::diameter);
        EXPECT_NEAR(KilogramsByDiameter(read.table).at(diameter), kilograms, kRowRounding * rows)
            << "the drawn schedule's D" << diameter;
    }
    for (const auto& [diameter, kilograms] : KilogramsByDiameter(worked)) {
        ASSERT_TRUE(totalsKilograms.contains(diameter)) << "the totals of D" << diameter;
        EXPECT_NEAR(totalsKilograms.at(diameter), kilograms, kRowRounding)
            << "the D" << diameter << " worked by hand";
    }
    for (const BarRow& row : read.scheduleBook)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * UnitMass(row.diameter), kRowRounding);
    for (const BarRow& row : read.table) {
        const double kilograms = row.count * row.length / 1000.0 * UnitMass(row.diameter);
        EXPECT_NEAR(row.kilograms, kilograms, kRowRounding) << "D" << row.diameter << " " << row.length;
    }
}

} // namespace
} // namespace kestrane::test
