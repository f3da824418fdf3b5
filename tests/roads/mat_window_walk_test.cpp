// The mat window walked as a detailer does, with the real programs on a screen of their own: the palette's
// member command opens it in the command window over the host, each tab shows its page, and Escape ends
// it, leaving the palette to take commands again. Each page is kept as a picture of the whole screen.
#include "roads/road_user.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kMatCommand = u"기초 관리"_s;
const QString kMatWindowTitle = u"기초"_s;

// In the window's own pixels: the main tabs and the bottom tab of the attached members.
constexpr Spot kRebarTab{177, 24};
constexpr Spot kPourTab{288, 24};
constexpr Spot kDesignTab{67, 24};
constexpr Spot kAttachedTab{282, 422};

class MatWindowWalk : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }
};

TEST_F(MatWindowWalk, ThePalettesCommandOpensTheWindowOverTheHostWithEachPageAndEscapeEndsIt)
{
    Choose(kMatCommand, kMatWindowTitle);
    ASSERT_FALSE(HasFatalFailure()) << desk_.Account().toStdString();
    Picture(u"mat-walk-regions"_s, kMatWindowTitle);
    for (const auto& [spot, name] : {std::pair{kRebarTab, u"rebar-areas"_s},
                                     {kPourTab, u"pour-areas"_s},
                                     {kDesignTab, u"design"_s},
                                     {kAttachedTab, u"attached"_s}}) {
        Click(kMatWindowTitle, spot);
        Picture(u"mat-walk-"_s + name, kMatWindowTitle);
    }
    ASSERT_TRUE(desk_.Keys(kMatWindowTitle, {u"Escape"_s}));
    EXPECT_TRUE(desk_.AwaitGone(kMatWindowTitle, kChooseMs)) << desk_.Account().toStdString();
    EXPECT_TRUE(desk_.IsShown(kCommandsOn)) << "the palette takes commands again";
}

TEST_F(MatWindowWalk, TheFlatSlabCommandOpensTheSameWindowWithTheFlatSlabsTabs)
{
    const QString title = u"FLAT 슬라브"_s;
    Choose(u"FLAT 슬라브 관리"_s, title);
    ASSERT_FALSE(HasFatalFailure()) << desk_.Account().toStdString();
    Picture(u"flat-slab-walk-regions"_s, title);
    ASSERT_TRUE(desk_.Keys(title, {u"Escape"_s}));
    EXPECT_TRUE(desk_.AwaitGone(title, kChooseMs)) << desk_.Account().toStdString();
}

} // namespace
} // namespace kestrane::test
