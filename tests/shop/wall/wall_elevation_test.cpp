/*
 * Checks how a wall's elevation is split into zones, labelled and drawn, working up from plain
 * geometry to drawings in a test host. The first tests hand numbers straight to the zone functions
 * and the band marks. The fixtures script the user's clicks and typing on TestCad first and then
 * run the command that consumes them. WallElevationBuild draws a wall W1 and reads it back through
 * its tags; ParapetElevation extends it with bar groups passed over in memory. Pieces must be read
 * or set up before Build runs, and its result is judged by reading the host's entities back.
 */
#include "shop/wall/vy_shop_wall_elev.h"
#include "shop/wall/zone_marks.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "platform/strings.h"
#include "records/ent.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/wall/test_walls.h"
#include "tags/tag_xdata.h"

#include <QMap>

#include <cmath>
#include <map>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kLength = 4000;
/// A storey of 3000 under a top zone of 200.
constexpr double kClearHeight = 2800;

// The opening's sill is fixed at 1000 and its head at 2000, so under the clear height of 2800 it
// leaves 1000 below and 800 above. Only its place along the wall varies.
WallOpeningArray OneOpening(int left, int right)
{
    WallOpeningArray openings;
    openings.Add({left, right, 1000, 2000});
    return openings;
}

TEST(WallElevationZones, VerticalZonesStandBesideAboveAndBelowTheOpening)
{
    // A zone reads left, right, bottom, top. The opening cuts the wall into three columns, and the
    // middle one falls into a piece below the sill and a piece above the head, which makes four
    // zones.
    const std::vector<ElevationZone> zones = LayVerticalZones(kLength, kClearHeight, OneOpening(1000, 2000));
    const std::vector<ElevationZone> expected = {
        {0, 1000, 0, 2800}, {1000, 2000, 0, 1000}, {1000, 2000, 2000, 2800}, {2000, 4000, 0, 2800}};
    // Stops the test on a wrong list, because the checks after it use positions in it. The
    // numbering holds such positions in label order: V1 is zone 0, V2 is zone 3, V3 is zone 1 and
    // V4 is zone 2.
    ASSERT_EQ(zones, expected);

    // V1 and V2 the full-height columns, then V3 under the opening and V4 over it.
    EXPECT_EQ(NumberVerticalZones(zones, kClearHeight), (std::vector<int>{0, 3, 1, 2}));
    // The reach tells which edge a partial zone touches: zone 1 runs 0 to 1000 and starts at the
    // base, zone 2 runs 2000 to 2800 and ends at the clear height.
    EXPECT_EQ(GetVerticalZoneReach(zones[1], kClearHeight), VerticalZoneReach::FromBase);
    EXPECT_EQ(GetVerticalZoneReach(zones[2], kClearHeight), VerticalZoneReach::ToTop);
}

TEST(WallElevationZones, HorizontalZonesPutTheFullRowsFirst)
{
    // An exchange is not a sort. Of bottom row, left strip, right strip and top row, the second
    // and fourth trade places, so the strip right of the opening ends up ahead of the one left of
    // it.
    const std::vector<ElevationZone> zones = LayHorizontalZones(kLength, kClearHeight, OneOpening(1000, 2000));
    // The row over the opening is exchanged into the second place.
    const std::vector<ElevationZone> expected = {
        {0, 4000, 0, 1000}, {0, 4000, 2000, 2800}, {2000, 4000, 1000, 2000}, {0, 1000, 1000, 2000}};
    ASSERT_EQ(zones, expected);
    // Full length is judged by the zone's extent against the wall's: the top row spans all 4000,
    // the strip from 2000 to 4000 only half of it.
    EXPECT_TRUE(IsFullLengthZone(zones[1], kLength));
    EXPECT_FALSE(IsFullLengthZone(zones[2], kLength));
}

// An opening clear of the edges gives four zones each way. Every case here moves one side onto or
// almost onto an edge, which takes exactly one zone away from both layouts.
TEST(WallElevationZones, OpeningsFlushWithAnEdgeLeaveNoStripWithoutWidth)
{
    struct Case {
        WallOpening opening;
        std::size_t vertical;
        std::size_t horizontal;
    };
    // Traced for the first case: the vertical layout keeps the pieces under and over the opening
    // and the column 1000 to 4000; the horizontal one keeps the bottom row, the top row and the
    // strip 1000 to 4000. The door loses its piece below in one layout and the bottom row in the
    // other.
    const Case cases[] = {
        {{0, 1000, 1000, 2000}, 3, 3},    // at the wall's start
        {{3000, 4000, 1000, 2000}, 3, 3}, // at its end
        {{5, 1000, 1000, 2000}, 3, 3},    // within 9 mm of the start
        {{1000, 2000, 0, 2000}, 3, 3},    // a door: nothing under it
    };
    for (const Case& c : cases) {
        WallOpeningArray openings;
        openings.Add(c.opening);
        const std::vector<ElevationZone> vertical = LayVerticalZones(kLength, kClearHeight, openings);
        const std::vector<ElevationZone> horizontal = LayHorizontalZones(kLength, kClearHeight, openings);
        EXPECT_EQ(vertical.size(), c.vertical) << c.opening.left << " " << c.opening.bottom;
        EXPECT_EQ(horizontal.size(), c.horizontal) << c.opening.left << " " << c.opening.bottom;
        // The count alone could be right with a sliver among the zones, so the sizes are checked
        // too. The bound is strict: a zone exactly as wide as kNarrowestZone fails.
        for (const ElevationZone& zone : vertical) {
            EXPECT_GT(zone.GetWidth(), kNarrowestZone);
            EXPECT_GT(zone.GetHeight(), kNarrowestZone);
        }
        for (const ElevationZone& zone : horizontal)
            EXPECT_GT(zone.GetWidth(), kNarrowestZone);
    }
}

TEST(WallElevationZones, StackedOpeningsGiveThreeZonesInTheirColumn)
{
    // The openings are added upper first, so the expected order can only come from sorting them by
    // height within the column.
    WallOpeningArray openings;
    openings.Add({1000, 2000, 1500, 2500});
    openings.Add({1000, 2000, 200, 1000}); // entered second, lower: it comes first
    const std::vector<ElevationZone> zones = LayVerticalZones(kLength, kClearHeight, openings);
    // Zones 0 and 4 are the full-height columns on either side. The three between are the gaps in
    // the opening's column: 0 to 200, 1000 to 1500 and 2500 to 2800.
    ASSERT_EQ(zones.size(), 5u);
    EXPECT_EQ(zones[1], (ElevationZone{1000, 2000, 0, 200}));
    EXPECT_EQ(zones[2], (ElevationZone{1000, 2000, 1000, 1500}));
    EXPECT_EQ(zones[3], (ElevationZone{1000, 2000, 2500, 2800}));
}

TEST(ZoneMarks, BandsReadBackAndLeaveOnlyTheCircles)
{
    UcEntList list;
    // The circle is still written through after the line has been added, so the test relies on the
    // list leaving an entity where it is when it grows.
    UcEnt* circle = list.AddCircle({0, 0}, 50);
    UcEnt* line = list.AddLine({0, 0}, {10, 0});
    // A mark holds the band's bottom and its height, not its top: -200 and 1100 describe a band
    // that ends at 900.
    WriteZoneMark(*circle, {-200, 1100});
    WriteZoneMark(*line, {0, 900});
    EXPECT_EQ(ReadZoneMark(*circle), (ZoneMark{-200, 1100}));

    // The return value counts the marks taken off. The line carries one as well but is not
    // counted, and it keeps it.
    EXPECT_EQ(RemoveZoneMarks(list), 1);
    EXPECT_FALSE(ReadZoneMark(list[0]));
    EXPECT_TRUE(ReadZoneMark(list[1])) << "only circles lose their band";
}

TEST(ZoneMarks, DamagedTextReadsAsNoBand)
{
    // The last two: bands whose tops lie below and above the range of an int.
    for (const QString& text : {QStringLiteral("100"), QStringLiteral("a,b"), QStringLiteral("1,2,3"),
                               QStringLiteral(""), QStringLiteral("-2147483648,-1"),
                               QStringLiteral("2147483000,1000")}) {
        UcEnt marker;
        marker.kind = EntKind::Circle;
        // The text is stored directly under the mark's key, since WriteZoneMark takes numbers and
        // could not produce these. The last two parse as numbers, but their sums do not fit an
        // int: -2147483648 - 1 is one too low, and 2147483000 + 1000 = 2147484000 exceeds
        // 2147483647.
        marker.SetXDataString(QStringLiteral("Kestrane"), QStringLiteral("TZ"), text);
        EXPECT_FALSE(ReadZoneMark(marker)) << text.toStdString();
    }
}

// A wall with faces at y = 0 and y = 200, set up by hand so that picking can be tested without a
// drawn wall or tags.
class WallElevationPick : public testing::Test {
protected:
    test::TestCad cad;
    VyShopWallElev elevation;

    void SetUp() override
    {
        auto piece = std::make_unique<VyWallPiece>();
        piece->kind = WallPieceKind::Vertical;
        piece->outline.SetFaces(UcCurve({0, 0}, {4000, 0}), UcCurve({0, 200}, {4000, 200}));
        piece->topZone = 200;
        elevation.pieces.push_back(std::move(piece));
        // The pieces list owns the piece and wall merely points at it, so the pointer is taken
        // after the move into the list and must not outlive it.
        elevation.wall = elevation.pieces.front().get();
        elevation.storeyHeight = 3000;
    }
};

TEST_F(WallElevationPick, AnOpeningPickedBackwardsOnTheSecondFaceIsTheSame)
{
    // The clicks run from right to left on the face at y = 200. The typed values are the sill and
    // the height, so 900 and 1200 give a head at 2100.
    cad.user.Click({2000, 200}).Click({1000, 200}).Type(QStringLiteral("900")).Type(QStringLiteral("1200"));
    ASSERT_TRUE(cad.FromCommand([&] { return elevation.PickOpening(cad.link); }));
    ASSERT_EQ(elevation.openings.GetCount(), 1);
    EXPECT_EQ(elevation.openings[0], (WallOpening{1000, 2000, 900, 2100}));

    // With one opening stored, -1 yields its outline and 1, just past the end, yields none. The
    // outline's second face starts at x = 1000, which shows that the swapped clicks were put in
    // order.
    const std::optional<UcDblLine> outline = elevation.GetOpeningOutline(-1);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->second.start, UcPoint(1000, 200));
    EXPECT_FALSE(elevation.GetOpeningOutline(1));
}

TEST_F(WallElevationPick, AStopAtTheSillKeepsTheOpeningAndAsksForARefresh)
{
    // Escape answers the prompt for the sill, when both sides are already known. The opening stays
    // with a sill of 1000 and a height of 1000, and the true result tells the caller that
    // something changed.
    cad.user.Click({1000, 0}).Click({2000, 0}).Escape();
    EXPECT_TRUE(cad.FromCommand([&] { return elevation.PickOpening(cad.link); }));
    ASSERT_EQ(elevation.openings.GetCount(), 1);
    EXPECT_EQ(elevation.openings[0], (WallOpening{1000, 2000, 1000, 2000}));

    // Both points lie at y = 500, away from the faces at 0 and 200. The pick is refused and the
    // opening from the first round stays the only one.
    cad.user.Click({1000, 500}).Click({2000, 500});
    EXPECT_FALSE(cad.FromCommand([&] { return elevation.PickOpening(cad.link); })) << "off both faces";
    EXPECT_EQ(elevation.openings.GetCount(), 1);
}

/// A 4000 wall of W1 (vertical D16 at 200, horizontal D13 at 250) drawn linked on 1F of a storey of 3000,
/// picked through its tag.
class WallElevationBuild : public testing::Test {
protected:
    TestSite site;
    test::TestCad cad;
    VyShopWallElev elevation;

    void SetUp() override { test::AddW1(site.GetBuilding().settings); }

    UcEntList DrawWall(double length)
    {
        test::DrawW1(cad, length);
        return Ents({EntKind::Insert});
    }

    UcEntList Ents(const EntKinds& kinds)
    {
        // A request that yields nothing becomes an empty list, so callers can count and loop
        // without testing for a missing result.
        return cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, kinds, {.application = kTagApplication}); })
            .value_or(UcEntList());
    }

    /// How often each text stands in the drawing.
    QMap<QString, int> Texts()
    {
        // QMap starts a missing key at 0 on its first increment, and value() gives 0 for a text
        // that is not drawn.
        QMap<QString, int> texts;
        for (const UcEnt& ent : Ents({EntKind::Text}))
            ++texts[ent.text];
        return texts;
    }

    // Returns void because gtest's ASSERT macros leave the function with a plain return. The wall
    // pointer is set only after the tags were read, since that is what fills pieces.
    void ReadWall()
    {
        UcEntList tags = DrawWall(4000);
        ASSERT_TRUE(cad.FromCommand([&] { return elevation.ReadTagGroups(cad.link, tags, false); }));
        ASSERT_FALSE(elevation.pieces.empty());
        elevation.wall = elevation.pieces.front().get();
        elevation.storeyHeight = 3000;
        // The girder of the floor above is 200 deep.
        elevation.wall->topZone = 200;
    }
};

/// The circles of the zone labels, "V1" or "H2" inside each, as the host shows them.
std::vector<drafter::Extents> LabelCircles(const drafter::Database& db)
{
    // Labels are found by their text and not by a circle's size or layer. The centres are gathered
    // first, so the order of texts and circles in the drawing does not matter.
    std::vector<UcPoint> labels;
    for (const drafter::ObjectId id : db.Entities())
        if (const auto* text = db.FindShape<drafter::Text>(id);
            text && (text->text.startsWith(u'V') || text->text.startsWith(u'H')))
            labels.push_back(db.EntityExtents(id).Center());
    std::vector<drafter::Extents> circles;
    for (const drafter::ObjectId id : db.Entities()) {
        const drafter::Extents box = db.EntityExtents(id);
        // A centre is tested as a box without size, and a circle counts once however many label
        // centres fall inside it.
        if (db.FindShape<drafter::Circle>(id) && std::ranges::any_of(labels, [&](const UcPoint& label) {
                return box.Contains(drafter::Extents::Between(label, label));
            }))
            circles.push_back(box);
    }
    return circles;
}

bool ShareArea(const drafter::Extents& a, const drafter::Extents& b)
{
    // The comparisons are strict, so boxes that merely touch share nothing: 0 to 10 and 10 to 20
    // fail on 10 < 10. Boxes are stricter than the circles themselves: radius 50 at (0, 0) and
    // (80, 80) counts as shared, though the circles stand 113 apart.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(WallElevationBuild, TheElevationOfAWallWithAnOpeningLabelsEachZoneOnceClearOfTheOthers)
{
    ReadWall();
    elevation.AddOpening(1000, 1000, 1000, 1000);
    // Counted after ReadWall, because the wall's own drawing is already in the host and must not
    // pass for the elevation's.
    const int before = Ents({EntKind::Any}).GetCount();
    cad.user.Click({10000, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return elevation.Build(cad.link); }));

    const QMap<QString, int> texts = Texts();
    // Each zone is labelled in the elevation and at its plan.
    for (const QString& label : {u"V1"_s, u"V2"_s, u"V3"_s, u"V4"_s, u"H1"_s, u"H2"_s, u"H3"_s, u"H4"_s})
        EXPECT_EQ(texts.value(label), 2) << label.toStdString();
    EXPECT_FALSE(texts.contains(u"V5"_s));
    EXPECT_FALSE(texts.contains(u"H5"_s));
    // H3, left of the strip beside the opening, fell on V3 above the bars under it.
    const std::vector<drafter::Extents> circles = LabelCircles(cad.Db());
    // Eight labels, each drawn twice, make 16 circles. The loops below start j after i, so each
    // pair is compared once and no circle with itself.
    EXPECT_EQ(circles.size(), 16u);
    for (std::size_t i = 0; i < circles.size(); ++i)
        for (std::size_t j = i + 1; j < circles.size(); ++j)
            EXPECT_FALSE(ShareArea(circles[i], circles[j]))
                << "labels about " << circles[i].Center().x << "," << circles[i].Center().y << " and "
                << circles[j].Center().x << "," << circles[j].Center().y;
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_elevation_labels"_s, {1800, 1200}, 0.02));

    // V1, 0 to 1000, stands full height: its bars at 100, 300, ..., 900 from the wall's end gap of 100.
    std::vector<double> v1;
    // The clicked point becomes the elevation's origin, so x = 10000 is the wall's start. Only
    // upright lines strictly inside V1 that begin at the base count; the next bar of the 200 grid,
    // at 1100, is already outside.
    for (const UcEnt& line : Ents({EntKind::Line})) {
        const UcPoint& a = line.points[0];
        const UcPoint& b = line.points[1];
        if (a.x == b.x && a.x > 10000 && a.x < 11000 && std::min(a.y, b.y) == 0 && line.color == 1)
            v1.push_back(a.x - 10000);
    }
    // Sorted because the order in which the bars come back from the drawing is not part of what is
    // tested.
    std::ranges::sort(v1);
    EXPECT_EQ(v1, (std::vector<double>{100, 300, 500, 700, 900}));
    EXPECT_GT(Ents({EntKind::Any}).GetCount(), before);
}

TEST_F(WallElevationBuild, ACancelledPlacingDrawsNothing)
{
    ReadWall();
    const int before = Ents({EntKind::Any}).GetCount();
    // Escape answers the prompt for the placing point. The count has to match exactly, so nothing
    // may be drawn before that point is known.
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return elevation.Build(cad.link); }));
    EXPECT_EQ(Ents({EntKind::Any}).GetCount(), before);
}

/// A parapet 4000 long handed over by the wall engine as a balcony's, its groups marked with their bands.
class ParapetElevation : public WallElevationBuild {
protected:
    UcEntList shopEnts;
    WallElevationSource source;

    UcDblLine Faces() const
    {
        UcDblLine faces;
        faces.SetFaces(UcCurve({0, 0}, {4000, 0}), UcCurve({0, 200}, {4000, 200}));
        return faces;
    }

    // Only circles receive the band, and without a band the group is left unmarked, which is the
    // case the last test needs.
    static void Mark(UcEntList& ents, std::optional<ZoneMark> band)
    {
        for (UcEnt& ent : ents) {
            if (band && ent.kind == EntKind::Circle)
                WriteZoneMark(ent, *band);
        }
    }

    void AddVerticalGroup(std::optional<ZoneMark> band, int spacing = 200)
    {
        VyShopWallVert wall;
        wall.SetFaces(Faces());
        wall.mark = u"W1"_s;
        wall.floor = 1;
        wall.scheduleBuildingId = 1;
        wall.LoadFromSchedule(true);
        // Set after the schedule has been loaded, so that the spacing asked for by the test has
        // the last word. Both faces get the same value.
        wall.spacing = wall.outerSpacing = spacing;
        cad.InCommand([&] { wall.Rebuild(cad.link, 1, false); });
        Mark(wall.maker, band);
        shopEnts.Append(wall.maker);
    }

    void AddHorizontalGroup(ZoneMark band, int count)
    {
        VyShopWallHorz bars;
        bars.SetFaces(Faces(), false);
        bars.wallName = u"P1"_s;
        bars.count1 = bars.count2 = count;
        cad.InCommand([&] { bars.Draw(cad.link, VyShopWallHorz::kWithRecord, false); });
        Mark(bars.maker, band);
        shopEnts.Append(bars.maker);
    }

    // Called once the groups are in shopEnts. The source only borrows that list by address, so it
    // has to live as long as the source is used, which the fixture ensures.
    bool SetUpParapet()
    {
        source.kind = MemberKind::Balcony;
        source.floor = 1;
        source.storeyHeight = 3000;
        source.fck = 24;
        source.shopEnts = &shopEnts;
        return elevation.SetupFromWallRebar(source);
    }

    // Keeps the order of elevation.pieces, so index 1 is the second group of that kind. The
    // pointers remain owned by elevation.
    std::vector<VyWallPiece*> PiecesOf(WallPieceKind kind)
    {
        std::vector<VyWallPiece*> out;
        for (const auto& piece : elevation.pieces) {
            if (piece->kind == kind)
                out.push_back(piece.get());
        }
        return out;
    }
};

TEST_F(ParapetElevation, EqualHorizontalGroupsMergeIntoOneSectionWithBothCounts)
{
    AddVerticalGroup(ZoneMark{-200, 1200});
    AddHorizontalGroup({-200, 1200}, 5);
    AddHorizontalGroup({1000, 1000}, 4);
    ASSERT_TRUE(SetUpParapet());
    EXPECT_TRUE(elevation.balconyMode);
    const std::vector<VyWallPiece*> horizontal = PiecesOf(WallPieceKind::Horizontal);
    ASSERT_EQ(horizontal.size(), 2u);

    // The two groups differ in band and count but not in their bars, and they merge all the same:
    // 5 + 4 = 9. The count builds up in the piece itself, which is why it is set back to 0 before
    // the second round.
    std::vector<VyWallPiece*> first;
    elevation.MergeHorizontalPiece(horizontal[0], first);
    elevation.MergeHorizontalPiece(horizontal[1], first);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->mergedCount, 9);

    // Merged within the second list first, then into the first: the bars go along.
    for (VyWallPiece* piece : horizontal)
        piece->mergedCount = 0;
    std::vector<VyWallPiece*> second;
    elevation.MergeHorizontalPiece(horizontal[0], second);
    elevation.MergeHorizontalPiece(horizontal[1], second);
    // The piece now arrives with a merged count of 9. Taking only its own 5 bars at this stage
    // would lose the other group's 4.
    std::vector<VyWallPiece*> merged;
    for (VyWallPiece* piece : second)
        elevation.MergeHorizontalPiece(piece, merged);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->mergedCount, 9);
}

TEST_F(ParapetElevation, EachVerticalBandAndItsSectionShareTheirLabel)
{
    AddVerticalGroup(ZoneMark{-200, 1200});
    AddVerticalGroup(ZoneMark{1000, 1000}, 400);
    ASSERT_TRUE(SetUpParapet());
    // These are the tops of the two bands: -200 + 1200 = 1000 and 1000 + 1000 = 2000. The second
    // band's number, 2, is the one its label V2 shows.
    EXPECT_EQ(elevation.GetBalconyZoneHeights(), std::optional(std::pair(1000, 2000)));
    ASSERT_EQ(elevation.GetPieceBand(*PiecesOf(WallPieceKind::Vertical)[1], {0, 0}, {4000, 0})->second, 2);

    cad.user.Click({10000, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return elevation.Build(cad.link); }));
    const QMap<QString, int> texts = Texts();
    // Once at the band, once at the section strip.
    EXPECT_EQ(texts.value(u"V1"_s), 2);
    EXPECT_EQ(texts.value(u"V2"_s), 2);
    EXPECT_FALSE(texts.contains(u"V3"_s));
    // Each section shows its own group's bars: the lowest strip 11 dots a face at 400, the one above 21.
    std::map<int, int> dotsByRow;
    // A dot is a polyline of three points that ends where it starts. The limit of y < -100 leaves
    // out whatever lies higher up, and rounding y puts the dots of one face into one row.
    for (const UcEnt& dot : Ents({EntKind::LwPolyline})) {
        const bool closes = dot.points.GetCount() == 3 && std::abs(dot.points[0].x - dot.points[2].x) < 1e-3 &&
                            std::abs(dot.points[0].y - dot.points[2].y) < 1e-3;
        if (closes && dot.points[0].y < -100)
            ++dotsByRow[static_cast<int>(std::round(dot.points[0].y))];
    }
    // The map runs from the lowest y upwards. Over 4000 a spacing of 400 gives 10 + 1 = 11 dots
    // and one of 200 gives 20 + 1 = 21, with two rows for the two faces of each section.
    std::vector<int> counts;
    for (const auto& [y, count] : dotsByRow)
        counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int>{11, 11, 21, 21}));
    for (const UcEnt& circle : Ents({EntKind::Circle}))
        EXPECT_FALSE(ReadZoneMark(circle).has_value()) << "the sections' copies lose their band";
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"parapet_elevation"_s, {1600, 1200}, 0.03, true));
}

TEST_F(ParapetElevation, AVerticalGroupWithoutItsBandDrawsNothing)
{
    // Setup accepts the group without a band; it is Build that returns false and leaves the
    // drawing as it was.
    AddVerticalGroup(std::nullopt);
    ASSERT_TRUE(SetUpParapet());
    const int before = Ents({EntKind::Any}).GetCount();
    EXPECT_FALSE(cad.FromCommand([&] { return elevation.Build(cad.link); }));
    EXPECT_EQ(Ents({EntKind::Any}).GetCount(), before);
}

} // namespace
} // namespace kestrane

