// A detailer's first wall shop drawing, walked with clicks and keys on the real windows of the host, the
// plug-in and the main program: the wall vertical bars chosen on the palette, the wall given by two corners
// typed on the host's command line, its mark taken as proposed, and the dialog looked at and confirmed.
#include "roads/drawn_girders.h"
#include "roads/road_user.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kVerticalBarsTitle = u"벽체 수직근"_s;

class WallShopRoad : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }
};

TEST_F(WallShopRoad, TheWallsVerticalBarsAreDrawnFromThePaletteThroughTheirDialog)
{
    Choose(kVerticalBarsTitle);
    ASSERT_FALSE(HasFatalFailure());
    Type(TypedPoint({-20000, -20000}));
    Type(TypedPoint({-18000, -19800}));
    AwaitPrompt();
    Type({});
    ASSERT_TRUE(desk_.AwaitShown(kVerticalBarsTitle, kStepLimitMs)) << "the dialog opens on the wall";
    Picture(u"wall-vertical-bars"_s, kVerticalBarsTitle);
    Confirm(kVerticalBarsTitle);
    Picture(u"wall-vertical-bars-drawn"_s, kHostTitle);
}

} // namespace
} // namespace kestrane::test
