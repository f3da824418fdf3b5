// Area reinforcement drawn from the palette as a detailer does, through the real host, plug-in and main
// program: the box of the first rectangle, every step a typed point, a keyword or a button, then the drawing
// saved, opened again and the group confirmed in the area dialog. The figures are those of a new building: D16
// at 200 with covers of 80 and order lengths of 8000.
#include "roads/sample_site_in_host.h"

#include "barlist/bar_list.h"
#include "barlist/ui/bar_list_dialog.h"
#include "cadlink/pick_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/link_modes.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/area/area_records.h"
#include "shop/area/marker_lines.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_dialog_open.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Beside the sample plan, so that nothing of it lies in the box.
constexpr double kAside = -40000;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(kAside + x).arg(y);
}

struct DrawnGroup {
    int bars = 0;
    int length = 0;
    int kilograms = 0;
};

/// The area groups' tags as the bending schedule reads them.
std::vector<DrawnGroup> ReadGroups(SampleSiteInHost& program)
{
    std::vector<DrawnGroup> groups;
    for (const UcEnt& ent : program.ReadTagged(EntKind::Insert)) {
        UcMRebarTag tag;
        if (GetTagGroupCode(ent) != TagGroup::Area || !tag.ReadFromEntity(ent) || tag.bars.bars.IsEmpty())
            continue;
        const UcRebar& bar = tag.bars.bars[0];
        const int count = bar.count * std::max(tag.GetSetCount(), 1);
        UcRebar all = bar;
        all.count = count;
        groups.push_back({count, bar.GetLength(), static_cast<int>(all.GetWeight(1, 0))});
    }
    return groups;
}


/// Every entity of the drawing by its kind, layer and place, to tell a drawing redrawn in place of itself.
std::vector<std::tuple<QString, QString, long, long, long, long>> Places(SampleSiteInHost& program)
{
    std::vector<std::tuple<QString, QString, long, long, long, long>> places;
    const auto& db = program.cad.Db();
    for (const auto id : db.Entities()) {
        const auto extents = db.EntityExtents(id);
        places.emplace_back(db.Find(id)->DxfName(), db.Find(id)->properties.layer,
                            std::lround(extents.min.x), std::lround(extents.min.y), std::lround(extents.max.x),
                            std::lround(extents.max.y));
    }
    std::ranges::sort(places);
    return places;
}

/// The insertion point of the area group's tag, where the user picks it.
QString TagPick(SampleSiteInHost& program)
{
    for (const UcEnt& ent : program.ReadTagged(EntKind::Insert))
        if (GetTagGroupCode(ent) == TagGroup::Area)
            return u"%1,%2"_s.arg(ent.points[0].x).arg(ent.points[0].y);
    return {};
}

/// Each bar item of the tags beside the plan as the bending schedule lists it: its count, length and whole
/// kilograms. Only the first tag of a group carries the group's code, so every tag is read.
std::vector<DrawnGroup> ReadRows(SampleSiteInHost& program)
{
    std::vector<DrawnGroup> rows;
    for (const UcEnt& ent : program.ReadTagged(EntKind::Insert)) {
        UcMRebarTag tag;
        if (ent.points[0].x > kAside / 2 || !tag.ReadFromEntity(ent))
            continue;
        for (UcRebar bar : tag.bars.bars) {
            bar.count *= std::max(tag.GetSetCount(), 1);
            rows.push_back({bar.count, bar.GetLength(), static_cast<int>(bar.GetWeight(1, 0))});
        }
    }
    std::ranges::sort(rows, std::greater{}, [](const DrawnGroup& row) { return std::pair{row.bars, row.length}; });
    return rows;
}

bool operator==(const DrawnGroup& a, const DrawnGroup& b)
{
    return a.bars == b.bars && a.length == b.length && a.kilograms == b.kilograms;
}

void PrintTo(const DrawnGroup& row, std::ostream* out)
{
    *out << row.bars << " x " << row.length << " (" << row.kilograms << " kg)";
}

/// The lengths that the dimensions drawn beside the plan measure.
std::vector<long> DimensionLengths(SampleSiteInHost& program)
{
    std::vector<long> lengths;
    for (const auto id : program.cad.Db().Entities())
        if (const auto* dimension = program.cad.Db().Find(id)->As<drafter::Dimension>())
            if (dimension->first.x < kAside / 2)
                lengths.push_back(std::lround(std::abs(dimension->second.x - dimension->first.x)));
    return lengths;
}

TEST(AreaRebarRoad, TheBoxOfTheFirstRectangleDrawsOneGroupThatAnEditAfterReopeningDrawsAgainInPlace)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        // "1." for the box along x, its corners, the bar position, and OK in the area dialog.
        run.user.answers = {u"1."_s, At(0, 0), At(5160, 2160), At(2580, 1080), u"ok"_s};
        ASSERT_TRUE(run.Choose(area_command::kBoxArea));
        EXPECT_EQ(run.user.answered, 5) << run.user.met.join(u", "_s).toStdString();
    }

    // 5160 less 80 at each end, and 2 x (1080 - 80) / 200 + 1 bars: 11 x 5.0 m x 1.56 kg/m.
    std::vector<DrawnGroup> groups = ReadGroups(program);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].bars, 11);
    EXPECT_EQ(groups[0].length, 5000);
    EXPECT_EQ(groups[0].kilograms, 86);

    // The two marker circles on the axis, the first with the path's data and the drawing's record.
    std::vector<const UcEnt*> markers;
    const UcEntList circles = program.ReadTagged(EntKind::Circle);
    for (const UcEnt& circle : circles)
        if (circle.points[0].x < kAside + 6000)
            markers.push_back(&circle);
    ASSERT_EQ(markers.size(), 2u);
    std::ranges::sort(markers, {}, [](const UcEnt* c) { return c->points[0].x; });
    EXPECT_NEAR(markers[0]->points[0].x, kAside, 1e-6);
    EXPECT_NEAR(markers[0]->points[0].y, 1080, 1e-6);
    EXPECT_NEAR(markers[1]->points[0].x, kAside + 5160, 1e-6);
    const std::optional<UcTypedBuffer> record = markers[0]->GetXData(kTagApplication, area_key::kShopRect);
    ASSERT_TRUE(record);
    TypedReader reader(*record);
    EXPECT_EQ(reader.ReadInt(), 12);
    EXPECT_TRUE(markers[0]->HasXData(kTagApplication, marker_key::kLineData));
    EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0);

    const BuildingObject& building = *program.core.project.GetCurrentBuilding();
    EXPECT_TRUE(QFileInfo::exists(building.GetCfgFilePath(area_settings::kRect)));
    EXPECT_TRUE(QFileInfo::exists(building.GetCfgFilePath(area_settings::kRectTwin)));

    // Saved and opened again, the group picked by its tag and drawn again at a spacing of 100 in the area
    // dialog: 2 x (1080 - 80) / 100 + 1 = 21 bars of 5000 in place of the 11, 21 x 5.0 x 1.56 kg.
    program.cad.SaveAndReopen();
    const std::size_t entities = program.cad.Db().Entities().size();
    const auto editTag = [&](const QString& button, const QString& spacing = {}) {
        CommandRun run(program);
        run.user.answers = {TagPick(program), u""_s, button};
        bool typed = spacing.isEmpty();
        run.user.onDialog = [&](QWidget* window) {
            // The user chooses once the preview stands, which the dialog shows by taking OK again.
            if (!typed && window->objectName() == u"areaRebarDialog"_s && Find(*window, "ok")->isEnabled()) {
                Choose(*window, "spacingList", spacing);
                typed = true;
            }
        };
        EXPECT_TRUE(run.Choose(area_command::kEditTagGroups));
        EXPECT_EQ(run.user.answered, 3) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(typed) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(run.user.met.join(u" "_s).contains(u"영역배근"_s)) << run.user.met.join(u", "_s).toStdString();
        EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0) << button.toStdString();
    };
    ASSERT_FALSE(TagPick(program).isEmpty());
    editTag(u"ok"_s, u"100"_s);
    groups = ReadGroups(program);
    ASSERT_EQ(groups.size(), 1u) << "no other bar is left";
    EXPECT_EQ(groups[0].bars, 21);
    EXPECT_EQ(groups[0].length, 5000);
    EXPECT_EQ(groups[0].kilograms, 164);

    // Confirmed unchanged, the group is drawn again as it was, in place of itself; cancelled, it stays.
    const auto places = Places(program);
    editTag(u"ok"_s);
    EXPECT_EQ(Places(program), places);
    editTag(u"cancel"_s);
    EXPECT_EQ(Places(program), places);
    groups = ReadGroups(program);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].bars, 21);
    EXPECT_EQ(groups[0].kilograms, 164);
    EXPECT_EQ(program.cad.Db().Entities().size(), entities) << "one bar line stands for the group's bars";
}

TEST(AreaRebarRoad, ALongBoxLapsItsPiecesAndStaggersThemByALap)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const auto drawBox = [&](const QString& stagger, double y) {
        CommandRun run(program);
        run.user.answers = {u"1."_s, At(0, y), At(12160, y + 2160), At(6080, y + 1080), u"ok"_s};
        bool chosen = false;
        run.user.onDialog = [&](QWidget* window) {
            if (!chosen && window->objectName() == u"areaRebarDialog"_s && Find(*window, "ok")->isEnabled()) {
                Choose(*window, "staggerList", stagger);
                chosen = true;
            }
        };
        EXPECT_TRUE(run.Choose(area_command::kBoxArea));
        EXPECT_EQ(run.user.answered, 5) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(chosen) << run.user.met.join(u", "_s).toStdString();
        EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0);
    };

    // 12000 between the covers: a piece of 8000 and one of 12000 - 8000 + 815 = 4815, up to 4900, which
    // ends at the run's end and so spans 7100 to 12000 with a lap of 900 drawn.
    drawBox(u"NONE"_s, 0);
    EXPECT_EQ(ReadRows(program), (std::vector<DrawnGroup>{{11, 8000, 137}, {11, 4900, 84}}));
    EXPECT_EQ(DimensionLengths(program), std::vector<long>{900});

    // Staggered by one lap, the second half starts at 8000 - 815 down to 7100 and laps on to the end with
    // 12000 - 7100 + 815 = 5715, up to 5800.
    drawBox(u"1.0 Lap"_s, 10000);
    EXPECT_EQ(ReadRows(program), (std::vector<DrawnGroup>{{11, 8000, 137},
                                                          {11, 4900, 84},
                                                          {6, 8000, 75},
                                                          {6, 4900, 46},
                                                          {5, 7100, 55},
                                                          {5, 5800, 45}}));
}


/// What the bending schedule lists of every tag of the drawing, as command 400 reads them on "ALL".
struct ScheduleFigures {
    std::vector<std::pair<int, int>> rows; ///< Count and length of each item.
    double kilograms = 0;
    bool operator==(const ScheduleFigures&) const = default;
};

void PrintTo(const ScheduleFigures& figures, std::ostream* out)
{
    for (const auto& [count, length] : figures.rows)
        *out << count << " x " << length << ", ";
    *out << figures.kilograms << " kg";
}

ScheduleFigures ReadSchedule(SampleSiteInHost& program)
{
    constexpr int kBendingSchedule = 400;
    ScheduleFigures figures;
    CommandRun run(program);
    run.user.answers = {u"ALL"_s, QString()};
    run.user.onDialog = [&](QWidget* window) {
        if (auto* schedule = qobject_cast<CShopBarListDlg*>(window); schedule && figures.rows.empty()) {
            for (const UcRebar* bar : schedule->List().GetItems())
                figures.rows.emplace_back(bar->count, bar->GetLength());
            figures.kilograms = schedule->List().GetTotalWeight();
        }
    };
    EXPECT_TRUE(run.Choose(kBendingSchedule));
    std::ranges::sort(figures.rows);
    return figures;
}

TEST(AreaRebarRoad, ADrawingSavedWhileTheAreaDialogPreviewsKeepsThePreviewOutOfTheBendingSchedule)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        run.user.answers = {u"1."_s, At(0, 0), At(5160, 2160), At(2580, 1080), u"ok"_s};
        ASSERT_TRUE(run.Choose(area_command::kBoxArea));
    }
    const ScheduleFigures drawn = ReadSchedule(program);
    ASSERT_EQ(drawn.rows, (std::vector<std::pair<int, int>>{{11, 5000}}));

    // A second box, saved while its bars stand as the dialog's preview, and then cancelled.
    const QString copy = QDir::temp().filePath(u"area_preview_%1.dxf"_s.arg(QCoreApplication::applicationPid()));
    bool saved = false;
    {
        CommandRun run(program);
        run.user.answers = {u"1."_s, At(0, 10000), At(5160, 12160), At(2580, 11080), u"cancel"_s};
        run.user.onDialog = [&](QWidget* window) {
            if (!saved && window->objectName() == u"areaRebarDialog"_s && Find(*window, "ok")->isEnabled() &&
                program.cad.CountOnLayer(kTemporaryLayer) > 0) {
                program.cad.SaveCopy(copy);
                saved = true;
            }
        };
        ASSERT_TRUE(run.Choose(area_command::kBoxArea));
    }
    ASSERT_TRUE(saved);
    EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0);

    // Opened again, the drawing holds the preview's tag on the temporary layer.
    program.cad.OpenInstead(copy);
    QFile::remove(copy);
    EXPECT_GT(program.cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(program.ReadTagged(EntKind::Insert).GetCount(), 2) << "the preview's tag is kept";

    EXPECT_EQ(ReadSchedule(program), drawn);
}

} // namespace
} // namespace kestrane::test
