#include "shop/area/mat_rect.h"
#include "shop/area/sump_pit_shape.h"

#include "rebar/shape_codes.h"
#include "shop/area/area_records.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kCover = 80;
constexpr int kDepth = 600;

/// The bars of one drawn tag: its set count, and each item's shape and segments.
struct TagBars {
    int sets = 0;
    std::vector<int> shapes;
    std::vector<std::vector<int>> segments;
    bool areaGroup = false;
};

std::vector<TagBars> ReadTags(const UcEntList& list)
{
    std::vector<TagBars> tags;
    for (const UcEnt* ent : list.CollectByType(EntKind::Insert)) {
        UcMRebarTag tag;
        if (!tag.ReadFromEntity(*ent))
            continue;
        TagBars bars{.sets = tag.GetSetCount(), .areaGroup = GetTagGroupCode(*ent) == TagGroup::Area};
        for (const UcRebar& bar : tag.bars.bars) {
            bars.shapes.push_back(bar.shapeCode);
            bars.segments.emplace_back(bar.segments.begin(), bar.segments.end());
        }
        tags.push_back(bars);
    }
    return tags;
}

int CountAreaGroups(const std::vector<TagBars>& tags)
{
    return static_cast<int>(std::ranges::count_if(tags, [](const TagBars& t) { return t.areaGroup; }));
}

/// A mat from the origin to (6000, 2160) laid along x, its ends all end lines, with a pit whose left edge
/// runs from y 500 to 1660 at x 2500 and whose right edge ends at `rightTop` at x 3500. The scan lines at
/// 680 to 1480 cross the pit.
struct PitMat {
    explicit PitMat(double rightTop = 1660)
    {
        area.SetMemberKindCode(1);
        area.boundary.AddPolyline(PointList{{0, 0}, {6000, 0}, {6000, 2160}, {0, 2160}, {0, 0}});
        area.boundary.AddPolyline(
            PointList{{2500, 500}, {3500, 500}, {3500, rightTop}, {2500, 1660}, {2500, 500}});
        area.axisStart = {0, 0};
        area.axisEnd = {1000, 0};
        area.UpdateEndLengths(true);
        area.UpdateMatEndLengths();
        area.coverStart = area.coverEnd = area.coverSideFirst = area.coverSideLast = kCover;
        area.faceLengths.endLineCover = kCover;
        area.SetAllFaces(MatFaceKind::EndLine);
        area.openingsOn = 1;
        area.openingEndMode = shop_opening_end::kSumpPit;
        area.sumpLength = kDepth;
    }

    TestBuilding building;
    VyShopMatRect area;
};

TEST(SumpPitJoin, FacingPiecesBecomeOneBarDownAcrossAndUpThePit)
{
    // Each side runs 2340 between the covers: a first piece of 2000 (2340 down to the module of 500)
    // and a last piece of 2340 - 2000 + 815 = 1155 at the pit. The pit is 3580 - 2420 = 1160 wide
    // between the bar ends, so t + h + w + h + e = 1155 + 600 + 1160 + 600 + 1155 = 4670, rounded up
    // on the module; the equal sides let the second take up the rest.
    struct Case {
        int module;
        int last;
    };
    for (const Case& c : {Case{100, 1185}, Case{500, 1485}}) {
        PitMat mat;
        mat.area.shortModule = c.module;
        mat.area.Draw(1);
        const std::vector<TagBars> tags = ReadTags(mat.area.bars.maker);
        // The rows above and below the pit stay as they were drawn; both pit groups are gone.
        EXPECT_EQ(CountAreaGroups(tags), 2) << c.module;
        int remaining = 0;
        int joined = 0;
        for (const TagBars& tag : tags) {
            if (tag.areaGroup)
                continue;
            ASSERT_EQ(tag.shapes.size(), 1u);
            EXPECT_EQ(tag.sets, 5) << c.module;
            if (tag.shapes[0] == u"G5001"_shape) {
                ++joined;
                EXPECT_EQ(tag.segments[0], (std::vector<int>{1155, kDepth, 1160, kDepth, c.last})) << c.module;
            } else {
                // The first pieces of both sides keep a tag of their own.
                ++remaining;
                EXPECT_EQ(tag.segments[0], std::vector<int>{2000}) << c.module;
            }
        }
        EXPECT_EQ(joined, 1) << c.module;
        EXPECT_EQ(remaining, 2) << c.module;
    }
}

TEST(SumpPitJoin, BentOuterEndsAtDevelopmentFacesGiveTheLeggedShapes)
{
    // The outer ends run 627 past the faces, so each side is 627 + 2420 = 3047 long between its ends,
    // 3050 to the nearest 10; the ends at the pit take the main-bar hook of 260, which the pit replaces.
    struct Case {
        int endType;
        int shape;
        std::vector<int> segments;
        /// The far piece of the side that is split again, which keeps a tag of its own.
        std::vector<std::vector<int>> remaining;
    };
    for (const Case& c : {
             Case{shop_end::kU, u"G5039"_shape, {260, 3050, kDepth, 1160, kDepth, 3050, 260}, {}},
             // The second side is split at 3000 and its piece at the pit takes up the module:
             // 3050 + 600 + 1160 + 600 + 260 with 3047 - 3000 + 815 rounded up to 900 comes to 6600.
             Case{shop_end::kStartBent, u"G5043"_shape, {260, 3050, kDepth, 1160, kDepth, 930}, {{3000}}},
             Case{shop_end::kFinishBent, u"G5043"_shape, {260, 3050, kDepth, 1160, kDepth, 930}, {{3000}}},
         }) {
        PitMat mat;
        mat.area.SetAllFaces(MatFaceKind::Development);
        mat.area.endType = c.endType;
        mat.area.Draw(1);
        const std::vector<TagBars> tags = ReadTags(mat.area.bars.maker);
        EXPECT_EQ(CountAreaGroups(tags), 2) << c.endType;
        std::vector<std::vector<int>> joined;
        std::vector<std::vector<int>> remaining;
        for (const TagBars& tag : tags) {
            if (tag.areaGroup)
                continue;
            ASSERT_EQ(tag.shapes.size(), 1u) << c.endType;
            EXPECT_EQ(tag.sets, 5) << c.endType;
            (tag.shapes[0] == c.shape ? joined : remaining).push_back(tag.segments[0]);
        }
        ASSERT_EQ(joined.size(), 1u) << c.endType;
        EXPECT_EQ(joined[0], c.segments) << c.endType;
        EXPECT_EQ(remaining, c.remaining) << c.endType;
    }
}

TEST(SumpPitJoin, GroupsThatDoNotFaceEachOtherAlongOneLineStayAsDrawn)
{
    // The right edge reaching only to 1260: the rows right of the pit lie about another line than the
    // five on its left.
    PitMat askew(1260);
    askew.area.Draw(1);
    const std::vector<TagBars> drawn = ReadTags(askew.area.bars.maker);
    EXPECT_EQ(CountAreaGroups(drawn), static_cast<int>(drawn.size()));

    // Outside sump-pit mode nothing is joined either.
    PitMat covered;
    covered.area.openingEndMode = shop_opening_end::kCover;
    covered.area.Draw(1);
    const std::vector<TagBars> tags = ReadTags(covered.area.bars.maker);
    EXPECT_EQ(CountAreaGroups(tags), 4);
    EXPECT_EQ(static_cast<int>(tags.size()), 4);
}

TEST(SumpPitPieces, AFaceAlongThePitAddsAPieceBackFromItByItsLength)
{
    // A pit at the top edge: the scan line at 2080 reaches its left edge 80 below the top face.
    constexpr int kTopFace = 2;
    struct Case {
        MatFaceKind top;
        bool piece;
    };
    for (const Case& c : {Case{MatFaceKind::Development, true}, Case{MatFaceKind::EndLine, false}}) {
        PitMat mat;
        VyShopMatRect& area = mat.area;
        area.boundary[1] = PointList{{2500, 1500}, {3500, 1500}, {3500, 2160}, {2500, 2160}, {2500, 1500}};
        area.AssignSegment(kTopFace, c.top);
        area.guideLines = UcPolySet();
        UcPoint start{80, 2080, 0};
        UcPoint end{2500, 2080, 0};
        ASSERT_TRUE(area.AdjustSpanEnds(start, end));
        EXPECT_EQ(end.z, GetOpeningEndMark(shop_opening_end::kSumpPit));
        ASSERT_EQ(area.guideLines.GetCount(), c.piece ? 1 : 0);
        if (!c.piece)
            continue;
        const PointList& piece = area.guideLines[0];
        ASSERT_EQ(piece.GetCount(), 2);
        EXPECT_NEAR(piece[0].x, 2500 - area.faceLengths.development, 1e-6);
        EXPECT_EQ(piece[0].z, 0);
        EXPECT_NEAR(piece[1].x, 2500 - kCover, 1e-6);
        EXPECT_EQ(piece[1].z, GetOpeningEndMark(shop_opening_end::kSumpPit));
    }

    // A pit inside the mat meets no face.
    PitMat inside;
    inside.area.SetAllFaces(MatFaceKind::Development);
    UcPoint start{80, 1080, 0};
    UcPoint end{2500, 1080, 0};
    inside.area.AdjustSpanEnds(start, end);
    EXPECT_EQ(inside.area.guideLines.GetCount(), 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(SumpPitShapes, EachCaseGivesItsShapeAndSegments)
{
    struct Case {
        const char* what;
        PitCase pitCase;
        PitJoin join;
        int shape;
        std::vector<int> segments;
        bool clearLegCode;
    };
    // A pit 600 deep and 1160 wide; pieces of 2343 and 2347, or legs of 260 and 250 beside 2340 and 2300.
    const PitJoin plain{.x = {0, 2343}, .y = {0, 2347}, .h = 600, .w = 1160, .m = 100, .lenA = 2340, .lenB = 2340};
    PitJoin bent = plain;
    bent.x = {260, 2340};
    bent.y = {250, 2300};
    PitJoin startBent = bent;
    startBent.y.B = 2347;
    startBent.startBent = true;
    PitJoin endBent = bent;
    endBent.x.B = 2343;
    endBent.endBent = true;
    PitJoin both = bent;
    both.startBent = both.endBent = true;
    // Several pieces on one side: its last piece of 1155 takes up the module.
    PitJoin severalFirst = endBent;
    severalFirst.x = {0, 1155};
    PitJoin severalFirstStraight = severalFirst;
    severalFirstStraight.endBent = false;
    PitJoin severalSecond = startBent;
    severalSecond.y = {0, 1155};
    PitJoin severalSecondStraight = severalSecond;
    severalSecondStraight.startBent = false;
    // The longer first side takes up a module of 500, but no more than its own length.
    const PitJoin capped{.x = {0, 2000}, .y = {0, 300}, .h = 600, .w = 1160, .m = 500, .lenA = 2100, .lenB = 1000};

    for (const Case& c : {
             // Rounded to the nearest 10, a tie down.
             Case{"straight", PitCase::SingleBars, plain, u"G5001"_shape, {2340, 600, 1160, 600, 2350}, true},
             Case{"both legs", PitCase::SingleBars, both, u"G5039"_shape, {260, 2340, 600, 1160, 600, 2300, 250}, false},
             Case{"start leg", PitCase::SingleBars, startBent, u"G5043"_shape, {260, 2340, 600, 1160, 600, 2350}, false},
             Case{"end leg", PitCase::SingleBars, endBent, u"G5043"_shape, {250, 2300, 600, 1160, 600, 2340}, false},
             // 1155 + 4910 = 6065 up to 6100; 1155 + 4660 = 5815 up to 5900.
             Case{"first several", PitCase::SeveralFirst, severalFirst, u"G5043"_shape, {250, 2300, 600, 1160, 600, 1190}, false},
             Case{"first several, straight", PitCase::SeveralFirst, severalFirstStraight, u"G5001"_shape,
                  {2300, 600, 1160, 600, 1240}, false},
             // 4960 + 1155 = 6115 up to 6200; 4700 + 1155 = 5855 up to 5900.
             Case{"second several", PitCase::SeveralSecond, severalSecond, u"G5043"_shape, {260, 2340, 600, 1160, 600, 1240}, false},
             Case{"second several, straight", PitCase::SeveralSecond, severalSecondStraight, u"G5001"_shape,
                  {2340, 600, 1160, 600, 1200}, true},
             // 4660 up to 5000 asks 2340 of the first side, which is 2100 long.
             Case{"capped", PitCase::SeveralBoth, capped, u"G5001"_shape, {2100, 600, 1160, 600, 300}, false},
         }) {
        const JoinedShape shape = GetJoinedPitShape(c.pitCase, c.join);
        EXPECT_EQ(shape.shapeCode, c.shape) << c.what;
        EXPECT_EQ(shape.segments, c.segments) << c.what;
        EXPECT_EQ(shape.clearLegCode, c.clearLegCode) << c.what;
    }

    EXPECT_EQ(GetPitCase(2, 2, 1, 1), PitCase::SeveralFirst);
    EXPECT_EQ(GetPitCase(1, 1, 2, 2), PitCase::SeveralSecond);
    EXPECT_EQ(GetPitCase(2, 1, 1, 1), std::nullopt);
}

} // namespace
} // namespace kestrane
