// The horizontal and vertical bar pages' zones on W1, whose faces share them: the selected rows deleted
// with the other face's zones after the question, and every zone laid again.
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_horz_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "members/wall/ui/wall_vert_page.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// One of the two pages opened on its own host, with the wall's list of the zones it shows.
struct ZonePage {
    std::unique_ptr<WallPageHost> host = std::make_unique<WallPageHost>();
    std::unique_ptr<WallTabPage> page;
    WallBarZoneList* zones = nullptr;

    WallZoneGrid& Grid() const { return *Find<WallZoneGrid>(*page, "innerGrid"); }

    /// Answers the question of `button` and gives its text.
    QStringList Click(const char* button, Answer answer) const
    {
        ScriptedPrompts prompts;
        prompts.WillAnswer(answer);
        test::Click(*page, button);
        return prompts.Texts();
    }
};

ZonePage OpenHorz()
{
    ZonePage opened;
    opened.page = opened.host->Open<CRbWallSub23Dlg>(WallPageType::HorzBars);
    opened.zones = &opened.host->wall.horzZones;
    return opened;
}

ZonePage OpenVert()
{
    ZonePage opened;
    EXPECT_TRUE(opened.host->wall.DivideVertZone(2000));
    opened.page = opened.host->Open<CRbWallSub24Dlg>(WallPageType::VertBars);
    opened.zones = &opened.host->wall.vertZones;
    return opened;
}

TEST(WallZonePages, DeleteRemovesTheSelectedZoneAndTheOtherFacesOnlyAfterYes)
{
    for (ZonePage (*open)() : {OpenHorz, OpenVert}) {
        const ZonePage opened = open();
        Show(*opened.page);
        WallZoneGrid& grid = opened.Grid();
        const int rows = grid.GetDataRowCount();
        const int zones = opened.zones->GetCount();
        ASSERT_GE(rows, 1);
        grid.SelectRow(rows);

        EXPECT_EQ(opened.Click("delete", Answer::No), QStringList{u"선택된 아이템을 삭제합니다."_s});
        EXPECT_EQ(opened.zones->GetCount(), zones);
        EXPECT_EQ(opened.host->changes, 0);

        grid.SelectRow(rows);
        opened.Click("delete", Answer::Yes);
        EXPECT_EQ(opened.zones->GetCount(), zones - 2) << "the zone and its twin on the other face";
        EXPECT_EQ(grid.GetDataRowCount(), rows - 1);
        EXPECT_EQ(grid.GetSelectedRows(), rows > 1 ? std::vector<int>{rows - 1} : std::vector<int>{});
        EXPECT_GT(opened.host->changes, 0);
        EXPECT_GT(opened.host->redraws, 0);
    }
}

TEST(WallZonePages, RegenAnsweredYesLaysEveryZoneAgain)
{
    for (ZonePage (*open)() : {OpenHorz, OpenVert}) {
        const ZonePage opened = open();
        Show(*opened.page);
        for (WallBarZone& zone : *opened.zones)
            zone.extStart = 123;

        EXPECT_EQ(opened.Click("regen", Answer::Yes), QStringList{u"Rebuild all data ?"_s});
        EXPECT_TRUE(std::ranges::none_of(*opened.zones,
                                         [](const WallBarZone& zone) { return zone.extStart == 123; }));
        EXPECT_EQ(opened.Grid().GetDataRowCount(), 1) << "W1 has one zone on each face, the divided one too";
        EXPECT_GT(opened.host->changes, 0);
    }
}

} // namespace
} // namespace kestrane
