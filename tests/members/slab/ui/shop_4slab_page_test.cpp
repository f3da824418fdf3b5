// The four-edge slab's drawing sheet: its two pages, the options kept in "Shop4Slab", and the plans that
// OK draws through the real host.
#include "members/slab/ui/shop_4slab_page.h"
#include "members/slab/ui/slab_pour_drawing.h"

#include "base/names.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "members/slab/slab_fixture.h"
#include "model/building_object.h"
#include "model/member_drawing.h"
#include "plugin/cad/ids.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The slab is a reference into the site, so the site must be declared before it. The girder lines
// lie 200 outside the panel, which brings the girders' inner faces onto its sides.
struct Shop4SlabSheet : testing::Test {
    ScriptedPrompts prompts;
    TestCad cad;
    SlabSite fixture;
    Rb4Slab& object = fixture.AddSlab();

    Shop4SlabSheet()
    {
        // Registration has to come before a sheet is opened, since the sheet takes its slab pages
        // from what is registered.
        RegisterSlabDrawingPages();
        fixture.AddGirder({-200, -200}, {6200, -200});
        fixture.AddGirder({-200, 4200}, {6200, 4200});
        fixture.AddGirder({-200, -200}, {-200, 4200});
        fixture.AddGirder({6200, -200}, {6200, 4200});
        SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    }

    // The call blocks while the sheet is open, so a test must set up its ModalScript and queue its
    // clicks in the host beforehand.
    bool Draw(int face)
    {
        const MemberCommandContext context{.link = cad.link, .floor = SlabSite::kFloor};
        std::vector<RbObject*> objects{&object};
        return cad.FromCommand([&] { return ShowRebarDrawingOptions(context, objects, face); });
    }

    QString SettingsPath() { return fixture.site.GetBuilding().GetCfgFilePath(u"Shop4Slab"_s); }

    QStringList PlanTitles()
    {
        // Plans are recognised by the ending of their title text, read back from the drawing. A
        // failed read gives an empty list, the same as no plans.
        QStringList titles;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
            for (const UcEnt& ent : *read)
                if (ent.text.endsWith(u"상부근"_s) || ent.text.endsWith(u"하부근"_s))
                    titles << ent.text;
        return titles;
    }
};

TEST_F(Shop4SlabSheet, OkKeepsTheOptionsInShop4SlabAndDrawsThePlansOfTheFace)
{
    QStringList keys;
    QString subTitle;
    ModalScript script({[&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        for (const OptionPageEntry& entry : sheet.Pages())
            keys << entry.key + u' ' + entry.caption;
        CheckLooks(window, u"shop_4slab_page"_s);
        ShowSheetPage(window, u"12"_s);
        CheckLooks(window, u"shop_4slab_settings_page"_s);
        // Both options clicked below are on page 11, so the script has to return there from page
        // 12.
        ShowSheetPage(window, u"11"_s);
        Click(window, "arrow"); // off
        Click(window, "middleShared");
        Click(window, "ok");
    }});
    // Queued before the sheet opens, because the drawing asks for its place before Draw returns.
    // The point is well clear of the panel and its girders.
    cad.user.Click({20000, 10000});
    Draw(drawing_face::kTop);
    EXPECT_EQ(keys, (QStringList{u"1 "_s + GetMemberKindName(MemberKind::FourEdgeSlab), u"11 배근도"_s,
                                 u"12 배근설정"_s, u"2 System"_s, u"21 Color/Layer"_s}));
    EXPECT_EQ(object.shopOptions.arrowMode, 0);
    EXPECT_EQ(PlanTitles().size(), 2) << PlanTitles().join(u'|').toStdString();

    // A new slab reads the archive, so these values can come from the file alone and not from the
    // object that was edited.
    Rb4Slab stored;
    ASSERT_TRUE(stored.ReadShopInfo(SettingsPath()));
    EXPECT_EQ(stored.shopOptions.arrowMode, 0);
    EXPECT_EQ(stored.shopOptions.middleSpread, 1);
}

TEST_F(Shop4SlabSheet, CancelDrawsNothingAndAMissingArchiveGivesTheDefaults)
{
    // Set against the default of 1, so that the check box shows which one the sheet took. The
    // sheet loads its options anew and does not keep what the object held.
    object.shopOptions.arrowMode = 0;
    // Neither state of the check box, so a script that did not run fails the comparison.
    int shownArrow = -1;
    ModalScript script({[&](QWidget& window) {
        shownArrow = window.findChild<QCheckBox*>(u"arrow"_s)->isChecked();
        Click(window, "cancel");
    }});
    Draw(drawing_face::kBottom);
    EXPECT_EQ(shownArrow, 1) << "the rebar object's defaults, with no archive to read";
    EXPECT_TRUE(PlanTitles().isEmpty());
}

/// A panel (0,0)-(6000,4000) whose girders are placed by each case.
struct SlabPourDrawing : testing::Test {
    ScriptedPrompts prompts;
    TestCad cad;
    SlabSite fixture;
    Rb4Slab& object = fixture.AddSlab();
    // ChooseTop appends to this list, so a test that draws more than once must clear it before
    // each draw.
    QStringList menuEntries;

    SlabPourDrawing()
    {
        RegisterSlabDrawingPages();
        SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    }

    /// Chooses the top plan from the menu, after noting which entries it offers.
    ModalScript::Step ChooseTop()
    {
        return [this](QWidget& window) {
            auto& menu = static_cast<QMenu&>(window);
            // Separators have no text and headings start with "==="; both are skipped along with
            // disabled entries, leaving what a user could choose. The entries are noted before the
            // click, which closes the menu.
            for (QAction* action : menu.actions())
                if (!action->text().isEmpty() && !action->text().startsWith(u"==="_s) && action->isEnabled())
                    menuEntries << action->text();
            for (QAction* action : menu.actions())
                if (action->text() == u"상부 배근도"_s)
                    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        };
    }

    bool Draw()
    {
        const MemberCommandContext context{.link = cad.link, .floor = SlabSite::kFloor};
        return cad.FromCommand([&] { return DrawSlabRebarForPour(context, object); });
    }
};

TEST_F(SlabPourDrawing, SupportsThatDoNotMatchAreAskedAboutAndNoDrawsNothing)
{
    struct Case {
        const char* name;
        double shift;
        bool girders;
        QString question;
    };
    // The order matters: both cases share one site, and the girders added by the second would
    // spoil the first.
    for (const Case& test : {Case{"no girders", 0, false, u"보부재를 인식하지 못했습니다. 그래도 계속하겠습니까?"_s},
                             Case{"long sides 3 outward", 3, true,
                                  u"보부재 위치가 슬라브와 매치되지 않습니다. 그래도 계속하겠습니까?"_s}}) {
        if (test.girders) {
            // The long-side girders move 3 away from the panel, to -203 and 4203, while the
            // short-side ones still fit. A mismatch on one pair is enough for the question.
            fixture.AddGirder({-200, -200 - test.shift}, {6200, -200 - test.shift});
            fixture.AddGirder({-200, 4200 + test.shift}, {6200, 4200 + test.shift});
            fixture.AddGirder({-200, -200}, {-200, 4200});
            fixture.AddGirder({6200, -200}, {6200, 4200});
            cad.InCommand([&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
        }
        // Counted after the girders are drawn, so the comparison at the end sees just what the
        // slab's drawing would add.
        const std::size_t drawn = cad.Db().Entities().size();
        menuEntries.clear();
        // The answer must be waiting before Draw asks. The count of messages then proves that one
        // question came, and that the last text belongs to this case.
        prompts.WillAnswer(Answer::No);
        const std::size_t asked = prompts.Messages().size();
        {
            const ModalScript script({ChooseTop()});
            EXPECT_FALSE(Draw()) << test.name;
        }
        ASSERT_EQ(prompts.Messages().size(), asked + 1) << test.name;
        EXPECT_EQ(prompts.Texts().back(), test.question) << test.name;
        EXPECT_EQ(menuEntries, (QStringList{u"상부 배근도"_s, u"하부 배근도"_s})) << "no deck regions";
        EXPECT_EQ(cad.Db().Entities().size(), drawn) << test.name << ": the host as it was";
    }
}

/// The slab's outlines and marks are hidden while the drawing sheet is open, so that the plan shows only its
/// bars, and come back when the sheet closes.
TEST_F(SlabPourDrawing, TheSlabsOwnOutlinesAreHiddenWhileTheSheetIsOpenAndShownAgainAfter)
{
    // The girders fit the panel this time, so no question comes up and no answer is prepared.
    fixture.AddGirder({-200, -200}, {6200, -200});
    fixture.AddGirder({-200, 4200}, {6200, 4200});
    fixture.AddGirder({-200, -200}, {-200, 4200});
    fixture.AddGirder({6200, -200}, {6200, 4200});
    cad.InCommand([&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
    cad.InCommand([&] { SlabOf(object).Draw(cad.link); });
    // The handles are taken before the sheet opens, and the same ones are looked up during and
    // after it. An outline that was erased and drawn anew would fail the last check.
    UcArrayTemplate<UcEntId> outlines;
    ASSERT_GT(SlabOf(object).CollectEntHandles(outlines), 0);
    const auto shownCount = [&] {
        int shown = 0;
        // An entity that is no longer in the drawing counts as hidden.
        for (const UcEntId id : outlines)
            if (const drafter::Entity* entity = cad.Db().Find(ToObjectId(id)); entity && cad.Db().IsShown(*entity))
                ++shown;
        return shown;
    };
    int shownDuringSheet = -1;
    {
        // Two windows come up in turn: the menu first, then the sheet, where the outlines are
        // counted before it is cancelled.
        const ModalScript script({ChooseTop(), [&](QWidget& window) {
                                      shownDuringSheet = shownCount();
                                      Click(window, "cancel");
                                  }});
        Draw();
    }
    EXPECT_EQ(shownDuringSheet, 0);
    EXPECT_EQ(shownCount(), outlines.GetCount());
}

} // namespace
} // namespace kestrane
