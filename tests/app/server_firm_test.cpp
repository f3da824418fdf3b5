/*
 * Checks what the accounts of a firm see and may do with the sites, buildings and folders on a
 * server. Each Workstation has its own folder and login but reaches the same server through port_,
 * so what one of them shows of another's work must have come from the server. Changes are made
 * through the catalogs, the core or the widgets and then checked in the server's rows through
 * admin_, on disk or from a second workstation. MakeSiteAndBuilding supplies the site S1 with the
 * building 101동, and siteId_ then names that site. Answers and modal scripts have to be queued
 * before the command that asks for them.
 */
#include "app/firm_fixture.h"
#include "app/server_catalogs.h"
#include "app/shell.h"
#include "app/sub_folder_dialog.h"
#include "app/workspace_trees.h"
#include "app/workspace_window.h"
#include "base/messages.h"
#include "base/text_file.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "project/ui/building_manager.h"
#include "project/ui/project_manager.h"
#include "server/server_rows.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

TEST_P(Firm, ASiteAndBuildingMadeByTheManagerAreSeenByItsMemberAndNotByAnotherCompany)
{
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    // A positive ID shows that the building has its row on the server and is not just a local
    // object.
    EXPECT_GT(building->serverId, 0);
    // Copied into a vector so that the member's floors can be compared with it further down.
    const std::vector<int> floors(building->GetFloorList().begin(), building->GetFloorList().end());
    // One basement, three floors and the roof: 1 + 3 + 1 = 5 entries.
    EXPECT_EQ(floors.size(), static_cast<std::size_t>(kBasements + kFloors) + 1) << "B1, 1F-3F and the roof";
    EXPECT_EQ(building->GetCurrentFloorNo(), 2);
    {
        // The managers over the server's rows, as the user sees them.
        ServerSiteCatalog sites(manager.core);
        CProjectManager projects(sites, manager.core.siteData.FillShapeCodeSetNames({u"KS 표준"_s}));
        test::Show(projects);
        test::CheckLooks(projects, u"project-manager-server"_s);
        ServerBuildingCatalog buildings(manager.core);
        CBuildingManager managerWindow(buildings);
        test::Show(managerWindow);
        test::CheckLooks(managerWindow, u"building-manager-server"_s);
        ASSERT_EQ(buildings.ListBuildings().size(), 1u);
        EXPECT_EQ(buildings.ListBuildings()[0].name, u"101동"_s);
    }
    const std::vector<protocol::Row> rows = ClassRows(siteId_);
    // FLOOR_NUM 0 marks the row of the building itself, and there must be exactly one; the floors'
    // rows carry other numbers.
    EXPECT_EQ(
        std::ranges::count_if(rows, [](const protocol::Row& r) { return RowInteger(r, u"FLOOR_NUM") == 0; }),
        1);
    EXPECT_GE(rows.size(), floors.size()) << "a row for the building and one per floor";

    // The member works in a folder of his own, so the names and floors that he sees cannot come
    // from the manager's files.
    Workstation member(FolderPath(u"member"_s), port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    EXPECT_EQ(member.SiteNames(), QStringList{u"S1"_s});
    SiteRow* seen = member.core.siteData.FindSiteByName(u"S1"_s);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(member.core.OpenSite(seen));
    ASSERT_EQ(member.core.project.GetBuildingNames(), QStringList{u"101동"_s});
    BuildingObject* theirs = member.core.project.GetBuilding(0);
    // The site is opened for the list of names, and the building is selected before its floors are
    // read.
    ASSERT_TRUE(member.core.SelectBuilding(theirs));
    const std::vector<int> theirFloors(theirs->GetFloorList().begin(), theirs->GetFloorList().end());
    EXPECT_EQ(theirFloors, floors) << "the building's file came from the server";
    EXPECT_EQ(theirs->serverId, building->serverId);

    // A site that is not live leaves the member's selector, and a subcontractor's lists the sites naming him.
    protocol::Row closed = WriteSiteRow(*seen);
    // The row was written from the complete site, so the update changes LIVE and WORK_ID1 and
    // sends the other values as they were.
    closed[u"LIVE"_s] = 0;
    closed[u"WORK_ID1"_s] = mem01_;
    ASSERT_TRUE(admin_->Agent().SendTable(Table::Site, TableOperation::Update, closed).IsOk());
    // The change was sent by admin_, so the member's workstation has to load its sites again
    // before it can show it.
    ASSERT_TRUE(member.core.siteData.LoadSites(test::kServerWorkMode));
    // A closed site stays among the visible ones and is left out of the selector only.
    EXPECT_EQ(member.core.siteData.GetVisibleSites().size(), 1u);
    EXPECT_TRUE(member.core.siteData.GetSelectorSites().empty());
    // The kind is changed in this workstation's memory alone; the account's row on the server
    // stays as it is.
    member.core.siteData.user.kind = static_cast<int>(UserKind::Subcontractor);
    // The site names him in WORK_ID1, which does not count for a subcontractor.
    EXPECT_TRUE(member.core.siteData.GetSelectorSites().empty());
    // The site is looked up again because the sites were reloaded after seen was taken. With his
    // ID in the second subcontractor place he gets the site, although LIVE is still 0.
    member.core.siteData.FindSiteByName(u"S1"_s)->subconIds[1] = member.core.siteData.user.id;
    EXPECT_EQ(member.core.siteData.GetSelectorSites().size(), 1u);

    // Another company's member sees no S1.
    const qint64 company2 =
        Insert(admin_->Agent(), Table::Company, {{u"NAME"_s, u"C2"_s}, {u"USR_NUM"_s, 5}});
    // The order of the inserts follows the IDs: the team needs the company's, and the account
    // needs both.
    const qint64 team2 = Insert(admin_->Agent(), Table::Sector, {{u"NUM"_s, 11}, {u"SECT_ID"_s, company2}});
    InsertAccount(u"mem02"_s, u"mem02"_s, 0, company2, team2);
    Workstation other(FolderPath(u"other"_s), port_);
    ASSERT_TRUE(other.LogIn(u"mem02"_s, u"pwmem02x"_s));
    EXPECT_TRUE(other.SiteNames().isEmpty());
}

TEST_P(Firm, AnOperatorsSiteTakesItsWorkersCompanySoTheyItsManagerAndItsPartnerSeeIt)
{
    const qint64 partner = InsertAccount(u"sub01"_s, u"1"_s, 6, company_, 0);
    const qint64 company2 = Insert(admin_->Agent(), Table::Company, {{u"NAME"_s, u"C2"_s}, {u"USR_NUM"_s, 5}});
    const qint64 team2 = Insert(admin_->Agent(), Table::Sector, {{u"NUM"_s, 11}, {u"SECT_ID"_s, company2}});
    const qint64 stranger = InsertAccount(u"mem02"_s, u"mem02"_s, 0, company2, team2);
    admin_->RecordLogin(0);
    {
        Workstation operatorDesk(FolderPath(u"operator"_s), port_);
        ASSERT_TRUE(operatorDesk.LogIn(u"admin1"_s, u"pass9x77"_s));
        ServerSiteCatalog sites(operatorDesk.core);
        SiteRecord mixed{.name = u"S9"_s, .classDepth = 1};
        // mem01 belongs to company_ and the other worker to C2, so no single company can be taken
        // from them and the site is refused.
        mixed.workIds = {static_cast<int>(mem01_), static_cast<int>(stranger), 0};
        EXPECT_FALSE(sites.AddSite(mixed).isEmpty()) << "workers of two companies";
        SiteRecord site{.name = u"S9"_s, .classDepth = 1};
        site.workIds = {static_cast<int>(mem01_), 0, 0};
        site.subconIds = {static_cast<int>(partner), 0, 0};
        // AddSite returns an error text, so an empty string means success. The record names no
        // company: the one found in SECT_ID below comes from mem01.
        ASSERT_EQ(sites.AddSite(site), QString());
        const SiteRow* made = operatorDesk.core.siteData.FindSiteByName(u"S9"_s);
        ASSERT_TRUE(made);
        // A missing row becomes an empty one, so the checks below fail instead of reading an empty
        // optional.
        const protocol::Row row =
            SiteTable(operatorDesk.core.siteData.Agent()).ReadById(made->id).value_or(protocol::Row{});
        EXPECT_EQ(RowInteger(row, u"SECT_ID"), company_);
        EXPECT_EQ(RowInteger(row, u"SUBCON_ID1"), partner) << "where the server looks for subcontractors";

        // Named by nobody, a site is kept by the company that the operator chose, and never by none or by one
        // that is not there.
        const int absent = static_cast<int>(company2) + 7;
        for (const int company : {0, absent})
            EXPECT_EQ(sites.AddSite({.name = u"S8"_s, .classDepth = 1, .companyId = company}),
                      kChooseSiteCompany)
                << company;
        // Both refusals must also leave no S8 behind, or the valid attempt that follows would meet
        // its own name.
        EXPECT_FALSE(operatorDesk.core.siteData.FindSiteByName(u"S8"_s));
        ASSERT_EQ(sites.AddSite({.name = u"S8"_s, .classDepth = 1, .companyId = static_cast<int>(company2)}),
                  QString());
        const SiteRow* chosen = operatorDesk.core.siteData.FindSiteByName(u"S8"_s);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(
            RowInteger(
                SiteTable(operatorDesk.core.siteData.Agent()).ReadById(chosen->id).value_or(protocol::Row{}),
                u"SECT_ID"),
            company2);
        // Starts from the stored site so that the company is the only difference, and the refusal
        // can only be due to it.
        SiteRecord moved = ToSiteRecord(*chosen);
        moved.companyId = absent;
        EXPECT_EQ(sites.UpdateSite(u"S8"_s, moved), kChooseSiteCompany) << "nor moved to one";
        // S8 belongs to C2. It has to go because mem02 of that company is expected to see no site
        // at the end.
        ASSERT_EQ(sites.DeleteSite(u"S8"_s), QString());
    }
    // The worker, the manager and the subcontractor each log in from a new folder and must find
    // the same single site.
    for (const auto& [id, password] :
         {std::pair{u"mem01"_s, u"pwmem01x"_s}, std::pair{u"mgr01"_s, u"pwmgr01x"_s},
          std::pair{u"sub01"_s, u"pwsub01x"_s}}) {
        Workstation desk(FolderPath(id), port_);
        ASSERT_TRUE(desk.LogIn(id, password)) << id.toStdString();
        EXPECT_EQ(desk.SiteNames(), QStringList{u"S9"_s}) << id.toStdString();
        // The subcontractor opens the buildings and changes none.
        ServerBuildingCatalog buildings(desk.core);
        CBuildingManager window(buildings);
        test::Show(window);
        // Compares the button with the account: Add is on for mem01 and mgr01 and off for sub01.
        EXPECT_EQ(test::Find<QPushButton>(window, "add")->isEnabled(), id != u"sub01"_s) << id.toStdString();
        // Nor does he add, change or delete a site: the buttons that the server would refuse are off.
        ServerSiteCatalog sites(desk.core);
        CProjectManager projects(sites, desk.core.siteData.FillShapeCodeSetNames({u"KS 표준"_s}));
        test::Show(projects);
        auto* list = projects.findChild<KtGridCtrl*>();
        ASSERT_TRUE(list);
        // The first row below the fixed heading rows is the site's. It is clicked first so that no
        // button is off merely because nothing is selected.
        test::ClickGridCell(*list, list->GetFixedRowCount(), 0);
        EXPECT_TRUE(test::Find<QPushButton>(projects, "open")->isEnabled()) << id.toStdString();
        for (const char* button : {"add", "edit", "delete"})
            EXPECT_EQ(test::Find<QPushButton>(projects, button)->isEnabled(), id != u"sub01"_s)
                << button << ' ' << id.toStdString();
    }
    Workstation other(FolderPath(u"other"_s), port_);
    ASSERT_TRUE(other.LogIn(u"mem02"_s, u"pwmem02x"_s));
    EXPECT_TRUE(other.SiteNames().isEmpty());
}

TEST_P(Firm, ABuildingThatTheServerHoldsDrawingsUnderIsNotDeletedAndWithoutThemItGoesEverywhere)
{
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    // Folder and key are copied now because both are needed after the building has been deleted.
    const QString folder = building->GetFolder();
    const QString key = building->GetClassPath();
    // The row's CLASS_1 holds the building's class path, and that is what ties the drawing to the
    // building.
    const qint64 drawing =
        Insert(admin_->Agent(), Table::Dwg,
               {{u"SITE_ID"_s, siteId_}, {u"CLASS_1"_s, key}, {u"FILE_NAME"_s, u"a.dxf"_s}});

    {
        // The building manager refuses with the warning before it asks.
        ServerBuildingCatalog buildings(manager.core);
        CBuildingManager managerWindow(buildings);
        test::Show(managerWindow);
        const qsizetype shown = prompts.Texts().size();
        test::Click(managerWindow, "delete");
        // Exactly one new text: the warning alone, with no question before or after it. No answer
        // was queued either.
        ASSERT_EQ(prompts.Texts().size(), shown + 1);
        EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotDeleteWithItems));
        EXPECT_EQ(manager.core.project.GetBuildingCount(), 1);
    }
    std::optional<Message> refused;
    // The same refusal asked of the core directly, without a window; the reason comes back through
    // the second argument.
    EXPECT_FALSE(manager.core.DeleteBuilding(building, &refused));
    EXPECT_EQ(refused, Message::CannotDeleteWithItems);
    EXPECT_TRUE(QFileInfo::exists(folder)) << "nothing deleted here either";
    EXPECT_EQ(manager.core.project.GetBuildingCount(), 1);

    // With the drawing's row gone nothing holds the building any more, and the same call now
    // succeeds.
    ASSERT_TRUE(admin_->Agent().SendTable(Table::Dwg, TableOperation::Delete, {{u"ID"_s, drawing}}).IsOk());
    ASSERT_TRUE(manager.core.DeleteBuilding(building, &refused));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(manager.core.project.GetBuildingCount(), 0);
    EXPECT_TRUE(ClassRows(siteId_).empty()) << "the building's rows are gone from the server";
    // The server keeps a site's files under files/company/site, followed by the path that the
    // folder has within the site. Company 1 and site 2 would give files/1/2/ and then that path.
    const QString store =
        FolderPath(u"files/%1/%2/"_s.arg(company_).arg(siteId_)) +
        manager.core.siteData.GetSiteRelativePath(*manager.core.siteData.GetCurrentSite(), folder);
    EXPECT_FALSE(QFileInfo::exists(store)) << store.toStdString();
}

/// The ways a user deletes a building on the server.
enum class DeletionPath { BuildingManager, TreeMenu, SubFolders };

TEST_P(Firm, AForcedDeleteAccountIsAskedAboutTheFoldersFirstOnEveryPathAndNoLeavesThemForLater)
{
    // The option is written while the server is stopped, and the port is taken from the new start,
    // so the workstation must be made after it.
    Stop();
    WriteConfig(u"forcedDeleteWorkers=%1\n"_s.arg(mgr01_));
    port_ = Start();
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    EXPECT_TRUE(manager.core.siteData.forcedDeleteUser);
    ASSERT_TRUE(MakeSiteAndBuilding(manager));
    // Every case below deletes its building, so the four cases need four: 101동 from
    // MakeSiteAndBuilding and these three.
    for (const QString& name : {u"102동"_s, u"103동"_s, u"104동"_s}) {
        BuildingRecord record;
        record.levelNames[3] = name;
        record.schedule.SetCounts(kBasements, kFloors, 0);
        QString error;
        ASSERT_TRUE(manager.core.CreateBuilding(record, &error)) << error.toStdString();
    }
    // The workspace takes the palette in; its drawing tree deletes buildings through the core.
    WorkspaceWindow workspace(manager.core, new QWidget);
    CWsDwgTreeCtrl* tree = workspace.findChild<CWsDwgTreeCtrl*>();
    ASSERT_TRUE(tree);

    // The answer in folders is the one to the first question, about the folders; the second
    // question is answered Yes in every case.
    struct Case {
        DeletionPath path;
        QString building;
        Answer folders;
    };
    // No is tried on all three paths. Yes is tried once, through the tree's menu, to show that the
    // folder then goes at once.
    for (const auto& [path, name, folders] : {
             Case{DeletionPath::BuildingManager, u"101동"_s, Answer::No},
             Case{DeletionPath::TreeMenu, u"102동"_s, Answer::No},
             Case{DeletionPath::SubFolders, u"103동"_s, Answer::No},
             Case{DeletionPath::TreeMenu, u"104동"_s, Answer::Yes},
         }) {
        SCOPED_TRACE(name.toStdString());
        BuildingObject* building = manager.core.project.FindBuildingByName(name);
        ASSERT_TRUE(building);
        // Read before the deletion, since the building object cannot be asked afterwards.
        const QString folder = building->GetFolder();
        const QString key = building->GetClassPath();
        // The server holds a drawing under each: only the forced mode lets them go.
        Insert(admin_->Agent(), Table::Dwg,
               {{u"SITE_ID"_s, siteId_}, {u"CLASS_1"_s, key}, {u"FILE_NAME"_s, u"a.dxf"_s}});
        const qsizetype shown = prompts.Texts().size();
        // The answers are queued in the order of the questions: the folders first, then the usual
        // confirmation. Swapped, a No would stop the deletion itself.
        prompts.WillAnswer(folders);
        prompts.WillAnswer(Answer::Yes);
        switch (path) {
        case DeletionPath::BuildingManager: {
            ServerBuildingCatalog buildings(manager.core);
            CBuildingManager window(buildings);
            test::Show(window);
            // Several buildings are still listed, so the one of this case has to be picked before
            // Delete is clicked.
            window.SelectBuilding(name);
            test::Click(window, "delete");
            break;
        }
        case DeletionPath::TreeMenu:
            // The tree is filled again because the case before may have deleted its building
            // through another window.
            tree->Reset();
            tree->RunMenuCommand(SiteTreeCommand::DeleteFolder, tree->SelectByKey({key}));
            break;
        case DeletionPath::SubFolders: {
            tree->Reset();
            test::ModalScript script({[name](QWidget& dialog) {
                auto* list = dialog.findChild<QListWidget*>(u"folders"_s);
                const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1);
                list->setCurrentItem(found.front());
                // Both questions come up during this click; Close then ends the window so that
                // RunMenuCommand can return.
                test::Click(dialog, "delete");
                test::Click(dialog, "close");
            }});
            // Cutting the last character off the building's key gives the key of the folder above
            // it, as 111 becomes 11. The window opened there lists the building.
            tree->RunMenuCommand(SiteTreeCommand::SubFolders, tree->SelectByKey({key.chopped(1)}));
            break;
        }
        }
        // Drops the texts of the earlier cases, so index 0 is this case's first question.
        const QStringList asked = prompts.Texts().mid(shown);
        ASSERT_EQ(asked.size(), 2) << asked.join(u" | "_s).toStdString();
        EXPECT_TRUE(asked[0].startsWith(u"강제삭제 모드 - 서버폴더와 로컬폴더를 수동으로 삭제하시오."_s));
        EXPECT_EQ(asked[1], GetMessageText(Message::DeleteSelectedItems));
        EXPECT_FALSE(manager.core.project.FindBuildingByName(name)) << "the drawings do not hold it";
        // The floors' codes begin with the building's key, so the prefix covers the building's row
        // and everything below it.
        EXPECT_TRUE(std::ranges::none_of(ClassRows(siteId_), [&key](const protocol::Row& row) {
            return RowText(row, u"CODE").startsWith(key);
        }));
        EXPECT_EQ(QFileInfo::exists(folder), folders == Answer::No)
            << "No leaves the folders to be deleted later";
    }

    // This account is not in forcedDeleteWorkers, so the mode must not reach it although the same
    // server is running.
    Workstation member(FolderPath(u"member"_s), port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    EXPECT_FALSE(member.core.siteData.forcedDeleteUser);
}

TEST_P(Firm, ARenamedBuildingTakesItsFilesAndItsRowsToItsNewName)
{
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    const QString oldFolder = building->GetFolder();
    // An extra file beside the building's own, to show that a rename takes along more than the
    // main file.
    ASSERT_TRUE(WriteTextFile(building->GetDbfPath() + u".save"_s, u"saved"_s));
    ServerBuildingCatalog buildings(manager.core);
    BuildingRecord record = buildings.GetRecord(u"101동"_s);
    // The building's dialog opens on the names of its levels.
    EXPECT_EQ(record.levelNames[3], u"101동"_s);
    // Index 3 holds the building's name and index 2 that of the level above it; only index 3 is
    // changed for the rename.
    EXPECT_EQ(record.levelNames[2], u"APT"_s);
    record.levelNames[3] = u"102동"_s;
    // The building is found by its old name, while the record carries the new one.
    ASSERT_EQ(buildings.UpdateBuilding(u"101동"_s, record), QString());
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    // The path is asked of the same object again and now leads to the new place, where both files
    // must be.
    EXPECT_TRUE(QFileInfo::exists(building->GetDbfPath()));
    EXPECT_TRUE(QFileInfo::exists(building->GetDbfPath() + u".save"_s));
    const QString newKey = building->GetClassPath();
    // The rows of the floors must have moved too: a code left under the old key would not begin
    // with the new one.
    for (const protocol::Row& row : ClassRows(siteId_))
        EXPECT_TRUE(RowText(row, u"CODE").startsWith(newKey)) << RowText(row, u"CODE").toStdString();

    Workstation member(FolderPath(u"member"_s), port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    ASSERT_TRUE(member.core.OpenSite(member.core.siteData.FindSiteByName(u"S1"_s)));
    EXPECT_EQ(member.core.project.GetBuildingNames(), QStringList{u"102동"_s});
}

test::ModalScript::Step Enter(const QString& text)
{
    // The text is captured by value because the step runs only when the box opens, long after
    // Enter has returned.
    return [text](QWidget& box) {
        test::Type(box, "value", text);
        test::Click(box, "ok");
    };
}

// Finds the entry of a command, or nullopt if the menu does not have it. The entry is returned as
// a copy, so it stays valid when the menu passed in was a temporary.
std::optional<SiteTreeMenuEntry> EntryOf(const std::vector<SiteTreeMenuEntry>& menu, SiteTreeCommand command)
{
    for (const SiteTreeMenuEntry& entry : menu) {
        if (entry.command == command)
            return entry;
    }
    return std::nullopt;
}

TEST_P(Firm, OnlyACompanyWithAllShapesIsOfferedEveryShapeCodeSet)
{
    const QStringList all = {u"KS 표준"_s,  u"사용자 1"_s, u"사용자 2"_s,
                             u"사용자 3"_s, u"사용자 4"_s, u"사용자 5"_s};
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    // The company has no EXT yet, so of the six names only the first, the standard set, is left.
    EXPECT_EQ(manager.core.siteData.FillShapeCodeSetNames(all), QStringList{u"KS 표준"_s});
    ASSERT_TRUE(admin_->Agent()
                    .SendTable(Table::Company, TableOperation::Update,
                               {{u"ID"_s, company_}, {u"NAME"_s, u"C1"_s}, {u"USR_NUM"_s, 5}, {u"EXT"_s, 1}})
                    .IsOk());
    // The company's data is already held by the workstation, so the new EXT takes effect here only
    // after a reload.
    ASSERT_TRUE(manager.core.siteData.ReloadUserData());
    EXPECT_EQ(manager.core.siteData.FillShapeCodeSetNames(all), all);
    manager.core.siteData.workMode = kLocalWorkMode;
    EXPECT_EQ(manager.core.siteData.FillShapeCodeSetNames(all), all) << "working alone, as always";
}

TEST_P(Firm, TheDrawingTreesMenuMakesRenamesAndDeletesFoldersOnTheServerAndHere)
{
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    ServerSiteCatalog sites(manager.core);
    ASSERT_EQ(sites.AddSite({.name = u"S2"_s, .classDepth = 1, .barStandard = 0, .shapeCodeSet = 0}),
              QString());
    // The site must be open before GetCurrentSite() is used, and the tree built below shows this
    // site.
    ASSERT_EQ(sites.OpenSite(u"S2"_s), QString());
    SiteRow& site = *manager.core.siteData.GetCurrentSite();
    CWsDwgTreeCtrl tree(manager.core.siteData, manager.core.project);
    tree.Reset();
    test::Show(tree);
    QTreeWidgetItem* siteItem = tree.topLevelItem(0);
    ASSERT_TRUE(siteItem);

    const std::vector<SiteTreeMenuEntry> menu = tree.GetMenu(siteItem);
    ASSERT_FALSE(menu.empty());
    EXPECT_FALSE(EntryOf(menu, SiteTreeCommand::DeleteFolder)->enabled) << "the site item is kept";
    EXPECT_FALSE(EntryOf(menu, SiteTreeCommand::RenameFolder)->enabled);
    EXPECT_TRUE(EntryOf(menu, SiteTreeCommand::SubFolders)->enabled);
    // A guest's or subcontractor's menu only opens the local folder.
    manager.core.siteData.user.kind = static_cast<int>(UserKind::Guest);
    for (const SiteTreeMenuEntry& entry : tree.GetMenu(siteItem))
        EXPECT_EQ(entry.enabled, entry.command == SiteTreeCommand::OpenLocalFolder) << entry.text.toStdString();
    manager.core.siteData.user.kind = static_cast<int>(UserKind::Manager);
    {
        // A right click shows it, with the greyed commands.
        QStringList shown;
        test::ModalScript script({[&shown](QWidget& popup) {
            // Text and state are put into one string, so a greyed command shows up as its text
            // with " (off)" behind it.
            for (const QAction* action : popup.actions())
                shown << action->text() + (action->isEnabled() ? u""_s : u" (off)"_s);
            test::CheckLooks(popup, u"site-tree-menu"_s);
            // The pop-up has to be closed by the step, or sendEvent below would not return.
            popup.close();
        }});
        // The centre of the item's rectangle makes the click hit the site item. The event needs
        // the point twice, in the viewport's coordinates and in the screen's.
        const QPoint at = tree.visualItemRect(siteItem).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &click);
        EXPECT_TRUE(shown.contains(u"선택폴더 삭제 (off)"_s)) << shown.join(u", "_s).toStdString();
    }

    // The sub-folder window adds a folder: a classification row on the server and a folder here.
    {
        // The window is shown directly and not run modally, so only the name box that Add opens
        // needs a script.
        CSetSubFolderDlg dialog(manager.core.siteData, site, site.GetClassDepthMask());
        test::Show(dialog);
        test::ModalScript name({Enter(u"2공구"_s)});
        test::Click(dialog, "add");
        EXPECT_EQ(dialog.Names(), QStringList{u"2공구"_s});
        test::CheckLooks(dialog, u"sub-folders"_s);
    }
    {
        // The menu's command opens the same window on the item, and the tree shows its folders after.
        test::ModalScript script({[](QWidget& dialog) { test::Click(dialog, "close"); }});
        // The folder was added without the tree knowing of it. Running the command and closing its
        // window refreshes the item, which then has one child.
        tree.RunMenuCommand(SiteTreeCommand::SubFolders, siteItem);
    }
    std::vector<protocol::Row> rows = ClassRows(site.id);
    ASSERT_EQ(rows.size(), 1u);
    const QString code = RowText(rows[0], u"CODE");
    // The first folder of a site of depth 1 gets the code 11.
    EXPECT_EQ(code, u"11"_s);
    const QString local = manager.core.siteData.GetItemFolderPath(site, code);
    EXPECT_TRUE(QFileInfo(local).isDir()) << local.toStdString();
    // The server's folder bears the same name as the local one, directly under the company's and
    // the site's IDs.
    EXPECT_TRUE(
        QFileInfo(FolderPath(u"files/%1/%2/%3"_s.arg(company_).arg(site.id).arg(QFileInfo(local).fileName())))
            .isDir());
    ASSERT_EQ(siteItem->childCount(), 1);
    EXPECT_EQ(siteItem->child(0)->text(0), u"2공구"_s);

    // A sibling's name in other letter case is refused with message 3.
    ASSERT_TRUE(std::holds_alternative<QString>(
        manager.core.siteData.AddFolder(site, site.GetClassDepthMask(), u"A동"_s)));
    // AddFolder went past the tree, so its item has to be filled again before the second folder
    // appears.
    tree.Refill(siteItem);
    ASSERT_EQ(siteItem->childCount(), 2);
    QTreeWidgetItem* folder = siteItem->child(0);
    EXPECT_TRUE(EntryOf(tree.GetMenu(folder), SiteTreeCommand::RenameFolder)->enabled);
    {
        // The first step enters "a동", which clashes with "A동". The second cancels the box that
        // follows the refusal, so the command ends without a rename.
        test::ModalScript script({Enter(u"a동"_s), [](QWidget& box) { test::Click(box, "cancel"); }});
        tree.RunMenuCommand(SiteTreeCommand::RenameFolder, folder);
    }
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::DuplicateItem));
    EXPECT_EQ(folder->text(0), u"2공구"_s);

    // While the server holds a drawing under the folder, message 78 says so and nothing is asked.
    const qint64 drawing =
        Insert(admin_->Agent(), Table::Dwg,
               {{u"SITE_ID"_s, site.id}, {u"CLASS_1"_s, code}, {u"FILE_NAME"_s, u"a.dxf"_s}});
    const qsizetype shown = prompts.Texts().size();
    tree.RunMenuCommand(SiteTreeCommand::DeleteFolder, folder);
    // One text only: the refusal. Rows, local folder and tree item stay, so the same item is used
    // again once the drawing is gone.
    ASSERT_EQ(prompts.Texts().size(), shown + 1);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotDeleteWithItems));
    EXPECT_EQ(ClassRows(site.id).size(), 2u);
    EXPECT_TRUE(QFileInfo(local).isDir());
    ASSERT_TRUE(admin_->Agent().SendTable(Table::Dwg, TableOperation::Delete, {{u"ID"_s, drawing}}).IsOk());

    // Deleted after Yes: the row, the server's folder and the local one are gone.
    prompts.WillAnswer(Answer::Yes);
    tree.RunMenuCommand(SiteTreeCommand::DeleteFolder, folder);
    rows = ClassRows(site.id);
    ASSERT_EQ(rows.size(), 1u);
    // One row is left of two, and this makes sure that it is the other folder's and not the
    // deleted one's.
    EXPECT_NE(RowText(rows[0], u"CODE"), code);
    EXPECT_FALSE(QFileInfo::exists(local));

    // A reduced user with the third permission finds his site's stage lists under the site item.
    WorkerRow& user = manager.core.siteData.user;
    user.kind = static_cast<int>(UserKind::Guest);
    // Both strings with 1 in the third place give the request list and the two totals. "011" adds
    // the two lists before them and "101" the receipt list, while "10" has no third place and
    // gives nothing.
    for (const auto& [permission, expected] : std::vector<std::pair<QString, QStringList>>{
             {u"011"_s,
              {u"[검토완료] 리스트"_s, u"[검수확인] 리스트"_s, u"[가공요청] 리스트"_s,
               u"총물량 집계 (일자별)"_s, u"총물량 집계 (부재별)"_s}},
             {u"101"_s,
              {u"[가공요청] 리스트"_s, u"[입고확정] 리스트"_s, u"총물량 집계 (일자별)"_s,
               u"총물량 집계 (부재별)"_s}},
             {u"10"_s, {}},
         }) {
        user.permission = permission;
        // The lists depend on the permission, so the tree is built anew each time, and the site
        // item is fetched again from the top level instead of through siteItem.
        tree.Reset();
        tree.Refill(tree.topLevelItem(0));
        QStringList shown;
        for (const QTreeWidgetItem* item : tree.StatusItems())
            shown << item->text(0);
        EXPECT_EQ(shown, expected) << permission.toStdString();
    }
    user.kind = 2;

    // Working alone there is no menu, and a right click shows no pop-up.
    manager.core.siteData.workMode = kLocalWorkMode;
    EXPECT_TRUE(tree.GetMenu(tree.topLevelItem(0)).empty());
    {
        // No steps, because no window may open here.
        test::ModalScript noWindow;
        const QPoint at = tree.visualItemRect(tree.topLevelItem(0)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &click);
        // Gives a pop-up that opens through the event loop time to appear; without the wait the
        // check could pass too early.
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // The server mode is put back before the tree and the workstation are destroyed.
    manager.core.siteData.workMode = test::kServerWorkMode;
}

// Runs each of the Firm tests once per server database, with the database's name in the test's
// name. The empty first argument means that the suite gets no prefix.
INSTANTIATE_TEST_SUITE_P(, Firm, test::kBothServerDatabases, test::ServerDatabaseName);

} // namespace
} // namespace kestrane
