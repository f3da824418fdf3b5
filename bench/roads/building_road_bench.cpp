// A building as a detailer meets it: a mat on the foundation floor under two basement floors and 15 ordinary
// ones, each its own drawing with 90 columns on a grid of 10 by 9 at 6600 by 8000, the 161 girders between
// them, a beam across the middle of each of the 72 bays that splits its slab into two panels (144), three
// walls in each bay (216) and a stair, and on the ordinary floors a balcony in front of each bay of the
// first row; and the same building twice as long and twice as wide. Each floor is walked from its plan to
// its sheets in the real host and plug-in with a scripted user: the plan opened, columns, girders with the
// beams and walls recognised and reinforced, the stair and the balconies made and reinforced, the members
// drawn, the slab's panels found between them and reinforced, the floor saved and loaded, girder, column,
// wall, slab, stair and balcony sheets drawn, the bending schedule made from the tags and drawn, bringing
// them in line, the drawing saved and opened again and its sheet file written; the foundation floor makes
// and draws its mat in place of the members. Then the totals of all floors' sheet files and the cutting
// plan of all their bars. Each step gives the time of all floors together and the highest memory that it
// took on one of them. Not a ratio to hold: what a user waits for.
#include "building_plan.h"
#include "framing_types.h"
#include "progress_watch.h"
#include "road_cut.h"
#include "road_steps.h"

#include "barlist/bar_list.h"
#include "barlist/schedule_drawing.h"
#include "barlist/sheet_file.h"
#include "barlist/total_bom.h"
#include "cadlink/draw_requests.h"
#include "geometry/poly_set.h"
#include "host/editor/editor.h"
#include "members/column/column_commands.h"
#include "members/column/column_scanner.h"
#include "members/column/column_sheet_batch.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/girder_sheets.h"
#include "members/girder/rb_girder.h"
#include "members/balcony/balcony_creation.h"
#include "members/balcony/balcony_drawing.h"
#include "members/balcony/balcony_rebar.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/mat_sheet.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/rb_4slab.h"
#include "members/slab/slab_kind.h"
#include "members/slab/slab_plan.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_fixture.h"
#include "members/stair/stair_kind.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_kind.h"
#include "members/wall/wall_scanner.h"
#include "members/wall/wall_sheet.h"
#include "model/floor_object.h"
#include "model/member_drawing.h"
#include "schedule/balcony_type.h"
#include "schedule/member_schedules.h"
#include "schedule/stair_type.h"
#include "shop/member/rb_shop_info.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <span>

namespace kestrane {
namespace {

using bench::Host;
using bench::Steps;
using namespace Qt::StringLiterals;

constexpr int kBasementFloors = 2;
constexpr int kOrdinaryFloors = 15;
constexpr int kColumnsAlong = 10;
constexpr int kColumnsAcross = 9;
constexpr int kSheetScale = 50;
constexpr int kSlabThickness = 150;
constexpr int kSlabBarDiameter = 10;
constexpr int kSlabBarSpacing = 200;
constexpr int kWallThickness = 200;
constexpr int kBeamDepth = 600;
/// The slab scan's tolerance for closing the areas between the girders, as the slab window gives it.
constexpr double kSlabScanTolerance = 50.1;
/// Where the user places each kind's sheets, far from the plan and from each other.
constexpr UcPoint kGirderSheetsAt{0, 2e6, 0};
constexpr UcPoint kColumnSheetsAt{0, -2e6, 0};
constexpr UcPoint kWallSheetsAt{2e6, 0, 0};
constexpr UcPoint kSlabTopAt{-2e6, 2e6, 0};
constexpr UcPoint kSlabBottomAt{-2e6, -2e6, 0};
constexpr UcPoint kStairSheetAt{2e6, 2e6, 0};
constexpr UcPoint kBalconySheetsAt{2e6, -2e6, 0};
constexpr UcPoint kMatTopAt{0, 2e6, 0};
constexpr UcPoint kMatBottomAt{0, -2e6, 0};
constexpr UcPoint kScheduleAt{-1e6, 0, 0};
/// A balcony wall in front of each bay of the first row, clear of the columns: as long as the bay less
/// this, and as far out from the grid.
constexpr double kBalconyInset = 1300;
constexpr double kBalconyOut = 1500;
constexpr double kBalconyWidth = 200;
/// The mat reaches this far beyond the outer columns' centres; MF1 800 thick with D22@200 on both faces.
constexpr double kMatOverhang = 1000;
constexpr int kMatThickness = 800;
constexpr int kMatBarDiameter = 22;
constexpr int kMatBarSpacing = 200;

/// The building's floors, the lowest first: the foundation with the mat, the basements, the ordinary floors.
std::vector<int> BuildingFloors()
{
    std::vector<int> floors{kFoundationFloor};
    for (int below = kBasementFloors; below > 0; --below)
        floors.push_back(-below);
    for (int floor = 1; floor <= kOrdinaryFloors; ++floor)
        floors.push_back(floor);
    return floors;
}

/// Each floor's grid: `side` times as long and as wide as the building of one, with every girder.
bench::FramingGrid FloorGrid(int side)
{
    bench::FramingGrid grid{.along = kColumnsAlong * side, .across = kColumnsAcross * side};
    grid.girders = grid.across * (grid.along - 1) + grid.along * (grid.across - 1);
    return grid;
}

/// The stair ST1 of slab 150 with D13@200 and 2-D13 end bars, the balcony WB1 200 thick, the mat MF1.
void AddStairBalconyAndMatTypes(MemberSchedules& schedules)
{
    MbStairType stair;
    stair.mark = u"ST1"_s;
    stair.floors = FloorSet::All();
    stair.slabThickness = StairSite::kSlab;
    stair.diaA.fill(13);
    stair.diaB.fill(13);
    stair.spacingA.fill(200);
    stair.spacingB.fill(200);
    stair.endDia = {13, 13};
    stair.endCount = {2, 2};
    schedules.stairs.AddCopy(stair);
    MbBalconyType balcony;
    balcony.InitDefaults(u"WB1"_s);
    balcony.wallThickness = static_cast<int>(kBalconyWidth);
    balcony.floors = FloorSet::All();
    schedules.balconies.AddCopy(balcony);
    MbFootType mat = FootingSite::MakeFooting(FootingKind::Mat, u"MF1"_s, 0, 0, 0);
    mat.layers = FootingLayers::TopAndBottom;
    mat.topBarLx = mat.topBarLy = mat.bottomBarLx = mat.bottomBarLy = {kGradeSD400, kMatBarDiameter};
    mat.topSpacingLx = mat.topSpacingLy = mat.bottomSpacingLx = mat.bottomSpacingLy = kMatBarSpacing;
    schedules.mats.AddCopy(mat);
}

/// The building's schedules: C1 and G1 as on the floor of the floor road, B1 as G1 but 300 by 600, W1 200
/// thick with D13@200 upright and D10@200 along, S1 150 thick with D10@200 in every layer, all on every
/// floor; ST1, WB1, MF1.
void AddTypes(TestGirders& site)
{
    bench::AddColumnType(site);
    MbGirderType& beam = site.AddType(u"B1"_s);
    beam.SetSize(static_cast<int>(2 * bench::kBeamHalfWidth), kBeamDepth, 0);
    beam.UpdateStirrupItems(site.GetSettings(), false, true);
    RegisterWallKind();
    RegisterFourEdgeSlabKind();
    RegisterStairKind();
    RegisterFootingKinds();
    RegisterMatKinds();
    MemberSchedules& schedules = GetSchedules(site.GetSettings());
    AddStairBalconyAndMatTypes(schedules);
    MbWallType wall;
    wall.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.SetFloorRange(0, 0);
    entry.thickness = kWallThickness;
    entry.ParseVertText(u"D13@200"_s);
    entry.ParseHorzText(u"D10@200"_s);
    wall.rebars.Add(entry);
    schedules.walls.AddCopy(std::move(wall));
    MbSlabType slab;
    slab.InitNew(u"S1"_s);
    slab.floors = FloorSet::All();
    slab.thickness = kSlabThickness;
    slab.top.fill({{kGradeSD400, kSlabBarDiameter}, 0, kSlabBarSpacing});
    slab.bottom = slab.top;
    schedules.slabs.AddCopy(std::move(slab));
}

/// The plan of every floor, drawn into the host once for each size and saved as the drawing that each
/// floor's walk opens.
const QString& PlanFile(int side)
{
    static QTemporaryDir folder;
    static std::map<int, QString> files;
    QString& path = files[side];
    if (path.isEmpty()) {
        Host host;
        const UcEntList plan = bench::MakeBuildingPlan(FloorGrid(side));
        const QString file = folder.filePath(u"plan %1.dxf"_s.arg(side));
        if (host.Command([&] { return DrawEntList(host.cad.link, plan).has_value(); }) &&
            host.cad.editor.Execute(u"SAVEAS"_s, {file}) == drafter::CommandOutcome::Ended)
            path = file;
    }
    return path;
}

/// What the walks made, and the first step that failed, to tell a walk that lost something.
struct BuildingCounts {
    int columns = 0;
    int girders = 0;
    int chains = 0;
    int walls = 0;
    int slabPanels = 0;
    int stairs = 0;
    int balconies = 0;
    int mats = 0;
    int entities = 0;
    int tags = 0;
    double kilograms = 0;
    std::string failed;

    void Check(bool ok, const std::string& step)
    {
        if (!ok && failed.empty())
            failed = step;
    }
};

/// One floor's walk, in a host of its own.
class FloorWalk {
public:
    FloorWalk(Steps& steps, TestGirders& site, const bench::FramingGrid& grid, int floorNo, BuildingCounts& counts)
        : steps_(steps), site_(site), grid_(grid), floorNo_(floorNo), counts_(counts)
    {
        site_.GetBuilding().SetCurrentFloorNo(floorNo_);
        floor_ = site_.GetBuilding().GetOrLoadFloor(floorNo_);
        host_.cad.LogIn();
    }

    /// The floor's ".rbs" sheet file, and its bending schedule.
    void Walk(const QString& plan, const QString& folder, QStringList& sheetFiles,
              std::vector<std::unique_ptr<UcBarList>>& lists);

private:
    void Check(bool ok, const char* step) { counts_.Check(ok, std::string(step) + " on floor " + std::to_string(floorNo_)); }
    void Open(const QString& plan);
    void Columns();
    void Girders();
    void Walls();
    void Stair();
    void Balconies();
    void Mat();
    void Slab();
    void SaveAndLoad();
    void Sheets();
    void StairAndBalconySheets();
    void MatSheets();
    std::unique_ptr<UcBarList> Schedule();
    QString SaveAndOpen(const QString& folder);

    Steps& steps_;
    TestGirders& site_;
    const bench::FramingGrid& grid_;
    int floorNo_;
    BuildingCounts& counts_;
    FloorObject* floor_ = nullptr;
    Host host_;
    bench::ProgressWatch watch_{steps_, host_};
    MemberList columns_;
    std::vector<RbObject*> objects_;
};

void FloorWalk::Open(const QString& plan)
{
    steps_.Run("01_open_plan", [&] {
        Check(host_.cad.editor.Execute(u"OPEN"_s, {plan}) == drafter::CommandOutcome::Ended, "open");
        host_.cad.Settle();
    });
}

void FloorWalk::Columns()
{
    QoColumnList found;
    steps_.Run("02_columns", [&] {
        ColumnScanner scanner;
        QoColumn pattern;
        pattern.Init({}, floorNo_);
        host_.SelectAll();
        Check(host_.Command([&] { return scanner.ScanSelection(host_.cad.link, pattern, found, {}); }) > 0,
              "columns");
    });
    for (auto& column : found)
        columns_.Add(floor_->AddMember(std::move(column)));
    counts_.columns += columns_.GetCount();
    steps_.Run("03_column_bars", [&] {
        RbColumn tpl;
        tpl.TakeSettings(floorNo_);
        for (auto& object : MakeColumnRebarObjects(tpl, columns_))
            objects_.push_back(floor_->AddRbObject(std::move(object)));
    });
}

void FloorWalk::Girders()
{
    NewGirders found;
    steps_.Run("04_girders", [&] {
        GirderScanContext context;
        context.SetColumns(columns_);
        QoGirder pattern;
        pattern.SetFloor(floorNo_);
        host_.SelectAll();
        Check(host_.Command([&] { return context.Scan(host_.cad.link, pattern, found, {}); }) > 0, "girders");
    });
    MemberList girders;
    for (auto& girder : found)
        girders.Add(floor_->AddMember(std::move(girder)));
    counts_.girders += girders.GetCount();
    MemberGroupList chains;
    steps_.Run("05_chains", [&] {
        QoGirderChainBuilder builder(5, 0);
        builder.SetSupports(columns_);
        for (QoObject* girder : girders)
            builder.remaining.push_back(static_cast<QoGirder*>(girder));
        MemberGroupLists directions;
        builder.BuildChains(directions);
        chains = std::move(directions).Merge();
    });
    counts_.chains += chains.GetCount();
    steps_.Run("06_girder_bars", [&] {
        const EndSupportSearch search(girders, columns_);
        for (int i = 0; i < chains.GetCount(); ++i)
            if (std::unique_ptr<RbGirder> girder = CreateGirderRebar(GetGroupGirders(chains[i]), search))
                objects_.push_back(floor_->AddRbObject(std::move(girder)));
    });
}

void FloorWalk::Walls()
{
    NewWalls found;
    steps_.Run("07_walls", [&] {
        WallScanner scanner;
        scanner.options.markColor = bench::kWallColor;
        scanner.SetColumns(columns_);
        QoWall pattern;
        pattern.SetFloor(floorNo_);
        host_.SelectAll();
        Check(host_.Command([&] { return scanner.ScanSelection(host_.cad.link, pattern, found, {}); }) > 0,
              "walls");
    });
    QoWallPtrArray walls;
    for (auto& wall : found)
        walls.Add(static_cast<QoWall*>(floor_->AddMember(std::move(wall))));
    counts_.walls += walls.GetCount();
    steps_.Run("08_wall_bars", [&] {
        RbWall tpl;
        tpl.ResetToFloor(floorNo_);
        for (auto& object : MakeWallRebarObjects(GroupWallChains(walls, columns_), tpl, columns_))
            objects_.push_back(floor_->AddRbObject(std::move(object)));
    });
}

void FloorWalk::Stair()
{
    MemberList stairs;
    steps_.Run("09_stair", [&] {
        // The sample stairwell's flights and landings, as the picks give them, in the corner of the grid.
        auto stair = std::make_unique<QoStair>(StairSite::SampleStair());
        stair->SetFloor(floorNo_);
        stair->storeyHeight = site_.GetBuilding().GetStoreyHeight(floorNo_);
        stair->DistributeSteps();
        stairs.Add(floor_->AddMember(std::move(stair)));
    });
    counts_.stairs += stairs.GetCount();
    steps_.Run("10_stair_bars", [&] {
        std::vector<std::unique_ptr<RbStair>> made = CreateStairRebar(stairs);
        Check(made.size() == 1, "stair bars");
        for (auto& object : made)
            objects_.push_back(floor_->AddRbObject(std::move(object)));
    });
}

void FloorWalk::Balconies()
{
    MemberList balconies;
    steps_.Run("11_balconies", [&] {
        for (int i = 0; i + 1 < grid_.along; ++i) {
            const double x0 = i * grid_.bayX + kBalconyInset;
            const double x1 = (i + 1) * grid_.bayX - kBalconyInset;
            const double y0 = -kBalconyOut - kBalconyWidth;
            const PointList outline{{x0, y0, 0}, {x1, y0, 0}, {x1, -kBalconyOut, 0}, {x0, -kBalconyOut, 0}, {x0, y0, 0}};
            if (std::unique_ptr<QoBalcony> balcony = CreateBalconyFromList(outline, floorNo_, u"WB1"_s))
                balconies.Add(floor_->AddMember(std::move(balcony)));
        }
    });
    counts_.balconies += balconies.GetCount();
    steps_.Run("12_balcony_bars", [&] {
        BalconyRebarTemplate tpl;
        tpl.ResetToFloor(floorNo_);
        std::vector<std::unique_ptr<RbBalcony>> made = MakeBalconyRebarObjects(balconies, tpl);
        Check(static_cast<int>(made.size()) == balconies.GetCount(), "balcony bars");
        for (auto& object : made)
            objects_.push_back(floor_->AddRbObject(std::move(object)));
    });
}

void FloorWalk::Mat()
{
    QoFSlab* mat = nullptr;
    const PointList outline = FootingSite::Box(-kMatOverhang, -kMatOverhang,
                                               (grid_.along - 1) * grid_.bayX + kMatOverhang,
                                               (grid_.across - 1) * grid_.bayY + kMatOverhang);
    steps_.Run("13_mat", [&] {
        mat = static_cast<QoFSlab*>(floor_->AddMember(std::make_unique<QoFSlab>()));
        mat->SetFloor(floorNo_);
        mat->CreateRegion(outline, 0, kMatThickness).name = u"MAT1"_s;
        mat->AlignRegionVertices();
    });
    counts_.mats += 1;
    steps_.Run("14_mat_bars", [&] {
        auto rebar = std::make_unique<RbFSlab>();
        rebar->AddMember(mat);
        RbShopPoly draft = rebar->MakeRebarAreaDraft(outline);
        draft.typeMark = u"MF1"_s;
        rebar->AddRebarArea(draft, outline, 0);
        rebar->chairAreas.push_back(std::make_unique<RbRChPoly>(rebar->MakeChairArea(outline)));
        objects_.push_back(floor_->AddRbObject(std::move(rebar)));
    });
}

void FloorWalk::Slab()
{
    steps_.Run("15_members_drawn", [&] {
        for (const MemberKind kind : {MemberKind::Column, MemberKind::Girder, MemberKind::Wall})
            Check(host_.Command([&] {
                return DrawFloorMembers(host_.cad.link, *floor_, kind, GetDrawnMembers(*floor_, kind));
            }),
                  "members drawn");
    });
    auto* slab = static_cast<Qo4Slab*>(floor_->AddMember(std::make_unique<Qo4Slab>()));
    slab->SetFloor(floorNo_);
    steps_.Run("16_slab_panels", [&] {
        UcPolySet areas;
        host_.SelectAll();
        Check(host_.Command([&] { return slab->AutoScan(host_.cad.link, areas, kSlabScanTolerance); }), "slab");
    });
    counts_.slabPanels += slab->GetCount();
    steps_.Run("17_slab_bars", [&] {
        auto object = std::make_unique<Rb4Slab>();
        object->SetMembers(slab);
        auto* rebar = static_cast<Rb4Slab*>(floor_->AddRbObject(std::move(object)));
        Check(host_.Command([&] { return rebar->CollectSupports(&host_.cad.link); }), "slab supports");
        objects_.push_back(rebar);
    });
}

void FloorWalk::SaveAndLoad()
{
    steps_.Run("18_save_floor", [&] { Check(floor_->Save().IsOk(), "saved floor"); });
    steps_.Run("19_load_floor", [&] {
        FloorObject read(&site_.GetBuilding(), floorNo_);
        Check(read.Load().IsOk(), "loaded floor");
    });
}

void FloorWalk::Sheets()
{
    test::TestCad& cad = host_.cad;
    steps_.Run("20_girder_sheets", [&] {
        ShopDrawPage page = bench::MakeSheetPage(objects_, MemberKind::Girder, kSheetScale);
        cad.user.Click(kGirderSheetsAt);
        Check(host_.Command([&] { return DrawGirderSheets(cad.link, page); }), "girder sheets");
    });
    steps_.Run("21_column_sheets", [&] {
        ShopDrawPage page = bench::MakeSheetPage(objects_, MemberKind::Column, kSheetScale);
        cad.user.Click(kColumnSheetsAt);
        Check(host_.Command([&] { return DrawColumnSheets(cad.link, page); }), "column sheets");
    });
    steps_.Run("22_wall_sheets", [&] {
        ShopDrawPage page = bench::MakeSheetPage(objects_, MemberKind::Wall, kSheetScale);
        page.drawingKinds = drawing_kind::kHorizontalBars | drawing_kind::kColumnOrVerticalBars;
        page.floorNo = floorNo_;
        cad.user.Click(kWallSheetsAt);
        Check(host_.Command([&] { return DrawWallSheet(cad.link, page); }), "wall sheets");
    });
    steps_.Run("23_slab_sheets", [&] {
        std::vector<Rb4Slab*> slabs;
        for (RbObject* object : objects_)
            if (auto* slab = dynamic_cast<Rb4Slab*>(object))
                slabs.push_back(slab);
        for (const auto& [kind, at] : {std::pair{SlabDrawingKind::Top, kSlabTopAt},
                                       std::pair{SlabDrawingKind::Bottom, kSlabBottomAt}}) {
            cad.user.Click(at);
            Check(host_.Command([&] {
                return Rb4Slab::DrawForRequest(cad.link, {.objects = slabs, .kind = static_cast<int>(kind)});
            }) == 1,
                  "slab sheets");
        }
    });
}

void FloorWalk::StairAndBalconySheets()
{
    test::TestCad& cad = host_.cad;
    steps_.Run("24_stair_sheets", [&] {
        for (RbObject* object : objects_)
            if (auto* stair = dynamic_cast<RbStair*>(object)) {
                cad.user.Click(kStairSheetAt);
                Check(host_.Command([&] { return stair->DrawStructuralDrawing(cad.link); }) == 1, "stair sheets");
            }
    });
    steps_.Run("25_balcony_sheets", [&] {
        ShopDrawPage page = bench::MakeSheetPage(objects_, MemberKind::Balcony, kSheetScale);
        if (page.rebarObjects.IsEmpty())
            return;
        page.drawingKinds = drawing_kind::kPlan;
        page.floorNo = floorNo_;
        cad.user.Click(kBalconySheetsAt);
        Check(host_.Command([&] { return DrawBalconyRebar(cad.link, page, {}); }), "balcony sheets");
    });
}

void FloorWalk::MatSheets()
{
    test::TestCad& cad = host_.cad;
    steps_.Run("26_mat_sheets", [&] {
        for (RbObject* object : objects_)
            if (auto* mat = dynamic_cast<RbFSlab*>(object))
                for (const auto& [face, at] : {std::pair{ShopFace::Top, kMatTopAt}, std::pair{ShopFace::Bottom, kMatBottomAt}}) {
                    const std::size_t before = cad.Db().Entities().size();
                    cad.user.Click(at);
                    host_.Command([&] {
                        DrawMatShopDrawing(cad.link, *mat, -1, static_cast<int>(face));
                        return true;
                    });
                    Check(cad.Db().Entities().size() > before, "mat sheets");
                }
    });
}

std::unique_ptr<UcBarList> FloorWalk::Schedule()
{
    auto list = std::make_unique<UcBarList>();
    steps_.Run("27_schedule", [&] {
        host_.SelectAll();
        Check(host_.Command([&] {
            return list->SelectEntities(nullptr, kSelectTags) == 1 &&
                   list->CollectSelection(MergeMode::Like, kFromTags) && list->Distribute(true) == 0;
        }),
              "schedule");
    });
    counts_.tags += list->selection.GetCount();
    counts_.kilograms += list->GetTotalWeight();
    steps_.Run("28_schedule_drawn_tags", [&] {
        // The base point, and the scale as offered.
        host_.cad.user.Click(kScheduleAt).Enter();
        Check(host_.Command([&] { return DrawSchedule(*list, nullptr, {}); }) == ScheduleDrawResult::Drawn,
              "drawn schedule");
    });
    return list;
}

/// Answers the saved drawing's path.
QString FloorWalk::SaveAndOpen(const QString& folder)
{
    test::TestCad& cad = host_.cad;
    const QString drawing = QDir(folder).filePath(u"floor %1.dxf"_s.arg(floorNo_));
    steps_.Run("29_save_drawing", [&] {
        Check(cad.editor.Execute(u"SAVEAS"_s, {drawing}) == drafter::CommandOutcome::Ended &&
                  QFileInfo::exists(drawing),
              "saved drawing");
    });
    const int entities = static_cast<int>(cad.Db().Entities().size());
    counts_.entities += entities;
    // The saved drawing under another name, as the user opens it on another day.
    const QString copy = QDir(folder).filePath(u"floor %1 copy.dxf"_s.arg(floorNo_));
    steps_.Run("30_open_drawing", [&] {
        const bool opened = QFile::copy(drawing, copy) &&
                            cad.editor.Execute(u"OPEN"_s, {copy}) == drafter::CommandOutcome::Ended;
        Check(opened && static_cast<int>(cad.Db().Entities().size()) == entities, "opened drawing");
    });
    // A copy of another day would long be on the disk. Kept unwritten, the copies of the floors before
    // pile up until the system writes them out, and the synced save that it meets then waits for them.
    QFile::remove(copy);
    return drawing;
}

/// The cutting plan reads a schedule's bars and settings alone. The copies of its tags, which the
/// schedule held to draw them in line, go once it is drawn: kept for every floor, they would lie strewn
/// over the memory that the floors after it reuse.
std::unique_ptr<UcBarList> KeepBarsForCutting(std::unique_ptr<UcBarList> list)
{
    list->selection.Clear();
    list->groupTags.clear();
    list->groupTags.shrink_to_fit();
    return list;
}

void FloorWalk::Walk(const QString& plan, const QString& folder, QStringList& sheetFiles,
                     std::vector<std::unique_ptr<UcBarList>>& lists)
{
    Open(plan);
    if (floorNo_ == kFoundationFloor) {
        Mat();
        SaveAndLoad();
        MatSheets();
    } else {
        Columns();
        Girders();
        Walls();
        Stair();
        if (floorNo_ > 0)
            Balconies();
        Slab();
        SaveAndLoad();
        Sheets();
        StairAndBalconySheets();
    }
    std::unique_ptr<UcBarList> list = Schedule();
    const QString drawing = SaveAndOpen(folder);
    const UcBarList* written[] = {list.get()};
    steps_.Run("31_sheet_file", [&] { Check(WriteSheetFile(written, SheetFilePathOf(drawing)), "sheet file"); });
    sheetFiles.push_back(drawing);
    lists.push_back(KeepBarsForCutting(std::move(list)));
}

/// The totals of every floor's sheet file, and the cutting plan of every floor's bars.
void TotalAndCut(Steps& steps, const QStringList& drawings,
                 const std::vector<std::unique_ptr<UcBarList>>& floorLists, const QString& folder,
                 BuildingCounts& counts)
{
    steps.Run("32_totals", [&] {
        TotalBom totals;
        totals.Collect(drawings, true);
        counts.Check(!totals.MakeRows().empty(), "totals");
    });
    steps.Run("33_cutting_plan", [&] {
        std::vector<const UcBarList*> lists;
        for (const auto& list : floorLists)
            lists.push_back(list.get());
        const std::string failed = bench::CutBars(lists, QDir(folder).filePath(kNestingFileName));
        counts.Check(failed.empty(), failed);
    });
}

/// What the walk made, and where it broke.
void ReportCounts(benchmark::State& state, const BuildingCounts& counts)
{
    state.counters["columns"] = counts.columns;
    state.counters["girders"] = counts.girders;
    state.counters["chains"] = counts.chains;
    state.counters["walls"] = counts.walls;
    state.counters["slab_panels"] = counts.slabPanels;
    state.counters["stairs"] = counts.stairs;
    state.counters["balconies"] = counts.balconies;
    state.counters["entities"] = counts.entities;
    state.counters["tags"] = counts.tags;
    state.counters["kg"] = counts.kilograms;
    if (!counts.failed.empty())
        state.SkipWithError(("the road broke at: " + counts.failed).c_str());
}

/// Walks the floors of the building, each in a host of its own, up to the first that breaks; with the
/// totals, those of all their sheet files and the cutting plan of all their bars after them.
BuildingCounts WalkFloors(benchmark::State& state, int side, std::span<const int> floors, bool withTotals)
{
    TestGirders site(BuildingFloors());
    AddTypes(site);
    const QString& plan = PlanFile(side);
    BuildingCounts counts;
    counts.Check(!plan.isEmpty(), "the plan");
    const QTemporaryDir folder;
    Steps steps(state, bench::StepPeak::OfTheStep);
    QStringList drawings;
    std::vector<std::unique_ptr<UcBarList>> lists;
    const bench::FramingGrid grid = FloorGrid(side);
    for (const int floor : floors) {
        if (!counts.failed.empty())
            break;
        FloorWalk(steps, site, grid, floor, counts).Walk(plan, folder.path(), drawings, lists);
    }
    if (withTotals && counts.failed.empty())
        TotalAndCut(steps, drawings, lists, folder.path(), counts);
    return counts;
}

void BuildingRoad(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const bench::FramingGrid grid = FloorGrid(side);
    for (auto _ : state) {
        BuildingCounts counts = WalkFloors(state, side, BuildingFloors(), true);
        const int floors = kBasementFloors + kOrdinaryFloors;
        const int bays = bench::CountBays(grid);
        counts.Check(counts.columns == grid.Columns() * floors && counts.girders == (grid.girders + bays) * floors,
                     "every column, girder and beam found");
        counts.Check(counts.walls == bays * bench::kWallsInABay * floors, "every wall found");
        counts.Check(counts.slabPanels == bays * bench::kPanelsInABay * floors, "every slab panel found");
        counts.Check(counts.stairs == floors && counts.mats == 1 &&
                         counts.balconies == (grid.along - 1) * kOrdinaryFloors,
                     "every stair, balcony and mat made");
        ReportCounts(state, counts);
    }
}
BENCHMARK(BuildingRoad)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One floor of the building, walked alone in a building of each size: the foundation with its mat, or an
/// ordinary floor. Under callgrind each of its steps counts its instructions in minutes, where the whole
/// walk would take hours.
void BuildingFloorWalk(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int floor[] = {static_cast<int>(state.range(1))};
    for (auto _ : state)
        ReportCounts(state, WalkFloors(state, side, floor, false));
}
BENCHMARK(BuildingFloorWalk)
    ->ArgsProduct({{1, 2}, {kFoundationFloor, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
