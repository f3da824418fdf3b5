// The four-edge slab window walked as a detailer does, with the real programs on a screen of their own: the
// palette's member command opens it over the host, each tab shows its page, and Escape ends it,
// leaving the palette to take commands again. Each page is kept as a picture of the whole screen.
#include "roads/road_user.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// In the window's own pixels: the lower tab of the level page.
constexpr Spot kLevelTab{345, 522};

class SlabWindowWalk : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }
};

TEST_F(SlabWindowWalk, ThePalettesCommandOpensTheWindowOverTheHostWithEachPageAndEscapeEndsIt)
{
    Choose(kSlabCommand, kSlabWindowTitle);
    ASSERT_FALSE(HasFatalFailure()) << desk_.Account().toStdString();
    Picture(u"slab-walk-member"_s, kSlabWindowTitle);
    for (const auto& [spot, name] :
         {std::pair{slab::kRegionTab, u"regions"_s}, {kLevelTab, u"levels"_s}, {slab::kPourTab, u"pour-areas"_s}}) {
        Click(kSlabWindowTitle, spot);
        Picture(u"slab-walk-"_s + name, kSlabWindowTitle);
    }
    // Escape is the window's close button, wherever its page puts it.
    ASSERT_TRUE(desk_.Keys(kSlabWindowTitle, {u"Escape"_s}));
    EXPECT_TRUE(desk_.AwaitGone(kSlabWindowTitle, kChooseMs)) << desk_.Account().toStdString();
    EXPECT_TRUE(desk_.IsShown(kCommandsOn)) << "the palette takes commands again";
}

} // namespace
} // namespace kestrane::test
