// The girder drawing sheet opened from the member manager and drawn through the real host.
#include "cadlink/pick_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/girder/rb_girder.h"
#include "shop/member/ui/shop_batch_dialog.h"
#include "members/girder/ui/girder_editor.h"
#include "members/girder/ui/shop_girder_page.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "schedule/member_drawings.h"
#include "records/ent_forms.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "widgets/controls/color_button.h"
#include "support/girder/test_girders.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Counts the text entities in the drawing whose content equals the text exactly. A failed read
// gives no list and counts as 0, so an expectation of a minimum then fails.
int CountTexts(TestCad& cad, const QString& text)
{
    int count = 0;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& ent : *read)
            count += ent.text == text;
    return count;
}

// Makes a script step that picks an entry of a popup menu. The entry is captured by value because
// the step runs when the menu opens, after this call has returned.
ModalScript::Step ChooseMenuEntry(const QString& entry)
{
    return [entry](QWidget& window) {
        // The cast is unchecked, so the step must stand in the script where a menu is the next
        // window to open.
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions()) {
            if (action->text() == entry) {
                // The entry is clicked with the mouse at its centre, which triggers it and closes
                // the menu as for a user. The step returns at once, since the menu's actions are
                // not to be used after that.
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
        ADD_FAILURE() << "no entry " << entry.toStdString();
        // The menu is closed even though the entry is missing, otherwise it would stay open and
        // hold up the test.
        menu.close();
    };
}

// The rows are the children of the first top-level item of the tree, so row 0 is the first girder
// of the group and not the group itself.
void SelectOnlyRow(QWidget& dialog, int row)
{
    auto* tree = dialog.findChild<QTreeWidget*>(u"entries"_s);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    tree->clearSelection();
    root->child(row)->setSelected(true);
}

// The name must be that of a widget in the window, since the result of the search is used as it
// is.
bool IsEnabled(const QWidget& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled();
}

// Holds what a drawing command needs: scripted answers, the test CAD, a building with girders, and
// the selection. The selection only points to girders that the site holds, in the order in which
// they are handed to the command.
struct ShopGirderSheet : testing::Test {
    ScriptedPrompts prompts;
    TestCad cad;
    TestGirders site;
    std::vector<RbObject*> girders;

    ShopGirderSheet() { RegisterGirderEditor(); }

    // Runs the girder editor's drawing command inside a CAD command, as the manager would, and
    // answers what the command returns: true once the girders were renumbered, false after a
    // cancelled sheet. It returns after the sheet has closed, so script, answers and clicks have
    // to be prepared before the call.
    bool Draw()
    {
        const MemberCommandContext context{.link = cad.link, .floor = TestGirders::kFloor};
        return cad.FromCommand([&] { return FindMemberKindEditor(MemberKind::Girder)->drawRebar(context, girders); });
    }

    // The file that keeps the options of the sheet. Its absence after a test shows that nothing
    // was saved.
    QString SettingsPath() { return site.GetBuilding().GetCfgFilePath(kShopGirderSettings.toString()); }
};

TEST_F(ShopGirderSheet, OkDrawsTheGroupsNumberedFromTheStartNumberAndKeepsTheOptions)
{
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    // The order of the selection is the order of the numbers: from 5 on, the first girder gets 5
    // and the second 6.
    girders = {&first, &second};
    QStringList groupEntries;
    ModalScript script({[&](QWidget& window) {
        CheckLooks(window, u"shop_girder_page"_s);
        EXPECT_FALSE(IsEnabled(window, "overview")); // the building has no member drawings
        Choose(window, "startNumber", u"5"_s);
        Type(window, "title", u"2F GIRDER"_s);
        groupEntries.clear();
        const auto* groups = window.findChild<QComboBox*>(u"drawingGroup"_s);
        for (int i = 0; i < groups->count(); ++i)
            groupEntries << groups->itemText(i);
        Click(window, "ok");
    }});
    // The point for the drawing is queued in advance, because Draw does not return between the
    // sheet's OK and the pick. Tests that cancel the sheet queue none.
    cad.user.Click({0, 0});
    EXPECT_TRUE(Draw()); // renumbered

    // Both run the same way: one group, and only "All" to draw while they are not split by direction.
    EXPECT_EQ(groupEntries, QStringList{u"All"_s});
    EXPECT_EQ(first.order, 5);
    EXPECT_EQ(second.order, 6);
    EXPECT_EQ(first.group, 0);
    // Two girders are drawn under the title, hence at least two texts.
    EXPECT_GE(CountTexts(cad, u"2F GIRDER"_s), 2);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"shop_girder_sheet"_s, {1800, 1200}, 0.02, true));

    // A second page object reads the options back from the file, which shows that they were
    // written and not merely held by the sheet.
    ShopDrawPage stored;
    stored.settingsPath = SettingsPath();
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.startNumber, 5);
    EXPECT_EQ(stored.title, u"2F GIRDER"_s);
}

TEST_F(ShopGirderSheet, TheKeyPlanCopyStartsAt1000TakesAChosenOffsetAndEndsAtNone)
{
    RbGirder& girder = site.AddGirder({{6000}, 600});
    girders = {&girder};
    std::vector<int> offsets;
    ModalScript script({[&](QWidget& window) {
        auto& page = *window.findChild<CVyShopGirderDlg*>();
        // The page takes over the controls on Apply, so the offset is read right after it and the
        // three states are collected in turn.
        const auto apply = [&] {
            Click(window, "apply");
            offsets.push_back(page.Page()->keyPlanOffset);
        };
        // The offset can be chosen only while the key plan copy is on, and it starts off.
        EXPECT_FALSE(IsEnabled(window, "keyPlanOffset"));
        Click(window, "keyPlanCopy");
        apply();
        EXPECT_TRUE(IsEnabled(window, "keyPlanOffset"));
        Choose(window, "keyPlanOffset", u"1500"_s);
        apply();
        // The second click turns the copy off again, and the offset falls back to 0 although 1500
        // was chosen.
        Click(window, "keyPlanCopy");
        apply();
        Click(window, "cancel");
    }});
    Draw();
    EXPECT_EQ(offsets, (std::vector<int>{1000, 1500, 0}));
}

TEST_F(ShopGirderSheet, StoredGroupsShowTheirLettersUntilTheSplitIsTurnedOff)
{
    for (int i = 0; i < 4; ++i) {
        RbGirder& girder = site.AddGirder({{6000}, 600});
        // Gives the groups 0, 1, 0, 1, which the list shows as A and B. Groups already stored make
        // the sheet open with the split turned on.
        girder.group = i % 2;
        girders.push_back(&girder);
    }
    // Turning the split off changes the page, so Cancel asks about the change, and No discards it.
    prompts.WillAnswer(Answer::No);
    QStringList before;
    QStringList after;
    const auto entries = [](QWidget& window) {
        QStringList texts;
        const auto* groups = window.findChild<QComboBox*>(u"drawingGroup"_s);
        for (int i = 0; i < groups->count(); ++i)
            texts << groups->itemText(i);
        return texts;
    };
    // Copies the picture into an image, so that the earlier one can still be compared after the
    // label has changed.
    const auto picture = [](QWidget& window) {
        return window.findChild<QLabel*>(u"splitPicture"_s)->pixmap().toImage();
    };
    ModalScript script({[&](QWidget& window) {
                            EXPECT_TRUE(window.findChild<QCheckBox*>(u"splitByAngle"_s)->isChecked());
                            before = entries(window);
                            const QImage split = picture(window);
                            Click(window, "splitByAngle");
                            after = entries(window);
                            EXPECT_NE(picture(window), split) << "the picture dims with the split off";
                            Click(window, "cancel");
                        }});
    EXPECT_FALSE(Draw()); // nothing renumbered
    EXPECT_EQ(before, (QStringList{u"All"_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(after, QStringList{u"All"_s});
    EXPECT_TRUE(cad.Db().Entities().empty());
    // The groups were dropped on the page alone; after Cancel the girders keep their stored
    // letters.
    EXPECT_EQ(girders[1]->group, 1);
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));
}

TEST_F(ShopGirderSheet, AGirderMovedToANewGroupIsNumberedThereAfterOk)
{
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    first.group = 0;
    second.group = 0;
    girders = {&first, &second};
    prompts.WillAnswer(Answer::Yes);
    // The steps are in the order in which the windows open: sheet, group dialog, menu. They nest,
    // so the click on "editGroups" returns after the dialog has closed, and the rest of this step
    // sees its result.
    ModalScript script({[](QWidget& sheet) {
                            Click(sheet, "editGroups");
                            const auto* page = sheet.findChild<CVyShopGirderDlg*>();
                            // OK in the dialog has handed its groups to the page, so the new group
                            // is there before the sheet is confirmed.
                            ASSERT_EQ(page->Groups().groups.size(), 2u);
                            Click(sheet, "ok");
                        },
                        [](QWidget& dialog) {
                            CheckLooks(dialog, u"girder_batch_dialog"_s);
                            EXPECT_FALSE(IsEnabled(dialog, "moveTo")); // one group only
                            // The new group gives the selected girder a place to go, which makes
                            // the move available.
                            Click(dialog, "newGroup");
                            EXPECT_EQ(dialog.findChild<QTabBar*>(u"groups"_s)->count(), 2);
                            SelectOnlyRow(dialog, 1);
                            // Opens the menu of target groups, which the last step of the script
                            // answers before this click returns.
                            Click(dialog, "moveTo");
                            Click(dialog, "ok");
                        },
                        ChooseMenuEntry(u"GROUP B"_s)});
    cad.user.Click({0, 0});
    EXPECT_TRUE(Draw());
    EXPECT_EQ(first.group, 0);
    EXPECT_EQ(second.group, 1);
    // Numbers start again in each group: the second girder is 1 in group B, where it would have
    // been 2 in group A.
    EXPECT_EQ(second.order, 1);
}

TEST_F(ShopGirderSheet, EntriesSwapPlacesUnderTheirPositionalLabelsAndCancelKeepsThePageGroups)
{
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    girders = {&first, &second};
    ModalScript script({[&](QWidget& sheet) {
                            Click(sheet, "editGroups");
                            const auto* page = sheet.findChild<CVyShopGirderDlg*>();
                            // Back in the sheet after the dialog was cancelled. The swap was made
                            // on the dialog's working copy, so the page still has the first girder
                            // in front.
                            ASSERT_EQ(page->Groups().groups.size(), 1u);
                            EXPECT_EQ(page->Groups().groups[0].items[0].object, &first);
                            Click(sheet, "cancel");
                        },
                        [&](QWidget& dialog) {
                            auto& batch = static_cast<CVyShopGirderBatchDlg&>(dialog);
                            SelectOnlyRow(dialog, 0);
                            // Moving the top entry up must do nothing, neither wrap around nor
                            // change the order.
                            Click(dialog, "up"); // already first
                            EXPECT_EQ(batch.WorkingGroups().groups[0].items[0].object, &first);
                            Click(dialog, "down");
                            EXPECT_EQ(batch.WorkingGroups().groups[0].items[0].object, &second);
                            const auto* tree = dialog.findChild<QTreeWidget*>(u"entries"_s);
                            const QTreeWidgetItem* root = tree->topLevelItem(0);
                            // The label belongs to the row, not to the girder: the second girder
                            // now stands in row 0 and is called item_1.
                            EXPECT_EQ(root->child(0)->text(0), u"item_1"_s);
                            // The selection goes along with the moved girder from row 0 to row 1,
                            // so it can be moved again without selecting it anew.
                            EXPECT_TRUE(root->child(1)->isSelected());
                            Click(dialog, "invert");
                            EXPECT_TRUE(root->child(0)->isSelected());
                            EXPECT_FALSE(root->child(1)->isSelected());
                            Click(dialog, "selectAll");
                            // With all entries selected there is nowhere to move them, and after
                            // the inversion nothing is selected, so the buttons are off in both
                            // cases.
                            EXPECT_FALSE(IsEnabled(dialog, "up"));
                            Click(dialog, "invert");
                            EXPECT_FALSE(IsEnabled(dialog, "down"));
                            Click(dialog, "cancel");
                        }});
    EXPECT_FALSE(Draw());
    // Neither dialog was confirmed, so the girder still has no group.
    EXPECT_EQ(first.group, kNoDrawingGroup);
}

TEST_F(ShopGirderSheet, PickingTheGirdersInTheDrawingSetsTheirNumberingOrder)
{
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    girders = {&first, &second};
    // Guarded pointers turn null when their window is destroyed. They are filled in by the script
    // steps and read by the queued user action below.
    QPointer<QWidget> shownSheet;
    QPointer<QWidget> shownDialog;
    bool asideWhilePicking = false;
    // The actions are queued now and run when the command asks for picks. The first one looks at
    // the windows at that moment, when both have to be out of the way of the drawing. The pick at
    // x 10000 takes the second girder, the one at 3000 the first, and Enter ends the picking.
    cad.user.Do([&] { asideWhilePicking = !shownSheet->isVisible() && !shownDialog->isVisible(); })
        .Click({10000, 0})
        .Click({3000, 0})
        .Enter();
    ModalScript script({[&](QWidget& sheet) {
                            shownSheet = &sheet;
                            Click(sheet, "editGroups");
                            EXPECT_TRUE(sheet.isVisible()) << "back after the groups";
                            const auto* page = sheet.findChild<CVyShopGirderDlg*>();
                            ASSERT_EQ(page->Groups().groups.size(), 1u);
                            // OK in the dialog passed the picked order on to the page, where the
                            // second girder now leads.
                            EXPECT_EQ(page->Groups().groups[0].items[0].object, &second);
                            Click(sheet, "cancel");
                        },
                        [&](QWidget& dialog) {
                            shownDialog = &dialog;
                            EXPECT_FALSE(shownSheet->isVisible()) << "the sheet stands aside for the groups";
                            // Returns after the picking has ended, by which time the dialog must
                            // be visible again.
                            Click(dialog, "reorder");
                            EXPECT_TRUE(dialog.isVisible());
                            const auto& batch = static_cast<CVyShopGirderBatchDlg&>(dialog);
                            EXPECT_EQ(batch.WorkingGroups().groups[0].items[0].object, &second);
                            Click(dialog, "ok");
                        }});
    // The order was accepted in the dialog, but the sheet itself was cancelled, so nothing is
    // renumbered.
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(asideWhilePicking);
}

TEST_F(ShopGirderSheet, GroupsBuiltAgainAfterApplyStillMergeTheIdenticalGirdersOfTheSelection)
{
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& twin = site.AddGirder({{6000}, 600});
    girders = {&first, &twin};
    std::size_t itemsAfterApply = 0;
    int countAfterApply = 0;
    ModalScript script({[&](QWidget& window) {
        Click(window, "mergeSameMembers");
        Click(window, "apply"); // the page now holds the first girder alone
        // These clicks make the page build its groups again: the split is switched, then merging
        // goes off and on. The groups must be built from the whole selection. Built from what the
        // page held after Apply, the twin would be missing and the count would be 1 instead of 2.
        Click(window, "splitByAngle");
        Click(window, "mergeSameMembers");
        Click(window, "mergeSameMembers");
        const auto* page = window.findChild<CVyShopGirderDlg*>();
        itemsAfterApply = page->Groups().groups.front().items.size();
        // Read while the sheet is still open, before Cancel can have an effect on the girder.
        countAfterApply = first.count;
        Click(window, "cancel");
    }});
    // Answers the question that Cancel asks because of the changes made after Apply.
    prompts.WillAnswer(Answer::No);
    Draw();
    EXPECT_EQ(itemsAfterApply, 1u);
    EXPECT_EQ(countAfterApply, 2);
}

TEST_F(ShopGirderSheet, AColourPickedAloneAsksNothingOnCancelAndIsKeptOnOk)
{
    girders = {&site.AddGirder({{6000}, 600})};
    // Stands in for the colour picker: sets the colour on the button and emits the signal that the
    // page listens to, so no colour dialog has to be scripted.
    const auto pick = [](QWidget& window, const char* name, int colour) {
        auto* button = window.findChild<CSetColorButton*>(QString::fromLatin1(name));
        button->SetColorIndex(colour);
        emit button->ColorPicked(colour);
    };
    {
        // In a block of its own, so that this script is gone before the next one is set up for the
        // second sheet.
        ModalScript cancelled({[&](QWidget& window) {
            pick(window, "numberColor", 3);
            Click(window, "cancel");
        }});
        EXPECT_FALSE(Draw());
    }
    EXPECT_TRUE(prompts.Messages().empty()) << "nothing to ask about";
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));

    const ModalScript confirmed({[&](QWidget& window) {
        pick(window, "hatchColor", 4);
        Click(window, "ok");
    }});
    cad.user.Click({0, 0});
    Draw();
    ShopDrawPage stored;
    stored.settingsPath = SettingsPath();
    ASSERT_TRUE(stored.Load());
    // The colour of the hatch is kept in the field spliceOption, so this is where the 4 picked
    // above must arrive.
    EXPECT_EQ(stored.spliceOption, 4);
    EXPECT_EQ(stored.numberColor, 1) << "the cancelled colour is gone";
}

TEST_F(ShopGirderSheet, TheOverviewIsOfferedOnceTheBuildingHasMemberDrawings)
{
    girders = {&site.AddGirder({{6000}, 600})};
    const QString folder = GetMemberDrawingFolder(site.GetBuilding().GetFolder());
    // The folder has to be made first, because opening a file for writing does not create
    // directories.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile title(folder + u"/All_TITLE.dxf"_s);
    // An empty file is enough: the sheet looks for the presence of drawings when it opens, and
    // this one is closed before that.
    ASSERT_TRUE(title.open(QIODevice::WriteOnly));
    title.close();
    bool offered = false;
    ModalScript script({[&](QWidget& window) {
        offered = IsEnabled(window, "overview");
        Click(window, "cancel");
    }});
    EXPECT_FALSE(Draw());
    // Set inside the script step, so it also stays false if the sheet never opened.
    EXPECT_TRUE(offered);
}

TEST_F(ShopGirderSheet, NoToTheConnectionQuestionOpensNoSheet)
{
    site.AddType(u"G2"_s, 25);
    RbGirder& mixed = site.AddGirder({{6000, 6000}, 600, {u"G1"_s, u"G2"_s}});
    // The two spans have different types, and a bar running through at their junction raises the
    // question that is answered with No.
    mixed.spans[0].bottom.leftwards.condition = JunctionCondition::Through;
    girders = {&mixed};
    prompts.WillAnswer(Answer::No);
    // A script without steps: the test expects no modal window, as the question is answered by the
    // scripted prompts.
    const ModalScript none;
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(cad.Db().Entities().empty());
}

TEST_F(ShopGirderSheet, JointsThatMissThePourAreasAreAskedAboutAndNoOpensNoSheet)
{
    girders = {&site.AddGirder({{6000, 8000}, 600})};
    PourAreaSet& pours = site.GetFloor().pourAreas;
    // The two areas meet at x 3000, in the middle of the first span, where the girder has no
    // construction joint.
    pours.AddArea(PointList{{0, -2000, 0}, {3000, -2000, 0}, {3000, 2000, 0}, {0, 2000, 0}});
    pours.AddArea(PointList{{3000, -2000, 0}, {20000, -2000, 0}, {20000, 2000, 0}, {3000, 2000, 0}});
    // Called after both areas are in place, so that it covers the complete set.
    pours.ResetDirections();
    prompts.WillAnswer(Answer::No);
    const ModalScript none;
    EXPECT_FALSE(Draw());
    // Asserted because the next line reads the first text, which does not exist if nothing was
    // asked.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Texts()[0].startsWith(u"C.J 지점이"_s));
    EXPECT_TRUE(cad.Db().Entities().empty());
}

TEST_F(ShopGirderSheet, APourAreaChosenInTheManagerReachesThePageAndOffersToLeaveTheRestOut)
{
    girders = {&site.AddGirder({{6000}, 600})};
    PourAreaSet& pours = site.GetFloor().pourAreas;
    pours.AddArea(PointList{{-1000, -2000, 0}, {3000, -2000, 0}, {3000, 2000, 0}, {-1000, 2000, 0}});
    pours.AddArea(PointList{{3000, -2000, 0}, {20000, -2000, 0}, {20000, 2000, 0}, {3000, 2000, 0}});
    std::vector<std::pair<int, bool>> seen;
    // Notes the pour area index of the page and whether leaving out the rest is offered, then
    // cancels. It serves both sheets, so the two pairs stand in the order of the calls.
    const auto look = [&](QWidget& window) {
        seen.emplace_back(window.findChild<CVyShopGirderDlg*>()->Page()->pourAreaIndex, IsEnabled(window, "fitOption"));
        Click(window, "cancel");
    };
    ModalScript script({look, look});
    // Its joints miss the pour areas' edges, which the user lets pass.
    prompts.WillAnswer(Answer::Yes);
    // One answer for each of the two commands, since both ask about the joints.
    prompts.WillAnswer(Answer::Yes);
    // Built here and not by Draw, whose context has no pour area. It is not constant, because the
    // second run adds the area to it.
    MemberCommandContext context{.link = cad.link, .floor = TestGirders::kFloor};
    cad.FromCommand([&] { return FindMemberKindEditor(MemberKind::Girder)->drawRebar(context, girders); });
    context.pourArea = pours.GetArea(0);
    // The area and its index are set together. Without them the page has the index -1 and the
    // option is disabled; with area 0 it is enabled.
    context.pourAreaIndex = 0;
    cad.FromCommand([&] { return FindMemberKindEditor(MemberKind::Girder)->drawRebar(context, girders); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{-1, false}, {0, true}})) << "비 타설구간 생략";
}

} // namespace
} // namespace kestrane
