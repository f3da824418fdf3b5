/*
 * Checks a single slab region: how its outline becomes a rectangle or a polygon, which inner
 * figure its type gives it, and how it is stored and drawn. SetBoundary settles the shape and the
 * main angle, and the inner figure is then built from that shape and from the schedule's type. The
 * later steps, such as applying ratios, picking sides, writing a record or listing entities, work
 * on the region left by those two. Most tests get their region through the list's own add, so the
 * mark has to be in the site's schedule.
 */
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "members/slab/slab_fixture.h"
#include "records/curve_items.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct SlabRegion : testing::Test {
    // Needed also by tests that do not name it, since it sets up the schedule in which Make's
    // marks are looked up.
    SlabSite fixture;

    /// A region of the mark on the outline, as the list adds it.
    static std::unique_ptr<CSlabRegion> Make(PointList points, const QString& mark = u"S2"_s)
    {
        // The array is gone on return but leaves its region alive, so the caller's unique_ptr
        // becomes the owner. A refused outline or mark gives an empty pointer, which is why tests
        // assert the result before using it.
        CSlabRegionPtrArray list;
        CSlabRegion* region = list.AddRegion(points, mark);
        return std::unique_ptr<CSlabRegion>(region);
    }

    static Extents BoxOf(const PointList& points) { return GetExtents(points); }
};

TEST_F(SlabRegion, OutlinesBecomeRectanglesOnlyWhenTheirLongSidesArePairs)
{
    const PointList clockwise{{0, 0, 0}, {0, 4000, 0}, {6000, 4000, 0}, {6000, 0, 0}, {0, 0, 0}};
    PointList open = SlabSite::Box(0, 0, 6000, 4000);
    // Only the closing point moves, which leaves a gap of 0.2 between the ends. That is refused
    // rather than snapped shut.
    open.GetLast().x += 0.2;
    struct Case {
        const char* name;
        PointList points;
        bool accepted;
        bool rectangle;
    };
    // The square is accepted, but neither pair of sides is the longer one, so it stays a polygon
    // until sides are picked for it.
    for (const Case& c : {Case{"rectangle", SlabSite::Box(0, 0, 6000, 4000), true, true},
                          Case{"clockwise", clockwise, true, true},
                          Case{"square", SlabSite::Box(0, 0, 5000, 5000), true, false},
                          Case{"open by 0.2", open, false, false}}) {
        SCOPED_TRACE(c.name);
        CSlabRegion region;
        PointList points = c.points;
        ASSERT_EQ(region.SetBoundary(points, 5 * kDegree), c.accepted ? 1 : 0);
        if (!c.accepted) {
            // A refused boundary must leave the new region empty, with neither an outline nor the
            // polygon flag set.
            EXPECT_TRUE(region.outline.first.vertices.IsEmpty());
            EXPECT_EQ(region.isPolygon, 0);
            continue;
        }
        EXPECT_EQ(region.IsRectangle(), c.rectangle);
        EXPECT_NEAR(region.mainAngle, 0, 1e-9);
        if (c.rectangle) {
            // The faces lie along the 6000 sides and run the same way.
            EXPECT_NEAR(region.outline.first.start.y, 0, 1e-9);
            // Going round the outline, the upper side would run from 6000 back to 0. Both faces
            // must nevertheless start at the smaller x, whichever way the points were wound.
            EXPECT_NEAR(region.outline.second.start.y, 4000, 1e-9);
            EXPECT_LT(region.outline.first.start.x, region.outline.first.end.x);
            EXPECT_LT(region.outline.second.start.x, region.outline.second.end.x);
        } else {
            EXPECT_EQ(region.isPolygon, 1);
        }
    }
}

TEST_F(SlabRegion, ADirectionReadFromRightToLeftTurnsRound)
{
    CSlabRegion region;
    // A polygon whose longest side runs at 200 degrees.
    const UcPoint a(0, 0);
    const UcPoint b = GetPolarPoint(a, 200 * kDegree, 6000);
    const UcPoint c = GetPolarPoint(b, 290 * kDegree, 1000);
    const UcPoint d = GetPolarPoint(a, 290 * kDegree, 1000);
    // The point midway between c and d splits the opposite side into two runs of 3000, so the side
    // from a to b is the single longest one.
    PointList points{a, b, c, (c + d) * 0.5, d, a};
    ASSERT_EQ(region.SetBoundary(points, 5 * kDegree), 1);
    // Half a turn is added to 200 degrees and the sum is not brought back below 360. Code that
    // compares main angles has to allow for whole turns, as CompareDirections does on the next
    // line.
    EXPECT_NEAR(region.mainAngle, 380 * kDegree, 1e-9);
    EXPECT_EQ(CompareDirections(region.mainAngle, 20 * kDegree, 1e-9), DirectionMatch::Same);
}

TEST_F(SlabRegion, TheCutoffRectangleIsInsetByTheTypesRatios)
{
    const auto region = Make(SlabSite::Box(0, 0, 6000, 4000));
    ASSERT_TRUE(region);
    EXPECT_EQ(region->innerKind, SlabInnerKind::CutoffRect);
    EXPECT_EQ(region->standardType, 1);
    Extents box = BoxOf(region->GetCutoffOutline());
    // The type's ratios are both 0.25 of the short span: 0.25 * 4000 = 1000 off every side,
    // leaving x from 1000 to 5000 and y from 1000 to 3000.
    EXPECT_NEAR(box.min.x, 1000, 1e-6);
    EXPECT_NEAR(box.max.x, 5000, 1e-6);
    EXPECT_NEAR(box.min.y, 1000, 1e-6);
    EXPECT_NEAR(box.max.y, 3000, 1e-6);

    // Ratios of the region's own: 0.3 of the short span from the long sides.
    ASSERT_TRUE(region->ApplyRatios({0.3, 0.25, 1}, 5 * kDegree));
    box = BoxOf(region->GetCutoffOutline());
    // The ends lose 0.25 * 4000 = 1000 each, so 6000 becomes 4000. The long sides lose 0.3 * 4000
    // = 1200 each, so 4000 becomes 1600.
    EXPECT_NEAR(box.max.x - box.min.x, 4000, 1e-6);
    EXPECT_NEAR(box.max.y - box.min.y, 1600, 1e-6);
    EXPECT_EQ(region->ratios, SlabCutoffValues(0.3, 0.25, 1));

    // With the flag cleared the ends go by the long span.
    fixture.GetType(u"S2"_s).zones.flags = SlabZoneRatios::kOfLongSpan;
    region->BuildInnerFigure(5 * kDegree);
    box = BoxOf(region->GetCutoffOutline());
    // The ends now lose 0.25 * 6000 = 1500 each, which leaves 3000. The height is back at 2000
    // because rebuilding takes the type's 0.25, not the 0.3 applied above.
    EXPECT_NEAR(box.max.x - box.min.x, 3000, 1e-6);
    EXPECT_NEAR(box.max.y - box.min.y, 2000, 1e-6);
}

TEST_F(SlabRegion, EachKindOfTypeGetsItsInnerFigure)
{
    fixture.AddType(u"D1"_s, kDeckLetter);
    const PointList lShape{{0, 0, 0}, {6000, 0, 0}, {6000, 2000, 0}, {3000, 2000, 0}, {3000, 4000, 0}, {0, 4000, 0},
                           {0, 0, 0}};
    struct Case {
        const char* name;
        QString mark;
        PointList points;
        SlabInnerKind kind;
        bool arrow;
    };
    // An arrow goes with types that have no inner figure. The L-shape uses the same mark as the
    // cutoff rectangles, so it is its outline that makes the figure a marker.
    for (const Case& c : {Case{"straight bars", u"S1"_s, SlabSite::Box(0, 0, 6000, 4000), SlabInnerKind::None, true},
                          Case{"deck", u"D1"_s, SlabSite::Box(0, 0, 6000, 4000), SlabInnerKind::None, true},
                          Case{"polygon", u"S2"_s, lShape, SlabInnerKind::Marker, false}}) {
        SCOPED_TRACE(c.name);
        const auto region = Make(c.points, c.mark);
        ASSERT_TRUE(region);
        EXPECT_EQ(region->innerKind, c.kind);
        EXPECT_EQ(region->NeedsArrow(), c.arrow);
    }
    const auto polygon = Make(lShape);
    const PointList& marker = polygon->innerRect.first.vertices;
    // Twelve corners and the closing point, kept as a polyline in the first curve of the pair that
    // otherwise holds the cutoff rectangle.
    EXPECT_EQ(marker.GetCount(), 13);
    EXPECT_EQ(marker.GetFirst(), marker.GetLast());
}

TEST_F(SlabRegion, RatiosOfASelectionMarkWhatDiffers)
{
    const auto a = Make(SlabSite::Box(0, 0, 6000, 4000));
    const auto b = Make(SlabSite::Box(6400, 0, 12400, 4000));
    b->ratios = {0.3, 0.25, 1};
    // The values build up over the calls, so a selection must start with a fresh object. The first
    // call fills it from a; b then has 0.3 against 0.25 in the first ratio, which becomes
    // kDiffers, while the two that agree stay.
    SlabCutoffValues merged;
    EXPECT_TRUE(a->GetRatios(merged));
    EXPECT_TRUE(b->GetRatios(merged));
    EXPECT_EQ(merged, SlabCutoffValues(CSlabRegion::kDiffers, 0.25, 1));
    const auto special = Make(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    EXPECT_FALSE(special->GetRatios(merged));
}

TEST_F(SlabRegion, PickedSidesTurnASquareIntoARectangleButNotOneWithALongStep)
{
    const auto square = Make(SlabSite::Box(0, 0, 5000, 5000));
    ASSERT_TRUE(square->IsPolygonOutline());
    UcDblLine sides;
    sides.SetFaces(UcCurve({0, 0}, {5000, 0}), UcCurve({0, 5000}, {5000, 5000}));
    EXPECT_EQ(square->SetCutoffSides(sides, 5 * kDegree), 1);
    EXPECT_TRUE(square->IsRectangle());
    // The flag keeps what the boundary set, so it is not the opposite of IsRectangle once sides
    // have been picked.
    EXPECT_EQ(square->isPolygon, 1);
    EXPECT_TRUE(square->outline.first.IsParallelTo(square->outline.second));
    EXPECT_NEAR(square->outline.first.GetLength(), 5000, 1e-6);
    const UcPoint firstRun = square->outline.first.end - square->outline.first.start;
    const UcPoint secondRun = square->outline.second.end - square->outline.second.start;
    // A positive dot product means that the two faces run the same way, as they do for a rectangle
    // found from its outline.
    EXPECT_GT(firstRun.x * secondRun.x + firstRun.y * secondRun.y, 0);

    // A step of 400 along the lower side is longer than the largest step.
    const PointList stepped{{0, 0, 0}, {3000, 0, 0}, {3000, -400, 0}, {6000, -400, 0}, {6000, 4000, 0},
                            {0, 4000, 0}, {0, 0, 0}};
    const auto region = Make(stepped);
    ASSERT_TRUE(region->IsPolygonOutline());
    sides.SetFaces(UcCurve({0, 0}, {6000, 0}), UcCurve({0, 4000}, {6000, 4000}));
    // The result is 1 here too, although the region stays a polygon. Ask IsRectangle to learn
    // whether the sides were taken as a pair.
    EXPECT_EQ(region->SetCutoffSides(sides, 5 * kDegree), 1);
    EXPECT_TRUE(region->IsPolygonOutline());
}

TEST_F(SlabRegion, ARecordReadsBackAndAnOldOneHasNoRatios)
{
    auto region = Make(SlabSite::Box(0, 0, 6000, 4000));
    region->ratios = {0.3, 0.25, 1};
    region->levelOffset = -50;
    UcTypedBuffer buffer;
    region->Write(buffer);
    CSlabRegion read;
    TypedReader reader(buffer);
    read.Read(reader);
    ASSERT_TRUE(reader.IsOk());
    EXPECT_EQ(read.typeMark, region->typeMark);
    EXPECT_EQ(read.ratios, region->ratios);
    EXPECT_EQ(read.levelOffset, -50);
    EXPECT_EQ(read.innerKind, region->innerKind);
    EXPECT_TRUE(read.outline.first.IsSameCurve(region->outline.first, 1e-9));
    EXPECT_TRUE(read.innerRect.second.IsSameCurve(region->innerRect.second, 1e-9));
    EXPECT_TRUE(read.GetHandle(SlabRegionEntity::Outline).IsNone());

    // The same record as the first version wrote it, without the ratios.
    UcTypedBuffer old;
    // The version comes first and tells the reader that no ratios follow. The rest must keep this
    // order, with the inner figure before the outline, or old drawings would be misread.
    old.WriteInt(1);
    old.WriteString(region->typeMark);
    old.Write(region->standardType, region->mainAngle, region->isPolygon, static_cast<int>(region->innerKind),
              region->levelOffset);
    AddCurvePair(old, region->innerRect);
    AddCurvePair(old, region->outline);
    CSlabRegion oldRead;
    TypedReader oldReader(old);
    oldRead.Read(oldReader);
    EXPECT_TRUE(oldReader.IsOk());
    EXPECT_EQ(oldRead.ratios, SlabCutoffValues());
    // The offset is written after the place of the mark and flags, so its right value shows that
    // the missing ratios did not shift the fields.
    EXPECT_EQ(oldRead.levelOffset, -50);
}

TEST_F(SlabRegion, TheArrowRunsAlongTheLongSpanWithAHeadAtEachEnd)
{
    const auto region = Make(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    const PointList arrow = region->GetArrowSymbol(400);
    ASSERT_EQ(arrow.GetCount(), 8);
    // Points 1 and 4 are the shaft's ends, 1200 to either side of the centre at x = 3000. Points 0
    // and 5 end the head strokes, whose length is the 400 passed in.
    EXPECT_NEAR(arrow[1].x, 3000 - 1200, 1e-6);
    EXPECT_NEAR(arrow[4].x, 3000 + 1200, 1e-6);
    EXPECT_NEAR(arrow[1].y, 2000, 1e-6);
    EXPECT_NEAR(GetDistance(arrow[0], arrow[1]), 400, 1e-6);
    EXPECT_NEAR(GetDistance(arrow[5], arrow[4]), 400, 1e-6);
}

TEST_F(SlabRegion, ARegionIsDrawnAsItsOutlineAndWhatItsInnerFigureHolds)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const auto plain = Make(SlabSite::Box(0, 0, 6000, 4000));
    const auto straight = Make(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    UcEntList list;
    EXPECT_EQ(plain->AddToEntList(list), 0);
    // The result is the index of the region's first entity in the list. Each region adds two, its
    // outline and then its inner figure or arrow, so the second one starts at 2.
    EXPECT_EQ(straight->AddToEntList(list), 2);
    ASSERT_EQ(list.GetCount(), 4);
    const std::vector<UcEnt> ents(list.begin(), list.end());
    EXPECT_EQ(ents[0].color, environment.GetEntColor(EntClass::MemberBars, MemberKind::Slab));
    EXPECT_EQ(ents[1].color, environment.GetEntColor(EntClass::Structure, MemberKind::Any));
    EXPECT_EQ(ents[1].points.GetCount(), plain->GetCutoffOutline().GetCount());
    EXPECT_EQ(ents[3].color, 11);
    EXPECT_EQ(ents[3].points, straight->GetArrowSymbol());
}

} // namespace
} // namespace kestrane
