/*
 * Checks that AddEntities hands the boundary tracer only straight segments of the wanted colour,
 * with their height dropped.
 */
#include "records/ent_tracing.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(EntTracing, TakesStraightSegmentsOfOneColourAtAnyHeight)
{
    UcEntPtrArray ents;
    const auto add = [&](EntKind kind, int color, PointList points) {
        UcEnt& ent = ents.Add({});
        ent.kind = kind;
        ent.color = color;
        ent.points = std::move(points);
    };
    add(EntKind::Line, 1, {{0, 0, 3000}, {100, 0, 3000}});
    add(EntKind::Line, 2, {{0, 50}, {100, 50}});
    add(EntKind::Leader, 1, {{0, 70}, {100, 70}});
    // The 0.5 sits on the vertex that starts the second span, so that span is curved and the path
    // ends at (200, 0).
    add(EntKind::LwPolyline, 1, {{100, 0}, {200, 0, 0.5}, {200, 100}});

    UcBoundaryTracer tracer(1);
    AddEntities(tracer, ents, 1, 1);
    ASSERT_EQ(tracer.GetPathCount(), 1);
    EXPECT_EQ(PointList(tracer.GetPath(0)), (PointList{{0, 0}, {200, 0}}));
}

} // namespace
} // namespace kestrane
