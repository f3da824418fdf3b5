/*
 * Stores floors that hold stairs, ramps and balconies with their rebar objects, reads them into a
 * second floor and compares the two. The main test writes the read floor again, refreshes its bars
 * and draws them, expecting the same stored form, the same groups and the same schedule tags.
 * Subclasses of the stair and of its rebar object write damaged streams, and the tests check that
 * reading drops the damaged object and keeps its neighbours. Settings on bars have to be made
 * after the bars are generated, and the stored form has to be taken before anything is refreshed.
 */
#include "base/names.h"
#include "cadlink/draw_requests.h"
#include "members/balcony/balcony_creation.h"
#include "members/balcony/balcony_rebar.h"
#include "members/ramp/ramp_fixture.h"
#include "members/stair/drawn_tags.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_kind.h"
#include "records/typed_reader.h"
#include "schedule/balcony_type.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The buffer's items up to the one at `end`.
UcTypedBuffer FirstItems(const UcTypedBuffer& buffer, int end)
{
    // The items are copied into a buffer of their own first, because Serialize turns a whole
    // buffer into a block and the cut is made in that block.
    UcTypedBuffer whole;
    whole.AppendItems(buffer);
    UcTypedBuffer cut;
    // A block cut short keeps the items before the cut.
    const QByteArray block = whole.Serialize();
    // The block is shortened by one byte at a time and parsed again until the wanted number of
    // items is left. Of ten items with an end of 8, the first prefix that parses to eight is kept.
    // With an end of 0 the loop does not run and the result is empty.
    for (qsizetype size = block.size(); size > 0 && cut.GetItemCount() != end; --size)
        cut.Parse(QByteArrayView(block).first(size));
    return cut;
}

/// A stair whose stored form ends inside its last landing step.
class CutStair : public QoStair {
public:
    explicit CutStair(const QoStair& stair) : QoStair(stair) {}
    // The clone has to be a CutStair too; a plain QoStair would write its complete form.
    std::unique_ptr<QoObject> Clone() const override { return std::make_unique<CutStair>(*this); }
    void Write(UcTypedBuffer& out) const override
    {
        // The stair writes into a buffer of its own, so the two items are counted from the end of
        // this stair and not from what the floor has already written to out.
        UcTypedBuffer own;
        QoStair::Write(own);
        out.AppendItems(FirstItems(own, own.GetItemCount() - 2));
    }
};

/// A stair rebar object whose last group list claims more groups than the floor holds.
class OvercountedStairRebar : public RbStair {
public:
    // Overridden so that a copy keeps the false count as well.
    std::unique_ptr<RbObject> Clone() const override
    {
        return std::make_unique<OvercountedStairRebar>(*this);
    }
    void Write(UcTypedBuffer& out, bool withMembers) const override
    {
        UcTypedBuffer own;
        RbStair::Write(own, withMembers);
        // The last item is left out and a false number written in its place, so the stream keeps
        // its length and only the claimed count is wrong.
        out.AppendItems(FirstItems(own, own.GetItemCount() - 1));
        out.WriteInt(1'000'000'000);
    }
};

// Shares one ramp site among the tests below, with a stair and a balcony that carry more than
// their defaults.
struct StairStorage : testing::Test {
    RampSite fixture;

    QoStair& StairWithSteps()
    {
        // The steps are added to a local copy. The returned reference is to the stair that the
        // site made from it, which is the one the floor writes.
        QoStair stair = StairSite::SampleStair();
        // One landing gets one step and the other two, with different numbers, so a mix-up of the
        // two lists or of their order would show in the comparison.
        stair.landingSteps[1].Add({1, 2, 166, 150, 0});
        stair.landingSteps[0].Add({0, 3, 100, 0, 0});
        stair.landingSteps[0].Add({1, 2, 50, 300, 200});
        return fixture.AddStair(stair);
    }

    /// Parapet WB1 along y 3000 with its rebar object, its storey height set over "Auto" and an upper
    /// added height, so that the object holds more than the floor's values.
    RbBalcony& BalconyWithRebar()
    {
        // The kind is registered and the type WB1 put into the schedules first, since the balcony
        // is created by the name of its type.
        RegisterWallKind();
        MbBalconyType type;
        type.InitDefaults(u"WB1"_s);
        type.wallThickness = 200;
        type.floors = FloorSet::All();
        GetSchedules(fixture.Settings()).balconies.AddCopy(type);
        auto& balcony = static_cast<QoBalcony&>(*fixture.Floor().AddMember(
            CreateBalcony(WallSite::Strip({0, 3000, 0}, {4000, 3000, 0}, 200), StairSite::kFloor, u"WB1"_s)));
        BalconyRebarTemplate tpl;
        tpl.ResetToFloor(StairSite::kFloor);
        // The values are set after ResetToFloor, which would otherwise put the floor's own in
        // their place. storeyAuto is cleared along with the height, so that 3300 counts as the
        // user's number.
        tpl.rebar.storeyHeight = 3300;
        tpl.storeyAuto = false;
        tpl.rebar.spliceCode1 = 100;
        std::vector<QoObject*> members{&balcony};
        std::vector<std::unique_ptr<RbBalcony>> made = MakeBalconyRebarObjects(members, tpl);
        EXPECT_EQ(made.size(), 1u);
        // The made object moves into the floor, and the reference returned is to the object there.
        return static_cast<RbBalcony&>(*fixture.Floor().AddRbObject(std::move(made.front())));
    }

    static UcTypedBuffer Stored(const FloorObject& floor)
    {
        UcTypedBuffer out;
        floor.Write(out);
        return out;
    }

    static UcTypedBuffer Stored(const RbObject& object)
    {
        UcTypedBuffer out;
        // The flag asks for the members along with the object, so that two objects compare equal
        // only if their members do.
        object.Write(out, true);
        return out;
    }

    /// What a bending schedule reads from the tags of the stair's sheets and the ramp's drawing, drawn into a
    /// host of their own: diameter, length, count and multiplier of each item, in order.
    static std::vector<std::array<int, 4>> DrawnTags(RbStair& stair, RbRamp& ramp)
    {
        // The paper size is part of the drawing environment and is set before the sheets are
        // built, so both calls of this function draw under the same setting.
        GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
        test::TestCad cad;
        cad.LogIn();
        EXPECT_EQ(cad.FromCommand([&] { return stair.BuildStructuralSheets(cad.link, {}, false); }), 1);
        // The ramp is drawn 100000 below the origin, away from the stair's sheet, so that the two
        // do not lie on each other in one host.
        EXPECT_TRUE(ramp.DrawRebarDrawing(nullptr, {0, -kRampDrawingBelow}));
        // Both drawings are sent within a command of the host, and the tags are read back from
        // what was drawn rather than from the bars in memory.
        cad.InCommand([&] {
            EXPECT_TRUE(DrawEntList(cad.link, stair.drawing));
            EXPECT_TRUE(DrawEntList(cad.link, ramp.drawing));
        });
        std::vector<std::array<int, 4>> tags;
        for (const UcRebar& bar : test::ReadScheduleItems(cad.link))
            tags.push_back({bar.barSize.diameter, bar.GetLength(), bar.count, bar.GetMultiplier()});
        // Sorting makes two results equal whenever they hold the same tags, whatever order these
        // were drawn in.
        std::ranges::sort(tags);
        return tags;
    }

    static constexpr double kRampDrawingBelow = 100'000;
};

TEST_F(StairStorage, AFloorWithAStairARampAndABalconyWritesTheSameStoredFormAfterReadingIt)
{
    QoStair& stair = StairWithSteps();
    RbStair& stairRebar = fixture.AddStairRebar(stair);
    // The bars must exist before the lines below can change single ones.
    stairRebar.GenerateBars();
    // What the user set on the bars, which a regeneration keeps.
    stairRebar.barGroups[0][1][1].bars[0].inUse = 0;
    stairRebar.barGroups[0][1][1].bars[1].lengthR1 = 123;
    stairRebar.barGroups[0][0][1].bars[1].keepPoints = 1;
    stairRebar.SetHookLength(13, 180);
    stairRebar.wallThickness[4] = 250;
    QoRamp& ramp = fixture.AddRamp();
    RbRamp& rampRebar = fixture.AddRampRebar(ramp);
    rampRebar.SetNeckAnchorLength(13, 350);
    rampRebar.projectLength[1] = 600;
    const RbBalcony& balconyRebar = BalconyWithRebar();
    // Taken before the floor is written, for comparison after reading and once more after the
    // refresh.
    const UcTypedBuffer balconyStored = Stored(balconyRebar);

    const UcTypedBuffer first = Stored(fixture.Floor());
    // The second floor starts empty but belongs to the same building, so the types and settings
    // are those the first floor was made with.
    FloorObject read(&fixture.site.GetBuilding(), StairSite::kFloor);
    ASSERT_TRUE(read.Read(first).IsOk());

    // Objects are fetched by index and cast further down, so the test ends here if their number is
    // wrong. The order is stair, ramp, balcony, as they were added.
    ASSERT_EQ(read.GetMemberCount(), 3);
    ASSERT_EQ(read.GetRbObjectCount(), 3);
    const auto* balconyRebarBack = dynamic_cast<const RbBalcony*>(read.GetRbObject(2));
    ASSERT_TRUE(balconyRebarBack);
    EXPECT_EQ(balconyRebarBack->storeyHeight, 3300);
    EXPECT_EQ(balconyRebarBack->spliceCode1, 100);
    EXPECT_TRUE(Stored(*balconyRebarBack).Equals(balconyStored));
    const auto* balconyBack = dynamic_cast<const QoBalcony*>(balconyRebarBack->GetFirstMember());
    ASSERT_TRUE(balconyBack);
    EXPECT_EQ(balconyBack->GetName(), u"WB1"_s);
    EXPECT_DOUBLE_EQ(balconyBack->GetWidth(), 200);
    const auto& stairBack = dynamic_cast<const QoStair&>(*read.GetRbObject(0)->GetFirstMember());
    EXPECT_EQ(stairBack.stepCount, (std::array{9, 9}));
    EXPECT_EQ(stairBack.landingLevel, 1500);
    EXPECT_EQ(stairBack.landings, stair.landings);
    EXPECT_EQ(stairBack.landingSteps, stair.landingSteps);
    EXPECT_EQ(stairBack.flights[0].first.start, stair.flights[0].first.start);
    const auto& stairRebarBack = dynamic_cast<const RbStair&>(*read.GetRbObject(0));
    EXPECT_EQ(stairRebarBack.GetHookLength(13), 180);
    EXPECT_EQ(stairRebarBack.wallThickness[4], 250);
    // The group at index 1 is used next, so the count is required and not just expected.
    ASSERT_EQ(stairRebarBack.barGroups[0][0].GetCount(), 2);
    const StairBarGroup& flightBars = stairRebarBack.barGroups[0][0][1];
    EXPECT_EQ(flightBars.barCount, 7);
    // Points are stored for a bar whose keepPoints is set. The bar beside it, without the flag,
    // comes back with none until the refresh makes them.
    EXPECT_EQ(flightBars.bars[1].points, stairRebar.barGroups[0][0][1].bars[1].points) << "kept points";
    EXPECT_TRUE(flightBars.bars[0].points.IsEmpty()) << "made again by the refresh";
    EXPECT_EQ(stairRebarBack.barGroups[0][1][1].bars[0].inUse, 0);
    EXPECT_EQ(stairRebarBack.barGroups[0][1][1].bars[1].lengthR1, 123);

    // Saving refreshes: the bars are made again, and the stored form is the same.
    EXPECT_TRUE(Stored(read).Equals(first));
    // An empty result means that no object failed to refresh.
    EXPECT_TRUE(read.RefreshRebarObjects().isEmpty());
    for (int section = 0; section < RbStair::kSectionCount; ++section) {
        const StairBarGroupList& before = stairRebar.barGroups[0][section];
        const StairBarGroupList& after = stairRebarBack.barGroups[0][section];
        // Equal counts are required before the loop, because it indexes both lists by the same
        // number.
        ASSERT_EQ(after.GetCount(), before.GetCount());
        for (int g = 0; g < after.GetCount(); ++g)
            EXPECT_TRUE(AreGroupsEqual(after[g], before[g])) << section << " " << g;
    }
    EXPECT_EQ(stairRebarBack.barGroups[0][1][1].bars[1].lengthR1, 123) << "kept through the refresh";
    const auto& rampRebarBack = dynamic_cast<const RbRamp&>(*read.GetRbObject(1));
    EXPECT_EQ(rampRebarBack.GetNeckAnchorLength(13), 350);
    // Only the second length was changed, so the first must still be its default code.
    EXPECT_EQ(rampRebarBack.projectLength, (std::array{kNormalLapCode, 600}));
    const auto& rampBack = dynamic_cast<const QoRamp&>(*rampRebarBack.GetFirstMember());
    EXPECT_EQ(rampBack.stations, (UcArrayTemplate<int>{0, 4000}));
    // The ramp's groups, never stored, are laid again by the refresh as they were.
    rampRebar.Regenerate();
    // Every layer and both directions are compared, group by group, with the bars of the ramp that
    // was saved.
    for (int layer = 0; layer < RbRamp::kLayerCount; ++layer) {
        for (int direction = 0; direction < 2; ++direction) {
            const StairBarGroupList& before = rampRebar.barGroups[layer][direction];
            const StairBarGroupList& after = rampRebarBack.barGroups[layer][direction];
            ASSERT_EQ(after.GetCount(), before.GetCount()) << layer << " " << direction;
            for (int g = 0; g < after.GetCount(); ++g)
                EXPECT_TRUE(AreGroupsEqual(after[g], before[g])) << layer << " " << direction << " " << g;
        }
    }
    EXPECT_EQ(rampRebarBack.barGroups[0][1][0].positions[4], 600);
    EXPECT_TRUE(Stored(*balconyRebarBack).Equals(balconyStored)) << "the balcony through the refresh";

    // The refreshed objects draw the tags that the saved ones drew: the schedule counts the same bars.
    const std::vector<std::array<int, 4>> drawn = DrawnTags(stairRebar, rampRebar);
    // The third number of a tag is its count, so this asks whether at least one tag stands for
    // that many bars. It guards against two drawings that agree because both are empty.
    const auto counted = [&](int count) {
        return std::ranges::any_of(drawn, [&](const auto& t) { return t[2] == count; });
    };
    EXPECT_TRUE(counted(7)) << "the bars of a flight's cut";
    EXPECT_TRUE(counted(26)) << "the ramp's bars";
    // The objects that were read are drawn into a new host. Both lists are sorted, so they can be
    // compared directly.
    EXPECT_EQ(
        DrawnTags(dynamic_cast<RbStair&>(*read.GetRbObject(0)), dynamic_cast<RbRamp&>(*read.GetRbObject(1))),
        drawn);
}

/// A damaged floor's ramp whose faces reach far beyond any building: it reads, refreshes and writes with its
/// paths laid out in a bounded number of parts.
TEST_F(StairStorage, ARampWithEnormousFacesReadsAndWritesWithBoundedPaths)
{
    constexpr double kFar = 1e13;
    // Just below the largest finite double. The distance between -1.7e308 and 1.7e308 is 3.4e308,
    // which overflows to infinity, so this ramp has ends but no finite length.
    constexpr double kBeyond = 1.7e308;
    const struct {
        const char* what;
        UcDblLine faces;
    } cases[] = {
        {"straight", {UcCurve({0, 2500}, {kFar, 2500}), UcCurve({0, -2500}, {kFar, -2500})}},
        {"curved", {UcCurve::Polyline(PointList{{0, 2500, 1}, {0, kFar, 0}}),
                    UcCurve::Polyline(PointList{{0, -2500, 1}, {0, kFar + 5000, 0}})}},
        {"no finite length", {UcCurve({-kBeyond, 2500}, {kBeyond, 2500}), UcCurve({-kBeyond, -2500}, {kBeyond, -2500})}},
    };
    for (const auto& [what, faces] : cases) {
        SCOPED_TRACE(what);
        // A site of its own for each case leaves one ramp and one rebar object on the floor, so
        // index 0 is the ramp under test.
        RampSite site;
        QoRamp& ramp = site.AddRamp();
        // The faces are replaced before the rebar object is made, so that it is built on the
        // enormous ramp.
        ramp.faces = faces;
        site.AddRampRebar(ramp);
        const UcTypedBuffer first = Stored(site.Floor());
        FloorObject read(&site.site.GetBuilding(), StairSite::kFloor);
        ASSERT_TRUE(read.Read(first).IsOk());
        // The refresh has to come to an end even with such faces. Its result is not checked,
        // because only the layout and the stored form matter here.
        read.RefreshRebarObjects();
        const auto& back = dynamic_cast<const QoRamp&>(*read.GetRbObject(0)->GetFirstMember());
        // The number of points is limited by kMaxLayoutParts and not by the ramp's length; a count
        // that followed the length would have no end in the third case.
        EXPECT_LE(back.GetCentreBoundary().GetPoints().GetCount(), QoRamp::kMaxLayoutParts + 2);
        EXPECT_TRUE(Stored(read).Equals(first)) << "written as it was read";
    }
}

TEST_F(StairStorage, AStairWhoseStreamEndsInsideALandingStepIsNamedAndTheRestKept)
{
    QoStair cut = StairSite::SampleStair();
    cut.landingSteps[1].Add({1, 2, 166, 0, 0});
    // The damaged stair goes in first, so the ramp behind it can only be read if the floor finds
    // its way past the broken object.
    fixture.Floor().AddMember(std::make_unique<CutStair>(cut));
    fixture.AddRamp();
    FloorObject read(&fixture.site.GetBuilding(), StairSite::kFloor);
    const FileResult result = read.Read(Stored(fixture.Floor()));
    ASSERT_TRUE(result.IsOk());
    // One entry names the stair. Reading as a whole still succeeds, and the ramp moves up to index
    // 0.
    EXPECT_EQ(result.dropped.size(), 1);
    ASSERT_EQ(read.GetMemberCount(), 1);
    EXPECT_EQ(read.GetMember(0)->GetKind(), MemberKind::Ramp);
}

TEST_F(StairStorage, AGroupCountBeyondTheStreamDropsThatObjectAlone)
{
    QoStair& stair = StairWithSteps();
    auto object = std::make_unique<OvercountedStairRebar>();
    // The object is filled from the stair before it gets its member, so what it writes is a real
    // stair rebar object up to the last count.
    ASSERT_TRUE(object->InitFromStairType(stair));
    object->SetMembers(&stair);
    fixture.Floor().AddRbObject(std::move(object));
    // A sound ramp object follows the damaged one and must survive it.
    fixture.AddRampRebar(fixture.AddRamp());
    FloorObject read(&fixture.site.GetBuilding(), StairSite::kFloor);
    const FileResult result = read.Read(Stored(fixture.Floor()));
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(result.dropped.size(), 1);
    ASSERT_EQ(read.GetRbObjectCount(), 1);
    EXPECT_EQ(read.GetRbObject(0)->GetKind(), MemberKind::Ramp);
    // Both members are still there: the stair is kept although its rebar object was dropped.
    EXPECT_EQ(read.GetMemberCount(), 2);
}

TEST(StairMemberStream, ReadingStopsAtTheFirstLandingStepThatIsCutShort)
{
    QoStair stair = StairSite::SampleStair();
    // Two steps go into the same list. The first stays complete, and the second, written as five
    // ints, ends after three.
    stair.landingSteps[1].Add({1, 2, 166, 0, 0});
    stair.landingSteps[1].Add({0, 3, 100, 0, 0});
    UcTypedBuffer out;
    stair.Write(out);
    // A last step without its final two ints.
    const UcTypedBuffer cut = FirstItems(out, out.GetItemCount() - 2);
    TypedReader in(cut);
    QoStair back(false);
    back.Read(in);
    // Read returns nothing to check here, so the reader's state is what tells the caller that the
    // stream ended too early.
    EXPECT_FALSE(in.IsOk());
}

} // namespace
} // namespace kestrane
