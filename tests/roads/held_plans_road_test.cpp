// Held-back plans, from the folder that KESTRANE_PLANS names: every NAME.dxf with its NAME.json, beside it
// or among the repository's cases, opened as the user's drawing in the real host, plug-in and main
// program and walked as the detailer walks it: the drawn schedules that the case names scanned, or its
// typed rows entered; every member kind it lists recognised with its scan colours, its rebar made and its
// first rebar object drawn; the bending schedule of every tag, the totals and the cutting plan; every file
// they leave held against the others, and what the walk gave against the case, with a table of what
// differs.
#include "roads/plan_case.h"
#include "roads/sample_site.h"
#include "roads/schedule_road.h"
#include "roads/typed_types.h"

#include "members/column/column_kind.h"
#include "members/girder/rb_girder.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/qo_object.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kColorTitle = u"Select Color"_s;
/// Round the plan and the sheets beside it, so that the window holds every line of the plan.
constexpr double kWindowMargin = 1000;
/// How far right of the plan the sheets and the drawn schedule go, and how far apart.
constexpr double kSheetGap = 20000;
constexpr double kSheetStep = 40000;

/// The first of the colour dialog's standard colours, 1 to 9 in a row.
constexpr Spot kFirstStandardColour{35, 51};
constexpr int kStandardColourStep = 24;
constexpr int kLastStandardColour = 9;

/// A member kind that the road walks: its manager on the palette, its list in the building settings, the
/// wizard of its schedule scan, and the colour button "부재인식 색상" on the page that the automatic scan
/// of its manager opens on, the swatch that opens the colour dialog.
struct WalkedKind {
    QString name;
    MemberKind kind;
    QString command;
    const QString& manager;
    const lists::ListPage& list;
    const QString& wizard;
    Spot colourButton;
    const manager::Buttons& buttons;
};

const WalkedKind kWalkedKinds[] = {
    // Columns first: the girders' scan takes them for supports.
    {u"column"_s, MemberKind::Column, u"기둥 관리"_s, kColumnManagerTitle, lists::kColumns, kColumnScanWizardTitle,
     {418, 252}, manager::kColumnButtons},
    {u"girder"_s, MemberKind::Girder, u"보 관리"_s, kGirderManagerTitle, lists::kGirders, kGirderScanWizardTitle,
     {408, 306}, manager::kButtons},
};

const WalkedKind* FindWalkedKind(const QString& name)
{
    for (const WalkedKind& kind : kWalkedKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

struct HeldPlan {
    QString drawing;
    QString json;
};

void PrintTo(const HeldPlan& plan, std::ostream* out)
{
    *out << plan.drawing.toStdString();
}

/// Every drawing of the folder that has a case, beside it or among the repository's; a single empty plan,
/// which skips, where the folder names none.
std::vector<HeldPlan> HeldPlans()
{
    const QString folder = qEnvironmentVariable("KESTRANE_PLANS");
    std::vector<HeldPlan> plans;
    for (const QFileInfo& drawing : QDir(folder).entryInfoList({u"*.dxf"_s}, QDir::Files, QDir::Name)) {
        if (folder.isEmpty())
            break;
        const QString name = drawing.completeBaseName() + u".json"_s;
        const QString beside = drawing.dir().filePath(name);
        const QString ours = SourcePath(u"tests/roads/plans/"_s + name);
        if (QFileInfo::exists(beside) || QFileInfo::exists(ours))
            plans.push_back({drawing.filePath(), QFileInfo::exists(beside) ? beside : ours});
        else
            std::cerr << "KESTRANE_PLANS: " << drawing.fileName().toStdString() << " has no case\n";
    }
    if (plans.empty())
        plans.push_back({});
    return plans;
}

std::string PlanName(const ::testing::TestParamInfo<HeldPlan>& info)
{
    QString name = info.param.drawing.isEmpty() ? u"none"_s : QFileInfo(info.param.drawing).completeBaseName();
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

class HeldPlanRoad : public ScheduleRoad, public ::testing::WithParamInterface<HeldPlan> {
protected:
    void SetUp() override
    {
        if (GetParam().drawing.isEmpty())
            GTEST_SKIP() << "KESTRANE_PLANS names no folder of plans with their cases";
        QFile json(GetParam().json);
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << GetParam().json.toStdString();
        QString said;
        std::optional<PlanCase> read = ReadPlanCase(json.readAll(), QFileInfo(GetParam().drawing).completeBaseName(), said);
        ASSERT_TRUE(read) << said.toStdString();
        case_ = std::move(*read);
        ASSERT_NO_FATAL_FAILURE(CheckKindsAreWalked());
        const std::optional<Extents> extents = DrawingExtents(GetParam().drawing);
        ASSERT_TRUE(extents) << "the drawing's entities place nothing";
        extents_ = *extents;
        // The user's own drawing, where the sample site keeps its drawings.
        ASSERT_TRUE(QFile::remove(desk_.Plan()) && QFile::copy(GetParam().drawing, desk_.Plan()));
        // A copy keeps the permissions of a read-only original; the user's own drawing is written.
        ASSERT_TRUE(QFile::setPermissions(desk_.Plan(), QFile::permissions(desk_.Plan()) | QFile::WriteOwner));
        ASSERT_NO_FATAL_FAILURE(EnterTypesAndFloor());
        StartOnSampleSite();
    }

    /// The kinds that the case lists, in the order the road walks them.
    std::vector<const WalkedKind*> ListedKinds() const
    {
        std::vector<const WalkedKind*> kinds;
        for (const WalkedKind& kind : kWalkedKinds)
            if (case_.expect.members.contains(kind.name) || case_.colours.contains(kind.name))
                kinds.push_back(&kind);
        return kinds;
    }

    void CheckKindsAreWalked() const
    {
        QStringList named;
        for (const auto& [kind, marks] : case_.expect.members)
            named << kind;
        for (const auto& [kind, colour] : case_.colours)
            named << kind;
        for (const ScheduleToScan& schedule : case_.schedules) {
            named << schedule.kind;
            // The gallery's first format is the one the walk picks.
            ASSERT_EQ(schedule.format, 0) << "the road scans a drawn " << schedule.kind.toStdString()
                                          << " schedule in the gallery's first format only";
        }
        for (const QString& kind : named)
            ASSERT_TRUE(FindWalkedKind(kind)) << "the road walks columns and girders, not " << kind.toStdString();
        for (const auto& [kind, colour] : case_.colours)
            ASSERT_TRUE(colour >= 1 && colour <= kLastStandardColour)
                << "a scan colour of " << kind.toStdString() << " that is one of the standard colours 1 to 9";
        ASSERT_TRUE(case_.expect.told.isEmpty()) << "the road reads no message that a window shows";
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
        storedColours_ = {{u"column"_s, building->settings.columnScan.color},
                          {u"girder"_s, building->settings.girderScan.color}};
        ASSERT_TRUE(building->Save().IsOk());
    }

    void ScanSchedules()
    {
        for (const ScheduleToScan& schedule : case_.schedules) {
            const WalkedKind& kind = *FindWalkedKind(schedule.kind);
            ScanScheduleIntoEmptiedList(kind.list, kind.wizard, schedule.corner, schedule.otherCorner,
                                        Name(schedule.kind + u"-schedule"_s));
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    /// The automatic scan of the open manager over a window round the plan, with the case's scan colour
    /// set in the colour dialog first where the kind's stored one differs.
    void ScanWithColour(const WalkedKind& kind)
    {
        Click(kind.manager, manager::kScan);
        ASSERT_TRUE(desk_.AwaitShown(kScanTitle, kStepLimitMs));
        const auto colour = case_.colours.find(kind.name);
        if (colour != case_.colours.end() && colour->second != storedColours_.at(kind.name)) {
            Click(kScanTitle, kind.colourButton);
            ASSERT_TRUE(desk_.AwaitShown(kColorTitle, kStepLimitMs));
            Click(kColorTitle, {kFirstStandardColour.x + (colour->second - 1) * kStandardColourStep,
                                kFirstStandardColour.y});
            Picture(Name(u"scan-colour"_s), kColorTitle);
            ASSERT_TRUE(desk_.Keys(kColorTitle, {u"Return"_s}));
            ASSERT_TRUE(desk_.AwaitGone(kColorTitle, kStepLimitMs));
        }
        Confirm(kScanTitle);
        AwaitPrompt();
        Type(Typed(extents_.min.x - kWindowMargin, extents_.min.y - kWindowMargin));
        Type(Typed(extents_.max.x + kWindowMargin, extents_.max.y + kWindowMargin));
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(kind.manager, kStepLimitMs));
    }

    /// Every kind recognised, its rebar made and its first rebar object drawn beside the plan, out of the
    /// window of the next kind's scan.
    void WalkMembers()
    {
        double y = extents_.min.y;
        for (const WalkedKind* kind : ListedKinds()) {
            Choose(kind->command, kind->manager);
            ScanWithColour(*kind);
            ASSERT_FALSE(HasFatalFailure());
            Picture(Name(kind->name), kind->manager);
            MakeRebar(kind->manager, kind->buttons);
            DrawFirstRebar(kind->manager, Typed(extents_.max.x + kSheetGap, y), kind->buttons);
            CloseManager(kind->manager);
            ASSERT_FALSE(HasFatalFailure());
            y += kSheetStep;
        }
    }

    /// What the floor that the managers saved holds.
    void ReadFloor(PlanFigures& found) const
    {
        RegisterColumnKind();
        RegisterGirderKind();
        const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(desk_.Site());
        FloorObject* floor = building ? building->GetOrLoadFloor(floor_) : nullptr;
        ASSERT_TRUE(floor) << "the floor is saved";
        for (const WalkedKind* kind : ListedKinds()) {
            MemberList members;
            floor->GetMembersOfKind(members, kind->kind);
            Counts& marks = found.members[kind->name];
            for (const QoObject* member : members)
                ++marks[member->GetName()];
        }
        for (int i = 0; i < floor->GetRbObjectCount(); ++i)
            for (const WalkedKind* kind : ListedKinds())
                if (floor->GetRbObject(i)->GetKind() == kind->kind)
                    ++found.chains[kind->name];
    }

    QString Name(const QString& step) const { return u"plan-%1-%2"_s.arg(case_.name, step); }

    PlanCase case_;
    Extents extents_;
    int floor_ = 0;
    std::map<KindName, int> storedColours_;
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
        WalkFromTheTags(Typed(extents_.max.x + kSheetGap, extents_.min.y - kSheetStep),
                        {.table = Name(u"schedule"_s), .cuttingPlan = Name(u"cutting-plan"_s)});
    ASSERT_FALSE(HasFatalFailure());
    ExpectFilesAgree(read);

    PlanFigures found;
    ReadFloor(found);
    for (const auto& [diameter, kilograms] : KilogramsByDiameter(read.table))
        found.kg[SizeName(diameter)] = kilograms;
    for (const BarRow& stock : read.cuttingStock)
        found.stock[SizeName(stock.diameter)] += stock.count;
    std::cout << DescribeFigures(case_.name, found).toStdString() << '\n';
    const std::vector<PlanDifference> differences = ComparePlan(case_.expect, found);
    EXPECT_TRUE(differences.empty()) << DifferenceTable(case_.name, differences).toStdString();
}

INSTANTIATE_TEST_SUITE_P(KestranePlans, HeldPlanRoad, ::testing::ValuesIn(HeldPlans()), PlanName);

} // namespace
} // namespace kestrane::test
