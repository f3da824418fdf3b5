/*
 * Follows a bar path through its stored form: a chain of small numbered circles whose first one,
 * the marker, carries the kind of path and the number of circles. The writing calls make the
 * chain, SortGroupEntities brings a group's entities into reading order, and ReadLinePath and
 * ReadShopBarPath rebuild the path from them. Further tests weigh the bars of a tagged group and
 * load a group from a drawing, starting at its tag. Readers that refuse a chain are expected to
 * leave the caller's path, index and data as they were.
 */
#include "shop/area/marker_lines.h"

#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/arcs.h"
#include "geometry/curve.h"
#include "rebar/shape_catalogue.h"
#include "records/typed_reader.h"
#include "shop/area/area_records.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"
#include "tags/tag_record.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrane {
namespace {

constexpr double kBulgeTolerance = 1e-6;

// Takes one bulge for each vertex. A bulge belongs to the segment that starts at its vertex, so
// the last one of an open path has no effect and is given as 0.
UcCurve MakePolyline(std::initializer_list<UcPoint> points, std::initializer_list<double> bulges)
{
    UcCurve curve;
    curve.SetVerticesWithBulges(PointList(points), BulgeList(bulges));
    return curve;
}

// An entity without the data gives an empty list, so a comparison fails with a readable message
// instead of reading through an empty optional.
std::vector<int> LineData(const UcEnt& ent)
{
    const std::optional<UcTypedBuffer> data = ent.GetXData(kTagApplication, marker_key::kLineData);
    if (!data)
        return {};
    TypedReader reader(*data);
    std::vector<int> values;
    while (reader.GetItemsLeft() > 0)
        values.push_back(reader.ReadInt());
    return values;
}

struct MarkerCase {
    // Becomes the end of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    UcCurve path;
    int circles;
    ShopPathKind kind;
    /// The bulges that the path reads back with, one for each vertex.
    std::vector<double> bulges;
};

class MarkerLineRoundTrip : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerLineRoundTrip, WritesItsCirclesAndReadsBackTheSamePath)
{
    const MarkerCase& c = GetParam();
    QoEntMake maker;
    const UcEnt* first = WriteLinePath(maker, c.path, {kGradeSD400, 16}, MarkerPath::First);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(maker.GetCount(), c.circles);
    // The marker's record is the kind, the number of circles and a 0. The tests further down forge
    // records of this layout.
    EXPECT_EQ(LineData(*first), (std::vector<int>{static_cast<int>(c.kind), c.circles, 0}));
    for (int i = 0; i < maker.GetCount(); ++i) {
        EXPECT_EQ(maker[i].kind, EntKind::Circle);
        EXPECT_NEAR(ReadCircle(maker[i])->radius, kMarkerCircleRadius, 1e-9);
        EXPECT_EQ(maker[i].GetXDataInt(kTagApplication, marker_key::kFirstPath), i);
    }

    VyShopLineData data;
    // None is no failure here: the marker names no shop kind, yet the path is read in full, as the
    // checks below show.
    EXPECT_EQ(ReadShopBarPath(maker, data, false), TagGroup::None);
    // `marker` points at the entity in the list that was read, so it is valid only as long as that
    // list is.
    EXPECT_EQ(data.marker, &maker[0]);
    EXPECT_EQ(data.pathKind, c.kind);
    // An arc is compared with its own three vertices; the other kinds are compared with their
    // outline at offset 0.
    const PointList expected = c.path.IsArc() ? c.path.vertices : c.path.ToOffsetPoints(0);
    ASSERT_EQ(data.points1.GetCount(), static_cast<int>(c.bulges.size()));
    for (int i = 0; i < data.points1.GetCount(); ++i) {
        EXPECT_NEAR(data.points1[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(data.points1[i].y, expected[i].y, 1e-6) << i;
        // z is no height here: it carries the bulge of the point. For an arc it is held by the
        // middle one of the three points.
        EXPECT_NEAR(data.points1[i].z, c.bulges[static_cast<std::size_t>(i)], kBulgeTolerance) << i;
    }
}

// A polyline has a circle for each vertex and one more for each segment: 4 vertices and 3 segments
// make 7, 3 and 2 make 5. A bulge is the tangent of a quarter of the arc's angle, so 1 is a half
// circle, 0.5 about 106 degrees and 1.5 about 225.
INSTANTIATE_TEST_SUITE_P(
    Paths, MarkerLineRoundTrip,
    testing::Values(MarkerCase{"ThreeStraightSegments",
                               MakePolyline({{0, 0}, {1000, 0}, {1000, 500}, {2000, 500}}, {0, 0, 0, 0}),
                               7,
                               ShopPathKind::Polyline,
                               {0, 0, 0, 0}},
                    MarkerCase{"AnArcSegment",
                               MakePolyline({{0, 0}, {1000, 0}, {2000, 0}}, {0, 0.5, 0}),
                               5,
                               ShopPathKind::Polyline,
                               {0, 0.5, 0}},
                    // More than a half circle is marked, and read, as a straight segment.
                    MarkerCase{"AnArcOfMoreThanAHalfCircle",
                               MakePolyline({{0, 0}, {1000, 0}, {2000, 0}}, {0, 1.5, 0}),
                               5,
                               ShopPathKind::Polyline,
                               {0, 0, 0}},
                    MarkerCase{
                        "AnArc", UcCurve::Arc({0, 0}, {1000, 0}, 0.4), 3, ShopPathKind::Arc, {0, 0.4, 0}},
                    MarkerCase{"ALine", UcCurve({0, 0}, {3000, 1000}), 2, ShopPathKind::Line, {0, 0}}),
    [](const testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

/// A circle of the chain `key`, numbered.
UcEnt& AddNumbered(UcEntList& list, const UcPoint& at, const QString& key, int number)
{
    UcEnt* circle = list.AddCircle(at, kMarkerCircleRadius);
    circle->SetXDataInt(kTagApplication, key, number);
    return *circle;
}

TEST(SortGroupEntities, PutsTheFirstChainInOrderThenTheSecondThenTheRest)
{
    UcEntList list;
    list.AddLine({0, 0}, {10, 0});
    AddNumbered(list, {2, 0}, marker_key::kFirstPath, 2);
    AddNumbered(list, {9, 9}, marker_key::kSecondPath, 0);
    AddNumbered(list, {0, 0}, marker_key::kFirstPath, 0);
    list.AddText(u"T"_qs, {5, 5}, 100, 0, 0, u"standard"_qs);
    AddNumbered(list, {1, 0}, marker_key::kFirstPath, 1);

    // The numbers decide the order within a chain, not the order of adding, which was 2, 0, 1 for
    // the first path. The line and the text have no number and come last, still in the order they
    // were added.
    SortGroupEntities(list, false);
    ASSERT_EQ(list.GetCount(), 6);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list[i].GetXDataInt(kTagApplication, marker_key::kFirstPath), i);
    EXPECT_EQ(list[3].GetXDataInt(kTagApplication, marker_key::kSecondPath), 0);
    EXPECT_EQ(list[4].kind, EntKind::Line);
    EXPECT_EQ(list[5].kind, EntKind::Text);
}

TEST(SortGroupEntities, OrdersTheFourCornersOfAnOlderGroupByTheirData)
{
    UcEntList list;
    list.AddLine({0, 0}, {10, 0});
    list.AddCircle({0, 1000}, kMarkerCircleRadius);
    UcEnt* m = list.AddCircle({1000, 1000}, kMarkerCircleRadius);
    m->SetXDataInt(kTagApplication, u"ONE"_qs, 1);
    list.AddCircle({1000, 0}, kMarkerCircleRadius);
    UcEnt* a = list.AddCircle({0, 0}, kMarkerCircleRadius);
    a->SetXDataInt(kTagApplication, u"ONE"_qs, 1);
    a->SetXDataInt(kTagApplication, u"TWO"_qs, 2);

    // A carries two items and M one; the other two follow A and M so that A-G does not cross M-H.
    SortGroupEntities(list, true);
    ASSERT_EQ(list.GetCount(), 5);
    const std::array<UcPoint, 4> corners{UcPoint(0, 0), UcPoint(0, 1000), UcPoint(1000, 1000),
                                         UcPoint(1000, 0)};
    // A and M are opposite corners here, so neither way of pairing the other two crosses. The one
    // added first, at (0, 1000), takes the second place.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(IsSamePoint(list[i].points[0], corners[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(list[4].kind, EntKind::Line);
}

// Gives the two circles of a straight path, the first with the line data, in a list that outlives
// the local maker.
UcEntList WriteLine(const UcPoint& a, const UcPoint& b)
{
    QoEntMake maker;
    WriteLinePathLine(maker, a, b, {kGradeSD400, 16}, MarkerPath::First);
    UcEntList list;
    list.TakeAll(maker);
    return list;
}

TEST(ReadLinePath, APolylineStoppedAfterTwoCirclesIsAStraightLine)
{
    UcEntList list = WriteLine({0, 0}, {5000, 0});
    UcTypedBuffer longer;
    // Claims a polyline of five circles where only two were drawn. The three entities added below
    // bring the list to five, so that the claimed number fits into it.
    longer.Write(static_cast<int>(ShopPathKind::Polyline), 5, 0);
    list[0].SetXData(kTagApplication, marker_key::kLineData, longer);
    list.AddPolyline(PointList{{0, 0}, {1, 1}});
    list.AddText(u"A"_qs, {0, 0}, 100, 0, 0, u"standard"_qs);
    list.AddText(u"B"_qs, {0, 0}, 100, 0, 0, u"standard"_qs);

    UcCurve path;
    int index = 0;
    EXPECT_EQ(ReadLinePath(list, path, index), &list[0]);
    // The index moves on by the claimed five, not by the two circles found.
    EXPECT_EQ(index, 5);
    EXPECT_TRUE(path.IsLine());
    EXPECT_TRUE(IsSamePoint(path.end, {5000, 0}));
}

TEST(ReadLinePath, RefusesAChainThatIsBrokenOrTooLongAndKeepsItsPlace)
{
    UcEntList cut = WriteLine({0, 0}, {5000, 0});
    // One circle is left while the marker still claims two.
    cut.RemoveAt(1);
    UcEntList broken = WriteLine({0, 0}, {5000, 0});
    // The text parts the two circles: the list is long enough for the claim, but its second entity
    // is no circle.
    broken.InsertAt(1, *broken.AddText(u"A"_qs, {0, 0}, 100, 0, 0, u"standard"_qs));
    UcEntList unmarked = WriteLine({0, 0}, {5000, 0});
    unmarked[0].RemoveXData(kTagApplication, marker_key::kLineData);
    for (UcEntList* list : {&cut, &broken, &unmarked}) {
        // Points that no chain here contains, so a path touched by a refused read would show.
        UcCurve path({7, 7}, {8, 8});
        int index = 0;
        EXPECT_EQ(ReadLinePath(*list, path, index), nullptr);
        EXPECT_EQ(index, 0);
        EXPECT_TRUE(IsSamePoint(path.start, {7, 7}));
    }
}

// A damaged drawing's second marker may claim as many circles as an int holds; counted on from the first
// path's circles, that must not run past the int.
TEST(ReadLinePath, AMarkerClaimingMoreCirclesThanAnIntHoldsAfterTheFirstPathReadsNothing)
{
    UcEntList list = WriteLine({0, 0}, {5000, 0});
    UcEntList second = WriteLine({0, 1000}, {5000, 1000});
    UcTypedBuffer claimed;
    claimed.Write(static_cast<int>(ShopPathKind::Line), std::numeric_limits<int>::max(), 0);
    second[0].SetXData(kTagApplication, marker_key::kLineData, claimed);
    list.Append(second);

    UcCurve path;
    // The second marker stands behind the two circles of the first path. Adding its claim, 2 +
    // 2147483647, would overflow a 32-bit int, which is undefined for signed numbers.
    int index = 2;
    EXPECT_EQ(ReadLinePath(list, path, index), nullptr);
    EXPECT_EQ(index, 2);
}

TEST(ReadShopBarPath, NamesTheShopKindOfItsMarker)
{
    UcEntList area = WriteLine({0, 0}, {5000, 0});
    // An empty record is enough: its presence under the key names the kind, not what it holds.
    area[0].SetXData(kTagApplication, area_key::kShopRect, UcTypedBuffer());
    VyShopLineData data;
    EXPECT_EQ(ReadShopBarPath(area, data, false), TagGroup::Area);

    UcEntList spot = WriteLine({0, 0}, {5000, 0});
    spot[0].SetXDataInt(kTagApplication, u"WallHBar"_qs, 1);
    EXPECT_EQ(ReadShopBarPath(spot, data, false), TagGroup::WallHorizontal);

    UcEntList unknown = WriteLine({0, 0}, {5000, 0});
    VyShopLineData read;
    EXPECT_EQ(ReadShopBarPath(unknown, read, false), TagGroup::None);
    // A marker of no known kind still yields its two points.
    EXPECT_EQ(read.points1.GetCount(), 2);
}

TEST(ReadShopBarPath, ReadsBothPathsOrLeavesTheDataAsItWas)
{
    QoEntMake maker;
    // The second path is written first on purpose: the paths are told apart by the key on their
    // circles and not by their place in the list.
    WriteLinePathLine(maker, {0, 0}, {5000, 0}, {kGradeSD400, 16}, MarkerPath::Second);
    WriteLinePathLine(maker, {0, 1000}, {5000, 1000}, {kGradeSD400, 16}, MarkerPath::First);
    EXPECT_TRUE(HasLine2Marker(maker));
    VyShopLineData data;
    ReadShopBarPath(maker, data, true);
    ASSERT_EQ(data.points2.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(data.points1[0], {0, 1000}));
    EXPECT_TRUE(IsSamePoint(data.points2[1], {5000, 0}));

    UcEntList single = WriteLine({0, 0}, {5000, 0});
    EXPECT_FALSE(HasLine2Marker(single));
    VyShopLineData untouched;
    untouched.points1 = {{1, 1}};
    // With both paths asked for, a group that has one gives nothing at all. The result is None, as
    // for a path whose marker names no kind; the null marker tells the two apart.
    EXPECT_EQ(ReadShopBarPath(single, untouched, true), TagGroup::None);
    EXPECT_EQ(untouched.points1.GetCount(), 1);
    EXPECT_EQ(untouched.marker, nullptr);
}

TEST(GetFaces, RebuildsBothPathsByTheirKind)
{
    VyShopLineData data;
    data.pathKind = ShopPathKind::Arc;
    // Start, middle and end of each arc. The first has its centre at (500, 0), hence the radius of
    // 500.
    data.points1 = {{0, 0}, {500, 500}, {1000, 0}};
    data.points2 = {{0, 100}, {500, 600}, {1000, 100}};
    UcCurve first;
    UcCurve second;
    ASSERT_TRUE(GetFaces(data, first, second));
    EXPECT_TRUE(first.IsArc());
    EXPECT_NEAR(first.GetRadius(), 500, 1e-6);
    EXPECT_TRUE(second.IsArc());

    // An empty second path is enough to refuse the pair.
    data.points2.RemoveAll();
    EXPECT_FALSE(GetFaces(data, first, second));
    data.pathKind = static_cast<ShopPathKind>(9);
    EXPECT_FALSE(GetFaces(data, first, second));
}

UcRebar Straight(int length, int count)
{
    UcRebar bar({}, {kGradeSD400, 16}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

/// The tag of `bar`, and the marker line of its path, as one drawn group.
UcEntList MakeGroup(const UcRebar& bar)
{
    UcSRebarTag tag(bar);
    tag.maker.SetScale(100);
    tag.BuildFromPoint({2580, 1500, 0}, 4, -1);
    UcEntList group;
    QoEntMake maker;
    WriteLinePathLine(maker, {0, 1080}, {5160, 1080}, {kGradeSD400, 16}, MarkerPath::First);
    // The record under the area's key makes the first circle the marker of an area, which is why
    // loading this group gives TagGroup::Area.
    UcTypedBuffer record;
    record.WriteInt(kShopRectRecordVersion);
    maker[0].SetXData(kTagApplication, area_key::kShopRect, record);
    group.Append(maker);
    group.Append(tag.maker);
    // Puts the circles and the tag into one group, over the whole list. It is by this group that
    // the path is reached from the tag.
    group.AddGroup(0, kLastIndex, u"DUMMY"_qs);
    return group;
}

TEST(GroupBarWeight, IsTheExactWeightOfTheTaggedBars)
{
    TestBuilding building;
    VyShopLineData data;
    data.ents = MakeGroup(Straight(5000, 11));
    // D16 weighs 1.56 kg/m: 11 bars of 5 m.
    EXPECT_NEAR(GetGroupBarWeight(data), 1.56 * 5 * 11, 1e-6);
    EXPECT_FALSE(ShopGroupWeightDiffers(data, MakeGroup(Straight(5000, 11))));
    // One bar more makes 93.6 kg against 85.8, which counts as a difference.
    EXPECT_TRUE(ShopGroupWeightDiffers(data, MakeGroup(Straight(5000, 12))));
}

TEST(LoadShopBarPath, ReadsTheGroupOfADrawnTagAndItsPath)
{
    test::TestCad cad;
    TestBuilding building;
    // A failed ASSERT leaves only the lambda, so the test itself would go on to the checks below.
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, MakeGroup(Straight(5000, 11)))); });
    const std::optional<UcEntList> tags = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                 {.application = kTagApplication, .onlyWithXData = true});
    });
    ASSERT_TRUE(tags);
    const UcEnt* found = nullptr;
    for (const UcEnt& ent : *tags) {
        // The query returns every insert that has data of this application, so the rebar tag has
        // to be picked out. `found` points into `tags`, which must therefore stay alive.
        if (GetRebarTagKind(ent) != TagKind::None)
            found = &ent;
    }
    ASSERT_NE(found, nullptr) << tags->GetCount();
    const UcEnt& tag = *found;
    ASSERT_FALSE(tag.firstRelated.IsNone());

    VyShopLineData data;
    EXPECT_EQ(cad.FromCommand([&] { return LoadShopBarPath(cad.link, tag, data, false); }), TagGroup::Area);
    EXPECT_EQ(data.pathKind, ShopPathKind::Line);
    ASSERT_EQ(data.points1.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(data.points1[1], {5160, 1080}));
    ASSERT_NE(data.marker, nullptr);
    EXPECT_TRUE(HasShopRectData(data.marker));

    // A tag outside any group reads nothing.
    UcEnt loose = tag;
    // Clearing the link is the only change to the copy, so the lost group alone explains the empty
    // result.
    loose.firstRelated = {};
    VyShopLineData none;
    EXPECT_EQ(LoadShopBarPath(cad.link, loose, none, false), TagGroup::None);
}

TEST(FetchEntitiesAtMarkers, ReadsNothingWhenTheCountsDiffer)
{
    test::TestCad cad;
    UcEnt marker;
    marker.firstRelated = UcEntId(5);
    const std::array<const UcEnt*, 3> markers{&marker, &marker, &marker};
    std::array<VyShopLineData, 2> groups;
    // Three markers against two places for their groups: the call refuses, and the first group
    // stays empty.
    EXPECT_FALSE(FetchEntitiesAtMarkers(cad.link, markers, groups));
    EXPECT_TRUE(groups[0].ents.IsEmpty());
}

} // namespace
} // namespace kestrane
