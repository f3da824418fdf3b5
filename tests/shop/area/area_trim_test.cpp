/*
 * Checks the steps that trim the bars of an area, from the stored settings to the choice of the
 * side that stays. The settings tests need only a file; the region tests take an area less its
 * covers and ask whether prepared openings meet it. The line test follows one cut: the boundary
 * gives two parallels, a bar's crossings with them give the points, and a pick beside the cut then
 * decides the side.
 */
#include "shop/area/area_trim.h"

#include "geometry/poly_set.h"
#include "records/archive.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(AreaTrimSettings, ComeBackWholeAndADamagedOrForeignFileGivesNothing)
{
    TestBuilding building;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ShopTrim.cfg"_s);
    const AreaTrimSettings defaults = MakeDefaultTrimSettings();
    EXPECT_EQ(defaults.cover, 80);
    // Projection and hook start out as codes, not as lengths in millimetres, so they can't be used
    // in sums as they stand.
    EXPECT_EQ(defaults.projection, kLapLengthCode);
    EXPECT_EQ(defaults.hook, kHookLengthCode);

    const AreaTrimSettings typed{.endMode = shop_opening_end::kProject, .projection = 1200, .hook = 300,
                                 .cover = 60, .virtualLine = 1};
    ASSERT_TRUE(WriteTrimSettings(path, typed));
    // Reading gives an optional, so this holds only if there is a value and it equals `typed`.
    EXPECT_EQ(ReadTrimSettings(path), typed);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ArchiveWriter foreign;
    foreign.WriteString(u"SHOPRECT_2"_s);
    for (int i = 0; i < 6; ++i)
        foreign.WriteInt(1);
    // One file lacks its last two bytes, the other has readable numbers behind a foreign header.
    // Both give nullopt and not the defaults, so falling back on those is left to the caller.
    for (const QByteArray& damaged : {bytes.left(bytes.size() - 2), foreign.GetBytes()}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_EQ(ReadTrimSettings(path), std::nullopt);
    }
    EXPECT_EQ(ReadTrimSettings(folder.filePath(u"missing.cfg"_s)), std::nullopt);
}

TEST(AreaTrimRegion, ShrinksByTheCoversWhoseSwitchesAreOnAndMeetsInnerAreasInsideOrAcross)
{
    TestBuilding building;
    VyShopRect area;
    area.coverStart = area.coverEnd = area.coverSideFirst = area.coverSideLast = 80;
    area.SetRegionFromAxis({0, 1080}, {5160, 1080}, {2580, 0}, {2580, 2160});
    // Only the switch goes off; coverEnd stays 80 and is not applied.
    area.coverAtEnd = 0;
    const PointList region = GetCoveredRegion(area);
    // Four corners and the first one repeated to close the outline.
    ASSERT_EQ(region.GetCount(), 5);
    EXPECT_NEAR(region[0].x, 80, 1e-6);
    EXPECT_NEAR(region[0].y, 80, 1e-6);
    // No cover at the finish.
    EXPECT_NEAR(region[1].x, 5160, 1e-6);
    EXPECT_NEAR(region[2].y, 2080, 1e-6);

    UcPolySet openings;
    openings.AddPolyline(PointList{{2000, 500}, {3000, 500}, {3000, 1500}, {2000, 1500}, {2000, 500}});
    // Outward by the cover, and counter-clockwise whichever way it was drawn.
    const std::vector<PointList> moved = PrepareTrimOpenings(openings, {.cover = 80});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0][0].x, 1920, 1e-6);
    EXPECT_NEAR(moved[0][0].y, 420, 1e-6);
    // With kProject the outline stays as drawn: its first corner is still at 2000, not 1920,
    // though the cover is again 80.
    const std::vector<PointList> drawn =
        PrepareTrimOpenings(openings, {.endMode = shop_opening_end::kProject, .cover = 80});
    EXPECT_NEAR(drawn[0][0].x, 2000, 1e-6);

    struct Case {
        PointList opening;
        bool meets;
    };
    // The region spans 80 to 5160 by 80 to 2080. The first opening lies wholly inside it, the
    // second crosses its right edge, the third encloses it and the fourth starts beyond it at
    // 7000. The first and third share no crossing edge with the region, so a test of crossings
    // alone would miss them.
    for (const Case& c : {Case{moved[0], true},
                          Case{PointList{{4000, -500}, {6000, -500}, {6000, 500}, {4000, 500}, {4000, -500}}, true},
                          Case{PointList{{-1000, -1000}, {9000, -1000}, {9000, 3000}, {-1000, 3000}, {-1000, -1000}}, true},
                          Case{PointList{{7000, 0}, {8000, 0}, {8000, 1000}, {7000, 1000}, {7000, 0}}, false}})
        EXPECT_EQ(MeetsTrimOpening(region, std::vector{c.opening}), c.meets) << c.opening[0].x;
}

TEST(AreaTrimLine, TheSideKeptIsAwayFromThePickAndABarMustCrossBothParallelsOnce)
{
    const PointList boundary{{3000, -500}, {3000, 2660}};
    const std::array<PointList, 2> parallels = GetTrimParallels(boundary);
    const std::optional<std::array<UcPoint, 2>> at = FindTrimCrossings(PointList{{80, 1080}, {5080, 1080}}, parallels);
    ASSERT_TRUE(at);
    EXPECT_NEAR(std::abs((*at)[0].x - (*at)[1].x), 50, 1e-6);
    // A bar bent back across the boundary crosses it twice.
    EXPECT_FALSE(FindTrimCrossings(PointList{{80, 1080}, {5080, 1080}, {5080, 1200}, {80, 1200}}, parallels));

    const LineSegment cut{boundary[0], boundary[1]};
    const std::optional<int> right = FindKeptTrimSide(std::vector{(*at)[0]}, cut, {4000, 1000});
    const std::optional<int> left = FindKeptTrimSide(std::vector{(*at)[0]}, cut, {1000, 1000});
    ASSERT_TRUE(right && left);
    // Pins only that picks on opposite sides give different results, not which number belongs to
    // which side.
    EXPECT_NE(*right, *left);
    // The point is in line with the cut but beyond its end, 5000 against 2660, so no side is
    // found.
    EXPECT_FALSE(FindKeptTrimSide(std::vector{UcPoint{3000, 5000}}, cut, {4000, 1000}));

    // A cut of 500 or less is offered whole for the side; one of 600 keeps 200.
    const LineSegment shortCut = GetTrimSideSegment({{0, 0}, {500, 0}});
    EXPECT_NEAR(shortCut.end.x, 500, 1e-6);
    const LineSegment longCut = GetTrimSideSegment({{0, 0}, {600, 0}});
    EXPECT_NEAR(GetDistance(longCut.start, longCut.end), 200, 1e-6);
    // The last two segments are both 300 long. The start at y = 0 shows that the earlier one wins
    // a tie; the later one starts at y = 300.
    EXPECT_NEAR(GetLongestSegment(PointList{{0, 0}, {100, 0}, {100, 300}, {400, 300}}).start.y, 0, 1e-6);
}

} // namespace
} // namespace kestrane
