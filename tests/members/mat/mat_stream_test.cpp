/*
 * Checks that a mat, its regions and steps, and the rebar object over it survive being written to
 * a typed buffer and read back. Most tests write an object, read it into a second one and compare
 * the two; others put a record together item by item to stand for the first version or for a
 * damaged one. Targets are often given other values beforehand, so that a field the reader skips
 * shows up. The shared read helper also requires the whole buffer to be used up, which ties the
 * order and number of items read to those written.
 */
#include "members/footing/footing_fixture.h"
#include "members/mat/rb_fslab.h"
#include "records/end_face_items.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Builds the mat that the tests write, straight from its records and without deriving steps or
// chains.
struct MatStream : testing::Test {
    FootingSite fixture;

    static XREGION MakeRegion(const QString& name, PointList outline, int top, int thickness)
    {
        XREGION region;
        region.name = name;
        region.outline = XBoundPoly(std::move(outline));
        region.top = top;
        region.thickness = thickness;
        return region;
    }

    // Two regions side by side with a step line on their shared edge x = 12000. Wall and girder
    // are both enabled, since a disabled one reads back with defaults and would hide a lost value.
    static QoFSlab MakeMat()
    {
        QoFSlab mat;
        mat.regions.push_back(MakeRegion(u"MAT1"_s, FootingSite::Box(0, 0, 12000, 8400), 0, 800));
        XREGION piles = MakeRegion(u"MAT2"_s, FootingSite::Box(12000, 0, 18000, 8400), 0, 1200);
        // Piles differs from Bearing, which a region record without a foundation reads back as.
        piles.foundation = MatFoundation::Piles;
        mat.regions.push_back(std::move(piles));
        mat.outline = XBoundPoly(FootingSite::Box(0, 0, 18000, 8400));
        MatStep& step = mat.steps.AppendSegment({12000, 0, 0}, {12000, 8400, 0}, StepForm::Vertical, 1200);
        step.top.SetType(3, true);
        step.bottom.SetType(3, false);
        step.wall.enabled = 1;
        step.wall.spacing = 250;
        step.girder.enabled = 1;
        step.girder.stirrupSpacing = 150;
        step.girder.bars.Stirrup().shapeCode = 4405;
        step.girder.bars.Stirrup().segments = {0, -1100, -1040};
        return mat;
    }

    // Reads the object and requires that no item is left over. A failed ASSERT ends only this
    // helper, not the test that called it.
    template <class Object>
    static void ReadInto(const UcTypedBuffer& buffer, Object& object)
    {
        TypedReader reader(buffer);
        object.Read(reader);
        ASSERT_TRUE(reader.IsOk());
        EXPECT_EQ(reader.GetItemsLeft(), 0);
    }
};

TEST_F(MatStream, RegionsStepsAndOutlineReadBack)
{
    const QoFSlab mat = MakeMat();
    UcTypedBuffer buffer;
    mat.Write(buffer);
    QoFSlab read(false);
    ReadInto(buffer, read);

    ASSERT_EQ(read.GetRegionCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(read.regions[i].name, mat.regions[i].name);
        EXPECT_EQ(read.regions[i].outline.points, mat.regions[i].outline.points);
        EXPECT_EQ(read.regions[i].thickness, mat.regions[i].thickness);
        EXPECT_EQ(read.regions[i].foundation, mat.regions[i].foundation);
    }
    EXPECT_EQ(read.outline.points, mat.outline.points);
    // The count is asserted first because steps[0] is used right after it.
    ASSERT_EQ(read.GetStepCount(), 1);
    const MatStep& step = read.steps[0];
    EXPECT_EQ(step.points, mat.steps[0].points);
    EXPECT_EQ(step.angle, StepForm::Vertical);
    EXPECT_EQ(step.width, 1200);
    // The top end is spelled out as SetType(3, true) fills it, so a change in those values shows
    // here; the bottom end is compared with the source only.
    EXPECT_EQ(step.top, (StepBarEnd{3, 99990, -1, 99996}));
    EXPECT_EQ(step.bottom, mat.steps[0].bottom);
    EXPECT_EQ(step.wall, mat.steps[0].wall);
    EXPECT_EQ(step.girder.stirrupSpacing, 150);
    EXPECT_EQ(step.girder.bars.Stirrup().segments, mat.steps[0].girder.bars.Stirrup().segments);
    // A step line read back belongs to no region until chains are built.
    EXPECT_EQ(step.region1, MatStep::kNoRegion);
}

// Values under a disabled girder or wall are not kept: the spot bar size 22 comes back as 13, and
// the wall as a new MatStepWall.
TEST_F(MatStream, AnEmptyMatAndADisabledGirderReadBackWithTheirDefaults)
{
    QoFSlab empty;
    UcTypedBuffer buffer;
    empty.Write(buffer);
    // A mat without regions and steps still writes four items, as many as the damaged record
    // further down has.
    EXPECT_EQ(buffer.GetItemCount(), 4);
    QoFSlab read(false);
    ReadInto(buffer, read);
    EXPECT_EQ(read.GetRegionCount(), 0);
    // With no steps, -1 gives null.
    EXPECT_EQ(read.GetStep(-1), nullptr);

    MatStep step;
    step.girder.spotBarSize = 22;
    step.wall = {0, 16, 300, 2, 2, 13, 13};
    UcTypedBuffer stepBuffer;
    step.Write(stepBuffer);
    MatStep readStep;
    // The 19 must be gone after reading, which shows that the wall is reset and not merely left as
    // it was.
    readStep.wall.barSize = 19;
    ReadInto(stepBuffer, readStep);
    EXPECT_EQ(readStep.girder.spotBarSize, 13);
    EXPECT_EQ(readStep.girder.stirrupSpacing, 200);
    EXPECT_EQ(readStep.girder.capBar, 1);
    EXPECT_EQ(readStep.wall, MatStepWall());
}

TEST_F(MatStream, ARegionOfTheFirstVersionStandsOnBearingGround)
{
    UcTypedBuffer buffer;
    // The first version's record holds version, name, top and thickness, then the outline, and no
    // foundation. Reading must set Bearing itself, or the Piles given beforehand would stay.
    buffer.Write(1, u"MAT1"_s, 0, 800);
    buffer.WritePointArray(FootingSite::Box(0, 0, 1000, 1000), ArrayForm::OneItem);
    XREGION region;
    region.foundation = MatFoundation::Piles;
    ReadInto(buffer, region);
    EXPECT_EQ(region.foundation, MatFoundation::Bearing);
    EXPECT_EQ(region.thickness, 800);
}

// The count announces a million regions with nothing behind it. The reader has to fail before the
// mat is touched, so its two regions are still there.
TEST_F(MatStream, ADamagedRegionCountFailsTheMatAndKeepsItAsItWas)
{
    UcTypedBuffer buffer;
    buffer.WriteInt(QoFSlab::kVersion);
    buffer.WritePointArray(FootingSite::Box(0, 0, 1000, 1000), ArrayForm::OneItem);
    buffer.Write(0, 1'000'000);
    QoFSlab mat = MakeMat();
    TypedReader reader(buffer);
    mat.Read(reader);
    EXPECT_FALSE(reader.IsOk());
    EXPECT_EQ(mat.GetRegionCount(), 2);
}

// Sets area fields to values that a lost item would change, then compares the areas after reading
// and checks that a clone owns its areas.
TEST_F(MatStream, TheRebarObjectKeepsItsAreasWithTheirEndFaces)
{
    QoFSlab mat = MakeMat();
    RbFSlab rebar;
    rebar.AddMember(&mat);
    RbShopPoly& area = *rebar.rebarAreas.emplace_back(std::make_unique<RbShopPoly>());
    area.typeMark = u"MF1"_s;
    area.outline = XBoundPoly(FootingSite::Box(0, 0, 12000, 8400));
    area.angleLy = kPi / 2;
    area.overlay = 0;
    area.useSlabLengths = 1;
    // The range from 0 to 4 goes once round the box's four corners, back to the first.
    for (EndFaceRangeList& list : area.endFaces)
        list.Add(0, 4, static_cast<int>(EndFaceType::EndHook));
    area.TopOut().listFlag = 7;
    // Turned off only to show that the flag is not written: it reads back as 1, while listFlag 7
    // in the same list is kept.
    area.Top()[0].enabled = 0;
    RbRChPoly& chair = *rebar.chairAreas.emplace_back(std::make_unique<RbRChPoly>());
    chair.outline = XBoundPoly(FootingSite::Box(0, 0, 12000, 8400));
    chair.chair.count = 12;

    UcTypedBuffer buffer;
    rebar.Write(buffer, true);
    RbFSlab read;
    ReadInto(buffer, read);
    ASSERT_EQ(read.rebarAreas.size(), 1u);
    const RbShopPoly& readArea = *read.rebarAreas[0];
    EXPECT_EQ(readArea.typeMark, u"MF1"_s);
    EXPECT_EQ(readArea.outline.points, area.outline.points);
    EXPECT_DOUBLE_EQ(readArea.angleLy, kPi / 2);
    EXPECT_EQ(readArea.overlay, 0);
    EXPECT_EQ(readArea.useSlabLengths, 1);
    EXPECT_EQ(readArea.TopOut().listFlag, 7);
    // Whether a range may be edited is not stored.
    EXPECT_EQ(readArea.Top()[0].enabled, 1);
    EXPECT_EQ(readArea.Bottom(), area.Bottom());
    ASSERT_EQ(read.chairAreas.size(), 1u);
    EXPECT_EQ(read.chairAreas[0]->chair, chair.chair);
    EXPECT_EQ(read.GetMemberRefs().size(), 1u);

    const std::unique_ptr<RbObject> copy = rebar.Clone();
    // Casting to a reference throws if the clone is not an RbFSlab.
    auto& copied = dynamic_cast<RbFSlab&>(*copy);
    ASSERT_EQ(copied.rebarAreas.size(), 1u);
    // The clone must have area objects of its own, or editing it would change the original.
    EXPECT_NE(copied.rebarAreas[0].get(), rebar.rebarAreas[0].get());
}

TEST_F(MatStream, AnAreaOfTheFirstVersionDoesNotUseTheSlabLengths)
{
    RbShopPoly area;
    area.useSlabLengths = 1;
    UcTypedBuffer full;
    // Written only so that its item count can be compared with the record made by hand.
    area.Write(full);
    // The same record as the first version wrote it: without its last item.
    UcTypedBuffer first;
    first.Write(1, AreaKind::General, u""_s, 0.0, 0.0, 1, 1, 0, 1);
    first.WritePointArray({}, ArrayForm::OneItem);
    for (const EndFaceRangeList& list : area.endFaces)
        AddEndFaceRangeList(first, list);
    // Guards the record above: if the area gains or loses an item, the hand-made one no longer
    // stands for the layout short of its last item.
    EXPECT_EQ(first.GetItemCount(), full.GetItemCount() - 1);
    RbShopPoly read;
    read.useSlabLengths = 1;
    ReadInto(first, read);
    // The missing item must read as 0, not leave the 1 set beforehand.
    EXPECT_EQ(read.useSlabLengths, 0);
}

TEST_F(MatStream, AMatRebarNamesItsMatByTheMatsId)
{
    QoFSlab mat;
    RbFSlab rebar;
    UcTypedBuffer none;
    rebar.WriteMatRef(none);
    // A rebar object without a mat still writes three items, 1, 0 and 0, so a reader finds the
    // same layout.
    TypedReader noneReader(none);
    EXPECT_EQ((std::array{noneReader.ReadInt(), noneReader.ReadInt(), noneReader.ReadInt()}),
              (std::array{1, 0, 0}));

    rebar.AddMember(&mat);
    UcTypedBuffer named;
    rebar.WriteMatRef(named);
    TypedReader reader(named);
    EXPECT_TRUE(rebar.ReadMatRef(reader));
    QoFSlab other;
    RbFSlab otherRebar;
    otherRebar.AddMember(&other);
    TypedReader otherReader(named);
    // The same record is refused by a rebar object whose mat is another one, though both mats are
    // newly made and equal in content.
    EXPECT_FALSE(otherRebar.ReadMatRef(otherReader));
}

} // namespace
} // namespace kestrane
