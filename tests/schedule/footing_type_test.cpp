/*
 * Checks that a footing type gives the largest bar size of its top and bottom face, and 0 for a
 * face that its layers leave out.
 */
#include "schedule/footing_type.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(FootingType, TheLargestBarOfAFaceCountsTheSecondBarsOnlyWhereTheyAlternate)
{
    MbFootType type;
    type.layers = FootingLayers::TopAndBottom;
    type.topBarLx = {kGradeSD400, 16};
    type.topBarLy = {kGradeSD400, 13};
    // The second bars of 22 beat 16 and 13 only once topAlternate is set.
    type.topBarLx2 = type.topBarLy2 = 22;
    type.bottomBarLx = {kGradeSD400, 19};
    type.bottomBarLy = {kGradeSD400, 25};
    EXPECT_EQ(type.GetMaxBarSize(BarFace::Top), 16);
    type.topAlternate = true;
    EXPECT_EQ(type.GetMaxBarSize(BarFace::Top), 22);
    EXPECT_EQ(type.GetMaxBarSize(BarFace::Bottom), 25);

    struct Case {
        FootingLayers layers;
        int top;
        int bottom;
    };
    // A layers value of 5 selects neither face, so both sizes are 0.
    for (const Case& c : {Case{FootingLayers::Top, 22, 0}, Case{FootingLayers::Bottom, 0, 25},
                          Case{static_cast<FootingLayers>(5), 0, 0}}) {
        type.layers = c.layers;
        EXPECT_EQ(type.GetMaxBarSize(BarFace::Top), c.top) << static_cast<int>(c.layers);
        EXPECT_EQ(type.GetMaxBarSize(BarFace::Bottom), c.bottom) << static_cast<int>(c.layers);
    }
}

} // namespace
} // namespace kestrane
