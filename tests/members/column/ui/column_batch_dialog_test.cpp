// The group dialog of member drawings, opened for columns and walls rather than girders.
#include "members/column/column_rebar_fixture.h"
#include "shop/member/ui/shop_batch_dialog.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Returns the group tabs' labels from left to right, so a test can compare the whole set and its
// order at once. The dialog must hold a tab bar with the object name "groups".
QStringList TabsOf(const QWidget& dialog)
{
    const auto* tabs = dialog.findChild<QTabBar*>(u"groups"_s);
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);
    return labels;
}

// Starts each test with one group of three equal C1 columns. The dialogs get this page by
// reference, so a test can look at it both before and after OK.
struct ColumnBatchDialog : ColumnRebar {
    ScriptedPrompts prompts;
    TestCad cad;
    // A deque, because the group items keep pointers to these columns: push_back on a deque leaves
    // the addresses of earlier elements valid, while a growing vector would move them.
    std::deque<RbColumn> columns;
    ShopGroupList page;

    ColumnBatchDialog()
    {
        cad.LogIn();
        ShopGroup group;
        for (int i = 0; i < 3; ++i) {
            // The columns stand 8000 apart in x: 0, 8000 and 16000.
            columns.push_back(Make(u"C1"_s, 1, SpliceCode::kLapped, {i * 8000.0, 0, 0}));
            group.items.push_back(MakeShopGroupItem(columns.back()));
        }
        page.groups.push_back(std::move(group));
    }
};

TEST_F(ColumnBatchDialog, ColumnsAreMovedToANewGroupAndCopiedBackOnOk)
{
    CVyShopGirderBatchDlg dialog(MemberKind::Column);
    dialog.SetGroups(page, nullptr);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), u"배근그룹"_s);
    EXPECT_EQ(TabsOf(dialog), QStringList{u"GROUP A"_s});
    EXPECT_FALSE(dialog.findChild<QWidget*>(u"reorder"_s)) << "only girders are numbered by picking";
    EXPECT_FALSE(Find(dialog, "moveTo")->isEnabled()) << "one group only";

    // The answer has to be queued before the click, which raises the question while it is being
    // handled.
    prompts.WillAnswer(Answer::Yes);
    Click(dialog, "newGroup");
    EXPECT_EQ(TabsOf(dialog), (QStringList{u"GROUP A"_s, u"GROUP B"_s}));
    auto* tree = dialog.findChild<QTreeWidget*>(u"entries"_s);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    // Only the middle column may be selected, since the checks after OK expect exactly columns[1]
    // in the second group.
    tree->clearSelection();
    root->child(1)->setSelected(true);
    // The script is set up before the click on "moveTo", because the popup menu holds that click
    // until an entry is chosen. Leaving the loop by return skips the failure at its end.
    ModalScript menu({[](QWidget& window) {
        auto& popup = static_cast<QMenu&>(window);
        for (QAction* action : popup.actions())
            if (action->text() == u"GROUP B"_s) {
                QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(action).center());
                return;
            }
        ADD_FAILURE() << "no entry for group B";
    }});
    Click(dialog, "moveTo");
    EXPECT_EQ(page.groups.size(), 1u) << "the page's groups wait for OK";

    // OK is pressed inside a host command, and only then does the dialog write its groups back
    // into page.
    cad.FromCommand([&] {
        dialog.accept();
        return true;
    });
    ASSERT_EQ(page.groups.size(), 2u);
    // Taking out the middle item closes the gap: columns[2] moves up to index 1 behind columns[0],
    // and the order of the two is kept.
    ASSERT_EQ(page.groups[0].items.size(), 2u);
    EXPECT_EQ(page.groups[0].items[0].object, &columns[0]);
    EXPECT_EQ(page.groups[0].items[1].object, &columns[2]);
    ASSERT_EQ(page.groups[1].items.size(), 1u);
    EXPECT_EQ(page.groups[1].items[0].object, &columns[1]);
    // Both groups are collected, 2 + 1 = 3 objects.
    const std::vector<RbObject*> drawn = CollectGroupObjects(page, 1, -1, false);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(columns[1].group, 1);
    EXPECT_EQ(columns[2].order, 2);
}

TEST_F(ColumnBatchDialog, TheKindsDifferOnlyByTheirRowOfTheTable)
{
    // The page filled with columns serves here for walls and for girders too, so whatever differs
    // between the dialogs comes from the kind given to the constructor and not from the content.
    CVyShopGirderBatchDlg walls(MemberKind::Wall);
    walls.SetGroups(page, nullptr);
    Show(walls);
    EXPECT_EQ(walls.windowTitle(), u"벽체 GROUP"_s);
    EXPECT_EQ(TabsOf(walls), QStringList{u"A"_s}) << "a wall's group shows its bare letter";
    EXPECT_FALSE(walls.findChild<QWidget*>(u"reorder"_s));

    CVyShopGirderBatchDlg girders(MemberKind::Girder);
    girders.SetGroups(page, nullptr);
    Show(girders);
    EXPECT_TRUE(girders.findChild<QWidget*>(u"reorder"_s));
    EXPECT_EQ(GetShopBatchStyle(MemberKind::Wall).highlightColour, 1);
    EXPECT_FALSE(GetShopBatchStyle(MemberKind::Wall).highlightsIdentical);
    EXPECT_EQ(GetShopBatchStyle(MemberKind::Column).highlightColour, -1);
}

} // namespace
} // namespace kestrane
