#include "app/command_palette.h"
#include "app/features.h"
#include "core/commands.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/trees/tree.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

CommandTable TwoGroups()
{
    CommandTable table;
    table.RegisterGroup(10, u"[프로젝트]"_s);
    table.RegisterGroup(70, u"[도면 유틸리티]"_s);
    table.RegisterGroup(80, u"[비어 있음]"_s);
    const CommandHandler nothing = [](const CommandCall&) {};
    table.Register({101, u"프로젝트 관리"_s, 10, CommandNeed::None, nothing});
    table.Register({102, u"빌딩 관리"_s, 10, CommandNeed::Site, nothing});
    table.Register({715, u"명령어 설정"_s, 70, CommandNeed::None, nothing});
    return table;
}

TEST(CommandPalette, TheTreeListsGroupsWithTheirCommandsAndOnlyThose)
{
    CAppCommandDlg palette;
    palette.SetCommands(TwoGroups());
    EXPECT_EQ(palette.Tree()->topLevelItemCount(), 2) << "a group without commands is not shown";
    EXPECT_EQ(palette.ListedCommands(), (std::vector<int>{101, 102, 715}));
    EXPECT_EQ(palette.GetTreeItemText(70), u"[도면 유틸리티]"_s);
    EXPECT_EQ(palette.GetTreeItemText(10, 102), u"빌딩 관리"_s);
    EXPECT_TRUE(palette.GetTreeItemText(10, 715).isEmpty());
}

TEST(CommandPalette, ACommandNotOfferedToTheUserIsNotListedNorTheGroupThatHoldsOnlyIt)
{
    CommandTable table = TwoGroups();
    bool offered = false;
    const CommandHandler nothing = [](const CommandCall&) {};
    table.RegisterGroup(90, u"[관리]"_s);
    table.Register({103, u"관리 ..."_s, 10, CommandNeed::None, nothing, [&offered] { return offered; }});
    table.Register({901, u"관리 ..."_s, 90, CommandNeed::None, nothing, [&offered] { return offered; }});
    CAppCommandDlg palette;
    palette.SetCommands(table);
    EXPECT_EQ(palette.ListedCommands(), (std::vector<int>{101, 102, 715}));
    EXPECT_EQ(palette.Tree()->topLevelItemCount(), 2);
    EXPECT_FALSE(palette.ChooseCommand(901));

    offered = true;
    palette.SetCommands(table);
    EXPECT_EQ(palette.ListedCommands(), (std::vector<int>{101, 102, 103, 715, 901}));
}

TEST(CommandPalette, ALeafRunsItsCommandWhileCommandsAreOnAndTheTitleSaysWhether)
{
    CAppCommandDlg palette;
    palette.SetCommands(TwoGroups());
    palette.SetSites({u"현장A"_s, u"현장B"_s}, u"현장B"_s);
    palette.SetFloors({{-1, u"B1F"_s}, {1, u"1F"_s}, {2, u"2F"_s}}, 2);
    test::Show(palette);
    test::CheckLooks(palette, u"palette"_s);
    EXPECT_EQ(test::TextOf(palette, "siteCombo"), u"현장B"_s);
    EXPECT_EQ(test::TextOf(palette, "floorCombo"), u"2F"_s);
    EXPECT_FALSE(test::Find<QComboBox>(palette, "buildingCombo")->isEnabled());

    QSignalSpy commands(&palette, &CAppCommandDlg::CommandChosen);
    QSignalSpy floors(&palette, &CAppCommandDlg::FloorChosen);
    EXPECT_TRUE(palette.ChooseCommand(715));
    test::Choose(palette, "floorCombo", u"B1F"_s);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 715);
    ASSERT_EQ(floors.count(), 1);
    EXPECT_EQ(floors[0][0].toInt(), -1);

    palette.EnableCommands(false);
    EXPECT_EQ(palette.TitleText(), u"QTV_COMMAND0"_s);
    palette.ChooseCommand(101);
    EXPECT_EQ(commands.count(), 1);
    palette.EnableCommands(true);
    EXPECT_EQ(palette.TitleText(), u"QTV_COMMAND1"_s);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(CommandPalette, EveryCommandOfThePaletteShowsItsNameWholeAtThePalettesWidth)
{
    CommandTable table;
    RegisterFeatures(table);
    CAppCommandDlg palette;
    palette.SetCommands(table);
    test::Show(palette);
    QTreeWidget& tree = *palette.Tree();
    tree.expandAll();
    QCoreApplication::processEvents();
    QStringList cut;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QRect shown = tree.visualItemRect(*it);
        if (tree.columnWidth(0) - shown.left() < tree.fontMetrics().horizontalAdvance((*it)->text(0)) + 8)
            cut << (*it)->text(0);
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u", "_s).toStdString() << " width " << tree.columnWidth(0);
    test::CheckLooks(palette, u"palette_commands"_s);
}

/// The English words of the palette's own Korean names, which a detailer reads as they are written: the
/// drawings' symbols in "MAT 배근" and "벽체 UBAR 집계", the names of the tag-group edits, and the title
/// by which the plug-in finds the window that it docks.
const QStringList kPalettesOwnWords{u"QTV_COMMAND"_s, u"TOTAL"_s, u"UBAR"_s,    u"Qtv"_s,     u"BOX"_s,
                                    u"POLY"_s,        u"MAT"_s,   u"Offset1"_s, u"Offset2"_s, u"Extend1"_s,
                                    u"Extend2"_s,     u"Merge"_s, u"Trim"_s};

TEST(CommandPalette, OnAKoreanDesktopEveryEntryReadsKoreanButTheWordsOfItsOwnNames)
{
    const test::KoreanDesktop korean;
    CommandTable table;
    RegisterFeatures(table);
    CAppCommandDlg palette;
    palette.SetCommands(table);
    test::Show(palette);
    palette.Tree()->expandAll();
    EXPECT_EQ(test::EnglishShown(palette, kPalettesOwnWords), QStringList());
    const QList<QTreeWidgetItem*> mirror =
        palette.Tree()->findItems(u"태그그룹 대칭복사"_s, Qt::MatchRecursive);
    ASSERT_EQ(mirror.size(), 1);
    palette.Tree()->scrollToItem(mirror.front(), QAbstractItemView::PositionAtCenter);
    test::CheckLooks(palette, u"palette_commands_korean"_s);
}

} // namespace
} // namespace kestrane
