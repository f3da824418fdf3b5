#include "admin/ui/disk_usage_page.h"
#include "admin/ui/system_manager.h"
#include "admin/ui/team_page.h"
#include "admin/ui/team_tree_ctrl.h"
#include "platform/ui/screen_fit.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/grid/framed_list_grid.h"

#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

using test::ServerProgram;

QStringList MenuTexts(QWidget& window)
{
    QStringList texts;
    for (const QAction* action : static_cast<QMenu&>(window).actions())
        texts << (action->isEnabled() ? action->text() : u"-"_s + action->text());
    return texts;
}

void ChooseMenuItem(QWidget& window, int item)
{
    auto& menu = static_cast<QMenu&>(window);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[item]).center());
}

QStringList ItemTexts(const CTeamTreeCtrl& tree)
{
    QStringList texts;
    for (QTreeWidgetItem* item : TreeCollectItems(tree))
        texts << TreeGetItemPath(tree, item) + u':' + item->text(0);
    return texts;
}

TEST_F(ServerProgram, AnOperatorAddsACompanyWithItsFirstTeamAndTeamsFromTheManagersButtons)
{
    ASSERT_TRUE(admin_->ReloadUserData());
    ScriptedPrompts prompts;
    CSystemManager manager(*admin_, true, [] { return true; });
    test::Show(manager);
    ASSERT_EQ(manager.Tabs().count(), 2);
    EXPECT_EQ(manager.Tabs().tabText(0), u"팀원관리"_s);
    EXPECT_EQ(manager.Tabs().tabText(1), u"사용량 조회"_s);
    CTeamTreeCtrl& tree = manager.Tree();
    EXPECT_EQ(ItemTexts(tree), (QStringList{u"1:Kestrane"_s, u"11:C1"_s, u"111:1 팀"_s}));
    EXPECT_EQ(TreeGetItemPath(tree), u"11"_s) << "one company: that company";

    {
        QStringList texts;
        const test::ModalScript script({[&](QWidget& menu) {
                                            texts = MenuTexts(menu);
                                            ChooseMenuItem(menu, 1);
                                        },
                                        [](QWidget& dialog) {
                                            test::Type(dialog, "name", u"C2"_s);
                                            test::Type(dialog, "disk", u"20 GB"_s);
                                            test::Click(dialog, "ok");
                                        }});
        tree.ShowItemMenu(TreeFindItemByPath(tree, u"1"));
        EXPECT_EQ(texts, (QStringList{u"-=== 회사구성 ===="_s, u"Add Item"_s}));
    }
    const CompanyRow& added = admin_->companies.back();
    EXPECT_EQ(added.name, u"C2"_s);
    EXPECT_EQ(added.diskQuotaMB, 20480);
    const std::optional<Row> stored = CompanyTable(admin_->Agent()).ReadById(added.id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(RowInteger(*stored, u"TEAM_NUM"), 10);
    EXPECT_EQ(TreeGetItemPath(tree), u"121"_s) << "its first team, selected";
    ASSERT_EQ(admin_->teams.OfCompany(added.id).size(), 1u);
    EXPECT_EQ(admin_->teams.OfCompany(added.id).front()->num, added.id * 10 - 9);
    EXPECT_EQ(TreeGetSelectedItem(tree)->text(0), u"1 팀"_s);

    // "팀 추가" works on the first company, after the question.
    prompts.WillAnswer(Answer::Yes);
    test::Click(manager, "addTeam");
    EXPECT_EQ(TreeGetSelectedItem(tree)->text(0), u"2 팀"_s);
    EXPECT_EQ(TreeGetItemPath(tree), u"112"_s);
    // With the root chosen too.
    TreeSelectItemByPath(tree, u"1");
    const qsizetype asked = prompts.Texts().size();
    prompts.WillAnswer(Answer::No);
    test::Click(manager, "addTeam");
    EXPECT_EQ(prompts.Texts().size(), asked + 1) << "the question";

    // The company menu of an operator, on a team: team deletion enabled, company entries not.
    {
        QStringList texts;
        const test::ModalScript script({[&](QWidget& menu) {
            texts = MenuTexts(menu);
            static_cast<QMenu&>(menu).close();
        }});
        tree.ShowItemMenu(TreeFindItemByPath(tree, u"111"));
        EXPECT_EQ(texts, (QStringList{u"-=== 팀구성 ===="_s, u"-Add Item"_s, u"Delete Item"_s,
                                      u"-=== 회사구성 ===="_s, u"-Edit Item"_s, u"-Delete Item"_s}));
    }
    test::CheckLooks(manager, u"system_manager_usage"_s);

    // mem01's team stays (message 78); a company with teams goes silently nowhere.
    TreeSelectItemByPath(tree, u"111");
    test::Click(manager, "deleteTeam");
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_TRUE(prompts.Texts().back().startsWith(u"삭제할 수 없습니다."_s))
        << prompts.Texts().back().toStdString();
    const auto said = prompts.Messages().size();
    tree.DeleteCompany(TreeFindItemByPath(tree, u"12"));
    EXPECT_EQ(prompts.Messages().size(), said);
    EXPECT_NE(FindCompany(admin_->companies, added.id), nullptr);

    // The usage page redraws from the stored figures when its tab is shown.
    TreeSelectItemByPath(tree, u"12");
    manager.ShowPage(1);
    EXPECT_EQ(manager.UsagePage()->QuotaText(), u"20 GB"_s);
}

TEST_F(ServerProgram, AManagersAddTeamWithTheRootSelectedAddsToTheFirstCompany)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    ScriptedPrompts prompts;
    CSystemManager window(*manager, true, [] { return true; });
    test::Show(window);
    CTeamTreeCtrl& tree = window.Tree();
    ASSERT_TRUE(TreeSelectItemByPath(tree, u"1"));
    const QStringList before = ItemTexts(tree);
    prompts.WillAnswer(Answer::Yes);
    test::Click(window, "addTeam");
    ASSERT_EQ(prompts.Texts().size(), 1) << before.join(u", ").toStdString();
    EXPECT_EQ(ItemTexts(tree).size(), before.size() + 1) << ItemTexts(tree).join(u", ").toStdString();
    EXPECT_EQ(TreeGetItemPath(tree).size(), 3) << "the new team, selected";
}

TEST_F(ServerProgram, AddTeamWithNoCompanyUnderTheRootSaysSo)
{
    ASSERT_TRUE(admin_->ReloadUserData());
    admin_->companies.clear();
    ScriptedPrompts prompts;
    CSystemManager window(*admin_, true, [] { return true; });
    test::Show(window);
    const qsizetype teams = admin_->teams.size();
    test::Click(window, "addTeam");
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts()[0].contains(u"회사를 먼저 추가"_s));
    EXPECT_EQ(admin_->teams.size(), teams);
}

TEST_F(ServerProgram, AManagerWorksInTheLargeWindowAndAMemberInTheDialogsOwnHeightWithEveryColumn)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    {
        CSystemManager window(*manager, false, [] { return true; });
        ASSERT_EQ(window.Tabs().count(), 1) << "started by the plug-in: no usage page";
        EXPECT_EQ(window.Tabs().tabText(0), u"팀원관리"_s);
        window.show();
        EXPECT_EQ(window.size(), kManagerWindowSize) << "the size goes with the window as it maps";
        test::Show(window);
        QTest::qWait(400);
        EXPECT_EQ(window.size(), kManagerWindowSize);
        test::CheckLooks(window, u"system_manager_manager"_s);
    }
    {
        // Opened from a control inside a window, as the palette's, it stands over that window.
        QWidget program;
        program.setGeometry(300, 200, 800, 600);
        auto* control = new QWidget(&program);
        control->setGeometry(50, 40, 100, 100);
        test::Show(program);
        CSystemManager window(*manager, false, [] { return true; }, control);
        test::Show(window);
        EXPECT_EQ(window.size(), kManagerWindowSize);
        const QRect screen = window.screen()->availableVirtualGeometry();
        const QPoint corner = program.frameGeometry().center() - QRect({}, window.frameSize()).center();
        const QPoint centred = FitFrameWithin(QRect(corner, window.frameSize()), screen).topLeft();
        EXPECT_TRUE(test::WaitUntil([&] { return window.pos() == centred; }))
            << "centred over the program, and moved in where that runs past the screen";
    }
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    CSystemManager window(*member, true, [] { return false; });
    test::Show(window);
    const QSize own = window.size();
    // Its own size would scroll the accounts' columns sideways, cutting 구분 and those after it.
    CSubGridWnd2& accounts = window.AccountsPage().Accounts();
    EXPECT_TRUE(test::WaitUntil([&] { return window.width() > own.width(); }));
    EXPECT_EQ(accounts.horizontalScrollBar()->maximum(), 0) << "every column in sight";
    EXPECT_EQ(window.AccountsPage().Works().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.height(), own.height());
    test::CheckLooks(window, u"system_manager_member"_s);
    ScriptedPrompts prompts;
    const test::ModalScript none;
    window.Tree().ShowItemMenu(TreeFindItemByPath(window.Tree(), u"11"));
    EXPECT_TRUE(prompts.Messages().empty()) << "a member gets no menu";
}

} // namespace
} // namespace kestrane
