/*
 * Drives the project manager's backup and restore, the classification chooser and the site editor
 * through their widgets against a running server. Each test logs a Workstation in as mgr01, works
 * its windows and then reads rows back through admin_, so a change held only in the workstation's
 * memory does not pass. Modal windows are handled by a ModalScript and file choices by
 * ScriptedPrompts, and both must be set up before the call that needs them.
 */
#include "admin/ui/backup_site_list_dialog.h"
#include "admin/ui/class_head_dialog.h"
#include "admin/ui/site_editing.h"
#include "admin/ui/team_page.h"
#include "admin/ui/team_tree_ctrl.h"
#include "project/ui/site_dialog.h"
#include "widgets/grid/framed_list_grid.h"
#include "app/firm_fixture.h"
#include "base/messages.h"
#include "platform/safe_file.h"
#include "project/ui/project_manager.h"
#include "server/table_dump.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDirIterator>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace kestrane::protocol;

// The look-ups read the backup folder below manager/, so they find dumps only if the Workstation
// was built on that folder and a backup has already run.
class Backups : public Firm {
protected:
    QString FindDump(const QString& pattern) const
    {
        // QDirIterator gives files in no defined order, so this suits a pattern with a single
        // match, as after the first backup. No match gives an empty string, which the callers
        // assert on.
        QDirIterator found(FolderPath(u"manager/sites/@Backup/0"_s), {pattern}, QDir::Files);
        return found.hasNext() ? found.next() : QString();
    }

    /// The latest backup's dump: their names carry the time of the backup.
    QString FindNewestDump(const QString& pattern) const
    {
        // Name order is time order because the stamp has a fixed width and starts with the year:
        // DbSITE_2020_0101_000000.db sorts before a dump of any later year. The last name is
        // therefore the newest.
        QStringList names = QDir(FolderPath(u"manager/sites/@Backup/0"_s)).entryList({pattern}, QDir::Files, QDir::Name);
        return names.isEmpty() ? QString() : FolderPath(u"manager/sites/@Backup/0/"_s + names.back());
    }

    /// Runs the restore of the project manager on the dump with one step in the backup list.
    void RunRestore(CProjectManager& manager, ScriptedPrompts& prompts, const QString& dump,
                    const test::ModalScript::Step& step, const QString& listFile = {})
    {
        // The choices are queued in the order in which they are asked for: the dump first, then
        // the list file when the step saves one.
        prompts.WillChoose(dump);
        if (!listFile.isEmpty())
            prompts.WillChoose(listFile);
        // The script has to exist before Restore() opens its window, because the call returns only
        // when that window is closed.
        const test::ModalScript script({step});
        manager.Restore();
    }
};

TEST_P(Backups, TheBackupIsWrittenAndASiteComesBackWithItsBuildingsAndADamagedDumpChangesNothing)
{
    Workstation station(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(station.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(station);
    ASSERT_TRUE(building);
    const int buildingId = building->GetId();
    ServerSiteCatalog sites(station.core);
    ScriptedPrompts prompts;
    CProjectManager manager(sites, GetShapeCodeSetNames());
    test::Show(manager);
    test::CheckLooks(manager, u"project_manager_server"_s);

    test::Click(manager, "backUp");
    const QString archive = FindDump(u"Db_*.zip"_s);
    ASSERT_FALSE(archive.isEmpty());
    // FindDump returns Qt's forward slashes while the message shows the platform's own separators,
    // hence the conversion.
    EXPECT_EQ(prompts.Texts().back(), QDir::toNativeSeparators(archive));
    const QString siteDump = FindDump(u"DbSITE_*.db"_s);
    ASSERT_FALSE(siteDump.isEmpty());

    // The building's row goes on the server; restoring the site brings it back under its ID.
    ASSERT_TRUE(admin_->Agent().SendTable(Table::Building, TableOperation::Delete, {{u"ID"_s, buildingId}}).IsOk());
    // Proves that the row is really gone; otherwise the look-up after the restore would pass even
    // if nothing had been restored.
    ASSERT_FALSE(BuildingTable(admin_->Agent()).ReadById(buildingId).has_value());
    RunRestore(manager, prompts, siteDump, [&](QWidget& window) {
        auto& list = *test::Find<QTreeWidget>(window, "sites");
        ASSERT_EQ(list.topLevelItemCount(), 1);
        EXPECT_EQ(list.topLevelItem(0)->text(1), u"S1"_s);
        test::CheckLooks(window, u"backup_site_list"_s);
        list.topLevelItem(0)->setSelected(true);
        test::Choose(window, "action", u"SITE"_s);
        test::Click(window, "ok");
    });
    EXPECT_TRUE(BuildingTable(admin_->Agent()).ReadById(buildingId).has_value());

    // The list of one site's buildings as text.
    const QString listFile = FolderPath(u"SiteDump.txt"_s);
    RunRestore(
        manager, prompts, siteDump,
        [&](QWidget& window) {
            // With a site selected, the saved list holds that site's buildings; the next restore
            // selects nothing and gets the sites instead.
            test::Find<QTreeWidget>(window, "sites")->topLevelItem(0)->setSelected(true);
            test::Choose(window, "action", u"목록 저장.."_s);
            test::Click(window, "ok");
        },
        listFile);
    // One line per building: its ID, the site's ID and its name, parted by tabs. The whole file is
    // compared as UTF-8 bytes, so a heading or a second line would fail.
    EXPECT_EQ(ReadWholeFile(listFile),
              u"%1\t%2\t101동\n"_s.arg(buildingId).arg(siteId_).toUtf8());
    // Without a site chosen, the sites.
    RunRestore(
        manager, prompts, siteDump,
        [&](QWidget& window) {
            test::Choose(window, "action", u"목록 저장.."_s);
            test::Click(window, "ok");
        },
        listFile);
    // The same file was chosen again, so the exact match also shows that nothing of the building
    // list is left in it.
    EXPECT_EQ(ReadWholeFile(listFile), u"%1\tS1\n"_s.arg(siteId_).toUtf8());

    // A damaged dump is refused before any window.
    const QString damaged = QFileInfo(siteDump).dir().filePath(u"DbSITE_2020_0101_000000.db"_s);
    ASSERT_TRUE(WriteFileSafely(damaged, QByteArray("damaged")));
    const std::size_t before = prompts.Texts().size();
    prompts.WillChoose(damaged);
    {
        // No steps, since this restore is to open no window; the only new prompt is the read
        // failure.
        const test::ModalScript none;
        manager.Restore();
    }
    ASSERT_EQ(prompts.Texts().size(), before + 1);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::FileReadFailed));

    // Two sites come back one after the other, their titles shown in turn half a second apart.
    const qint64 second = InsertSite(u"S2"_s);
    test::Click(manager, "backUp");
    const QString bothDump = FindNewestDump(u"DbSITE_*.db"_s);
    ASSERT_TRUE(admin_->Agent().SendTable(Table::Site, TableOperation::Delete, {{u"ID"_s, second}}).IsOk());
    QStringList titles;
    // Connected after the backup so that only the titles set during the restore are collected.
    QObject::connect(&manager, &QWidget::windowTitleChanged, [&titles](const QString& text) { titles << text; });
    RunRestore(manager, prompts, bothDump, [&](QWidget& window) {
        auto& list = *test::Find<QTreeWidget>(window, "sites");
        ASSERT_EQ(list.topLevelItemCount(), 2);
        list.topLevelItem(0)->setSelected(true);
        list.topLevelItem(1)->setSelected(true);
        test::Choose(window, "action", u"SITE"_s);
        test::Click(window, "ok");
    });
    ASSERT_EQ(titles.size(), 4) << titles.join(u" | "_s).toStdString();
    EXPECT_TRUE(titles[0].startsWith(u"(1/2) "_s) && titles[1].startsWith(u"(2/2) "_s));
    ASSERT_TRUE(titles[2].startsWith(u"END : "_s));
    // mid(6) drops the six characters of "END : " and leaves the milliseconds, so "END : 512"
    // gives 512. Text that is no number gives 0 and fails.
    EXPECT_GE(titles[2].mid(6).toInt(), 500) << "the pause between the two sites";
    EXPECT_TRUE(SiteTable(admin_->Agent()).ReadById(second).has_value());
    EXPECT_TRUE(manager.isEnabled());
}

TEST_P(Backups, TheBuildingDialogsClassificationChooserWritesTheSitesDepthAndGivesItsLevels)
{
    Workstation station(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(station.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    ServerSiteCatalog sites(station.core);
    // The site starts at depth 4, so choosing type 1 below is a real change that can be seen in
    // the levels and in the row.
    ASSERT_EQ(sites.AddSite({.name = u"S2"_s, .classDepth = 4}), QString());
    ASSERT_EQ(sites.OpenSite(u"S2"_s), QString());
    ServerBuildingCatalog buildings(station.core);
    BuildingDialogChoices choices = buildings.GetChoices({});
    ASSERT_TRUE(choices.chooseClassDepth);
    const std::size_t before = choices.levels.size();
    QPushButton button;
    std::optional<std::vector<BuildingLevelChoice>> levels;
    {
        const test::ModalScript script({[&](QWidget& window) {
            // A cast to a reference throws if some other window opens, so the step cannot go on
            // with the wrong dialog.
            auto& chooser = dynamic_cast<CSetClassHeadDlg&>(window);
            EXPECT_TRUE(chooser.TypeButton(1).isEnabled()) << "a site without buildings may change";
            chooser.TypeButton(1).click();
            chooser.accept();
        }});
        levels = choices.chooseClassDepth(&button);
    }
    ASSERT_TRUE(levels.has_value());
    EXPECT_GT(levels->size(), before) << "a shallower depth divides more levels";
    // The new depth must be in both places: the workstation's current site and the server's
    // CLASS_HEAD.
    const SiteRow* site = station.core.siteData.GetCurrentSite();
    ASSERT_TRUE(site);
    EXPECT_EQ(site->classHead, 1);
    EXPECT_EQ(RowInteger(*SiteTable(admin_->Agent()).ReadById(site->id), u"CLASS_HEAD"), 1);
}

TEST_P(Backups, ASiteOfTheWorkListIsEditedInTheSiteDialogUnderItsCompany)
{
    Workstation station(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(station.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    ASSERT_TRUE(MakeSiteAndBuilding(station));
    SiteServerData& data = station.core.siteData;
    ASSERT_TRUE(data.LoadAdminLists());
    // The editor is installed through a free function and not on the page, so it is taken out
    // again at the end of the test.
    InstallSiteEditor(EditServerSite);
    CTeamTreeCtrl tree(data);
    CSubViewTeam page(data, tree);
    CSubGridWnd2& works = page.Works();
    works.ClearRows();
    // The row is filled by hand in the form that the work list uses: for site 7 the third cell
    // reads "sid: 7".
    const int row = works.AddRow({u"1"_s, u"wid: 0"_s, u"sid: %1"_s.arg(siteId_), u"S1"_s});
    // Kept for comparison: the current company switches to the site's while the dialog is open and
    // must be back afterwards.
    const int company = data.currentCompanyId;
    ScriptedPrompts prompts;
    {
        const test::ModalScript script({[&](QWidget& dialog) {
            EXPECT_EQ(data.currentCompanyId, company_) << "the site's company";
            EXPECT_EQ(test::TextOf(dialog, "name"), u"S1"_s);
            test::Choose(dialog, "barStandard", u"BS"_s);
            test::Click(dialog, "ok");
        }});
        emit works.CellDoubleClicked(row, 1);
    }
    EXPECT_EQ(prompts.Texts().back(), u"Ok!"_s);
    EXPECT_EQ(data.currentCompanyId, company);
    // The choice BS in the dialog is stored as REBAR_CODE 1.
    EXPECT_EQ(RowInteger(*SiteTable(admin_->Agent()).ReadById(siteId_), u"REBAR_CODE"), 1);
    InstallSiteEditor({});
}

INSTANTIATE_TEST_SUITE_P(, Backups, test::kBothServerDatabases, test::ServerDatabaseName);

} // namespace
} // namespace kestrane
