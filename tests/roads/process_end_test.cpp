// The host with the plug-in, and the main program that the plug-in starts, as separate processes on a
// virtual display of their own: either may be killed, even while it saves, and the other goes on, the
// files are whole as they were saved, and the next start works.
#include "roads/desk.h"
#include "roads/road_user.h"
#include "roads/sample_site_in_host.h"

#include "base/floor_code.h"
#include "host/dxf/drawing_file.h"
#include "model/floor_object.h"
#include "model/object_lists.h"
#include "platform/safe_file.h"

#include "support/harness/slowdown.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Longer than the plug-in's watch gives a silent program.
constexpr int kWatchMs = 8'000;
/// Lines added to the plan, so that its save lasts long enough to be interrupted: the release build's draft
/// of 200,000 lived about 35 ms here, of a million five times as long, and the test looks for it every 2 ms.
constexpr int kBulkLines = 1'000'000;
constexpr double kBulkSpacing = 10;
/// How often the test looks for the save's draft beside the plan: the enlarged plan takes many times as long
/// to write.
constexpr int kDraftPollMs = 2;
/// What the host may take to come to the save on a loaded machine.
constexpr int kSaveStartLimitMs = 60'000;

/// Makes the plan large: its save takes a while.
bool EnlargePlan(const QString& plan)
{
    drafter::LoadedDrawing drawing = drafter::LoadDrawing(plan);
    if (!drawing.database)
        return false;
    for (int i = 0; i < kBulkLines; ++i) {
        const double y = -kBulkSpacing * (i + 1);
        drawing.database->Append({drafter::Line{{0, y}, {kBulkSpacing, y}}, {}});
    }
    return drafter::SaveDrawing(*drawing.database, plan).isEmpty();
}

/// Whether a save of the plan is writing its draft beside it, "plan.dxf.XXXXXX.saving", which takes the
/// plan's place once it is whole.
bool IsSaving(const QString& plan)
{
    const QFileInfo file(plan);
    return !file.dir().entryList({file.fileName() + u".*.saving"_s}, QDir::Files | QDir::Hidden).isEmpty();
}

/// Waits until a save of the plan writes, looking often enough to meet it before it ends.
bool AwaitSaving(const QString& plan)
{
    QElapsedTimer clock;
    clock.start();
    while (!IsSaving(plan)) {
        if (clock.elapsed() > Stretched(kSaveStartLimitMs))
            return false;
        QThread::msleep(kDraftPollMs);
    }
    return true;
}

TEST(ProcessEnd, AKilledMainProgramLeavesTheHostRunningAndTheNextStartFromTheHostStays)
{
    Desk desk;
    ASSERT_TRUE(desk.HasScreen());
    QProcess& host = desk.StartHost();
    const qint64 first = desk.AwaitProgram();
    ASSERT_NE(first, 0) << "the plug-in starts the main program with the drawing";
    QThread::msleep(kWatchMs / 2);
    const auto saved = desk.Digest();

    ::kill(static_cast<pid_t>(first), SIGKILL);
    ASSERT_TRUE(WaitUntil([&] { return !IsRunning(first); }, kStartLimitMs));
    EXPECT_FALSE(host.waitForFinished(kWatchMs)) << "the host goes on: " << host.readAll().toStdString();
    desk.Picture(u"host_after_program_end"_s);

    ASSERT_TRUE(desk.TypeInHost(u"qtv"_s));
    const qint64 second = desk.AwaitProgram(first);
    ASSERT_NE(second, 0) << "qtv starts the main program again";
    QThread::msleep(kWatchMs);
    EXPECT_TRUE(IsRunning(second)) << "the watch leaves the new program at its login";
    EXPECT_EQ(host.state(), QProcess::Running);
    EXPECT_EQ(desk.Digest(), saved) << "nothing saved is changed";
}

TEST(ProcessEnd, TheSystemsEndSignalClosesTheMainProgramAndTheHostAsTheirOwnCloseDoes)
{
    Desk desk;
    ASSERT_TRUE(desk.HasScreen());
    QProcess& host = desk.StartHost();
    const qint64 first = desk.AwaitProgram();
    ASSERT_NE(first, 0);

    // As `kill` ends the main program alone: it closes, and the host goes on.
    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGTERM), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsRunning(first); }, kStartLimitMs));
    EXPECT_EQ(host.state(), QProcess::Running) << host.readAll().toStdString();

    // As the desktop ends the host at log-off: it quits, its plug-in closes the main program first.
    ASSERT_TRUE(desk.TypeInHost(u"qtv"_s));
    const qint64 second = desk.AwaitProgram(first);
    ASSERT_NE(second, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(host.processId()), SIGTERM), 0);
    ASSERT_TRUE(host.waitForFinished(kStartLimitMs));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << "a quit, not the signal's death";
    EXPECT_EQ(host.exitCode(), 0) << host.readAll().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return !IsRunning(second); }, kStartLimitMs));
}

TEST(ProcessEnd, AKilledHostLeavesTheSavedSiteWholeAndTheNextStartWorks)
{
    Desk desk;
    ASSERT_TRUE(desk.HasScreen());
    QProcess& host = desk.StartHost();
    const qint64 first = desk.AwaitProgram();
    ASSERT_NE(first, 0);
    QThread::msleep(kWatchMs / 2);
    const auto saved = desk.Digest();

    host.kill();
    ASSERT_TRUE(host.waitForFinished());
    EXPECT_TRUE(WaitUntil([&] { return !IsRunning(first); }, kWatchMs))
        << "the main program ends with its host rather than run on unseen";
    EXPECT_EQ(desk.Digest(), saved);

    QProcess& again = desk.StartHost();
    const qint64 next = desk.AwaitProgram(first);
    ASSERT_NE(next, 0) << "the next start starts the main program";
    QThread::msleep(kWatchMs);
    EXPECT_TRUE(IsRunning(next));
    EXPECT_EQ(again.state(), QProcess::Running);
    EXPECT_EQ(desk.Digest(), saved);
}

TEST(ProcessEnd, AHostKilledWhileItSavesTheDrawingLeavesTheOldOrTheNewDrawingWholeAndTheNextStartOpensIt)
{
    Desk desk;
    ASSERT_TRUE(desk.HasScreen());
    ASSERT_TRUE(EnlargePlan(desk.Plan()));
    const std::optional<QByteArray> saved = ReadWholeFile(desk.Plan());
    ASSERT_TRUE(saved);
    const std::size_t entities = drafter::LoadDrawing(desk.Plan()).database->Entities().size();
    QProcess& host = desk.StartHost();
    const qint64 first = desk.AwaitProgram();
    ASSERT_NE(first, 0);

    // One line more than the file holds, then the save, and the host is killed while it writes.
    for (const QString& step : {u"LINE"_s, u"0,0"_s, u"100,100"_s})
        ASSERT_TRUE(desk.TypeInHost(step));
    ASSERT_TRUE(desk.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk.TypeInHost(u"SAVE"_s));
    ASSERT_TRUE(AwaitSaving(desk.Plan())) << "the host saves the drawing";
    host.kill();
    ASSERT_TRUE(host.waitForFinished());

    // The file is the drawing as last saved, or the new one whole: never a part of it.
    const std::optional<QByteArray> after = ReadWholeFile(desk.Plan());
    ASSERT_TRUE(after);
    const drafter::LoadedDrawing read = drafter::LoadDrawing(desk.Plan());
    ASSERT_TRUE(read.database) << read.error.toStdString();
    // A part of a file would read short, if at all.
    EXPECT_GE(read.database->Entities().size(), entities) << "the new drawing, whole";
    std::printf("the killed save left the %s drawing\n", *after == *saved ? "old" : "new");

    QProcess& again = desk.StartHost();
    ASSERT_NE(desk.AwaitProgram(first), 0) << "the next start opens the drawing and starts the main program";
    EXPECT_EQ(again.state(), QProcess::Running);
}

/// How the user takes the members into the manager: its scan over a window, outlines in a window, a pick
/// by points, each point ended with Enter, or the slab plan's stair; in the four-edge slab window, the panels
/// that its automatic scan finds in a window between the supports recognised and saved before; or, in the mat
/// window docked in the palette, a region from the polyline picked at the point, or from the corners typed.
enum class Take { Scan, Outlines, Picks, SlabPlanStair, SlabPanels, Region, TypedRegion };

/// The keys that choose the last entry of an add menu, a polygon by its corners typed.
const QStringList kLastEntry{u"Up"_s, u"Return"_s};
/// The entry of the region page's add menu in the flat slab window: "폴리라인 좌표입력".
const QStringList kTypedPolylineEntry{u"Down"_s, u"Down"_s, u"Return"_s};
/// The answer that closes a polygon typed by its corners.
const QString kClosePolygon = u"C"_s;
/// A window round the slab plan's frame, its columns, girders and slab marks, as the user types its corners.
const QStringList kSlabFrameCorners{u"-1000,-1000"_s, u"22600,13000"_s};
/// The flat-slab bay of the slab plan, and a hole within it, by their corners.
const QStringList kFlatSlabCorners{u"14400,6000"_s, u"21600,6000"_s, u"21600,12000"_s, u"14400,12000"_s};
const QStringList kHoleCorners{u"17000,8000"_s, u"18200,8000"_s, u"18200,9000"_s, u"17000,9000"_s};
/// A strip footing within the foundation plan's mat, clear of its pit and tower-crane footing.
const QStringList kStripFootingCorners{u"1000,6500"_s, u"6000,6500"_s, u"6000,7500"_s, u"1000,7500"_s};
const QString kFlatSlabSheetTitle = u"FLAT 슬라브"_s;
/// The region's sheet, titled as the mat.
const QString kMatSheetTitle = u"기초"_s;

/// A window that is no member manager: the tab that the user clicks into before the window's keys, and the
/// button that saves the floor.
struct OwnButtons {
    Spot tab;
    Spot save;
};

/// An attached member or hole that the user adds by the corners of its polygon typed, in the docked window:
/// the tabs clicked to reach its page, the page's add button, the corners, the answers to the question of
/// its mark that follows, and its sheet.
struct TypedPolygon {
    std::vector<Spot> tabs;
    Spot add;
    QStringList corners;
    QStringList mark;
    QString sheet;
};

/// A member manager that saves its floor, with what the user takes into it first.
struct FloorSave {
    const char* name;
    QString command;
    QString title;
    /// The kind of the members taken, which a floor saved anew holds.
    MemberKind kind;
    manager::Buttons buttons = manager::kButtons;
    /// The sample building's plan that the user opens in place of the framing plan, on its floor; none for
    /// the framing plan, which opens on the palette's floor as the site was left.
    QString plan = {};
    int floor = 0;
    Take take = Take::Scan;
    /// The points that the user types: the corners of the window, none for the scan's window round the
    /// framing plan, clicked; or the points of the picks. In the mat window: the point of the region's
    /// polyline, then the corners of a box of the attached member whose tab is given, and its mark.
    QStringList points = {};
    /// The tab of the attached members' page, among "부속부재", that the user clicks.
    std::optional<Spot> attachedTab = {};
    /// The attached member's sheet.
    QString sheet = {};
    /// A member added by its polygon typed after the region, in the docked window.
    std::optional<TypedPolygon> polygon = {};
    /// A window of its own; a member manager saves with its OK.
    std::optional<OwnButtons> own = {};
};

enum class Killed { MainProgram, Host };

const FloorSave kFloorSaves[] = {
    {"Columns", u"기둥 관리"_s, kColumnManagerTitle, MemberKind::Column},
    {"Girders", u"보 관리"_s, kGirderManagerTitle, MemberKind::Girder},
    // The foundation plan's walls stand on the first floor.
    {"Walls", u"벽체 관리"_s, u"부재관리 - 벽체 .*"_s, MemberKind::Wall, manager::kWallButtons, u"foundation.dxf"_s, 1,
     Take::Scan, {u"-2000,-2000"_s, u"16000,14000"_s}},
    // The slab plan's parapet, in front of its middle bay on the third floor, and its ramp by a point on
    // either side and one on its start line.
    {"Balconies", u"발코니 난간 관리"_s, u"부재관리 - 발코니 난간 .*"_s, MemberKind::Balcony, manager::kButtons,
     u"slab.dxf"_s, 3, Take::Outlines, {u"7000,-2100"_s, u"14600,-1500"_s}},
    // The foundation plan's footings, F1 in the mat and F2 and F3 beside it, scanned over the plan on the
    // foundation floor.
    {"IsolatedFootings", u"독립기초 관리"_s, u"부재관리 - 독립기초 .*"_s, MemberKind::IsolatedFooting,
     manager::kButtons, u"foundation.dxf"_s, kFoundationFloor, Take::Scan, {u"-2000,-2000"_s, u"24000,14000"_s}},
    {"Ramps", u"경사로 관리"_s, u"부재관리 - 경사로 .*"_s, MemberKind::Ramp, manager::kButtons, u"slab.dxf"_s, 3,
     Take::Picks, {u"28200,6000"_s, u"31700,6000"_s, u"29000,0"_s}},
    // The slab plan's return stair, picked flight by flight.
    {"Stairs", u"계단 관리"_s, u"부재관리 - 계단 .*"_s, MemberKind::Stair, manager::kButtons, u"slab.dxf"_s, 3,
     Take::SlabPlanStair},
    // The foundation plan's mat, its region picked on the left edge of its outline.
    {"Mats", u"기초 관리"_s, {}, MemberKind::Mat, manager::kButtons, u"foundation.dxf"_s, kFoundationFloor,
     Take::Region, {u"-1000,3000"_s}},
    // The same with the pit PIT1 added in it by the corners of its box and its mark typed.
    {"Pits", u"기초 관리"_s, {}, MemberKind::Pit, manager::kButtons, u"foundation.dxf"_s, kFoundationFloor,
     Take::Region, {u"-1000,3000"_s, u"2400,2100"_s, u"4800,3900"_s, u"i"_s, u"PIT1"_s}, docked::kPitTab,
     u"피트"_s},
    // And the tower-crane footing TC1, on its own tab.
    {"TowerCraneFootings", u"기초 관리"_s, {}, MemberKind::TowerCraneFooting, manager::kButtons, u"foundation.dxf"_s,
     kFoundationFloor, Take::Region, {u"-1000,3000"_s, u"8800,7000"_s, u"12800,11000"_s, u"i"_s, u"TC1"_s},
     docked::kTowerTab, u"타워기초"_s},
    // And the strip footing WF1, its outline typed on its tab among the attached members and its mark typed.
    {"StripFootings", u"기초 관리"_s, {}, MemberKind::StripFooting, manager::kButtons, u"foundation.dxf"_s,
     kFoundationFloor, Take::Region, {u"-1000,3000"_s}, {}, {},
     TypedPolygon{{docked::kAttachedTab, docked::kStripTab}, docked::kAddBelowTabs, kStripFootingCorners,
                  {u"i"_s, u"WF1"_s}, u"줄기초"_s}},
    // The slab plan's four-edge slab panels, found between its columns and girders in the slab window, whose
    // "적용" saves the floor.
    {"FourEdgeSlabs", kSlabCommand, kSlabWindowTitle, MemberKind::FourEdgeSlab, manager::kButtons, u"slab.dxf"_s, 3,
     Take::SlabPanels, kSlabFrameCorners, {}, {}, {}, OwnButtons{slab::kRegionTab, slab::kApply}},
    // The slab plan's flat-slab bay, its corners typed, in the window docked in the palette.
    {"FlatSlabs", u"FLAT 슬라브 관리"_s, {}, MemberKind::FlatSlab, manager::kButtons, u"slab.dxf"_s, 3,
     Take::TypedRegion, kFlatSlabCorners},
    // The same with a hole in it, typed on the page "내부홀", its mark the one offered.
    {"Openings", u"FLAT 슬라브 관리"_s, {}, MemberKind::Opening, manager::kButtons, u"slab.dxf"_s, 3,
     Take::TypedRegion, kFlatSlabCorners, {}, {},
     TypedPolygon{{docked::kHolesTab}, docked::kAdd, kHoleCorners, {QString()}, u"내부홀"_s}},
};

/// A floor saved by the member manager's OK, and a program killed while it saves.
class FloorSaveKilled : public RoadTest, public ::testing::WithParamInterface<std::tuple<FloorSave, Killed>> {
protected:
    void KillDuringTheSaveAndStartAgain()
    {
        const auto& [save, killed] = GetParam();
        RegisterFeaturesOnce();
        ASSERT_TRUE(desk_.HasScreen());
        ASSERT_NO_FATAL_FAILURE(OpenPlan(save));
        QProcess& host = desk_.StartHost();
        const qint64 first = AwaitLogin();
        ASSERT_NE(first, 0);
        ASSERT_NO_FATAL_FAILURE(Prepare(save));
        ASSERT_NO_FATAL_FAILURE(Open(save));
        TakeMembers(save);
        ASSERT_FALSE(HasFatalFailure());
        desk_.Picture(u"floor-save-%1"_s.arg(QString::fromLatin1(save.name).toLower()));
        const auto before = desk_.Digest();
        if (IsDocked(save))
            ASSERT_TRUE(desk_.Click(kCommandsOn, docked::kOk.x, docked::kOk.y));
        else
            Click(save.title, save.own ? save.own->save : save.buttons.ok);
        if (killed == Killed::MainProgram) {
            ::kill(static_cast<pid_t>(first), SIGKILL);
        } else {
            host.kill();
            ASSERT_TRUE(host.waitForFinished());
        }
        // The program ends, or asks first, as a window over a drawing that has gone does: it ends on the
        // user's Yes.
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (desk_.IsShown(kMessageTitle))
                    desk_.Keys(kMessageTitle, {u"alt+y"_s});
                return !IsRunning(first);
            },
            kWatchMs))
            << desk_.Account().toStdString();

        // Each floor file is the one before the save or the new one, whole.
        int floors = 0;
        for (const auto& [path, digest] : desk_.Digest()) {
            if (!path.endsWith(u"/Floor.dbf"_s))
                continue;
            ++floors;
            EXPECT_TRUE(FloorObject::CheckFile(path)) << path.toStdString();
            const auto old = before.find(path);
            const bool asBefore = old != before.end() && old->second == digest;
            std::printf("%s %s\n", qPrintable(path), asBefore ? "as before" : "saved anew");
            if (!asBefore) {
                EXPECT_GT(MembersOfKind(path, save.kind), 0) << "the floor saved anew holds what was taken";
            }
        }
        // The site holds no floor file before its first save: a kill before the write leaves none, the old
        // state, but a floor that was there stays.
        const auto floorsBefore = std::ranges::count_if(before, [](const auto& file) {
            return file.first.endsWith(u"/Floor.dbf"_s);
        });
        EXPECT_GE(floors, floorsBefore);

        // The next start, which logs in by itself, reads the floor: its manager opens without a word of
        // damage.
        if (host.state() != QProcess::NotRunning) {
            host.kill();
            ASSERT_TRUE(host.waitForFinished());
        }
        desk_.StartHost();
        ASSERT_NE(AwaitLogin(first), 0);
        ASSERT_NO_FATAL_FAILURE(Open(save));
        EXPECT_FALSE(desk_.IsShown(kMessageTitle)) << desk_.Account().toStdString();
        if (save.own) {
            // Escape ends the window as its end button does, which stands lower as the window opens again.
            ASSERT_TRUE(WaitUntil(
                [&] {
                    Click(save.title, save.own->tab);
                    desk_.Keys(save.title, {u"Escape"_s});
                    return desk_.AwaitGone(save.title, kChooseMs);
                },
                kStepLimitMs));
            ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
            return;
        }
        if (!IsDocked(save)) {
            CloseManager(save.title, save.buttons);
            return;
        }
        ASSERT_TRUE(desk_.Click(kCommandsOn, docked::kClose.x, docked::kClose.y));
        EXPECT_TRUE(
            WaitUntil([&] { return desk_.Look(kCommandsOn, docked::kTreeArea) == tree_; }, kStepLimitMs))
            << "the palette takes commands again";
    }

    static int MembersOfKind(const QString& floorFile, MemberKind kind)
    {
        FloorObject floor(nullptr, 0);
        if (!floor.LoadFile(floorFile).IsOk())
            return 0;
        MemberList members;
        return floor.GetMembersOfKind(members, kind);
    }

    /// A window docked in the palette has no title of its own.
    static bool IsDocked(const FloorSave& save) { return save.title.isEmpty(); }

    /// Chooses the command until its window shows: a docked one stands in the palette in place of its tree.
    void Open(const FloorSave& save)
    {
        if (!IsDocked(save)) {
            Choose(save.command, save.title);
            return;
        }
        tree_ = desk_.Look(kCommandsOn, docked::kTreeArea);
        ASSERT_FALSE(tree_.isNull()) << "the palette's tree shows";
        ChooseUntil(save.command, [&] {
            const QImage area = desk_.Look(kCommandsOn, docked::kTreeArea);
            return !area.isNull() && area != tree_;
        });
    }

    /// What the members need saved on the floor before: a four-edge slab's supports, the frame's columns and
    /// then its girders, each recognised in its manager and saved with the floor.
    void Prepare(const FloorSave& save)
    {
        if (save.take != Take::SlabPanels)
            return;
        for (const auto& [command, title] : {std::pair{u"기둥 관리"_s, kColumnManagerTitle},
                                             {u"보 관리"_s, kGirderManagerTitle}}) {
            Choose(command, title);
            ScanPlan(title, save.points[0], save.points[1]);
            ASSERT_FALSE(HasFatalFailure());
            CloseManager(title);
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    /// The slab window's automatic scan over the window typed: a region for each panel between the supports;
    /// out of the scan mode the page lists them.
    void ScanPanels(const FloorSave& save)
    {
        Click(save.title, slab::kRegionTab);
        Click(save.title, slab::kAutoScan);
        AwaitPrompt();
        Type(save.points[0]);
        Type(save.points[1]);
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(save.title, kStepLimitMs));
        Click(save.title, slab::kScanMode);
    }

    /// A polygon by its corners typed at the host's prompt, closed, the answers that follow, and the sheet
    /// that comes then confirmed.
    void TypePolygon(const QStringList& menuKeys, const QStringList& corners, const QStringList& answers,
                     const QString& sheet)
    {
        ASSERT_TRUE(desk_.Xdo(QStringList{u"key"_s, u"--delay"_s, u"200"_s} + menuKeys));
        AwaitPrompt();
        for (const QString& corner : corners)
            Type(corner);
        Type(kClosePolygon);
        for (const QString& answer : answers)
            Type(answer);
        Confirm(sheet);
    }

    /// The flat slab's region by its corners typed.
    void AddTypedRegion(const QStringList& corners)
    {
        ASSERT_NO_FATAL_FAILURE(OpenMenu(kCommandsOn, docked::kAdd));
        TypePolygon(kTypedPolylineEntry, corners, {}, kFlatSlabSheetTitle);
    }

    /// The attached member or hole on its page, by the corners of its polygon typed.
    void AddPolygon(const TypedPolygon& polygon)
    {
        for (const Spot tab : polygon.tabs)
            ASSERT_TRUE(desk_.Click(kCommandsOn, tab.x, tab.y));
        ASSERT_NO_FATAL_FAILURE(OpenMenu(kCommandsOn, polygon.add));
        TypePolygon(kLastEntry, polygon.corners, polygon.mark, polygon.sheet);
    }

    void AddRegion(const QString& pick)
    {
        ASSERT_NO_FATAL_FAILURE(OpenMenu(kCommandsOn, docked::kAdd));
        // The add's menu: its first entry, "폴리라인 선택".
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Down"_s, u"Return"_s}));
        AwaitPrompt();
        Type(pick);
        // The sheet's OK adds the region; Enter at the host's empty prompt would add the next.
        Confirm(kMatSheetTitle);
    }

    /// The attached member of that tab by the corners of its box and the answers that follow, and its
    /// sheet confirmed.
    void AddBox(const FloorSave& save, const QStringList& answers)
    {
        const Spot tab = *save.attachedTab;
        for (const Spot spot : {docked::kAttachedTab, tab})
            ASSERT_TRUE(desk_.Click(kCommandsOn, spot.x, spot.y));
        ASSERT_NO_FATAL_FAILURE(OpenMenu(kCommandsOn, docked::kAddBelowTabs));
        // The add's menu, below its title: "2P Box영역 입력".
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Down"_s, u"Down"_s, u"Return"_s}));
        AwaitPrompt();
        for (const QString& answer : answers)
            Type(answer);
        Confirm(save.sheet);
    }

    void TakeMembers(const FloorSave& save)
    {
        switch (save.take) {
        case Take::Scan:
            if (save.points.isEmpty())
                ScanPlan(save.title);
            else
                ScanPlan(save.title, save.points[0], save.points[1], save.buttons);
            return;
        case Take::Outlines:
            TakeFromOutlines(save.title, save.points[0], save.points[1]);
            return;
        case Take::Picks:
            PickByPoints(save.title, save.points);
            return;
        case Take::SlabPlanStair:
            PickSlabPlanStair(save.title);
            return;
        case Take::SlabPanels:
            ScanPanels(save);
            return;
        case Take::Region:
            AddRegion(save.points[0]);
            if (save.attachedTab)
                AddBox(save, save.points.mid(1));
            break;
        case Take::TypedRegion:
            AddTypedRegion(save.points);
            break;
        }
        if (save.polygon && !HasFatalFailure())
            AddPolygon(*save.polygon);
    }


    /// Puts the sample building's plan in place of the framing plan, with the palette on its floor.
    void OpenPlan(const FloorSave& save)
    {
        if (save.plan.isEmpty())
            return;
        const QString drawing = QFileInfo(desk_.Plan()).dir().filePath(save.plan);
        ASSERT_TRUE(QFile::remove(desk_.Plan()) && QFile::copy(drawing, desk_.Plan())) << drawing.toStdString();
        ASSERT_TRUE(SetStartFloor(save.floor));
    }

    /// The main program, once its palette has logged in; 0 when none came.
    qint64 AwaitLogin(qint64 other = 0)
    {
        const qint64 program = desk_.AwaitProgram(other);
        if (program != 0 && !desk_.AwaitShown(kCommandsOn, kStepLimitMs))
            return 0;
        return program;
    }

    /// The caption of the main program's messages.
    const QString kMessageTitle = u"Kestrane"_s;
    /// The palette's tree before a window docked in its place.
    QImage tree_;
};

TEST_P(FloorSaveKilled, AProgramKilledAsTheManagerSavesTheFloorLeavesTheOldOrTheNewFloorWhole)
{
    KillDuringTheSaveAndStartAgain();
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<FloorSave, Killed>>& info)
{
    const FloorSave& save = std::get<0>(info.param);
    return std::string(save.name) + (std::get<1>(info.param) == Killed::Host ? "KilledHost" : "KilledMainProgram");
}

INSTANTIATE_TEST_SUITE_P(EachManager, FloorSaveKilled,
                         ::testing::Combine(::testing::ValuesIn(kFloorSaves),
                                            ::testing::Values(Killed::MainProgram, Killed::Host)),
                         NameOf);

} // namespace
} // namespace kestrane::test
