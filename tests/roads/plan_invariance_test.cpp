// Where a plan lies changes nothing of its steel: the sample building's plans recognised, reinforced and drawn
// as sheets through the real host and plug-in, as they stand, turned, moved far from the origin, saved and
// opened again by the host, and with their floor saved and read back; every kind's bars, counted, measured
// and weighed from the sheets' tags, also once the sheets are saved and opened again, come out the same.
#include "roads/sample_site.h"

#include "barlist/bar_list.h"
#include "base/floor_code.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "host/database/transform.h"
#include "members/balcony/balcony_creation.h"
#include "members/balcony/balcony_drawing.h"
#include "members/balcony/balcony_rebar.h"
#include "members/column/column_commands.h"
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/column/column_sheet_batch.h"
#include "members/column/rb_column.h"
#include "members/footing/footing_kinds.h"
#include "members/footing/iso_scan.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"
#include "members/footing/rb_pit.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/girder_sheets.h"
#include "members/girder/rb_girder.h"
#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_kind.h"
#include "members/wall/wall_scanner.h"
#include "members/wall/wall_sheet.h"
#include "members/mat/mat_area_types.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/mat_sheet.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "members/ramp/ramp_commands.h"
#include "members/ramp/ramp_kind.h"
#include "members/ramp/rb_ramp.h"
#include "members/slab/qo_4slab.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_kind.h"
#include "members/slab/rb_4slab.h"
#include "members/slab/slab_kind.h"
#include "members/slab/slab_plan.h"
#include "geometry/poly_set.h"
#include "shop/member/rb_shop_info.h"
#include "model/building_object.h"
#include "model/member_drawing.h"
#include "plugin/command_window.h"
#include "cadlink/region_input.h"
#include "model/floor_object.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <numbers>
#include <utility>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The framing plan is the second floor's; the walls of the foundation plan stand on the first, the basement
/// plan's exterior wall on the basement floor B1.
constexpr int kFrameFloor = 2;
constexpr int kWallFloor = 1;
constexpr int kBasementFloor = -1;
/// The slab plan is the third floor's.
constexpr int kSlabFloor = 3;
/// As the slab window scans.
constexpr double kSlabScanTolerance = 50.1;
/// Turned about a point well off every plan, and moved 500 m each way.
constexpr UcPoint kTurnCentre{-35000, 42000, 0};
constexpr double kTurnDegrees = 30;
constexpr UcPoint kMove{500'000, 500'000, 0};
/// Where the sheets go: below every plan, however it was turned or moved.
constexpr UcPoint kSheetCorner{0, -3'000'000, 0};
constexpr int kSheetScale = 50;

/// What is done to the drawing or the floor before the members are recognised or drawn.
enum class Change { None, Turned, Moved, TurnedAndMoved, Reopened, TurnedMovedReopened, FloorReloaded, SheetsReopened };

constexpr bool IsTurned(Change change)
{
    return change == Change::Turned || change == Change::TurnedAndMoved || change == Change::TurnedMovedReopened;
}

constexpr bool IsMoved(Change change)
{
    return change == Change::Moved || change == Change::TurnedAndMoved || change == Change::TurnedMovedReopened;
}

struct ChangeName {
    Change change;
    const char* name;
};

constexpr ChangeName kChanges[] = {
    {Change::Turned, "turned 30°"},
    {Change::Moved, "moved 500 m"},
    {Change::TurnedAndMoved, "turned and moved"},
    {Change::Reopened, "drawing reopened"},
    {Change::TurnedMovedReopened, "turned, moved, reopened"},
    {Change::FloorReloaded, "floor reloaded"},
    {Change::SheetsReopened, "sheets saved and reopened"},
};

/// The bars of the tags, by size, shape and length: count and kilograms.
struct Figure {
    int count = 0;
    double kilograms = 0;

    bool operator==(const Figure&) const = default;
};
using Figures = std::map<QString, Figure>;

/// The host with the sample building's settings, one plan open and a floor to put the members on.
class PlanDesk {
public:
    explicit PlanDesk(int floor) : floor_(floor)
    {
        const QString building = FindShippedSampleFile(u"Building.dbf"_s);
        EXPECT_FALSE(building.isEmpty());
        stored_ = std::make_unique<BuildingObject>(QFileInfo(building).path());
        EXPECT_TRUE(stored_->Load().IsOk());
        site_.GetBuilding().settings = stored_->settings;
        EXPECT_TRUE(site_.GetBuilding().SetCurrentFloorNo(floor));
        RegisterColumnKind();
        RegisterGirderKind();
        RegisterWallKind();
        RegisterFourEdgeSlabKind();
        RegisterRampKind();
        RegisterStairKind();
        RegisterFootingKinds();
        RegisterMatKinds();
    }

    void Open(const QString& name, Change change)
    {
        const QString drawing = FindShippedSampleFile(name);
        ASSERT_FALSE(drawing.isEmpty()) << name.toStdString();
        cad.editor.Docs().Close(cad.editor.Doc());
        drafter::Scene& scene = cad.editor.Docs().Open(drawing).View();
        const bool turned = IsTurned(change);
        const bool moved = IsMoved(change);
        if (turned) {
            turn_ = kTurnDegrees * std::numbers::pi / 180;
            change_ = drafter::Rotation(kTurnCentre, turn_);
        }
        if (moved)
            change_ = drafter::Then(change_, drafter::Translation(kMove));
        if (turned || moved)
            for (const drafter::ObjectId id : cad.Db().Entities())
                cad.Db().Transform(id, change_);
        if (change == Change::Reopened || change == Change::TurnedMovedReopened)
            cad.SaveAndReopen();
        scene.ZoomBy(scene.Eye().PixelSize());
    }

    void SelectAll() { cad.user.Type(u"ALL"_s).Enter(); }
    /// Runs the step in the host's command context, and lets the host run what the step left queued, such
    /// as the pause after a drawing step, before the user's next answer.
    template <class Step>
    auto Command(Step step)
    {
        auto result = cad.FromCommand(step);
        cad.Settle();
        // The user ends the pause after a drawing step at once; its timer must not end the next prompt.
        EXPECT_FALSE(cad.Plugin().IsTimerActive(WindowTimer::EndPrompt));
        return result;
    }
    /// How far the plan was turned, in radians.
    double TurnAngle() const { return turn_; }
    /// Where a point of the plan as drawn now lies.
    UcPoint At(double x, double y) const { return change_.TransformPoint({x, y, 0}); }
    FloorObject& Floor() { return site_.GetFloor(floor_); }
    int FloorNo() const { return floor_; }

    /// The floor written to its file and read back, as the program does between sessions.
    void ReloadFloor()
    {
        const FileResult saved = Floor().Save();
        ASSERT_TRUE(saved.IsOk() && saved.dropped.isEmpty()) << saved.dropped.join(u", "_s).toStdString();
        const FileResult read = Floor().Load();
        ASSERT_TRUE(read.IsOk() && read.dropped.isEmpty()) << read.dropped.join(u", "_s).toStdString();
        EXPECT_TRUE(Floor().RefreshRebarObjects().isEmpty());
    }

    std::vector<RbObject*> RebarOf(MemberKind kind)
    {
        std::vector<RbObject*> objects;
        for (int i = 0; i < Floor().GetRbObjectCount(); ++i)
            if (Floor().GetRbObject(i)->GetKind() == kind)
                objects.push_back(Floor().GetRbObject(i));
        return objects;
    }

    /// The bars of every tag in the drawing.
    Figures TagFigures()
    {
        UcBarList list;
        SelectAll();
        const bool read = cad.FromCommand([&] {
            return list.SelectEntities(nullptr, kSelectTags) == 1 && list.CollectSelection(MergeMode::Like, kFromTags);
        });
        EXPECT_TRUE(read) << cad.user.Messages().join(u" | "_s).toStdString() << " / " << prompts.Texts().join(u" | "_s).toStdString();
        Figures figures;
        for (const UcRebar* bar : list.GetItems()) {
            const QString key = u"%1 #%2 %3"_s.arg(bar->GetSizeText()).arg(bar->shapeCode).arg(bar->GetLength());
            figures[key].count += bar->GetTotalCount();
            figures[key].kilograms += bar->GetTotalWeight();
        }
        return figures;
    }

    /// The closed outline of the first polyline on the layer, as drawn now.
    PointList OutlineOnLayer(const QString& layer) const
    {
        PointList outline;
        for (const drafter::ObjectId id : cad.Db().Entities()) {
            const drafter::Entity* entity = cad.Db().Find(id);
            const auto* polyline = entity->As<drafter::Polyline>();
            if (!polyline || entity->properties.layer != layer)
                continue;
            for (const drafter::Vertex& vertex : polyline->vertices)
                outline.Add(vertex.point);
            if (outline.GetFirst() != outline.GetLast())
                outline.Add(outline.GetFirst());
            break;
        }
        return outline;
    }

    /// The member on the floor, with the one rebar object that `make` makes of it.
    template <class Member, class Make>
    void AddWithRebar(std::unique_ptr<Member> member, Make make)
    {
        auto rebar = make(MemberList{Floor().AddMember(std::move(member))});
        ASSERT_EQ(rebar.size(), 1u);
        Floor().AddRbObject(std::move(rebar.front()));
    }

    /// The sheet of the kind's one rebar object, placed at the sheet corner.
    template <class Rebar, class Draw>
    bool DrawTheOne(MemberKind kind, Draw draw)
    {
        const std::vector<RbObject*> objects = RebarOf(kind);
        if (objects.size() != 1)
            return false;
        cad.user.Click(kSheetCorner);
        return Command([&] { return draw(static_cast<Rebar&>(*objects.front())); });
    }

    ShopDrawPage SheetPage(MemberKind kind)
    {
        ShopDrawPage page;
        page.scale = kSheetScale;
        page.floorNo = floor_;
        for (RbObject* object : RebarOf(kind))
            page.rebarObjects.Add(object);
        return page;
    }

    ScriptedPrompts prompts;
    TestCad cad;

private:
    int floor_;
    UcMatrix change_;
    double turn_ = 0;
    TestSite site_{{kFoundationFloor, kBasementFloor, 1, 2, 3, 4, 5}};
    std::unique_ptr<BuildingObject> stored_;
};

// The kinds, each from its plan to its sheets' tags.

/// The columns of the framing plan with their rebar, and the girders between them in chains with theirs.
void RecogniseFrame(PlanDesk& desk)
{
    FloorObject& floor = desk.Floor();
    ColumnScanner columnScanner;
    QoColumn anyColumn;
    anyColumn.Init({}, desk.FloorNo());
    QoColumnList columns;
    desk.SelectAll();
    EXPECT_GT(desk.Command([&] { return columnScanner.ScanSelection(desk.cad.link, anyColumn, columns, {}); }),
              0);
    MemberList supports;
    std::vector<QoObject*> columnMembers;
    for (auto& column : columns) {
        columnMembers.push_back(floor.AddMember(std::move(column)));
        supports.push_back(columnMembers.back());
    }
    RbColumn tpl;
    tpl.TakeSettings(desk.FloorNo());
    for (auto& rebar : MakeColumnRebarObjects(tpl, columnMembers))
        floor.AddRbObject(std::move(rebar));

    GirderScanContext girderScan;
    girderScan.SetColumns(supports);
    QoGirder pattern;
    pattern.SetFloor(desk.FloorNo());
    NewGirders girders;
    desk.SelectAll();
    EXPECT_GT(desk.Command([&] { return girderScan.Scan(desk.cad.link, pattern, girders, supports); }), 0);
    QoGirderChainBuilder chains;
    MemberList girderMembers;
    for (auto& girder : girders) {
        auto* member = static_cast<QoGirder*>(floor.AddMember(std::move(girder)));
        chains.remaining.push_back(member);
        girderMembers.push_back(member);
    }
    chains.SetSupports(supports);
    MemberGroupLists directions;
    EXPECT_GT(chains.BuildChains(directions), 0);
    const MemberGroupList merged = std::move(directions).Merge();
    const EndSupportSearch search(girderMembers, supports);
    for (int i = 0; i < merged.GetCount(); ++i)
        if (std::unique_ptr<RbGirder> rebar = CreateGirderRebar(GetGroupGirders(merged[i]), search))
            floor.AddRbObject(std::move(rebar));
}

bool DrawColumns(PlanDesk& desk)
{
    ShopDrawPage page = desk.SheetPage(MemberKind::Column);
    desk.cad.user.Click(kSheetCorner);
    return desk.Command([&] { return DrawColumnSheets(desk.cad.link, page); });
}

bool DrawGirders(PlanDesk& desk)
{
    ShopDrawPage page = desk.SheetPage(MemberKind::Girder);
    desk.cad.user.Click(kSheetCorner);
    return desk.Command([&] { return DrawGirderSheets(desk.cad.link, page); });
}

/// The walls of the foundation plan, each chain with its rebar.
void RecogniseWalls(PlanDesk& desk)
{
    FloorObject& floor = desk.Floor();
    WallScanner scanner;
    scanner.options = floor.GetBuilding()->settings.wallScan;
    QoWall pattern;
    pattern.SetFloor(desk.FloorNo());
    NewWalls walls;
    desk.SelectAll();
    EXPECT_GT(desk.Command([&] { return scanner.ScanSelection(desk.cad.link, pattern, walls, {}); }), 0);
    QoWallPtrArray members;
    for (auto& wall : walls)
        members.Add(static_cast<QoWall*>(floor.AddMember(std::move(wall))));
    RbWall tpl;
    tpl.ResetToFloor(desk.FloorNo());
    const MemberList columns;
    for (auto& rebar : MakeWallRebarObjects(GroupWallChains(members, columns), tpl, columns)) {
        rebar->group = 0;
        floor.AddRbObject(std::move(rebar));
    }
}

/// The vertical bars' sheet, then the horizontal bars' beside it.
bool DrawWalls(PlanDesk& desk)
{
    bool drawn = true;
    for (const int kind : {drawing_kind::kColumnOrVerticalBars, drawing_kind::kHorizontalBars}) {
        ShopDrawPage page = desk.SheetPage(MemberKind::Wall);
        page.drawingKinds = kind;
        page.drawingSubKind = kind == drawing_kind::kColumnOrVerticalBars ? 1 : 0;
        const double below = kind == drawing_kind::kHorizontalBars ? 1'000'000 : 0;
        desk.cad.user.Click({kSheetCorner.x, kSheetCorner.y - below, 0});
        drawn = desk.Command([&] { return DrawWallSheet(desk.cad.link, page); }) && drawn;
    }
    return drawn;
}

/// The panels between the slab plan's girders, recognised over the columns and girders as the slab window
/// finds them drawn, in one rebar object.
void RecogniseSlabs(PlanDesk& desk)
{
    RecogniseFrame(desk);
    for (const MemberKind kind : {MemberKind::Column, MemberKind::Girder})
        ASSERT_TRUE(desk.Command([&] { return DrawFloorMembers(desk.cad.link, desk.Floor(), kind, {}); }));
    auto slab = std::make_unique<Qo4Slab>();
    slab->SetFloor(desk.FloorNo());
    UcPolySet areas;
    desk.SelectAll();
    ASSERT_TRUE(desk.Command([&] { return slab->AutoScan(desk.cad.link, areas, kSlabScanTolerance); }));
    EXPECT_GT(slab->GetCount(), 0);
    auto rebar = std::make_unique<Rb4Slab>();
    rebar->SetMembers(desk.Floor().AddMember(std::move(slab)));
    desk.Floor().AddRbObject(std::move(rebar));
}

/// The top bars' plans, then the bottom bars' below them.
bool DrawSlabs(PlanDesk& desk)
{
    const std::vector<RbObject*> objects = desk.RebarOf(MemberKind::FourEdgeSlab);
    if (objects.size() != 1)
        return false;
    auto& slab = static_cast<Rb4Slab&>(*objects.front());
    int plans = 0;
    for (const SlabDrawingKind kind : {SlabDrawingKind::Top, SlabDrawingKind::Bottom}) {
        const double below = kind == SlabDrawingKind::Bottom ? 1'000'000 : 0;
        desk.cad.user.Click({kSheetCorner.x, kSheetCorner.y - below, 0});
        plans += desk.Command(
            [&] { return slab.DrawSlabRebar(desk.cad.link, -1, static_cast<int>(kind)).plans; });
    }
    return plans > 0;
}

/// The slab plan's ramp, by its sides and its start line, as the ramp manager picks it.
void PickRamp(PlanDesk& desk)
{
    constexpr double kLeft = 28200;
    constexpr double kRight = kLeft + 3500;
    constexpr double kMiddle = 6000;
    // The plan draws the ramp as one outline: Shift takes a side of it, and the start line is its bottom
    // edge, given by two points.
    desk.cad.user.Click(desk.At(kLeft, kMiddle), Qt::ShiftModifier).Enter();
    desk.cad.user.Click(desk.At(kRight, kMiddle), Qt::ShiftModifier).Enter();
    desk.cad.user.Type(u"P"_s).Click(desk.At(kLeft, 0)).Click(desk.At(kRight, 0)).Enter();
    std::unique_ptr<QoRamp> ramp =
        desk.Command([&] { return CreateRampFromDrawing(desk.cad.link, desk.FloorNo()); });
    ASSERT_TRUE(ramp) << desk.prompts.Texts().join(u" | "_s).toStdString();
    desk.AddWithRebar(std::move(ramp), MakeRampRebar);
}

bool DrawRamp(PlanDesk& desk)
{
    return desk.DrawTheOne<RbRamp>(MemberKind::Ramp, [&](RbRamp& ramp) { return ramp.DrawToCad(desk.cad.link); });
}

/// The slab plan's stair, flight by flight: each flight's start across its width, its end, and the end of
/// the landing beyond it; then its mark.
void PickStair(PlanDesk& desk)
{
    constexpr double kLeft = 23600;
    constexpr double kFlightWidth = 1200;
    constexpr double kWell = 200;
    constexpr double kFlightLength = 3000;
    constexpr double kLanding = 1400;
    constexpr double kUpMiddle = kLeft + kFlightWidth / 2;
    constexpr double kDownLeft = kLeft + kFlightWidth + kWell;
    constexpr double kDownMiddle = kDownLeft + kFlightWidth / 2;
    desk.cad.user.Click(desk.At(kLeft, 0)).Click(desk.At(kLeft + kFlightWidth, 0));
    desk.cad.user.Click(desk.At(kUpMiddle, kFlightLength)).Click(desk.At(kUpMiddle, kFlightLength + kLanding));
    desk.cad.user.Click(desk.At(kDownLeft, kFlightLength)).Click(desk.At(kDownLeft + kFlightWidth, kFlightLength));
    desk.cad.user.Click(desk.At(kDownMiddle, 0)).Click(desk.At(kDownMiddle, -kLanding));
    desk.cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
    std::unique_ptr<QoStair> stair = desk.Command([&] {
        return CreateStairFromDrawing(desk.cad.link, MakeStairScratch(desk.FloorNo()), desk.FloorNo());
    });
    ASSERT_TRUE(stair) << desk.prompts.Texts().join(u" | "_s).toStdString();
    desk.AddWithRebar(std::move(stair), CreateStairRebar);
}

bool DrawStair(PlanDesk& desk)
{
    return desk.DrawTheOne<RbStair>(
        MemberKind::Stair, [&](RbStair& stair) { return stair.DrawStructuralDrawing(desk.cad.link) == 1; });
}

/// The slab plan's parapet, from its closed outline on the layer of its own, as the balcony manager takes
/// the outlines that the user selects.
void RecogniseBalcony(PlanDesk& desk)
{
    const PointList outline = desk.OutlineOnLayer(u"BALCONY"_s);
    std::unique_ptr<QoBalcony> balcony = CreateBalconyFromList(outline, desk.FloorNo(), u"WB1"_s);
    ASSERT_TRUE(balcony) << outline.GetCount() << " points";
    BalconyRebarTemplate tpl;
    tpl.ResetToFloor(desk.FloorNo());
    desk.AddWithRebar(std::move(balcony), [&](MemberSpan members) { return MakeBalconyRebarObjects(members, tpl); });
}

/// Its plan, whose tags list its bars; the elevation is a preview of the same bars.
bool DrawBalcony(PlanDesk& desk)
{
    for (RbObject* rebar : desk.RebarOf(MemberKind::Balcony))
        rebar->group = 0;
    ShopDrawPage page = desk.SheetPage(MemberKind::Balcony);
    page.drawingKinds = drawing_kind::kPlan;
    desk.cad.user.Click(kSheetCorner);
    return desk.Command([&] { return DrawBalconyRebar(desk.cad.link, page, {}); });
}

/// A mat or a flat slab of one region over the outline on the layer, that takes in what sits in it, with one
/// rebar area of the type over the whole of it and the building's chair area.
void AddAreaMember(PlanDesk& desk, MemberKind kind, const QString& layer, const QString& mark, int thickness)
{
    const PointList outline = desk.OutlineOnLayer(layer);
    const MbFootType* type = GetAreaTypeList(kind)->FindMark(mark);
    ASSERT_TRUE(type && !outline.IsEmpty() && thickness > 0)
        << mark.toStdString() << (type ? "" : ": no type") << ", " << outline.GetCount() << " points, " << thickness;
    auto* member = static_cast<QoFSlab*>(desk.Floor().AddMember(std::make_unique<QoFSlab>(true, kind)));
    member->SetFloor(desk.FloorNo());
    member->CreateRegion(outline, 0, thickness).name = mark;
    member->AlignRegionVertices();
    member->ImportAttachedMembers();
    auto rebar = std::make_unique<RbFSlab>(kind);
    rebar->AddMember(member);
    RbShopPoly draft = rebar->MakeRebarAreaDraft(outline);
    draft.typeMark = type->mark;
    // The area's bars run along the drawing's axes unless the user turns them, as one does with the plan.
    draft.angleLx += desk.TurnAngle();
    draft.angleLy += desk.TurnAngle();
    rebar->AddRebarArea(draft, outline, 0);
    rebar->chairAreas.push_back(std::make_unique<RbRChPoly>(rebar->MakeChairArea(outline)));
    desk.Floor().AddRbObject(std::move(rebar));
}

/// The foundation plan's mat M1, its region as thick as the window offers it (the foundation's footing
/// height), taking in what sits in it; null unless it is the floor's one mat.
QoFSlab* AddMat(PlanDesk& desk)
{
    AddAreaMember(desk, MemberKind::Mat, u"MAT"_s, u"M1"_s,
                  desk.Floor().GetBuilding()->GetStoreyHeight(desk.FloorNo()));
    const std::vector<RbObject*> mat = desk.RebarOf(MemberKind::Mat);
    return mat.size() == 1 ? static_cast<QoFSlab*>(mat.front()->GetFirstMember()) : nullptr;
}

/// Picks the first outline on the layer at the middle of its first side and types the mark, as the pit and
/// tower-crane footing commands take a member by its outline.
void PickOutlineWithMark(PlanDesk& desk, const QString& layer, const QString& mark)
{
    const PointList outline = desk.OutlineOnLayer(layer);
    ASSERT_FALSE(outline.IsEmpty()) << layer.toStdString();
    desk.cad.user.Click(outline[0] + (outline[1] - outline[0]) / 2).Enter();
    desk.cad.user.Type(u"i"_s).Type(mark);
}

/// The foundation plan's pit, picked by its outline and given its type's mark, as the pit command takes it.
void RecognisePit(PlanDesk& desk)
{
    ASSERT_NO_FATAL_FAILURE(PickOutlineWithMark(desk, u"PIT"_s, u"PIT1"_s));
    std::unique_ptr<QoPIT> pit =
        desk.Command([&] { return CreatePitFromDrawing(desk.cad.link, RegionMethod::Boundary, {}, {}); });
    ASSERT_TRUE(pit) << desk.prompts.Texts().join(u" | "_s).toStdString();
    desk.Floor().AddRbObjectFor(desk.Floor().AddMember(std::move(pit)));
}

/// The foundation plan's mat M1 over its outline, with the pit that sits in it attached as the mat window
/// attaches it.
void RecogniseMat(PlanDesk& desk)
{
    ASSERT_NO_FATAL_FAILURE(RecognisePit(desk));
    const QoFSlab* mat = AddMat(desk);
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->pits.size(), 1u);
}

/// The pit's own sheet, its plan and sections with their tags, at the sheet corner.
bool DrawPit(PlanDesk& desk)
{
    const std::vector<RbObject*> objects = desk.RebarOf(MemberKind::Pit);
    if (objects.size() != 1)
        return false;
    UcPoint corner = kSheetCorner;
    return desk.Command([&] {
        return static_cast<RbPIT&>(*objects.front()).DrawPitSheet(desk.cad.link, nullptr, corner,
                                                                   PitSheetMode::AtPoint);
    });
}

/// The foundation plan's mat M1 round its tower-crane footing TC1, picked by its outline and given its mark,
/// attached as the mat window attaches it: the footing cuts the mat's bars that cross it.
void RecogniseMatAroundTower(PlanDesk& desk)
{
    ASSERT_NO_FATAL_FAILURE(PickOutlineWithMark(desk, u"TOWER"_s, u"TC1"_s));
    std::unique_ptr<QoTOW> tower = desk.Command(
        [&] { return CreateTowerFromInput(desk.cad.link, RegionMethod::Boundary, u"TC1"_s, {}); });
    ASSERT_TRUE(tower) << desk.prompts.Texts().join(u" | "_s).toStdString();
    desk.Floor().AddMember(std::move(tower));
    const QoFSlab* mat = AddMat(desk);
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->towers.size(), 1u);
}

/// The mat M1 with an isolated footing F1 in it: the footing's 2,000 square drawn about (7,200, 3,000), clear
/// of the pit, the tower-crane footing and the walls, picked by its outline and given its mark, attached as
/// the mat window attaches it; the mat's sheets draw the footing's bars.
void RecogniseMatWithIsolatedFooting(PlanDesk& desk)
{
    constexpr double kCentreX = 7200;
    constexpr double kCentreY = 3000;
    constexpr double kHalfSide = 1000;
    drafter::Polyline box;
    for (const auto& [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        box.vertices.push_back({.point = desk.At(kCentreX + x * kHalfSide, kCentreY + y * kHalfSide)});
    box.closed = true;
    desk.cad.Add(box);
    desk.cad.user.Click(desk.At(kCentreX, kCentreY - kHalfSide)).Enter();
    desk.cad.user.Type(u"i"_s).Type(u"F1"_s);
    std::unique_ptr<QoISO> footing =
        desk.Command([&] { return PickIsoFooting(desk.cad.link, RegionMethod::Boundary, {}); });
    ASSERT_TRUE(footing) << desk.prompts.Texts().join(u" | "_s).toStdString();
    desk.Floor().AddRbObjectFor(desk.Floor().AddMember(std::move(footing)));
    const QoFSlab* mat = AddMat(desk);
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->isoFootings.size(), 1u);
}

/// The mat M1 with the plan's isolated footing F1 under its middle column, found from its drawn box and mark
/// by the footing page's automatic scan with the scan sheet's defaults, attached to the mat and mirrored into
/// the floor as the mat window commits.
void RecogniseMatWithScannedFooting(PlanDesk& desk)
{
    QoFSlab* mat = AddMat(desk);
    ASSERT_TRUE(mat);
    QoISO scanTemplate;
    scanTemplate.SetFloor(kCurrentFloor);
    scanTemplate.SetTopLevel(0);
    scanTemplate.SetHeight(0);
    scanTemplate.SetFck(mat->GetOwnFck());
    std::vector<QoISO*> found;
    desk.SelectAll();
    EXPECT_EQ(desk.Command([&] { return mat->AutoScanIsoFootings(desk.cad.link, scanTemplate, found); }), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->GetName(), u"F1"_s);
    mat->SyncAttachedToFloor();
    EXPECT_EQ(desk.RebarOf(MemberKind::IsolatedFooting).size(), 1u);
}

/// The mat M1 with its tower-crane footing TC1 attached on the tower page, picked by its outline and given
/// its mark, and mirrored into the floor as the mat window commits.
void RecogniseMatWithAttachedTower(PlanDesk& desk)
{
    QoFSlab* mat = AddMat(desk);
    ASSERT_TRUE(mat);
    ASSERT_NO_FATAL_FAILURE(PickOutlineWithMark(desk, u"TOWER"_s, u"TC1"_s));
    const MatAddition<QoTOW> added =
        desk.Command([&] { return mat->AddTower(desk.cad.link, RegionMethod::Boundary); });
    ASSERT_TRUE(added.member) << desk.prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(added.member->GetName(), u"TC1"_s);
    mat->SyncAttachedToFloor();
}

/// The slab plan's flat-slab bay, its middle strip's bars over the whole bay.
void RecogniseFlatSlab(PlanDesk& desk)
{
    const MbFootType* strip = GetAreaTypeList(MemberKind::FlatSlab)->FindMark(u"MS1"_s);
    ASSERT_TRUE(strip);
    AddAreaMember(desk, MemberKind::FlatSlab, u"FLATSLAB"_s, strip->mark, strip->depth);
}

/// Types the corners of a polygon of the plan, as drawn now, and ends it with Enter.
void TypePolygon(PlanDesk& desk, std::initializer_list<std::pair<double, double>> corners)
{
    for (const auto& [x, y] : corners)
        desk.cad.user.Click(desk.At(x, y));
    desk.cad.user.Enter();
}

/// The mat M1 with the strip footing WF1, which the plan does not draw, typed by the corners of its outline
/// within the mat, clear of its pit and tower-crane footing, and given its mark, attached as the mat window
/// attaches it.
void RecogniseMatWithStripFooting(PlanDesk& desk)
{
    QoFSlab* mat = AddMat(desk);
    ASSERT_TRUE(mat);
    TypePolygon(desk, {{1000, 6500}, {6000, 6500}, {6000, 7500}, {1000, 7500}});
    desk.cad.user.Type(u"i"_s).Type(u"WF1"_s);
    const MatAddition<QoLNF> added =
        desk.Command([&] { return mat->AddStripFooting(desk.cad.link, RegionMethod::Polygon); });
    ASSERT_TRUE(added.member) << desk.prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(added.member->GetName(), u"WF1"_s);
    mat->SyncAttachedToFloor();
}

/// The flat-slab bay with a hole of 1,200 by 1,000 in it, typed by its corners on the page of the inner
/// holes, its mark the one offered.
void RecogniseFlatSlabWithOpening(PlanDesk& desk)
{
    ASSERT_NO_FATAL_FAILURE(RecogniseFlatSlab(desk));
    const std::vector<RbObject*> slab = desk.RebarOf(MemberKind::FlatSlab);
    ASSERT_EQ(slab.size(), 1u);
    auto* member = static_cast<QoFSlab*>(slab.front()->GetFirstMember());
    TypePolygon(desk, {{17000, 8000}, {18200, 8000}, {18200, 9000}, {17000, 9000}});
    desk.cad.user.Enter();
    const MatAddition<QoOPN> added =
        desk.Command([&] { return member->AddOpening(desk.cad.link, RegionMethod::Polygon); });
    ASSERT_TRUE(added.member) << desk.prompts.Texts().join(u" | "_s).toStdString();
    member->SyncAttachedToFloor();
}

/// The top face's sheet, then the bottom face's below it: every page of each.
bool DrawAreaSheets(PlanDesk& desk, MemberKind kind)
{
    const std::vector<RbObject*> objects = desk.RebarOf(kind);
    if (objects.size() != 1)
        return false;
    int pages = 0;
    for (const ShopFace face : {ShopFace::Top, ShopFace::Bottom}) {
        const double below = face == ShopFace::Bottom ? 1'000'000 : 0;
        desk.cad.user.Click({kSheetCorner.x, kSheetCorner.y - below, 0});
        desk.Command([&] {
            MatShopSheet sheet(desk.cad.link, static_cast<RbFSlab&>(*objects.front()), -1, static_cast<int>(face));
            sheet.Draw();
            pages += static_cast<int>(sheet.GetDrawnPages().size());
            return true;
        });
    }
    return pages > 0;
}

bool DrawMat(PlanDesk& desk)
{
    return DrawAreaSheets(desk, MemberKind::Mat);
}

bool DrawFlatSlab(PlanDesk& desk)
{
    return DrawAreaSheets(desk, MemberKind::FlatSlab);
}

struct KindRow {
    const char* kind;
    const char* plan;
    int floor;
    std::function<void(PlanDesk&)> recognise;
    std::function<bool(PlanDesk&)> draw;
};

const KindRow kKinds[] = {
    {"column", "plan.dxf", kFrameFloor, RecogniseFrame, DrawColumns},
    {"girder", "plan.dxf", kFrameFloor, RecogniseFrame, DrawGirders},
    {"wall", "foundation.dxf", kWallFloor, RecogniseWalls, DrawWalls},
    {"basement exterior wall", "basement.dxf", kBasementFloor, RecogniseWalls, DrawWalls},
    {"four-edge slab", "slab.dxf", kSlabFloor, RecogniseSlabs, DrawSlabs},
    {"ramp", "slab.dxf", kSlabFloor, PickRamp, DrawRamp},
    {"stair", "slab.dxf", kSlabFloor, PickStair, DrawStair},
    {"balcony", "slab.dxf", kSlabFloor, RecogniseBalcony, DrawBalcony},
    {"mat with its pit", "foundation.dxf", kFoundationFloor, RecogniseMat, DrawMat},
    {"mat with an isolated footing", "foundation.dxf", kFoundationFloor, RecogniseMatWithIsolatedFooting,
     DrawMat},
    {"mat with its footing scanned in the window", "foundation.dxf", kFoundationFloor,
     RecogniseMatWithScannedFooting, DrawMat},
    {"pit", "foundation.dxf", kFoundationFloor, RecognisePit, DrawPit},
    {"mat around its tower-crane footing", "foundation.dxf", kFoundationFloor, RecogniseMatAroundTower,
     DrawMat},
    {"mat with its tower-crane footing attached in the window", "foundation.dxf", kFoundationFloor,
     RecogniseMatWithAttachedTower, DrawMat},
    {"mat with a strip footing attached in the window", "foundation.dxf", kFoundationFloor,
     RecogniseMatWithStripFooting, DrawMat},
    {"flat slab", "slab.dxf", kSlabFloor, RecogniseFlatSlab, DrawFlatSlab},
    {"flat slab with an opening", "slab.dxf", kSlabFloor, RecogniseFlatSlabWithOpening, DrawFlatSlab},
};

/// The tags' figures, and where the plan lay when its members were recognised.
struct Walked {
    Figures figures;
    drafter::Extents plan;
};

Walked Walk(const KindRow& row, Change change)
{
    PlanDesk desk(row.floor);
    desk.Open(QString::fromLatin1(row.plan), change);
    const drafter::Extents plan = desk.cad.Db().DrawingExtents();
    row.recognise(desk);
    if (change == Change::FloorReloaded)
        desk.ReloadFloor();
    EXPECT_TRUE(row.draw(desk)) << row.kind << ": " << desk.prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(desk.cad.user.IsSpent()) << desk.cad.user.Messages().join(u" | "_s).toStdString();
    // The tags are read back from the drawing as the host saved it.
    if (change == Change::SheetsReopened)
        desk.cad.SaveAndReopen();
    return {desk.TagFigures(), plan};
}

/// "HD22 #11 5400: 12 bars 180.4 kg" for each figure that differs, or that only one side has.
QStringList Differences(const Figures& before, const Figures& after)
{
    constexpr double kKilogramRounding = 0.05;
    QStringList lines;
    const auto describe = [](const Figure& f) { return u"%1 bars %2 kg"_s.arg(f.count).arg(f.kilograms, 0, 'f', 1); };
    for (const auto& [key, figure] : before) {
        const auto found = after.find(key);
        if (found == after.end())
            lines << key + u": "_s + describe(figure) + u" -> none"_s;
        else if (found->second.count != figure.count ||
                 std::abs(found->second.kilograms - figure.kilograms) > kKilogramRounding)
            lines << key + u": "_s + describe(figure) + u" -> "_s + describe(found->second);
    }
    for (const auto& [key, figure] : after)
        if (!before.contains(key))
            lines << key + u": none -> "_s + describe(figure);
    return lines;
}

/// So that a change that did not happen passes for none: a moved plan lies far off, a turned one is no
/// longer as wide, and the others lie where they were.
void ExpectThePlanWasChanged(const drafter::Extents& plain, const drafter::Extents& changed, Change change)
{
    constexpr double kFarOff = kMove.x / 2;
    constexpr double kWidthChange = 1000;
    EXPECT_EQ(changed.min.x > kFarOff, IsMoved(change));
    const double width = plain.max.x - plain.min.x;
    EXPECT_EQ(std::abs(changed.max.x - changed.min.x - width) > kWidthChange, IsTurned(change));
}

class PlanInvariance : public testing::TestWithParam<KindRow> {};

TEST_P(PlanInvariance, TurningMovingReopeningAndReloadingChangeNoBarOfTheKind)
{
    const KindRow& row = GetParam();
    const Walked plain = Walk(row, Change::None);
    ASSERT_FALSE(plain.figures.empty()) << row.kind << ": no tags";
    int bars = 0;
    double kilograms = 0;
    for (const auto& [key, figure] : plain.figures) {
        bars += figure.count;
        kilograms += figure.kilograms;
    }
    QStringList table{u"%1 | as drawn | %2 rows, %3 bars, %4 kg"_s.arg(QString::fromLatin1(row.kind))
                          .arg(plain.figures.size())
                          .arg(bars)
                          .arg(kilograms, 0, 'f', 1)};
    for (const auto& [change, name] : kChanges) {
        const Walked changed = Walk(row, change);
        ExpectThePlanWasChanged(plain.plan, changed.plan, change);
        const QStringList differences = Differences(plain.figures, changed.figures);
        table << u"%1 | %2 | %3"_s.arg(QString::fromLatin1(row.kind), QString::fromUtf8(name),
                                       differences.isEmpty() ? u"equal"_s : differences.join(u"; "_s));
        EXPECT_TRUE(differences.isEmpty()) << row.kind << ", " << name << ":\n  "
                                           << differences.join(u"\n  "_s).toStdString();
    }
    std::cout << table.join(u"\n"_s).toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlanInvariance, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindRow>& info) {
                             std::string name = info.param.kind;
                             std::erase(name, '-');
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace kestrane::test
