// The mat window walked as a detailer does, with the real programs on a screen of their own: the palette's
// member command docks it in the palette beside the drawing, in place of the commands, each tab shows its
// page, and its close button or Escape ends it, leaving the palette to take commands again. Each page is
// kept as a picture of the whole screen.
#include "roads/road_user.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kMatCommand = u"기초 관리"_s;

using namespace docked;

class MatWindowWalk : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }

    /// Chooses the command until its window stands in the palette in place of the tree: the palette shows
    /// all along, so only the docked window tells that the command ran.
    void ChooseDocked(const QString& command)
    {
        tree_ = desk_.Look(kCommandsOn, kTreeArea);
        ASSERT_FALSE(tree_.isNull()) << "the palette's tree shows";
        ChooseUntil(command, [&] { return IsDocked(); });
    }
    bool IsDocked() const
    {
        const QImage area = desk_.Look(kCommandsOn, kTreeArea);
        return !area.isNull() && area != tree_;
    }
    /// Escape ends the window, and the palette shows its commands again.
    void EscapeToTheCommands()
    {
        // The keys go to the window once the user has clicked into it, on its tree.
        ClickPalette(PaletteFoot(kRegionTree));
        ASSERT_TRUE(desk_.GiveKeyboard(kCommandsOn));
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
        AwaitTheCommands();
    }
    void AwaitTheCommands()
    {
        EXPECT_TRUE(WaitUntil([&] { return desk_.Look(kCommandsOn, kTreeArea) == tree_; }, kChooseMs))
            << desk_.Account().toStdString();
        EXPECT_TRUE(desk_.IsShown(kCommandsOn)) << "the palette takes commands again";
    }

    /// The palette lies in the host's window, which is the one to bring forward: a click goes to the palette
    /// at once.
    void ClickPalette(Spot spot) { ASSERT_TRUE(desk_.Click(kCommandsOn, spot.x, spot.y)); }

    QImage tree_;
};

TEST_F(MatWindowWalk, ThePalettesCommandDocksTheWindowInThePaletteWithEachPageAndItsCloseEndsIt)
{
    ChooseDocked(kMatCommand);
    ASSERT_FALSE(HasFatalFailure()) << desk_.Account().toStdString();
    Picture(u"mat-walk-regions"_s, kHostTitle);
    for (const auto& [spot, name] : {std::pair{PaletteFoot(kAttachedTab), u"attached"_s},
                                     {kRebarTab, u"rebar-areas"_s},
                                     {kPourTab, u"pour-areas"_s},
                                     {kDesignTab, u"design"_s}}) {
        ClickPalette(spot);
        Picture(u"mat-walk-"_s + name, kHostTitle);
    }
    ClickPalette(PaletteFoot(kClose));
    AwaitTheCommands();
}

TEST_F(MatWindowWalk, TheFlatSlabCommandDocksTheSameWindowWithTheFlatSlabsTabs)
{
    ChooseDocked(u"FLAT 슬라브 관리"_s);
    ASSERT_FALSE(HasFatalFailure()) << desk_.Account().toStdString();
    Picture(u"flat-slab-walk-regions"_s, kHostTitle);
    EscapeToTheCommands();
}

} // namespace
} // namespace kestrane::test
