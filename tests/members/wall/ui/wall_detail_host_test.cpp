/*
 * Checks what the detail host does for its tab pages when no real dialog stands behind it. A stub
 * host hands out one page, as the vertical-bar page, and counts change notices; a stub page lets
 * the test raise an edit. The modified flag is shared by all pages, so the test that reads it
 * clears it first and last.
 */
#include "members/wall/ui/wall_detail_host.h"
#include "model/object_edit_state.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct CountingHost : WallDetailHost {
    int changes = 0;
    WallTabPage* page = nullptr;

    RbWall* GetWall() const override { return nullptr; }
    void RedrawPreview() override {}
    bool RebuildAll() override { return true; }
    void NotifyParentChanged() override { ++changes; }
    // Other page types get null, which is how the tests stand in a missing page.
    WallTabPage* GetPage(WallPageType type) const override
    {
        return type == WallPageType::VertBars ? page : nullptr;
    }
    WallPageType GetCurrentPageType() const override { return WallPageType::VertBars; }
};

struct OuterTabPage : WallTabPage {
    using WallTabPage::WallTabPage;
    void Reload(bool) override {}
    bool IsInnerTab() const override { return false; }
    void Edit() { NotifyParentChanged(); }
};

TEST(WallDetailHost, AnEditOfATabPageMarksTheSheetThroughItsHost)
{
    WallRebarPage::SetWallOptionsModified(false);
    CountingHost host;
    OuterTabPage page(host);
    host.page = &page;
    EXPECT_FALSE(page.IsModified());

    page.Edit();
    EXPECT_EQ(host.changes, 1);
    EXPECT_TRUE(WallRebarPage::IsWallOptionsModified());
    EXPECT_TRUE(GetEditState().modified);

    WallRebarPage::SetWallOptionsModified(false);
    EXPECT_FALSE(page.IsModified());
    EXPECT_FALSE(GetEditState().modified);
}

TEST(WallDetailHost, ASelectionQueryOfAMissingPageAnswersNothing)
{
    CountingHost host;
    OuterTabPage page(host);
    host.page = &page;
    // Starts with one null entry, so an empty list afterwards shows that the query cleared it.
    WallZoneSelection zones{nullptr};
    EXPECT_EQ(host.GetSelectedZones(zones, static_cast<WallBarZone*>(nullptr), true), 0);
    EXPECT_TRUE(zones.empty());
    EXPECT_TRUE(host.GetSelectedBars().empty());
    EXPECT_FALSE(host.IsInnerTab()) << "the vertical-bar page answers";
    EXPECT_TRUE(host.IsInnerTab(WallPageType::HorzBars)) << "a missing page shows its first tab";
}

} // namespace
} // namespace kestrane
