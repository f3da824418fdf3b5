#include "admin/ui/class_head_dialog.h"
#include "admin/ui/period_dialog.h"
#include "admin/ui/sector_dialog.h"
#include "admin/ui/team_tree_ctrl.h"
#include "admin/ui/worker_chooser.h"
#include "support/firm/test_firm.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestAccount;
using test::TestCompany;

using namespace Qt::StringLiterals;

void MakeFirm(SiteServerData& data)
{
    data.user = TestAccount(1, 2, 0, u"mgr01"_s);
    data.companies.push_back(TestCompany(1, u"C1"_s));
    data.teams.push_back({.id = 5, .num = 1, .companyId = 1, .reserve = {}});
    data.workers.push_back(TestAccount(10, 0, 5, u"mem01"_s));
    data.workers.push_back(TestAccount(11, 3, 5, u"super"_s));
    data.workers.push_back(TestAccount(12, 6, 5, u"partner"_s));
    data.workers.push_back(TestAccount(13, 2, kManagerWorkerTeam, u"boss"_s));
}

int RowOf(KtGridCtrl& grid, const QString& name)
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, 1) == name)
            return row;
    return -1;
}

TEST(WorkerChooser, OnlyAnActualWorkerIsTakenAndThePreselectedRowIsSelected)
{
    SiteServerData data;
    MakeFirm(data);
    ScriptedPrompts prompts;
    CListWorkerDlg dialog(data, 10);
    test::Show(dialog);
    test::CheckLooks(dialog, u"worker_chooser"_s);
    KtGridCtrl& grid = dialog.Grid();
    EXPECT_EQ(grid.GetSelectedRows(), std::vector<int>{RowOf(grid, u"mem01"_s)});
    EXPECT_EQ(grid.GetItemText(RowOf(grid, u"mem01"_s), 2), u"팀원  (1 팀)"_s);

    EXPECT_EQ(RowOf(grid, u"partner"_s), -1) << "a subcontractor works in no slot";
    grid.SelectRow(RowOf(grid, u"super"_s));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompts.Texts(), QStringList{u"실제 작업자를 선택하십시오"_s});

    // The manager who also works is under no team: his company's branch lists him.
    TreeSelectItemByPath(dialog.Tree(), u"11");
    const int boss = RowOf(grid, u"boss"_s);
    ASSERT_GT(boss, 0);
    grid.SelectRow(boss);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.workerId, 13);
}

TEST(WorkerChooser, ABranchWithoutWorkersLeavesTheFillerRowAndOkAsksForAWorker)
{
    SiteServerData data;
    MakeFirm(data);
    ScriptedPrompts prompts;
    data.teams.push_back({.id = 6, .num = 2, .companyId = 1, .reserve = {}});
    CListWorkerDlg dialog(data, 0);
    test::Show(dialog);
    TreeSelectItemByPath(dialog.Tree(), u"112");
    EXPECT_EQ(dialog.Grid().GetRowCount(), 2) << "the heading and the filler";
    dialog.Grid().SelectRow(1);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    dialog.Grid().SelectRow(1, false);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.Texts(), (QStringList{u"실제 작업자를 선택하십시오"_s, u"실제 작업자를 선택하십시오"_s}));
}

TEST(ClassHeadChooser, WithoutTheRightOnlyTheCurrentTypeCanBeConfirmed)
{
    SiteRow site;
    site.classHead = 3;
    CSetClassHeadDlg locked(site, false);
    for (int type = 1; type <= kMaxClassDepth; ++type)
        EXPECT_EQ(locked.TypeButton(type).isEnabled(), type == 3) << type;
    EXPECT_TRUE(locked.TypeButton(3).isChecked());

    CSetClassHeadDlg open(site, true);
    test::Show(open);
    test::CheckLooks(open, u"class_head_dialog"_s);
    open.TypeButton(5).setChecked(true);
    open.accept();
    EXPECT_EQ(site.classHead, 5);
}

TEST(PeriodChooser, SetTodayAndOkWriteTheTimes)
{
    UnixTime start = QDateTime(QDate(2013, 12, 15), QTime(0, 0)).toSecsSinceEpoch();
    UnixTime end = 0;
    CSetDateDlg dialog;
    dialog.start = &start;
    dialog.end = &end;
    test::Show(dialog);
    test::CheckLooks(dialog, u"period_dialog"_s);
    EXPECT_EQ(test::Find<QDateTimeEdit>(dialog, "startDate")->date(), QDate(2013, 12, 15));
    test::Find<QDateTimeEdit>(dialog, "endDate")->setDate(QDate(2013, 12, 31));
    test::Click(dialog, "startToday");
    test::Click(dialog, "ok");
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(start).date(), QDate::currentDate());
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(end).date(), QDate(2013, 12, 31));
}

TEST(SectorDialog, TheQuotaTextAndAnEmptyLogoTime)
{
    CompanyRow company{.id = 1,
                       .name = u"C1"_s,
                       .projectLimit = 10,
                       .userLimit = 0,
                       .teamLimit = 10,
                       .diskQuotaMB = 1025,
                       .usedHundredthsMB = 0,
                       .logoTime = 77,
                       .reserve = {},
                       .ext = 1};
    CSetSectorDlg dialog(company);
    test::Show(dialog);
    test::CheckLooks(dialog, u"sector_dialog"_s);
    EXPECT_EQ(test::TextOf(dialog, "disk"), u"1 GB"_s);
    test::Type(dialog, "disk", u"20 GB"_s);
    test::Type(dialog, "users", u"1,200"_s);
    test::Find<QLineEdit>(dialog, "logoTime")->clear();
    test::Click(dialog, "ok");
    EXPECT_EQ(company.diskQuotaMB, 20480);
    EXPECT_EQ(company.userLimit, 1200);
    EXPECT_EQ(company.logoTime, 77) << "an empty box keeps the time";
    EXPECT_EQ(company.ext, 1);
}

TEST(SectorDialog, TheRowsLogoTimeAndLargeAllowancesAreTakenAsTheyStand)
{
    // A time stamp of seconds and one of 100 ns ticks, as the server's 64-bit column holds either.
    for (const qint64 time : {qint64{1735689600}, qint64{133801632000000000}}) {
        SCOPED_TRACE(time);
        CompanyRow company{.id = 1, .name = u"C1"_s, .diskQuotaMB = 1025, .logoTime = time, .ext = 1};
        CSetSectorDlg dialog(company);
        test::Show(dialog);
        ScriptedPrompts prompts;
        test::Type(dialog, "users", u"250,000"_s);
        test::Click(dialog, "ok");
        EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages().front().text.toStdString();
        EXPECT_EQ(company.logoTime, time);
        EXPECT_EQ(company.userLimit, 250000);
    }
}

} // namespace
} // namespace kestrane
