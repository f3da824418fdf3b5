// The sample building's other families, as a detailer finds them on its drawings: the members drawn on the
// foundation and slab plans recognised by their kinds' own scans with the default colours and options,
// through the real host and plug-in, every schedule drawn beside a plan read back in the format that its
// scan names, and every member that the detailer picks finding the type of its mark where its window
// looks for it.
#include "roads/sample_site.h"

#include "base/floor_code.h"
#include "cadlink/table_requests.h"
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "drafting/schedule_tables/member_table_maker.h"
#include "geometry/poly_set.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/footing/footing_kinds.h"
#include "members/footing/footing_types.h"
#include "members/footing/iso_scan.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/footing/ui/iso_footing_editor.h"
#include "members/girder/girder_scan.h"
#include "members/girder/rb_girder.h"
#include "members/mat/mat_area_types.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/slab_kind.h"
#include "members/stair/rb_stair.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_scanner.h"
#include "model/building_object.h"
#include "model/member_drawing.h"
#include "schedule/member_schedules.h"
#include "schedule/scan/schedule_scan.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QPushButton>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Where the generator puts the plan's first schedule, and the room that a user leaves round a window.
constexpr double kPlanBottom = -4000;
// The drop from the foot of one schedule to the head of the next. It is wider than the room round
// a window, so a window that ends 1,000 below its own schedule stays 2,000 above the next one.
constexpr double kScheduleGap = 3000;
constexpr double kWindowRoom = 1000;
/// The walls of the foundation plan stand on the first floor, the basement plan's on the basement floor B1;
/// the slab plan is the third floor's.
constexpr int kWallFloor = 1;
constexpr int kBasementFloor = -1;
constexpr int kSlabFloor = 3;
/// As the slab window scans.
constexpr double kSlabScanTolerance = 50.1;
/// What the detailer picks rather than recognises is drawn in this colour, each kind on a layer of its own.
constexpr int kPickedColor = 6;

using Marks = std::map<QString, int>;

// Two buildings are at work here. `stored_` is loaded from the shipped building file and supplies
// the expected schedules; the building of `site_` is assigned the same settings and receives the
// members that a test adds to a floor. Scans run in the host of `cad_`, on whichever drawing was
// opened last.
class SampleBuilding : public testing::Test {
protected:
    void SetUp() override
    {
        const QString building = FindShippedSampleFile(u"Building.dbf"_s);
        ASSERT_FALSE(building.isEmpty());
        // BuildingObject takes the folder of the building file, not the path of the file itself.
        stored_ = std::make_unique<BuildingObject>(QFileInfo(building).path());
        ASSERT_TRUE(stored_->Load().IsOk());
        // Comes before any test body, since the tests look up types both through `stored_` and
        // through calls that are given no building at all, such as GetAreaTypeList.
        site_.GetBuilding().settings = stored_->settings;
        RegisterFootingKinds();
        // The foundation plan is the default drawing. A test of another plan calls Open again,
        // which closes this one first.
        Open(u"foundation.dxf"_s);
    }

    // A failed ASSERT in here returns from this function only. A test that cannot go on without
    // its drawing therefore wraps the call in ASSERT_NO_FATAL_FAILURE; after a failure within
    // SetUp, gtest does not run the test body.
    void Open(const QString& name)
    {
        const QString drawing = FindShippedSampleFile(name);
        ASSERT_FALSE(drawing.isEmpty()) << name.toStdString();
        cad_.editor.Docs().Close(cad_.editor.Doc());
        drafter::Scene& scene = cad_.editor.Docs().Open(drawing).View();
        scene.ZoomBy(scene.Eye().PixelSize());
    }

    // Typed ahead of the command that will ask: ALL answers the selection prompt and the Enter
    // after it ends the selection. Call it once before each scan, and before the click that starts
    // one.
    void SelectAll() { cad_.user.Type(u"ALL"_s).Enter(); }

    /// The table in a window round the schedule of `wanted` below the plan, whose schedules are `kinds` in
    /// order.
    UcGridTable RecogniseSchedule(std::initializer_list<MemberKind> kinds, MemberKind wanted)
    {
        // `top` is the upper edge of the schedule under consideration. It moves down past each
        // kind before `wanted`, so `kinds` must follow the order on the drawing; a wrong order
        // puts the window in the wrong place.
        double top = kPlanBottom;
        for (const MemberKind kind : kinds) {
            // The size is measured from the stored settings instead of being written down here, so
            // the window follows a schedule that gains or loses rows.
            MemberTableMaker maker(stored_->settings, GetDefaultGradeLetters());
            const std::optional<TableSize> size = maker.Measure(kind);
            EXPECT_TRUE(size);
            // The function returns a value, so ASSERT cannot be used; the EXPECT reports the
            // failure and this return keeps the empty size from being read.
            if (!size)
                return {};
            if (kind == wanted) {
                // For a first schedule 5,000 high, the window runs from y = -3000 down to -10000,
                // and from x = -1000 to 1,000 beyond its width. The next schedule would then start
                // at -4000 - 5000 - 3000 = -12000.
                const TableRequest request{
                    .window = LineSegment{{-kWindowRoom, top + kWindowRoom, 0},
                                          {size->width + kWindowRoom, top - size->height - kWindowRoom, 0}}};
                UcGridTable table;
                // The table is read only when the recognition succeeded. On failure the test is
                // marked failed and the table is still returned, so the caller's own checks run on
                // it as well.
                EXPECT_TRUE(cad_.FromCommand([&] {
                    return RecognizeTable(cad_.link, request).has_value();
                }) && ReadRecognizedTable(cad_.link, table));
                return table;
            }
            top -= size->height + kScheduleGap;
        }
        ADD_FAILURE() << "no such schedule";
        return {};
    }

    // The expected side of the comparisons: the schedules as stored, untouched by what a test
    // scans or adds to `site_`.
    const MemberSchedules& Drawn() const { return GetSchedules(stored_->settings); }

    /// The walls of the whole drawing on `floor`, as the member manager scans them.
    int ScanWalls(NewWalls& walls, int floor = kWallFloor)
    {
        // Scans with the stored wall options, not the scanner's defaults. The pattern carries the
        // floor, on which the type check of the new walls then depends: BW1, for one, has its
        // entry on the basement floor. Returns the scanner's count, while the walls themselves go
        // to `walls`.
        WallScanner scanner;
        scanner.options = stored_->settings.wallScan;
        QoWall pattern;
        pattern.SetFloor(floor);
        SelectAll();
        return cad_.FromCommand([&] { return scanner.ScanSelection(cad_.link, pattern, walls, {}); });
    }

    /// The marks of the open drawing in the picked colour, by layer.
    std::map<QString, QStringList> PickedMarks() const
    {
        // Keyed by layer, each with the texts found on it. Callers read it with at(), which throws
        // for a layer without such a text, and compare whole lists, so a second text in that
        // colour on the layer fails the test too.
        std::map<QString, QStringList> marks;
        for (const drafter::ObjectId id : cad_.Db().Entities()) {
            const drafter::Entity* entity = cad_.Db().Find(id);
            if (const auto* text = entity->As<drafter::Text>();
                text && entity->properties.color == kPickedColor)
                marks[entity->properties.layer] << text->text;
        }
        return marks;
    }

    // The floors of the test building. Every floor that a test passes to GetFloor or makes current
    // has to be in this list.
    TestSite site_{{kFoundationFloor, kBasementFloor, 1, 2, 3, 4, 5}};
    TestCad cad_;
    std::unique_ptr<BuildingObject> stored_;
};

TEST_F(SampleBuilding, TheFoundationPlansFootingsAreRecognisedWithTheirMarksSizesAndTypes)
{
    QoISO pattern;
    pattern.SetFloor(kFoundationFloor);
    QoISOList footings;
    SelectAll();
    const int found = cad_.FromCommand(
        [&] { return ScanIsoFootings(cad_.link, stored_->settings.footingScan, pattern, footings); });
    // A count for each mark, not a set of marks: a footing recognised twice shows as 2 and fails
    // the comparison below.
    Marks marks;
    for (const auto& footing : footings) {
        ++marks[footing->GetName()];
        EXPECT_TRUE(footing->CheckMemberDB(MemberCheckMode::WithReason).passed)
            << footing->GetName().toStdString();
        const MbFootType* type = Drawn().isolatedFootings.FindMark(footing->GetName());
        // ASSERT, since the type is dereferenced on the next line; the type check above is an
        // EXPECT, so that one bad footing does not hide the others.
        ASSERT_NE(type, nullptr);
        // The drawn edge is measured geometry, hence the tolerance of one unit against the size in
        // the schedule.
        EXPECT_NEAR(footing->faces.first.GetLength(), type->lx, 1) << footing->GetName().toStdString();
    }
    EXPECT_EQ(found, 3);
    EXPECT_EQ(marks, (Marks{{u"F1"_s, 1}, {u"F2"_s, 1}, {u"F3"_s, 1}}));
}

TEST_F(SampleBuilding, TheIsolatedFootingManagerOnTheFoundationFloorPicksAndScansItsFootings)
{
    // The editors are registered before the manager is built for their kind, and taken out again
    // at the end of the test.
    RegisterFootingEditor();
    RegisterIsoFootingEditor();
    site_.GetBuilding().settings.footingScan = stored_->settings.footingScan;
    CObjectManagerDlg manager(site_.GetBuilding(), kFoundationFloor, MemberKind::IsolatedFooting);
    Show(manager);
    EXPECT_TRUE(Find<QPushButton>(manager, "pick")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(manager, "scan")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(manager, "check")->isEnabled()) << "nothing to check yet";
    CheckLooks(manager, u"isolated_footing_manager"_s);

    // Without this flag, a sheet that never opened would leave the checks inside the script unrun
    // and the test none the wiser.
    bool sheetShown = false;
    {
        // The script has to exist before the click on "scan", because that click does not return
        // until the modal sheet has been dealt with. The inner block ends the script's life as
        // soon as the scan is over.
        const ModalScript script({[&](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), u"자동스캔"_s);
            sheetShown = true;
            // The selection is typed before OK is pressed, as the scan that asks for it starts
            // from that click.
            SelectAll();
            Click(sheet, "ok");
        }});
        Click(manager, "scan");
    }
    EXPECT_TRUE(sheetShown);
    Marks marks;
    const MemberList members = manager.Session().GetMembers();
    for (const QoObject* member : members) {
        ++marks[member->GetName()];
        EXPECT_EQ(member->GetFloor(), kFoundationFloor);
        EXPECT_TRUE(member->CheckMemberDB(MemberCheckMode::WithReason).passed) << member->GetName().toStdString();
    }
    EXPECT_EQ(marks, (Marks{{u"F1"_s, 1}, {u"F2"_s, 1}, {u"F3"_s, 1}}));
    // The same button was off while the manager had no members; the scanned footings turn it on.
    EXPECT_TRUE(Find<QPushButton>(manager, "check")->isEnabled());
    CheckLooks(manager, u"isolated_footing_manager_scanned"_s);
    ScriptedPrompts prompts;
    // Queued before the click on "cancel", since the question about the scanned footings comes
    // while that click is still being handled.
    prompts.WillAnswer(Answer::No);
    Click(manager, "cancel");
    // The registration outlives the dialog, so it is undone for the tests that follow. The checks
    // written above are all EXPECTs, so a failed one does not skip this line.
    UnregisterMemberKindEditor(MemberKind::IsolatedFooting);
}

TEST_F(SampleBuilding, TheFoundationPlansWallsAreRecognisedWithTheirMarksBesideAndOverTheOpening)
{
    NewWalls walls;
    const int found = ScanWalls(walls);
    Marks marks;
    // A set of widths for each mark: if the two W1 walls came out 200 and 250 wide, the set would
    // hold both and differ from the expected {200}.
    std::map<QString, std::set<int>> widths;
    for (const auto& wall : walls) {
        ++marks[wall->GetName()];
        EXPECT_TRUE(wall->CheckMemberDB(MemberCheckMode::WithReason).passed) << wall->GetName().toStdString();
        widths[wall->GetName()].insert(wall->GetWidth());
    }
    EXPECT_EQ(found, 5);
    EXPECT_EQ(marks, (Marks{{u"LW1"_s, 1}, {u"W1"_s, 2}, {u"W2"_s, 2}}))
        << "the inner wall stops at its opening, which the lintel wall spans";
    EXPECT_EQ(widths,
              (std::map<QString, std::set<int>>{{u"LW1"_s, {250}}, {u"W1"_s, {200}}, {u"W2"_s, {250}}}));
    for (const auto& wall : walls)
        EXPECT_FALSE(wall->IsBasementExteriorWall()) << wall->GetName().toStdString();
}

TEST_F(SampleBuilding, TheBasementPlansExteriorWallStandsOnTheBasementFloorWithTheAddedBarsOfItsEarthFace)
{
    Open(u"basement.dxf"_s);
    NewWalls walls;
    // Both the count and the list are asserted, as front() below needs a wall to be there.
    ASSERT_EQ(ScanWalls(walls, kBasementFloor), 1);
    ASSERT_EQ(walls.size(), 1U);
    EXPECT_EQ(walls.front()->GetName(), u"BW1"_s);
    EXPECT_EQ(walls.front()->GetWidth(), 300);
    EXPECT_TRUE(walls.front()->CheckMemberDB(MemberCheckMode::WithReason).passed)
        << "its type has an entry on the basement floor";
    FloorObject& floor = site_.GetFloor(kBasementFloor);
    QoWallPtrArray members;
    // The wall passes from `walls` to the floor here, so everything asked of walls.front() has to
    // come before. The cast holds because the member handed back is the wall just moved in.
    members.Add(static_cast<QoWall*>(floor.AddMember(std::move(walls.front()))));
    RbWall tpl;
    tpl.ResetToFloor(kBasementFloor);
    // No columns take part. The same empty list goes to the grouping of the chains and to the
    // making of the rebar, so that both work from the same supports.
    const MemberList columns;
    const std::vector<std::unique_ptr<RbWall>> made =
        MakeWallRebarObjects(GroupWallChains(members, columns), tpl, columns);
    ASSERT_EQ(made.size(), 1U);
    const RbWall& rebar = *made.front();
    EXPECT_TRUE(rebar.IsBasementExteriorWall()) << "its mark names an outer-wall type";
    // The type's added bars, on the earth face 0: D13 upright from the floor to 1,200, D10 across from
    // 1,800 to 2,400.
    const auto isAdded = [](const WallBarZone& zone) { return zone.IsAdded(); };
    const auto upright = std::ranges::find_if(rebar.vertZones, isAdded);
    ASSERT_NE(upright, rebar.vertZones.end()) << "the added upright bars";
    EXPECT_EQ(upright->face, 0);
    // The bar's ends are checked, not the zone's, so the extensions count: a zone from 0 with
    // height 1,200 and no extensions passes, and so does one from 100 with height 900 and
    // extensions of -100 and 200.
    EXPECT_EQ(upright->bottom + upright->extStart, 0);
    EXPECT_EQ(upright->bottom + upright->height + upright->extEnd, 1200);
    const auto across = std::ranges::find_if(rebar.horzZones, isAdded);
    ASSERT_NE(across, rebar.horzZones.end()) << "the added horizontal bars";
    EXPECT_EQ(across->face, 0);
    EXPECT_EQ(across->bottom, 1800);
    // 1,800 + 600 gives the upper limit of 2,400.
    EXPECT_EQ(across->height, 600);
}

TEST_F(SampleBuilding, TheBasementExteriorWallsEntryIsTakenByTheEntryDialogAsItStands)
{
    // As the outer-wall pages open it: the type's entry, whose floors stay, and OK pressed.
    const MbWallType* type = Drawn().outerWalls.FindMark(u"BW1"_s);
    ASSERT_NE(type, nullptr);
    // Exactly one entry, so that taking the first below is both possible and unambiguous.
    ASSERT_EQ(type->rebars.GetCount(), 1);
    const MbWallRebar* entry = &type->rebars[0];
    // In place before the dialog opens, so that a message raised at any time up to OK is recorded;
    // the test expects none.
    ScriptedPrompts answers;
    WallRebarDialog dialog(WallEntryMode::OneOfSeveral, type->mark, entry, nullptr, stored_.get());
    // Both flags are set before the dialog is shown, to have it open in the state of the
    // outer-wall pages.
    dialog.restricted = true;
    dialog.basementOuterWall = true;
    Show(dialog);
    Click(dialog, "ok");
    EXPECT_EQ(answers.Texts(), QStringList{}) << "a basement exterior wall stands on basement floors only";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The range begins and ends on B1, as stored: pressing OK must not widen or move it.
    EXPECT_EQ(dialog.GetEntry().GetFloorRange(), std::make_pair(kBasementFloor, kBasementFloor));
}

TEST_F(SampleBuilding, EveryWallEntryOfTheSchedulesStandsOnFloorsThatTheBuildingHas)
{
    const std::span<const int> floors = stored_->GetFloorList();
    const auto has = [&](int floor) { return std::ranges::find(floors, floor) != floors.end(); };
    // Basement exterior walls such as BW1 are kept in a list of their own, so both lists are
    // walked.
    for (const MbWallList* list : {&Drawn().walls, &Drawn().outerWalls}) {
        for (const MbWallType& type : *list) {
            for (const MbWallRebar& entry : type.rebars) {
                // Only the two ends of the range are looked up, not the floors between them. An
                // entry on B1 alone has -1 at both ends.
                const auto [first, last] = entry.GetFloorRange();
                EXPECT_TRUE(has(first) && has(last))
                    << type.mark.toStdString() << " from " << first << " to " << last;
            }
        }
    }
}

TEST_F(SampleBuilding, TheFoundationPlansSchedulesScanBackInTheirFormats)
{
    // In the order in which they hang below the plan: the footing schedule at the top, the wall
    // schedule one gap beneath it. RecogniseSchedule needs the footings in the list even to find
    // the walls.
    const std::initializer_list<MemberKind> kDrawn = {MemberKind::IsolatedFooting, MemberKind::Wall};
    const ScanContext context{.settings = stored_->settings};
    MbFootList footings;
    const ScanReport footingReport =
        ScanFootingSchedule(RecogniseSchedule(kDrawn, MemberKind::IsolatedFooting),
                            FootingScanFormat::SevenColumns, context, footings);
    EXPECT_TRUE(footingReport.found) << footingReport.warning.toStdString();
    // The loop indexes both lists with the same number, so their lengths must agree first. It also
    // requires the rows to come back in their stored order.
    ASSERT_EQ(footings.GetCount(), Drawn().isolatedFootings.GetCount());
    for (int i = 0; i < footings.GetCount(); ++i) {
        EXPECT_EQ(footings[i].mark, Drawn().isolatedFootings[i].mark);
        EXPECT_EQ(footings[i].lx, Drawn().isolatedFootings[i].lx);
        EXPECT_EQ(footings[i].depth, Drawn().isolatedFootings[i].depth);
    }

    MbWallList walls;
    const ScanReport wallReport = ScanWallSchedule(RecogniseSchedule(kDrawn, MemberKind::Wall),
                                                   WallScanFormat::RowTable, context, walls);
    EXPECT_TRUE(wallReport.found) << wallReport.warning.toStdString();
    ASSERT_EQ(walls.GetCount(), Drawn().walls.GetCount());
    for (int i = 0; i < walls.GetCount(); ++i) {
        EXPECT_EQ(walls[i].mark, Drawn().walls[i].mark);
        // Asserted for each wall, since the entries of the two lists are compared pair by pair.
        ASSERT_EQ(walls[i].rebars.GetCount(), Drawn().walls[i].rebars.GetCount());
        for (int j = 0; j < walls[i].rebars.GetCount(); ++j)
            EXPECT_EQ(walls[i].rebars[j].thickness, Drawn().walls[i].rebars[j].thickness);
    }
}

TEST_F(SampleBuilding, TheSlabPlansPanelsBetweenItsGirdersAreRecognisedByTheirMarksAndTheFlatSlabBayIsLeft)
{
    // Without the wrapper the test would go on with the wrong drawing, or none, after a failed
    // Open.
    ASSERT_NO_FATAL_FAILURE(Open(u"slab.dxf"_s));
    ASSERT_TRUE(site_.GetBuilding().SetCurrentFloorNo(kSlabFloor));
    // The kinds are registered before members of them are added to the floor, drawn or scanned.
    RegisterColumnKind();
    RegisterGirderKind();
    RegisterFourEdgeSlabKind();
    FloorObject& floor = site_.GetFloor(kSlabFloor);

    // The supports first, recognised and drawn as the member managers commit them.
    ColumnScanner columnScanner;
    QoColumn anyColumn;
    anyColumn.Init({}, kSlabFloor);
    QoColumnList columns;
    SelectAll();
    EXPECT_EQ(
        cad_.FromCommand([&] { return columnScanner.ScanSelection(cad_.link, anyColumn, columns, {}); }), 12);
    MemberList supports;
    // The floor takes the columns over, and `supports` keeps the pointers that it hands back. The
    // girder scan uses them next, so the columns have to be on the floor by then.
    for (auto& column : columns)
        supports.push_back(floor.AddMember(std::move(column)));
    GirderScanContext girderScan;
    girderScan.SetColumns(supports);
    QoGirder pattern;
    pattern.SetFloor(kSlabFloor);
    NewGirders girders;
    SelectAll();
    EXPECT_EQ(cad_.FromCommand([&] { return girderScan.Scan(cad_.link, pattern, girders, supports); }), 15)
        << "the 17 of the floor below but the flat slab's two";
    for (auto& girder : girders)
        floor.AddMember(std::move(girder));
    // One command for each kind. The slab scan below is handed no supports as arguments, so a
    // failed drawing ends the test here instead of showing up as missing panels.
    for (const MemberKind kind : {MemberKind::Column, MemberKind::Girder})
        ASSERT_TRUE(cad_.FromCommand([&] { return DrawFloorMembers(cad_.link, floor, kind, {}); }));

    Qo4Slab slab;
    slab.SetFloor(kSlabFloor);
    UcPolySet areas;
    SelectAll();
    ASSERT_TRUE(cad_.FromCommand([&] { return slab.AutoScan(cad_.link, areas, kSlabScanTolerance); }));
    Marks marks;
    for (int i = 0; i < slab.GetCount(); ++i)
        ++marks[slab[i]->typeMark];
    // Five panels in all. The count goes by the type mark, so a panel without a mark would appear
    // under an empty key and fail the comparison.
    EXPECT_EQ(marks, (Marks{{u"S1"_s, 3}, {u"S2"_s, 1}, {u"S3"_s, 1}}));
    // The flat slab's bay, open on two sides, is no four-edge slab's.
    constexpr UcPoint kFlatSlabCentre{18000, 9000, 0};
    EXPECT_EQ(slab.FindAtPoint(kFlatSlabCentre, kSlabScanTolerance), nullptr);
}

TEST_F(SampleBuilding, TheSlabPlansScheduleScansBackInItsFormat)
{
    ASSERT_NO_FATAL_FAILURE(Open(u"slab.dxf"_s));
    MbSlabList slabs;
    const ScanReport report =
        ScanSlabSchedule(RecogniseSchedule({MemberKind::Slab}, MemberKind::Slab), SlabScanFormat::ByHeadings,
                         {.settings = stored_->settings}, slabs);
    EXPECT_TRUE(report.found) << report.warning.toStdString();
    ASSERT_EQ(slabs.GetCount(), Drawn().slabs.GetCount());
    for (int i = 0; i < slabs.GetCount(); ++i) {
        EXPECT_EQ(slabs[i].mark, Drawn().slabs[i].mark);
        EXPECT_EQ(slabs[i].letter, Drawn().slabs[i].letter);
        EXPECT_EQ(slabs[i].thickness, Drawn().slabs[i].thickness);
    }
    // Relies on the ramp being the last row of the slab schedule; a row added after it moves this
    // check to another slab.
    EXPECT_EQ(slabs[slabs.GetCount() - 1].letter, kRampLetter) << "the ramp's row, read as a ramp";
    EXPECT_EQ(slabs[slabs.GetCount() - 1].top[0].bar.diameter, 13);
}

TEST_F(SampleBuilding, TheFoundationPlansMatAndPitHaveTheTypesOfTheirMarks)
{
    // Reads the foundation plan that SetUp opened.
    const std::map<QString, QStringList> marks = PickedMarks();
    ASSERT_EQ(marks.at(u"MAT"_s), QStringList{u"M1"_s});
    ASSERT_EQ(marks.at(u"PIT"_s), QStringList{u"PIT1"_s});
    // The crane footing is sized in the mat window; no schedule lists it.
    EXPECT_EQ(marks.at(u"TOWER"_s), QStringList{u"TC1"_s});

    // The mat's rebar areas take their types from the mat list, both faces each way.
    const MbFootList* areaTypes = GetAreaTypeList(MemberKind::Mat);
    ASSERT_NE(areaTypes, nullptr);
    const MbFootType* mat = areaTypes->FindMark(u"M1"_s);
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->kind, GetAreaTypeKind(MemberKind::Mat));
    for (const BarFace face : {BarFace::Top, BarFace::Bottom})
        EXPECT_TRUE(mat->HasBarsOn(face)) << static_cast<int>(face);
    // One value from each face and each direction, which would show faces or directions that were
    // swapped on loading.
    EXPECT_EQ(mat->bottomBarLx.diameter, 25);
    EXPECT_EQ(mat->topSpacingLy, 200);
    EXPECT_TRUE(Drawn().HasMemberType(MemberKind::Mat, u"M1"_s, kFoundationFloor));

    // The pit's sheets take their bars from the pit type of its mark.
    const MbPitType* pit = FindCurrentPitType(u"PIT1");
    ASSERT_NE(pit, nullptr);
    // One value each from the base slab, the outer wall face and the inner wall face.
    EXPECT_EQ(pit->slabDiameters.bottomX, 16);
    EXPECT_EQ(pit->wallDiameters.outerVertical, 13);
    EXPECT_EQ(pit->wallSpacings.innerHorizontal, 200);
}

TEST_F(SampleBuilding, TheSlabPlansFlatSlabStairRampAndBalconyHaveTheTypesOfTheirMarks)
{
    ASSERT_NO_FATAL_FAILURE(Open(u"slab.dxf"_s));
    ASSERT_TRUE(site_.GetBuilding().SetCurrentFloorNo(kSlabFloor));
    const std::map<QString, QStringList> marks = PickedMarks();
    ASSERT_EQ(marks.at(u"STAIR"_s), QStringList{u"ST1"_s});
    ASSERT_EQ(marks.at(u"RAMP"_s), QStringList{u"SR1"_s});
    ASSERT_EQ(marks.at(u"BALCONY"_s), QStringList{u"WB1"_s});
    ASSERT_EQ(marks.at(u"FLATSLAB"_s), QStringList{u"FS1"_s});

    // The flat slab's rebar areas: its column strips and its middle strip.
    const MbFootList* areaTypes = GetAreaTypeList(MemberKind::FlatSlab);
    ASSERT_NE(areaTypes, nullptr);
    // Compares the whole list, so an extra mark or another order fails as well.
    EXPECT_EQ(areaTypes->GetFootMarks(), (QStringList{u"CS1"_s, u"MS1"_s}));
    for (const MbFootType& type : *areaTypes)
        EXPECT_EQ(type.kind, GetAreaTypeKind(MemberKind::FlatSlab)) << type.mark.toStdString();

    // The stair engine links the stair of that mark on its floor to its type.
    RbStair stair;
    // The mark and the floor are both needed, as for the other types that are looked up on this
    // floor below.
    const MbStairType* stairType = stair.LinkStairType(u"ST1"_s, kSlabFloor);
    ASSERT_NE(stairType, nullptr);
    EXPECT_EQ(stairType->slabThickness, 150);
    EXPECT_EQ(stairType->diaA, (MbStairType::Positions{13, 13, 13, 13}));

    for (const auto& [kind, mark] :
         {std::pair{MemberKind::Stair, u"ST1"_s}, std::pair{MemberKind::Ramp, u"SR1"_s},
          std::pair{MemberKind::Balcony, u"WB1"_s}})
        EXPECT_TRUE(Drawn().HasMemberType(kind, mark, kSlabFloor)) << mark.toStdString();
    EXPECT_EQ(Drawn().balconies.FindExactMark(u"WB1"_s, kSlabFloor)->wallThickness, 200)
        << "the parapet drawn 200 thick";
}

} // namespace
} // namespace kestrane::test
