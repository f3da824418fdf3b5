/*
 * Works the site and building catalogs of local mode on a core that logs in without a server. The
 * catalogs answer with a text that is empty on success and says what went wrong otherwise, so most
 * steps check for emptiness. Sites are added and opened before buildings are made in them. The
 * last test starts a second core on the same home to see what it makes of a file damaged in
 * between.
 */
#include "app/local_catalogs.h"
#include "core/app_core.h"
#include "support/home/fresh_home.h"
#include "support/prompts/scripted_prompts.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// A core in local mode, logged in, on the test's home.
struct LocalCore {
    // The global pointer and the work mode are set before the login. The destructor clears the
    // pointer, so two of these must not live at once: the end of one would take the core from the
    // other.
    LocalCore() : core(RunMode::StandAlone, kLocalServerIndex)
    {
        theCore = &core;
        core.siteData.workMode = kLocalWorkMode;
        core.LoginLocal();
    }
    ~LocalCore() { theCore = nullptr; }
    // Declared before the core, so the folders are there when the core is built and go after it.
    test::FreshProgramFolders folders;
    CAppCore core;
};

// The building's name sits at the fourth level. The schedule has no basements and two floors.
BuildingRecord Building(const QString& name)
{
    BuildingRecord record;
    record.levelNames[3] = name;
    record.schedule.SetCounts(0, 2, 0);
    return record;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(LocalCatalogs, SitesAndBuildingsAreMadeListedAndDeleted)
{
    LocalCore local;
    LocalSiteCatalog sites(local.core);
    EXPECT_TRUE(sites.AddSite({u"현장"_s, 4, 0, 0}).isEmpty());
    EXPECT_FALSE(sites.AddSite({u"현장"_s, 4, 0, 0}).isEmpty()) << "a site of that name exists";
    ASSERT_EQ(sites.ListSites().size(), 1u);
    EXPECT_TRUE(sites.OpenSite(u"현장"_s).isEmpty());
    EXPECT_EQ(sites.CurrentSite(), u"현장"_s);

    LocalBuildingCatalog buildings(local.core);
    EXPECT_TRUE(buildings.AddBuilding(Building(u"101동"_s)).isEmpty());
    EXPECT_TRUE(buildings.AddBuilding(Building(u"102동"_s)).isEmpty());
    EXPECT_EQ(buildings.CurrentBuilding(), u"102동"_s);
    // The names in use leave out the building asked about, so it does not clash with itself when
    // edited.
    EXPECT_EQ(buildings.GetChoices(u"101동"_s).takenNames, QStringList{u"102동"_s});
    EXPECT_TRUE(buildings.DeleteBuilding(u"102동"_s).isEmpty());
    ASSERT_EQ(buildings.ListBuildings().size(), 1u);
    // Opened for editing, the building keeps its name, which the dialog requires.
    EXPECT_EQ(buildings.GetRecord(u"101동"_s).levelNames[3], u"101동"_s);

    EXPECT_TRUE(sites.DeleteSite(u"현장"_s).isEmpty());
    EXPECT_TRUE(sites.ListSites().empty());
}

TEST(LocalCatalogs, ADepthGivenToASiteSurvivesItsOpening)
{
    LocalCore local;
    LocalSiteCatalog sites(local.core);
    // The second value is the class depth, 4 here, so the 2 and 3 given later can be told from it.
    ASSERT_TRUE(sites.AddSite({u"현장A"_s, 4, 0, 0}).isEmpty());
    ASSERT_TRUE(sites.AddSite({u"현장B"_s, 4, 0, 0}).isEmpty());
    ASSERT_TRUE(sites.OpenSite(u"현장B"_s).isEmpty());
    ASSERT_TRUE(sites.OpenSite(u"현장A"_s).isEmpty());

    EXPECT_TRUE(sites.UpdateSite(u"현장A"_s, {u"현장A"_s, 2, 0, 0}).isEmpty()) << "the open site";
    EXPECT_TRUE(sites.UpdateSite(u"현장B"_s, {u"현장B"_s, 3, 0, 0}).isEmpty()) << "another site";
    // The open site shows its new depth at once; the openings that follow check that neither site
    // falls back to 4.
    EXPECT_EQ(local.core.siteData.GetCurrentSite()->classHead, 2);
    ASSERT_TRUE(sites.OpenSite(u"현장B"_s).isEmpty());
    EXPECT_EQ(local.core.siteData.GetCurrentSite()->classHead, 3);
    ASSERT_TRUE(sites.OpenSite(u"현장A"_s).isEmpty());
    EXPECT_EQ(local.core.siteData.GetCurrentSite()->classHead, 2);
}

TEST(LocalCatalogs, ABuildingWhoseFileIsDamagedIsNamedOnceAndItsFileKept)
{
    QString damaged;
    {
        // The block ends the first core before its file is damaged, so it is no longer there to
        // write the file again. The path is copied out for that reason.
        LocalCore local;
        LocalSiteCatalog sites(local.core);
        ASSERT_TRUE(sites.AddSite({u"현장"_s, 4, 0, 0}).isEmpty());
        ASSERT_TRUE(sites.OpenSite(u"현장"_s).isEmpty());
        LocalBuildingCatalog buildings(local.core);
        ASSERT_TRUE(buildings.AddBuilding(Building(u"101동"_s)).isEmpty());
        ASSERT_TRUE(buildings.AddBuilding(Building(u"102동"_s)).isEmpty());
        damaged = local.core.project.FindBuildingByName(u"101동"_s)->GetDbfPath();
    }
    QFile file(damaged);
    // Opening for writing alone empties the file, so nothing of the building is left in it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a building");
    file.close();

    // In place before the second core starts, so a message shown during its login is counted too.
    ScriptedPrompts prompts;
    LocalCore again;
    LocalBuildingCatalog buildings(again.core);
    EXPECT_FALSE(buildings.OpenBuilding(u"101동"_s));
    // Lets events run for a while, so a second message that arrives late would still be caught by
    // the count.
    QTest::qWait(200);
    ASSERT_EQ(prompts.Messages().size(), 1u) << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompts.Texts()[0].contains(u"101동"_s)) << "the folder is named";
    EXPECT_EQ(buildings.CurrentBuilding(), u"102동"_s);
    EXPECT_EQ(ReadAll(damaged), QByteArray("not a building")) << "never written over unasked";
}

} // namespace
} // namespace kestrane
