// The tag places of a wall's drawings: the keys of the tag dialog's preview, the entries it works on, and
// the tags and shape drawings moved to the places the wall keeps.
#include "members/wall/wall_tag_placement_layout.h"

#include "base/mixed_value.h"
#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_sheet.h"
#include "records/ent_forms.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// A quarter turn in radians. Places in these tests are points whose x and y are an offset and
// whose z is a direction, so this value turns up as a z coordinate.
constexpr double kQuarter = std::numbers::pi / 2;

struct WallTagPlaces : testing::Test {
    WallSite fixture;
    MemberList columns;
    // Declared after the site, so it is destroyed first, while the site that supplied its member
    // still stands. Keep this order when adding fields.
    std::unique_ptr<RbWall> wall;
    /// The middle of the wall's first member.
    const UcPoint middle{2000, 100, 0};

    WallTagPlaces()
    {
        // The strip runs 4000 along x and is 200 thick towards positive y, which puts its middle
        // at 4000 / 2 and 200 / 2. The stored places below are offsets from that point.
        QoWall& member = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        wall = WallSite::MakeRebarOf(member);
    }

    // Adds exactly one entity. The fixed indices in the tests rely on this: a tag added first is
    // entity 0 and a shape after it starts at 1.
    static UcEnt& AddTag(QoEntMake& ents, const UcPoint& at, double rotation = 0)
    {
        return *ents.AddInsert({}, u"TAG"_s, {.point = at, .rotation = rotation});
    }

    /// A shape drawing of one line, grouped with its anchor, which points along x.
    static void AddShape(QoEntMake& ents, const UcPoint& at, int color = kMarkerColor)
    {
        // Taken before anything is added, so the group spans both lines. A shape therefore takes
        // two indices, the anchor first and the 300 long line second; grouping adds no entity.
        // After one tag and two shapes the anchors are at 1 and 3.
        const int first = ents.GetCount();
        ents.AddLine(at, at + UcPoint(0.01, 0, 0), color);
        ents.AddLine(at, at + UcPoint(300, 0, 0), 1);
        ents.AddGroup(first, ents.GetCount() - 1);
    }
};

TEST(WallTagKey, ReadsTheWallEntryAndPartOrNothing)
{
    struct Case {
        QString text;
        bool read;
        MemberId member;
        int index;
        int part;
    };
    // The part may be preceded by spaces, as the second text shows. Each refused text breaks one
    // rule: a member id without its underscore, two fields, four fields, one field, an index that
    // is no number, and an empty part.
    const Case cases[] = {
        {u"123_4:2:999"_s, true, {123, 4}, 2, 999}, {u"123_4: 0: 1"_s, true, {123, 4}, 0, 1},
        {u"1234:2:0"_s, false, {}, 0, 0},           {u"123_4:2"_s, false, {}, 0, 0},
        {u"123_4:2:0:1"_s, false, {}, 0, 0},        {u"123_4"_s, false, {}, 0, 0},
        {u"123_4:x:0"_s, false, {}, 0, 0},          {u"123_4:2:"_s, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<WallTagKey> key = ParseTagEntKey(c.text);
        // Stops at the first text that is read differently than expected. The lines after it may
        // then rely on a key being there exactly when one was expected.
        ASSERT_EQ(key.has_value(), c.read) << c.text.toStdString();
        if (!key)
            continue;
        EXPECT_EQ(key->member, c.member) << c.text.toStdString();
        EXPECT_EQ(key->index, c.index);
        EXPECT_EQ(key->part, c.part);
    }
}

TEST_F(WallTagPlaces, AKeyNamesTheWallByItsFirstMemberAndIsFoundAgain)
{
    UcEnt ent;
    SetTagEntKey(ent, *wall, 2, kTagArrowPart);
    const MemberId id = wall->GetFirstMember()->GetId();
    EXPECT_EQ(FormatTagEntKey(*wall, 2, kTagArrowPart), FormatMemberId(id) + u":2:999"_s);
    std::vector<RbObject*> page{wall.get()};
    // The key holds a member id and no pointer, so the wall can be found again only among the
    // objects the index is built from. An index over no objects answers with a null wall.
    const WallTagWallIndex index(page);
    const WallTagWallIndex::Found found = index.FindWallOfTag(ent);
    EXPECT_EQ(found.wall, wall.get());
    EXPECT_EQ(found.index, 2);
    EXPECT_EQ(found.part, kTagArrowPart);
    EXPECT_EQ(WallTagWallIndex({}).FindWallOfTag(ent).wall, nullptr) << "a wall of no page";
}

TEST_F(WallTagPlaces, ADrawingWithAnotherNumberOfTagsGetsNewEntriesWhereItPutThem)
{
    WallTagPostEntryList entries;
    // Two entries against three tags. Had these places been applied, the first tag would have gone
    // to the wall's middle at x 2000; it stays at 100 because the drawing is taken as it is and
    // the entries are made anew from it.
    entries.AddNew(wall.get(), {0, 0, 0}, 0);
    entries.AddNew(wall.get(), {10, 0, 0}, 0);
    QoEntMake ents;
    for (const double x : {100.0, 200.0, 300.0})
        AddTag(ents, {x, 500, 0});
    PlaceTags(*wall, ents, 0, wall_sheet_kind::kHorizontal, entries);
    const auto made = entries.CollectOf(wall.get());
    ASSERT_EQ(made.size(), 3u);
    // Places are kept relative to the wall's middle: 300 - 2000 gives -1700 and 500 - 100 gives
    // 400. Each new entry also holds a handle for its tag, one here as no shapes were drawn.
    EXPECT_EQ(made[2].points[0], UcPoint(300 - middle.x, 500 - middle.y, 0));
    EXPECT_EQ(made[2].handles.GetCount(), 1);
    EXPECT_EQ(GetTagEntKey(ents[2])->index, 2);
    EXPECT_NEAR(ents[0].points[0].x, 100, 1e-9) << "nothing moved";
}

TEST_F(WallTagPlaces, AStoredLayoutMovesTheTagsTheirShapesAndDrawsTheArrow)
{
    WallTagPostEntryList entries;
    // Point 0 of an entry is the tag itself and the points appended after it are shape anchors in
    // drawing order. Here one anchor is stored for two shapes, so both the stored and the derived
    // case are covered.
    WallTagPostEntry& entry = entries.AddNew(wall.get(), {0, 500, 0}, kQuarter);
    entry.AppendPoint({-300, 800, 0}, kQuarter);
    entry.arrowPoints = {{0, 0, kUnreadArrowZ}, {0, 300, kUnreadArrowZ}, {0, 450, kUnreadArrowZ}};
    QoEntMake ents;
    AddTag(ents, {0, 0, 0});
    AddShape(ents, {50, 0, 0});
    AddShape(ents, {80, 0, 0});
    PlaceTags(*wall, ents, 0, wall_sheet_kind::kHorizontal, entries);

    EXPECT_NEAR(ents[0].points[0].x, middle.x, 1e-9);
    EXPECT_NEAR(ents[0].points[0].y, middle.y + 500, 1e-9);
    EXPECT_NEAR(GetTagPlace(ents[0]).z, kQuarter, 1e-9);
    // The first shape goes to its own stored anchor and turns to its stored direction.
    EXPECT_NEAR(ents[1].points[0].x, middle.x - 300, 1e-9);
    EXPECT_NEAR(ents[1].points[0].y, middle.y + 800, 1e-9);
    // The shape's line ran 300 along x from its anchor. Turned a quarter it runs along y, so its
    // far end is at the stored 800 plus 300.
    EXPECT_NEAR(ents[2].points[1].x, middle.x - 300, 1e-6);
    EXPECT_NEAR(ents[2].points[1].y, middle.y + 1100, 1e-6);
    // The second has no stored anchor: it follows the tag, and the entry learns where it went.
    const WallTagPostEntry& placed = entries.CollectOf(wall.get())[0];
    ASSERT_EQ(placed.points.GetCount(), 3);
    EXPECT_EQ(placed.handles.GetCount(), 3);
    EXPECT_NEAR(placed.points[2].x, 0, 1e-6);
    // Before the move the second anchor stood 80 along x from the tag. The tag turns a quarter and
    // goes to 500, which carries the anchor to 500 + 80 along y and 0 along x.
    EXPECT_NEAR(placed.points[2].y, 580, 1e-6);
    EXPECT_NEAR(placed.points[2].z, kQuarter, 1e-6);
    // Entity 3 is the second shape's anchor. Parts count as the entry's points do, with the tag as
    // 0, so this anchor is part 2.
    EXPECT_EQ(GetTagEntKey(ents[3])->part, 2);

    // The arrow is added after the tags and shapes, so it is the last entity. Of its eight points
    // the one at index 1 is the first stored arrow point, the tip, and the one at index 7 is the
    // last stored point.
    const UcEnt& arrow = *ents.GetLast();
    ASSERT_EQ(arrow.points.GetCount(), 8);
    EXPECT_EQ(arrow.points[1], middle);
    EXPECT_EQ(arrow.points[7], middle + UcPoint(0, 450, 0));
    EXPECT_EQ(GetTagEntKey(arrow)->part, kTagArrowPart);
}

TEST_F(WallTagPlaces, OnlyAZeroLengthLineOfTheMarkerColourAnchorsAShape)
{
    QoEntMake ents;
    AddTag(ents, {0, 0, 0});
    AddShape(ents, {50, 0, 0}, 1);
    const int far = ents.GetCount();
    ents.AddLine({80, 0, 0}, {80.06, 0, 0}, kMarkerColor);
    const int near = ents.GetCount();
    // The ends differ by 0.05 in x and in y, which is about 0.07 on the slant, yet this line
    // passes while 0.06 along x alone does not. The tolerance thus holds for each coordinate, not
    // for the length.
    ents.AddLine({90, 0, 0}, {90.05, 0.05, 0}, kMarkerColor);
    EXPECT_FALSE(IsShapeAnchor(ents[1])) << "another colour";
    EXPECT_FALSE(IsShapeAnchor(ents[far])) << "0.06 apart";
    EXPECT_TRUE(IsShapeAnchor(ents[near]));
    EXPECT_EQ(CollectTagAnchors(ents, 0), std::vector<int>{near});
}

TEST_F(WallTagPlaces, AVerticalDrawingLeavesOutTheCrossingTagsButNotTheCountBarOnes)
{
    QoEntMake ents;
    AddTag(ents, {0, 0, 0});
    UcEnt& crossing = AddTag(ents, {100, 0, 0});
    MarkTemporaryMultiTag(crossing);
    SetTagGroupCode(crossing, TagGroup::WallCrossing);
    UcEnt& counted = AddTag(ents, {200, 0, 0});
    MarkTemporaryMultiTag(counted);
    SetTagGroupCode(counted, TagGroup::WallCrossing);
    // This value is all that sets the third tag apart from the second. It keeps the tag in a
    // vertical drawing although its group code is that of a crossing.
    counted.SetXDataInt(kTagApplication, kCountBarKey, 1);
    ASSERT_TRUE(VyShopWCross::IsWallCrossTagGroup(&crossing));
    EXPECT_EQ(CollectWallDrawingTags(ents, 0, wall_sheet_kind::kVertical), (std::vector<int>{0, 2}));
    EXPECT_EQ(CollectWallDrawingTags(ents, 0, wall_sheet_kind::kHorizontal), (std::vector<int>{0, 1, 2}));
}

TEST_F(WallTagPlaces, MoreStoredAnchorsThanShapesKeepTheRestUnused)
{
    WallTagPostEntryList entries;
    WallTagPostEntry& entry = entries.AddNew(wall.get(), {0, 0, 0}, 0);
    for (const double x : {10.0, 20.0, 30.0})
        entry.AppendPoint({x, 0, 0}, 0);
    QoEntMake ents;
    AddTag(ents, {0, 0, 0});
    AddShape(ents, {50, 0, 0});
    PlaceTags(*wall, ents, 0, wall_sheet_kind::kHorizontal, entries);
    // The tag's own place and the three anchors make four. The single shape takes the first
    // anchor, at 10, and those at 20 and 30 stay in the entry.
    EXPECT_EQ(entries.CollectOf(wall.get())[0].points.GetCount(), 4);
    EXPECT_NEAR(ents[1].points[0].x, middle.x + 10, 1e-9);
}

TEST_F(WallTagPlaces, SwitchesMergeIntoThePageAndDifferingOnesShowMixed)
{
    WallTagPostEntry first;
    WallTagPostEntry second;
    second.tagShape = 1;
    ShopDrawPage page;
    // The flag marks the first entry, whose values the page takes over; later entries are compared
    // with what the page holds. Merging without a first call would compare against the page's own
    // defaults.
    first.MergeOptionsInto(page, true);
    second.MergeOptionsInto(page, false);
    EXPECT_EQ(page.tagMemberName, 1);
    EXPECT_EQ(page.tagShape, kMixedValue);
    first.MergeOptionsInto(page, false);
    EXPECT_EQ(page.tagShape, kMixedValue) << "mixed stays mixed";
}

TEST_F(WallTagPlaces, TheSheetTurnsAShapeByItsAnchorsDirection)
{
    WallTagPlacement place;
    // The tag's direction is 0 and the anchor's a quarter, so the turn seen below can come only
    // from the anchor. The line's far end lands at 400 + 300.
    place.points = {{0, 0, 0}, {0, 400, kQuarter}};
    wall->SetSavedTagPlaces(0, WallTagPlacement::kNoPourArea, {place});
    QoEntMake ents;
    AddTag(ents, {0, 0, 0});
    AddShape(ents, {50, 0, 0});
    wall->ApplySavedTagPlaces(ents, 0, 0, WallTagPlacement::kNoPourArea);
    // The shape's line ran along x from its anchor; turned a quarter, it runs along y.
    EXPECT_NEAR(ents[2].points[1].x, middle.x, 1e-6);
    EXPECT_NEAR(ents[2].points[1].y, middle.y + 700, 1e-6);
}

TEST_F(WallTagPlaces, TheReadBackTakesMovedTagsAndDrawnArrowsAndLeavesTheUsersPolylinesToBeRead)
{
    // The drawing stands at a base point on the page. A tag is at base plus wall middle plus its
    // stored offset, and reading back has to take both away again.
    const UcPoint base{10000, 5000, 0};
    WallTagPostEntryList entries;
    entries.AddNew(wall.get(), {0, 0, 0}, 0);
    entries.AddNew(wall.get(), {0, 0, 0}, 0);
    WallTagPostEntry& drawnArrow = *entries.Find(wall.get(), 0);
    drawnArrow.arrowPoints = {{0, 0, 0}, {0, 300, 0}, {0, 450, 0}};
    WallTagPostEntry& usersArrow = *entries.Find(wall.get(), 1);
    usersArrow.arrowPoints = {{1, 1, kUnreadArrowZ}, {2, 2, kUnreadArrowZ}, {3, 3, kUnreadArrowZ}};
    usersArrow.arrowHandle = UcEntId{77};
    QoEntMake drawn;
    for (const double x : {100.0, 900.0}) {
        UcEnt& tag = AddTag(drawn, base + middle + UcPoint(x, 700, 0), kQuarter);
        SetTagEntKey(tag, *wall, x < 500 ? 0 : 1, 0);
    }
    // The first tag's arrow as the preview drew it, with its tip moved by the user.
    UcEnt* arrow = AddPlaceArrow(drawn, drawnArrow, base + middle);
    // Index 1 is the arrow's tip, so this stands for a user dragging the tip 50 to the left while
    // the other points stay.
    arrow->points[1] = arrow->points[1] + UcPoint(-50, 0, 0);
    SetTagEntKey(*arrow, *wall, 0, kTagArrowPart);
    drawnArrow.arrowHandle = UcEntId{76};
    std::vector<RbObject*> page{wall.get()};
    const std::vector<WallTagPostEntry*> reread =
        ReadTagPlacesBack(drawn, WallTagWallIndex(page), entries, base, nullptr);

    // These are the list's own entries and not copies, which is why the address of one can be
    // compared with a pointer returned by the read back.
    const auto placed = entries.CollectOf(wall.get());
    EXPECT_EQ(placed[1].points[0], UcPoint(900, 700, kQuarter));
    ASSERT_EQ(placed[0].arrowPoints.GetCount(), 3);
    EXPECT_EQ(placed[0].arrowPoints[0], UcPoint(-50, 0, 0)) << "the tip, less the base point and the middle";
    EXPECT_EQ(placed[0].arrowPoints[2], UcPoint(0, 450, 0));
    // The first arrow is found in the drawing by its key. The second entry has a handle but no
    // keyed arrow among the drawn entities, so it is handed back to the caller with its points
    // still marked unread.
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0], &placed[1]) << "the user's polyline is read by its handle";
    EXPECT_EQ(placed[1].arrowPoints[0].z, kUnreadArrowZ);
}

TEST_F(WallTagPlaces, TheReadBackMeasuresEachPartFromItsOwnWallHoweverTheWallsPartsAreInterleaved)
{
    const auto makeWall = [this](const UcPoint& from) {
        QoWall& member = fixture.AddWall(u"W1"_s, WallSite::Strip(from, from + UcPoint(4000, 0, 0), 200));
        return WallSite::MakeRebarOf(member);
    };
    // Laid 3000 further along y, so its middle is at y 3100. A part measured from the wrong wall
    // would be 3000 off.
    const std::unique_ptr<RbWall> other = makeWall({0, 3000, 0});
    const std::unique_ptr<RbWall> stranger = makeWall({0, 6000, 0}); // not on the page
    const UcPoint otherMiddle{2000, 3100, 0};
    const UcPoint base{10000, 5000, 0};
    WallTagPostEntryList entries;
    for (RbWall* owner : {wall.get(), other.get(), stranger.get()}) {
        WallTagPostEntry& entry = entries.AddNew(owner, {0, 0, 0}, 0);
        entry.AppendPoint({5, 5, 0}, 0);
        entry.handles = {UcEntId{1}, UcEntId{2}};
    }
    QoEntMake drawn;
    const auto keyLast = [&drawn](const RbWall& owner, int part) {
        SetTagEntKey(*drawn.GetLast(), owner, 0, part);
    };
    AddTag(drawn, base + middle + UcPoint(100, 0, 0));
    keyLast(*wall, 0);
    AddTag(drawn, base + otherMiddle + UcPoint(200, 0, 0));
    keyLast(*other, 0);
    AddTag(drawn, base + UcPoint(1, 1, 0));
    keyLast(*stranger, 0);
    AddShape(drawn, base + middle + UcPoint(0, 300, 0));
    // A shape ends with its long line, so its anchor is the last entity but one, and the anchor is
    // what carries the key.
    SetTagEntKey(drawn[drawn.GetCount() - 2], *wall, 0, 1);
    AddShape(drawn, base + otherMiddle + UcPoint(0, 400, 0));
    SetTagEntKey(drawn[drawn.GetCount() - 2], *other, 0, 1);
    std::vector<RbObject*> page{wall.get(), other.get()};
    // Only the second wall is being reset. Both walls on the page take their new places; what
    // differs is whether an anchor's old handle survives, as 2 does for the first wall, or gives
    // way to an empty one.
    const std::unordered_set<const RbWall*> resetting{other.get()};
    ReadTagPlacesBack(drawn, WallTagWallIndex(page), entries, base, &resetting);

    const WallTagPostEntry& own = entries.CollectOf(wall.get())[0];
    const WallTagPostEntry& others = entries.CollectOf(other.get())[0];
    EXPECT_EQ(own.points, (PointList{{100, 0, 0}, {0, 300, 0}}));
    EXPECT_EQ(others.points, (PointList{{200, 0, 0}, {0, 400, 0}}));
    ASSERT_EQ(own.handles.GetCount(), 3) << "a wall not being reset keeps its anchors' handles";
    EXPECT_EQ(own.handles[1], UcEntId{2});
    ASSERT_EQ(others.handles.GetCount(), 2);
    EXPECT_TRUE(others.handles[1].IsNone());
    EXPECT_EQ(entries.CollectOf(stranger.get())[0].points, (PointList{{0, 0, 0}, {5, 5, 0}}))
        << "a wall that is not on the page keeps its places";
}

} // namespace
} // namespace kestrane
