#include "admin/ui/disk_usage_page.h"
#include "admin/ui/log_view_dialog.h"
#include "admin/ui/team_tree_ctrl.h"
#include "server/table_record.h"
#include "platform/user_folders.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/grid/framed_list_grid.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

using test::ServerProgram;

class AdminPages : public ServerProgram {
protected:
    void SetUp() override
    {
        ServerProgram::SetUp();
        const PhpAgent& agent = admin_->Agent();
        ASSERT_TRUE(CompanyTable(agent).Update(
            {{u"ID"_s, company_}, {u"FDISK_MB"_s, 20480}, {u"PRJ_NUM"_s, 10}, {u"USR_NUM"_s, 0}}));
        Insert(agent, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company_}});
        ASSERT_TRUE(admin_->ReloadUserData());
        ASSERT_TRUE(admin_->LoadSites(test::kServerWorkMode));
    }

    /// The rows of the picture, in its pixels, whose left edge shows the band's frame: its two lines.
    static std::vector<int> BandLineRows(const QImage& picture)
    {
        std::vector<int> rows;
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(1, y) == QColor::fromRgb(CSubGridWnd2::kFrameColor))
                rows.push_back(y);
        return rows;
    }

    static const CompanyRow* FindCompany(const SiteServerData& data, qint64 id)
    {
        return kestrane::FindCompany(data.companies, static_cast<int>(id));
    }
};

TEST_F(AdminPages, TheUsagePageShowsTheTreesCompanyAndTakesATypedUsageOnlyFromTheServer)
{
    ScriptedPrompts prompts;
    CTeamTreeCtrl tree(*admin_);
    tree.Fill();
    const QPixmap mark(GetDataFolder() + u"/image/page.svg"_s);
    ASSERT_FALSE(mark.isNull()) << "the page picture is installed with the pictures";
    CSubViewFDisk page(*admin_, tree, mark);
    page.resize(700, 420);
    TreeSelectItemByPath(tree, u"11");

    ASSERT_TRUE(page.StoreUsage(u"1.5 GB"_s));
    EXPECT_EQ(FindCompany(*admin_, company_)->usedHundredthsMB, 153600);
    EXPECT_EQ(RowInteger(*CompanyTable(admin_->Agent()).ReadById(company_), u"USE_MB"), 153600);
    EXPECT_EQ(page.QuotaText(), u"20 GB"_s);
    EXPECT_EQ(page.UsedText(), u"1.50 GB (7.5%)"_s);
    EXPECT_EQ(page.FreeText(), u"18.50 GB"_s);
    EXPECT_EQ(page.ProjectsText(), u"1 / 10 (EA)"_s);
    EXPECT_EQ(page.UsersText(), u"1 / 0 (EA)"_s) << "mem01 works; mgr01's TEAM_ID is 0";
    EXPECT_EQ(page.Pie().figures.fills.size(), 1u);
    test::Show(page);
    test::CheckLooks(page, u"usage_page"_s);
    // The mark stands at the page's top left, above the title band.
    const QPixmap grabbed = page.grab();
    const QPointF barSection = QPointF(10 + 8, 16 + 9) * grabbed.devicePixelRatio();
    EXPECT_EQ(grabbed.toImage().pixelColor(barSection.toPoint()), QColor::fromRgb(CSubGridWnd2::kFrameColor))
        << "a bar section of the mark";
    // The title keeps off both lines of its band: the pixel rows beside them show only the band.
    const QImage picture = grabbed.toImage();
    const std::vector<int> lines = BandLineRows(picture);
    ASSERT_GE(lines.size(), 2u);
    // A line may take two rows of a scaled screen.
    const auto firstRunEnd = std::ranges::adjacent_find(lines, [](int a, int b) { return b != a + 1; });
    ASSERT_NE(firstRunEnd, lines.end()) << "two lines";
    const auto lastRunStart = std::ranges::adjacent_find(lines.rbegin(), lines.rend(), [](int a, int b) { return b != a - 1; });
    const QColor band = QColor::fromRgb(CSubGridWnd2::kHeadingColor);
    const int titleEnd = static_cast<int>(page.fontMetrics().horizontalAdvance(u"*사용량 모니터링"_s) * 2 *
                                          grabbed.devicePixelRatio());
    for (const int y : {*firstRunEnd + 1, *lastRunStart - 1})
        for (int x = 0; x < titleEnd; ++x)
            ASSERT_EQ(picture.pixelColor(x, y), band) << "at " << x << ", " << y;

    ASSERT_TRUE(page.StoreUsage(u"700"_s));
    EXPECT_EQ(FindCompany(*admin_, company_)->usedHundredthsMB, 70000);

    // A team item shows nothing; measuring with the server gone keeps the figure and says so.
    TreeSelectItemByPath(tree, u"111");
    page.Recompute(false);
    EXPECT_EQ(page.UsedText(), u"0 MB (0.0%)"_s);
    EXPECT_TRUE(page.Pie().figures.fills.empty()) << "no sector at 0 used";
    TreeSelectItemByPath(tree, u"11");
    Stop();
    page.Recompute(true);
    EXPECT_EQ(page.UsedText(), u"700 MB (3.4%)"_s);
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_FALSE(page.StoreUsage(u"2 GB"_s));
    EXPECT_EQ(FindCompany(*admin_, company_)->usedHundredthsMB, 70000) << "the server refused it";
}

TEST_F(AdminPages, TheLogViewerListsTheDayEditsTheNoteAndWritesTheGridToExcel)
{
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    member->RecordLogin(0);

    ScriptedPrompts prompts;
    CLogViewDlg dialog(*admin_, static_cast<int>(mem01_), LogKind::Login, 0, 0);
    test::Show(dialog);
    test::CheckLooks(dialog, u"log_viewer"_s);
    EXPECT_EQ(dialog.PeriodText(), u"(전체기간)"_s);
    CSubGridWnd2& grid = dialog.Grid();
    ASSERT_EQ(grid.GetRowCount(), 3) << "heading, mem01's login and the empty row";
    EXPECT_EQ(grid.GetItemText(1, 0), u"1"_s);
    EXPECT_FALSE(test::EditGridCell(grid, 1, 1, u"x"_s)) << "the date cannot be edited";
    ASSERT_TRUE(test::EditGridCell(grid, 1, 5, u"확인함"_s));
    const std::optional<RowList> rows = WorkerLogTable(admin_->Agent()).SelectOfWorker(mem01_, 0, 0, false);
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ(RowText(rows->front(), u"SNOTE"), u"확인함"_s);

    const QString path = FolderPath(u"log.xlsx"_s);
    prompts.WillAnswer(Answer::Yes);
    ASSERT_TRUE(dialog.ExportToExcel(path));
    QProcess python;
    python.start(test::PythonPath(),
                 {u"-c"_s,
                  u"import sys, openpyxl\ns = openpyxl.load_workbook(sys.argv[1]).active\n"
                  u"print(list(s.iter_rows(values_only=True)))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished());
    const QString printed = QString::fromUtf8(python.readAll());
    EXPECT_TRUE(printed.contains(u"확인함"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"127.0.0.1"_s)) << printed.toStdString();
}

} // namespace
} // namespace kestrane
