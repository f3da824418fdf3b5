#include "shop/area/ui/area_commands.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "core/commands.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "shop/area/area_records.h"
#include "shop/area/drawn_area_groups.h"
#include "shop/area/ui/area_dialog_open.h"
#include "shop/area/ui/area_host_context.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "shop/area/ui/area_tag_groups.h"
#include "shop/area/ui/area_trim_dialog.h"
#include "support/cad/test_cad.h"
#include "support/host/scripted_input.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/leaving_fields.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"

#include <QComboBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// One bar item of a tag as the bending schedule lists it.
struct BarRow {
    int count = 0;
    int length = 0;
    int kilograms = 0;
    bool operator==(const BarRow&) const = default;
};

void PrintTo(const BarRow& row, std::ostream* out)
{
    *out << row.count << " x " << row.length << " (" << row.kilograms << " kg)";
}

struct GroupInfo {
    double minX = 0;
    double maxX = 0;
    double axisY = 0;
    int count = 0;
    /// Of the first bar of the tag.
    int length = 0;
    /// Every bar item of the tag, in its order.
    std::vector<BarRow> rows;
};

/// A line or straight polyline of the drawing whose points all lie on one ray from a centre.
struct RadialRun {
    double angle = 0;
    double inner = 0;
    double outer = 0;
    bool polyline = false;
};

std::optional<std::vector<UcPoint>> GetStraightPoints(const drafter::Entity& entity)
{
    if (const auto* line = entity.As<drafter::Line>())
        return std::vector{line->start, line->end};
    const auto* polyline = entity.As<drafter::Polyline>();
    if (!polyline)
        return std::nullopt;
    std::vector<UcPoint> points;
    for (const drafter::Vertex& vertex : polyline->vertices) {
        if (vertex.bulge != 0)
            return std::nullopt;
        points.push_back(vertex.point);
    }
    return points;
}

/// From `from` to `to`, between minus and plus a half turn.
double GetTurnBetween(double from, double to)
{
    return std::remainder(to - from, 2 * std::numbers::pi);
}

/// The radial runs about `centre`.
std::vector<RadialRun> ReadRadialRuns(const drafter::Database& db, const UcPoint& centre)
{
    constexpr double kSameAngle = 1e-4;
    const auto angleOf = [&](const UcPoint& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    std::vector<RadialRun> runs;
    for (const auto id : db.Entities()) {
        const drafter::Entity& entity = *db.Find(id);
        const std::optional<std::vector<UcPoint>> points = GetStraightPoints(entity);
        if (!points || points->size() < 2)
            continue;
        RadialRun run{.angle = angleOf(points->front()),
                      .inner = std::numeric_limits<double>::max(),
                      .polyline = entity.As<drafter::Polyline>() != nullptr};
        bool radial = true;
        for (const UcPoint& p : *points) {
            radial = radial && std::abs(GetTurnBetween(run.angle, angleOf(p))) < kSameAngle;
            run.inner = std::min(run.inner, GetDistance(p, centre));
            run.outer = std::max(run.outer, GetDistance(p, centre));
        }
        // Short strokes, as a tag draws beside its text, stand for no span.
        if (radial && run.outer - run.inner >= 1)
            runs.push_back(run);
    }
    return runs;
}

class AreaCommands : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterAreaTagGroups();
        if (!GetCommandTable().Find(area_command::kEditTagGroups))
            RegisterAreaCommands(GetCommandTable());
    }

    TestSite site;
    TestCad cad;
    HostContext context{cad};

    /// The rectangle from `x` along x, 5160 long and 2160 wide.
    void DrawRectangle(double x, int spacing) { ASSERT_TRUE(test::DrawRectangle(cad, x, spacing)); }

    void RunCommand(int number, int param = 0)
    {
        const Command* command = GetCommandTable().Find(number);
        ASSERT_NE(command, nullptr) << number;
        cad.InCommand([&] { command->handler({number, param, 0, nullptr}); });
        cad.Settle();
    }

    /// A window round the drawing picks every tag in it.
    void PickAll() { cad.user.Click({-500, -500}).Click({13000, 3000}).Enter(); }

    /// Each area group by the extent of its bars' marker circles and its bar count, in the order of x.
    std::vector<GroupInfo> ReadGroups()
    {
        std::optional<UcEntList> tags = cad.FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                     {.application = kTagApplication, .onlyWithXData = true});
        });
        std::vector<GroupInfo> groups;
        if (!tags)
            return groups;
        for (const UcEnt& ent : *tags) {
            UcMRebarTag tag;
            if (!IsAreaTagGroup(&ent) || !tag.ReadFromEntity(ent) || tag.bars.bars.IsEmpty())
                continue;
            VyShopRect area;
            area.link = &cad.link;
            UcEntPtrArray one;
            one.Add(ent);
            GroupInfo info{.count = tag.bars.bars[0].count * std::max(tag.GetSetCount(), 1),
                           .length = tag.bars.bars[0].GetLength()};
            for (UcRebar bar : tag.bars.bars) {
                bar.count *= std::max(tag.GetSetCount(), 1);
                info.rows.push_back({bar.count, bar.GetLength(), static_cast<int>(bar.GetWeight(1, 0))});
            }
            if (cad.FromCommand([&] { return area.TakeSelection(one, false); })) {
                info.minX = std::min(area.axisStart.x, area.axisEnd.x);
                info.maxX = std::max(area.axisStart.x, area.axisEnd.x);
                info.axisY = area.axisStart.y;
                cad.InCommand([&] { area.ApplyToGroups(0, nullptr); });
            }
            groups.push_back(info);
        }
        std::ranges::sort(groups, {}, &GroupInfo::minX);
        return groups;
    }

    /// The area dialog that the command left open: shown, checked and confirmed.
    void ConfirmDialog(const QString& shot, int id = kAreaRebarDialogId)
    {
        auto* dialog = qobject_cast<CShopRectRebarDlg*>(context.opened[id].data());
        ASSERT_NE(dialog, nullptr);
        Show(*dialog);
        CheckLooks(*dialog, shot);
        EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
        Click(*dialog, "ok");
        cad.Settle();
        QCoreApplication::processEvents();
    }

    static constexpr double kQuarter = std::numbers::pi / 2;
    static constexpr double kInnerRadius = 4000;
    static constexpr double kOuterRadius = 5200;

    /// Two arcs of the drawing, a quarter circle each about `centre`, the inner and the outer.
    void AddArcPair(const UcPoint& centre)
    {
        for (const double radius : {kInnerRadius, kOuterRadius})
            cad.Add(drafter::Arc{centre, radius, 0, kQuarter});
    }

    enum class PickOrder { InnerFirst, OuterFirst };

    /// Radial bars between the arc pair that the drawing holds about `centre`, counter-clockwise from
    /// `startAngle`, picked at their middles; checked against the figures worked for that band.
    void CheckRadialBars(const UcPoint& centre, double startAngle, PickOrder order = PickOrder::InnerFirst)
    {
        std::vector<drafter::Arc> arcs;
        for (const auto id : cad.Db().Entities()) {
            if (const auto* arc = cad.Db().FindShape<drafter::Arc>(id))
                arcs.push_back(*arc);
        }
        // An arc read back travels with its bulge to four decimals, which moves the centre of these by a
        // fifth of a millimetre.
        ASSERT_EQ(arcs.size(), 2u);
        for (const drafter::Arc& arc : arcs) {
            EXPECT_NEAR(GetDistance(arc.center, centre), 0, 0.25);
            EXPECT_NEAR(GetTurnBetween(startAngle, arc.startAngle), 0, 1e-4);
            EXPECT_NEAR(GetTurnBetween(startAngle, arc.endAngle), kQuarter, 1e-4);
        }
        const double middle = startAngle + kQuarter / 2;
        const bool outerFirst = order == PickOrder::OuterFirst;
        cad.user.Click(GetPolarPoint(centre, middle, outerFirst ? kOuterRadius : kInnerRadius))
            .Click(GetPolarPoint(centre, middle, outerFirst ? kInnerRadius : kOuterRadius));
        RunCommand(area_command::kRadialBars);
        ConfirmDialog(u"area_commands_radial_arcs"_s);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

        // A span at every step whose chord on the outer arc is the spacing of 200, 2 asin(100 / 5200) =
        // 0.038464 rad, and one at the sweep's end: the quarter circle holds 40.84 steps, so 41 spans and
        // the last. Each runs 1200 less the covers of 80, 1040, rounded up to the short-bar module of 100.
        // D16 at 1.56 kg/m: 42 x 1.1 m x 1.56 = 72.07 kg.
        const std::vector<GroupInfo> groups = ReadGroups();
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0].rows, (std::vector<BarRow>{{42, 1100, 72}}));

        // The set is drawn as its middle span, number 21 from the start, 21 x 0.038464 = 0.80774 rad on,
        // and its first and last spans, at the ends of the sweep, as virtual lines across the whole band.
        const double step = 2 * std::asin(100 / kOuterRadius);
        const std::vector<RadialRun> runs = ReadRadialRuns(cad.Db(), centre);
        ASSERT_EQ(runs.size(), 3u);
        std::vector<double> marked;
        for (const RadialRun& run : runs) {
            if (run.polyline) {
                EXPECT_NEAR(GetTurnBetween(startAngle, run.angle), 21 * step, 1e-4);
                EXPECT_NEAR(run.outer - run.inner, 1100, 1);
                EXPECT_GE(run.inner, kInnerRadius);
                EXPECT_LE(run.outer, kOuterRadius);
                continue;
            }
            marked.push_back(startAngle + GetTurnBetween(startAngle, run.angle));
            EXPECT_NEAR(run.inner, kInnerRadius, 1);
            EXPECT_NEAR(run.outer, kOuterRadius, 1);
        }
        ASSERT_EQ(marked.size(), 2u);
        std::ranges::sort(marked);
        EXPECT_NEAR(marked[0], startAngle, 1e-4);
        EXPECT_NEAR(marked[1], startAngle + kQuarter, 1e-4);
    }
};

TEST_F(AreaCommands, ThePaletteListsTheTagGroupEditsUnderTheirOwnTitle)
{
    const CommandTable& table = GetCommandTable();
    EXPECT_EQ(table.GetGroupTitle(area_command::kTagGroupEditGroup), u"[태그그룹 편집]"_s);
    EXPECT_EQ(table.GetGroupTitle(area_command::kMoveTagLinesGroup), u"[중심선 이동]"_s);
    std::vector<int> numbers;
    for (const Command* command : table.GetGroup(area_command::kTagGroupEditGroup))
        numbers.push_back(command->number);
    EXPECT_EQ(numbers, (std::vector<int>{346, 349, 350, 351, 352, 353, 375, 376, 377, 378}));
    EXPECT_EQ(table.GetName(area_command::kPresetList), u"배근정의 목록"_s);
    EXPECT_EQ(table.Find(area_command::kPresetList)->needs, CommandNeed::Building);
}

TEST_F(AreaCommands, BoxByTwoCornersAndABarPositionLaysTheFirstRectangle)
{
    cad.user.Click({0, 0}).Click({5160, 2160}).Click({2580, 1080});
    RunCommand(area_command::kBoxArea, 1);
    ConfirmDialog(u"area_commands_box"_s);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_NEAR(groups[0].minX, 0, 1);
    EXPECT_NEAR(groups[0].maxX, 5160, 1);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(AreaCommands, ABarLineTakesACountOrASection)
{
    struct Case {
        int param;
        std::function<void(drafter::test::ScriptedInput&)> answers;
        int count;
    };
    const std::vector<Case> cases{
        {2,
         [](drafter::test::ScriptedInput& user) {
             user.Click({2580, 0}).Click({2580, 2160});
         },
         11},
        {1, [](drafter::test::ScriptedInput& user) { user.Type(u"7"_s); }, 7},
        // A count of 0 asks for the section.
        {1,
         [](drafter::test::ScriptedInput& user) {
             user.Type(u"0"_s).Click({1500, 0}).Click({1500, 2160});
         },
         11},
    };
    // Each drawing stays beside the ones before it.
    std::vector<int> expected;
    for (const Case& c : cases) {
        cad.user.Click({0, 1080}).Click({5160, 1080});
        c.answers(cad.user);
        RunCommand(area_command::kCountBars, c.param);
        ConfirmDialog(u"area_commands_bar_line"_s);
        expected.push_back(c.count);
        std::ranges::sort(expected);
        std::vector<int> counts;
        for (const GroupInfo& group : ReadGroups())
            counts.push_back(group.count);
        std::ranges::sort(counts);
        EXPECT_EQ(counts, expected) << c.param;
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    }
    const std::vector<GroupInfo> groups = ReadGroups();
    const auto seven = std::ranges::find(groups, 7, &GroupInfo::count);
    ASSERT_NE(seven, groups.end());
    EXPECT_EQ(seven->rows, (std::vector<BarRow>{{7, 5000, 55}}));
}

TEST_F(AreaCommands, AnEscapeAtAnyPointPromptEndsWithNothingOnTheTemporaryLayer)
{
    const std::vector<std::function<void(drafter::test::ScriptedInput&)>> escapes{
        [](drafter::test::ScriptedInput& user) { user.Escape(); },
        [](drafter::test::ScriptedInput& user) {
            user.Click({0, 0}).Escape();
        },
        [](drafter::test::ScriptedInput& user) {
            user.Click({0, 0}).Click({5160, 2160}).Escape();
        },
    };
    for (const auto& escape : escapes) {
        escape(cad.user);
        RunCommand(area_command::kBoxArea, 1);
        EXPECT_EQ(context.opened[kAreaRebarDialogId].data(), nullptr);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
        EXPECT_TRUE(cad.user.IsSpent());
    }
}

TEST_F(AreaCommands, RadialBarsLieBetweenTwoPickedArcs)
{
    // Quarter circles about the origin, one arc segment each.
    const double bulge = std::tan(std::numbers::pi / 8);
    const double bulges[] = {bulge, 0};
    cad.InCommand([&] {
        DrawPolylineBulge(cad.link, PointList{{5000, 0}, {0, 5000}}, bulges, false, 7);
        DrawPolylineBulge(cad.link, PointList{{6160, 0}, {0, 6160}}, bulges, false, 7);
    });
    const double diagonal = std::numbers::sqrt2 / 2;
    cad.user.Click({5000 * diagonal, 5000 * diagonal}).Click({6160 * diagonal, 6160 * diagonal});
    RunCommand(area_command::kRadialBars);
    ConfirmDialog(u"area_commands_radial"_s);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    // 1160 less 80 at each end, at steps of 2 asin(100 / 6160) on the outer arc and one at its end.
    EXPECT_EQ(groups[0].rows, (std::vector<BarRow>{{50, 1000, 78}}));
}

TEST_F(AreaCommands, RadialBarsLieBetweenTwoArcsOfTheDrawing)
{
    const UcPoint centre(2000, 1000);
    AddArcPair(centre);
    CheckRadialBars(centre, 0);
}

TEST_F(AreaCommands, RadialBarsLieBetweenArcsAcrossTheXAxisPickedOuterFirst)
{
    const UcPoint centre(2000, 1000);
    for (const double radius : {kInnerRadius, kOuterRadius})
        cad.Add(drafter::Arc{centre, radius, -kQuarter / 2, kQuarter / 2});
    CheckRadialBars(centre, -kQuarter / 2, PickOrder::OuterFirst);
}

TEST_F(AreaCommands, RadialBarsLieBetweenArcsMirroredIntoTheDrawing)
{
    // The program reads the arcs, mirrors them across x = 0, so that they turn the other way, and draws them
    // back in place of the old ones; the drawing keeps them counter-clockwise, from 90 degrees.
    AddArcPair({2000, 1000});
    cad.InCommand([&] {
        std::optional<UcEntList> arcs = GetEntDataOfKinds(cad.link, {EntKind::Arc});
        ASSERT_TRUE(arcs);
        ASSERT_EQ(arcs->GetCount(), 2);
        EXPECT_TRUE(EraseEnts(cad.link, arcs->GetHandles()));
        arcs->MirrorEnts({0, 0}, {0, 1});
        EXPECT_TRUE(DrawEntList(cad.link, *arcs));
    });
    CheckRadialBars({-2000, 1000}, kQuarter);
}

TEST_F(AreaCommands, CurvesOfOtherVerticesLayNoRadialBars)
{
    cad.InCommand([&] {
        DrawPolyline(cad.link, PointList{{0, 0}, {1000, 0}}, false, 7);
        DrawPolyline(cad.link, PointList{{0, 500}, {500, 700}, {1000, 500}}, false, 7);
    });
    cad.user.Click({300, 0}).Click({250, 600});
    RunCommand(area_command::kRadialBars);
    EXPECT_EQ(context.opened[kAreaRebarDialogId].data(), nullptr);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(AreaCommands, BarsAlongAPickedPathTakeTheCountTyped)
{
    cad.InCommand([&] { DrawPolyline(cad.link, PointList{{0, 0}, {3000, 0}, {3000, 2000}}, false, 7); });
    cad.user.Click({1500, 0}).Enter().Type(u"5"_s);
    RunCommand(area_command::kPolylineBars);
    auto* dialog = qobject_cast<CShopRectRebarDlg*>(context.opened[kAreaRebarDialogId].data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetArea().regionMode, area_kind::kPolyline);
    EXPECT_EQ(dialog->GetArea().barCount, 5);
    EXPECT_EQ(dialog->GetArea().boundary.GetCount(), 1);
    // Paths start without covers.
    EXPECT_EQ(dialog->GetArea().coverAtStart, 0);
    ConfirmDialog(u"area_commands_path"_s);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    // Developed along the path, 3000 + 2000.
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].rows, (std::vector<BarRow>{{5, 5000, 39}}));
}

TEST_F(AreaCommands, APolygonAndAMatOpenOnAPickedBoundaryAndLayItsRows)
{
    for (const auto& [command, variant] : {std::pair{area_command::kPolygonArea, AreaDialogVariant::Polygon},
                                           std::pair{area_command::kMatArea, AreaDialogVariant::Mat}}) {
        const double y = command == area_command::kPolygonArea ? 0 : 5000;
        cad.InCommand([&] {
            DrawPolyline(cad.link, PointList{{0, y}, {5160, y}, {5160, y + 2160}, {0, y + 2160}, {0, y}},
                         false, 7);
        });
        // The boundary, then the direction along +x from its lower left corner.
        cad.user.Click({2000, y}).Click({5160, y});
        RunCommand(command);
        const int id = GetAreaDialogTraits(variant).dialogId;
        auto* dialog = qobject_cast<CShopRectRebarDlg*>(context.opened[id].data());
        ASSERT_NE(dialog, nullptr) << command;
        EXPECT_EQ(dialog->GetArea().boundary.GetCount(), 1);
        EXPECT_NEAR(dialog->GetArea().axisStart.y, y, 1);
        EXPECT_NEAR(dialog->GetArea().axisEnd.x, 5160, 1);
        ConfirmDialog(
            command == area_command::kPolygonArea ? u"area_commands_polygon"_s : u"area_commands_mat"_s, id);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0) << command;
    }
    // One row of the scan lines at 80, 280, ... 2080 in each, every face of the mat an end line.
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 2u);
    for (const GroupInfo& group : groups)
        EXPECT_EQ(group.rows, (std::vector<BarRow>{{11, 5000, 86}}));
}

TEST_F(AreaCommands, EditOpensTheAreaDialogOnThePickedGroupAndOkDrawsItAgain)
{
    DrawRectangle(0, 200);
    cad.SaveAndReopen();
    PickAll();
    RunCommand(area_command::kEditTagGroups);
    auto* dialog = qobject_cast<CShopRectRebarDlg*>(context.opened[kAreaRebarDialogId].data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetEditedCount(), 1);
    Show(*dialog);
    CheckLooks(*dialog, u"area_commands_edit_one_group"_s);
    Choose(*dialog, "spacingList", u"100"_s);
    cad.Settle();
    Click(*dialog, "ok");
    cad.Settle();
    QCoreApplication::processEvents();
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 21);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(AreaCommands, ACancelledPickOpensNothing)
{
    DrawRectangle(0, 200);
    cad.user.Escape();
    RunCommand(area_command::kEditTagGroups);
    EXPECT_EQ(context.opened[kAreaRebarDialogId].data(), nullptr);
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST_F(AreaCommands, MirrorCopiesTheGroupAcrossTheLineAndKeepsTheOriginal)
{
    DrawRectangle(0, 200);
    PickAll();
    cad.user.Click({6000, 0}).Click({6000, 1000});
    RunCommand(area_command::kMirrorTagGroups);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_NEAR(groups[0].minX, 0, 1);
    EXPECT_NEAR(groups[1].minX, 6840, 1);
    EXPECT_NEAR(groups[1].maxX, 12000, 1);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_EQ(groups[1].count, 11);
    // Both groups 11 x 5000: the schedule's one row of 22 x 5000.
    EXPECT_EQ(groups[0].rows, groups[1].rows);
    EXPECT_EQ(groups[1].rows, (std::vector<BarRow>{{11, 5000, 86}}));
}

TEST_F(AreaCommands, RedrawDrawsTheGroupsAgainAsTheyWere)
{
    DrawRectangle(0, 200);
    DrawRectangle(6000, 100);
    const std::vector<GroupInfo> before = ReadGroups();
    const std::size_t entities = cad.Db().Entities().size();
    PickAll();
    RunCommand(area_command::kRedrawTagGroups);
    const std::vector<GroupInfo> after = ReadGroups();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].count, before[i].count);
        EXPECT_NEAR(after[i].minX, before[i].minX, 1);
    }
    EXPECT_EQ(cad.Db().Entities().size(), entities);
}

TEST_F(AreaCommands, OffsetWidensTheRangeByTheTypedValues)
{
    DrawRectangle(0, 200);
    // The bar line stands for its group.
    cad.user.Click({2000, 1080});
    cad.user.Type(u"100"_s).Type(u"100"_s);
    RunCommand(area_command::kOffsetRange);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    // 2 x 1100 / 200 + 1.
    EXPECT_EQ(groups[0].rows, (std::vector<BarRow>{{12, 5000, 94}}));
}

TEST_F(AreaCommands, ExtendTakesTheBarsToTheBoundaryOnTheSideOfThePick)
{
    DrawRectangle(0, 200);
    cad.InCommand([&] { DrawPolyline(cad.link, PointList{{7000, -500}, {7000, 2660}}, false, 7); });
    // The boundary, Enter, the bar line picked near its finish, Enter.
    cad.user.Click({7000, 1000}).Enter().Click({4000, 1080}).Enter();
    RunCommand(area_command::kExtendToBoundaries);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_GT(groups[0].maxX, 5160 + 1);
}

TEST_F(AreaCommands, ASelectedDiameterExtendsOnlyItsBars)
{
    DrawRectangle(0, 200);
    cad.InCommand([&] { DrawPolyline(cad.link, PointList{{7000, -500}, {7000, 2660}}, false, 7); });
    for (const auto& [diameter, maxX] : {std::pair{u"13"_s, 5160.0}, std::pair{u"16"_s, 7000.0}}) {
        // The boundary, Enter, "s" and the diameter, the bar line near its finish, Enter.
        cad.user.Click({7000, 1000}).Enter().Type(u"s"_s).Type(diameter).Click({4000, 1080}).Enter();
        RunCommand(area_command::kExtendToBoundaries);
        const std::vector<GroupInfo> groups = ReadGroups();
        ASSERT_EQ(groups.size(), 1u) << diameter.toStdString();
        EXPECT_NEAR(groups[0].maxX, maxX, 1) << diameter.toStdString();
        EXPECT_EQ(groups[0].count, 11);
        EXPECT_TRUE(cad.user.IsSpent());
    }
}

TEST_F(AreaCommands, AFenceAcrossTheBarLinesPicksTheGroupsToExtend)
{
    DrawRectangle(0, 200);
    cad.InCommand([&] { DrawPolyline(cad.link, PointList{{7000, -500}, {7000, 2660}}, false, 7); });
    // The boundary, Enter, "f" and a fence across the bar line near its finish, Enter, Enter.
    cad.user.Click({7000, 1000}).Enter().Type(u"f"_s).Click({4000, 500}).Click({4000, 1500}).Enter().Enter();
    RunCommand(area_command::kExtendToBoundaries);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].minX, 0, 1);
    EXPECT_NEAR(groups[0].maxX, 7000, 1);
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST_F(AreaCommands, MergeJoinsTwoGroupsThatContinueOneAnother)
{
    DrawRectangle(0, 200);
    DrawRectangle(5160, 200);
    cad.user.Click({2000, 1080}).Click({7000, 1080});
    RunCommand(area_command::kMergeTagGroups);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].minX, 0, 1);
    EXPECT_NEAR(groups[0].maxX, 10320, 1);
    // 10160 between the covers: 8000 and 10160 - 8000 + 815, up to 3000.
    EXPECT_EQ(groups[0].rows, (std::vector<BarRow>{{11, 8000, 137}, {11, 3000, 51}}));
}

TEST_F(AreaCommands, DraggedRangeLinesTakeTheBarsAlongOnEnterAndEscapeKeepsTheGroup)
{
    DrawRectangle(0, 200);
    const std::size_t entities = cad.Db().Entities().size();
    // The left range line dragged above the axis to 2260, the right one below it to -100.
    const auto drag = [&] { cad.user.Click({2000, 1080}).Click({2000, 2260}).Click({2000, -100}); };
    drag();
    cad.user.Escape();
    RunCommand(area_command::kDragRange);
    std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_EQ(cad.Db().Entities().size(), entities);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    drag();
    cad.user.Enter();
    RunCommand(area_command::kDragRange);
    groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 12); // 2 x (1180 - 80) / 200 + 1
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(AreaCommands, TheAxisMovesToAPointBetweenTheRangeLinesAndNoNearer)
{
    DrawRectangle(0, 200);
    // 40 from the right range line is refused; the prompt asks again.
    cad.user.Click({2000, 1080}).Enter().Click({2000, 40}).Click({2000, 1600});
    RunCommand(area_command::kMoveTagLines, 1);
    std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].axisY, 1600, 1);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    const std::size_t entities = cad.Db().Entities().size();
    cad.user.Click({2000, 1600}).Enter().Escape();
    RunCommand(area_command::kMoveTagLines, 1);
    groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].axisY, 1600, 1);
    EXPECT_EQ(cad.Db().Entities().size(), entities);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(AreaCommands, ZigzagStaggersAChainByTheTypedFactorAndOffersItAgain)
{
    DrawRectangle(0, 200);
    DrawRectangle(5160, 200);
    PickAll();
    cad.user.Type(u"3.2"_s);
    RunCommand(area_command::kMoveTagLines, 3);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 2u);
    // Alternately right and left of the line, by the same step.
    EXPECT_LT(groups[0].axisY, 1080 - 1);
    EXPECT_NEAR(groups[1].axisY - 1080, 1080 - groups[0].axisY, 1);

    PickAll();
    cad.user.Escape();
    RunCommand(area_command::kMoveTagLines, 3);
    EXPECT_TRUE(cad.user.Messages().filter(u"move factor <3.2>"_s).size() == 1);
    EXPECT_EQ(ReadGroups()[0].axisY, groups[0].axisY);
}

TEST_F(AreaCommands, ExtendToAPointFollowsEachPickUntilEscape)
{
    DrawRectangle(0, 200);
    const std::size_t entities = cad.Db().Entities().size();
    // Picked near its finish: out to 7000, then cut back to 6000 on the side of the pick; the escape keeps
    // the last.
    cad.user.Click({4500, 1080}).Click({7000, 500}).Click({6000, 500}).Escape();
    RunCommand(area_command::kExtendToPoint);
    std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].minX, 0, 1);
    EXPECT_NEAR(groups[0].maxX, 6000, 1);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_EQ(cad.Db().Entities().size(), entities);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    // Picked near its start: beyond it to -1000.
    cad.user.Click({500, 1080}).Click({-1000, 500}).Escape();
    RunCommand(area_command::kExtendToPoint);
    groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].minX, -1000, 1);
    EXPECT_NEAR(groups[0].maxX, 6000, 1);

    cad.user.Click({500, 1080}).Escape();
    RunCommand(area_command::kExtendToPoint);
    EXPECT_EQ(ReadGroups().size(), 1u);
    EXPECT_EQ(cad.Db().Entities().size(), entities);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(AreaCommands, TrimAtALineKeepsTheBarsOffThePickedSide)
{
    DrawRectangle(0, 200);
    // The line's two points, then the side to cut away.
    cad.user.Click({3000, -500}).Click({3000, 2660}).Click({4000, 1000});
    RunCommand(area_command::kTrimTagGroups, 1);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_NEAR(groups[0].minX, 0, 1);
    EXPECT_NEAR(groups[0].maxX, 3000, 1);
    // 80 to 3000: the cut end keeps no cover, and 2920 is rounded up on the short-bar module.
    EXPECT_EQ(groups[0].length, 3000);
    EXPECT_EQ(groups[0].rows, (std::vector<BarRow>{{11, 3000, 51}}));
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST_F(AreaCommands, TrimAcrossBothPiecesOfALappedBarCutsTheGroupOnce)
{
    // 12160 long: pieces of 8000 from 80 and of 4900 to 12080 overlap by the lap about x 7600.
    ASSERT_TRUE(test::DrawRectangle(cad, 0, 200, 12160));
    cad.user.Click({7600, -500}).Click({7600, 2660}).Click({10000, 1000});
    RunCommand(area_command::kTrimTagGroups, 1);
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 11);
    EXPECT_NEAR(groups[0].maxX, 7600, 1);
}

TEST_F(AreaCommands, AnEscapeAtAnyTrimPromptLeavesTheGroupAsDrawn)
{
    DrawRectangle(0, 200);
    cad.InCommand([&] {
        DrawPolyline(cad.link, PointList{{2000, 500}, {3000, 500}, {3000, 1500}, {2000, 1500}, {2000, 500}}, true, 7);
    });
    const std::size_t entities = cad.Db().Entities().size();
    const std::vector<std::function<void(drafter::test::ScriptedInput&)>> escapes{
        [](drafter::test::ScriptedInput& user) { user.Escape(); },
        [](drafter::test::ScriptedInput& user) { user.Click({3000, -500}).Escape(); },
        [](drafter::test::ScriptedInput& user) { user.Click({3000, -500}).Click({3000, 2660}).Escape(); },
        [](drafter::test::ScriptedInput& user) { user.Type(u"3."_s).Escape(); },
        [](drafter::test::ScriptedInput& user) { user.Type(u"3."_s).Click({2500, 500}).Enter().Escape(); },
    };
    for (const auto& escape : escapes) {
        escape(cad.user);
        RunCommand(area_command::kTrimTagGroups);
        EXPECT_EQ(context.opened[kTrimDialogId].data(), nullptr);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
        EXPECT_TRUE(cad.user.IsSpent());
        EXPECT_EQ(cad.Db().Entities().size(), entities);
    }
    const std::vector<GroupInfo> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 11);
}

TEST_F(AreaCommands, TrimAtInnerAreasDrawsTheGroupsAroundThemByTheEndChosen)
{
    struct Case {
        const char* check;
        double leftEnd;
        int bars;
        int leftLength;
    };
    // The inner area from x 2000 to 3000 and y 500 to 1500. The bars stop 80 short of it, so that the six
    // rows from 480 to 1480 are cut in two; or they run into it by the lap, and the five from 680 are.
    double x = 0;
    // The left bars from 80: 1840 and 2735 rounded up to the module of 100, or 1840 and the hook of 260.
    for (const Case& c : {Case{nullptr, 1920, 17, 1900}, Case{"project", 2815, 16, 2800},
                          Case{"hook", 1920, 17, 2100}}) {
        ASSERT_TRUE(test::DrawRectangleForInnerTrim(cad, x, 200));
        RunCommand(area_command::kTrimTagGroups);
        auto* dialog = qobject_cast<CShopRectTrimDlg*>(context.opened[kTrimDialogId].data());
        ASSERT_NE(dialog, nullptr);
        Show(*dialog);
        // A box clicked twice is off again, and the bars keep their cover.
        for (const auto& [box, mode] : {std::pair{"hook", shop_opening_end::kHook}, std::pair{"hook", shop_opening_end::kCover},
                                        std::pair{"project", shop_opening_end::kProject},
                                        std::pair{"project", shop_opening_end::kCover}}) {
            Click(*dialog, box);
            EXPECT_EQ(dialog->settings.endMode, mode) << box;
        }
        if (c.check)
            Click(*dialog, c.check);
        CheckLooks(*dialog, u"area_trim_"_s + QLatin1String(c.check ? c.check : "cover"));
        Click(*dialog, "ok");
        cad.Settle();
        QCoreApplication::processEvents();

        std::vector<GroupInfo> groups = ReadGroups();
        std::erase_if(groups, [x](const GroupInfo& g) { return g.minX < x - 1 || g.maxX > x + 6000; });
        // The rows below and above the inner area, and those cut in two beside it.
        ASSERT_EQ(groups.size(), 4u) << c.leftEnd;
        int bars = 0;
        double leftEnd = 0;
        int leftLength = 0;
        for (const GroupInfo& group : groups) {
            bars += group.count;
            if (group.maxX < x + 4000) {
                leftEnd = group.maxX - x;
                leftLength = group.length;
            }
        }
        EXPECT_EQ(bars, c.bars);
        EXPECT_NEAR(leftEnd, c.leftEnd, 1) << c.leftEnd;
        EXPECT_EQ(leftLength, c.leftLength) << c.leftEnd;
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
        x += 20000;
    }
    const std::optional<AreaTrimSettings> kept = ReadTrimSettings(GetCurrentBuilding()->GetCfgFilePath(area_settings::kTrim));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->endMode, shop_opening_end::kHook);
}

TEST_F(AreaCommands, ACoverRefusedAsItsFieldIsLeftIsToldAtOnceAndStaysAsTyped)
{
    double x = 0;
    QPointer<CShopRectTrimDlg> dialog;
    int cover = 0;
    test::ExpectRefusedWhenLeft({
        .open = [&]() -> QWidget* {
            if (!test::DrawRectangleForInnerTrim(cad, x, 200))
                return nullptr;
            x += 20000;
            RunCommand(area_command::kTrimTagGroups);
            dialog = qobject_cast<CShopRectTrimDlg*>(context.opened[kTrimDialogId].data());
            if (!dialog)
                return nullptr;
            Show(*dialog);
            // The hook leaves the cover to be typed beside the hook's length.
            if (dialog->settings.endMode != shop_opening_end::kHook)
                Click(*dialog, "hook");
            cover = dialog->settings.cover;
            return dialog;
        },
        .close =
            [&] {
                Click(*dialog, "cancel");
                cad.Settle();
                QCoreApplication::processEvents();
            },
        .field = "cover",
        .other = "hookLength",
        .picture = "picture",
        .wrong = u"-1"_s,
        .unchanged = [&] { return dialog->settings.cover == cover; },
    });
}

/// The windows of the area commands left open over their drawing while the user closes it.
class AreaWindowsOverTheDrawing : public AreaCommands {
protected:
    struct OpenWindow {
        const char* name;
        int command;
        int dialogId;
        std::function<void()> script;
    };

    /// The section bars, the radial bars, the edit of a drawn group and the trim at an inner area.
    std::vector<OpenWindow> Windows()
    {
        return {
            {"section", area_command::kSectionBars, kAreaRebarDialogId,
             [this] {
                 cad.user.Click({0, 1080}).Click({5160, 1080}).Click({2580, 0}).Click({2580, 2160});
             }},
            {"radial", area_command::kRadialBars, kAreaRebarDialogId,
             [this] {
                 AddArcPair({0, 0});
                 cad.user.Click(GetPolarPoint({0, 0}, kQuarter / 2, kInnerRadius))
                     .Click(GetPolarPoint({0, 0}, kQuarter / 2, kOuterRadius));
             }},
            {"edit", area_command::kEditTagGroups, kAreaRebarDialogId,
             [this] {
                 DrawRectangle(0, 200);
                 PickAll();
             }},
            {"trim", area_command::kTrimTagGroups, kTrimDialogId,
             [this] {
                 DrawRectangle(0, 200);
                 cad.InCommand([&] {
                     DrawPolyline(
                         cad.link,
                         PointList{{2000, 500}, {3000, 500}, {3000, 1500}, {2000, 1500}, {2000, 500}}, true,
                         7);
                 });
                 cad.user.Type(u"3."_s).Click({2500, 500}).Enter();
                 PickAll();
             }},
        };
    }

    /// The window that the command opens on a new drawing of its own, shown.
    QPointer<QWidget> Open(const OpenWindow& w)
    {
        if (cad.editor.Docs().Current())
            cad.editor.Docs().Close(cad.editor.Doc());
        drafter::Scene& scene = cad.editor.Docs().New().View();
        scene.ZoomBy(scene.Eye().PixelSize());
        w.script();
        RunCommand(w.command);
        const QPointer<QWidget> window = context.opened[w.dialogId];
        if (window)
            Show(*window);
        return window;
    }

    void ClickAndSettle(QWidget& window, const char* button)
    {
        Click(window, button);
        cad.Settle();
        QCoreApplication::processEvents();
    }

    ScriptedPrompts prompts;
};

TEST_F(AreaWindowsOverTheDrawing, OkInAnotherDrawingDrawsNothingThereAndCancelAsksFirst)
{
    for (const OpenWindow& w : Windows()) {
        const QPointer<QWidget> window = Open(w);
        ASSERT_NE(window.data(), nullptr) << w.name;
        // The user closes the drawing and opens it again: what the window drew stands there already.
        cad.SaveAndReopen();
        const std::size_t before = cad.Db().Entities().size();
        if (w.dialogId == kAreaRebarDialogId) {
            // Nor does a changed option draw its preview there.
            Choose(*window, "spacingList", u"100"_s);
            cad.Settle();
            EXPECT_EQ(cad.Db().Entities().size(), before) << w.name;
        }

        ClickAndSettle(*window, "ok");
        EXPECT_EQ(cad.Db().Entities().size(), before) << w.name;
        ASSERT_FALSE(prompts.Texts().isEmpty()) << w.name;
        EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotSaveOtherDrawing)) << w.name;
        ASSERT_NE(window.data(), nullptr) << w.name << ": the window stays";

        // No keeps it; Yes closes it without touching the drawing.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            const qsizetype told = prompts.Texts().size();
            prompts.WillAnswer(answer);
            ClickAndSettle(*window, "cancel");
            ASSERT_GT(prompts.Texts().size(), told) << w.name;
            EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::AskQuitOtherDrawing)) << w.name;
            EXPECT_EQ(window.isNull(), answer == Answer::Yes) << w.name;
            if (window.isNull())
                break;
        }
        ASSERT_TRUE(window.isNull()) << w.name;
        EXPECT_EQ(cad.Db().Entities().size(), before) << w.name;
    }
}

TEST_F(AreaWindowsOverTheDrawing, OkWithNoDrawingOpenSaysTheDrawingIsNotReady)
{
    for (const OpenWindow& w : Windows()) {
        const QPointer<QWidget> window = Open(w);
        ASSERT_NE(window.data(), nullptr) << w.name;
        cad.editor.Docs().Close(cad.editor.Doc());

        const qsizetype told = prompts.Texts().size();
        ClickAndSettle(*window, "ok");
        ASSERT_GT(prompts.Texts().size(), told) << w.name;
        EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::DrawingNotReady)) << w.name;
        EXPECT_FALSE(window.isNull()) << w.name;
        delete window.data();
    }
}

} // namespace
} // namespace kestrane
