// The mat sheet drawn through the real host, with the building's defaults: covers 50, 80 and 80, chair
// multipliers 3 and 3, C 200 below D19.
#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "members/footing/qo_iso.h"
#include "members/footing/rb_iso.h"
#include "members/mat/mat_sheet.h"
#include "members/mat/mat_sheet_fixture.h"
#include "members/mat/rb_fslab.h"
#include "model/floor_object.h"
#include "model/pour_area.h"
#include "rebar/bar_context.h"
#include "records/ent_forms.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/mat/mat_chairs.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::BaseShape;

/// Where the user places the sheet: the upper left corner of its first page.
const UcPoint kPlaced{30000, 20000, 0};

struct DrawnSheet {
    std::vector<MatSheetPage> pages;
    UcEntList ents;
};

DrawnSheet DrawSheet(test::TestCad& cad, RbFSlab& rebar, ShopFace face, int pourArea = -1)
{
    DrawnSheet drawn;
    const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
    cad.user.Click(kPlaced);
    cad.InCommand([&] {
        MatShopSheet sheet(cad.link, rebar, pourArea, static_cast<int>(face));
        sheet.Draw();
        drawn.pages = sheet.GetDrawnPages();
    });
    drawn.ents = ReadEntsAfter(cad.link, before).value_or(UcEntList());
    return drawn;
}

/// The middle of a text's box.
double TextMiddleX(const UcEnt& text)
{
    return (text.points[0].x + text.points[1].x) / 2;
}

std::vector<const UcEnt*> Texts(const UcEntList& ents, const QString& text)
{
    std::vector<const UcEnt*> found;
    for (const UcEnt& ent : ents) {
        if (ent.kind == EntKind::Text && ent.text == text)
            found.push_back(&ent);
    }
    return found;
}

/// The chairs' crosses: open polylines of five points whose third is their centre.
std::vector<UcPoint> ChairCentres(const UcEntList& ents)
{
    std::vector<UcPoint> centres;
    for (const UcEnt& ent : ents) {
        if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() != 5)
            continue;
        const PointList& p = ent.points;
        if (std::abs(p[0].x + p[1].x - 2 * p[2].x) < 0.01 && std::abs(p[3].y + p[4].y - 2 * p[2].y) < 0.01 &&
            std::abs(p[0].x - p[3].x) < 0.01 && !(p[0] == p[4]))
            centres.push_back(p[2]);
    }
    return centres;
}

std::vector<UcSRebarTag> SingleTags(test::TestCad& cad)
{
    std::vector<UcSRebarTag> tags;
    for (const UcEnt& ent :
         GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication}).value_or(UcEntList())) {
        UcSRebarTag tag;
        if (GetRebarTagKind(ent) == TagKind::Single && tag.ReadXData(ent))
            tags.push_back(tag);
    }
    return tags;
}

struct ScheduleLine {
    int shape = 0;
    int diameter = 0;
    int length = 0;
    int count = 0;
};

std::vector<ScheduleLine> ReadSchedule(test::TestCad& cad)
{
    UcBarList list;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read) {
            if (GetRebarTagKind(ent) != TagKind::None)
                list.selection.Add(ent);
        }
    }
    EXPECT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    list.Distribute(true);
    std::vector<ScheduleLine> lines;
    for (const UcRebar* bar : list.GetScheduleOrder())
        lines.push_back({bar->shapeCode, bar->barSize.diameter, bar->GetLength(), bar->GetTotalCount()});
    return lines;
}

/// The main bars that the sheet drew on the page: its polylines with a width on the rebar layer that
/// are no chair crosses, within the plan's box.
std::vector<const UcEnt*> BarLines(const UcEntList& ents, const UcPoint& page)
{
    QoEntMake maker;
    maker.SetLayer(EntClass::Rebar);
    std::vector<const UcEnt*> lines;
    for (const UcEnt& ent : ents) {
        if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() < 3 ||
            ents.GetEntLayer(ent).compare(maker.current.layer, Qt::CaseInsensitive) != 0)
            continue;
        // The host reads a polyline's constant width back as "W:" and the width.
        const bool widened = ent.text.startsWith(u"W:"_s) && ent.text.mid(2).toDouble() > 0;
        if (!widened || ent.points.GetCount() == 5)
            continue;
        const UcPoint first = ent.points[0] - page;
        if (first.x > -1000 && first.x < 13000 && first.y > -1000 && first.y < 9400)
            lines.push_back(&ent);
    }
    return lines;
}

TEST(MatSheetInTheHost, TheBottomFaceDrawsTheXYAndChairPagesWithAChairAt1200AndOneLegendTag)
{
    test::TestCad cad;
    MatSheetSite site;
    const DrawnSheet sheet = DrawSheet(cad, site.rebar, ShopFace::Bottom);
    EXPECT_EQ(sheet.pages,
              (std::vector{MatSheetPage::BarsX, MatSheetPage::BarsY, MatSheetPage::Chairs}));
    for (const QString& title : {u"기초(하부) - X방향"_s, u"기초(하부) - Y방향"_s, u"기초 우마근"_s})
        EXPECT_EQ(Texts(sheet.ents, title).size(), 1u) << title.toStdString();
    drafter::test::SaveDrawingPicture(cad.Db(), u"mat_sheet_bottom"_s);

    // One chair at every point of the 1200 grid, half a spacing in from the sides, moved with the page.
    const std::vector<UcPoint> centres = ChairCentres(sheet.ents);
    ASSERT_EQ(centres.size(), 70u);
    const std::vector<const UcEnt*> title = Texts(sheet.ents, u"기초 우마근"_s);
    ASSERT_EQ(title.size(), 1u);
    double minX = centres[0].x;
    double minY = centres[0].y;
    for (const UcPoint& p : centres) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    const UcPoint offset(minX - 600, minY - 600, 0);
    EXPECT_NEAR(TextMiddleX(*title[0]) - offset.x, 6000, 1) << "the title stands under the middle of the plan";
    std::set<std::pair<int, int>> grid;
    for (const UcPoint& p : centres) {
        const double i = (p.x - offset.x - 600) / 1200;
        const double j = (p.y - offset.y - 600) / 1200;
        EXPECT_NEAR(i, std::round(i), 1e-6);
        EXPECT_NEAR(j, std::round(j), 1e-6);
        grid.insert({static_cast<int>(std::round(i)), static_cast<int>(std::round(j))});
    }
    EXPECT_EQ(grid.size(), 70u);
    EXPECT_EQ(*grid.rbegin(), std::pair(9, 6));

    // The legend: the one chair item of the mat, with its height formula beside it.
    std::vector<UcSRebarTag> chairTags;
    for (UcSRebarTag& tag : SingleTags(cad)) {
        if (BaseShape(tag.bar.shapeCode) == 3505)
            chairTags.push_back(tag);
    }
    ASSERT_EQ(chairTags.size(), 1u);
    const UcRebar& chair = chairTags[0].bar;
    EXPECT_EQ(chair.barSize.diameter, 13);
    EXPECT_EQ(chair.count, 70);
    EXPECT_EQ((std::vector<int>(chair.segments.begin(), chair.segments.end())),
              (std::vector<int>{400, 530, 200, 530, 150}));
    EXPECT_EQ(chair.mark, u"MAT THK=800"_s);
    EXPECT_EQ(Texts(sheet.ents, u"530 = 800-50-80-22*3-22*3"_s).size(), 1u);

    // The bending schedule of the drawn tags holds exactly the 70 chairs beside the main bars.
    int chairs = 0;
    for (const ScheduleLine& line : ReadSchedule(cad)) {
        if (BaseShape(line.shape) == 3505)
            chairs += line.count;
        else
            EXPECT_EQ(line.diameter, 22);
    }
    EXPECT_EQ(chairs, 70);
}

TEST(MatSheetInTheHost, TheBottomFaceOfAMatWithoutChairAreasDrawsTheChairsOfItsAttachedFooting)
{
    test::TestCad cad;
    MatSheetSite site;
    site.rebar.chairAreas.clear();
    // F1, 1500 x 2000 and 1000 thick, on the floor in the middle of the mat, with its rebar object as a new
    // one has it.
    auto footing = std::make_unique<QoISO>();
    footing->SetName(u"F1"_s);
    footing->SetFloor(FootingSite::kFloor);
    footing->SetTopLevel(0);
    footing->SetHeight(1000);
    footing->SetFromPolygon(FootingSite::Box(5250, 3200, 6750, 5200));
    FloorObject& floor = site.fixture.GetFloor();
    floor.AddRbObjectFor(floor.AddMember(std::move(footing)));
    const DrawnSheet sheet = DrawSheet(cad, site.rebar, ShopFace::Bottom);
    EXPECT_EQ(sheet.pages, (std::vector{MatSheetPage::BarsX, MatSheetPage::BarsY, MatSheetPage::FootingsX,
                                        MatSheetPage::FootingsY, MatSheetPage::Chairs}));
    // The footing's own grid, half a spacing of 1200 in from its sides: two places each way.
    EXPECT_EQ(ChairCentres(sheet.ents).size(), 4u);
    int chairs = 0;
    for (const ScheduleLine& line : ReadSchedule(cad)) {
        if (BaseShape(line.shape) == 3505)
            chairs += line.count;
    }
    EXPECT_EQ(chairs, 4) << "the footing's chairs are in the bending schedule of the drawn tags";
}

TEST(MatSheetInTheHost, EveryMainBarEndsTheSideCoverShortOfTheEdgeInTheStandardHook)
{
    test::TestCad cad;
    MatSheetSite site;
    const DrawnSheet sheet = DrawSheet(cad, site.rebar, ShopFace::Bottom);
    const int hook = site.fixture.GetSettings().GetMainBarHookLength(22);
    ASSERT_GT(hook, 0);
    for (const auto& [title, along] : {std::pair{u"기초(하부) - X방향"_s, true}, {u"기초(하부) - Y방향"_s, false}}) {
        const std::vector<const UcEnt*> titles = Texts(sheet.ents, title);
        ASSERT_EQ(titles.size(), 1u);
        // The page's plan stands with its lower left corner below the placed point by the plan's height.
        const UcPoint page(TextMiddleX(*titles[0]) - 6000, kPlaced.y - 8400, 0);
        Extents bars;
        std::vector<double> hooks;
        for (const UcEnt* line : BarLines(sheet.ents, page)) {
            const PointList& p = line->points;
            for (const UcPoint& point : p)
                UpdateExtents(bars, point - page);
            hooks.push_back(GetDistance(p[0], p[1]));
            hooks.push_back(GetDistance(p[p.GetCount() - 2], p.GetLast()));
        }
        ASSERT_FALSE(hooks.empty()) << title.toStdString();
        // The hook legs stand at the two ends of the row of pieces.
        const double start = along ? bars.min.x : bars.min.y;
        const double end = along ? bars.max.x : bars.max.y;
        EXPECT_NEAR(start, 80, 1) << title.toStdString();
        EXPECT_NEAR(end, (along ? 12000 : 8400) - 80, 1) << title.toStdString();
        EXPECT_EQ(std::ranges::count_if(hooks, [&](double leg) { return std::abs(leg - hook) < 1; }), 2)
            << title.toStdString();
    }
}

TEST(MatSheetInTheHost, TheTopFaceOfAMatWithoutStepsFootingsOrPitsHasTwoPages)
{
    test::TestCad cad;
    MatSheetSite site;
    const DrawnSheet sheet = DrawSheet(cad, site.rebar, ShopFace::Top);
    EXPECT_EQ(sheet.pages, (std::vector{MatSheetPage::BarsX, MatSheetPage::BarsY}));
    EXPECT_EQ(Texts(sheet.ents, u"기초(상부) - X방향"_s).size(), 1u);
    EXPECT_EQ(Texts(sheet.ents, u"기초(상부) - Y방향"_s).size(), 1u);
    EXPECT_TRUE(ChairCentres(sheet.ents).empty());
    drafter::test::SaveDrawingPicture(cad.Db(), u"mat_sheet_top"_s);
}

/// The pour area's outline that the sheet drew: closed polylines of colour 6, 10 wide.
std::vector<const UcEnt*> PourOutlines(const UcEntList& ents)
{
    std::vector<const UcEnt*> outlines;
    for (const UcEnt& ent : ents) {
        if (ent.kind == EntKind::LwPolyline && ent.color == 6 && ent.text.contains(u"W:10"_s))
            outlines.push_back(&ent);
    }
    return outlines;
}

TEST(MatSheetInTheHost, APourAreaOfTheWholeMatClipsNothingAndOneOverItsHalfClipsEveryPage)
{
    test::TestCad cad;
    MatSheetSite site;
    PourAreaSet& pours = site.fixture.GetFloor().pourAreas;
    const int whole = pours.AddArea(MatSheetSite::Whole());
    const int half = pours.AddArea(FootingSite::Box(-2000, -2000, 6000, 10400));

    const DrawnSheet all = DrawSheet(cad, site.rebar, ShopFace::Bottom, whole);
    EXPECT_EQ(all.pages.size(), 3u);
    EXPECT_EQ(ChairCentres(all.ents).size(), 70u) << "the whole mat's outline clips nothing";
    // Its outline stands under every page all the same, closed.
    const std::vector<const UcEnt*> outlines = PourOutlines(all.ents);
    ASSERT_EQ(outlines.size(), 3u);
    for (const UcEnt* outline : outlines)
        EXPECT_EQ(outline->points.GetFirst(), outline->points.GetLast());

    // The common part (0,0)-(6000,8400) holds 5 x 7 chairs, and the bars are cut to it.
    const DrawnSheet part = DrawSheet(cad, site.rebar, ShopFace::Bottom, half);
    EXPECT_EQ(part.pages.size(), 3u);
    EXPECT_EQ(ChairCentres(part.ents).size(), 35u);
    const std::vector<const UcEnt*> titles = Texts(part.ents, u"기초(하부) - X방향"_s);
    ASSERT_EQ(titles.size(), 1u);
    const UcPoint page(TextMiddleX(*titles[0]) - 3000, 0, 0);
    for (const UcEnt* line : BarLines(part.ents, {page.x, kPlaced.y - 8400, 0})) {
        // A bar cut at the pour joint keeps only the area drawing's own allowance past it.
        for (const UcPoint& p : line->points)
            EXPECT_LE(p.x - page.x, 6000 + 20 + 1) << "no X bar runs on past the pour area";
    }
}

} // namespace
} // namespace kestrane
