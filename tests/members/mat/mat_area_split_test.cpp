// Splitting a run of a rebar area's edges, and the column-strip scan over drawn strip edges and columns.
#include "members/mat/column_strip_scan.h"
#include "members/mat/rb_shop_poly.h"
#include "records/ent_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

PointList Box(double x0, double y0, double x1, double y1)
{
    // The corners run counterclockwise from the lower left, and the first is repeated to close the
    // outline, so a box has five points.
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
}

/// A closed outline of `count` vertices round the origin.
PointList Ring(int count)
{
    PointList points;
    for (int i = 0; i <= count; ++i) {
        // The remainder gives the closing point angle 0 again, so it equals the first point
        // exactly. With the full 2 pi, the rounding of the sine would leave the outline slightly
        // open.
        const double angle = 2 * std::numbers::pi * (i % count) / count;
        points.Add({10000 * std::cos(angle), 10000 * std::sin(angle), 0});
    }
    return points;
}

std::vector<std::pair<int, int>> Edges(const EndFaceRangeList& list)
{
    std::vector<std::pair<int, int>> edges;
    for (const EndFaceRange& range : list)
        edges.emplace_back(range.firstVertex, range.lastVertex);
    return edges;
}

RbShopPoly SixSidedArea(std::vector<std::pair<int, int>> ranges)
{
    RbShopPoly area;
    area.outline = XBoundPoly(Ring(6));
    // Each list gets the same ranges, so one range index names the same run of edges in all of
    // them. The tests split by such an index.
    for (EndFaceRangeList& list : area.endFaces) {
        list.RemoveAll();
        for (const auto& [first, last] : ranges)
            list.Add(first, last, static_cast<int>(EndFaceType::EndHook));
    }
    return area;
}

// SplitRange gives the index of the run between the picks, or nullopt with the lists left as they
// were. Splitting range 1 of three at 2 and 4 first closes the other two up to indices 0 and 1, so
// the new run stands at 2, followed by 1 to 2 and 4 to 5.
TEST(RebarAreaSplit, TheRunBetweenThePicksComesFirstThenWhatIsLeftOfTheRange)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> ranges;
        int range;
        int a;
        int b;
        std::optional<int> middle;
        std::vector<std::pair<int, int>> after;
    };
    const std::vector<Case> cases{
        {"the whole outline, its rest joined across the first vertex", {{0, 6}}, 0, 2, 5, 0, {{2, 5}, {5, 2}}},
        {"the whole outline, forward from the first pick", {{0, 6}}, 0, 5, 2, 0, {{5, 2}, {2, 5}}},
        {"a shorter run, picked the other way round", {{0, 1}, {1, 5}, {5, 0}}, 1, 4, 2, 2,
         {{0, 1}, {5, 0}, {2, 4}, {1, 2}, {4, 5}}},
        {"from the first vertex", {{0, 6}}, 0, 0, 3, 0, {{0, 3}, {3, 6}}},
        {"inside a shorter run, after the others", {{0, 1}, {1, 5}, {5, 0}}, 1, 2, 4, 2,
         {{0, 1}, {5, 0}, {2, 4}, {1, 2}, {4, 5}}},
        {"a vertex off the run", {{0, 1}, {1, 5}, {5, 0}}, 1, 0, 3, std::nullopt, {{0, 1}, {1, 5}, {5, 0}}},
        {"one vertex twice on the whole outline", {{0, 6}}, 0, 3, 3, 0, {{3, 3}}},
        {"one vertex twice on a shorter run", {{0, 1}, {1, 5}, {5, 0}}, 1, 3, 3, std::nullopt,
         {{0, 1}, {1, 5}, {5, 0}}},
    };
    for (const Case& each : cases) {
        RbShopPoly area = SixSidedArea(each.ranges);
        EXPECT_EQ(area.SplitRange(each.range, each.a, each.b), each.middle) << each.what;
        // One call has to split all the lists alike. If one were left behind, the same index would
        // mean different edges in different lists.
        for (const EndFaceRangeList& list : area.endFaces)
            EXPECT_EQ(Edges(list), each.after) << each.what;
    }
}

TEST(RebarAreaSplit, EveryPieceKeepsItsOwnListsValuesOfTheRange)
{
    RbShopPoly area = SixSidedArea({{0, 1}, {1, 5}, {5, 0}});
    // Bottom and top get different values on the range about to be split, so a piece that took its
    // values from the wrong list would show.
    area.Bottom()[1].SetType(static_cast<int>(EndFaceType::EndHook));
    area.Bottom()[1].l1 = 400;
    area.Bottom()[1].lf = 50;
    area.Top()[1].SetType(static_cast<int>(EndFaceType::NeckAnchor));
    area.Top()[1].l1 = 300;
    area.Top()[1].l2 = 1200;
    area.Top()[1].lf = 80;
    // The split must pass over a list that has no range at this index, and must not put pieces
    // into it.
    area.TopOut().RemoveAll();
    ASSERT_EQ(area.SplitRange(1, 2, 4), 2);
    // The ranges 0 to 1 and 5 to 0 have moved to indices 0 and 1, so the pieces of the split range
    // are 2, 3 and 4.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(area.Bottom()[i].l1, 400) << "bottom piece " << i;
        EXPECT_EQ(area.Bottom()[i].lf, 50) << "bottom piece " << i;
        EXPECT_EQ(area.Top()[i].endType, static_cast<int>(EndFaceType::NeckAnchor)) << "top piece " << i;
        EXPECT_EQ(area.Top()[i].l1, 300) << "top piece " << i;
        EXPECT_EQ(area.Top()[i].l2, 1200) << "top piece " << i;
        EXPECT_EQ(area.Top()[i].lf, 80) << "top piece " << i;
    }
    EXPECT_TRUE(area.TopOut().IsEmpty()) << "an empty list stays empty";
}

TEST(RebarAreaSplit, ARunMovedToStartAtOneOfItsVerticesStillRunsRoundTheWholeOutline)
{
    RbShopPoly area = SixSidedArea({{0, 6}});
    // Equal picks turn 0 to 6 into 3 to 3. A range whose two ends are the same vertex stands for
    // the whole outline, not for an empty run.
    ASSERT_EQ(area.SplitRange(0, 3, 3), 0);
    const PointList run = area.GetRangeVertices(0);
    // Six edges need seven points, because vertex 3 comes both first and last.
    ASSERT_EQ(run.GetCount(), 7) << "its six edges";
    EXPECT_EQ(run[0], area.outline.points[3]);
    EXPECT_EQ(run[6], area.outline.points[3]);
}

/// MAT1's area, 12000 x 8400, with its bars along x and y.
struct StripSite {
    RbShopPoly area;
    UcEntList drawing;
    ColumnStripScan scan;

    StripSite()
    {
        area.outline = XBoundPoly(Box(0, 0, 12000, 8400));
        area.angleLx = 0;
        area.angleLy = std::numbers::pi / 2;
        scan.stripLayer = u"STRIP"_s;
        scan.columnLayer = u"COL"_s;
        // Strips along y and crossings are off unless a test turns them on. Strips along x keep
        // the scan's default, which the tests below rely on being on.
        scan.makeStripsY = false;
        scan.makeCrossings = false;
        scan.markX = u"MF2"_s;
    }
    void Draw(const QString& layer, const PointList& points, EntKind kind = EntKind::LwPolyline)
    {
        // The layer is set before the entity is added, because new entities go on the drawing's
        // current layer and the scan picks edges and columns by layer.
        drawing.current.layer = layer;
        // A line takes just the first two points, so an edge with a vertex between its ends has to
        // be drawn as a polyline.
        UcEnt* ent = kind == EntKind::Line ? drawing.AddLine(points[0], points[1], ColumnStripScan::kUsualColor)
                                           : drawing.AddPolyline(points, false, ColumnStripScan::kUsualColor);
        // ASSERT_TRUE works only in a function that returns void. On failure it leaves Draw alone,
        // and the calling test carries on.
        ASSERT_TRUE(ent);
    }
    // Draws three columns, 600 square, centred on the given y. A count below 5 cuts points from
    // the end, so 3 leaves an open shape of three corners that the scan must not take for a
    // column.
    void DrawColumns(double y, int points = 5)
    {
        for (const double x : {3000.0, 6000.0, 9000.0}) {
            PointList column = Box(x - 300, y - 300, x + 300, y + 300);
            while (column.GetCount() > points)
                column.RemoveAt(column.GetCount() - 1);
            Draw(u"COL"_s, column);
        }
    }
};

// The tests reach the site's members directly, while the site can also be built on its own, as the
// table of cases below does.
struct StripScan : testing::Test, StripSite {};

TEST_F(StripScan, TwoEdgesAcrossTheAreaWithColumnsBetweenThemMakeOneStripClosedAlongTheOutline)
{
    Draw(u"STRIP"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
    Draw(u"STRIP"_s, {{0, 5400, 0}, {12000, 5400, 0}}, EntKind::Line);
    DrawColumns(4200);
    // Run returns how many areas it made. The columns reach from y 3900 to 4500, so they lie
    // wholly between the edges at 3000 and 5400.
    ASSERT_EQ(scan.Run(drawing, area), 1);
    const RbShopPoly& strip = *scan.results.front();
    EXPECT_EQ(strip.areaKind, AreaKind::StripX);
    EXPECT_EQ(scan.GetMarkOfArea(strip), u"MF2"_s);
    // The two edges are only lines; the short sides of the strip come from the area's outline at x
    // 0 and 12000.
    EXPECT_TRUE(IsSamePointList(strip.outline.points, Box(0, 3000, 12000, 5400)))
        << strip.outline.points.GetCount();
    for (const EndFaceRangeList& list : strip.endFaces) {
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list[0].endType, static_cast<int>(EndFaceType::Automatic));
    }
}

TEST_F(StripScan, WhatTheScanLooksForDecidesWhatItFinds)
{
    struct Case {
        const char* what;
        std::function<void(StripSite&)> draw;
        int made;
    };
    // Over 12000 the tilt of 0.05 degree lifts the far end by about 10.5, and the one of 0.2
    // degree by about 41.9. The scan's limit for an edge along x lies between the two angles.
    const double tilt = 5400 + 12000 * std::tan(0.05 * std::numbers::pi / 180);
    const double farTilt = 5400 + 12000 * std::tan(0.2 * std::numbers::pi / 180);
    const std::vector<Case> cases{
        {"an edge 0.05 degree off x still runs along x",
         [&](StripSite& s) {
             s.Draw(u"STRIP"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
             s.Draw(u"STRIP"_s, {{0, 5400, 0}, {12000, tilt, 0}}, EntKind::Line);
             s.DrawColumns(4200);
         },
         1},
        {"one 0.2 degree off is a y edge and finds no partner along x",
         [&](StripSite& s) {
             s.Draw(u"STRIP"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
             s.Draw(u"STRIP"_s, {{0, 5400, 0}, {12000, farTilt, 0}}, EntKind::Line);
             s.DrawColumns(4200);
         },
         0},
        {"an edge drawn twice, once reversed, is taken once",
         [](StripSite& s) {
             s.Draw(u"STRIP"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
             s.Draw(u"STRIP"_s, {{12000, 3000, 0}, {0, 3000, 0}}, EntKind::Line);
             // This edge has a middle vertex at x 6000 on its straight run. It must still pair as
             // one edge, or the scan would not make exactly one strip.
             s.Draw(u"STRIP"_s, {{0, 5400, 0}, {6000, 5400, 0}, {12000, 5400, 0}});
             s.DrawColumns(4200);
         },
         1},
        {"columns of three points are no columns",
         [](StripSite& s) {
             s.Draw(u"STRIP"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
             s.Draw(u"STRIP"_s, {{0, 5400, 0}, {12000, 5400, 0}}, EntKind::Line);
             s.DrawColumns(4200, 3);
         },
         0},
        {"edges on another layer are not looked at",
         [](StripSite& s) {
             s.Draw(u"0"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
             s.Draw(u"0"_s, {{0, 5400, 0}, {12000, 5400, 0}}, EntKind::Line);
             s.DrawColumns(4200);
         },
         0},
    };
    for (const Case& each : cases) {
        // Entities pile up in a drawing, so each case needs a site of its own; otherwise the edges
        // and columns of earlier cases would be found again.
        StripSite site;
        each.draw(site);
        EXPECT_EQ(site.scan.Run(site.drawing, site.area), each.made) << each.what;
    }
}

TEST_F(StripScan, CrossingStripsMakeACrossingAreaFirstOrAloneWhenOnlyCrossingsAreAsked)
{
    Draw(u"STRIP"_s, {{0, 3000, 0}, {12000, 3000, 0}}, EntKind::Line);
    Draw(u"STRIP"_s, {{0, 5400, 0}, {12000, 5400, 0}}, EntKind::Line);
    Draw(u"STRIP"_s, {{4800, 0, 0}, {4800, 8400, 0}}, EntKind::Line);
    Draw(u"STRIP"_s, {{7200, 0, 0}, {7200, 8400, 0}}, EntKind::Line);
    // The strips cover y 3000 to 5400 and x 4800 to 7200. This one column at (6000, 4200) lies in
    // both, so it serves the two strips and their crossing.
    Draw(u"COL"_s, Box(5700, 3900, 6300, 4500));
    scan.makeStripsY = true;
    scan.makeCrossings = true;
    // The crossing area comes before the strips that form it, so code reading results by position
    // must not expect the x strip first.
    ASSERT_EQ(scan.Run(drawing, area), 3);
    EXPECT_EQ(scan.results[0]->areaKind, AreaKind::Crossing);
    EXPECT_EQ(scan.results[1]->areaKind, AreaKind::StripX);
    EXPECT_EQ(scan.results[2]->areaKind, AreaKind::StripY);

    // The move carries over the layers and makeCrossings, which stays true. The moved-from scan is
    // not used again.
    ColumnStripScan crossingsOnly = std::move(scan);
    // The results of the first run are dropped, so the area checked below can only come from the
    // second.
    crossingsOnly.results.clear();
    // The strips are still needed to find where they cross, but with both switches off they are
    // not returned as areas.
    crossingsOnly.makeStripsX = crossingsOnly.makeStripsY = false;
    ASSERT_EQ(crossingsOnly.Run(drawing, area), 1);
    EXPECT_EQ(crossingsOnly.results[0]->areaKind, AreaKind::Crossing);
}

} // namespace
} // namespace kestrane
