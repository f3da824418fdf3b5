#include "admin/customer_changes.h"
#include "admin/ui/customer_list_dialog.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

using test::ServerProgram;

int RowOfName(KtGridCtrl& grid, const QString& name)
{
    for (int row = 1; row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, 1) == name)
            return row;
    return -1;
}

TEST_F(ServerProgram, TheCustomerListRenamesInTheGridChoosesOneAndRefusesAConfinedMember)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    ASSERT_TRUE(manager->LoadAdminLists());
    const int a = std::get<int>(AddCustomer(*manager, u"A건설"_s));
    const int b = std::get<int>(AddCustomer(*manager, u"B건설"_s));
    ScriptedPrompts prompts;
    {
        CListCompanyDlg list(*manager, b, CListCompanyDlg::kSelect);
        test::Show(list);
        KtGridCtrl& grid = list.Grid();
        EXPECT_EQ(grid.GetSelectedRows(), (std::vector<int>{RowOfName(grid, u"B건설"_s)}));
        test::CheckLooks(list, u"customer_list_select"_s);

        // Another's name is refused and put back; its own name is taken.
        ASSERT_TRUE(test::EditGridCell(grid, RowOfName(grid, u"B건설"_s), 1, u"A건설"_s));
        ASSERT_EQ(prompts.Texts().size(), 1);
        EXPECT_EQ(prompts.Texts().back(), u"중복된 아이템이 있습니다."_s);
        EXPECT_EQ(grid.GetItemText(2, 1), u"B건설"_s);
        ASSERT_TRUE(test::EditGridCell(grid, 2, 1, u"B건설 "_s));
        EXPECT_EQ(prompts.Texts().size(), 1);
        EXPECT_EQ(RowText(*TeamTable(manager->Agent()).ReadById(b), u"NAME"), u"B건설"_s);

        // No row selected: the window stays.
        grid.SelectRow(kAllRows, false);
        list.accept();
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(list.companyId, 0);
        grid.SelectRow(RowOfName(grid, u"A건설"_s));
        list.accept();
        EXPECT_EQ(list.result(), QDialog::Accepted);
        EXPECT_EQ(list.companyId, a);
    }
    {
        CListCompanyDlg list(*manager, 0, CListCompanyDlg::kManage);
        test::Show(list);
        EXPECT_EQ(test::TextOf(list, "cancel"), u"Close"_s);
        EXPECT_FALSE(list.findChild<QWidget*>(u"ok"_s)->isVisible());
        EXPECT_TRUE(list.findChild<QWidget*>(u"file"_s)->isVisible());
        test::CheckLooks(list, u"customer_list_manage"_s);
        // A new row's name goes to the server.
        list.AddRow();
        const int row = list.Grid().GetRowCount() - 1;
        list.Grid().SetItemText(row, 1, u"C건설"_s);
        emit list.Grid().CellEdited(row, 1);
        EXPECT_EQ(manager->customerCompanies.size(), 3u);
        EXPECT_EQ(list.Grid().GetItemText(row, 1), u"C건설"_s);
    }

    // A confined member may only look.
    WorkerRow confined = *WorkerTable(admin_->Agent()).ReadWorker(mem01_);
    confined.kind = -100;
    ASSERT_TRUE(WorkerTable(admin_->Agent()).Update(confined));
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    ASSERT_TRUE(member->LoadAdminLists());
    CListCompanyDlg list(*member, 0, CListCompanyDlg::kManage);
    test::Show(list);
    const auto said = prompts.Texts().size();
    list.AddRow();
    list.Grid().SelectRow(1);
    list.DeleteSelected();
    EXPECT_FALSE(list.Import(FolderPath(u"company.xlsx"_s)));
    ASSERT_EQ(prompts.Texts().size(), said + 3);
    EXPECT_EQ(prompts.Texts().back(), u"현재 ID는 권한이 없습니다."_s);
    EXPECT_EQ(member->customerCompanies.size(), 3u);
}

} // namespace
} // namespace kestrane
