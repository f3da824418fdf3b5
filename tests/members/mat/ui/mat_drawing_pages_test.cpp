// The drawing sheet "배근도" of a mat: its page keeps the options in "ShopMFoot", and OK draws the face's
// pages through the real host once the user places them.
#include "members/mat/ui/mat_drawing_pages.h"

#include "cadlink/pick_requests.h"
#include "members/mat/mat_sheet_fixture.h"
#include "model/building_object.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "shop/member/ui/shop_fslab_page.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Each test gets its own host, mat and settings. The destructor body runs before the members are
// destroyed, so it can still ask the site for the settings path.
struct MatDrawingSheet : testing::Test {
    ScriptedPrompts prompts;
    TestCad cad;
    MatSheetSite site;

    MatDrawingSheet()
    {
        RegisterMatDrawingPages();
        // Options kept by an earlier run would change what the sheet starts with, so the file goes
        // before and after each test.
        QFile::remove(SettingsPath());
    }
    ~MatDrawingSheet() override { QFile::remove(SettingsPath()); }

    // The sheet is modal and then asks for a place, so the script for its window and the user's
    // click have to be set up before this call.
    void Draw(int face)
    {
        const MemberCommandContext context{.link = cad.link, .floor = FootingSite::kFloor};
        std::vector<RbObject*> objects{&site.rebar};
        cad.FromCommand([&] { return ShowRebarDrawingOptions(context, objects, face); });
    }

    QString SettingsPath()
    {
        return site.fixture.site.GetBuilding().GetCfgFilePath(kShopMatSettings.toString());
    }

    // The titles are read back from the drawing through the link. A failed read counts as no
    // titles, and sorting makes the result independent of the drawing order.
    QStringList Titles()
    {
        QStringList titles;
        for (const UcEnt& ent : GetEntDataOfKinds(cad.link, {EntKind::Text}).value_or(UcEntList()))
            if (ent.text.startsWith(u"기초"_s))
                titles << ent.text;
        titles.sort();
        return titles;
    }
};

TEST_F(MatDrawingSheet, OkKeepsTheOptionsAndDrawsTheBottomPagesWhereTheUserPlacesThem)
{
    // The flag is set inside the script, while the sheet is open, and checked after Draw returns.
    bool fslabPage = false;
    ModalScript script({[&](QWidget& window) {
        fslabPage = window.findChild<CVyShopFSlabDlg*>() != nullptr;
        CheckLooks(window, u"mat_drawing_sheet"_s);
        Click(window, "lapDim");
        Click(window, "ok");
    }});
    cad.user.Click({30000, 20000});
    Draw(drawing_face::kBottom);
    EXPECT_TRUE(fslabPage);
    // The bottom face has three pages, one more than the top face.
    EXPECT_EQ(Titles(), (QStringList{u"기초 우마근"_s, u"기초(하부) - X방향"_s, u"기초(하부) - Y방향"_s}));
    drafter::test::SaveDrawingPicture(cad.Db(), u"mat_drawing_sheet_bottom"_s);
    EXPECT_EQ(site.rebar.shopOptions.shopLapDim, 1);
    // A fresh object read from the file shows that the option was written there, besides being set
    // on the rebar object.
    FSlabShopOptions stored;
    ASSERT_TRUE(stored.Read(SettingsPath()));
    EXPECT_EQ(stored.shopLapDim, 1);
}

TEST_F(MatDrawingSheet, TheTopFaceDrawsTwoPagesAndCancelDrawsNothing)
{
    {
        // No click is set up here, since a cancelled sheet should not get as far as asking for a
        // place.
        ModalScript cancel({[&](QWidget& window) { Click(window, "cancel"); }});
        Draw(drawing_face::kTop);
    }
    // The drawing is still empty here, so the two titles found later come from the second call
    // alone.
    EXPECT_TRUE(Titles().isEmpty());

    ModalScript ok({[&](QWidget& window) { Click(window, "ok"); }});
    cad.user.Click({30000, 20000});
    Draw(drawing_face::kTop);
    EXPECT_EQ(Titles(), (QStringList{u"기초(상부) - X방향"_s, u"기초(상부) - Y방향"_s}));
    drafter::test::SaveDrawingPicture(cad.Db(), u"mat_drawing_sheet_top"_s);
}

} // namespace
} // namespace kestrane
