/*
 * Takes buildings and floors out of a local site and back in through zip archives and database
 * files, and checks the site's info file. Each test queues its file choice and answer in the
 * scripted prompts before it calls the core, because the call asks for them while it runs. Refused
 * imports are judged by comparing the bytes of the database file before and after. Successful ones
 * are judged by the values read back into the open objects.
 */
#include "base/messages.h"
#include "local_site_core.h"
#include "model/model_file.h"
#include "platform/archive/zip_archive.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// A new fixture is made for each test, so every test starts with a fresh site, building and
// temporary home.
class ExchangeTest : public ::testing::Test, public test::LocalSiteCore {
protected:
    ExchangeTest() : LocalSiteCore(RunMode::StandAlone) {}

    QString Scratch(const QString& name) const { return home.filePath(name); }
};

TEST_F(ExchangeTest, ABuildingExportedAsZipComesBackWhole)
{
    ASSERT_NE(building, nullptr);
    building->settings.floorTable[1].storeyHeight = 4500;
    ASSERT_TRUE(building->Save().IsOk());
    const QString zip = Scratch(u"101.zip"_s);
    prompts.WillChoose(zip);
    prompts.WillAnswer(Answer::No);
    ASSERT_TRUE(core.ExportBuildingZip(nullptr));
    EXPECT_EQ(*ListZipEntries(zip), (QStringList{u"Building.dbf"_s, u"Building.info"_s}));
    EXPECT_FALSE(QFileInfo::exists(building->GetFolder() + u"/Building.info"_s)) << "only for the export";

    // Saved with another height after the export, so that the 4500 read later can only come from
    // the archive.
    building->settings.floorTable[1].storeyHeight = 3000;
    ASSERT_TRUE(building->Save().IsOk());
    prompts.WillChoose(zip);
    prompts.WillAnswer(Answer::Yes);
    ASSERT_TRUE(core.ImportBuildingZip(nullptr));
    EXPECT_EQ(building->GetStoreyHeight(1), 4500);
    // The exported archive carries Building.info, and the question about the building code does
    // not come up.
    EXPECT_EQ(prompts.Texts().filter(u"빌딩코드"_s).size(), 0) << "the same building asks only to update";
    EXPECT_EQ(prompts.Texts().last(), u"Ok Done."_s);
}

TEST_F(ExchangeTest, AnArchiveGivesOnlyItsKnownEntriesAndOnlyIntoTheImportFolder)
{
    ASSERT_NE(building, nullptr);
    const QString dbf = Scratch(u"Building.dbf"_s);
    // The database is this building's own, but the archive made from it has no Building.info, and
    // here the question about the code is asked.
    ASSERT_TRUE(QFile::copy(building->GetDbfPath(), dbf));
    const QString stray = Scratch(u"notes.txt"_s);
    ASSERT_TRUE(WriteFileSafely(stray, "left alone"));
    const QString zip = Scratch(u"other.zip"_s);
    ASSERT_TRUE(WriteZip(zip, {{u"Building.dbf"_s, dbf}, {u"notes.txt"_s, stray}}));

    prompts.WillChoose(zip);
    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(core.ImportBuildingZip(nullptr)) << "a building of another code is confirmed first";
    EXPECT_TRUE(prompts.Texts().last().contains(u"빌딩코드"_s));

    const QString empty = Scratch(u"empty.zip"_s);
    // An archive without Building.dbf has nothing to import, so even the answer Yes must leave the
    // building's file as it was.
    ASSERT_TRUE(WriteZip(empty, {{u"notes.txt"_s, stray}}));
    prompts.WillChoose(empty);
    prompts.WillAnswer(Answer::Yes);
    const QByteArray before = *ReadWholeFile(building->GetDbfPath());
    EXPECT_FALSE(core.ImportBuildingZip(nullptr));
    EXPECT_EQ(*ReadWholeFile(building->GetDbfPath()), before);
}

TEST_F(ExchangeTest, ImportingAFloorFileChecksItBeforeItTakesThePlace)
{
    ASSERT_NE(building, nullptr);
    FloorObject* floor = building->GetCurrentFloor();
    ASSERT_NE(floor, nullptr);
    floor->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{}));
    ASSERT_TRUE(floor->Save().IsOk());
    const QByteArray good = *ReadWholeFile(floor->GetDbfPath());

    const QString damaged = Scratch(u"damaged.dbf"_s);
    // Cutting three bytes off the end leaves a file that starts well but cannot be read whole.
    ASSERT_TRUE(WriteFileSafely(damaged, good.left(good.size() - 3)));
    prompts.WillChoose(damaged);
    EXPECT_FALSE(core.ImportFloorDb(nullptr));
    EXPECT_EQ(*ReadWholeFile(floor->GetDbfPath()), good);
    EXPECT_EQ(floor->GetMemberCount(), 1);
    EXPECT_NE(prompts.Texts().last(), u"Ok Done."_s);

    // Stands apart from the building's own floor 1: it is saved to a scratch file, so the import
    // has a sound file with two members instead of one.
    FloorObject other(building, 1);
    other.AddMember(std::make_unique<QoTestMember>(u"C7"_s, UcPoint{}));
    other.AddMember(std::make_unique<QoTestMember>(u"C8"_s, UcPoint{}));
    const QString copy = Scratch(u"copy.dbf"_s);
    ASSERT_TRUE(other.SaveTo(copy).IsOk());
    prompts.WillChoose(copy);
    ASSERT_TRUE(core.ImportFloorDb(nullptr));
    // The pointer was taken before the import, so the import has to reload this object and not put
    // another in its place.
    EXPECT_EQ(floor->GetMemberCount(), 2);
    EXPECT_EQ(*ReadWholeFile(floor->GetDbfPath() + kBackupSuffix.toString()), good) << "the old file is kept";
    EXPECT_EQ(prompts.Texts().last(), u"Ok Done."_s);
}

TEST_F(ExchangeTest, ReplacingTheBuildingFileRefusesOneOfANewerVersion)
{
    ASSERT_NE(building, nullptr);
    UcTypedBuffer newer;
    // The leading 99 is taken as the file's version, and the import stops there with its own
    // message.
    newer.Write(99, u"x"_s, 0);
    const QString path = Scratch(u"Building.dbf"_s);
    ASSERT_TRUE(WriteFileSafely(path, newer.Serialize()));
    const QByteArray before = *ReadWholeFile(building->GetDbfPath());

    prompts.WillChoose(path);
    EXPECT_FALSE(core.ImportBuildingDb(nullptr));
    EXPECT_EQ(prompts.Texts().last(), GetMessageText(Message::DatabaseOfNewerVersion));
    EXPECT_EQ(*ReadWholeFile(building->GetDbfPath()), before);

    // Choosing the file that would be replaced is refused, as source and target are the same.
    prompts.WillChoose(building->GetDbfPath());
    EXPECT_FALSE(core.ImportBuildingDb(nullptr)) << "its own file changes nothing";
}

TEST_F(ExchangeTest, TheInfoFileKeepsTheSiteValuesBetweenRuns)
{
    SiteRow* site = core.siteData.GetCurrentSite();
    ASSERT_NE(site, nullptr);
    site->shapeCode = 3;
    site->classHead = 2;
    core.buildingOption = 5;
    const QString info = core.siteData.GetSiteFolder(*site) + u"/Kestrane.info"_s;
    ASSERT_TRUE(core.WriteSiteInfo(site, 100));
    // The first line is shapeCode and the fourth classHead; both are read back from here below.
    EXPECT_EQ(*ReadWholeFile(info), QByteArray("3\r\nTvo\r\n0\r\n2\r\n"));
    const auto written = QFileInfo(info).lastModified();
    ASSERT_TRUE(core.WriteSiteInfo(site, 0));
    EXPECT_EQ(QFileInfo(info).lastModified(), written) << "the same shape set leaves the file";

    // Both values are changed in memory first, so that 3 and 2 must come from the file.
    site->shapeCode = 0;
    site->classHead = 1;
    EXPECT_TRUE(core.ReadSiteInfo(site));
    EXPECT_EQ(site->shapeCode, 3);
    EXPECT_EQ(site->classHead, 2);
    EXPECT_FALSE(core.ReadProjectInfo()) << "four lines hold no project values";
    // The 5 set at the start was not written to the four lines, and the option is back at 0
    // instead of keeping a stale value.
    EXPECT_EQ(core.buildingOption, 0);
    EXPECT_EQ(core.ReadInfoShapeCode(core.siteData.GetSiteFolder(*site)), 3);
    // The home folder itself holds no info file, which gives -1 and not a shape code.
    EXPECT_EQ(core.ReadInfoShapeCode(home.path()), -1);
}

} // namespace
} // namespace kestrane
