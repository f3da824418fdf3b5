/*
 * Runs whole sessions against real files: log in, open a site, create or choose a building, choose
 * a floor, save, and look at both the objects and the disk. Each core works over a temporary home,
 * and a restart is played by building a second core over the same home. Opening a site again makes
 * the project read its buildings anew, which is how several tests prove that a change reached the
 * files. Notices land in the fixture's ScriptedPrompts, so their number and wording can be
 * checked.
 */
#include "base/messages.h"
#include "core/app_core.h"
#include "model/member_kinds.h"
#include "platform/safe_file.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/environment_paths.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A core in local mode over a home of its own.
class LocalCore {
public:
    // The settings folder has to be set before PrepareSettings, which works on the settings of
    // that folder. The work folder is set here only while the home has no settings file; once
    // there is one, the folder that PrepareSettings left in force stands. That lets a second
    // LocalCore over the same home act as a restart.
    explicit LocalCore(const QTemporaryDir& home) : core(RunMode::StandAlone, kLocalServerIndex)
    {
        core.SetSettingsFolder(home.filePath(u"config"_s));
        core.PrepareSettings();
        if (!QFileInfo::exists(core.GetSettingsFilePath()))
            core.siteData.settings.workFolder = home.filePath(u"Kestrane"_s);
    }

    CAppCore core;
};

BuildingRecord MakeRecord(const QString& name, int basements, int floors)
{
    BuildingRecord record;
    // Index 3 holds the building's own name; the other level names keep their defaults.
    record.levelNames[3] = name;
    record.schedule.SetCounts(basements, floors, 0);
    return record;
}

// Tests build their cores in the test body, so a core is gone before the fixture removes its home
// folder.
class SessionTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    ScriptedPrompts prompts;
    TestMemberKind kind;
};

/// Logs in, opens a new site S and chooses the first floor of its new building 101동; null on failure.
FloorObject* OpenFloorOfNewBuilding(CAppCore& core)
{
    // The steps depend on each other and stop at the first that fails: a building needs an open
    // site, and a floor needs a chosen building.
    if (!core.LoginLocal() || !core.OpenSite(core.siteData.AddLocalSite({.name = u"S"_s})))
        return nullptr;
    BuildingObject* building = core.CreateBuilding(MakeRecord(u"101동"_s, 0, 1));
    if (!building || !core.SelectBuilding(building) || !core.SelectFloor(1))
        return nullptr;
    return building->GetCurrentFloor();
}

TEST_F(SessionTest, ASiteMadeInAnEmptyHomeReopensAtTheChosenFloor)
{
    {
        // The inner scope destroys this core before the next one starts, so the second half can
        // only see what was written under home.
        LocalCore local(home);
        CAppCore& core = local.core;
        ASSERT_TRUE(core.LoginLocal());
        EXPECT_TRUE(core.siteData.GetSites().empty());

        SiteRow* site = core.siteData.AddLocalSite({.name = u"현장A"_s, .classHead = 4, .rebarCode = 0});
        ASSERT_NE(site, nullptr);
        ASSERT_TRUE(core.OpenSite(site));
        BuildingObject* building = core.CreateBuilding(MakeRecord(u"101동"_s, 1, 3));
        ASSERT_NE(building, nullptr);
        EXPECT_TRUE(QFileInfo::exists(building->GetDbfPath()));
        EXPECT_EQ(building->GetName(), u"101동"_s);
        // One basement and three floors give five names, from the bottom up: BFF, then B1F, then
        // 1F to 3F.
        EXPECT_EQ(building->GetFloorNames(false),
                  (QStringList{u"BFF"_s, u"B1F"_s, u"1F"_s, u"2F"_s, u"3F"_s}));
        ASSERT_TRUE(core.SelectBuilding(building));
        ASSERT_TRUE(core.SelectFloor(2));
        FloorObject* floor = building->GetCurrentFloor();
        ASSERT_NE(floor, nullptr);
        floor->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{}));
        ASSERT_TRUE(floor->Save().IsOk());
        // A floor's file lies in a folder that bears the floor's name, inside the building's
        // folder.
        EXPECT_TRUE(QFileInfo::exists(building->GetFolder() + u"/2F/Floor.dbf"_s));
    }

    LocalCore restarted(home);
    CAppCore& core = restarted.core;
    // Login alone has to bring back the site, the building, floor 2 and its member; nothing is
    // opened or chosen by hand from here on.
    ASSERT_TRUE(core.LoginLocal());
    const SiteRow* site = core.siteData.GetCurrentSite();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->name, u"현장A"_s);
    EXPECT_EQ(site->classHead, 4);
    BuildingObject* building = core.project.GetCurrentBuilding();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetName(), u"101동"_s);
    EXPECT_EQ(building->GetCurrentFloorNo(), 2);
    ASSERT_NE(building->GetCurrentFloor(), nullptr);
    EXPECT_EQ(building->GetCurrentFloor()->GetMemberCount(), 1);
    EXPECT_TRUE(prompts.Messages().empty()) << prompts.Texts().join(u'\n').toStdString();
}

TEST_F(SessionTest, TheDrawingOptionsStoredBeforeAreInForceAfterTheNextLogin)
{
    // This object is never installed, so its option can reach the core below only through the file
    // that Save writes.
    DrawingEnvironment stored;
    stored.SetBool(DrawingOption::ScheduleMemberAttribute, true);
    ASSERT_TRUE(stored.Save());
    LocalCore local(home);
    ASSERT_TRUE(local.core.LoginLocal());
    EXPECT_TRUE(local.core.GetDrawingEnvironment()->GetBool(DrawingOption::ScheduleMemberAttribute));
    // Left in place, the file would carry the option into later tests.
    QFile::remove(GetConfigPath(kEnvironmentFileName));
}

TEST_F(SessionTest, ARememberedBuildingTheSiteLacksGivesWayToItsFirst)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    SiteRow* site = core.siteData.AddLocalSite({.name = u"현장B"_s, .classHead = 4, .rebarCode = 0});
    ASSERT_TRUE(core.OpenSite(site));
    ASSERT_NE(core.CreateBuilding(MakeRecord(u"101동"_s, 0, 2)), nullptr);
    core.project.SetCurrentBuilding(nullptr);
    // No building of this site has this path and number. Opening the site must then fall back to
    // its first building and replace the remembered path with that building's own, or the stale
    // one would be looked for again.
    core.siteData.settings.lastClassPath = u"1119"_s;
    core.siteData.settings.lastClassNumber = 2;

    ASSERT_TRUE(core.OpenSite(site));
    ASSERT_NE(core.project.GetCurrentBuilding(), nullptr);
    EXPECT_EQ(core.project.GetCurrentBuilding()->GetName(), u"101동"_s);
    EXPECT_EQ(core.siteData.settings.lastClassPath, core.project.GetCurrentBuilding()->GetClassPath());
}

TEST_F(SessionTest, ASiteWhoseShapeCatalogueCannotBeReadOpensAndSaysSo)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    constexpr int kUnshippedSet = 1;
    SiteRow* site = core.siteData.AddLocalSite({.name = u"현장C"_s, .classHead = 4, .rebarCode = 0});
    // Set before OpenSite, since opening the site is what reads the shape catalogue. The failure
    // costs one message but does not keep the site from becoming the current one.
    site->shapeCode = kUnshippedSet;
    EXPECT_TRUE(core.OpenSite(site));
    EXPECT_EQ(core.siteData.GetCurrentSite(), site);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"Faile to read file - LkShapeLk.rsu\n"_s);
}

TEST_F(SessionTest, BuildingsAreFoundInTheirLevelFoldersAndOthersAreNamed)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    SiteRow* site = core.siteData.AddLocalSite({.name = u"S"_s, .classHead = 1});
    ASSERT_TRUE(core.OpenSite(site));
    ASSERT_NE(core.CreateBuilding(MakeRecord(u"101동"_s, 0, 2)), nullptr);
    const QString good = core.project.GetBuilding(0)->GetDbfPath();
    const QString siteFolder = core.siteData.GetSiteFolder(*site);
    // Each level folder is named by its number in brackets and then its name. In the second path
    // the third level is plain APT without a number, so the search cannot place what lies beneath
    // it.
    const QString tower = siteFolder + u"/[1]A블럭/[1]1공구/[2]Office/[12]Tower/Building.dbf"_s;
    const QString stray = siteFolder + u"/[1]A블럭/[1]1공구/APT/[3]103동/Building.dbf"_s;
    for (const QString& copy : {tower, stray}) {
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // Both copies hold the same readable file, so only the folders they lie in can make one
        // accepted and the other refused.
        ASSERT_TRUE(QFile::copy(good, copy));
    }

    ASSERT_TRUE(core.OpenSite(site));
    // The building created above and Tower; the stray copy does not count.
    ASSERT_EQ(core.project.GetBuildingCount(), 2);
    // The copied file was written for 101동, so a building that answers to Tower must have its name
    // from the folder.
    BuildingObject* found = core.project.FindBuildingByName(u"Tower"_s);
    ASSERT_NE(found, nullptr);
    // The path has one character for each level, counted up from '0'. Class head 1 and folders 1,
    // 1 and 2 give "1112"; number 12 goes past the digits and becomes '0' + 12, which is '<'. Code
    // that reads a path has to subtract '0' and not expect a digit.
    EXPECT_EQ(found->GetClassPath(), u"1112"_s + QChar(u'0' + 12));
    // The name of a level is learned from the folder too: number 2 on level 3 is now Office.
    EXPECT_EQ(site->GetLevelName(3, 2), u"Office"_s);
    ASSERT_EQ(prompts.Messages().size(), 1u) << "the folder without its number is named once";
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"APT"_s));
}

TEST_F(SessionTest, RenamingABuildingMovesItsWholeFolder)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    ASSERT_TRUE(core.OpenSite(core.siteData.AddLocalSite({.name = u"S"_s, .classHead = 4})));
    BuildingObject* building = core.CreateBuilding(MakeRecord(u"101동"_s, 0, 2));
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(core.SelectBuilding(building));
    ASSERT_TRUE(core.SelectFloor(1));
    building->GetCurrentFloor()->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{}));
    ASSERT_TRUE(building->SaveCurrentFloor().IsOk());
    // A settings file with arbitrary content, there to show that the move takes along more than
    // the building and floor files.
    ASSERT_TRUE(WriteFileSafely(building->GetCfgFilePath(u"GirderPage"_s), "state"));
    const QString oldFolder = building->GetFolder();

    BuildingRecord record;
    // Fills the record from the building first, so that the new name is the only difference when
    // it is applied.
    record.TakeFrom(*building);
    record.levelNames[3] = u"102동"_s;
    ASSERT_TRUE(core.ApplyBuildingRecord(record).IsOk());

    EXPECT_EQ(building->GetName(), u"102동"_s);
    // The old folder must be gone: a copy left behind would be found as a second building when the
    // site is next opened.
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    EXPECT_TRUE(QFileInfo::exists(building->GetDbfPath()));
    EXPECT_TRUE(QFileInfo::exists(building->GetCfgFilePath(u"GirderPage"_s))) << "settings go with it";
    EXPECT_TRUE(QFileInfo::exists(building->GetFloorFilePath(1)));

    // The checks above ask the building in memory; opening the site again reads the folders and
    // shows that the new name holds on disk.
    ASSERT_TRUE(core.OpenSite(core.siteData.GetCurrentSite()));
    ASSERT_NE(core.project.FindBuildingByName(u"102동"_s), nullptr);
}

TEST_F(SessionTest, RenamingAFloorMovesItsFolderAndBadNamesKeepTheDefault)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    ASSERT_TRUE(core.OpenSite(core.siteData.AddLocalSite({.name = u"S"_s})));
    BuildingObject* building = core.CreateBuilding(MakeRecord(u"101동"_s, 0, 2));
    ASSERT_TRUE(building && core.SelectBuilding(building) && core.SelectFloor(1));
    building->GetCurrentFloor()->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{}));
    ASSERT_TRUE(building->SaveCurrentFloor().IsOk());

    BuildingRecord record;
    record.TakeFrom(*building);
    // The search compares the floor number of each row, not its position, so basement rows ahead
    // of it do not matter.
    const auto first = std::ranges::find(record.schedule.floors, 1, &BuildingFloorRow::floor);
    first->name = u"로비"_s;
    ASSERT_TRUE(core.ApplyBuildingRecord(record).IsOk());
    EXPECT_EQ(QFileInfo(building->GetFloorFilePath(1)).dir().dirName(), u"로비"_s);
    // A second object for floor 1 starts empty and loads from disk, so its member count comes from
    // the moved file and not from the floor in memory.
    FloorObject moved(building, 1);
    ASSERT_TRUE(moved.Load().IsOk()) << "the floor's file went with its name";
    EXPECT_EQ(moved.GetMemberCount(), 1);

    const auto second = std::ranges::find(record.schedule.floors, 2, &BuildingFloorRow::floor);
    // Two names that must be turned down in one go. Floor 2 asks for a path that would leave the
    // building's folder and gets 2F; floor 1 asks for 2F, which floor 2 holds, and gets 1F. The
    // call still succeeds, so a bad floor name does not block the rest of the record.
    second->name = u"../../up"_s;
    first->name = u"2F"_s;
    ASSERT_TRUE(core.ApplyBuildingRecord(record).IsOk());
    EXPECT_EQ(QFileInfo(building->GetFloorFilePath(2)).dir().dirName(), u"2F"_s)
        << "a name that is no folder";
    EXPECT_EQ(QFileInfo(building->GetFloorFilePath(1)).dir().dirName(), u"1F"_s)
        << "a name another floor has";
    // Whatever name was asked for, the file must stay below the building's own folder.
    EXPECT_TRUE(
        QFileInfo(building->GetFloorFilePath(1)).absoluteFilePath().startsWith(building->GetFolder()));
}

TEST_F(SessionTest, NamesThatCannotBeFoldersAreRefused)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    // One example for each reason: a step upwards, a separator, the parent folder itself, an empty
    // name, a leading space and a colon. Each must give no row and fill in the reason, because the
    // name becomes a folder on disk.
    for (const QString& bad : {u"../up"_s, u"a/b"_s, u".."_s, u""_s, u" lead"_s, u"a:b"_s}) {
        QString why;
        EXPECT_EQ(core.siteData.AddLocalSite({.name = bad}, &why), nullptr) << bad.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    ASSERT_TRUE(core.OpenSite(core.siteData.AddLocalSite({.name = u"S"_s})));
    QString why;
    // Building names become folders too and follow the same rule; a refused one must leave the
    // project without a new building.
    EXPECT_EQ(core.CreateBuilding(MakeRecord(u"../../x"_s, 0, 1), &why), nullptr);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(core.project.GetBuildingCount(), 0);
}

TEST_F(SessionTest, ADamagedBuildingFileIsNeitherOpenedNorWrittenOver)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    SiteRow* site = core.siteData.AddLocalSite({.name = u"S"_s});
    ASSERT_TRUE(core.OpenSite(site));
    BuildingObject* building = core.CreateBuilding(MakeRecord(u"101동"_s, 0, 1));
    ASSERT_NE(building, nullptr);
    const QString path = building->GetDbfPath();
    // Keeps the first 40 bytes, so the file is still found but no longer reads as a whole.
    const QByteArray damaged = ReadWholeFile(path)->left(40);
    ASSERT_TRUE(WriteFileSafely(path, damaged));

    ASSERT_TRUE(core.OpenSite(site));
    EXPECT_EQ(core.project.GetBuildingCount(), 0) << "a file that does not read makes no building";
    // The bytes must be exactly the damaged ones: saving a fresh building over them would destroy
    // what might still be recovered.
    EXPECT_EQ(*ReadWholeFile(path), damaged);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(GetMessageText(Message::FileReadFailed)));
}

TEST_F(SessionTest, AFailedSaveIsToldOnceAndNamesWhatWasLeftOut)
{
    LocalCore local(home);
    FloorObject* floor = OpenFloorOfNewBuilding(local.core);
    ASSERT_NE(floor, nullptr);
    BuildingObject* building = local.core.project.GetCurrentBuilding();
    auto* member =
        static_cast<QoTestMember*>(floor->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{})));
    // The object attached to C1 is told not to refresh, which makes it the one that the save
    // leaves out.
    static_cast<RbTestObject*>(floor->AddRbObjectFor(member))->refreshes = false;

    // Leaving an object out still counts as a save and returns true, with a notice; only the
    // failed write further down returns false.
    EXPECT_TRUE(floor->SaveWithNotice());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().back().text.contains(u"C1"_s))
        << "the object whose type has gone is named";

    // A folder in the file's place makes every write fail.
    ASSERT_TRUE(QFile::remove(building->GetDbfPath()));
    // The file had to be removed first, as mkpath cannot make a folder where a file stands.
    ASSERT_TRUE(QDir().mkpath(building->GetDbfPath()));
    EXPECT_FALSE(building->SaveWithNotice());
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages().back().text.contains(GetMessageText(Message::DatabaseSaveFailed)));
}

TEST_F(SessionTest, ChoosingABuildingNamesTheMembersItsFloorCouldNotRead)
{
    // A kind that exists only for the first half of the test. Its members are written while it is
    // registered and read after it is gone.
    constexpr auto kGoneKind = static_cast<MemberKind>(51);
    RegisterMemberKind({kGoneKind, [] { return std::make_unique<QoTestMember>(false); },
                        [] { return std::make_unique<RbTestObject>(); }});
    {
        LocalCore local(home);
        FloorObject* floor = OpenFloorOfNewBuilding(local.core);
        ASSERT_NE(floor, nullptr);
        floor->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{}));
        auto gone = std::make_unique<QoTestMember>(u"X9"_s, UcPoint{});
        // The kind is set before the floor takes the member over, because the move leaves this
        // pointer empty.
        gone->SetKindColor(kGoneKind, 1);
        floor->AddMember(std::move(gone));
        ASSERT_TRUE(floor->Save().IsOk());
    }
    // Has to come after the save and before the restart: the save needs the kind, and the load
    // must not find it.
    UnregisterMemberKind(kGoneKind);
    // With nothing reported so far, the single message checked at the end must come from reading.
    ASSERT_TRUE(prompts.Messages().empty()) << prompts.Texts().join(u'\n').toStdString();

    // Logging in again chooses the building, which reads its floor.
    LocalCore restarted(home);
    CAppCore& core = restarted.core;
    ASSERT_TRUE(core.LoginLocal());
    ASSERT_NE(core.project.GetCurrentBuilding(), nullptr);
    ASSERT_NE(core.project.GetCurrentBuilding()->GetCurrentFloor(), nullptr);
    // Two members were saved and C1 alone comes back; an unknown kind costs its own member and not
    // the floor.
    EXPECT_EQ(core.project.GetCurrentBuilding()->GetCurrentFloor()->GetMemberCount(), 1);
    ASSERT_EQ(prompts.Messages().size(), 1u) << "the member left out is told once";
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"X9"_s)) << prompts.Texts().join(u'\n').toStdString();
}

TEST_F(SessionTest, DeletingABuildingRemovesOnlyItsFolder)
{
    LocalCore local(home);
    CAppCore& core = local.core;
    ASSERT_TRUE(core.LoginLocal());
    SiteRow* site = core.siteData.AddLocalSite({.name = u"S"_s});
    ASSERT_TRUE(core.OpenSite(site));
    BuildingObject* first = core.CreateBuilding(MakeRecord(u"101동"_s, 0, 1));
    BuildingObject* second = core.CreateBuilding(MakeRecord(u"102동"_s, 0, 1));
    ASSERT_TRUE(first && second);
    const QString kept = second->GetDbfPath();
    // Both paths are taken as strings beforehand, so the checks after the deletion need neither
    // building pointer.
    const QString gone = first->GetFolder();

    ASSERT_TRUE(core.DeleteBuilding(first));
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(core.project.GetBuildingCount(), 1);

    ASSERT_TRUE(core.siteData.DeleteLocalSite(site));
    // Deleting the site takes the remaining building with it, but the work folder above, which can
    // hold other sites, has to stay.
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_TRUE(QFileInfo::exists(core.siteData.settings.workFolder));
}

} // namespace
} // namespace kestrane
