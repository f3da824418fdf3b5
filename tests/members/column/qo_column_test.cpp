/*
 * Checks plan columns from their outline to the saved floor: comparison with the type of their
 * mark, fitting, storing, editing as a selection, the solid, and the clipping of girders. A box
 * column holds a closed polygon, while a round one holds just the two ends of its horizontal
 * diameter. Much of the behaviour hangs on that difference, since a two-point outline must belong
 * to a circular type.
 */
#include "geometry/dbl_line.h"
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "members/column/column_fixture.h"
#include "members/column/outline_shape.h"
#include "model/floor_object.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct ColumnMember : testing::Test {
    ColumnSite fixture;

    // Writes the two points straight into the outline instead of going through SetOutline. That
    // lets a test use a radius such as 299.96, or pair a circle with the mark of a box type.
    QoColumn RoundColumn(const QString& mark, double radius)
    {
        QoColumn column;
        column.Init(mark, 1);
        column.center = {1000, 1000, 0};
        column.outline = {{1000 - radius, 1000, 0}, {1000 + radius, 1000, 0}};
        return column;
    }
};

TEST_F(ColumnMember, ABoxMatchesItsTypeInEitherOrientationWithinTenMillimetres)
{
    struct Case {
        double width;
        double depth;
        bool passes;
        QString text;
    };
    // C2 is 400 by 600. The first box matches it turned round; the second is off by 5 and 9 and
    // still passes; the third is off by exactly 10 and fails, so the limit itself is outside. The
    // text gives the type's size, then the reason after the bar, which is empty on a pass.
    const Case cases[] = {
        {600, 400, true, u"400 x 600|"_s},
        {605, 409, true, u"400 x 600|"_s},
        {610, 400, false, u"400 x 600|SIZE 오류"_s},
    };
    for (const Case& c : cases) {
        const QoColumn column = fixture.MakeColumn(u"C2"_s, ColumnSite::Box(0, 0, c.width, c.depth));
        const MemberCheck check = column.CheckMemberDB(MemberCheckMode::WithReason);
        EXPECT_EQ(check.passed, c.passes) << c.width << " x " << c.depth;
        EXPECT_EQ(check.text, c.text);
        // The plain mode does not report a wrong size, so even the box of 610 passes here.
        EXPECT_TRUE(column.CheckMemberDB(MemberCheckMode::Plain).passed);
    }
}

TEST_F(ColumnMember, ARoundColumnIsMeasuredByItsRoundedRadius)
{
    EXPECT_TRUE(RoundColumn(u"R1"_s, 299.96).CheckMemberDB(MemberCheckMode::WithReason).passed);
    // GetType hands out the type itself, so the next check sees the new size. The radius of 299.96
    // counts as 300, a diameter of 600, which is 20 short of 620.
    fixture.GetType(u"R1"_s).SetSize(620, 620);
    const MemberCheck check = RoundColumn(u"R1"_s, 299.96).CheckMemberDB(MemberCheckMode::WithReason);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.text, u"620|SIZE 오류"_s);
}

TEST_F(ColumnMember, AColumnWithoutATypePassesSilentlyButReportsTheMissingType)
{
    // No type has the mark C9. The plain mode lets the column pass, and the mode with a reason
    // fails it and shows the unknown size as 0 x 0.
    const QoColumn column = fixture.MakeColumn(u"C9"_s, ColumnSite::Box(0, 0, 600, 600));
    EXPECT_TRUE(column.CheckMemberDB(MemberCheckMode::Plain).passed);
    const MemberCheck check = column.CheckMemberDB(MemberCheckMode::WithReason);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.text, u"0 x 0|DB 누락"_s);
}

TEST_F(ColumnMember, ABoxTypeWithATwoPointOutlineFails)
{
    QoColumn column = RoundColumn(u"C1"_s, 300);
    // An outline that cannot belong to the kind of its type fails even in the plain mode, unlike a
    // wrong size or a missing type.
    EXPECT_FALSE(column.CheckMemberDB(MemberCheckMode::Plain).passed);
}

TEST_F(ColumnMember, FittingTurnsABoxSoThatItsFirstEdgeRunsAlongTheWidth)
{
    // Drawn with its first edge along the depth.
    QoColumn column = fixture.MakeColumn(u"C2"_s, {{0, 0, 0}, {0, -600, 0}, {400, -600, 0}, {400, 0, 0}});
    ASSERT_EQ(GetRoundedDistance(column.outline[0], column.outline[1]), 600);
    // The width of C2 is 400, so the edge of 600 that came first has to become the second one.
    ASSERT_TRUE(column.FitToType());
    EXPECT_EQ(GetRoundedDistance(column.outline[0], column.outline[1]), 400);
    EXPECT_EQ(GetRoundedDistance(column.outline[1], column.outline[2]), 600);

    // On a square either edge fits the width, so the corners must keep their order and the outline
    // must not change.
    QoColumn square = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    const PointList before = square.outline;
    ASSERT_TRUE(square.FitToType());
    EXPECT_TRUE(IsSamePointList(square.outline, before));
}

TEST_F(ColumnMember, FittingARoundColumnKeepsTheEndsOfItsHorizontalDiameter)
{
    QoColumn column;
    column.Init(u"R1"_s, 1);
    // Sixteen corners at a radius of 300 round x 500 are recognised as a circle. Fitting reduces
    // them to the points at 200 and 800, and GetOutline later gives 17 points because the first
    // corner is repeated to close the polygon.
    ASSERT_TRUE(column.SetOutline(ColumnSite::Polygon({500, 500, 0}, 300, 16), {500, 500, 0}));
    EXPECT_TRUE(column.IsCircular());
    ASSERT_TRUE(column.FitToType());
    ASSERT_EQ(column.outline.size(), 2u);
    EXPECT_NEAR(column.outline[0].x, 200, 1e-9);
    EXPECT_NEAR(column.outline[1].x, 800, 1e-9);
    EXPECT_TRUE(column.CheckMemberDB(MemberCheckMode::WithReason).passed);
    // Drawn again as a polygon of 16 corners.
    EXPECT_EQ(column.GetOutline().points.size(), 17u);
}

TEST_F(ColumnMember, OutlinesAreRefusedWithoutThreeDistinctCorners)
{
    QoColumn column;
    EXPECT_FALSE(column.SetOutlineAuto(PointList{{0, 0, 0}, {100, 0, 0}}));
    // Three different corners remain in this list, but the first two points coincide, and the
    // outline is refused.
    EXPECT_FALSE(column.SetOutlineAuto(PointList{{0, 0, 0}, {0, 0, 0}, {100, 100, 0}, {0, 100, 0}}));
    // Clockwise outlines are turned round.
    ASSERT_TRUE(column.SetOutlineAuto(PointList{{0, 0, 0}, {0, 600, 0}, {600, 600, 0}, {600, 0, 0}}));
    // A positive area means counter-clockwise. The outline is also closed: four points go in, and
    // the last point kept equals the first.
    EXPECT_GT(GetPolygonArea(column.outline), 0);
    EXPECT_TRUE(IsSamePoint(column.outline.GetFirst(), column.outline.GetLast()));
}

TEST_F(ColumnMember, PointsAreInsideOnOrOutsideTheOutline)
{
    const QoColumn column = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    // The result is 1 inside, 2 on the outline within the tolerance and 0 outside. At 600.5 the
    // point is half a millimetre off the face, within the tolerance of 1.
    EXPECT_EQ(column.ContainsPoint({300, 300, 0}, 1), 1);
    EXPECT_EQ(column.ContainsPoint({600.5, 300, 0}, 1), 2);
    EXPECT_EQ(column.ContainsPoint({700, 300, 0}, 1), 0);
    // Even the centre of a round column counts as outside, because its two stored points enclose
    // no area.
    EXPECT_EQ(RoundColumn(u"R1"_s, 300).ContainsPoint({1000, 1000, 0}, 1), 0);
}

TEST_F(ColumnMember, RegularOutlinesAreCountedAndLongRectanglesRefused)
{
    const MemberScanOptions options = MemberScanOptions::ForColumns();
    const auto regular = [&](const PointList& points) {
        return IsRegularOutline(GetOutlineCentre(points), points, &options);
    };
    // A regular outline returns its number of corners and any other returns 0. A rectangle of 400
    // by 1500 has sides of 1 to 3.75 and is accepted; 300 by 1500 is 1 to 5 and is refused.
    EXPECT_EQ(regular(ColumnSite::Box(0, 0, 400, 1500)), 4);
    EXPECT_EQ(regular(ColumnSite::Box(0, 0, 300, 1500)), 0);
    EXPECT_EQ(regular(ColumnSite::Polygon({}, 300, 12)), 12);
    EXPECT_EQ(ClassifyOutline(PointList{{0, 0, 0}, {600, 0, 0}, {700, 400, 0}, {0, 300, 0}, {0, 0, 0}}), 0);
    EXPECT_TRUE(IsCircleLikeOutline({}, ColumnSite::Polygon({}, 300, 16)));
    EXPECT_FALSE(IsCircleLikeOutline(GetOutlineCentre(ColumnSite::Box(0, 0, 600, 600)),
                                     ColumnSite::Box(0, 0, 600, 600)));
}

TEST_F(ColumnMember, ColumnsOfEachSectionSurviveTheirFloorFile)
{
    FloorObject& floor = fixture.site.GetFloor(1);
    QoColumn box = fixture.MakeColumn(u"C2"_s, ColumnSite::Box(0, 0, 400, 600));
    box.SetTopLevel(-150);
    box.SetBottomLevel(3300);
    QoColumn round = RoundColumn(u"R1"_s, 300);
    round.footingType = static_cast<int>(ColumnFooting::Pile);
    // A box type whose column has the two points of a circle cannot stand, and is dropped.
    QoColumn broken = RoundColumn(u"C1"_s, 300);
    const MemberId boxId = box.GetId();
    // The floor owns copies, which keep the ids of the originals. The local columns therefore stay
    // usable for comparison after the building's data is deleted.
    for (QoColumn* column : {&box, &round, &broken})
        floor.AddMember(std::make_unique<QoColumn>(*column));
    ASSERT_TRUE(floor.Save());

    // Dropping the loaded data makes GetFloor read the saved file again. The earlier floor
    // reference must not be used from here on.
    fixture.site.GetBuilding().DeleteData();
    FloorObject& loaded = fixture.site.GetFloor(1);
    ASSERT_EQ(loaded.GetMemberCount(), 2);
    const auto* readBox = dynamic_cast<const QoColumn*>(loaded.FindMember(boxId));
    ASSERT_NE(readBox, nullptr);
    EXPECT_TRUE(IsSamePointList(readBox->outline, box.outline));
    EXPECT_EQ(readBox->GetTopLevel(), -150);
    // The storey height follows the bottom level of 3300 alone; the top level of -150 is not added
    // to it.
    EXPECT_EQ(readBox->GetStoreyHeight(), 3300);
    const auto* readRound = dynamic_cast<const QoColumn*>(loaded.FindMember(round.GetId()));
    ASSERT_NE(readRound, nullptr);
    EXPECT_EQ(readRound->footingType, static_cast<int>(ColumnFooting::Pile));
    EXPECT_EQ(readRound->outline.size(), 2u);
}

TEST_F(ColumnMember, AStoredColumnOfTheFirstVersionHasNoFooting)
{
    // The first version holds its number, the centre, the count of corners and the corners, with
    // nothing after them. Mark and floor are not among these values, so Init supplies them.
    UcTypedBuffer buffer;
    buffer.WriteInt(1);
    buffer.WritePoint({300, 300, 0});
    const PointList outline = ColumnSite::Box(0, 0, 600, 600);
    buffer.WriteInt(static_cast<int>(outline.size()));
    for (const UcPoint& p : outline)
        buffer.WritePoint(p);
    QoColumn column;
    column.Init(u"C1"_s, 1);
    // A value other than 0 is set beforehand to show that Read resets the footing rather than
    // leaving it alone.
    column.footingType = 1;
    TypedReader in(buffer);
    column.Read(in);
    ASSERT_TRUE(in.IsOk());
    EXPECT_EQ(in.GetItemsLeft(), 0);
    EXPECT_EQ(column.footingType, 0);
    EXPECT_EQ(column.outline.size(), outline.size());
}

TEST_F(ColumnMember, ASelectionBufferMarksADifferentFooting)
{
    QoColumn a = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    QoColumn b = a;
    b.footingType = 1;
    QoColumn buffer;
    // The first member of a selection fills the buffer, and the later ones, passed with false,
    // only mark what differs. A marked field is skipped when the buffer is applied, so a keeps its
    // 0 until a real value is entered.
    a.CopyToEditBuffer(buffer, true);
    b.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.footingType, kMixedValue);
    a.ApplyEditBuffer(buffer);
    EXPECT_EQ(a.footingType, 0);
    buffer.footingType = 1;
    a.ApplyEditBuffer(buffer);
    EXPECT_EQ(a.footingType, 1);
}

TEST_F(ColumnMember, TheSolidRisesByTheStoreyHeightAndSinksOnTheFoundation)
{
    QoColumn column = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    UcPolyFace mesh;
    // Through the base, as the 3-D views build every member.
    const QoObject& member = column;
    ASSERT_TRUE(member.Build3D(mesh));
    const Extents up = GetExtents(mesh.GetVertexList());
    EXPECT_NEAR(up.max.z - up.min.z, 3000, 1e-9);

    column.SetFloor(kFoundationFloor);
    column.SetBottomLevel(-1200);
    // The mesh is used a second time, so Build3D has to replace its contents; leftovers of the
    // 3000 high solid would spoil the 1200 measured next.
    column.Build3D(mesh);
    const Extents down = GetExtents(mesh.GetVertexList());
    EXPECT_NEAR(down.max.z - down.min.z, 1200, 1e-9);
}

TEST_F(ColumnMember, AGirderCrossingABoxIsClippedToItsFaces)
{
    const QoColumn column = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    UcDblLine faces;
    faces.SetFaces(UcCurve({-3000, 100, 0}, {3000, 100, 0}), UcCurve({-3000, 500, 0}, {3000, 500, 0}));
    const std::optional<UcDblLine> piece =
        column.ClipDblLine(faces, UcCurve({-3000, 300, 0}, {3000, 300, 0}));
    ASSERT_TRUE(piece);
    EXPECT_TRUE(IsSamePoint(piece->first.start, {0, 100, 0}));
    EXPECT_TRUE(IsSamePoint(piece->first.end, {600, 100, 0}));
    EXPECT_TRUE(IsSamePoint(piece->second.end, {600, 500, 0}));
    // The faces still cross the box, but the axis now runs at y 3000 and misses it. The axis
    // decides, and no piece comes back.
    EXPECT_FALSE(column.ClipDblLine(faces, UcCurve({-3000, 3000, 0}, {3000, 3000, 0})));
}

} // namespace
} // namespace kestrane
