/*
 * Drives the shape code dialog through its buttons, cells and popup menus and checks which
 * catalogue shape ends up in chosen. Modal windows opened by a click are answered by a script set
 * up beforehand, one step for each window. The usual list lives in a file of the user, so the test
 * that edits it empties the file first and removes it at the end.
 */
#include "dialogs/pickers/shape_code_picker.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/grid/grid.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// Clicks by zero-based position, whatever the entry says. In the cell menu 0 is the heading, 1
// adds to the usual list and 2 removes from it.
ModalScript::Step PickFromMenu(int item)
{
    return [item](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[item]).center());
    };
}

TEST(ShapeCodePicker, AcceptsOnlyAShapeOfTheShownPage)
{
    CXShapeCodeDlg dialog;
    Show(dialog);
    CheckLooks(dialog, u"shape_code_picker"_s);
    // Nothing has been picked on the last page, so OK must leave the dialog open and chosen null.
    Click(dialog, "endPage");
    Click(dialog, "ok");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.chosen, nullptr);

    Click(dialog, "firstPage");
    Click(dialog, "nextPage");
    QTest::mouseDClick(Find(dialog, "cell2"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Cells count from zero and a page holds 20 of them, so cell2 of the second page is 20 + 2 =
    // 22.
    EXPECT_EQ(dialog.chosen, &GetShapeCatalogue().GetShapes()[22]);
}

TEST(ShapeCodePicker, JumpsToAFamilyGroup)
{
    CXShapeCodeDlg dialog;
    Show(dialog);
    const ModalScript script({[](QWidget& picker) {
        CheckLooks(picker, u"shape_type_picker"_s);
        Click(picker, "type2");
    }});
    // The family picker opens inside this click and the script answers it, so the group is already
    // shown when OK is pressed.
    Click(dialog, "hoop");
    Click(dialog, "ok");
    ASSERT_NE(dialog.chosen, nullptr);
    EXPECT_TRUE(dialog.chosen->GetCodeText().startsWith(u"H2"));
}

TEST(ShapeCodePicker, KeepsTheUsersUsualList)
{
    const QString path = GetShapeCatalogue().GetUserUsualListPath();
    // An empty list to begin with makes the size of 1 below independent of what the file held
    // before.
    ASSERT_TRUE(WriteUsualList(path, {}));
    CXShapeCodeDlg dialog;
    Show(dialog);
    // The steps are used up in order: the first right click adds the shape, the second removes it.
    const ModalScript script({PickFromMenu(1), PickFromMenu(2)});
    QTest::mouseClick(Find(dialog, "cell1"), Qt::RightButton);
    EXPECT_EQ(ReadUsualList(path)->size(), 1u);

    Click(dialog, "usually");
    const auto& codes = *Find<KtGridCtrl>(dialog, "codes");
    // The grid keeps one row even with no codes, so one listed code gives 2 rows and an empty list
    // gives 1.
    EXPECT_EQ(codes.GetRowCount(), 2);
    QTest::mouseClick(Find(dialog, "cell0"), Qt::RightButton);
    EXPECT_EQ(codes.GetRowCount(), 1);
    EXPECT_TRUE(ReadUsualList(path)->empty());
    QFile::remove(path);
}

TEST(ShapeCodePicker, ReadsKoreanOnAKoreanDesktopWithEveryLabelWhole)
{
    const KoreanDesktop korean;
    CXShapeCodeDlg dialog;
    Show(dialog);
    EXPECT_EQ(Find<QPushButton>(dialog, "firstPage")->text(), u"첫 페이지"_s);
    EXPECT_EQ(Find<QPushButton>(dialog, "endPage")->text(), u"끝 페이지"_s);
    EXPECT_EQ(Find<QRadioButton>(dialog, "usually")->text(), u"자주 쓰는 것"_s);
    EXPECT_EQ(Find<QRadioButton>(dialog, "allItems")->text(), u"모든 항목"_s);
    EXPECT_EQ(Find<QPushButton>(dialog, "round")->text(), u"원형"_s);
    EXPECT_EQ(Find<QPushButton>(dialog, "hoop")->text(), u"후프철근"_s);
    CheckLooks(dialog, u"shape_code_picker_korean"_s);
    QStringList entries;
    const ModalScript script({[&entries](QWidget& window) {
        for (const QAction* action : static_cast<QMenu&>(window).actions())
            entries << action->text();
        // The menu is only read. Closing it without a choice ends the modal call and leaves the
        // usual list as it was.
        window.close();
    }});
    QTest::mouseClick(Find(dialog, "cell1"), Qt::RightButton);
    EXPECT_EQ(entries.mid(0, 3),
              (QStringList{u"=== 자주 쓰는 목록 ==="_s, u"목록에 추가"_s, u"목록에서 제거"_s}));
}

} // namespace
} // namespace kestrane
