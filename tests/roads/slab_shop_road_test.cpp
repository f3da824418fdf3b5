// The slab drawing's added bars from the palette as a detailer draws them, through the real host, plug-in
// and main program: the opening bars around an opening, the zone bands of a panel, each outline typed as
// two corners beside the sample plan; then the bending schedule of what was drawn. The figures are those of
// a new building: D13 of 0.995 kg/m, opening bar lengths of 600.
#include "roads/sample_site_in_host.h"

#include "barlist/bar_list.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "host/window/main_window.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/shape_codes.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/shop_rect.h"
#include "shop/slab/chair_grid.h"
#include "shop/slab/opening_bars.h"
#include "shop/slab/ui/chair_bar_dialog.h"
#include "shop/slab/ui/opening_bar_dialog.h"
#include "shop/slab/ui/slab_shop_commands.h"
#include "shop/slab/ui/zone_band_dialog.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QApplication>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Beside the sample plan, so that nothing of it lies in the outlines.
constexpr double kAside = -40000;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(kAside + x).arg(y);
}

UcEntList ReadTagged(SampleSiteInHost& program)
{
    return program.cad.FromCommand([&] {
        return GetEntDataOfKinds(program.cad.link, {EntKind::Insert, EntKind::LwPolyline},
                                 {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
}

int CountOnLayer(SampleSiteInHost& program, const QString& layer, std::optional<QString> dxfName = {})
{
    int count = 0;
    for (const auto id : program.cad.Db().Entities()) {
        const auto* entity = program.cad.Db().Find(id);
        if (entity->properties.layer.compare(layer, Qt::CaseInsensitive) == 0 &&
            (!dxfName || entity->DxfName() == *dxfName))
            ++count;
    }
    return count;
}

std::vector<drafter::Line> LinesOn(SampleSiteInHost& program, const QString& layer)
{
    std::vector<drafter::Line> lines;
    for (const auto id : program.cad.Db().Entities()) {
        const auto* entity = program.cad.Db().Find(id);
        if (entity->properties.layer.compare(layer, Qt::CaseInsensitive) != 0)
            continue;
        if (const auto* line = entity->As<drafter::Line>())
            lines.push_back(*line);
    }
    return lines;
}

struct ScheduleRow {
    int count;
    int length;
    int shape;
    double kilograms;
};

/// The bending schedule of every tag drawn, as its list counts them.
std::vector<ScheduleRow> Schedule(SampleSiteInHost& program)
{
    UcEntList tags = ReadTagged(program);
    UcBarList list;
    list.AddTags(tags, MergeMode::Like);
    std::vector<ScheduleRow> rows;
    for (const UcRebar* bar : list.GetItems())
        rows.push_back({bar->count, bar->GetLength(), bar->shapeCode, bar->GetTotalWeight()});
    std::ranges::sort(rows, {}, [](const ScheduleRow& row) { return row.length; });
    return rows;
}

QString CentreLineLayer()
{
    QoEntMake maker;
    maker.SetLayer(EntClass::CenterLine);
    return maker.current.layer;
}

/// The slab shop dialogs' settings files of the current building, which the site keeps from one test to the
/// next: gone for as long as this lives, so that each test starts from the defaults and leaves its choices to
/// no other.
class DefaultSettings {
public:
    explicit DefaultSettings(SampleSiteInHost& program)
        : building_(*program.core.project.GetCurrentBuilding())
    {
        Forget();
    }
    ~DefaultSettings() { Forget(); }

private:
    void Forget() const
    {
        for (const QStringView name : {kOpeningBarFileName, kChairFileName, kZoneBandFileName})
            QFile::remove(building_.GetCfgFilePath(name.toString()));
    }

    const BuildingObject& building_;
};

/// What a command left that it should not have: its own drawing aside.
QStringList Leftovers(const CommandRun& run)
{
    QStringList left = run.Leftovers();
    left.removeIf([](const QString& what) { return what.startsWith(u"a new entity on"_s); });
    return left;
}

/// A line that the user draws while the dialog waits beside the drawing.
struct UserLine {
    SampleSiteInHost& program;
    drafter::ObjectId id{};

    void DrawOnce()
    {
        if (id == drafter::ObjectId{})
            id = program.cad.Add(drafter::Line{{kAside - 5000, 0}, {kAside - 5000, 3000}});
    }
    bool Survives() const { return program.cad.Db().Find(id) != nullptr; }
};

/// Pictures a window as the detailer sees it, when pictures are asked for.
void Picture(QWidget& window, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(folder + u'/' + name + u".png"_s);
}

/// The host's window with what was drawn, zoomed to the outlines beside the plan.
void PictureHost(SampleSiteInHost& program, const QString& name, UcPoint corner, UcPoint other)
{
    if (qEnvironmentVariable("KESTRANE_SCREENSHOTS").isEmpty())
        return;
    corner.x += kAside;
    other.x += kAside;
    program.cad.InCommand([&] { ZoomWindow(program.cad.link, corner, other); });
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<drafter::MainWindow*>(window) && window->isVisible())
            Picture(*window, name);
}

TEST(SlabShopRoad, OpeningBarsOfAnOpeningReachTheScheduleAndKeepWhatTheUserDrewMeanwhile)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const DefaultSettings defaults(program);
    UserLine userLine{program};
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* dialog) {
            if (qobject_cast<CShopDrawAddBarDlg*>(dialog)) {
                Picture(*dialog, u"road_opening_bar_dialog"_s);
                userLine.DrawOnce();
            }
        };
        // The opening's two corners, Enter to end the outlines, and OK in the dialog.
        run.user.answers = {At(0, 0), At(1000, 600), QString(), u"ok"_s};
        ASSERT_TRUE(run.Choose(slab_shop_command::kOpeningBars));
        EXPECT_EQ(run.user.answered, 4) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(Leftovers(run).isEmpty()) << Leftovers(run).join(u", "_s).toStdString();
    }
    EXPECT_TRUE(userLine.Survives());
    PictureHost(program, u"road_opening_bars_drawn"_s, {-1500, -1500}, {3500, 2100});
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0);
    const QString barLayer = GetDrawingEnvironment().GetTagTextLayerName(13);
    EXPECT_EQ(CountOnLayer(program, barLayer, u"LWPOLYLINE"_s), 8);

    // Across the height 600 + 2 x 600 and along the width 1000 + 2 x 600 four bars each, the diagonals
    // 2 x 600 eight times, at 0.995 kg/m.
    const std::vector<ScheduleRow> rows = Schedule(program);
    ASSERT_EQ(rows.size(), 3u);
    // The tags are of the straight bar 2101, which the schedule lists as its catalogue's straight bar.
    for (const UcEnt& ent : ReadTagged(program)) {
        UcSRebarTag tag;
        ASSERT_TRUE(tag.ReadXData(ent));
        EXPECT_EQ(tag.bar.shapeCode, kOpeningBarShape);
    }
    constexpr int kStraight = u"G1001"_shape;
    const ScheduleRow expected[] = {
        {8, 1200, kStraight, 9.552}, {4, 1800, kStraight, 7.164}, {4, 2200, kStraight, 8.756}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].count, expected[i].count) << i;
        EXPECT_EQ(rows[i].length, expected[i].length) << i;
        EXPECT_EQ(rows[i].shape, expected[i].shape) << i;
        EXPECT_NEAR(rows[i].kilograms, expected[i].kilograms, 1e-6) << i;
    }
}

TEST(SlabShopRoad, CancelOrEscapeLeavesNothingOfTheOpeningBars)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const DefaultSettings defaults(program);
    const std::size_t before = program.cad.Db().Entities().size();
    UserLine userLine{program};
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* dialog) {
            if (qobject_cast<CShopDrawAddBarDlg*>(dialog))
                userLine.DrawOnce();
        };
        run.user.answers = {At(0, 0), At(1000, 600), QString(), u"cancel"_s};
        ASSERT_TRUE(run.Choose(slab_shop_command::kOpeningBars));
        EXPECT_EQ(run.user.answered, 4) << run.user.met.join(u", "_s).toStdString();
    }
    EXPECT_TRUE(userLine.Survives());
    EXPECT_EQ(program.cad.Db().Entities().size(), before + 1);
    {
        // Escape at the second corner of the second outline drops the first one too.
        CommandRun run(program);
        run.user.answers = {At(0, 0), At(1000, 600), At(2000, 0)};
        ASSERT_TRUE(run.Choose(slab_shop_command::kOpeningBars));
        EXPECT_TRUE(Leftovers(run).isEmpty()) << Leftovers(run).join(u", "_s).toStdString();
    }
    {
        CommandRun run(program);
        ASSERT_TRUE(run.Choose(slab_shop_command::kOpeningBars));
    }
    EXPECT_EQ(program.cad.Db().Entities().size(), before + 1);
    EXPECT_TRUE(Schedule(program).empty());
}

TEST(SlabShopRoad, ZoneBandsOfAPanelLieOnTheCentreLineLayer)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const DefaultSettings defaults(program);
    const auto drawBands = [&](bool shortSpanBase, const QString& button) {
        UserLine userLine{program};
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* dialog) {
            auto* bands = qobject_cast<CShopSlabGuganDlg*>(dialog);
            if (!bands)
                return;
            Picture(*dialog, u"road_zone_band_dialog"_s);
            userLine.DrawOnce();
            if (bands->GetSettings().spanBase == SpanBase::ShortSpan && !shortSpanBase)
                Click(*dialog, "spanBase");
        };
        run.user.answers = {At(0, 0), At(6000, 4000), QString(), button};
        EXPECT_TRUE(run.Choose(slab_shop_command::kZoneBands));
        EXPECT_EQ(run.user.answered, 4) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(userLine.Survives());
        EXPECT_TRUE(Leftovers(run).isEmpty()) << Leftovers(run).join(u", "_s).toStdString();
    };
    const auto bandPositions = [&] {
        std::vector<std::pair<char, long>> positions;
        for (const drafter::Line& line : LinesOn(program, CentreLineLayer())) {
            if (std::abs(line.start.y - line.end.y) < 1e-6)
                positions.emplace_back('y', std::lround(line.start.y));
            else
                positions.emplace_back('x', std::lround(line.start.x - kAside));
        }
        std::ranges::sort(positions);
        return positions;
    };
    using Positions = std::vector<std::pair<char, long>>;

    drawBands(true, u"ok"_s);
    PictureHost(program, u"road_zone_bands_drawn"_s, {-1000, -1000}, {7000, 5000});
    EXPECT_EQ(bandPositions(), (Positions{{'x', 1000}, {'x', 5000}, {'y', 1000}, {'y', 3000}}));
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0);

    // The settings file keeps the choice: off, the cross bands take the long span.
    drawBands(false, u"ok"_s);
    EXPECT_EQ(bandPositions(), (Positions{{'x', 1000},
                                          {'x', 1500},
                                          {'x', 4500},
                                          {'x', 5000},
                                          {'y', 1000},
                                          {'y', 1000},
                                          {'y', 3000},
                                          {'y', 3000}}));
    drawBands(false, u"cancel"_s);
    EXPECT_EQ(bandPositions().size(), 8u);
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0);

    // Escape at the second corner, or at the first, draws nothing and leaves nothing.
    const std::size_t entities = program.cad.Db().Entities().size();
    for (const QStringList& answers : {QStringList{At(0, 0)}, QStringList{}}) {
        CommandRun run(program);
        run.user.answers = answers;
        EXPECT_TRUE(run.Choose(slab_shop_command::kZoneBands));
        EXPECT_TRUE(run.Leftovers().isEmpty()) << run.Leftovers().join(u", "_s).toStdString();
    }
    EXPECT_EQ(program.cad.Db().Entities().size(), entities);
}

TEST(SlabShopRoad, ChairsOfABoxAreTaggedAsOneBarAndCounted)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const DefaultSettings defaults(program);
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* dialog) {
            if (qobject_cast<CShopDrawWoomaDlg*>(dialog))
                Picture(*dialog, u"road_chair_dialog"_s);
        };
        // "영역배근" and the box's corners; "태그작도" over a window round the box, Enter, the tag's point;
        // then "종료".
        run.user.answers = {u"ok"_s,        At(0, 0),       At(6000, 4000), u"tags"_s,      u"W"_s,
                            At(-100, -100), At(6100, 4100), QString(),      At(7000, 2000), u"cancel"_s};
        ASSERT_TRUE(run.Choose(slab_shop_command::kChairs));
        EXPECT_EQ(run.user.answered, 10) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(Leftovers(run).isEmpty()) << Leftovers(run).join(u", "_s).toStdString();
    }
    PictureHost(program, u"road_chairs_drawn"_s, {-1000, -1000}, {9000, 5000});
    const std::size_t entities = program.cad.Db().Entities().size();
    {
        // Escape at the box's second corner, then at its first point; the dialog stays until "종료".
        CommandRun run(program);
        run.user.answers = {u"ok"_s, At(0, 0)};
        bool escaped = false;
        run.user.onDialog = [&](QWidget* dialog) {
            if (qobject_cast<CShopDrawWoomaDlg*>(dialog) && run.user.answered == 2 && !escaped) {
                escaped = true;
                run.user.answers << u"ok"_s << QString() << u"cancel"_s;
            }
        };
        ASSERT_TRUE(run.Choose(slab_shop_command::kChairs));
        EXPECT_TRUE(run.Leftovers().isEmpty()) << run.Leftovers().join(u", "_s).toStdString();
    }
    EXPECT_EQ(program.cad.Db().Entities().size(), entities);
    std::vector<std::pair<long, long>> crosses;
    std::vector<UcSRebarTag> tags;
    for (const UcEnt& ent : ReadTagged(program)) {
        UcSRebarTag tag;
        if (!tag.ReadXData(ent))
            continue;
        if (ent.kind == EntKind::LwPolyline)
            crosses.emplace_back(std::lround(ent.points[2].x - kAside), std::lround(ent.points[2].y));
        else
            tags.push_back(tag);
    }
    std::ranges::sort(crosses);
    EXPECT_EQ(crosses,
              (std::vector<std::pair<long, long>>{
                  {1000, 1000}, {1000, 3000}, {3000, 1000}, {3000, 3000}, {5000, 1000}, {5000, 3000}}));
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].bar.mark, u"우마철근"_s);
    EXPECT_EQ(tags[0].bar.count, 6);
    EXPECT_EQ(tags[0].bar.shapeCode, u"G6401"_shape) << "chair 1 as the catalogue has it";
    EXPECT_EQ(tags[0].bar.segments, (UcArrayTemplate<int>{100, 200, 300, 200, 100}));

    // The crosses carry one bar, which a list merges into one item of six.
    UcEntList symbols;
    for (const UcEnt& ent : ReadTagged(program))
        if (ent.kind == EntKind::LwPolyline)
            symbols.Add(ent);
    UcBarList list;
    list.AddTags(symbols, MergeMode::Like);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[0].count, 6);
}

drafter::Polyline ClosedPolyline(std::initializer_list<UcPoint> corners)
{
    drafter::Polyline polyline;
    for (const UcPoint& corner : corners)
        polyline.vertices.push_back({.point = {kAside + corner.x, corner.y}});
    polyline.closed = true;
    return polyline;
}

std::vector<std::pair<long, long>> DrawnCrosses(SampleSiteInHost& program)
{
    std::vector<std::pair<long, long>> crosses;
    for (const UcEnt& ent : ReadTagged(program))
        if (UcSRebarTag tag; ent.kind == EntKind::LwPolyline && tag.ReadXData(ent))
            crosses.emplace_back(std::lround(ent.points[2].x - kAside), std::lround(ent.points[2].y));
    std::ranges::sort(crosses);
    return crosses;
}

TEST(SlabShopRoad, ChairsOverAPickedPolylineLeaveOutTheOpeningTheUserMarked)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const DefaultSettings defaults(program);
    program.cad.Add(ClosedPolyline({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
    const drafter::ObjectId opening =
        program.cad.Add(ClosedPolyline({{2500, 2500}, {3500, 2500}, {3500, 3500}, {2500, 3500}}));
    {
        CommandRun run(program);
        bool chosen = false;
        run.user.onDialog = [&](QWidget* dialog) {
            if (!chosen && qobject_cast<CShopDrawWoomaDlg*>(dialog)) {
                Click(*dialog, "byPolyline");
                Click(*dialog, "innerRegion");
                chosen = true;
            }
        };
        // The opening marked by a pick on its left side, then the area by its lower side and the direction
        // along it; then "종료".
        run.user.answers = {u"markOpenings"_s, At(2500, 3000), QString(),  u"ok"_s,
                            At(3000, 0),       At(6000, 0),    u"cancel"_s};
        ASSERT_TRUE(run.Choose(slab_shop_command::kChairs));
        EXPECT_EQ(run.user.answered, 7) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(Leftovers(run).isEmpty()) << Leftovers(run).join(u", "_s).toStdString();
    }
    EXPECT_EQ(program.cad.Db().Find(opening)->properties.layer, kOpeningLayer);
    EXPECT_EQ(DrawnCrosses(program),
              (std::vector<std::pair<long, long>>{
                  {1000, 1000}, {1000, 3000}, {3000, 1000}, {5000, 1000}, {5000, 3000}}));
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0) << "the area's highlight is gone";
}

TEST(SlabShopRoad, AnOpeningByThreePointsIsTakenFromLeftToRight)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const DefaultSettings defaults(program);
    {
        CommandRun run(program);
        // "2." for three points: the line from right to left, the side point below it, Enter, OK.
        run.user.answers = {u"2."_s, At(1000, 600), At(0, 600), At(500, 0), QString(), u"ok"_s};
        ASSERT_TRUE(run.Choose(slab_shop_command::kOpeningBars));
        EXPECT_EQ(run.user.answered, 6) << run.user.met.join(u", "_s).toStdString();
    }
    const std::vector<ScheduleRow> rows = Schedule(program);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].length, 1800);
    EXPECT_EQ(rows[2].length, 2200);
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0);
}

} // namespace
} // namespace kestrane::test
