#include "roads/schedule_road.h"

#include "roads/road_language.h"

#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

namespace totals {
constexpr Spot kFileList{200, 150};
constexpr Spot kRun{315, 304};
constexpr Spot kExcel{1043, 27};
constexpr Spot kClose{1048, 617};
} // namespace totals

namespace schedule {
/// The window's height on the large desk; a smaller screen fits it shorter, and its buttons stand higher.
constexpr int kHeight = 586;
constexpr Spot kExcel{50, 561};
constexpr Spot kMakeTable{797, 561};
/// "부재속성", shown while the drawing options keep the schedules' member attributes.
constexpr Spot kMemberKind{846, 134};
} // namespace schedule

/// The kinds that "부재속성" lists after "NONE", in its order.
constexpr int kListedKinds[] = {1, 6, 4, 5, 3, 8, 21, 22, 9, 10, 20, 7};

namespace nesting {
constexpr Spot kDesignLengthTab{80, 88};
/// The cutting layout's tab is the third, two turns of the wheel over the tabs from the first: its place
/// follows the width of the titles in the program's language.
constexpr int kTabsToCutting = 2;
constexpr int kWheelDown = 5;
constexpr Spot kExport{121, 41};
constexpr Spot kSizeLengthOk{246, 314};
constexpr Spot kOrderLengthOk{346, 285};
} // namespace nesting

const QString kScheduleTitle = u"철근 집계표"_s;
const QString kNestingTitle = u"Mollivar.*"_s;
const QString kOrderLengthTitle = u"장대길이 자동조합"_s;
/// The nesting program's order-length window, titled in the programs' language.
QString SizeLengthTitle()
{
    return RoadTitle("Nesting", "Set Order Length");
}

/// The export's notice of a written workbook, titled in the programs' language.
QString WorkbookMessage()
{
    return RoadTitle("Message", "Excel");
}

const QString kSaveQuestionTitle = u"통합 문서 저장"_s;
/// What the user names the workbooks: letters that every keyboard has, unlike the other files' names.
/// By the kind the schedule is booked under and its place among the road's schedules: two schedules of one
/// kind keep a workbook each.
const QString kScheduleBook = u"workbook-schedule-%1-%2.xlsx"_s;
const QString kTotalsBook = u"workbook-totals.xlsx"_s;
const QString kCuttingPlanBook = u"workbook-cutting-plan.xlsx"_s;
const QString kCuttingBarsBook = u"workbook-cutting-bars.xlsx"_s;
const QString kTotalFilesTitle = u"총물량 집계"_s;
const QString kTotalsTitle = u" 총물량 집계"_s;
/// The warning of the totals that could not read a listed drawing.
const QString kUnreadTitle = u"Kestrane"_s;
constexpr int kTotalsAttempts = 3;

/// Where the save question of the nesting program starts, which knows no drawing.
QString NestingExportFolder()
{
    return GetDocumentsFolder();
}

/// Bars by diameter.
std::map<int, int> CountByDiameter(const BarCounts& counts)
{
    std::map<int, int> byDiameter;
    for (const auto& [bar, count] : counts)
        byDiameter[bar.first] += count;
    return byDiameter;
}

/// The tags' bars against the drawn schedule's by diameter and length; a tag that names no length is held
/// with the others of its diameter against the schedule's bars of that diameter. Such a tag counts whole
/// bars, which the schedule lists by their pieces: of its diameter the schedule holds at least as many.
void ExpectTagsAgree(const std::vector<BarRow>& tags, const std::vector<BarRow>& table)
{
    std::vector<BarRow> sized;
    std::map<int, int> unsized;
    for (const BarRow& tag : tags) {
        if (tag.length == 0)
            unsized[tag.diameter] += tag.count;
        else
            sized.push_back(tag);
    }
    const BarCounts sizedCounts = CountByBar(sized);
    const BarCounts tableCounts = CountByBar(table);
    std::map<int, int> tagsByDiameter = CountByDiameter(sizedCounts);
    for (const auto& [diameter, count] : unsized)
        tagsByDiameter[diameter] += count;
    std::map<int, int> tableByDiameter = CountByDiameter(tableCounts);
    for (const auto& [diameter, count] : unsized) {
        EXPECT_GE(tableByDiameter[diameter], tagsByDiameter[diameter])
            << "the drawn schedule's D" << diameter << " and its tags that name no length";
        tableByDiameter[diameter] = tagsByDiameter[diameter];
    }
    EXPECT_EQ(tagsByDiameter, tableByDiameter) << "the tags and the drawn schedule, by diameter";
    const auto sizedOnly = [&](const BarCounts& counts) {
        BarCounts kept;
        for (const auto& [bar, count] : counts)
            if (!unsized.contains(bar.first))
                kept[bar] = count;
        return kept;
    };
    EXPECT_EQ(sizedOnly(sizedCounts), sizedOnly(tableCounts)) << "the tags and the drawn schedule";
}

std::set<int> KindsOf(const std::vector<BarRow>& rows)
{
    std::set<int> kinds;
    for (const BarRow& row : rows)
        kinds.insert(row.kind);
    return kinds;
}

std::vector<BarRow> RowsOfKind(const std::map<int, std::vector<BarRow>>& byKind, int kind)
{
    const auto found = byKind.find(kind);
    return found == byKind.end() ? std::vector<BarRow>{} : found->second;
}

/// Each member kind's steel in every file that books it, all under the kinds that the road booked and no
/// other: the drawn schedules by the kind that each table's marker keeps, their workbooks by the kind of
/// their schedule, the quantity file by its sheets' kinds, and the totals by their "구조물". The totals
/// print tons to the kilogram of the quantity file's whole kilograms; the drawn schedule rounds each row.
void ExpectKindsAgree(const RoadReading& read)
{
    ASSERT_FALSE(read.bookedKinds.empty()) << "the road books its schedules under a member kind";
    const std::set<int> booked(read.bookedKinds.begin(), read.bookedKinds.end());
    EXPECT_EQ(KindsOf(read.table), booked) << "the kinds of the drawn schedules";
    EXPECT_EQ(KindsOf(read.scheduleBook), booked) << "the kinds of the schedules' workbooks";
    EXPECT_EQ(KindsOf(*read.quantityFile), booked) << "the kinds of the quantity file's sheets";
    EXPECT_EQ(KindsOf(read.totals), booked) << "the kinds that the totals tell apart";
    const std::map<int, std::vector<BarRow>> tables = RowsByKind(read.table);
    const std::map<int, std::vector<BarRow>> books = RowsByKind(read.scheduleBook);
    const std::map<int, std::vector<BarRow>> quantities = RowsByKind(*read.quantityFile);
    const std::map<int, std::vector<BarRow>> totals = RowsByKind(read.totals);
    for (const int kind : booked) {
        const std::vector<BarRow> table = RowsOfKind(tables, kind);
        const std::vector<BarRow> quantity = RowsOfKind(quantities, kind);
        EXPECT_EQ(CountByBar(RowsOfKind(books, kind)), CountByBar(table)) << "the workbook of kind " << kind;
        EXPECT_EQ(CountByBar(quantity), CountByBar(table)) << "the quantity file's kind " << kind;
        const std::map<int, double> quantityKilograms = KilogramsByDiameter(quantity);
        const std::map<int, double> totalsKilograms = KilogramsByDiameter(RowsOfKind(totals, kind));
        const std::map<int, double> tableKilograms = KilogramsByDiameter(table);
        EXPECT_EQ(totalsKilograms.size(), quantityKilograms.size())
            << "the totals of kind " << kind << " have a cell for each of its sizes";
        for (const auto& [diameter, kilograms] : quantityKilograms) {
            ASSERT_TRUE(totalsKilograms.contains(diameter))
                << "the totals of kind " << kind << ", D" << diameter;
            EXPECT_NEAR(totalsKilograms.at(diameter), kilograms, kRowRounding)
                << "the totals of kind " << kind << ", D" << diameter;
            const auto rows = std::ranges::count(table, diameter, &BarRow::diameter);
            ASSERT_TRUE(tableKilograms.contains(diameter)) << "the drawn schedule's kind " << kind;
            EXPECT_NEAR(tableKilograms.at(diameter), kilograms, kRowRounding * static_cast<double>(rows))
                << "the drawn schedule's kind " << kind << ", D" << diameter;
        }
    }
}

void PictureIfNamed(const Desk& desk, const QString& name)
{
    if (!name.isEmpty())
        desk.Picture(name);
}

} // namespace

RoadReading ScheduleRoad::WalkFromTheTags(ScheduleKind kind, const QString& tablePoint,
                                          const SchedulePictures& pictures,
                                          const ScheduleQuestions& questions)
{
    return WalkFromTheTags({{kind, tablePoint}}, pictures, questions);
}

RoadReading ScheduleRoad::WalkFromTheTags(const std::vector<KindSchedule>& schedules,
                                          const SchedulePictures& pictures,
                                          const ScheduleQuestions& questions)
{
    books_ = {};
    for (const KindSchedule& schedule : schedules) {
        books_.tagWindows.push_back({static_cast<int>(schedule.kind), schedule.corner, schedule.otherCorner});
        if (!schedule.firstTablePoint.isEmpty())
            DrawScheduleToDrawOver(schedule, questions);
        if (HasFatalFailure())
            return {};
        MakeBendingSchedule(schedule, &schedule == &schedules.front() ? pictures : SchedulePictures{},
                            questions);
        if (HasFatalFailure())
            return {};
    }
    SaveDrawing();
    if (HasFatalFailure())
        return {};
    MakeTotals(pictures);
    if (HasFatalFailure())
        return {};
    MakeCuttingPlan(pictures);
    if (HasFatalFailure())
        return {};
    RoadReading read = ReadRoadFiles(desk_.Plan(), books_);
    for (const KindSchedule& schedule : schedules)
        read.bookedKinds.push_back(static_cast<int>(schedule.kind));
    return read;
}

QString ScheduleRoad::ExportWorkbook(const QString& window, Spot button, const QString& folder,
                                     const QString& name)
{
    // The export asks where to save, starting in `folder`, where the user keeps the name and saves.
    const QString path = QDir(folder).filePath(name);
    // An earlier road's workbook would bring the question of replacing it.
    QFile::remove(path);
    Click(window, button);
    if (!AnswerSaveQuestion(name))
        return {};
    // No program opens workbooks here, so the export says where it saved the workbook.
    if (!desk_.AwaitShown(WorkbookMessage(), kStepLimitMs) || !desk_.Keys(WorkbookMessage(), {u"Return"_s}) ||
        !desk_.AwaitGone(WorkbookMessage(), kStepLimitMs)) {
        ADD_FAILURE() << "the export says where it saved the workbook";
        return {};
    }
    if (!WaitUntil([&] { return QFileInfo::exists(path); }, kStepLimitMs)) {
        ADD_FAILURE() << "the workbook is saved where the user named it: " << path.toStdString();
        return {};
    }
    return path;
}

bool ScheduleRoad::AnswerSaveQuestion(const QString& name)
{
    const bool asked = desk_.AwaitShown(kSaveQuestionTitle, kStepLimitMs);
    if (asked)
        desk_.Picture(QFileInfo(name).completeBaseName() + u"-question"_s);
    if (!asked || !desk_.Keys(kSaveQuestionTitle, {u"ctrl+a"_s}) ||
        !desk_.Xdo({u"type"_s, u"--delay"_s, u"30"_s, u"--"_s, name}).has_value() ||
        !desk_.Keys(kSaveQuestionTitle, {u"Return"_s}) ||
        !desk_.AwaitGone(kSaveQuestionTitle, kStepLimitMs)) {
        ADD_FAILURE() << "the export asks where to save the workbook";
        return false;
    }
    return true;
}

void ScheduleRoad::OpenSchedule(const KindSchedule& schedule, const ScheduleQuestions& questions)
{
    Choose(u"집계표"_s);
    if (schedule.corner.isEmpty()) {
        Type(u"ALL"_s);
    } else {
        Type(schedule.corner);
        Type(schedule.otherCorner);
    }
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kScheduleTitle, kStepLimitMs));
    if (questions.redrawnSheet) {
        ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepLimitMs))
            << "the schedule asks of a sheet drawn again";
        Picture(u"redrawn-sheet-question"_s, kQuestionTitle);
        // "아니요(&N)": the sheet was drawn once.
        ASSERT_TRUE(desk_.Keys(kQuestionTitle, {u"alt+n"_s}));
        ASSERT_TRUE(desk_.AwaitGone(kQuestionTitle, kStepLimitMs));
    }
}

void ScheduleRoad::PlaceTable(const QString& point)
{
    Click(kScheduleTitle, AtFoot(kScheduleTitle, schedule::kMakeTable, schedule::kHeight));
    ASSERT_TRUE(desk_.AwaitGone(kScheduleTitle, kStepLimitMs));
    AwaitPrompt();
    Type(point);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
}

void ScheduleRoad::DrawScheduleToDrawOver(const KindSchedule& schedule, const ScheduleQuestions& questions)
{
    OpenSchedule(schedule, questions);
    ASSERT_FALSE(HasFatalFailure());
    PlaceTable(schedule.firstTablePoint);
}

void ScheduleRoad::MakeBendingSchedule(const KindSchedule& schedule, const SchedulePictures& pictures,
                                       const ScheduleQuestions& questions)
{
    OpenSchedule(schedule, questions);
    ASSERT_FALSE(HasFatalFailure());
    if (!questions.proposedKind)
        BookUnder(schedule.kind);
    ASSERT_FALSE(HasFatalFailure());
    if (!pictures.dialog.isEmpty())
        Picture(pictures.dialog, kScheduleTitle);
    const int kind = static_cast<int>(schedule.kind);
    const Spot excel = AtFoot(kScheduleTitle, schedule::kExcel, schedule::kHeight);
    const QString book = ExportWorkbook(kScheduleTitle, excel, DrawingFolder(),
                                        kScheduleBook.arg(kind).arg(books_.schedules.size() + 1));
    ASSERT_FALSE(book.isEmpty()) << "the schedule's workbook";
    books_.schedules.push_back({kind, book});
    PlaceTable(schedule.tablePoint);
    ASSERT_FALSE(HasFatalFailure());
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    PictureIfNamed(desk_, pictures.table);
}

void ScheduleRoad::BookUnder(ScheduleKind kind)
{
    const int* listed = std::ranges::find(kListedKinds, static_cast<int>(kind));
    ASSERT_NE(listed, std::ranges::end(kListedKinds)) << "부재속성 lists the kind";
    // The list opens under the click, "NONE" first.
    ASSERT_TRUE(desk_.Activate(kScheduleTitle));
    OpenMenu(kScheduleTitle, schedule::kMemberKind);
    ASSERT_FALSE(HasFatalFailure());
    QStringList keys{u"key"_s, u"--delay"_s, u"100"_s, u"Home"_s};
    for (auto down = listed - std::ranges::begin(kListedKinds) + 1; down > 0; --down)
        keys << u"Down"_s;
    keys << u"Return"_s;
    ASSERT_TRUE(desk_.Xdo(keys).has_value());
    ASSERT_TRUE(desk_.AwaitShown(kScheduleTitle, kStepLimitMs)) << "the schedule stays open";
}

QString ScheduleRoad::DrawingFolder() const
{
    return QFileInfo(desk_.Plan()).path();
}

void ScheduleRoad::SaveDrawing()
{
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    const QString title = QFileInfo(desk_.Plan()).fileName() + u" - Drafter"_s;
    ASSERT_TRUE(desk_.AwaitShown(QRegularExpression::escape(title), kStepLimitMs)) << "the drawing is saved";
    const QString quantityFile = desk_.Plan() + u".rbs"_s;
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(quantityFile); }, kStepLimitMs))
        << "the save writes the quantity file";
}

void ScheduleRoad::TotalSavedDrawing()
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

void ScheduleRoad::MakeTotals(const SchedulePictures& pictures)
{
    // The totals of the saved drawing, by its quantity file, in tons.
    TotalSavedDrawing();
    ASSERT_FALSE(HasFatalFailure());
    if (!pictures.totals.isEmpty())
        Picture(pictures.totals, kTotalsTitle);
    books_.totals = ExportWorkbook(kTotalsTitle, totals::kExcel, DrawingFolder(), kTotalsBook);
    ASSERT_FALSE(books_.totals.isEmpty()) << "the totals' workbook";
    Click(kTotalsTitle, totals::kClose);
    ASSERT_TRUE(desk_.AwaitGone(kTotalsTitle, kStepLimitMs));
    // The list of the totals' files closes once the totals close; one still open is closed by hand.
    if (!desk_.AwaitGone(kTotalFilesTitle, kChooseMs))
        desk_.Keys(kTotalFilesTitle, {u"Escape"_s});
    ASSERT_TRUE(desk_.AwaitGone(kTotalFilesTitle, kStepLimitMs)) << "the list of the totals' files closes";
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
}

void ScheduleRoad::MakeCuttingPlan(const SchedulePictures& pictures)
{
    // The drawn schedule handed to the nesting program, which opens with its bars.
    Choose(u"장대물량 계산"_s);
    Type(u"ALL"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kNestingTitle, kStepLimitMs));
    PictureIfNamed(desk_, pictures.nesting);
    // It asks for the order lengths first, and keeps the 8 m that it offers for every size.
    // The question comes a moment after the window; "예(&Y)" answers it.
    ASSERT_TRUE(WaitUntil(
        [&] {
            desk_.Xdo({u"key"_s, u"alt+y"_s});
            return desk_.AwaitShown(SizeLengthTitle(), kChooseMs);
        },
        kStepLimitMs));
    Click(SizeLengthTitle(), nesting::kSizeLengthOk);
    ASSERT_TRUE(desk_.AwaitGone(SizeLengthTitle(), kStepLimitMs));
    Click(kOrderLengthTitle, nesting::kOrderLengthOk);
    ASSERT_TRUE(desk_.AwaitGone(kOrderLengthTitle, kStepLimitMs));
    // The design lengths that it cuts, with their weights, then the layout of the cuts.
    Click(kNestingTitle, nesting::kDesignLengthTab);
    books_.cuttingBars =
        ExportWorkbook(kNestingTitle, nesting::kExport, NestingExportFolder(), kCuttingBarsBook);
    ASSERT_FALSE(books_.cuttingBars.isEmpty()) << "the workbook of the cutting plan's design lengths";
    ASSERT_TRUE(desk_.Click(kNestingTitle, nesting::kDesignLengthTab.x, nesting::kDesignLengthTab.y,
                            nesting::kTabsToCutting, nesting::kWheelDown));
    PictureIfNamed(desk_, pictures.cuttingPlan);
    books_.cuttingPlan =
        ExportWorkbook(kNestingTitle, nesting::kExport, NestingExportFolder(), kCuttingPlanBook);
    ASSERT_FALSE(books_.cuttingPlan.isEmpty()) << "the cutting plan's workbook";
}

void ExpectFilesAgree(const RoadReading& read)
{
    ASSERT_TRUE(read.read) << read.said.toStdString();
    EXPECT_EQ(read.auditErrors, 0) << read.said.toStdString();
    ASSERT_FALSE(read.tags.empty());
    ASSERT_FALSE(read.table.empty());
    ExpectTagsAgree(read.tags, read.table);
    // Each schedule's tags, taken by its window, against that schedule's rows.
    const std::map<int, std::vector<BarRow>> tagsByKind = RowsByKind(read.tags);
    const std::map<int, std::vector<BarRow>> tablesByKind = RowsByKind(read.table);
    EXPECT_FALSE(tagsByKind.contains(kNoKind)) << "a tag that no schedule's window took";
    for (const int kind : read.bookedKinds) {
        SCOPED_TRACE(u"the tags of kind %1"_s.arg(kind).toStdString());
        ExpectTagsAgree(RowsOfKind(tagsByKind, kind), RowsOfKind(tablesByKind, kind));
    }
    EXPECT_EQ(read.numberTexts, QStringList()) << "every number of the workbooks is a number";
    EXPECT_EQ(CountByBar(read.scheduleBook), CountByBar(read.table)) << "the schedules' workbooks";
    EXPECT_EQ(CountByBar(read.cuttingPlan), CountByBar(read.table)) << "the pieces of the cutting plan";
    EXPECT_EQ(CountByBar(read.cuttingBars), CountByBar(read.table)) << "the cutting plan's design lengths";
    // Each workbook of bars that the programs write goes into the nesting program's "시트 추가" as it is.
    EXPECT_EQ(read.nestingUnread, QStringList()) << "the nesting program reads the workbooks of bars";
    EXPECT_EQ(CountByBar(read.nestingScheduleBars), CountByBar(read.table))
        << "the bars that the nesting program reads from the schedules' workbooks";
    EXPECT_EQ(CountByBar(read.nestingCuttingBars), CountByBar(read.table))
        << "the bars that the nesting program reads from its own workbook of the design lengths";
    for (const auto& [book, lacking] : read.nestingRefused)
        EXPECT_THAT(lacking.toStdString(), testing::HasSubstr("Not found: "))
            << book.toStdString() << " is refused with the headings that it lacks";
    for (const BarRow& row : read.cuttingBars)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * UnitMass(row.diameter), kRowRounding)
            << "the cutting plan's D" << row.diameter << " " << row.length;
    ASSERT_TRUE(read.quantityFile.has_value()) << "the quantity file is read";
    EXPECT_TRUE(read.quantityFileSaid.isEmpty()) << read.quantityFileSaid.toStdString();
    EXPECT_EQ(CountByBar(*read.quantityFile), CountByBar(read.table)) << "the quantity file";
    for (const BarRow& row : *read.quantityFile)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * UnitMass(row.diameter), kRowRounding);
    for (const BarRow& row : read.scheduleBook)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * UnitMass(row.diameter), kRowRounding);
    for (const BarRow& row : read.table) {
        const double kilograms = row.count * row.length / 1000.0 * UnitMass(row.diameter);
        EXPECT_NEAR(row.kilograms, kilograms, kRowRounding) << "D" << row.diameter << " " << row.length;
    }
    ExpectKindsAgree(read);
}

} // namespace kestrane::test
