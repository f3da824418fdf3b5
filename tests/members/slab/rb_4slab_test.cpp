/*
 * Checks the rebar object of a slab: its drawing options in a small archive file, the girders it
 * rests on, the laps at pour joints, and saving and loading with the floor. Most support tests
 * start from PanelBetweenGirders, which puts one panel among four girders and can push the long
 * ones away from it. CollectSupports gathers girders from the floor and reports whether the
 * regions are carried, while CheckRegionSupports judges a list that is already filled. The loading
 * tests write a floor, delete the building's data and read it again, so references taken earlier
 * are dead by then. One of them damages a single count in the record to show that the other
 * members still load.
 */
#include "members/girder/rb_girder.h"
#include "members/slab/slab_fixture.h"
#include "model/building_object.h"
#include "model/pour_area.h"
#include "records/archive.h"
#include "records/typed_reader.h"
#include "settings/option_keys.h"
#include "shop/member/rb_shop_info.h"

#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct SlabRebar : testing::Test {
    SlabSite fixture;
    // A fresh directory for the fixture, removed with its contents when the fixture goes.
    QTemporaryDir folder;

    QString Path() const { return folder.filePath(u"Shop4Slab.cfg"_s); }

    /// An archive that begins with the header and has `ints` ints after the two doubles.
    void WriteArchive(const QString& header, int ints) const
    {
        ArchiveWriter archive;
        archive.WriteString(header);
        // The int at position i has the value i + 2, so a test can tell from an option's value
        // which place in the file it came from. Eight ints are 2 to 9.
        archive.Write(25.0, 250.0);
        for (int i = 0; i < ints; ++i)
            archive.WriteInt(2 + i);
        ASSERT_TRUE(archive.SaveToFile(Path()));
    }

    /// The panel (0,0)-(6000,4000) between girders 400 wide on its four sides, with columns' room at the
    /// corners.
    Rb4Slab& PanelBetweenGirders(double longSideShift = 0, bool wideLowerGirder = false)
    {
        // A wide one reaches well past the slab's ends and the margin round it.
        if (wideLowerGirder)
            fixture.AddGirder({-3000, -600 - longSideShift}, {9000, -600 - longSideShift}, 1200);
        else
            fixture.AddGirder({0, -200 - longSideShift}, {6000, -200 - longSideShift});
        // With its axis at 4200 and a width of 400, this girder has its near face at y 4000, on
        // the panel's edge. The lower one matches at y 0, whether 400 wide about -200 or 1200 wide
        // about -600. A shift opens the same gap on both long sides, and the two short sides stay
        // in contact.
        fixture.AddGirder({0, 4200 + longSideShift}, {6000, 4200 + longSideShift});
        fixture.AddGirder({-200, 0}, {-200, 4000});
        fixture.AddGirder({6200, 0}, {6200, 4000});
        // Added after the girders. The region then fills the space between their faces exactly.
        Rb4Slab& object = fixture.AddSlab();
        SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
        return object;
    }
};

TEST_F(SlabRebar, DrawingOptionsReadBackExactly)
{
    Rb4Slab written;
    SlabShopOptions& o = written.shopOptions;
    // The tolerance has many decimals, so a format that rounded numbers would fail the comparison.
    o = {.zoneTol = 12.345678901234,
         .minZone = 678.9,
         .arrowMode = 11,
         .tagShape = 3,
         .barLineWidthOn = 0,
         .barLineWidth = 35,
         .hook45 = 1,
         .guideLine = 1,
         .lapDim = 1,
         .irregularSeparate = 1,
         .middleSpread = 1,
         .tagMark = 4,
         .drawScale = 50};
    ASSERT_TRUE(written.WriteShopInfo(Path()));
    Rb4Slab read;
    ASSERT_TRUE(read.ReadShopInfo(Path()));
    EXPECT_EQ(read.shopOptions, written.shopOptions);
}

TEST_F(SlabRebar, AnOlderArchiveSetsOnlyWhatItHas)
{
    const SlabShopOptions defaults;
    Rb4Slab object;
    // These three options are absent from the first form of the archive. Their marked values must
    // survive reading it.
    object.shopOptions.barLineWidth = 70;
    object.shopOptions.hook45 = 1;
    object.shopOptions.middleSpread = 1;
    // The first form has eight ints, 2 to 9, beginning with the arrow mode and ending with the
    // drawing scale.
    WriteArchive(u"SHOP_INFO_1"_s, 8);
    ASSERT_TRUE(object.ReadShopInfo(Path()));
    EXPECT_EQ(object.shopOptions.zoneTol, 25.0);
    EXPECT_EQ(object.shopOptions.minZone, 250.0);
    EXPECT_EQ(object.shopOptions.arrowMode, 2);
    EXPECT_EQ(object.shopOptions.drawScale, 9);
    EXPECT_EQ(object.shopOptions.barLineWidth, 70);
    EXPECT_EQ(object.shopOptions.hook45, 1);
    EXPECT_EQ(object.shopOptions.middleSpread, 1);

    // The second form adds two ints at the end, the line width and the hook option, which read 10
    // and 11. The middle spread is still absent and keeps its 1, so newer options have to go after
    // the older ones.
    WriteArchive(u"SHOP_INFO_2"_s, 10);
    ASSERT_TRUE(object.ReadShopInfo(Path()));
    EXPECT_EQ(object.shopOptions.barLineWidth, 10);
    EXPECT_EQ(object.shopOptions.hook45, 11);
    EXPECT_EQ(object.shopOptions.middleSpread, 1);

    // Another kind of archive, a missing file and a short one.
    object.ResetShopInfo();
    // The length would fit the third form, so it is the header alone that gets this archive
    // refused, before any option is touched.
    WriteArchive(u"SHOP_DATA_3"_s, 11);
    EXPECT_FALSE(object.ReadShopInfo(Path()));
    EXPECT_EQ(object.shopOptions, defaults);
    EXPECT_FALSE(object.ReadShopInfo(folder.filePath(u"none.cfg"_s)));
    EXPECT_EQ(object.shopOptions, defaults);
    // The ints 2, 3 and 4 run out after the third option. The read reports failure but keeps what
    // it got, and the later options stay at their defaults.
    WriteArchive(u"SHOP_INFO_3"_s, 3);
    EXPECT_FALSE(object.ReadShopInfo(Path()));
    EXPECT_EQ(object.shopOptions.tagShape, 3);
    EXPECT_EQ(object.shopOptions.barLineWidthOn, 4);
    EXPECT_EQ(object.shopOptions.guideLine, defaults.guideLine);
    EXPECT_EQ(object.shopOptions.drawScale, defaults.drawScale);
}

TEST_F(SlabRebar, OptionCopiesComeFromTheBuildingOnlyWhenADrawingStarts)
{
    Rb4Slab object;
    EXPECT_EQ(object.GetKind(), MemberKind::FourEdgeSlab);
    // Neither a refresh nor a floor change may load the options. They stay at their initial values
    // until LoadSlabOptions is called.
    EXPECT_TRUE(object.Refresh());
    EXPECT_FALSE(object.OnFloorChanged(1, 2));
    EXPECT_EQ(object.slabOptions, SlabOptionCopies());
    object.LoadSlabOptions();
    const StdSettingsDB& settings = fixture.GetSettings();
    EXPECT_EQ(object.slabOptions.continuityLimit, settings.Get(SlabOption::SlabContinuityDistance));
    EXPECT_EQ(object.slabOptions.continuityLimit, 1000);
    EXPECT_EQ(object.slabOptions.topBarThickness, settings.Get(SlabOption::SlabTopBarThickness));
    EXPECT_EQ(object.shopOptions.zoneTol, settings.Get(SlabOption::SlabTolerance1));
    EXPECT_EQ(object.shopOptions.minZone, settings.Get(SlabOption::SlabTolerance2));
}

TEST_F(SlabRebar, APanelBetweenGirdersRestsOnThemWhateverTheirLength)
{
    Rb4Slab& object = PanelBetweenGirders(0, true);
    // A fifth girder whose near face lies 4800 above the panel. It must not be collected, which
    // leaves four.
    fixture.AddGirder({-200, 9000}, {6200, 9000});
    EXPECT_TRUE(object.CollectSupports(nullptr));
    EXPECT_EQ(object.supportGirders.GetCount(), 4);
    // The panel's lower side lies on the wide girder's face, although that girder runs 3000 past
    // it at both ends. The middle of the panel is 2000 or more from any face and finds nothing.
    EXPECT_NE(object.FindGirderAlongCurve(UcCurve({0, 0}, {6000, 0}), 2), nullptr);
    EXPECT_NE(object.FindGirderAtPoint({3000, 4000}, 2), nullptr);
    EXPECT_EQ(object.FindGirderAtPoint({3000, 2000}, 2), nullptr);
}

TEST_F(SlabRebar, TheFloorsSupportsAreItsGirdersAndColumns)
{
    PanelBetweenGirders();
    MemberList girders;
    MemberList columns;
    CollectFloorSupports(girders, columns);
    EXPECT_EQ(girders.GetCount(), 4);
    EXPECT_TRUE(columns.IsEmpty());
    // The lists still hold the first result. Coming back empty shows that they are cleared before
    // filling and not added to.
    CollectFloorSupports(girders, columns, 2);
    EXPECT_TRUE(girders.IsEmpty());
}

TEST_F(SlabRebar, GirdersThatMissTheSidesLeaveThePanelUnsupported)
{
    // A gap of 3 at the two long sides is already too much, even though the short sides still rest
    // on their girders.
    EXPECT_FALSE(PanelBetweenGirders(3).CollectSupports(nullptr));
}

TEST_F(SlabRebar, APanelWithoutGirdersIsUnsupported)
{
    Rb4Slab& object = fixture.AddSlab();
    SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    EXPECT_FALSE(object.CollectSupports(nullptr));
    EXPECT_TRUE(object.supportGirders.IsEmpty());
}

/// A region with one side on a girder, among many girders that miss it; each case with the girder where it
/// belongs, just within the tolerance and just beyond it.
TEST_F(SlabRebar, ARegionRestsOnTheGirderOfItsSideAmongManyHoweverFarItReaches)
{
    // The factors keep clear of the tolerance itself, where rounding could decide the result.
    const double within = Rb4Slab::kSupportTolerance * 0.75;
    const double beyond = Rb4Slab::kSupportTolerance * 1.5;
    // With this centre and radius the arc passes through the origin.
    const UcPoint centre{0, -30000, 0};
    constexpr double kRadius = 30000;
    const auto arc = [&](double radius) {
        UcCurve curve;
        // Angles are measured from the y axis, 0.1 radians to each side. At radius 30000 the ends
        // are near x -2995 and 2995, about 150 below the top of the arc.
        curve.SetArcByCenter({radius * std::sin(-0.1), centre.y + radius * std::cos(-0.1), 0},
                             {radius * std::sin(0.1), centre.y + radius * std::cos(0.1), 0}, centre);
        return curve;
    };
    struct Case {
        const char* name;
        /// Adds the region to the slab and the girder of its side, moved off it by the shift.
        std::function<QoObject*(Qo4Slab&, double shift)> build;
    };
    const std::vector<Case> cases{
        {"a long side on a girder that reaches 100 m past the panel",
         [&](Qo4Slab& slab, double shift) {
             slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
             // The axis is half a width of 400 below the face, so the face lies at y 0 less the
             // shift.
             return fixture.AddGirder({-100000, -200 - shift}, {6000, -200 - shift});
         }},
        {"a side of an L-shaped panel on a girder that reaches 100 m past it",
         [&](Qo4Slab& slab, double shift) {
             const PointList outline{{0, 0, 0},       {6000, 0, 0}, {6000, 2000, 0}, {3000, 2000, 0},
                                     {3000, 4000, 0}, {0, 4000, 0}, {0, 0, 0}};
             slab.AddRegion(outline, u"S2"_s);
             // The girder runs beside the lower right side of the L, which is 2000 long, and stops
             // where that side stops.
             return fixture.AddGirder({6200 + shift, -100000}, {6200 + shift, 2000});
         }},
        {"an arc-sided panel on an arc girder",
         [&](Qo4Slab& slab, double shift) {
             CSlabRegion* region = slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
             // The box is just a start; its outline is replaced by two arcs of radius 30000 and
             // 26000 about the same centre.
             region->outline.SetFaces(arc(kRadius), arc(kRadius - 4000));
             auto girder = std::make_unique<QoGirder>();
             // The inner face shares the centre of the panel's outer arc, so the gap between them
             // is the shift all the way along.
             girder->faces.SetFaces(arc(kRadius + shift), arc(kRadius + 400 + shift));
             girder->faces.Normalize();
             girder->SetFloor(SlabSite::kFloor);
             // The floor takes ownership, and the pointer it returns stays usable for the support
             // list.
             return fixture.GetFloor().AddMember(std::move(girder));
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [shift, rests] : {std::pair{0.0, true}, {within, true}, {beyond, false}}) {
            SCOPED_TRACE(testing::Message() << c.name << ", moved " << shift);
            Rb4Slab& object = fixture.AddSlab();
            // Girders in rows far from the panel, enough to fill several levels of an index.
            MemberList girders;
            // Fifteen rows of twenty girders, from x 20000 to 159000 and y -60000 to 66000. The
            // panels end well to the left of them.
            for (int i = 0; i < 300; ++i) {
                const double x = 20000 + (i % 20) * 7000;
                const double y = -60000 + (i / 20) * 9000;
                girders.push_back(fixture.AddGirder({x, y}, {x + 6000, y}));
            }
            // The girder under test comes last, behind 300 that cannot carry the side.
            girders.push_back(c.build(SlabOf(object), shift));
            // The list is filled by hand because the floor still holds the girders of earlier
            // rounds. CollectSupports could pick up one without a shift and make the case beyond
            // the tolerance pass as supported.
            object.supportGirders.RemoveAll();
            for (QoObject* girder : girders)
                object.supportGirders.push_back(girder);
            EXPECT_EQ(object.CheckRegionSupports(), rests);
        }
    }
}

TEST_F(SlabRebar, BarsRunOnWithTheirLapOnlyIntoALaterPour)
{
    PourAreaSet areas;
    areas.boundary.points = SlabSite::Box(-400, -400, 6400, 4400);
    // The boundary is split at x 3000. The order of adding sets the order of pouring, so the left
    // part comes before the right one.
    areas.AddArea(SlabSite::Box(-400, -400, 3000, 4400));
    areas.AddArea(SlabSite::Box(3000, -400, 6400, 4400));
    RbShopInfo context;
    context.lapUsed = 430;
    const PourArea& first = *areas.GetArea(0);
    const PourArea& second = *areas.GetArea(1);
    std::vector<int> firstLaps;
    std::vector<int> secondLaps;
    for (int edge = 0; edge < 4; ++edge) {
        firstLaps.push_back(Rb4Slab::GetPourEdgeLap(first, edge, context));
        secondLaps.push_back(Rb4Slab::GetPourEdgeLap(second, edge, context));
    }
    // The joint is the first area's right side and the second's left side.
    EXPECT_EQ(firstLaps, std::vector<int>({0, 430, 0, 0}));
    EXPECT_EQ(secondLaps, std::vector<int>({0, 0, 0, 0}));
    // An edge number beyond the polygon gives no lap.
    EXPECT_EQ(Rb4Slab::GetPourEdgeLap(first, 9, context), 0);
}

TEST_F(SlabRebar, TheSlabAndItsRebarObjectComeBackFromTheFloorFile)
{
    Rb4Slab& object = PanelBetweenGirders();
    Qo4Slab& slab = SlabOf(object);
    slab.AddOuterEdge(SlabSite::Box(-400, -400, 6400, 4400));
    slab.angleTol = 4.96 * kDegree;
    // The id and outlines are copied now, because DeleteData below destroys the slab and its rebar
    // object and leaves the references to them dangling.
    const MemberId id = slab.GetId();
    const PointList outline = slab[0]->GetOutlinePoints();
    const PointList cutoff = slab[0]->GetCutoffOutline();
    fixture.GetFloor().pourAreas.boundary.points = SlabSite::Box(-400, -400, 6400, 4400);
    fixture.GetFloor().pourAreas.AddArea(SlabSite::Box(-400, -400, 3000, 4400));
    fixture.GetFloor().pourAreas.AddArea(SlabSite::Box(3000, -400, 6400, 4400));
    ASSERT_TRUE(fixture.GetFloor().Save());
    fixture.site.GetBuilding().DeleteData();

    // The floor is fetched anew after the deletion, which brings its content back from the saved
    // file.
    FloorObject& floor = fixture.GetFloor();
    EXPECT_TRUE(floor.RefreshRebarObjects().isEmpty());
    const auto* read = dynamic_cast<const Qo4Slab*>(floor.FindMember(id));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ((*read)[0]->GetOutlinePoints(), outline);
    EXPECT_EQ((*read)[0]->GetCutoffOutline(), cutoff);
    EXPECT_EQ((*read)[0]->innerKind, SlabInnerKind::CutoffRect);
    // The limit of 4.96 degrees was stored as a whole number.
    EXPECT_DOUBLE_EQ(read->angleTol, 5 * kDegree);
    EXPECT_EQ(read->GetOuterEdge(0)->endFaces.bottom[0].lf, static_cast<int>(EndLengthCode::DevelopmentLength));
    ASSERT_EQ(floor.pourAreas.GetCount(), 2);
    const Rb4Slab* readObject = nullptr;
    for (int i = 0; i < floor.GetRbObjectCount(); ++i) {
        if (const auto* candidate = dynamic_cast<const Rb4Slab*>(floor.GetRbObject(i)))
            readObject = candidate;
    }
    ASSERT_NE(readObject, nullptr);
    // The rebar object must point at the very slab that the floor loaded, not at a second copy of
    // it.
    EXPECT_EQ(readObject->GetFirstMember(), read);
}

/// The buffer with one int item replaced.
UcTypedBuffer WithInt(const UcTypedBuffer& buffer, int index, int value)
{
    // Items are copied one by one with their types, so the result differs from the source in one
    // place. The item at the index becomes an int whatever it was before, and an index outside the
    // buffer gives a plain copy.
    UcTypedBuffer out;
    for (int i = 0; i < buffer.GetItemCount(); ++i) {
        if (i == index) {
            out.WriteInt(value);
            continue;
        }
        // The type is asked first, so the getter that is dereferenced matches the item. A new item
        // type needs a case here, or its items would be left out and later ones would move up.
        switch (*buffer.GetItemType(i)) {
        case ItemType::Int: out.WriteInt(*buffer.GetInt(i)); break;
        case ItemType::Handle: out.AddHandleItem(*buffer.GetHandle(i)); break;
        case ItemType::Double: out.WriteDouble(*buffer.GetDouble(i)); break;
        case ItemType::String: out.WriteString(*buffer.GetString(i)); break;
        case ItemType::Point: out.WritePoint(*buffer.GetPoint(i)); break;
        case ItemType::IntArray: out.AddIntArrayItem(*buffer.GetIntArray(i)); break;
        case ItemType::DoubleArray: out.AddDoubleArrayItem(*buffer.GetDoubleArray(i)); break;
        case ItemType::PointArray: out.AddPointArrayItem(*buffer.GetPointArray(i)); break;
        case ItemType::HandleArray: out.AddHandleArrayItem(*buffer.GetHandleArray(i)); break;
        }
    }
    return out;
}

TEST_F(SlabRebar, ASlabThatClaimsMoreRegionsThanItHoldsIsNamedAndTheRestOfTheFloorLoads)
{
    // The floor needs this kind to create the girders again when it reads them.
    RegisterGirderKind();
    Rb4Slab& object = PanelBetweenGirders();
    SlabOf(object).SetName(u"SLAB-A"_s);
    UcTypedBuffer buffer;
    fixture.GetFloor().Write(buffer);
    // The region count stands two items before the region record's mark.
    int markItem = -1;
    for (int i = 0; i < buffer.GetItemCount() && markItem < 0; ++i) {
        // The mark may also appear elsewhere in the floor's record. The version number just before
        // it picks out a region's record.
        if (buffer.GetString(i) == u"S2"_s && buffer.GetInt(i - 1) == CSlabRegion::kRecordVersion)
            markItem = i;
    }
    // Guards the step back by two items below. The next check confirms that the item there really
    // is the count of one region.
    ASSERT_GT(markItem, 1);
    ASSERT_EQ(buffer.GetInt(markItem - 2), 1);
    // The slab now claims three regions and holds one, so reading it runs into data that is no
    // region.
    const UcTypedBuffer damaged = WithInt(buffer, markItem - 2, 3);

    fixture.site.GetBuilding().DeleteData();
    FloorObject floor(&fixture.site.GetBuilding(), SlabSite::kFloor);
    const FileResult result = floor.Read(damaged);
    // A member that cannot be read does not fail the floor. It is left out and listed among the
    // dropped ones.
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(result.dropped.size(), 2) << result.dropped.join(u'|').toStdString() << " objects " << floor.GetRbObjectCount();
    EXPECT_TRUE(result.dropped.join(u' ').contains(u"SLAB-A"_s)) << result.dropped.join(u'|').toStdString();
    MemberList girders;
    // The four girders are there in spite of the damaged slab, so the reader finds the start of
    // the next record without relying on the slab's own counts.
    EXPECT_EQ(floor.GetMembersOfKind(girders, MemberKind::Girder), 4);
    MemberList slabs;
    EXPECT_EQ(floor.GetMembersOfKind(slabs, MemberKind::FourEdgeSlab), 0);
}

} // namespace
} // namespace kestrane
