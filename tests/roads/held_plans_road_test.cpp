// Held-back plans, from the folder that KESTRANE_PLANS names: every NAME.dxf with its NAME.json, beside it
// or among the repository's cases, opened as the user's drawing in the real host, plug-in and main
// program and walked as the detailer walks it: the drawn schedules that the case names scanned, or its
// typed rows entered; every member kind it lists recognised with its scan colours, its rebar made and
// drawn beside the plan; the bending schedule of every tag, the totals and the cutting plan; every file
// they leave held against the others, and what the walk gave and was told against the case, with a table
// of what differs. The sample building's own plans walk their cases in the same way on every run.
#include "roads/building_foundation_road.h"
#include "roads/plan_case.h"
#include "roads/sample_site.h"
#include "roads/sample_site_in_host.h"
#include "roads/typed_types.h"

#include "members/mat/qo_fslab.h"
#include "members/slab/qo_4slab.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/qo_object.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Round the plan and the sheets beside it, so that the window holds every line of the plan.
constexpr double kWindowMargin = 1000;
/// How far right of the plan the sheets and the drawn schedule go, and how far apart the kinds' rows of
/// sheets stand.
constexpr double kSheetGap = 20000;
/// A row of sheets hangs from its point or stands on it: rows this far apart leave room for either, so that a
/// window over a row takes its kind's tags alone.
constexpr double kSheetStep = 200000;
/// What the script that draws a plan may take.
constexpr int kGeneratorLimitMs = 60000;
/// How far right of the first schedule the next one goes.
constexpr double kTableStep = 100000;
/// A schedule drawn first, for another of the same tags to draw over, goes below the row of the schedules.
constexpr double kFirstTableDrop = 2 * kSheetStep;
/// How far right of the sheets' left edge a window over a row reaches: past its widest sheets.
constexpr double kFarRight = 1000000;
/// A slab's bottom plan goes below its top plan; a mat's top sheet right of its bottom sheet, whose
/// footing and chair pages run far to the right.
constexpr double kBottomPlanDrop = 20000;
constexpr double kMatTopSheetShift = 180000;

/// How the road takes a kind's members from the plan and draws their rebar.
enum class Way {
    /// In the kind's member manager: its automatic scan over the plan, the rebar of every member, and the
    /// first rebar object drawn.
    Manager,
    /// In the slab window: the panels between the floor's supports scanned, and both faces' plans drawn.
    SlabWindow,
    /// In the stair manager: its pick of the flights and landings with the case's storey height, the
    /// stair's rebar and its sheet drawn.
    StairPick,
    /// In the kind's member manager: its pick of the points the case gives, each with Enter, the rebar
    /// made and the first rebar object drawn.
    PointPick,
    /// In the balcony manager: the parapet taken from its closed outline in the case's window, its rebar
    /// made and its plan drawn.
    Outlines,
    /// In the mat window docked in the palette: the region picked on the mat's outline, the members
    /// attached to it, its rebar area, and both faces' sheets drawn.
    MatWindow,
    /// Attached to the mat in its window, as the mat is walked.
    AttachedToMat,
    /// In the flat slab's window, as the flat slab is walked.
    InFlatSlab,
    /// "피트 배근도": the box of the case's two corners and its mark, the pit's sheet drawn from its page.
    PitCommand,
    /// In the same window docked for the flat slabs: the region picked on its outline, a rebar area over
    /// all of it of the first type whose mark begins as the case says, and both faces drawn.
    FlatSlabWindow,
};

/// A member kind that the road walks: the command on the palette that opens its window, the window's
/// title, its list in the building settings and the wizard of its schedule scan where the road scans its
/// drawn schedules, and the colour button "부재인식 색상" on the page that its automatic scan opens on,
/// the swatch that opens the colour dialog, where the scan takes a colour.
struct WalkedKind {
    QString name;
    MemberKind kind;
    Way way;
    /// The kind that its bending schedule is booked under; the members attached to the mat are the mat's.
    ScheduleKind booked;
    QString command;
    QString window;
    const lists::ListPage* list;
    QString wizard;
    std::optional<Spot> colourButton;
    const manager::Buttons& buttons;
    /// The kinds walked before it, whose members it needs: the slabs' supports, the footings' mat.
    QStringList needs;
};

const WalkedKind kWalkedKinds[] = {
    // Columns first: the girders' and walls' scans take them for supports.
    {u"column"_s, MemberKind::Column, Way::Manager, ScheduleKind::Column, u"기둥 관리"_s, kColumnManagerTitle,
     &lists::kColumns, kColumnScanWizardTitle, Spot{418, 252}, manager::kColumnButtons, {}},
    {u"girder"_s, MemberKind::Girder, Way::Manager, ScheduleKind::Girder, u"보 관리"_s, kGirderManagerTitle,
     &lists::kGirders, kGirderScanWizardTitle, Spot{408, 306}, manager::kButtons, {}},
    {u"wall"_s, MemberKind::Wall, Way::Manager, ScheduleKind::Wall, u"벽체 관리"_s, kWallManagerTitle, &lists::kWalls,
     kWallScanWizardTitle, Spot{400, 281}, manager::kWallButtons, {}},
    // The slab window's scan reads the floor's girders and columns and the slab types' marks, in any colour.
    {u"slab"_s, MemberKind::FourEdgeSlab, Way::SlabWindow, ScheduleKind::Slab, kSlabCommand, kSlabWindowTitle,
     nullptr, {}, std::nullopt, manager::kButtons, {u"column"_s, u"girder"_s}},
    {u"stair"_s, MemberKind::Stair, Way::StairPick, ScheduleKind::Stair, u"계단 관리"_s, kStairManagerTitle, nullptr,
     {}, std::nullopt, manager::kButtons, {}},
    // A ramp is a sloping slab, and a balcony's parapet a low wall on the slab's edge: their steel is booked
    // with the slabs' and the walls'.
    {u"ramp"_s, MemberKind::Ramp, Way::PointPick, ScheduleKind::Slab, u"경사로 관리"_s, kRampManagerTitle, nullptr, {},
     std::nullopt, manager::kButtons, {}},
    {u"balcony"_s, MemberKind::Balcony, Way::Outlines, ScheduleKind::Wall, u"발코니 난간 관리"_s,
     kBalconyManagerTitle, nullptr, {}, std::nullopt, manager::kButtons, {}},
    {u"mat"_s, MemberKind::Mat, Way::MatWindow, ScheduleKind::Footing, u"기초 관리"_s, {}, nullptr, {}, std::nullopt,
     manager::kButtons, {}},
    {u"footing"_s, MemberKind::IsolatedFooting, Way::AttachedToMat, ScheduleKind::Footing, {}, {}, &lists::kFootings,
     kFootingScanWizardTitle, Spot{408, 281}, manager::kButtons, {u"mat"_s}},
    // The footing cuts the mat's bars, which its sheets draw.
    {u"tower"_s, MemberKind::TowerCraneFooting, Way::AttachedToMat, ScheduleKind::Footing, {}, {}, nullptr, {},
     std::nullopt, manager::kButtons, {u"mat"_s}},
    {u"strip"_s, MemberKind::StripFooting, Way::AttachedToMat, ScheduleKind::Footing, {}, {}, nullptr, {},
     std::nullopt, manager::kButtons, {u"mat"_s}},
    // The command keeps its pit on no floor: its figures are its schedule's alone.
    {u"pit"_s, MemberKind::Pit, Way::PitCommand, ScheduleKind::Pit, {}, {}, nullptr, {}, std::nullopt,
     manager::kButtons, {}},
    {u"flatslab"_s, MemberKind::FlatSlab, Way::FlatSlabWindow, ScheduleKind::Slab, {}, {}, nullptr, {}, std::nullopt,
     manager::kButtons, {}},
    // The road makes openings in a flat slab, whose bars they cut.
    {u"opening"_s, MemberKind::Opening, Way::InFlatSlab, ScheduleKind::Slab, {}, {}, nullptr, {}, std::nullopt,
     manager::kButtons, {u"flatslab"_s}},
};

/// For a kind picked on its outline or given by its corners: either will do, three corners at least.
constexpr qsizetype kOutlineOrCorners = -1;
constexpr qsizetype kFewestCorners = 3;

/// What a kind's entry under "scan" must give, and how a case gives it.
struct InputNeed {
    QString kind;
    /// How many points, or `kOutlineOrCorners`.
    qsizetype points = 0;
    bool window = false;
    bool mark = false;
    bool outline = false;
    const char* example;
};

const InputNeed kInputNeeds[] = {
    {u"stair"_s, 8, false, false, false,
     "\"stair\": {\"points\": [each flight's start line twice, a point on its end line and one on its landing's "
     "far side: 8 points], \"height\": 3000}"},
    {u"ramp"_s, 3, false, false, false,
     "\"ramp\": {\"points\": [a point on one side, one on the other, one on its start line]}"},
    {u"balcony"_s, 0, true, false, false, "\"balcony\": {\"window\": [corner, other corner round the parapet]}"},
    {u"mat"_s, 0, false, false, true, "\"mat\": {\"outline\": [x, y]}"},
    {u"tower"_s, 0, true, true, false, "\"tower\": {\"window\": [corner, other corner], \"mark\": \"TC1\"}"},
    {u"pit"_s, 0, true, true, false, "\"pit\": {\"window\": [corner, other corner], \"mark\": \"PIT1\"}"},
    {u"flatslab"_s, 0, false, false, true, "\"flatslab\": {\"outline\": [x, y], \"type\": \"FS\"}"},
    {u"strip"_s, kOutlineOrCorners, false, false, false,
     "\"strip\": {\"outline\": [x, y]} or {\"points\": [its corners in turn]}"},
    {u"opening"_s, kOutlineOrCorners, false, false, false,
     "\"opening\": {\"outline\": [x, y]} or {\"points\": [its corners in turn]}"},
};

/// A flat slab's rebar area takes the first type whose mark begins so, where the case names no other.
const QString kFlatSlabAreaType = u"FS"_s;

const WalkedKind* FindWalkedKind(const QString& name)
{
    for (const WalkedKind& kind : kWalkedKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

QString WalkedKindNames()
{
    QStringList names;
    for (const WalkedKind& kind : kWalkedKinds)
        names << kind.name;
    return names.join(u", "_s);
}

struct HeldPlan {
    QString drawing;
    QString json;
    /// The script among the repository's cases that writes the drawing, with ezdxf, as another program
    /// draws it; empty for a drawing that is there.
    QString generator;
};

void PrintTo(const HeldPlan& plan, std::ostream* out)
{
    *out << (plan.generator.isEmpty() ? plan.drawing : plan.generator + u" "_s + plan.drawing).toStdString();
}

/// The cases of a drawing NAME.dxf among the files of `folder`: NAME.json, and NAME.WORD.json for each further
/// case of the same plan.
QFileInfoList CasesIn(const QDir& folder, const QString& name)
{
    return folder.entryInfoList({name + u".json"_s, name + u".*.json"_s}, QDir::Files, QDir::Name);
}

/// The plans of the drawing with each of its cases, beside it or else among the repository's; none where it
/// has none.
std::vector<HeldPlan> WithCases(const QFileInfo& drawing)
{
    QFileInfoList cases = CasesIn(drawing.dir(), drawing.completeBaseName());
    if (cases.isEmpty())
        cases = CasesIn(QDir(SourcePath(u"tests/roads/plans"_s)), drawing.completeBaseName());
    std::vector<HeldPlan> plans;
    for (const QFileInfo& json : cases)
        plans.push_back({drawing.filePath(), json.filePath()});
    return plans;
}

/// Every drawing of the folder that has a case; a single empty plan, which skips, where the folder names
/// none.
std::vector<HeldPlan> HeldPlans()
{
    const QString folder = qEnvironmentVariable("KESTRANE_PLANS");
    std::vector<HeldPlan> plans;
    for (const QFileInfo& drawing : QDir(folder).entryInfoList({u"*.dxf"_s}, QDir::Files, QDir::Name)) {
        if (folder.isEmpty())
            break;
        const std::vector<HeldPlan> withCases = WithCases(drawing);
        if (withCases.empty())
            std::cerr << "KESTRANE_PLANS: " << drawing.fileName().toStdString() << " has no case\n";
        plans.insert(plans.end(), withCases.begin(), withCases.end());
    }
    if (plans.empty())
        plans.push_back({});
    return plans;
}

/// The sample building's own plans that have a case among the repository's: NAME.json and NAME.WORD.json are
/// cases of the shipped NAME.dxf.
std::vector<HeldPlan> SamplePlans()
{
    std::vector<HeldPlan> plans;
    const QDir cases(SourcePath(u"tests/roads/plans"_s));
    for (const QFileInfo& json : cases.entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        const QString drawing = FindShippedSampleFile(json.baseName() + u".dxf"_s);
        if (!drawing.isEmpty())
            plans.push_back({drawing, json.filePath()});
    }
    if (plans.empty())
        plans.push_back({});
    return plans;
}

/// The repository's cases of plans that a script of theirs draws as another program does: a case names
/// it as "generator", and the plan is the drawing of the case's name that the script writes.
std::vector<HeldPlan> DrawnPlans()
{
    std::vector<HeldPlan> plans;
    const QDir cases(SourcePath(u"tests/roads/plans"_s));
    for (const QFileInfo& json : cases.entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        QFile file(json.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString generator = QJsonDocument::fromJson(file.readAll())[u"generator"_s].toString();
        if (!generator.isEmpty())
            plans.push_back({json.baseName() + u".dxf"_s, json.filePath(), cases.filePath(generator)});
    }
    if (plans.empty())
        plans.push_back({});
    return plans;
}

/// A case is named by its file: NAME, or NAME.WORD for a further case of the plan.
QString CaseName(const HeldPlan& plan)
{
    return QFileInfo(plan.json).completeBaseName();
}

std::string PlanName(const ::testing::TestParamInfo<HeldPlan>& info)
{
    QString name = info.param.drawing.isEmpty() ? u"none"_s : CaseName(info.param);
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = u'_';
    return name.toStdString();
}

/// The extents of what the drawing's entities place, from the group codes of their first points.
std::optional<Extents> DrawingExtents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::optional<Extents> extents;
    bool inEntities = false;
    double x = 0;
    while (!file.atEnd()) {
        const QByteArray code = file.readLine().trimmed();
        const QByteArray value = file.readLine().trimmed();
        if (code == "2" && (value == "ENTITIES" || value == "BLOCKS"))
            inEntities = value == "ENTITIES";
        else if (inEntities && code == "10")
            x = value.toDouble();
        else if (inEntities && code == "20") {
            const UcPoint point{x, value.toDouble(), 0};
            extents = extents ? Extents{{std::min(extents->min.x, point.x), std::min(extents->min.y, point.y), 0},
                                        {std::max(extents->max.x, point.x), std::max(extents->max.y, point.y), 0}}
                              : Extents{point, point};
        }
    }
    return extents;
}

QString Typed(double x, double y)
{
    return u"%1,%2"_s.arg(x, 0, 'f', 0).arg(y, 0, 'f', 0);
}

class HeldPlanRoad : public BuildingFoundationRoad, public ::testing::WithParamInterface<HeldPlan> {
protected:
    void SetUp() override
    {
        if (GetParam().drawing.isEmpty())
            GTEST_SKIP() << "KESTRANE_PLANS names no folder of plans with their cases";
        drawing_ = GetParam().drawing;
        if (!GetParam().generator.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(DrawPlan());
        }
        QFile json(GetParam().json);
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << GetParam().json.toStdString();
        QString said;
        std::optional<PlanCase> read = ReadPlanCase(json.readAll(), CaseName(GetParam()), said);
        ASSERT_TRUE(read) << said.toStdString();
        case_ = std::move(*read);
        ASSERT_NO_FATAL_FAILURE(CheckKindsAreWalked());
        const std::optional<Extents> extents = DrawingExtents(drawing_);
        ASSERT_TRUE(extents) << "the drawing's entities place nothing";
        extents_ = *extents;
        // The user's own drawing, where the sample site keeps its drawings.
        ASSERT_TRUE(QFile::remove(desk_.Plan()) && QFile::copy(drawing_, desk_.Plan()));
        // A copy keeps the permissions of a read-only original; the user's own drawing is written.
        ASSERT_TRUE(QFile::setPermissions(desk_.Plan(), QFile::permissions(desk_.Plan()) | QFile::WriteOwner));
        ASSERT_NO_FATAL_FAILURE(EnterTypesAndFloor());
        StartOnSampleSite();
    }

    /// The plan written by its script into a folder of the test's own.
    void DrawPlan()
    {
        ASSERT_TRUE(drawnPlans_.isValid());
        QProcess python;
        python.setProcessChannelMode(QProcess::MergedChannels);
        python.start(PythonPath(), {GetParam().generator, drawnPlans_.path()});
        ASSERT_TRUE(python.waitForFinished(kGeneratorLimitMs)) << GetParam().generator.toStdString();
        ASSERT_EQ(python.exitCode(), 0) << python.readAll().toStdString();
        drawing_ = drawnPlans_.filePath(GetParam().drawing);
        ASSERT_TRUE(QFileInfo::exists(drawing_)) << "the script draws " << GetParam().drawing.toStdString();
    }

    /// The kinds that the case lists and those they need, in the order the road walks them.
    std::vector<const WalkedKind*> WalkedKinds() const
    {
        std::set<QString> named;
        for (const auto& [kind, marks] : case_.expect.members)
            named.insert(kind);
        for (const auto& [kind, chains] : case_.expect.chains)
            named.insert(kind);
        for (const auto& [kind, colour] : case_.colours)
            named.insert(kind);
        for (const auto& [kind, outline] : case_.outlines)
            named.insert(kind);
        for (const auto& [kind, input] : case_.inputs)
            named.insert(kind);
        for (const WalkedKind& kind : kWalkedKinds)
            if (named.contains(kind.name))
                for (const QString& need : kind.needs)
                    named.insert(need);
        std::vector<const WalkedKind*> kinds;
        for (const WalkedKind& kind : kWalkedKinds)
            if (named.contains(kind.name))
                kinds.push_back(&kind);
        return kinds;
    }

    bool Walks(const QString& name) const
    {
        return std::ranges::any_of(WalkedKinds(), [&](const WalkedKind* kind) { return kind->name == name; });
    }

    void CheckKindsAreWalked() const
    {
        QStringList named;
        for (const auto& [kind, marks] : case_.expect.members)
            named << kind;
        for (const auto& [kind, chains] : case_.expect.chains)
            named << kind;
        for (const auto& [kind, colour] : case_.colours) {
            named << kind;
            const WalkedKind* walked = FindWalkedKind(kind);
            ASSERT_TRUE(!walked || walked->colourButton)
                << "the " << kind.toStdString() << " is taken without a scan colour";
            ASSERT_TRUE(colour >= kFirstScanColour && colour <= kLastScanColour)
                << "a scan colour of " << kind.toStdString() << " that is one of the standard colours 1 to 9";
        }
        for (const auto& [kind, input] : case_.inputs)
            named << kind;
        for (const ScheduleToScan& schedule : case_.schedules) {
            named << schedule.kind;
            const WalkedKind* walked = FindWalkedKind(schedule.kind);
            ASSERT_TRUE(!walked || walked->list)
                << "the road scans no drawn " << schedule.kind.toStdString() << " schedule; type its rows";
            // The gallery's first format is the one the walk picks.
            ASSERT_EQ(schedule.format, 0) << "the road scans a drawn " << schedule.kind.toStdString()
                                          << " schedule in the gallery's first format only";
        }
        for (const QString& kind : named)
            ASSERT_TRUE(FindWalkedKind(kind)) << "the road walks " << WalkedKindNames().toStdString() << ", not "
                                              << kind.toStdString();
        for (const QString& kind : case_.drawnAgain) {
            const WalkedKind* walked = FindWalkedKind(kind);
            ASSERT_TRUE(walked && Walks(kind) && walked->way != Way::AttachedToMat && walked->way != Way::InFlatSlab)
                << "\"drawnAgain\" names " << kind.toStdString() << ", whose schedule the walk does not draw";
        }
        for (const InputNeed& need : kInputNeeds) {
            if (Walks(need.kind)) {
                ASSERT_NO_FATAL_FAILURE(CheckInput(need));
            }
        }
    }

    /// The points, window, mark and outline that the kind's window asks the user for, given by the case.
    void CheckInput(const InputNeed& need) const
    {
        const KindInput& input = Input(need.kind);
        const bool points = need.points == kOutlineOrCorners
                                ? case_.outlines.contains(need.kind) || input.points.size() >= kFewestCorners
                                : input.points.size() == need.points;
        ASSERT_TRUE(points && (!need.window || !input.corner.isEmpty()) &&
                    (!need.mark || !input.mark.isEmpty()) && (!need.outline || case_.outlines.contains(need.kind)))
            << "the " << need.kind.toStdString() << " is taken as its window asks: \"scan\": {" << need.example << "}";
    }

    /// The point on the kind's drawn outline that the case gives; empty where it gives none.
    QString Outline(const QString& kind) const
    {
        const auto given = case_.outlines.find(kind);
        return given == case_.outlines.end() ? QString() : given->second;
    }

    /// What the case gives the kind's window; nothing where it gives nothing.
    const KindInput& Input(const QString& kind) const
    {
        static const KindInput kNothing;
        const auto given = case_.inputs.find(kind);
        return given == case_.inputs.end() ? kNothing : given->second;
    }

    /// The case's typed rows entered into the building, and its floor made the one the programs open on,
    /// before they start.
    void EnterTypesAndFloor()
    {
        const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(desk_.Site());
        ASSERT_TRUE(building);
        const int floor = building->settings.floorTable.GetFloorNo(case_.floor);
        ASSERT_TRUE(building->SetCurrentFloorNo(floor)) << "the sample building has no floor " << case_.floor.toStdString();
        // The palette opens on the floor that the settings name, not on the building's current one.
        ASSERT_TRUE(SetStartFloor(floor));
        floor_ = floor;
        QString said;
        ASSERT_TRUE(EnterTypedRows(case_.types, building->settings, said)) << said.toStdString();
        ASSERT_TRUE(building->Save().IsOk());
    }

    void ScanSchedules()
    {
        for (const ScheduleToScan& schedule : case_.schedules) {
            const WalkedKind& kind = *FindWalkedKind(schedule.kind);
            ScanScheduleIntoEmptiedList(*kind.list, kind.wizard, schedule.corner, schedule.otherCorner,
                                        Name(schedule.kind + u"-schedule"_s));
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    /// The window where the members are recognised: the case's, or one round all that the drawing places.
    QString Corner() const
    {
        return case_.corner.isEmpty() ? Typed(extents_.min.x - kWindowMargin, extents_.min.y - kWindowMargin)
                                      : case_.corner;
    }
    QString OtherCorner() const
    {
        return case_.otherCorner.isEmpty() ? Typed(extents_.max.x + kWindowMargin, extents_.max.y + kWindowMargin)
                                           : case_.otherCorner;
    }

    /// The case's scan colour of the kind chosen on the scan's sheet in front, where the case gives one.
    void SetCaseColour(const WalkedKind& kind)
    {
        const auto colour = case_.colours.find(kind.name);
        if (colour == case_.colours.end())
            return;
        SetScanColour(*kind.colourButton, colour->second);
        Picture(Name(kind.name + u"-scan"_s), kScanTitle);
    }

    /// The automatic scan of the open manager over the plan's window, with the case's scan colour set on
    /// the scan's sheet first.
    void ScanWithColour(const WalkedKind& kind)
    {
        Click(kind.window, kind.buttons.scan);
        ASSERT_TRUE(desk_.AwaitShown(kScanTitle, kStepLimitMs));
        ASSERT_NO_FATAL_FAILURE(SetCaseColour(kind));
        Confirm(kScanTitle);
        AwaitPrompt();
        Type(Corner());
        Type(OtherCorner());
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(kind.window, kStepLimitMs));
    }

    /// The kind's members recognised in its manager, their rebar made and the first rebar object drawn at
    /// `sheet`; the manager's OK saves the floor.
    void WalkManager(const WalkedKind& kind, const UcPoint& sheet)
    {
        Choose(kind.command, kind.window);
        ScanWithColour(kind);
        ASSERT_FALSE(HasFatalFailure());
        Picture(Name(kind.name), kind.window);
        MakeRebar(kind.window, kind.buttons);
        ASSERT_FALSE(HasFatalFailure());
        // The wall manager's drawing button opens a menu of the bars to draw, the vertical bars last.
        if (kind.kind == MemberKind::Wall)
            DrawWallVerticalBars(kind.buttons.firstRow, Typed(sheet.x, sheet.y));
        else
            DrawFirstRebar(kind.window, Typed(sheet.x, sheet.y), kind.buttons);
        ASSERT_FALSE(HasFatalFailure());
        CloseManager(kind.window, kind.buttons);
    }

    /// The four-edge slab panels scanned between the floor's supports, and both faces' plans drawn.
    void WalkSlabs(const UcPoint& sheet)
    {
        ScanSlabPanels(Corner(), OtherCorner(), Name(u"slab"_s));
        ASSERT_FALSE(HasFatalFailure());
        DrawSlabPlan(slab::kTopPlan, Typed(sheet.x, sheet.y));
        ASSERT_FALSE(HasFatalFailure());
        DrawSlabPlan(slab::kBottomPlan, Typed(sheet.x, sheet.y - kBottomPlanDrop));
        ASSERT_FALSE(HasFatalFailure());
        EndSlabWindow();
    }

    /// The stair picked in its manager from the case's flights, with the case's storey height, its rebar made
    /// and its sheet drawn at `sheet`; the manager's OK saves the floor.
    void WalkStair(const WalkedKind& kind, const UcPoint& sheet)
    {
        Choose(kind.command, kind.window);
        const KindInput& input = Input(kind.name);
        ASSERT_NO_FATAL_FAILURE(PickStair(kind.window, input.points, input.height));
        ASSERT_NO_FATAL_FAILURE(MakeRebarAndDrawFirst(kind.window, Name(kind.name), Typed(sheet.x, sheet.y)));
        CloseManager(kind.window);
    }

    /// The member picked in its manager by the case's points, its rebar made and drawn at `sheet`.
    void WalkPointPick(const WalkedKind& kind, const UcPoint& sheet)
    {
        Choose(kind.command, kind.window);
        ASSERT_NO_FATAL_FAILURE(PickByPoints(kind.window, Input(kind.name).points));
        ASSERT_NO_FATAL_FAILURE(MakeRebarAndDrawFirst(kind.window, Name(kind.name), Typed(sheet.x, sheet.y)));
        CloseManager(kind.window);
    }

    /// The parapets taken from their outlines in the case's window, their rebar made and the first drawn in
    /// plan at `sheet`.
    void WalkOutlines(const WalkedKind& kind, const UcPoint& sheet)
    {
        Choose(kind.command, kind.window);
        const KindInput& input = Input(kind.name);
        ASSERT_NO_FATAL_FAILURE(TakeFromOutlines(kind.window, input.corner, input.otherCorner));
        Picture(Name(kind.name), kind.window);
        ASSERT_NO_FATAL_FAILURE(MakeRebar(kind.window));
        ASSERT_NO_FATAL_FAILURE(DrawBalconyPlan(Typed(sheet.x, sheet.y)));
        CloseManager(kind.window);
    }

    void WalkPit(const UcPoint& sheet)
    {
        const KindInput& input = Input(u"pit"_s);
        DrawPit(input.corner, input.otherCorner, input.mark, Typed(sheet.x, sheet.y), Name(u"pit"_s));
    }

    /// The flat slab's region picked on its outline, its opening where the case lists one, its rebar area over
    /// the whole region, applied, and both faces drawn, the bottom below the top.
    void WalkFlatSlab(const UcPoint& sheet)
    {
        ASSERT_NO_FATAL_FAILURE(OpenFlatSlabWindow());
        ASSERT_NO_FATAL_FAILURE(AddFlatSlabRegion(case_.outlines.at(u"flatslab"_s)));
        if (Walks(u"opening"_s)) {
            ASSERT_NO_FATAL_FAILURE(AddFlatSlabOpening(Outline(u"opening"_s), Input(u"opening"_s).points,
                                                       Name(u"opening"_s)));
        }
        const QString type = Input(u"flatslab"_s).areaType;
        ASSERT_NO_FATAL_FAILURE(AddFlatSlabRebarArea(type.isEmpty() ? kFlatSlabAreaType : type, Name(u"flatslab"_s)));
        ApplyFlatSlab();
        ASSERT_NO_FATAL_FAILURE(DrawFlatSlabFace(1, Typed(sheet.x, sheet.y)));
        ASSERT_NO_FATAL_FAILURE(DrawFlatSlabFace(2, Typed(sheet.x, sheet.y - kBottomPlanDrop)));
        EndFlatSlabWindow();
    }

    /// The mat's region picked on its outline, the footings of the plan attached to it by their scan, its
    /// strip footing and its tower-crane footing where the case lists them, its rebar area of the building's
    /// mat type, and both faces' sheets drawn.
    void WalkMat(const UcPoint& sheet)
    {
        ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
        ASSERT_NO_FATAL_FAILURE(AddRegion(case_.outlines.at(u"mat"_s), Name(u"mat"_s)));
        if (Walks(u"footing"_s)) {
            const WalkedKind& footing = *FindWalkedKind(u"footing"_s);
            ASSERT_NO_FATAL_FAILURE(AttachFootingsByScan(Corner(), OtherCorner(), [&] { SetCaseColour(footing); }));
        }
        if (Walks(u"strip"_s)) {
            ASSERT_NO_FATAL_FAILURE(AttachStripFooting(Outline(u"strip"_s), Input(u"strip"_s).points, Name(u"strip"_s)));
        }
        if (Walks(u"tower"_s)) {
            const KindInput& tower = Input(u"tower"_s);
            ASSERT_NO_FATAL_FAILURE(AttachTowerFooting(tower.corner, tower.otherCorner, tower.mark));
        }
        ASSERT_NO_FATAL_FAILURE(AddRebarArea(QString()));
        ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(QString(), Typed(sheet.x + kMatTopSheetShift, sheet.y),
                                                      Typed(sheet.x, sheet.y)));
    }

    /// Every kind recognised, its rebar made and drawn beside the plan, a row of sheets for each kind, out
    /// of the window of the next kind's scan.
    void WalkMembers()
    {
        UcPoint sheet{extents_.max.x + kSheetGap, extents_.min.y, 0};
        for (const WalkedKind* kind : WalkedKinds()) {
            switch (kind->way) {
            case Way::Manager: WalkManager(*kind, sheet); break;
            case Way::SlabWindow: WalkSlabs(sheet); break;
            case Way::StairPick: WalkStair(*kind, sheet); break;
            case Way::PointPick: WalkPointPick(*kind, sheet); break;
            case Way::Outlines: WalkOutlines(*kind, sheet); break;
            case Way::MatWindow: WalkMat(sheet); break;
            case Way::AttachedToMat:
            case Way::InFlatSlab: continue;
            case Way::PitCommand: WalkPit(sheet); break;
            case Way::FlatSlabWindow: WalkFlatSlab(sheet); break;
            }
            ASSERT_FALSE(HasFatalFailure()) << "walking the " << kind->name.toStdString();
            sheet.y += kSheetStep;
        }
    }

    /// What the floor that the walk saved holds: members by mark, the slab's panels and the flat slab by the
    /// marks of their regions, and rebar objects.
    void ReadFloor(PlanFigures& found) const
    {
        RegisterFeaturesOnce();
        const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(desk_.Site());
        FloorObject* floor = building ? building->GetOrLoadFloor(floor_) : nullptr;
        ASSERT_TRUE(floor) << "the floor is saved";
        for (const WalkedKind* kind : WalkedKinds()) {
            MemberList members;
            floor->GetMembersOfKind(members, kind->kind);
            Counts& marks = found.members[kind->name];
            for (const QoObject* member : members) {
                if (const auto* slab = dynamic_cast<const Qo4Slab*>(member)) {
                    for (const CSlabRegion* region : *slab)
                        ++marks[region->typeMark];
                } else if (const auto* flat = dynamic_cast<const QoFSlab*>(member); flat && kind->way == Way::FlatSlabWindow) {
                    for (const XREGION& region : flat->regions)
                        ++marks[region.name];
                } else {
                    ++marks[member->GetName()];
                }
            }
        }
        for (int i = 0; i < floor->GetRbObjectCount(); ++i)
            for (const WalkedKind* kind : WalkedKinds())
                if (floor->GetRbObject(i)->GetKind() == kind->kind)
                    ++found.chains[kind->name];
    }

    /// The lines of the host's command line, which holds every line the walk printed, among what the walk
    /// was told.
    void NoteCommandLine() { told_ << ReadCommandLine(); }

    /// A bending schedule of each row of sheets, booked under its kind and taking its tags by a crossing window
    /// over the row, placed below the plan, left to right.
    std::vector<KindSchedule> SchedulesOfRows() const
    {
        std::vector<KindSchedule> schedules;
        const double left = extents_.max.x + kSheetGap / 2;
        double x = extents_.max.x + kSheetGap;
        double y = extents_.min.y;
        for (const WalkedKind* kind : WalkedKinds()) {
            if (kind->way == Way::AttachedToMat || kind->way == Way::InFlatSlab)
                continue;
            const QString firstTable = case_.drawnAgain.contains(kind->name)
                                           ? Typed(x, extents_.min.y - kFirstTableDrop)
                                           : QString();
            schedules.push_back({kind->booked, Typed(x, extents_.min.y - kSheetStep),
                                 Typed(left + kFarRight, y + kSheetStep / 2), Typed(left, y - kSheetStep / 2),
                                 firstTable});
            x += kTableStep;
            y += kSheetStep;
        }
        return schedules;
    }

    QString Name(const QString& step) const { return u"plan-%1-%2"_s.arg(case_.name, step); }

    QTemporaryDir drawnPlans_;
    QString drawing_;
    PlanCase case_;
    Extents extents_;
    int floor_ = 0;
};

QString SizeName(int diameter)
{
    return u"D%1"_s.arg(diameter);
}

TEST_P(HeldPlanRoad, WalksFromThePlanToTheCuttingPlanAndGivesWhatItsCaseExpects)
{
    ScanSchedules();
    ASSERT_FALSE(HasFatalFailure());
    TurnOnQuantityFile();
    WalkMembers();
    ASSERT_FALSE(HasFatalFailure());

    const RoadReading read =
        WalkFromTheTags(SchedulesOfRows(), {.table = Name(u"schedule"_s), .cuttingPlan = Name(u"cutting-plan"_s)});
    ASSERT_FALSE(HasFatalFailure());
    ExpectFilesAgree(read);
    NoteCommandLine();

    PlanFigures found;
    found.told = told_;
    ReadFloor(found);
    for (const auto& [diameter, kilograms] : KilogramsByDiameter(read.table))
        found.kg[SizeName(diameter)] = kilograms;
    for (const BarRow& stock : read.cuttingStock)
        found.stock[SizeName(stock.diameter)] += stock.count;
    std::cout << DescribeFigures(case_.name, found).toStdString() << '\n';
    const std::vector<PlanDifference> differences = ComparePlan(case_.expect, found);
    // A message that the walk did not give is found among those it gave.
    const bool toldOtherwise =
        std::ranges::any_of(differences, [](const PlanDifference& d) { return d.what == u"told"_s; });
    const QString told = toldOtherwise ? u"\nThe walk was told:\n"_s + found.told.join(u'\n') : QString();
    EXPECT_TRUE(differences.empty()) << DifferenceTable(case_.name, differences).toStdString() << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(KestranePlans, HeldPlanRoad, ::testing::ValuesIn(HeldPlans()), PlanName);
INSTANTIATE_TEST_SUITE_P(SamplePlans, HeldPlanRoad, ::testing::ValuesIn(SamplePlans()), PlanName);
INSTANTIATE_TEST_SUITE_P(DrawnPlans, HeldPlanRoad, ::testing::ValuesIn(DrawnPlans()), PlanName);

} // namespace
} // namespace kestrane::test
