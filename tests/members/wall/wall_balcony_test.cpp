/*
 * Tests how a balcony's parapet and beam are reinforced, from the mark to the bars drawn on the
 * sheet. The mark gives a type with its heights, the heights choose bar types for two floor parts,
 * and from these follow lengths, zones, section shapes, records and tags. Tests of the whole path
 * put a balcony and its rebar object on one floor through the fixture; tests of a single step use
 * a bare object and set its heights and types by hand before asking for what depends on them. The
 * last tests cover couplers, merged bar groups, anchorage and lintel walls without that fixture.
 */
#include "cadlink/pick_requests.h"
#include "geometry/poly_set.h"
#include "members/wall/count_bar_group.h"
#include "members/wall/qo_balcony.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_list_queries.h"
#include "members/wall/wall_sheet.h"
#include "rebar/shape_codes.h"
#include "records/ent_list.h"
#include "settings/std_settings_db.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Values of the flag that picks a floor part: the one at this floor's slab, or the one at the slab
// above.
constexpr bool kCurrent = false;
constexpr bool kUpper = true;

// A site whose schedule knows WB1 on all floors. The floor owns the balconies and rebar objects
// put on it, and the helpers hand back references into it.
struct BalconySite : testing::Test {
    WallSite fixture;
    // Bound through fixture, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    StdSettingsDB& settings = fixture.site.GetBuilding().settings;

    BalconySite()
    {
        MbBalconyType type;
        type.InitDefaults(u"WB1"_s);
        type.floors = FloorSet::All();
        // The schedule stores a copy, so a test that wants to change WB1 has to look up the stored
        // entry.
        GetSchedules(settings).balconies.AddCopy(type);
    }

    // The mark need not be in the schedule: one such as W900G400 carries its heights in its text.
    QoBalcony& AddBalcony(const QString& mark)
    {
        auto balcony = std::make_unique<QoBalcony>();
        balcony->faces = WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200);
        balcony->SetName(mark);
        balcony->SetFloor(WallSite::kFloor);
        return static_cast<QoBalcony&>(
            *fixture.site.GetFloor(WallSite::kFloor).AddMember(std::move(balcony)));
    }

    /// A balcony object of the floor, set up as its commands set one up.
    RbBalcony& AddBalconyRebar(QoBalcony& balcony)
    {
        // The floor is set before the members, and the bars are reset only once the members have
        // given the object its type. The setup is checked with EXPECT because ASSERT returns
        // without a value, which this function cannot do.
        auto object = std::make_unique<RbBalcony>();
        object->ResetToFloor(WallSite::kFloor);
        MemberGroup chain;
        chain.members.Add(&balcony);
        EXPECT_TRUE(object->SetupFromMembers(chain));
        object->ResetBalconyBars();
        return static_cast<RbBalcony&>(
            *fixture.site.GetFloor(WallSite::kFloor).AddRbObject(std::move(object)));
    }
};

// Top type 3 is a hoop that takes in the beam as well. That is why the bottom type is 0 and why
// one zone reaches from -400 up to 400, 800 high. The upper part gets neither types nor a hoop.
TEST_F(BalconySite, ReinforcesAParapetWithinTheLimitsInItsCurrentFloorPartAlone)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"WB1"_s));
    EXPECT_EQ(rebar.GetKind(), MemberKind::Balcony);
    EXPECT_EQ(rebar.GetTypeMark(), u"WB1"_s);
    EXPECT_EQ(rebar.GetBalconyTopHeight(kCurrent, false), 400);
    EXPECT_EQ(rebar.GetBalconyBottomHeight(kCurrent, false), 400);
    EXPECT_EQ(rebar.GetBalconySlab(kCurrent), 200);
    EXPECT_EQ(rebar.BalconyTopClearance(kCurrent), 50) << "the balcony cover";
    EXPECT_EQ(rebar.GetBalconyTopType(kCurrent), 3);
    EXPECT_EQ(rebar.GetBalconyBottomType(kCurrent), 0);
    EXPECT_EQ(rebar.GetBalconyTopType(kUpper), 0);
    EXPECT_EQ(rebar.GetBalconyBottomType(kUpper), 0);
    EXPECT_EQ(rebar.BalconyTopLength(kCurrent, false), 700) << "400 + 400 - 50 - 50";
    EXPECT_EQ(rebar.BalconyTopLength(kCurrent, true), 662) << "the lap of D13";
    EXPECT_EQ(rebar.GetBalconyTopHBarCount(kCurrent, nullptr), 4) << "300 less 100 for the cap: two, doubled";
    EXPECT_EQ(rebar.GetBalconyBottomHBarCount(kCurrent, nullptr), 2) << "100 less 100: one, doubled";

    // One hoop zone from the beam's bottom to the parapet's top, its ends from the part's lengths.
    const WallBarZone* hoop = rebar.FindBalconyBarDetail(kCurrent, true);
    ASSERT_NE(hoop, nullptr);
    EXPECT_EQ(hoop->shape, static_cast<int>(WallBarShape::Q));
    EXPECT_EQ(hoop->bottom, -400);
    EXPECT_EQ(hoop->height, 800);
    EXPECT_EQ(hoop->extEnd, -50);
    EXPECT_EQ(hoop->extStart, 50);
    EXPECT_EQ(hoop->param1, 662);
    EXPECT_LT(hoop->count, 0);
    EXPECT_EQ(rebar.FindBalconyBarDetail(kUpper, true), nullptr);

    // Horizontal zones of the current part's bar kinds, counted from the section.
    std::map<int, int> counts;
    // The counts are negative and number levels, not bars: the 4 bars of the top part lie on 2
    // levels and give -2. Slots from 10 up belong to the upper part. A later zone of the same slot
    // overwrites an earlier one, so the map says nothing about how many zones there are.
    for (const WallBarZone& zone : rebar.horzZones)
        counts[zone.slot] = zone.count;
    EXPECT_EQ(counts[0], -2) << "two levels of the top part, each a pair";
    EXPECT_EQ(counts[1], -1);
    EXPECT_EQ(counts[3], -1) << "the top end bar";
    EXPECT_EQ(counts[4], -2) << "two bars in the slab";
    EXPECT_FALSE(counts.contains(10));
}

TEST_F(BalconySite, AParapetsHoopClosesRoundBothLayersOfItsBars)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"WB1"_s));
    ShopDrawPage page;
    page.scale = 100;
    page.drawingKinds = drawing_kind::kColumnOrVerticalBars;
    page.drawingSubKind = 1;
    page.floorNo = WallSite::kFloor;
    page.rebarObjects.Add(&rebar);
    ScriptedPrompts prompts;
    test::TestCad cad;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawWallSheet(cad.link, page); }));
    std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Circle}, {kTagApplication});
    ASSERT_TRUE(read);
    // The drawn circle carries the hoop's record as extended data. Reading it back checks what
    // reached the drawing, not what the object holds in memory.
    const auto run = std::ranges::find_if(*read, [](const UcEnt& ent) {
        return ent.HasXData(kTagApplication, kWallVBarKey);
    });
    ASSERT_NE(run, read->end());
    VyShopWallVert hoops;
    ASSERT_TRUE(hoops.ReadFromEntity(*run));
    UcRebar hoop;
    hoops.FillRebar(hoop, 1, 0);
    // A closed hoop that overlaps by D13's lap, runs across the 200 thick parapet between its layers 30 and
    // 40 inside the faces, and down from 50 under its top to 50 over the beam's bottom.
    EXPECT_EQ(hoop.shapeCode, kShapeLappedHoop);
    // The first segment is the lap; then come 200 - 30 - 40 = 130 across the parapet and 800 - 50
    // - 50 = 700 down.
    EXPECT_EQ(hoop.GetSegment(1), 662);
    EXPECT_EQ(hoop.GetSegment(2), 130) << "the layers' distance, the covers taken once";
    EXPECT_EQ(hoop.GetSegment(3), 700);
}

TEST_F(BalconySite, ItsPlanDrawsTheBarsOfEveryBarTypeEachAtItsTypesSize)
{
    // The type's sizes in their stored order: the first for the bars in the wall, then the bottom end bars',
    // the top end bars' and the slab's.
    MbBalconyType& type = *GetSchedules(settings).balconies.FindExactMark(u"WB1"_s, WallSite::kFloor);
    // Changed in the schedule before the object is set up, so that its zones and laps are made
    // from these sizes. The type's first size stays D13 and serves slots 0 and 1; slots 2, 3 and 4
    // take the three sizes set here.
    type.bar2.diameter = 10;
    type.bar3.diameter = 16;
    type.bar4.diameter = 19;
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"WB1"_s));
    std::map<int, int> diameters;
    int zones = 0;
    for (const WallBarZone& zone : rebar.horzZones) {
        // Looking at one face keeps a bar type from being counted once per face. The plan is
        // expected to hold one record for each bar type, 5 in all, and not one for each face.
        if (zone.face != 1 || !zone.IsKind(WallBarKind::Horizontal))
            continue;
        ++zones;
        diameters[zone.slot] = rebar.GetHorzZoneBarSize(zone).diameter;
        VyShopWallHorzType record;
        ASSERT_NE(rebar.FillHorzBarRecord(record, zone, zone, true, 0), 0);
        EXPECT_EQ(record.wallName, u"WB1"_s) << "scheduled under the parapet, as its hoops are";
        if (zone.slot == 0) {
            EXPECT_EQ(record.lap1, 662) << "lapped as D13, not as the wall's horizontal D10";
        }
    }
    EXPECT_EQ(diameters, (std::map<int, int>{{0, 13}, {1, 13}, {2, 10}, {3, 16}, {4, 19}}));

    // Every zone of the parapet is drawn and ordered, and not only the top part's.
    ShopDrawPage page;
    page.scale = 100;
    page.drawingKinds = drawing_kind::kHorizontalBars;
    page.floorNo = WallSite::kFloor;
    page.rebarObjects.Add(&rebar);
    page.Reset();
    rebar.DrawRebar(page, wall_sheet_kind::kHorizontal);
    int records = 0;
    PointList tags;
    for (const UcEnt& ent : page.maker) {
        records += ent.HasXData(kTagApplication, kWallHBarKey);
        if (ent.kind == EntKind::Insert && GetRebarTagKind(ent) != TagKind::None && !ent.points.IsEmpty())
            tags.Add(ent.points[0]);
    }
    EXPECT_EQ(records, zones);
    EXPECT_EQ(zones, 5);
    // They share the plan's line: each type's tags stand clear of the others'.
    ASSERT_GE(tags.GetCount(), zones);
    // Compares each pair of tags once. Several tags may belong to one zone, so the distance also
    // has to hold between tags of the same bar type.
    for (int i = 0; i < tags.GetCount(); ++i)
        for (int j = i + 1; j < tags.GetCount(); ++j)
            EXPECT_GT(GetDistance(tags[i], tags[j]), 100) << i << " " << j;
}

// The parapet's sheet shows each tag's member name, as the balcony page's fixed tag options have it, so that
// the schedule books every row under the parapet's mark where the user sees it.
TEST_F(BalconySite, ItsPlanTagsShowTheParapetsMark)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"WB1"_s));
    std::vector<UcRebar> bars;
    for (const int kind : {wall_sheet_kind::kHorizontal, wall_sheet_kind::kVertical}) {
        ShopDrawPage page;
        page.scale = 100;
        page.drawingKinds = kind == wall_sheet_kind::kHorizontal ? drawing_kind::kHorizontalBars
                                                                 : drawing_kind::kColumnOrVerticalBars;
        page.floorNo = WallSite::kFloor;
        page.rebarObjects.Add(&rebar);
        page.Reset();
        // The tag options are checked after Reset and before drawing, because the tags written by
        // DrawRebar depend on them.
        ASSERT_EQ(page.tagMemberName, 1);
        ASSERT_EQ(page.tagMark, 0);
        rebar.DrawRebar(page, kind);
        for (const UcEnt& ent : page.maker) {
            UcSRebarTag single;
            UcMRebarTag multi;
            // An entity is tried as a tag of one bar first, then as a tag of several. Anything
            // else fails both reads and adds no bar.
            if (single.ReadXData(ent))
                bars.push_back(single.bar);
            else if (multi.ReadFromEntity(ent))
                std::ranges::copy(multi.bars.bars, std::back_inserter(bars));
        }
    }
    // Without this check a sheet with no tags would pass, as the loop below would have nothing to
    // look at.
    ASSERT_FALSE(bars.empty());
    for (const UcRebar& bar : bars) {
        EXPECT_EQ(bar.memberName, u"WB1"_s) << "shown, for the schedule's 부재명";
        // A mark may stay in the record behind the hidden prefix. A mark with text and no prefix
        // would show on the sheet and fails here.
        EXPECT_TRUE(bar.mark.trimmed().isEmpty() || bar.mark.startsWith(kHiddenTextPrefix)) << bar.mark.toStdString();
    }
}

TEST_F(BalconySite, ABalconyComesBackFromItsFloorWithItsPartsAndZones)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"W900G400"_s));
    // 850 differs from the 900 in the mark, so a height merely read from the mark again after
    // loading would be noticed. The order matters: the types are chosen from the heights, and the
    // zones are laid from the types.
    rebar.SetBalconyTopHeight(kCurrent, 850);
    rebar.ChooseBalconyBarTypes(kCurrent);
    rebar.RebuildZones(-1);
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    UcTypedBuffer first;
    floor.Write(first);
    FloorObject read(&fixture.site.GetBuilding(), WallSite::kFloor);
    ASSERT_TRUE(read.Read(first).IsOk());
    ASSERT_EQ(read.GetRbObjectCount(), 1);
    auto& back = dynamic_cast<RbBalcony&>(*read.GetRbObject(0));
    UcTypedBuffer second;
    read.Write(second);
    // Writing the loaded floor again and comparing the two buffers covers all the written data at
    // once. The checks below add what the object answers after loading.
    EXPECT_TRUE(second.Equals(first));
    EXPECT_EQ(back.GetBalconyTopHeight(kCurrent, false), 850);
    EXPECT_EQ(back.GetBalconyTopType(kCurrent), rebar.GetBalconyTopType(kCurrent));
    EXPECT_EQ(back.GetBalconyBottomType(kCurrent), rebar.GetBalconyBottomType(kCurrent));
    EXPECT_EQ(back.BalconyTopLength(kCurrent, false), rebar.BalconyTopLength(kCurrent, false));
    EXPECT_EQ(back.vertZones.GetCount(), rebar.vertZones.GetCount());
    EXPECT_EQ(back.horzZones.GetCount(), rebar.horzZones.GetCount());
    // An address cannot come out of the buffer, so loading has to aim this pointer at the new
    // object's own data.
    EXPECT_EQ(back.scheduleRebar, &back.ownRebar);
}

TEST_F(BalconySite, ACopyToAnotherFloorTakesItsSlabsAndKeepsItsParts)
{
    // The two floors get different slabs so that a mix-up of the parts shows: an object on floor 3
    // takes 180 for its current part and floor 4's 150 for its upper part.
    for (FloorTableRow& row : settings.floorTable) {
        if (row.floors.Contains(3))
            row.slabThickness = 180;
        if (row.floors.Contains(4))
            row.slabThickness = 150;
    }
    QoBalcony& balcony = AddBalcony(u"WB1"_s);
    RbBalcony& rebar = AddBalconyRebar(balcony);
    auto copy = rebar.Clone();
    QoBalcony moved = balcony;
    moved.SetFloor(3);
    // The copy is given the balcony on floor 3 before it is told of the change, so that it no
    // longer works from the original on the old floor.
    copy->SetMembers(&moved);
    ASSERT_TRUE(copy->OnFloorChanged(WallSite::kFloor, 3));
    auto& onThree = dynamic_cast<RbBalcony&>(*copy);
    EXPECT_EQ(onThree.GetBalconySlab(kCurrent), 180) << "the slab of its own floor";
    EXPECT_EQ(onThree.GetBalconySlab(kUpper), 150) << "the slab of the floor above";
    EXPECT_EQ(onThree.GetBalconyTopType(kCurrent), 3);
    // The length is 400 + 400 - 50 - 50 and has no slab in it, so it stays 700 although the slab
    // went from 200 to 180.
    EXPECT_EQ(onThree.BalconyTopLength(kCurrent, false), 700);
    EXPECT_NE(onThree.FindBalconyBarDetail(kCurrent, true), nullptr);
}

// Property 46 covers the bar type of the current top part, 47 that of its bottom part, which has
// none here because the hoop takes it in. The text of 46 is the length, a dash and the second
// length, as in 700-500. Exactly two numbers are accepted: one or three leave the old lengths in
// place, and blanks are ignored.
TEST_F(BalconySite, TheLengthDialogEditsTheLengthsOfAPartsBarType)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"WB1"_s));
    WallBarLengths picker;
    EXPECT_FALSE(rebar.FillBalconyBarPicker(47, picker)) << "no bottom type";
    ASSERT_TRUE(rebar.FillBalconyBarPicker(46, picker));
    EXPECT_EQ(picker.picture, u"RbVT_Q.bmp"_s);
    EXPECT_EQ(picker.top.value, 50);
    EXPECT_EQ(picker.top.state, WallBarLength::Shown);
    EXPECT_EQ(picker.side.value, 662);
    EXPECT_EQ(picker.side.state, WallBarLength::Editable);
    EXPECT_EQ(picker.topDepth.state, WallBarLength::Hidden);
    picker.side.value = 500;
    // Applying the picker changes the zone already laid as well as the stored length: param1 is
    // 500 without a call to RebuildZones.
    rebar.ApplyBalconyBarPicker(46, picker);
    EXPECT_EQ(rebar.BalconyTopLength(kCurrent, true), 500);
    EXPECT_EQ(rebar.FindBalconyBarDetail(kCurrent, true)->param1, 500);
    EXPECT_EQ(rebar.GetBalconyPropertyText(46), u"700-500"_s);
    for (const QString& ignored : {u"640"_s, u"640-500-20"_s}) {
        rebar.SetBalconyPropertyText(46, ignored);
        EXPECT_EQ(rebar.GetBalconyPropertyText(46), u"700-500"_s) << ignored.toStdString();
    }
    rebar.SetBalconyPropertyText(46, u" 680- 480"_s);
    EXPECT_EQ(rebar.GetBalconyPropertyText(46), u"680-480"_s);

    // Another top type changes the picture and also which lengths are open: topDepth was hidden
    // for the hoop and can be edited now, and the bottom length is 400 - 50 = 350.
    rebar.SetBalconyPropertyText(44, u"2=DCAP"_s);
    ASSERT_TRUE(rebar.FillBalconyBarPicker(46, picker));
    EXPECT_EQ(picker.picture, u"BalcVT1.bmp"_s);
    EXPECT_EQ(picker.bottom.value, 350) << "400 less the cover";
    EXPECT_EQ(picker.topDepth.state, WallBarLength::Editable);
}

TEST_F(BalconySite, ABalconyDrawsItsPlanPreviewsAndSection)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"WB1"_s));
    UcEntList list;
    rebar.Draw(list, u"0"_s);
    EXPECT_GT(list.GetCount(), 0);
    const WallProfiles profiles = rebar.GetProfiles(1, {}, false);
    ASSERT_EQ(profiles.storey.GetCount(), 4) << "the top line runs on into the upper part's";
    EXPECT_EQ(profiles.top.GetFirst().y, 0) << "the slab top";
    EXPECT_EQ(profiles.storey.GetFirst().y, 400);
    // A storey of 3000 and the type's parapet of 400 make 3400.
    EXPECT_EQ(profiles.storey.GetLast().y, 3400) << "the upper part keeps the type's heights";
    EXPECT_EQ(profiles.bottom.GetFirst().y, -400);
    UcPolySet shapes;
    for (const int code : {0, 1, 10, 11, 20, 51})
        rebar.GetPreviewShapes({}, code, shapes);
    PointList section;
    EXPECT_EQ(rebar.BuildSectionPart({}, 2, section, 1, 0), 8) << "the balcony's own section";
    EXPECT_EQ(rebar.BuildSectionPart({}, 10, section, 1, 0), 6) << "a closed hoop";
}

// Heights come from three kinds of mark: numbers written in the text, as in W900G400 or G(H=700);
// marks that begin with a dollar sign; and marks found in the schedule, such as WB1. PW1 is
// accepted although both its heights are 0, so the return value and not the heights tells whether
// a mark was recognised.
TEST_F(BalconySite, MarksGiveTheirHeights)
{
    struct Case {
        QString mark;
        int top;
        int bottom;
    };
    const Case cases[] = {
        {u"W900G400"_s, 900, 400}, {u"G(H=700)"_s, 0, 700},       {u"$WB2"_s, 900, 0}, {u"$WB3"_s, 0, 900},
        {u"$WB1"_s, 900, 400},     {u"역보900보300"_s, 900, 300}, {u"PW1"_s, 0, 0},    {u"WB1"_s, 400, 400},
    };
    for (const Case& c : cases) {
        RbBalcony rebar;
        EXPECT_NE(rebar.SetBalconyTypeByMark(c.mark, WallSite::kFloor), 0) << c.mark.toStdString();
        EXPECT_EQ(rebar.GetBalconyTopHeight(kCurrent, false), c.top) << c.mark.toStdString();
        EXPECT_EQ(rebar.GetBalconyBottomHeight(kCurrent, false), c.bottom) << c.mark.toStdString();
    }
    RbBalcony listed;
    listed.SetBalconyTypeByMark(u"WB1"_s, WallSite::kFloor);
    EXPECT_EQ(listed.balconyType, GetSchedules(settings).balconies.FindExactMark(u"WB1", WallSite::kFloor))
        << "a list mark is not read as heights";
    // An unknown mark returns 0 and leaves balconyType null. The height getter has to cope with
    // that and answers 0.
    RbBalcony missing;
    EXPECT_EQ(missing.SetBalconyTypeByMark(u"PS1"_s, WallSite::kFloor), 0);
    EXPECT_EQ(missing.balconyType, nullptr);
    EXPECT_EQ(missing.GetBalconyTopHeight(kCurrent, false), 0);
}

// The second argument of the getter chooses between the plain height and one held to the type.
// After the upper parapet is taken away, false still reports kNoBalconyPart while true gives the
// type's 900, so code that asks whether a part exists has to pass false. The two floor parts are
// independent: the current one keeps its 900.
TEST_F(BalconySite, HeightsAreOffsetsAgainstTheType)
{
    RbBalcony rebar;
    rebar.SetBalconyTypeByMark(u"W900G400"_s, WallSite::kFloor);
    rebar.SetBalconyTopHeight(kUpper, RbWall::kNoBalconyPart);
    EXPECT_EQ(rebar.GetBalconyTopHeight(kUpper, false), RbWall::kNoBalconyPart);
    EXPECT_EQ(rebar.GetBalconyTopHeight(kUpper, true), 900) << "clamped to the type";
    EXPECT_EQ(rebar.GetBalconyTopHeight(kCurrent, false), 900);
    // NONE is the text form of kNoBalconyPart, both when the property is set and when it is read.
    EXPECT_EQ(rebar.SetBalconyPropertyText(39, u"NONE"_s), 1);
    EXPECT_EQ(rebar.GetBalconyTopHeight(kCurrent, false), RbWall::kNoBalconyPart);
    EXPECT_EQ(rebar.GetBalconyPropertyText(39), u"NONE"_s);
    EXPECT_EQ(rebar.GetBalconyPropertyText(38), u"A-Type"_s);
}

// The choice depends on the types already there as well as on the heights: 900 over 400 gives 1
// and 1 from nothing, but 3 and 0 when the top type was 3 before. In the cases that end with top
// type 3 the bottom type is 0, as that hoop takes in the beam.
TEST_F(BalconySite, ChoosesTheBarTypesOfAFloorPartFromItsHeights)
{
    struct Case {
        const char* what;
        int top;
        int bottom;
        // The types in place before the choice; the two want fields hold those after it.
        int topType;
        int bottomType;
        int wantTop;
        int wantBottom;
    };
    const Case cases[] = {
        {"a parapet on the slab", 900, 0, 0, 0, 3, 0},
        {"both parts within the limits", 300, 350, 0, 0, 3, 0},
        {"a parapet beyond the limit", 900, 400, 0, 0, 1, 1},
        {"a hoop already chosen stays", 900, 400, 3, 0, 3, 0},
        {"a beam without its parapet keeps its type", RbWall::kNoBalconyPart, 400, 0, 2, 0, 2},
    };
    for (const Case& c : cases) {
        RbBalcony rebar;
        rebar.SetBalconyTypeByMark(u"W900G400"_s, WallSite::kFloor);
        // No members are set up here, so the slab above has to be given by hand.
        rebar.upperSlabThickness = 150;
        rebar.SetBalconyTopHeight(kCurrent, c.top);
        rebar.SetBalconyBottomHeight(kCurrent, c.bottom);
        rebar.SetBalconyTopType(kCurrent, c.topType);
        rebar.SetBalconyBottomType(kCurrent, c.bottomType);
        rebar.ChooseBalconyBarTypes(kCurrent);
        EXPECT_EQ(rebar.GetBalconyTopType(kCurrent), c.wantTop) << c.what;
        EXPECT_EQ(rebar.GetBalconyBottomType(kCurrent), c.wantBottom) << c.what;
    }
}

// The lengths are updated last because they follow from the height, the clearance and the type.
// With type 1 both come out as 150 - 40 = 110, without the lap that a hoop has.
TEST_F(BalconySite, CountsTheBarsOfAShortParapet)
{
    RbBalcony rebar;
    rebar.SetBalconyTypeByMark(u"$WB2"_s, WallSite::kFloor);
    rebar.SetBalconyTopHeight(kCurrent, 150);
    // The clearance is handed out by reference, so this assignment changes the object itself.
    rebar.BalconyTopClearance(kCurrent) = 40;
    rebar.SetBalconyTopType(kCurrent, 1);
    rebar.UpdateBalconyTopLengths(kCurrent);
    EXPECT_EQ(rebar.BalconyTopLength(kCurrent, false), 110);
    EXPECT_EQ(rebar.BalconyTopLength(kCurrent, true), 110);
    rebar.ownBalconyType.count3 = 0;
    std::vector<double> levels;
    // The list receives one level for each pair of bars: 0 and 100 stand for the 4 bars counted.
    EXPECT_EQ(rebar.GetBalconyTopHBarCount(kCurrent, &levels), 4) << "one bar, a second at 100, doubled";
    EXPECT_EQ(levels, (std::vector<double>{0, 100}));
}

// The limits are set before the object is made, since its setup divides the heights between the
// floor parts. A parapet of 1200 exceeds 1000: the current part keeps it without a beam, and the
// beam of 500 goes to the upper part, which has no parapet. The parts given up read kNoBalconyPart
// and not 0.
TEST_F(BalconySite, SplitsATallParapetBetweenTheFloorParts)
{
    settings.Set(BalconyOption::BalconyUpturnLimit, 1000);
    settings.Set(BalconyOption::BalconyBeamLimit, 600);
    QoBalcony& balcony = AddBalcony(u"W1200G500"_s);
    RbBalcony& rebar = AddBalconyRebar(balcony);
    EXPECT_EQ(rebar.GetBalconyTopHeight(kCurrent, false), 1200);
    EXPECT_EQ(rebar.GetBalconyBottomHeight(kCurrent, false), RbWall::kNoBalconyPart);
    EXPECT_EQ(rebar.GetBalconyTopHeight(kUpper, false), RbWall::kNoBalconyPart);
    EXPECT_EQ(rebar.GetBalconyBottomHeight(kUpper, false), 500);
    EXPECT_EQ(rebar.GetBalconyTopType(kCurrent), 1);
    EXPECT_EQ(rebar.GetBalconyBottomType(kUpper), 1);
    EXPECT_NE(rebar.FindBalconyBarDetail(kUpper, false), nullptr) << "the beam below the next slab";
}

// The result is the number of points of the section piece asked for, and 0 means that there is
// nothing to draw. With both parts gone, the outline still closes round the slab with 8 points.
TEST_F(BalconySite, SectionPartsOfMissingParts)
{
    RbBalcony rebar;
    rebar.SetBalconyTypeByMark(u"W900G400"_s, WallSite::kFloor);
    rebar.upperSlabThickness = 150;
    PointList out;
    rebar.SetBalconyTopHeight(kCurrent, RbWall::kNoBalconyPart);
    rebar.SetBalconyBottomHeight(kCurrent, RbWall::kNoBalconyPart);
    for (const int code : {0, 1, 2})
        EXPECT_EQ(rebar.GetBalconySectionPart({}, code, out, 1), 8) << "cut back to the slab";
    rebar.SetBalconyTopHeight(kCurrent, 900);
    ASSERT_EQ(rebar.GetBalconySectionPart({}, 0, out, 1), 5);
    EXPECT_EQ(out.GetLast().x, 0);
    EXPECT_EQ(out.GetLast().y, -450);
    EXPECT_EQ(rebar.GetBalconySectionPart({}, 1, out, 1), 3);
    EXPECT_EQ(rebar.GetBalconySectionPart({}, 22, out, 1), 0) << "no bar types";
    rebar.SetBalconyTopHeight(kCurrent, -10);
    rebar.SetBalconyBottomHeight(kCurrent, 400);
    EXPECT_EQ(rebar.GetBalconySectionPart({}, 37, out, 1), 0);
    rebar.storeyHeight = 3000;
    rebar.SetBalconyTopHeight(kUpper, 900);
    rebar.SetBalconyBottomHeight(kUpper, 400);
    // The count is asserted first because out[3] is read next. A storey of 3000 and a parapet of
    // 900 give the 3900.
    ASSERT_EQ(rebar.GetBalconySectionPart({}, 102, out, 1), 8);
    EXPECT_EQ(out[3].y, 3900) << "the upper part a storey higher";
}

// The mark is matched without regard to case or outer blanks, so " lb1 " finds LB1. The lintel's
// depth of 600 becomes the bottom height, its width the thickness, its stirrups the vertical bars
// D10 at 150 and its main bar the horizontal D16. The type is built inside the object, because no
// balcony entry exists to point at.
TEST_F(BalconySite, ALintelGivesATypeWithABottomPartOnly)
{
    MbGirderType lintel;
    lintel.Reset(u"LB1"_s, WallSite::kFloor);
    lintel.floors = FloorSet::All();
    lintel.width = 250;
    lintel.depth = 600;
    lintel.mainBar = {kGradeAuto, 16};
    lintel.stirrupBar = {kGradeAuto, 10};
    lintel.SetStirrupSpacing(0, 150);
    GetSchedules(settings).lintels.AddCopy(lintel);
    RbWall rebar;
    EXPECT_EQ(rebar.TakeBalconyTypeFromWallType(u" lb1 "_s, WallSite::kFloor), 1);
    EXPECT_EQ(rebar.balconyType, &rebar.ownBalconyType);
    EXPECT_EQ(rebar.ownBalconyType.faceCode, 2);
    rebar.spliceCode1 = 300;
    EXPECT_EQ(rebar.GetBalconyTopHeight(kCurrent, false), 0) << "no top part, whatever the offset";
    EXPECT_EQ(rebar.GetBalconyBottomHeight(kCurrent, false), 600);
    EXPECT_EQ(rebar.ownRebar.thickness, 250);
    EXPECT_EQ(rebar.ownRebar.vertInnerDia, 10);
    EXPECT_EQ(rebar.ownRebar.vertInnerSpacing, 150);
    EXPECT_EQ(rebar.ownRebar.horzInnerDia, 16);
    EXPECT_EQ(rebar.ownRebar.horzInnerSpacing, 100);
    EXPECT_EQ(rebar.TakeBalconyTypeFromWallType(u"LB2"_s, WallSite::kFloor), 0);
}

// W900G400 is in no schedule, so its type lives inside the object. Both pointers of the copy have
// to aim at the copy's own members; copied as they are, they would still point into the original
// and dangle once it is gone.
TEST_F(BalconySite, ACopyKeepsItsOwnTypeAndEntry)
{
    RbBalcony& rebar = AddBalconyRebar(AddBalcony(u"W900G400"_s));
    std::unique_ptr<RbObject> copy = rebar.Clone();
    auto& balcony = dynamic_cast<RbBalcony&>(*copy);
    EXPECT_EQ(balcony.balconyType, &balcony.ownBalconyType);
    EXPECT_EQ(balcony.scheduleRebar, &balcony.ownRebar);
}

TEST(WallCouplers, PositionOfTheSpliceCode)
{
    WallSite fixture;
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    RbWall& rebar = fixture.AddRebar(wall);
    // Gas welding gives -1, which is not a usable index, so a caller has to test the result before
    // indexing with it.
    for (const auto& [code, index] : {std::pair{92, 0}, {32, 3}, {kGasWeldSplice, -1}, {0, 0}}) {
        rebar.spliceCode1 = code;
        EXPECT_EQ(rebar.GetCouplerPosIndex(true), index) << code;
    }
    // The wall is changed after its rebar object was made and the answer changes too: code 32 gave
    // 3 above and gives 0 now.
    wall.wallType = WallTypeValue::kSpecial;
    rebar.spliceCode1 = 32;
    EXPECT_EQ(rebar.GetCouplerPosIndex(true), 0) << "a lintel wall";
}

// A single group keeps its size, and spare carries its number of bars, 3 x 2 = 6. For several
// groups a value survives only where they agree: grade 40 stays, 13 against 16 gives a diameter of
// 0, and spare is 0 and not the sum of 12.
TEST(CountBarSizes, MergesThePickedGroups)
{
    CountBarGroup one;
    one.bar = {40, 13};
    one.firstOffset = -600;
    one.spacings = {200, -2};
    CountBarGroup two = one;
    EXPECT_EQ(one.GetBarTotal(), 6) << "three positions on both faces";
    const CountBarGroup* single[] = {&one};
    const UcBarSize merged = MergeCountBarSizes(single);
    EXPECT_EQ(merged.diameter, 13);
    EXPECT_EQ(merged.spare, 6);
    two.bar.diameter = 16;
    const CountBarGroup* both[] = {&one, &two};
    const UcBarSize mixed = MergeCountBarSizes(both);
    EXPECT_EQ(mixed.grade, 40);
    EXPECT_EQ(mixed.diameter, 0);
    EXPECT_EQ(mixed.spare, 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

// The wall's start at x = 0 meets a W2 that comes from -3000, and a short W2 crosses that one at
// -2500. The tens digit of param1 describes the start and the units digit the end: with only the
// start limited, 11 becomes 41 or 51.
TEST(WallAnchorage, ABarTurnsIntoTheWallMetOnlyAsFarAsItIsLong)
{
    WallSite fixture;
    fixture.AddType(u"W2"_s, 200, u"D13@200"_s, u"D10@200"_s);
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    QoWall& met = fixture.AddWall(u"W2"_s, WallSite::Strip({-3000, 0, 0}, {0, 0, 0}, 200));
    QoWall& crossing = fixture.AddWall(u"W2"_s, WallSite::Strip({-2500, -50, 0}, {-2500, 250, 0}, 200));
    RbWall& rebar = fixture.AddRebar(wall);
    WallBarZone zone;
    zone.param1 = 11;
    zone.extStart = zone.extEnd = 999;
    const QoWallPtrArray near{&met, &crossing};
    const WallBoxIndex walls(MemberList{&met, &crossing});
    ASSERT_EQ(FindWallAtEnd(near, wall.faces, CurveEnd::Start), &met);
    ASSERT_EQ(FindCrossingWallAtEnd(QoWallPtrArray{&crossing}, met.faces, CurveEnd::Start), &crossing);
    rebar.LimitHBarAnchorEnd(walls, zone);
    EXPECT_EQ(zone.extEnd, 999) << "nothing met at the far end";
    rebar.LimitHBarAnchorStart(walls, zone);
    // The limit takes effect only where the room is shorter than the development length. Should
    // covers or bar sizes change so that this no longer holds, the checks below would not test the
    // limit.
    ASSERT_LT(300 - rebar.GetEndCover(-1), rebar.GetVertDevLength(rebar.GetHorzZoneBarSize(zone)));
    EXPECT_EQ(zone.extStart, 300 - rebar.GetEndCover(-1)) << "the crossing wall is 300 long";
    EXPECT_TRUE(zone.param1 / 10 == 4 || zone.param1 / 10 == 5) << zone.param1;
    EXPECT_EQ(zone.param1 % 10, 1);
}

TEST(LintelWall, TakesItsBarsFromTheLintelAndItsHorizontalBarsFromTheSection)
{
    WallSite fixture;
    MbGirderType lintel;
    lintel.Reset(u"LB1"_s, WallSite::kFloor);
    lintel.floors = FloorSet::All();
    lintel.width = 200;
    lintel.depth = 600;
    lintel.mainBar = {kGradeAuto, 16};
    lintel.stirrupBar = {kGradeAuto, 10};
    lintel.SetStirrupSpacing(0, 150);
    GetSchedules(fixture.site.GetBuilding().settings).lintels.AddCopy(lintel);
    QoWall& wall = fixture.AddWall(u"LB1"_s, WallSite::Strip({0, 0, 0}, {3000, 0, 0}, 200));
    // Set before the object is set up, since the bars are taken from the lintel schedule on the
    // strength of this wall type.
    wall.wallType = WallTypeValue::kSpecial;
    RbWall rebar;
    rebar.ResetToFloor(WallSite::kFloor);
    MemberGroup chain;
    chain.members.Add(&wall);
    ASSERT_TRUE(rebar.SetupFromMembers(chain));
    EXPECT_EQ(rebar.GetKind(), MemberKind::Wall) << "a lintel wall keeps a wall's object";
    EXPECT_EQ(rebar.GetTypeMark(), u"LB1"_s);
    EXPECT_EQ(rebar.GetVertBar(1).diameter, 10);
    // Hanging from the slab above: the upper floor part's beam.
    EXPECT_EQ(rebar.GetBalconyBottomType(true), 3);
    EXPECT_FALSE(rebar.vertZones.IsEmpty());
    EXPECT_FALSE(rebar.horzZones.IsEmpty());
    // The check above that there are zones keeps this loop from passing on an empty list.
    for (const WallBarZone& zone : rebar.horzZones)
        EXPECT_GE(zone.slot, 10) << "the upper floor part's bars";
}

} // namespace
} // namespace kestrane
