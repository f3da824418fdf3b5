/*
 * Drives the wall crossing-bar dialog with scripted clicks and checks both the values it holds and
 * the entities it leaves in the drawing. A test queues its clicks on the user of a TestCad, then
 * opens a menu item inside a command, where the prompts consume those clicks; an escaped prompt
 * yields a null dialog. A dialog that did open is ended inside a command too, either by pressing
 * ok, which draws the bars, or by a plain reset, which drops them. The readers at the top then
 * gather tags, dots and bar records back from the drawing, so the checks rest on what was really
 * drawn.
 */
#include "shop/wall/ui/wcross_bar_dialog.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "core/command_selection.h"
#include "model/building_object.h"
#include "plugin/command_window.h"
#include "plugin/ui/palette.h"
#include "records/link_modes.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/wall_shop_settings.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/wall/test_walls.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"
#include "wall_left_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kestrane {
namespace {

using namespace test;

// Filters the marked entities down to those carrying the tag group key, so a result of one means
// one group was drawn, whatever else is marked.
UcEntList ReadGroupTags(TestCad& cad)
{
    UcEntList tags;
    for (const UcEnt& ent : ReadMarked(cad)) {
        if (ent.HasXData(kTagApplication, tag_key::kTagGroup))
            tags.Add(ent);
    }
    return tags;
}

/// The centres of the dots in order of y, then x.
std::vector<UcPoint> ReadDots(TestCad& cad)
{
    // The read has to run inside a command and may give no value; an empty list then stands in,
    // and the size checks of the callers fail instead of the read itself.
    const UcEntList ents =
        cad.FromCommand([&] {
               return GetEntDataOfKinds(cad.link, {EntKind::LwPolyline, EntKind::Polyline});
           })
            .value_or(UcEntList());
    std::vector<UcPoint> dots;
    for (const UcEnt& ent : ents) {
        // A polyline without a centre and size is no dot and is passed over.
        if (const auto centre = ent.GetCenterSize())
            dots.push_back(*centre);
    }
    // The order makes the result independent of the order of drawing: {165, 35} comes before {35,
    // 165} because y decides first.
    std::sort(dots.begin(), dots.end(),
              [](const UcPoint& a, const UcPoint& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    return dots;
}

/// The bar records of every "WallCross" record drawn, which each group puts on its first marker circle.
std::vector<int> RecordsOnFirstPath(TestCad& cad)
{
    std::vector<int> records;
    for (const UcEnt& ent : ReadMarked(cad)) {
        if (!ent.HasXData(kTagApplication, kWallCrossKey))
            continue;
        EXPECT_EQ(ent.kind, EntKind::Circle);
        EXPECT_TRUE(ent.HasXData(kTagApplication, marker_key::kFirstPath));
        EXPECT_TRUE(ent.HasXData(kTagApplication, marker_key::kLineData));
        VyShopWCross read;
        // An unreadable record is kept as -1, which no bar count can equal. The list has one entry
        // per record, so comparing it with {4} checks both that there is one record and that it
        // holds four bars.
        records.push_back(read.GetRecord(ent) ? read.barItems.GetCount() : -1);
    }
    return records;
}

using Dialog = std::unique_ptr<CShopWallCrossBarDlg>;

// The clicks for the prompts must be queued before this call, as the prompts run within it. The
// caller owns the result and has to test it for null before use.
Dialog OpenItem(TestCad& cad, int item)
{
    return Dialog(
        cad.FromCommand([&] { return WallShopDialog::Open<CShopWallCrossBarDlg>(cad.link, item, nullptr); }));
}

/// The box on the corners (0,0) and (200,200).
Dialog OpenBox(TestCad& cad)
{
    cad.user.Click({0, 0}).Click({200, 200});
    return OpenItem(cad, CShopWallCrossBarDlg::kBoxItem);
}

// Destroys the dialog in the same command as the click and leaves the caller's pointer null, so
// nothing obtained from the dialog may be used afterwards.
void PressOk(TestCad& cad, Dialog& dialog)
{
    cad.InCommand([&] {
        Click(*dialog, "ok");
        dialog.reset();
    });
}

TEST(WallCrossBarDialog, ABoxOnTwoCornersDrawsFourBarsInsideTheCoversWithOneTaggedGroup)
{
    TestCad cad;
    TestSite site;
    Dialog dialog = OpenBox(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->windowTitle(), u"벽체 교차 보강근"_s);
    EXPECT_EQ(dialog->Cross().kind, static_cast<int>(WallCrossKind::Box));
    EXPECT_EQ(Find<QComboBox>(*dialog, "countList")->currentText(), u"2 x 2"_s);
    EXPECT_EQ(Find<QListWidget>(*dialog, "barList")->count(), 4);
    // While the dialog is open its preview lies on the temporary layer; after ok the same count
    // must be back to zero.
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    CheckLooks(*dialog, u"wcross_bar_dialog_box"_s);

    PressOk(cad, dialog);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    const std::vector<UcPoint> dots = ReadDots(cad);
    // Each dot lies 35 inside the two nearest sides of the 200 box, hence 35 and 200 - 35 = 165,
    // listed in the order ReadDots sorts them.
    const std::vector<UcPoint> expected{{35, 35}, {165, 35}, {35, 165}, {165, 165}};
    ASSERT_EQ(dots.size(), expected.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x, expected[i].x, 0.5) << i;
        EXPECT_NEAR(dots[i].y, expected[i].y, 0.5) << i;
    }
    const UcEntList tags = ReadGroupTags(cad);
    ASSERT_EQ(tags.GetCount(), 1);
    EXPECT_EQ(GetTagGroupCode(tags[0]), TagGroup::WallCrossing);
    EXPECT_EQ(RecordsOnFirstPath(cad), std::vector<int>{4});
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"added_bar_box"_s));
}

TEST(WallCrossBarDialog, ANumberRefusedAsItsListIsLeftIsToldAtOnceAndStaysAsTyped)
{
    TestCad cad;
    TestSite site;
    ScriptedPrompts prompts;
    // The helper opens the dialog itself through the first function and reads the stored top cover
    // through the second, so it can compare the value before and after the refused text.
    ExpectWallFieldRefusedWhenLeft<CShopWallCrossBarDlg>(
        cad, [&] { return OpenBox(cad); }, [](CShopWallCrossBarDlg& dialog) { return dialog.Cross().coverTop; },
        {.field = "coverTopList", .other = "lapAddList", .picture = "crossPicture", .wrong = u"abc"_s, .enterLeaves = false});
}

TEST(WallCrossBarDialog, EachKindShowsItsCaptionAndItsCounts)
{
    TestCad cad;
    TestSite site;
    UcEntList dots;
    struct Case {
        const char* name;
        int item;
        std::function<void()> script;
        QString caption;
        QString counts;
    };
    const Case cases[] = {
        {"three points", CShopWallCrossBarDlg::kPointsItem,
         [&] {
             // Enter at the prompt for a fourth point accepts the three points given.
             cad.user.Click({0, 0}).Click({1000, 0}).Click({200, 400}).Enter();
         },
         u"벽체 교차 보강근"_s, u"2 x 2"_s},
        {"an end line", CShopWallCrossBarDlg::kEndLineItem,
         [&] {
             // The third click tells on which side of the line the wall lies; here it is to the
             // right of the way up.
             cad.user.Click({0, 0}).Click({0, 200}).Click({100, 100});
         },
         u"벽체 단부 보강근"_s, u"2 x 1"_s},
    };
    for (const Case& c : cases) {
        c.script();
        Dialog dialog = OpenItem(cad, c.item);
        ASSERT_NE(dialog, nullptr) << c.name;
        Show(*dialog);
        EXPECT_EQ(dialog->windowTitle(), c.caption) << c.name;
        EXPECT_EQ(Find<QComboBox>(*dialog, "countList")->currentText(), c.counts) << c.name;
        CheckLooks(*dialog, u"wcross_bar_dialog_"_s + QString::fromLatin1(c.name).replace(u' ', u'_'));
        // Closing without ok must also clear the preview, and it has to happen before the next
        // case queues its clicks.
        cad.InCommand([&] { dialog.reset(); });
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0) << c.name;
    }
}

TEST(WallCrossBarDialog, ThreePointsMakeTheBoxSquareToTheFirstSide)
{
    TestCad cad;
    TestSite site;
    cad.user.Click({0, 0}).Click({1000, 0}).Click({200, 400}).Enter();
    Dialog dialog = OpenItem(cad, CShopWallCrossBarDlg::kPointsItem);
    ASSERT_NE(dialog, nullptr);
    // This refers to data of the dialog, so every check on it stands before PressOk destroys the
    // dialog.
    const VyShopWCross& cross = dialog->Cross();
    // Only the distance of the third point from the first side counts: (200, 400) gives a far side
    // at y = 400, running from x = 0 to 1000 like the first, and its x of 200 is dropped.
    EXPECT_NEAR(cross.face2.start.x, 0, 1e-6);
    EXPECT_NEAR(cross.face2.start.y, 400, 1e-6);
    EXPECT_NEAR(cross.face2.end.x, 1000, 1e-6);
    EXPECT_NEAR(cross.face2.end.y, 400, 1e-6);
    // Outside single mode the kind of three or four points is stored as a box.
    EXPECT_EQ(cross.kind, static_cast<int>(WallCrossKind::Box));

    // Three bars a side on the 1000 x 400 box share its corners: eight bars, one record each.
    Show(*dialog);
    Choose(*dialog, "countList", u"3 x 3"_s);
    PressOk(cad, dialog);
    // Four sides of three bars make 12, less the four corners counted twice, which leaves 8.
    EXPECT_EQ(ReadDots(cad).size(), 8u);
    EXPECT_EQ(RecordsOnFirstPath(cad), std::vector<int>{8});
}

TEST(WallCrossBarDialog, UserCountsGiveSpacingsOrAPairThatTheListKeeps)
{
    TestCad cad;
    TestSite site;
    cad.user.Click({0, 0}).Click({1000, 0}).Click({200, 400}).Enter();
    Dialog dialog = OpenItem(cad, CShopWallCrossBarDlg::kPointsItem);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    VyShopWCross& cross = dialog->Cross();
    const int before = cross.countBottom;
    // Text that is not a pair is ignored and the counts stay as they were.
    dialog->TakeUserCounts(u"no pair"_s);
    EXPECT_EQ(cross.countBottom, before);
    // The first half goes to the bottom side and the second to the left. With @ it is a spacing,
    // from which the count along the 1000 side is worked out, so only a lower bound is checked.
    dialog->TakeUserCounts(u"@200 x 3"_s);
    EXPECT_EQ(cross.countLeft, 3);
    EXPECT_GT(cross.countBottom, 2);
    // A spacing is not remembered; the list file appears only once a plain pair of counts is given
    // below.
    EXPECT_FALSE(QFile::exists(site.GetBuilding().GetCfgFilePath(kCrossingCountList)));

    dialog->TakeUserCounts(u"4 x 4"_s);
    EXPECT_TRUE(QFile::exists(site.GetBuilding().GetCfgFilePath(kCrossingCountList)));
    cad.InCommand([&] { dialog.reset(); });

    // A new dialog on another box shows that the pair came from the stored list and not from the
    // state of the first dialog.
    cad.user.Click({0, 0}).Click({200, 200});
    dialog = OpenItem(cad, CShopWallCrossBarDlg::kBoxItem);
    ASSERT_NE(dialog, nullptr);
    const QStringList items = dialog->GetCountItems();
    const qsizetype own = items.indexOf(u"4 x 4"_s);
    ASSERT_GE(own, 0);
    // The added pair follows directly after 3 x 3, and the USER entry stays last.
    EXPECT_EQ(items.indexOf(u"3 x 3"_s), own - 1);
    EXPECT_EQ(items.last(), u"USER"_s);
    cad.InCommand([&] { dialog.reset(); });
}

TEST(WallCrossBarDialog, TheThresholdModeOffersOnlyItsTwoCounts)
{
    TestCad cad;
    TestSite site;
    Dialog dialog = OpenBox(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    Click(*dialog, "singleCheck");
    EXPECT_TRUE(dialog->Cross().IsSingleMode());
    Click(*dialog, "thresholdCheck");
    EXPECT_TRUE(dialog->Cross().IsThresholdMode());
    // The whole list is compared, so the USER entry must be gone in this mode as well.
    EXPECT_EQ(dialog->GetCountItems(), (QStringList{u"2 x 1"_s, u"1 x 1"_s}));
    cad.InCommand([&] { dialog.reset(); });
}

TEST(WallCrossBarDialog, EscapeAtAnyPromptOfTheMenuLeavesTheDrawingAsItWas)
{
    TestCad cad;
    TestSite site;
    struct Case {
        const char* name;
        int item;
        std::function<void()> script;
    };
    const Case cases[] = {
        {"the menu point", CShopWallCrossBarDlg::kBoxItem, [&] { cad.user.Escape(); }},
        {"the second corner", CShopWallCrossBarDlg::kBoxItem,
         [&] {
             cad.user.Click({0, 0}).Escape();
         }},
        {"the third point", CShopWallCrossBarDlg::kPointsItem,
         [&] {
             cad.user.Click({0, 0}).Click({1000, 0}).Escape();
         }},
        {"the fourth point", CShopWallCrossBarDlg::kPointsItem,
         [&] {
             // Unlike Enter at this same prompt, Escape discards the three points already given.
             cad.user.Click({0, 0}).Click({1000, 0}).Click({200, 400}).Escape();
         }},
        {"the side of an end line", CShopWallCrossBarDlg::kEndLineItem,
         [&] {
             cad.user.Click({0, 0}).Click({0, 200}).Escape();
         }},
        {"the outline of count bars", CShopWallCrossBarDlg::kCountBarsItem, [&] { cad.user.Escape(); }},
    };
    // Taken once before the loop, so anything left behind by one case also fails the cases after
    // it.
    const std::size_t before = cad.Db().Entities().size();
    for (const Case& c : cases) {
        c.script();
        Dialog dialog = OpenItem(cad, c.item);
        EXPECT_EQ(dialog, nullptr) << c.name;
        EXPECT_EQ(cad.Db().Entities().size(), before) << c.name;
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0) << c.name;
        // Giving up at a prompt must leave the palette usable again.
        EXPECT_TRUE(cad.Plugin().Palette().IsEnabled()) << c.name;
    }
}

TEST(WallCrossBarDialog, ThePickedGroupOpensForEditAndCancelKeepsItAsItWas)
{
    TestCad cad;
    TestSite site;
    // The handlers looked up further down are found by tag group, so registration comes first.
    RegisterWallShopTagGroups();
    Dialog drawing = OpenBox(cad);
    ASSERT_NE(drawing, nullptr);
    PressOk(cad, drawing);
    const std::vector<UcPoint> before = ReadDots(cad);
    ASSERT_EQ(before.size(), 4u);

    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallCrossing);
    ASSERT_TRUE(handlers && handlers->edit);
    // The edit item asks for no clicks; it takes its group from the command selection, which must
    // therefore be set before opening.
    SetCommandSelection(ReadGroupTags(cad));
    Dialog edit = OpenItem(cad, CShopWallCrossBarDlg::kEditSelected);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetEditMode(), 1);
    cad.InCommand([&] {
        Click(*edit, "cancel");
        edit.reset();
    });
    EXPECT_EQ(ReadDots(cad).size(), before.size());
    // A single tag shows that cancelling neither removed the group nor drew a second one beside
    // it.
    EXPECT_EQ(ReadGroupTags(cad).GetCount(), 1);
}

TEST(WallCrossBarDialog, AnEndLineWithTheWallOnItsLeftIsTurnedSoThatTheWallLiesOnItsRight)
{
    TestCad cad;
    TestSite site;
    // From (0,0) up to (0,200), the wall on the left of that way.
    cad.user.Click({0, 0}).Click({0, 200}).Click({-100, 100});
    Dialog dialog = OpenItem(cad, CShopWallCrossBarDlg::kEndLineItem);
    ASSERT_NE(dialog, nullptr);
    // Going up from (0,0), the click at x = -100 is on the left. With the ends swapped the line
    // runs from y = 200 down to 0, and the same point is on its right.
    EXPECT_NEAR(dialog->Cross().face1.start.y, 200, 1e-6);
    EXPECT_NEAR(dialog->Cross().face1.end.y, 0, 1e-6);
    EXPECT_TRUE(dialog->Cross().IsEndBars());
    cad.InCommand([&] { dialog.reset(); });
}

TEST(WallCrossBarDialog, ASideUncheckedKeepsTwoBarsAndOneCoverTypedWithAllGoesToAllFour)
{
    TestCad cad;
    TestSite site;
    Dialog dialog = OpenBox(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    dialog->TakeUserCounts(u"4 x 4"_s);
    VyShopWCross& cross = dialog->Cross();
    ASSERT_EQ(cross.countBottom, 4);
    Click(*dialog, "bottomCheck");
    // An unchecked side drops from four bars to two, while the opposite side keeps its four.
    EXPECT_EQ(cross.countBottom, 2);
    EXPECT_EQ(cross.countTop, 4);
    EXPECT_EQ(Find<QListWidget>(*dialog, "barList")->count(), cross.CountBars());

    // The spreading of one cover to all four depends on this box, which starts out checked.
    ASSERT_TRUE(Find<QCheckBox>(*dialog, "allCoversCheck")->isChecked());
    Type(*dialog, "coverTopList", u"45"_s);
    // The handler is called directly, without a click on a side box, and the typed 45 must then
    // stand in all four covers.
    dialog->OnSideChecked();
    EXPECT_EQ(cross.cover, 45);
    EXPECT_EQ(cross.coverTop, 45);
    EXPECT_EQ(cross.endGapStart, 45);
    EXPECT_EQ(cross.endGapEnd, 45);
    cad.InCommand([&] { dialog.reset(); });
}

} // namespace
} // namespace kestrane
