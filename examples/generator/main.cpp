// Makes the sample site that ./run copies for its user: a work folder with the site, its building with the
// types of the schedules, the framing, foundation, basement and slab plans with their schedules drawn below
// them, and the settings that open it, as the program itself would have stored them after a first session.
//
//     example_generator FOLDER
#include "basement_plan.h"
#include "foundation_plan.h"
#include "sample_plan.h"
#include "slab_plan.h"

#include "app/local_catalogs.h"
#include "core/app_core.h"
#include "drafting/schedule_tables/member_table_maker.h"
#include "drafting/schedule_tables/sample_schedules.h"
#include "host/dxf/drawing_file.h"
#include "plugin/cad/entity_list_writer.h"
#include "rebar/bar_context.h"
#include "schedule/member_schedules.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kSiteName = u"예제현장"_s;
const QString kBuildingName = u"101동"_s;
const QString kPlanFileName = u"plan.dxf"_s;
const QString kFoundationFileName = u"foundation.dxf"_s;
const QString kBasementFileName = u"basement.dxf"_s;
const QString kSlabFileName = u"slab.dxf"_s;
/// The drawings stand beside the site's folder, not in it: a folder that holds the site's info file is
/// taken for a take-off folder, whose drawings get no quantity files.
const QString kDrawingFolder = u"도면"_s;
constexpr int kSiteClassDepth = 4;
/// One basement floor under five storeys.
constexpr int kBasements = 1;
constexpr int kFloors = 5;
/// The schedules' girders stand on the floors from the second up, so the palette opens there.
constexpr int kStartFloor = 2;
/// Block, work zone, building type, building.
constexpr std::size_t kBuildingLevelIndex = 3;
/// Between the plan and the first schedule, and between the schedules.
constexpr double kScheduleGap = 3000;
constexpr double kPlanBottom = -4000;

bool Fail(const QString& what)
{
    std::fprintf(stderr, "example_generator: %s\n", qPrintable(what));
    return false;
}

BuildingObject* MakeBuilding(CAppCore& core)
{
    LocalSiteCatalog sites(core);
    if (const QString error = sites.AddSite({kSiteName, kSiteClassDepth, 0, 0}); !error.isEmpty())
        return Fail(error), nullptr;
    if (const QString error = sites.OpenSite(kSiteName); !error.isEmpty())
        return Fail(error), nullptr;
    BuildingRecord record;
    record.levelNames[kBuildingLevelIndex] = kBuildingName;
    record.schedule.SetCounts(kBasements, kFloors, 0);
    LocalBuildingCatalog buildings(core);
    if (const QString error = buildings.AddBuilding(record); !error.isEmpty())
        return Fail(error), nullptr;
    return core.project.GetCurrentBuilding();
}

/// A plan with the schedules of its members drawn below it, one under the other.
bool DrawDrawing(const StdSettingsDB& settings, UcEntList& plan, std::initializer_list<MemberKind> schedules,
                 const QString& path)
{
    drafter::Database db;
    EntityListWriter writer(db);
    writer.DrawList(plan);
    double top = kPlanBottom;
    for (const MemberKind kind : schedules) {
        MemberTableMaker maker(settings, GetDefaultGradeLetters());
        const std::optional<TableSize> size = maker.Measure(kind);
        if (!size || !maker.Fill(kind, {0, top, 0}))
            return Fail(u"the schedule of member kind %1 cannot be drawn"_s.arg(static_cast<int>(kind)));
        writer.DrawList(maker);
        top -= size->height + kScheduleGap;
    }
    const QString error = drafter::SaveDrawing(db, path);
    return error.isEmpty() || Fail(error);
}

/// The framing plan of the floors above, which ./run opens, the foundation plan, the plan of the basement
/// floor and the slab plan of the third floor.
bool DrawPlans(const StdSettingsDB& settings, const QDir& folder)
{
    UcEntList framing;
    DrawSamplePlan(framing, settings);
    UcEntList foundation;
    DrawFoundationPlan(foundation);
    UcEntList basement;
    DrawBasementPlan(basement);
    UcEntList slabs;
    DrawSlabPlan(slabs, settings);
    return DrawDrawing(settings, framing, {MemberKind::Column, MemberKind::Girder},
                       folder.filePath(kPlanFileName)) &&
           DrawDrawing(settings, foundation, {MemberKind::IsolatedFooting, MemberKind::Wall},
                       folder.filePath(kFoundationFileName)) &&
           DrawDrawing(settings, basement, {}, folder.filePath(kBasementFileName)) &&
           DrawDrawing(settings, slabs, {MemberKind::Slab}, folder.filePath(kSlabFileName));
}

bool MakeExample(const QDir& folder)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    theCore = &core;
    core.SetSettingsFolder(folder.path());
    core.siteData.settings.workFolder = folder.filePath(u"work"_s);
    core.siteData.workMode = kLocalWorkMode;
    if (!core.LoginLocal())
        return Fail(u"no work folder in "_s + folder.path());
    BuildingObject* building = MakeBuilding(core);
    if (!building)
        return false;
    FillSampleSchedules(GetSchedules(building->settings), building->settings);
    AddFoundationTypes(GetSchedules(building->settings), building->settings);
    AddBasementTypes(GetSchedules(building->settings), building->settings);
    AddSlabPlanTypes(GetSchedules(building->settings), building->settings);
    if (const FileResult saved = building->Save(); !saved.IsOk())
        return Fail(u"the building cannot be saved: "_s + saved.path);
    // Saving again kept the first file as a backup, which a shipped site does not need.
    QFile::remove(building->GetDbfPath() + u".bak"_s);
    core.SelectFloor(kStartFloor);
    const QDir drawings(QDir(core.siteData.settings.workFolder).filePath(kDrawingFolder));
    const bool made = drawings.mkpath(u"."_s) && DrawPlans(building->settings, drawings);
    // The settings that a first session leaves: the site, building and floor it ended in. The work
    // folder is left to its default, where ./run puts the copy.
    core.siteData.settings.workFolder.clear();
    const bool stored = core.WriteSettings();
    theCore = nullptr;
    return made && (stored || Fail(u"the settings cannot be written"_s));
}

} // namespace
} // namespace kestrane

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: example_generator FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    return kestrane::MakeExample(folder) ? 0 : 1;
}
