/*
 * Checks how a list of columns is narrowed by splice or bar size, directly and through the member
 * manager's filter button, and how changed bar sizes are asked about. Each test adds columns of a
 * given mark and splice code, then lets scripted steps operate the popup menu and the value box
 * while the filter call is waiting. The filters shorten the list they are given and return a
 * count, 0 when the menu is closed without a choice. Scripts and prompt answers therefore have to
 * be in place before the call.
 */
#include "members/column/column_fixture.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/column/ui/column_editor.h"
#include "members/column/ui/column_filters.h"
#include "schedule/column_type.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

/// Clicks the item whose text begins so, or the last one.
ModalScript::Step PickFromMenu(const QString& start = {})
{
    // The text is captured by value, since the step runs later, when the argument may be gone.
    return [start](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        QAction* chosen = menu.actions().last();
        for (QAction* action : menu.actions()) {
            // The test for an empty text is needed because every string starts with the empty one.
            // If several items match, the last of them wins.
            if (!start.isEmpty() && action->text().startsWith(start))
                chosen = action;
        }
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(chosen).center());
    };
}

struct ColumnFilters : testing::Test {
    ColumnSite fixture;
    // Owned through pointers, so members and columns keep their addresses as the vectors grow;
    // list holds plain pointers into objects.
    std::vector<std::unique_ptr<QoColumn>> members;
    std::vector<std::unique_ptr<RbColumn>> objects;
    RbColumnList list;

    void Add(const QString& mark, int spliceCode)
    {
        members.push_back(
            std::make_unique<QoColumn>(fixture.MakeColumn(mark, ColumnSite::Box(0, 0, 600, 600))));
        auto object = std::make_unique<RbColumn>();
        object->SetMembers(members.back().get());
        RbColumn tpl;
        EXPECT_TRUE(object->SetupFromTemplate(tpl, members.back().get()));
        // Set after the template setup, so that the code asked for by the test is the one that
        // stands.
        object->spliceCode = spliceCode;
        list.push_back(object.get());
        objects.push_back(std::move(object));
    }
};

TEST_F(ColumnFilters, TheMenuKeepsTheCouplersOrASizeRange)
{
    Add(u"C1"_s, SpliceCode::kCoupler);
    Add(u"C2"_s, SpliceCode::kLapped);
    fixture.GetType(u"C2"_s).mainBar = {kGradeSD400, 29};
    QPushButton button(u"&Filter"_s);
    Show(button);
    // The first filter works on a copy, as it removes the column that the second one has to find
    // in list.
    RbColumnList couplers = list;
    {
        ModalScript menu({PickFromMenu(u"커플러"_s)});
        EXPECT_EQ(FilterColumnsBySplice(&button, couplers), 1);
    }
    EXPECT_EQ(couplers[0], list[0]);
    {
        // The last menu item opens a box for a size range, so two steps run in turn. C2 with its
        // 29 lies within 25~32 and is kept.
        ModalScript steps({PickFromMenu(), [](QWidget& box) {
                               Type(box, "value", u"25~32"_s);
                               static_cast<QDialog&>(box).accept();
                           }});
        EXPECT_EQ(FilterColumnsBySplice(&button, list), 1);
    }
    EXPECT_EQ(list[0]->GetTypeMark(), u"C2"_s);
}

/// The member manager's "&Filter" button: the columns left become its selection, and a menu left without a
/// choice keeps the selection as it was.
TEST_F(ColumnFilters, TheManagersFilterButtonNarrowsItsSelectionToTheColumnsLeft)
{
    // The editor has to be registered before it can be looked up by its kind.
    RegisterColumnEditor();
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Column);
    ASSERT_TRUE(editor && editor->filterRebar);
    Add(u"C1"_s, SpliceCode::kCoupler);
    Add(u"C2"_s, SpliceCode::kLapped);
    QPushButton button(u"&Filter"_s);
    Show(button);
    RbObjectList selection;
    for (RbColumn* column : list)
        selection.Add(column);
    {
        // Closing the menu makes no choice: the result is 0, yet both columns stay selected. A
        // result of 0 therefore does not mean an emptied selection.
        ModalScript menu({[](QWidget& window) { window.close(); }});
        EXPECT_EQ(editor->filterRebar(selection, &button), 0);
    }
    EXPECT_EQ(selection.GetCount(), 2);
    {
        ModalScript menu({PickFromMenu(u"이음"_s)});
        EXPECT_EQ(editor->filterRebar(selection, &button), 1);
    }
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection[0], list[1]);
}

TEST_F(ColumnFilters, ChangedBarSizesAreAskedAbout)
{
    Add(u"C1"_s, 0);
    EXPECT_TRUE(ConfirmColumnBarSizes(nullptr, list));
    // The column was set up with the type's earlier size, so changing the type now creates a
    // difference. The call before had none and passes with no answer prepared.
    fixture.GetType(u"C1"_s).mainBar = {kGradeSD400, 29};
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(ConfirmColumnBarSizes(nullptr, list));
    prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(ConfirmColumnBarSizes(nullptr, list));
}

} // namespace
} // namespace kestrane
