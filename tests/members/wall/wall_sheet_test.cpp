// The wall rebar sheet drawn through the real host and plug-in, and the choices it is drawn from.
#include "members/wall/wall_sheet.h"

#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "drafting/title_sheet.h"
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/object_edit_state.h"
#include "rebar/shape_codes.h"
#include "records/typed_reader.h"
#include "settings/option_keys.h"
#include "settings/std_settings_db.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "support/cad/test_cad.h"
#include "support/cad/user_drawing.h"
#include "support/harness/slowdown.h"
#include "support/home/shipped_files_without.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kestrane {
namespace {

/// Longer than the host's pause after a drawing.
constexpr int kPauseWait = 2000;

using namespace Qt::StringLiterals;

// Frames are counted and located by searching the drawing for exactly this text, so nothing else
// on a sheet may read the same.
const QString kTitle = u"WALL SHEET"_s;
/// A title sheet shows its title twice.
constexpr std::size_t kTitlesPerFrame = 2;

// The fixture owns the rebar objects, while a page holds plain pointers to them. The objects in
// `walls` must therefore outlive each page made from them, and clearing the vector calls for a new
// page. Each test makes its own drawing, so what it counts comes from its own commands.
struct WallSheet : testing::Test {
    WallSite fixture;
    // Stays empty except where a test puts a column between two walls.
    MemberList columns;
    std::vector<std::unique_ptr<RbWall>> walls;

    // Adds a 200 thick W1 wall to the site and keeps its rebar object. The reference stays good as
    // `walls` grows, because the vector holds pointers to objects on the heap. Group 0 puts the
    // walls of a test in one frame unless the test gives them other groups.
    RbWall& MakeWall(const UcPoint& from, const UcPoint& to)
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip(from, to, 200));
        walls.push_back(WallSite::MakeRebarOf(wall));
        EXPECT_NE(walls.back(), nullptr);
        walls.back()->group = 0;
        return *walls.back();
    }

    // Takes the walls made so far, so it has to be called after them. The sub-kind is 1 only when
    // vertical bars are asked for alone: vertical bars together with top dowels give 0, because
    // the kinds are compared as a whole and not bit by bit.
    ShopDrawPage MakePage(int kinds)
    {
        ShopDrawPage page;
        page.scale = 100;
        page.title = kTitle;
        page.drawingKinds = kinds;
        page.drawingSubKind = kinds == drawing_kind::kColumnOrVerticalBars ? 1 : 0;
        page.floorNo = WallSite::kFloor;
        for (auto& wall : walls)
            page.rebarObjects.Add(wall.get());
        return page;
    }

    /// Three walls 3000 apart, each a group of its own, on a page of their vertical bars and top dowels: two
    /// rows of three frames.
    ShopDrawPage MakeThreeGroupsPage()
    {
        constexpr double kApart = 3000;
        for (int group = 0; group < 3; ++group) {
            const double y = kApart * group;
            // Overrides the group 0 that MakeWall gives, which would put all three walls in one
            // frame.
            MakeWall({0, y, 0}, {4000, y, 0}).group = group;
        }
        return MakePage(drawing_kind::kColumnOrVerticalBars | drawing_kind::kTopDowels);
    }

    /// The points of the texts that read `text`, in the order drawn.
    static std::vector<UcPoint> TextPoints(test::TestCad& cad, const QString& text)
    {
        // A failed read and a text that is not there both give an empty list, so a test that needs
        // the text has to check the size before it uses the points.
        std::vector<UcPoint> at;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
            for (const UcEnt& ent : *read)
                if (ent.text == text && !ent.points.IsEmpty())
                    at.push_back(ent.points[0]);
        return at;
    }

    /// The title texts of the frames drawn, left to right and top to bottom by their points.
    static std::vector<UcPoint> FrameTitles(test::TestCad& cad) { return TextPoints(cad, kTitle); }

    // Looks at circles alone, since the shop records of runs and crossings are found on circle
    // entities. The key tells one sort of record from another, and an empty result also covers a
    // failed read.
    static std::vector<UcEnt> WithRecord(test::TestCad& cad, const QString& key)
    {
        std::vector<UcEnt> found;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Circle}, {kTagApplication}))
            for (const UcEnt& ent : *read)
                if (ent.HasXData(kTagApplication, key))
                    found.push_back(ent);
        return found;
    }
};

TEST_F(WallSheet, W1sVerticalBarsAreOneRunFromEndToEndWithTheEndCoversAndNothingAdded)
{
    MakeWall({0, 0, 0}, {4000, 0, 0});
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // Queued before the command starts: the drawing code asks for the sheet's corner while it runs
    // and takes this click as the answer.
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));

    EXPECT_EQ(FrameTitles(cad).size(), kTitlesPerFrame) << "one row, one column";
    EXPECT_EQ(TextPoints(cad, u"1 / 100"_s).size(), 1u) << "the title block reads the page's scale";
    EXPECT_TRUE(TextPoints(cad, u"NONE"_s).empty());
    const std::vector<UcEnt> runs = WithRecord(cad, kWallVBarKey);
    ASSERT_EQ(runs.size(), 1u);
    VyShopWallVert run;
    ASSERT_TRUE(run.ReadFromEntity(runs[0]));
    // The wall is 4000 long and loses 40 at each end, which leaves 3920. At 200 that is 19.6
    // steps, rounded up to 20, hence 21 bars. The sign of the stored count is left out of the
    // comparison.
    EXPECT_EQ(std::abs(run.barCount), 21) << "D13@200 between the end covers";
    EXPECT_EQ(run.spacing, 200);
    EXPECT_EQ(run.endGapStart, 40);
    EXPECT_EQ(run.endGapEnd, 40);
    EXPECT_EQ(run.bar.diameter, 13);
    EXPECT_TRUE(WithRecord(cad, kWallCrossKey).empty()) << "no end, crossing or count-bar group";
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_sheet_vertical"_s, {1600, 1100}, 0.02));

    // The walls' anchorage and lap table is drawn an A1 sheet's height under the placed corner, as one drawn
    // there alone, and grows with the frame about that corner.
    test::TestCad alone;
    // Reads the origin from the page after it has been through DrawWallSheet, so this cannot be
    // moved above that call. The table goes into a second drawing, where no frame has scaled it.
    ASSERT_TRUE(alone.FromCommand([&] {
        const UcPoint at(page.origin.x, page.origin.y - kWallFrameHeight, 0);
        return MakePage(0).AddLapTable(alone.link, at, 1, sheet_kind::kWall, 0, 1.0, {}, 1, false);
    }));
    // Scales points about the page's origin, which itself stays put. With an origin of (0, 0) and
    // a factor of 2, a point at (10, -5) would go to (20, -10).
    const auto grown = [&](const std::vector<UcPoint>& points) {
        std::vector<UcPoint> out;
        for (const UcPoint& p : points)
            out.push_back(page.origin + (p - page.origin) * page.fitFactor);
        return out;
    };
    TitleSheetDrawing names;
    names.FillMemberTypes();
    // The name is asked from the program and not written out here, so the check does not hang on
    // its wording.
    const QString wallKind = names.GetMemberTypeName(sheet_kind::kWall);
    for (const QString& text : {kTitle, wallKind}) {
        const std::vector<UcPoint> expected = grown(TextPoints(alone, text));
        const std::vector<UcPoint> drawn = TextPoints(cad, text);
        // Without this, a text missing from the lone table would let the loop below pass with
        // nothing compared. The match runs one way: each expected point must be drawn, but the
        // sheet may show the same text elsewhere too.
        ASSERT_FALSE(expected.empty()) << text.toStdString();
        for (const UcPoint& p : expected)
            EXPECT_TRUE(
                std::ranges::any_of(drawn, [&](const UcPoint& q) { return GetDistance(p, q) < 0.01; }))
                << text.toStdString() << " at " << p.x << ", " << p.y;
    }
}

TEST_F(WallSheet, WithFloorChangesMarkedTheTagsOfBarsThatDifferFromTheFloorBelowTakeTheChangeColour)
{
    constexpr int kChangeColour = 3;
    // W1's bars are D13 and D10 on this floor, D16 and D13 on the one below.
    auto& entries = GetSchedules(fixture.site.GetBuilding().settings).walls.FindMark(u"W1")->rebars;
    // The entry is narrowed to this floor before it is copied. The copy then needs only the floor
    // below and the thicker bars, and the two ranges do not overlap.
    entries[0].SetFloorRange(WallSite::kFloor, WallSite::kFloor);
    MbWallRebar below = entries[0];
    below.SetFloorRange(WallSite::kFloor - 1, WallSite::kFloor - 1);
    below.ParseVertText(u"D16@200"_s);
    below.ParseHorzText(u"D13@200"_s);
    entries.Add(below);
    fixture.site.GetBuilding().settings.Set(WallOption::WallChangeMarkColor, kChangeColour);
    // Made once both entries stand in the schedule, so the rebar object is built from the finished
    // schedule.
    MakeWall({0, 0, 0}, {4000, 0, 0});
    for (const int kind : {drawing_kind::kColumnOrVerticalBars, drawing_kind::kHorizontalBars}) {
        SCOPED_TRACE(kind);
        ShopDrawPage page = MakePage(kind);
        // Draws the page into a fresh drawing and returns the colours of its rebar tags. Inserts
        // that are not rebar tags are passed over, since they would spoil the comparison of
        // counts.
        const auto drawnTagColours = [&](int changeMode) {
            // For this sheet the start number carries a mode: 100 marks the floor changes and 0
            // leaves them unmarked.
            page.startNumber = changeMode;
            ScriptedPrompts prompts;
            test::TestCad cad;
            cad.user.Click({0, 0});
            EXPECT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
            std::multiset<int> colours;
            if (std::optional<UcEntList> read =
                    GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication}))
                for (const UcEnt& ent : *read)
                    if (GetRebarTagKind(ent) != TagKind::None)
                        colours.insert(ent.color);
            return colours;
        };
        const std::multiset<int> marked = drawnTagColours(100);
        ASSERT_FALSE(marked.empty());
        // As many tags in the change colour as there are tags means that none was missed. The
        // check for an empty set above keeps 0 == 0 from passing here.
        EXPECT_EQ(marked.count(kChangeColour), marked.size()) << "every tag of the changed wall";
        const std::multiset<int> unmarked = drawnTagColours(0);
        // Marking changes the colour of tags, not which of them are drawn, so both runs must give
        // the same number.
        ASSERT_EQ(unmarked.size(), marked.size());
        EXPECT_EQ(unmarked.count(kChangeColour), 0u);
    }
}

TEST_F(WallSheet, OnTheFirstFloorTheRunAndCornerCrossingTagsOfAWallChangedFromTheBasementTakeTheChangeColour)
{
    constexpr int kChangeColour = 3;
    constexpr int kFirstFloor = 1;
    // The floor below 1 is numbered -1 here. Taking one from the floor number would give 0, find
    // no entry for it and show no change.
    constexpr int kBasement = -1;
    // W1 takes D13 and D10 on the first floor and D16 and D13 in the basement, the floor below it.
    auto& entries = GetSchedules(fixture.site.GetBuilding().settings).walls.FindMark(u"W1"_s)->rebars;
    entries[0].SetFloorRange(kFirstFloor, kFirstFloor);
    MbWallRebar below = entries[0];
    below.SetFloorRange(kBasement, kBasement);
    below.ParseVertText(u"D16@200"_s);
    below.ParseHorzText(u"D13@200"_s);
    entries.Add(below);
    fixture.site.GetBuilding().settings.Set(WallOption::WallChangeMarkColor, kChangeColour);
    // The second wall starts where the first one ends, at (4000, 0), and turns by a right angle,
    // which gives the sheet a corner crossing to tag.
    for (const auto& [from, to] : {std::pair{UcPoint{0, 0, 0}, UcPoint{4000, 0, 0}},
                                   std::pair{UcPoint{4000, 0, 0}, UcPoint{4000, 4000, 0}}}) {
        // MakeWall is not used because it leaves the floor to the site's default, and these walls
        // must stand on the first floor.
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip(from, to, 200), kFirstFloor);
        walls.push_back(WallSite::MakeRebarOf(wall));
        ASSERT_NE(walls.back(), nullptr);
        walls.back()->group = 0;
    }
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    // MakePage has set the site's usual floor, which would not match that of the walls.
    page.floorNo = kFirstFloor;
    page.startNumber = kMarkFloorChanges;
    ScriptedPrompts prompts;
    test::TestCad cad;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    // Kept apart by tag group, so that a failure names the group and neither group can hide behind
    // the other.
    std::map<TagGroup, std::multiset<int>> coloursByGroup;
    const std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication});
    ASSERT_TRUE(read.has_value());
    for (const UcEnt& ent : *read)
        if (GetRebarTagKind(ent) != TagKind::None)
            coloursByGroup[GetTagGroupCode(ent)].insert(ent.color);
    // Both groups have to be present before the loop below means anything, as it visits only the
    // groups that were found.
    ASSERT_TRUE(coloursByGroup.contains(TagGroup::WallVertical)) << "the runs are tagged";
    ASSERT_TRUE(coloursByGroup.contains(TagGroup::WallCrossing)) << "the corner is tagged";
    for (const auto& [code, colours] : coloursByGroup) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EQ(colours.count(kChangeColour), colours.size()) << "every tag of the changed walls";
    }
}

TEST_F(WallSheet, APlacedSheetEndsTheCommandLineWithItsOwnWord)
{
    MakeWall({0, 0, 0}, {4000, 0, 0});
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // The sheet's corner; then the user waits while the host shows the sheet.
    cad.user.Click({0, 0});
    // Queued behind the click, so it runs after the corner is placed. The output is read only once
    // the pause is over, and so includes whatever the host prints during it.
    cad.user.Do([] { QTest::qWait(test::Stretched(kPauseWait)); });
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    // Empty pieces are dropped, so a newline at the end of the output does not count as its last
    // line. The first check then refuses the cancel word anywhere in the output, and the later one
    // wants the word for completion on the last line.
    const QStringList lines = cad.printed.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_FALSE(cad.printed.contains(u"*취소*"_s)) << cad.printed.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.back(), u">> Continue: 완료"_s) << cad.printed.right(300).toStdString();
}

TEST_F(WallSheet, W1sHorizontalBarsAreDrawnOverTheCopiedPlanWhichStaysWhereItWas)
{
    MakeWall({0, 0, 0}, {4000, 0, 0});
    ShopDrawPage page = MakePage(drawing_kind::kHorizontalBars);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // The plan beneath: a grid line through the wall.
    cad.Add(drafter::Line{{-500, 100, 0}, {4500, 100, 0}});
    cad.user.Click({0, 30000});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    EXPECT_EQ(FrameTitles(cad).size(), kTitlesPerFrame);
    EXPECT_EQ(WithRecord(cad, kWallHBarKey).size(), 1u);
    // Counts two-point lines that run 5000 in x, the length from -500 to 4500. A copy is moved but
    // keeps its length, so the original and its copy both match wherever the frame is placed. The
    // comparison yields a bool, which adds 0 or 1.
    int lines = 0;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Line, EntKind::LwPolyline}))
        for (const UcEnt& ent : *read)
            lines += ent.points.GetCount() == 2 && std::abs(ent.points[1].x - ent.points[0].x - 5000) < 1e-6;
    EXPECT_EQ(lines, 2) << "the grid line, and its copy in the frame";
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_sheet_horizontal"_s, {1600, 1100}, 0.02));
}

/// A horizontal zone is drawn with its other face's twin; a single-layered wall, which has none, with
/// itself, and a double-layered one without it not at all.
TEST_F(WallSheet, AHorizontalZoneWithoutItsTwinIsDrawnOnlyOnASingleLayeredWallWithItself)
{
    struct Case {
        const char* name;
        bool singleLayer;
        bool keepFace0;
        int drawn;
    };
    for (const Case& c : {Case{"double layer, both faces", false, true, 1},
                          Case{"single layer, its one face", true, false, 1},
                          Case{"double layer, face 0 gone", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new wall, since the last case removes zones from the one it is
        // given.
        walls.clear();
        RbWall& wall = MakeWall({0, 0, 0}, {4000, 0, 0});
        ASSERT_TRUE(wall.wallType);
        // The const is cast away to change the layer kind in place for one case. The old value is
        // put back at the end of the pass, because a type shared by walls of the same mark would
        // otherwise carry the single layer over into the last case.
        auto& type = const_cast<MbWallType&>(*wall.wallType);
        const int layerKind =
            std::exchange(type.layerKind, c.singleLayer ? kSingleLayerWall : type.layerKind);
        // The index runs downwards, so a removal shifts only zones that were already looked at.
        // Running upwards would skip the zone that follows each one removed.
        if (!c.keepFace0)
            for (int i = wall.horzZones.GetCount(); i-- > 0;)
                if (wall.horzZones[i].face == 0)
                    wall.horzZones.RemoveAt(i);
        ShopDrawPage page = MakePage(drawing_kind::kHorizontalBars);
        // The wall is drawn straight into the page's own entity list, with no host drawing or
        // placement involved, and the records are counted there.
        page.Reset();
        wall.DrawRebar(page, wall_sheet_kind::kHorizontal);
        int records = 0;
        for (const UcEnt& ent : page.maker)
            records += ent.HasXData(kTagApplication, kWallHBarKey);
        EXPECT_EQ(records, c.drawn);
        type.layerKind = layerKind;
    }
}

TEST_F(WallSheet, TwoWallsMeetingAtACornerDrawTheCornersCrossingGroupOnce)
{
    QoWall& a = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    QoWall& b = fixture.AddWall(u"W1"_s, WallSite::Strip({4000, 0, 0}, {4000, 4000, 0}, 200));
    for (QoWall* wall : {&a, &b}) {
        walls.push_back(WallSite::MakeRebarOf(*wall));
        ASSERT_NE(walls.back(), nullptr);
        walls.back()->group = 0;
    }
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    // One index serves both walls. It carries the marks of crossings already drawn from the first
    // call to the second, and is built on the page before either wall is drawn.
    WallSheetIndex index(page);
    const auto crossings = [&] {
        // Gives the running total on the page, not what the latest call added. An unchanged total
        // after the second wall therefore means that it drew no crossing circle of its own.
        int n = 0;
        for (const UcEnt& ent : page.maker)
            n += ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, kWallCrossKey);
        return n;
    };
    walls[0]->DrawRebar(page, wall_sheet_kind::kVertical, &index);
    const int first = crossings();
    // Were nothing drawn for the first wall, the equality below would hold at 0 and prove nothing.
    ASSERT_GT(first, 0);
    walls[1]->DrawRebar(page, wall_sheet_kind::kVertical, &index);
    EXPECT_EQ(crossings(), first) << "the second wall finds the first's mark";
}

TEST_F(WallSheet, ACrossingTaggedInAnEarlierFrameIsDrawnGreyAndCountedOnce)
{
    QoWall& a = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    QoWall& b = fixture.AddWall(u"W1"_s, WallSite::Strip({4000, 0, 0}, {4000, 4000, 0}, 200));
    for (QoWall* wall : {&a, &b}) {
        walls.push_back(WallSite::MakeRebarOf(*wall));
        ASSERT_NE(walls.back(), nullptr);
    }
    // Returns pointers into the list it is given, so they hold only as long as that list neither
    // grows nor loses entities. The test leans on DedupCrossingTags changing the tags in place.
    const auto crossingTags = [](UcEntList& ents) {
        std::vector<UcEnt*> tags;
        for (UcEnt& ent : ents)
            if (ent.kind == EntKind::Insert && VyShopWCross::IsWallCrossTagGroup(&ent))
                tags.push_back(&ent);
        return tags;
    };
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    walls[0]->DrawRebar(page, wall_sheet_kind::kVertical);
    const std::vector<UcEnt*> tags = crossingTags(page.maker);
    ASSERT_FALSE(tags.empty());
    const bool counted = tags.front()->HasXData(kTagApplication, u"MRebar"_s);
    ASSERT_TRUE(counted);
    // With no earlier points, no tag can repeat one, and the count record has to survive.
    DedupCrossingTags(page, {});
    EXPECT_TRUE(tags.front()->HasXData(kTagApplication, u"MRebar"_s)) << "a first drawing keeps its count";
    // The tags' own points are handed back as those of an earlier frame, so each tag now coincides
    // with an earlier one and must lose its count record. Otherwise the same bars would be counted
    // once for each frame that shows them.
    PointList earlier;
    for (const UcEnt* tag : tags)
        earlier.Add(tag->points[0]);
    DedupCrossingTags(page, earlier);
    for (const UcEnt* tag : tags)
        EXPECT_FALSE(tag->HasXData(kTagApplication, u"MRebar"_s));
}

TEST_F(WallSheet, AnAreaTooFullToCopyIsToldAndTheFramesAreDrawnWithoutIt)
{
    MakeWall({0, 0, 0}, {4000, 0, 0});
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // The short lines stand 0.4 apart from x = 0 to 3999.6, between y = 50 and y = 150. They fill
    // the wall's whole length and stay within its thickness, so they lie in the area to be copied.
    for (int i = 0; i < 10000; ++i)
        cad.Add(drafter::Line{{0.4 * i, 50, 0}, {0.4 * i, 150, 0}});
    cad.user.Click({0, 30000});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    ASSERT_FALSE(prompts.Messages().empty());
    // The ending reads "10000 or more", so exactly 10000 entities are already too many.
    EXPECT_TRUE(prompts.Messages().front().text.endsWith(u" - 10000개 이상"_s))
        << prompts.Messages().front().text.toStdString();
    // Only the background is given up: the frame and its one run of bars are drawn as usual.
    EXPECT_EQ(FrameTitles(cad).size(), kTitlesPerFrame);
    EXPECT_EQ(WithRecord(cad, kWallVBarKey).size(), 1u);
}

TEST_F(WallSheet, ThePreviewShowsTheElevationOnlyWhileTheManagerIsOpen)
{
    RbWall& wall = MakeWall({0, 0, 0}, {4000, 0, 0});
    ScriptedPrompts prompts;
    test::TestCad cad;
    // No click is queued, as the preview must return 0 before it asks for a place.
    EXPECT_EQ(cad.FromCommand([&] { return wall.PreviewDrawing(cad.link); }), 0);
    EXPECT_TRUE(cad.Db().Entities().empty());
    MemberList listed;
    // A list of members in the edit state is what counts as an open manager; an empty list will
    // do.
    GetEditState().listedMembers = &listed;
    cad.user.Click({0, 10000});
    const int shown = cad.FromCommand([&] { return wall.PreviewDrawing(cad.link); });
    // The state outlives this test and holds the address of a local list. It is cleared before the
    // checks, so that it is reset whether or not they pass, and no later test finds the manager
    // open.
    GetEditState().Reset();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(cad.Db().Entities().empty());
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_preview_elevation"_s, {1600, 1100}, 0.02));
}

TEST_F(WallSheet, AChainIsCutBeforeASecondOrdinaryZoneThatStartsWhereTheFirstEnds)
{
    WallBarZoneList zones;
    // Gives each zone the same height, so that at first only position and kind tell them apart. A
    // zone has to start where the one before it ends.
    const auto zone = [&](int kind, int start, int end) {
        WallBarZone z;
        z.kind = kind;
        z.start = start;
        z.end = end;
        z.height = 3000;
        zones.Add(z);
    };
    zone(3, 0, 40);
    zone(0, 40, 2000);
    zone(0, 2000, 3960);
    zone(3, 3960, 4000);
    // The four zones meet at 40, 2000 and 3960, and the chain runs through all of them. It holds
    // pointers into `zones`, so the list must not grow while the chain is in use.
    const WallZoneChain chain = CollectZoneChain(zones, &zones[0]);
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[3], &zones[3]);
    // The third zone no longer matches the height of 3000, and the chain stops after the zones 0
    // to 40 and 40 to 2000.
    zones[2].height = 2000;
    EXPECT_EQ(CollectZoneChain(zones, &zones[0]).size(), 2u) << "another height is another row";
    zones[2].height = 3000;
    // The chain collected earlier points at these zones, so it sees the new counts without being
    // collected again.
    zones[1].count = -10;
    zones[2].count = 7;
    zones[2].kind = 10;
    // The kinds 0 and 10 count and the two zones of kind 3 do not. A negative count adds its size:
    // 10 + 7 = 17.
    EXPECT_EQ(SumCountedBars(chain), 17) << "the counts of kinds that are multiples of ten";
}

TEST_F(WallSheet, AChainThroughAColumnIsOneWallOnBothSheets)
{
    RegisterColumnKind();
    QoWall& left = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    // The gap from 4000 to 4600 is exactly as wide as the column set between the walls below.
    QoWall& right = fixture.AddWall(u"W1"_s, WallSite::Strip({4600, 0, 0}, {8600, 0, 0}, 200));
    auto column = std::make_unique<QoColumn>();
    column->Init(u"C1"_s, WallSite::kFloor);
    // The outline is closed by repeating its first point.
    column->SetOutlineAuto(
        PointList{{4000, -200, 0}, {4600, -200, 0}, {4600, 400, 0}, {4000, 400, 0}, {4000, -200, 0}});
    // The floor takes ownership of the column; the list only refers to it, for the grouping below.
    columns.Add(fixture.site.GetFloor(WallSite::kFloor).AddMember(std::move(column)));
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    // Joining through columns must be switched on for the walls on either side to form one chain.
    // That chain becomes a single rebar object with two members.
    auto made =
        MakeWallRebarObjects(GroupWallChains({&left, &right}, columns, {.viaColumns = true}), tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made.front()->GetMemberCount(), 2);
    made.front()->group = 0;
    // Moved into the fixture, because MakePage takes its rebar objects from there. `made` must not
    // be used for this object afterwards.
    walls.push_back(std::move(made.front()));
    for (const int kind : {drawing_kind::kColumnOrVerticalBars, drawing_kind::kHorizontalBars}) {
        ShopDrawPage page = MakePage(kind);
        ScriptedPrompts prompts;
        test::TestCad cad;
        cad.user.Click({0, 30000});
        ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
        const bool vertical = kind == drawing_kind::kColumnOrVerticalBars;
        EXPECT_FALSE(WithRecord(cad, vertical ? kWallVBarKey : kWallHBarKey).empty());
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(
            cad.Db(), vertical ? u"wall_sheet_chain_vertical"_s : u"wall_sheet_chain_horizontal"_s,
            {1600, 1100}, 0.02));
    }
}

TEST_F(WallSheet, RowsFollowTheKindsAndColumnsTheGroupsAFrameAndAGapApart)
{
    ShopDrawPage page = MakeThreeGroupsPage();
    ScriptedPrompts prompts;
    test::TestCad cad;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));

    const std::vector<UcPoint> titles = FrameTitles(cad);
    ASSERT_EQ(titles.size(), 6 * kTitlesPerFrame) << "two rows of three";
    // The sheet's size is read after the drawing, from the same page the frames were laid out
    // with.
    const double width = page.sheet.sheetWidth;
    const double height = page.sheet.sheetHeight;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            // The gap is 0.05 of the sheet's width in both directions. On a sheet 1000 wide and
            // 700 high, column 2 would start at x = 2100 and row 1 at y = -750. Rows go down from
            // the clicked corner, so their y is negative.
            const double left = column * 1.05 * width;
            const double top = -row * (height + 0.05 * width);
            const auto inCell = [&](const UcPoint& p) {
                return p.x > left && p.x < left + width && p.y < top && p.y > top - height;
            };
            // Two titles in each of six cells make up the twelve counted above, which leaves none
            // outside the cells.
            EXPECT_EQ(std::ranges::count_if(titles, inCell), 2) << row << " " << column;
        }
}

TEST_F(WallSheet, StoppedAtItsProgressTheSheetKeepsTheFramesDrawnBeforeAndNoPartOfTheNext)
{
    ShopDrawPage page = MakeThreeGroupsPage();
    ScriptedPrompts prompts;
    // A step for each wall of each frame: the first row and the next row's first frame.
    prompts.WillCancelProgressAfter(4, u"벽 배근도"_s);
    test::TestCad cad;
    cad.user.Click({0, 0});
    // False tells of the stop, not of an empty drawing: the finished frames stay.
    EXPECT_FALSE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));

    const std::vector<UcPoint> titles = FrameTitles(cad);
    // Each frame holds one wall, so four steps finish four frames. A title of the fifth would make
    // this count too high.
    EXPECT_EQ(titles.size(), 4 * kTitlesPerFrame);
    const double width = page.sheet.sheetWidth;
    const double height = page.sheet.sheetHeight;
    // The first row ends one sheet height below the corner at (0, 0), so a title further down
    // belongs to the second row. In the same way, a title beyond 1.05 widths lies past the first
    // column.
    const auto inSecondRow = [&](const UcPoint& p) { return p.y < -height; };
    const auto pastFirstColumn = [&](const UcPoint& p) { return p.x > 1.05 * width; };
    EXPECT_EQ(std::ranges::count_if(titles, inSecondRow), kTitlesPerFrame);
    EXPECT_EQ(
        std::ranges::count_if(titles, [&](const UcPoint& p) { return inSecondRow(p) && pastFirstColumn(p); }),
        0)
        << "the frame being drawn is taken back";
}

// Without the title sheet's template no frame is begun: the user is told once for the six frames, before
// placing anything, and the user's entities keep their layer, colour and group.
TEST_F(WallSheet, WithoutTheTitleSheetTemplateNoFrameIsDrawnTheUserIsToldOnceAndTheUsersDrawingStays)
{
    ShopDrawPage page = MakeThreeGroupsPage();
    ScriptedPrompts prompts;
    test::TestCad cad;
    const test::UserDrawing user(cad);
    // Counted after the user's drawing is set up, so its entities are part of the number.
    const std::size_t before = cad.Db().Entities().size();
    // The only click of the test. The first try ends before it asks for a corner and leaves the
    // click in the queue, where the second try finds it.
    cad.user.Click({0, 0});
    {
        // The templates are missing only while this object lives. Leaving the braces brings them
        // back for the second try.
        const test::ShippedFilesWithout lost({u"LKSHEET1"_s, u"LKSHEET2"_s});
        EXPECT_FALSE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    }
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
    EXPECT_EQ(cad.Db().Entities().size(), before);
    EXPECT_EQ(
        std::ranges::count(prompts.Messages(), u"File not found - LKSHEET2.dxf"_s, &MessagePrompt::text), 1);

    // The same page is used again, so the failed try must not have left it unfit for drawing.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    EXPECT_EQ(FrameTitles(cad).size(), 6 * kTitlesPerFrame);
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
}

TEST_F(WallSheet, AGivenUpPlacementDrawsNothingAndGroupsNoBackground)
{
    MakeWall({0, 0, 0}, {4000, 0, 0});
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    ScriptedPrompts prompts;
    test::TestCad cad;
    // Gives the sheet something beneath the wall to take as background. The count of entities then
    // shows that neither a frame nor a copy was left behind.
    cad.Add(drafter::Line{{0, -500, 0}, {4000, -500, 0}});
    const std::size_t before = cad.Db().Entities().size();
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    EXPECT_EQ(cad.Db().Entities().size(), before);
}

TEST_F(WallSheet, AWallOutsideTheClipRegionIsLeftOutAndAWallWithAnOpeningIsKept)
{
    RbWall& inside = MakeWall({0, 0, 0}, {4000, 0, 0});
    MakeWall({20000, 0, 0}, {24000, 0, 0});
    // Puts an opening into the wall that lies within the region, to show that this does not cause
    // the wall to be dropped.
    inside.AddJunction(1000, 2000, 0, 2100, true);
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    page.openingPage = 1;
    PourArea area;
    // A closed ring, its last point equal to its first. It spans x from -1000 to 6000 and so holds
    // the first wall, but not the one that begins at 20000.
    area.outline.points = {
        {-1000, -1000, 0}, {6000, -1000, 0}, {6000, 1000, 0}, {-1000, 1000, 0}, {-1000, -1000, 0}};
    // The page keeps an address, so the area has to live as long as the page is in use.
    page.pourArea = &area;
    std::vector<int> groups;
    int fck = 0;
    // Trims the page's own list of rebar objects as well as filling the groups, so the page is
    // different after the call.
    ASSERT_TRUE(CollectSheetWalls(page, groups, fck));
    ASSERT_EQ(page.rebarObjects.GetCount(), 1);
    EXPECT_EQ(page.rebarObjects[0], &inside);
    EXPECT_EQ(groups, std::vector<int>{0});
    EXPECT_EQ(fck, 24);

    // A new page starts with both walls again, since only the earlier page's list was cut down.
    // With no wall in the region the collection fails, and there is nothing to draw.
    ShopDrawPage far = MakePage(drawing_kind::kColumnOrVerticalBars);
    PourArea elsewhere;
    elsewhere.outline.points = {{50000, 0, 0}, {51000, 0, 0}, {51000, 1000, 0}, {50000, 0, 0}};
    far.pourArea = &elsewhere;
    EXPECT_FALSE(CollectSheetWalls(far, groups, fck));
}

TEST_F(WallSheet, EachWallIsDrawnWithItsOwnTagSwitchesOrTheDefaults)
{
    RbWall& first = MakeWall({0, 0, 0}, {4000, 0, 0});
    RbWall& second = MakeWall({0, 3000, 0}, {4000, 3000, 0});
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    WallTagPlacement place;
    place.tagShape = 1;
    place.tagMark = 1;
    place.points = {{0, 0, 0}};
    // Saved for the first wall only; the second has nothing saved and has to fall back on the
    // defaults.
    first.SetSavedTagPlaces(1, WallTagPlacement::kNoPourArea, {place});
    page.tagShape = kMixedValue; // as the tag dialog may leave it
    LoadWallTagOptions(page, first);
    EXPECT_EQ(page.tagShape, 1);
    EXPECT_EQ(page.tagMark, 1);
    // One page serves the walls in turn, so loading must overwrite the switches even for a wall
    // that has none saved. If it left them alone, the second wall would be drawn with the 1 of the
    // first.
    LoadWallTagOptions(page, second);
    EXPECT_EQ(page.tagShape, 0) << "not the first wall's";
    EXPECT_EQ(page.tagMark, 0);
    EXPECT_EQ(page.pageOption, 1);
}

TEST_F(WallSheet, SavedPlacesAreKeptPerKindAndKeyAndMoveTheTagsOnlyWhenTheyAllHaveOne)
{
    RbWall& wall = MakeWall({0, 0, 0}, {4000, 0, 0});
    WallTagPlacement place;
    place.points = {{100, 500, 0}};
    wall.SetSavedTagPlaces(1, 255, {place});
    // The kind is the same and the key differs, so this list must stand beside the one saved under
    // 255 and not replace it.
    wall.SetSavedTagPlaces(1, 3, {place, place});
    EXPECT_EQ(wall.GetSavedTagPlaces(1, 255).GetCount(), 1);
    EXPECT_EQ(wall.GetSavedTagPlaces(1, 3).GetCount(), 2);
    EXPECT_EQ(wall.GetSavedTagPlaces(0, 255).GetCount(), 0);
    // Saving an empty list under one key must not touch the places under the others.
    wall.SetSavedTagPlaces(1, 255, {});
    EXPECT_EQ(wall.GetSavedTagPlaces(1, 3).GetCount(), 2) << "another key stays";

    // Nothing was saved for kind 0 until now, as the check above shows.
    wall.SetSavedTagPlaces(0, 255, {place});
    QoEntMake ents;
    UcEnt tag;
    tag.kind = EntKind::Insert;
    tag.points = {{7, 7, 0}};
    ents.Add(tag);
    // A saved place is an offset from the middle of the wall, not a point of the drawing. The
    // offset (100, 500) takes the tag to (2100, 600), wherever it stood before.
    wall.ApplySavedTagPlaces(ents, 0, 0, 255);
    // The middle of the wall's first member is (2000, 100).
    EXPECT_NEAR(ents[0].points[0].x, 2100, 1e-6);
    EXPECT_NEAR(ents[0].points[0].y, 600, 1e-6);
    // The new tag starts at (7, 7) like the first. With two tags and a single saved place there is
    // no telling which tag the place belongs to, so the counts must agree before anything moves.
    ents.Add(tag);
    wall.ApplySavedTagPlaces(ents, 0, 0, 255);
    EXPECT_NEAR(ents[1].points[0].x, 7, 1e-6) << "two tags, one place: nothing moves";
}

TEST_F(WallSheet, TheMenuOffersTheDrawingsThatTheWallsHave)
{
    MakeWall({0, 0, 0}, {4000, 0, 0});
    ShopDrawPage page = MakePage(0);
    const WallDrawingMenu menu = GetWallDrawingMenu(page);
    EXPECT_EQ(menu.items, (QStringList{u"=== Kestrane ====="_s, u"수평근 배근도"_s, u"수직근 배근도"_s,
                                       u"상부 Dowel 배근도"_s}));
    // A disabled entry keeps its number and turns negative, so -4 is the drawing 4 greyed out. The
    // entry with 0 is the heading.
    EXPECT_EQ(menu.ids, (QList<int>{0, 1, 2, -4})) << "no dowel zone: the dowel drawing is disabled";
    EXPECT_TRUE(ApplyWallDrawingChoice(page, 2));
    EXPECT_EQ(page.drawingKinds, 2);
    EXPECT_EQ(page.drawingSubKind, 1);
    // Neither the heading nor a disabled entry can be chosen; only numbers above 0 from the menu
    // stand for drawings.
    EXPECT_FALSE(ApplyWallDrawingChoice(page, 0));
    EXPECT_FALSE(ApplyWallDrawingChoice(page, -4));
    page.floorNo = 999;
    EXPECT_EQ(GetWallDrawingMenu(page).ids[1], -1) << "no horizontal bars on the foundation";
}

TEST_F(WallSheet, APageIndexFindsPickersHoldersAndLiveMarks)
{
    RbWall& a = MakeWall({0, 0, 0}, {4000, 0, 0});
    RbWall& b = MakeWall({4000, 0, 0}, {8000, 0, 0});
    // The first wall names the second by its member id, which makes the second one picked by
    // another wall, but not the first.
    a.pickedWalls.Add(b.GetMemberIds()[0]);
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    // The z of a taken point holds its state and not a height.
    page.takenPoints.Add({100, 100, ShopDrawPage::kSpentPoint});
    // Built once the picked wall and the taken point are in place, so that both are there to be
    // found.
    WallSheetIndex index(page);
    EXPECT_TRUE(index.IsPickedByOther(b));
    EXPECT_FALSE(index.IsPickedByOther(a));
    EXPECT_EQ(index.FindHolder(b.GetMemberIds()[0]), &b);
    EXPECT_FALSE(index.IsMarkTaken({100, 100, 0}, 5)) << "a spent mark";
    index.AddMark({500, 500, 0});
    // (504, 502) lies about 4.5 from the mark at (500, 500), within the 5 allowed; (510, 500) lies
    // 10 away and is free.
    EXPECT_TRUE(index.IsMarkTaken({504, 502, 0}, 5));
    EXPECT_FALSE(index.IsMarkTaken({510, 500, 0}, 5));
}

// A 200 thick wall with covers of 35 on either face holds its two layers of bars 130 apart: a bar that runs
// across the wall from one layer to the other, the U-bars and closed bars of its runs and the U-bars at its
// ends, is 130 wide. Its shop objects are laid along the bar lines, and taking the covers off them once more
// scheduled each such bar 60 wide in the runs and 120 at the ends, 140 and 20 mm of steel short a U-bar.
TEST_F(WallSheet, EveryBarAcrossTheWallIsAsWideAsItsTwoLayersOfBarsAreApart)
{
    constexpr int kThickness = 200;
    constexpr int kFaceCover = 35;
    constexpr int kBetweenLayers = kThickness - 2 * kFaceCover;
    struct Case {
        WallBarShape shape;
        int code;
    };
    // Pairs the shape set on a wall's bars with the shape code expected on their tags. Four of the
    // shapes end up with the same U-bar code.
    const std::array cases{Case{WallBarShape::U2, kShapeUBar}, Case{WallBarShape::Q, kShapeLappedHoop},
                           Case{WallBarShape::U, kShapeUBar}, Case{WallBarShape::N, kShapeUBar},
                           Case{WallBarShape::UC, kShapeUBar}};
    // Set before the walls are made, so that they have end bars for the loop below to reshape.
    fixture.site.GetBuilding().settings.Set(WallOption::WallEndBarCount, 2);
    double y = 0;
    for (const Case& c : cases) {
        const auto shape = static_cast<int>(c.shape);
        SCOPED_TRACE(shape);
        walls.clear();
        RbWall& wall = MakeWall({0, y, 0}, {4000, y, 0});
        // Clearing `walls` drops the rebar objects but not the walls already in the site. Each
        // case moves 5000 further, so its wall does not meet one left by an earlier case.
        y += 5000;
        ASSERT_EQ(wall.GetFaceCover(1), kFaceCover);
        ASSERT_EQ(wall.GetFaceCover(0), kFaceCover);
        // Only zones of kind 0 take the shape. The defaults are applied after it is set, because
        // they are those of the new shape.
        for (WallBarZone& zone : wall.vertZones)
            if (zone.kind == 0) {
                zone.shape = shape;
                wall.ApplyVertShapeDefaults(zone);
            }
        ASSERT_FALSE(wall.endBarsStart.ends.IsEmpty());
        for (WallBarEnd& end : wall.endBarsStart.ends)
            end.shape = shape;
        ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
        ScriptedPrompts prompts;
        test::TestCad cad;
        cad.user.Click({0, 0});
        ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));

        std::vector<UcRebar> run;
        std::vector<UcRebar> ends;
        std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication});
        ASSERT_TRUE(read);
        for (const UcEnt& ent : *read) {
            // A tag is tried as a single-bar tag first and as a tag of several bars only if that
            // fails. The bars of the runs are gathered from the first sort and those of the ends
            // from the second.
            UcSRebarTag single;
            UcMRebarTag multi;
            if (single.ReadXData(ent))
                run.push_back(single.bar);
            else if (multi.ReadFromEntity(ent))
                for (const UcRebar& bar : multi.bars.bars)
                    ends.push_back(bar);
        }
        for (const auto& [bars, what] :
             {std::pair{&run, "the runs' bars"}, std::pair{&ends, "the end bars"}}) {
            // Segment 2 is the part of the bar that crosses the wall, 200 - 35 - 35 = 130 wide.
            const auto across = std::ranges::count_if(*bars, [&](const UcRebar& bar) {
                return bar.shapeCode == c.code && bar.GetSegment(2) == kBetweenLayers;
            });
            // At least one bar must have the right code and width, since the loop below would also
            // pass with no such bar. The loop then allows no bar of that code to have another
            // width.
            EXPECT_GE(across, 1) << what;
            for (const UcRebar& bar : *bars) {
                if (bar.shapeCode != c.code)
                    continue;
                EXPECT_EQ(bar.GetSegment(2), kBetweenLayers) << what;
            }
        }
    }
}

// A 200 thick wall with covers of 35 holds its vertical bars on its two bar lines, 35 inside each face and
// 130 apart. Read back for an edit, its group holds the wall's faces and their cover, as the vertical-bar
// dialog shows it ("피복 : 35", where it showed 0), its net thickness is the 130 between the bar lines, and
// laying it again keeps its bars where they stood.
TEST_F(WallSheet, TheVerticalBarsStandOnTheBarLinesAndTheirGroupReadsBackTheFacesAndTheirCover)
{
    constexpr int kFaceCover = 35;
    constexpr int kBetweenLayers = 200 - 2 * kFaceCover;
    RbWall& wall = MakeWall({0, 0, 0}, {4000, 0, 0});
    ASSERT_EQ(wall.GetFaceCover(1), kFaceCover);
    ASSERT_EQ(wall.GetFaceCover(0), kFaceCover);
    ShopDrawPage page = MakePage(drawing_kind::kColumnOrVerticalBars);
    ScriptedPrompts prompts;
    test::TestCad cad;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));

    // Counts bar dots by row. A dot is a polyline of three points that ends where it began, to
    // within 0.1. Its y is rounded to a whole number, so tiny differences do not split a row.
    const auto dotRows = [](const UcEntList& ents) {
        std::map<long, int> rows;
        for (const UcEnt& ent : ents)
            if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
                ent.points.GetCount() == 3 && IsSamePoint(ent.points[0], ent.points[2], 0.1))
                ++rows[std::lround(ent.points[0].y)];
        return rows;
    };
    const std::map<long, int> drawn =
        dotRows(GetEntDataOfKinds(cad.link, {EntKind::Polyline, EntKind::LwPolyline}).value_or(UcEntList()));
    ASSERT_EQ(drawn.size(), 2u);
    // The map is sorted by y, so its first key is the lower row and its last the upper one.
    const long low = drawn.begin()->first;
    const long high = drawn.rbegin()->first;
    EXPECT_EQ(high - low, kBetweenLayers);
    EXPECT_EQ(drawn.begin()->second, 21);
    EXPECT_EQ(drawn.rbegin()->second, 21);

    // Only tags that carry the application's data are passed on, as the group is read back from
    // that data.
    UcEntList tags = GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                       {.application = kTagApplication, .onlyWithXData = true})
                         .value_or(UcEntList());
    VyShopWallVert edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.ReadSelection(cad.link, tags, true); }));
    // Compared as a set, because it does not matter which of the two faces comes first. The faces
    // lie 35 outside each row, and 130 + 35 + 35 gives the full 200.
    const std::set<long> faces{std::lround(edit.face1.start.y), std::lround(edit.face2.start.y)};
    EXPECT_EQ(faces, (std::set<long>{low - kFaceCover, high + kFaceCover})) << "the wall's concrete faces";
    EXPECT_EQ(edit.cover, kFaceCover);
    EXPECT_EQ(edit.GetWallThickness(true), kBetweenLayers);
    // Emptied first, so that the dots counted below come from the new drawing alone.
    edit.maker.Clear();
    edit.MakeDrawing(0);
    // Equal maps mean the same two heights with the same number of dots on each.
    EXPECT_EQ(dotRows(edit.maker), drawn) << "laid again, the bars stand where they stood";
}

} // namespace
} // namespace kestrane
