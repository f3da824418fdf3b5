/*
 * Covers the path helpers for tree items, selection in a multi-select tree and a tree that fills
 * its branches on opening. A path holds one character per level, giving the position among
 * siblings from 1. The MultiTree tests send mouse events to the viewport and compare the selected
 * texts, while SiteTree supplies branches whose size and success the test can change.
 */
#include "platform/strings.h"
#include "support/widgets/driver.h"
#include "widgets/trees/multi_tree.h"
#include "widgets/trees/waiting_tree.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

TEST(TreePaths, CountPastTheNinthSibling)
{
    KtTreeCtrlExt tree;
    TreeInsertItem(tree, u"1", u"동"_s);
    for (int floor = 1; floor <= 11; ++floor)
        TreeInsertItem(tree, u"11", u"%1f"_s.arg(floor));
    // The tenth sibling is written as the character that follows 9 in the character table, a
    // colon, which keeps one character per level.
    EXPECT_EQ(TreeSelectItemByPath(tree, u"1:")->text(0), u"10f"_s);
    EXPECT_EQ(TreeGetItemPath(tree), u"1:"_s);
    EXPECT_EQ(TreeFindChildByText(tree, tree.topLevelItem(0), u"11F"_s), TreeGetChildAt(tree, nullptr, -1));
    EXPECT_EQ(TreeFindItemByPath(tree, u"21"), nullptr);
}

class MultiTree : public testing::Test {
protected:
    void SetUp() override
    {
        // Parents come before their children. Each item's text is its own path, so the selection
        // reads as a list of paths.
        for (const QString& path : {u"1"_s, u"11"_s, u"12"_s, u"13"_s, u"2"_s})
            TreeInsertItem(tree, path, path);
        TreeExpandAll(tree);
        Show(tree);
    }

    QPoint Label(QStringView path)
    {
        return tree.visualItemRect(TreeFindItemByPath(tree, path)).topLeft() + QPoint(5, 5);
    }
    void Click(QPoint point, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, keys, point);
    }

    void DragBand(QStringView from, QStringView to, Qt::KeyboardModifiers keys)
    {
        // Starts the drag to the right of the label, on empty space, so that the press begins a
        // band.
        const QPoint beside(120, 0);
        QTest::mousePress(tree.viewport(), Qt::LeftButton, keys, Label(from) + beside);
        // Built by hand because QTest::mouseMove takes no modifier keys, and the move must carry
        // them along with the held left button.
        QMouseEvent move(QEvent::MouseMove, Label(to), Label(to), Qt::NoButton, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(tree.viewport(), &move);
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, keys, Label(to));
    }

    std::string Selected() const
    {
        QStringList texts;
        for (const QTreeWidgetItem* item : tree.CollectSelected())
            texts << item->text(0);
        return texts.join(u' ').toStdString();
    }

    KtMultiTree tree;
};

TEST_F(MultiTree, SelectsRangesExceptWhatTheFilterRefuses)
{
    // Item 12 is refused both inside the shifted range from 11 to 2 and when clicked alone with
    // Control.
    tree.SetSelectionFilter([](QTreeWidgetItem& item, bool) { return item.text(0) != u"12"; });
    Click(Label(u"11"));
    Click(Label(u"2"), Qt::ShiftModifier);
    Click(Label(u"12"), Qt::ControlModifier);
    EXPECT_EQ(Selected(), "11 13 2");
    EXPECT_EQ(TreeGetSelectedItem(tree), nullptr);
    // Collapsing drops the hidden children from the selection, and expanding again does not bring
    // them back.
    tree.topLevelItem(0)->setExpanded(false);
    TreeExpandAll(tree);
    EXPECT_EQ(Selected(), "2");
    Click(tree.viewport()->rect().bottomRight());
    EXPECT_EQ(Selected(), "");
}

TEST_F(MultiTree, BandSelectsAndWithControlToggles)
{
    DragBand(u"11", u"13", {});
    EXPECT_EQ(Selected(), "11 12 13");
    // The band covers 13 and 2: 13 was selected and is dropped, 2 was not and is added, while 11
    // and 12 stay.
    DragBand(u"13", u"2", Qt::ControlModifier);
    EXPECT_EQ(Selected(), "11 12 2");
    CheckLooks(tree, u"multi_tree"_s);
}

TEST_F(MultiTree, RightButtonWithControlSetsTheAnchorAndWithShiftChangesNothing)
{
    const auto rightClick = [this](QStringView path, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(tree.viewport(), Qt::RightButton, keys, Label(path));
    };
    Click(Label(u"11"));
    rightClick(u"13", Qt::ControlModifier);
    EXPECT_EQ(Selected(), "11");
    rightClick(u"2", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), "11");
    // The range runs from 13, the anchor set by the right click with Control. Had the anchor
    // stayed at 11, this would give 11 and 12; had the click on 2 moved it, 2 would be included.
    Click(Label(u"12"), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), "12 13");
    rightClick(u"2", {});
    EXPECT_EQ(Selected(), "2");
}

class SiteTree : public CWaitingTreeCtrl {
public:
    int children = 2;
    bool succeeds = true;

protected:
    bool FillBranch(QTreeWidgetItem* item) override
    {
        for (int index = 0; index < children; ++index)
            TreeSetHasChildren(*new QTreeWidgetItem(item ? item : invisibleRootItem()), true);
        return succeeds;
    }
};

TEST(WaitingTree, FillsABranchEachTimeItOpens)
{
    SiteTree tree;
    Show(tree);
    tree.PopulateBranch(nullptr);
    QTreeWidgetItem* site = tree.topLevelItem(0);
    site->setExpanded(true);
    EXPECT_EQ(site->childCount(), 2);
    site->setExpanded(false);
    // Opening again must discard the two earlier children before filling. The failed fill then
    // closes the branch but keeps its indicator.
    tree.children = 0;
    tree.succeeds = false;
    site->setExpanded(true);
    EXPECT_EQ(site->childCount(), 0);
    EXPECT_FALSE(site->isExpanded());
    EXPECT_EQ(site->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "the user can try again";
}

} // namespace
} // namespace kestrane::test
