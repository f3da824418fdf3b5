#include "roads/building_road.h"

#include "roads/sample_site.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {
/// "평면 배근도" on the parapet's sheet.
constexpr Spot kBalconyPlanChoice{243, 210};
const QString kPitCommand = u"피트 배근도"_s;
const QString kPitSheetTitle = u"피트"_s;
/// On the pit's sheet: "슬라브배근" in its tree of pages, and "배근도 (D)".
constexpr Spot kPitSlabBarsPage{104, 76};
constexpr Spot kPitDrawButton{380, 577};
} // namespace

void BuildingRoad::StartOnPlan(const QString& name, int floor)
{
    desk_.UsePlan(name);
    ASSERT_TRUE(QFileInfo::exists(desk_.Plan())) << desk_.Plan().toStdString();
    ASSERT_TRUE(SetStartFloor(floor));
    StartOnSampleSite();
}

void BuildingRoad::PlaceSheet(const QString& point, const QString& picture)
{
    if (!picture.isEmpty())
        Picture(picture, kDrawingTitle);
    Confirm(kDrawingTitle);
    AwaitPrompt();
    Type(point);
}

void BuildingRoad::DrawWallVerticalBars(Spot row, const QString& point, const QString& picture)
{
    Click(kWallManagerTitle, row);
    OpenMenu(kWallManagerTitle, manager::kWallButtons.drawRebar);
    ASSERT_FALSE(HasFatalFailure()) << "the wall drawing menu opens";
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"300"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the wall's sheet";
    PlaceSheet(point, picture);
    AwaitAnswering(kWallManagerTitle, manager::kWallButtons.ok);
}

void BuildingRoad::ScanSlabPanels(const QString& corner, const QString& otherCorner, const QString& picture)
{
    Choose(kSlabCommand, kSlabWindowTitle);
    ASSERT_FALSE(HasFatalFailure());
    Click(kSlabWindowTitle, slab::kRegionTab);
    Click(kSlabWindowTitle, slab::kAutoScan);
    AwaitPrompt();
    Type(corner);
    Type(otherCorner);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kSlabWindowTitle, kStepLimitMs));
    // Out of the scan mode the page lists the regions.
    Click(kSlabWindowTitle, slab::kScanMode);
    if (!picture.isEmpty())
        Picture(picture, kSlabWindowTitle);
    Click(kSlabWindowTitle, slab::kApply);
}

void BuildingRoad::DrawSlabPlan(Spot face, const QString& point, const QString& picture)
{
    Click(kSlabWindowTitle, slab::kPourTab);
    // "배근도 작도" stays off until the save has gone through.
    ASSERT_TRUE(WaitUntil(
        [&] {
            const Spot draw = slab::kDrawRebar;
            if (!desk_.Activate(kSlabWindowTitle) ||
                !desk_.OpenMenu(kSlabWindowTitle, draw.x, draw.y, kLeftButton, kChooseMs))
                return false;
            if (!picture.isEmpty())
                Picture(picture + u"-menu"_s, kSlabWindowTitle);
            Click(kSlabWindowTitle, face);
            return desk_.AwaitShown(kDrawingTitle, kChooseMs);
        },
        kStepLimitMs));
    PlaceSheet(point, picture);
    // The plans are drawn under a progress window, which goes when they stand.
    ASSERT_TRUE(desk_.AwaitGone(kProgressTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kSlabWindowTitle, kStepLimitMs));
}

void BuildingRoad::EndSlabWindow()
{
    Click(kSlabWindowTitle, slab::kEnd);
    ASSERT_TRUE(desk_.AwaitGone(kSlabWindowTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
}

void BuildingRoad::DrawPit(const QString& corner, const QString& otherCorner, const QString& mark,
                           const QString& point, const QString& sheetPicture, const QString& slabBarsPicture)
{
    Choose(kPitCommand);
    AwaitPrompt();
    Type(corner);
    Type(otherCorner);
    // The mark typed, as no text of the drawing is picked for it.
    Type(u"i"_s);
    Type(mark);
    // The depth and the footing's thickness that the host proposes.
    Type(QString());
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kPitSheetTitle, kStepLimitMs)) << desk_.Account().toStdString();
    if (!sheetPicture.isEmpty())
        Picture(sheetPicture, kPitSheetTitle);
    // The drawing button waits for a page of the pit's bars.
    Click(kPitSheetTitle, kPitSlabBarsPage);
    if (!slabBarsPicture.isEmpty())
        Picture(slabBarsPicture, kPitSheetTitle);
    Click(kPitSheetTitle, kPitDrawButton);
    AwaitPrompt();
    Type(point);
    ASSERT_TRUE(desk_.AwaitGone(kPitSheetTitle, kStepLimitMs)) << "the pit's sheet ends with its drawing";
}

void BuildingRoad::DrawBalconyPlan(const QString& point)
{
    Click(kBalconyManagerTitle, manager::kFirstRow);
    Click(kBalconyManagerTitle, manager::kDrawRebar);
    ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the parapet's sheet";
    Click(kDrawingTitle, kBalconyPlanChoice);
    Picture(u"23-balcony-sheet-options"_s, kDrawingTitle);
    Confirm(kDrawingTitle);
    AwaitPrompt();
    Type(point);
    // The manager shows all along; its buttons answer once the host has drawn the sheet.
    AwaitAnswering(kBalconyManagerTitle, manager::kOk);
}

void BuildingRoad::MakeRebarAndDrawFirst(const QString& manager, const QString& picture, const QString& point)
{
    Click(manager, manager::kMakeRebar);
    AwaitAnswering(manager, manager::kOk);
    Picture(picture, manager);
    Click(manager, manager::kFirstRow);
    Click(manager, manager::kDrawRebar);
    AwaitPrompt();
    Type(point);
    // The manager shows all along; its buttons answer once the host has drawn the sheet.
    AwaitAnswering(manager, manager::kOk);
}

void BuildingRoad::ZoomTo(const QString& corner, const QString& otherCorner)
{
    Type(u"ZOOM"_s);
    Type(u"W"_s);
    Type(corner);
    Type(otherCorner);
}

RoadReading BuildingRoad::FromTheManagersOk(const QString& manager, const manager::Buttons& buttons,
                                            ScheduleKind kind, const QString& sheet, const QString& schedule)
{
    CloseManager(manager, buttons);
    if (HasFatalFailure())
        return {};
    return FromTheDrawing(kind, sheet, schedule);
}

RoadReading BuildingRoad::FromTheDrawing(ScheduleKind kind, const QString& sheet, const QString& schedule,
                                         const ScheduleQuestions& questions)
{
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(sheet);
    const RoadReading read = WalkFromTheTags(kind, kTablePoint, {.table = schedule}, questions);
    if (!HasFatalFailure())
        ExpectFilesAgree(read);
    return read;
}

void BuildingRoad::ExpectAsWorked(const RoadReading& read, const std::vector<BarRow>& worked)
{
    EXPECT_EQ(RowSet(read.table), RowSet(worked)) << "the schedule's rows and kilograms worked by hand";
    // The totals add the bars' kilograms before any row rounds them: up to each row's rounding.
    const std::map<int, double> totals = KilogramsByDiameter(read.totals);
    for (const auto& [diameter, kilograms] : KilogramsByDiameter(worked)) {
        ASSERT_TRUE(totals.contains(diameter)) << "the totals of D" << diameter;
        const auto rows = std::ranges::count(worked, diameter, &BarRow::diameter);
        EXPECT_NEAR(totals.at(diameter), kilograms, static_cast<double>(rows) * kRowRounding)
            << "the D" << diameter << " worked by hand";
    }
}

void BuildingRoad::ExpectBookedUnderTheirMembers(
    const std::vector<BarRow>& rows, const char* file,
    const std::function<std::optional<QString>(const BarRow&)>& markOf)
{
    EXPECT_FALSE(rows.empty()) << file;
    for (const BarRow& row : rows) {
        if (const std::optional<QString> mark = markOf(row)) {
            EXPECT_EQ(row.member, *mark) << "the member of " << file << "'s row of " << row.count << "-D"
                                         << row.diameter << " L=" << row.length;
        }
    }
}

void BuildingRoad::TearDown()
{
    ScheduleRoad::TearDown();
    // The road saves the floor and the drawing: the next test copies the sample site afresh.
    QDir(QFileInfo(desk_.Plan()).path()).removeRecursively();
    QDir(SampleSiteFolder()).removeRecursively();
}

} // namespace kestrane::test
