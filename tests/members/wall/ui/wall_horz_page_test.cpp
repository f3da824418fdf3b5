// The horizontal-bar page on W1: its zone with the count from the spacing, the end types that the picker
// offers and sets, the closing switches, and the direction that lays the zones again.
#include "members/wall/ui/wall_horz_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "members/wall/wall_horz_end_code.h"
#include "shop/area/ui/draw_type_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The members depend on each other in this order: the page is made on the host, and the grid is
// looked up inside the page. Destruction runs backwards, so the page goes before the host that it
// refers to.
struct WallHorzPage : testing::Test {
    WallPageHost host;
    std::unique_ptr<CRbWallSub23Dlg> page = host.Open<CRbWallSub23Dlg>(WallPageType::HorzBars);
    WallZoneGrid& grid = *Find<WallZoneGrid>(*page, "innerGrid");

    // Data rows count from 1. The zone is looked up at each call, so no test keeps a reference
    // across a step that may rebuild the zones.
    WallBarZone& Zone() { return *grid.GetZone(1); }

    /// The end type chosen in the picker that the button opens.
    void PickEndType(const char* button, int type)
    {
        // The script has to stand before the click: the picker runs as a modal window inside it,
        // and this step is what closes it.
        ModalScript script({[type](QWidget& window) {
            // A cast to a reference throws when another window has opened, so a wrong dialog fails
            // the test at once.
            auto& picker = dynamic_cast<CShopDrawTypeDlg&>(window);
            picker.chosen = type;
            picker.accept();
        }});
        Click(*page, button);
    }

    /// Whether the button shows a picture: anything inside its frame that is not its background.
    bool ShowsPicture(const char* button)
    {
        const QImage face = Find<QWidget>(*page, button)->grab().toImage();
        // Cuts the frame off on all four sides: a face of 100 by 60 pixels is searched from 3 to
        // 96 across and from 3 to 56 down. QRect's right() and bottom() are the last pixels
        // inside, hence the <= in the loops.
        const QRect inside = face.rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
        // The corner inside the frame stands for the background, so a face of one single colour
        // counts as having no picture.
        const QRgb background = face.pixel(inside.topLeft());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (face.pixel(x, y) != background)
                    return true;
        return false;
    }

    static constexpr int kFrameWidth = 3;
};

TEST_F(WallHorzPage, W1ListsOneZoneCountedFromItsSpacingWithStraightEnds)
{
    Show(*page);
    CheckLooks(*page, u"wall_horz_page"_s);
    EXPECT_TRUE(Find<QTabBar>(*page, "faceTabs")->isHidden());
    ASSERT_EQ(grid.GetDataRowCount(), 1);
    EXPECT_EQ(grid.GetItemText(1, 1), u"일반 수평근"_s);
    EXPECT_EQ(grid.GetItemText(1, 2), u"40"_s);
    EXPECT_EQ(grid.GetItemText(1, 3), u"3960"_s);
    EXPECT_EQ(Find<QComboBox>(*page, "count")->currentText(), u"12"_s);
    EXPECT_TRUE(Find<QCheckBox>(*page, "countSign")->isChecked());
    EXPECT_EQ(Zone().param1, horz_end::kPlainDoubleLayer); // type 1 at both ends
    EXPECT_TRUE(Find<QWidget>(*page, "leftHalf")->isVisibleTo(page.get()));
    // The two lists differ in type 10 alone, which the left end offers and the right end does not.
    EXPECT_EQ(page->GetOfferedEndTypes(true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(page->GetOfferedEndTypes(false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(WallHorzPage, AnEndTypeChosenInThePickerSetsTheCodeOfBothEnds)
{
    struct Case {
        int code;
        const char* button;
        int type;
        int expected;
        bool rightPicture;
    };
    // A code holds the left type in its tens and the right type in its ones: 11 with type 4 on the
    // right becomes 14. In 31 with type 2 on the right, the left 3 gives way as well and the code
    // is 22. Type 10 follows no such sum and gives -99.
    const Case cases[] = {
        {31, "rightType", 2, 22, true}, // a wrapped end beside a bent one closes both
        {11, "leftType", 9, 90, false}, // the loop takes the whole zone: the right end has no type
        {11, "leftType", 10, -99, false},
        {11, "rightType", 4, 14, true},
    };
    Show(*page);
    for (const Case& c : cases) {
        for (WallBarZone& zone : host.wall.horzZones) // the faces share their zones
            zone.param1 = c.code;
        // The codes were written straight into the wall, so the selection of row 1 is announced by
        // hand to have the page take in the zone before the picker opens.
        emit grid.SelectionChanged(1, 0);
        PickEndType(c.button, c.type);
        EXPECT_EQ(Zone().param1, c.expected) << c.code << ' ' << c.type;
        EXPECT_EQ(ShowsPicture("rightType"), c.rightPicture) << c.code << ' ' << c.type;
    }
    EXPECT_GT(host.changes, 0);
}

TEST_F(WallHorzPage, AStraightEndShowsItsPictureWhereOtherEndsShowTheirLengths)
{
    Show(*page);
    PickEndType("leftType", 0);
    // Dividing by 10 drops the right end's digit, so only the left type is checked.
    EXPECT_EQ(Zone().param1 / 10, 0);
    EXPECT_FALSE(Find<QLabel>(*page, "leftLengthPicture")->pixmap().isNull()) << "no empty frame";
    EXPECT_FALSE(Find<QLineEdit>(*page, "leftA")->isEnabled()) << "a straight end has no lengths";
}

TEST_F(WallHorzPage, TheLoopWithALapIsSwitchedOnAndOff)
{
    Show(*page);
    Click(*page, "loopWithLap");
    EXPECT_EQ(Zone().param1, horz_end::kHookedHoop);
    // The second click on the same switch must bring back the plain code that the zone started
    // with, not leave the ends open or straight.
    Click(*page, "loopWithLap");
    EXPECT_EQ(Zone().param1, horz_end::kPlainDoubleLayer);
    // The other switch reaches the same 90 that type 9 gives when it is picked for the left end.
    Click(*page, "loop");
    EXPECT_EQ(Zone().param1, 90);
}

TEST_F(WallHorzPage, AChangedDirectionLaysTheZonesAgainAndMarksTheSheet)
{
    // The fixture has already loaded the page for a wall without junctions. The junction comes
    // first, then the zones that depend on it, and then the page is loaded again to show them.
    host.wall.AddJunction(1000, 2000, 1000, 2000, false);
    host.wall.RebuildZones(-1);
    page->Reload(false);
    Show(*page);
    ASSERT_TRUE(Find<QWidget>(*page, "direction")->isVisible()) << "shown for a wall with an opening";
    // Read after the reload, so that only changes reported from the dialog onwards can satisfy the
    // last check.
    const int before = host.changes;
    const int option = host.wall.horzRowOption;
    ModalScript script({[option](QWidget& dialog) {
        // Picks the choice that is not set at present, so the test turns the direction whichever
        // one the wall starts with.
        Click(dialog, option != 0 ? "verticalFirst" : "horizontalFirst");
        Click(dialog, "ok");
    }});
    Click(*page, "direction");
    EXPECT_NE(host.wall.horzRowOption, option);
    EXPECT_GT(host.changes, before);
}

TEST_F(WallHorzPage, ASingleLayerWallOffersOnlyTheStraightAndTheTwoBentEnds)
{
    // The wall holds its type as const, so the test casts that away to change it. Zones and page
    // were made for the earlier layer kind and are renewed in that order.
    const_cast<MbWallType*>(host.wall.wallType)->layerKind = kSingleLayerWall;
    host.wall.RebuildZones(-1);
    page->Reload(false);
    Show(*page);
    CheckLooks(*page, u"wall_horz_page_single"_s);
    EXPECT_EQ(page->GetOfferedEndTypes(true), (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(page->GetOfferedEndTypes(false), (std::vector<int>{0, 4, 5}));
    EXPECT_FALSE(Find<QCheckBox>(*page, "loop")->isEnabled()) << "the closing switches need two layers";
}

TEST_F(WallHorzPage, RegenAnsweredNoKeepsTheZones)
{
    Show(*page);
    // A mark set by hand: rebuilt zones would not carry 123, so finding it afterwards shows that
    // the answer No stopped the rebuild.
    Zone().extStart = 123;
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    Click(*page, "regen");
    EXPECT_EQ(prompts.Texts(), QStringList{u"Rebuild all data ?"_s});
    EXPECT_EQ(Zone().extStart, 123);
}

} // namespace
} // namespace kestrane
