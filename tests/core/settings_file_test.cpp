/*
 * Checks the settings file by writing it, reading it back as text and loading it into a core.
 * Where a value has to survive, a second core over the same folder does the reading, so nothing
 * can come from the memory of the first. Other tests write the file by hand, to fix which forms
 * are accepted and which sections are kept. The core writes lines ending in CR LF, while
 * hand-written files may end them with LF alone.
 */
#include "core/app_core.h"
#include "platform/safe_file.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() : core(RunMode::StandAlone, kLocalServerIndex)
    {
        core.SetSettingsFolder(home.path());
    }

    // Returns nothing because ASSERT_TRUE can be used only in a void function.
    void WriteFile(const QString& text) { ASSERT_TRUE(WriteFileSafely(core.GetSettingsFilePath(), text.toUtf8())); }
    // Takes the file's content without testing for it, so a file must have been written before.
    QString ReadFile() const { return QString::fromUtf8(*ReadWholeFile(core.GetSettingsFilePath())); }

    // Declared before the core, so the folder exists when the constructor passes its path on and
    // is removed only after the core is gone.
    QTemporaryDir home;
    CAppCore core;
};

TEST_F(SettingsFileTest, TheUploadRetryIsWrittenOnlyWhenItIsNotTheDefault)
{
    ASSERT_TRUE(core.WriteSettings());
    EXPECT_FALSE(ReadFile().contains(u"SvRetry"_s));
    // Zero is a value in its own right here and must be written; taking it for "not set" would
    // bring the default back at the next start.
    core.siteData.settings.uploadRetrySeconds = 0;
    ASSERT_TRUE(core.WriteSettings());
    EXPECT_TRUE(ReadFile().contains(u"SvRetry=0\r\n"_s));
    CAppCore next(RunMode::StandAlone, kLocalServerIndex);
    next.SetSettingsFolder(home.path());
    ASSERT_TRUE(next.ReadSettings());
    EXPECT_EQ(next.siteData.settings.uploadRetrySeconds, 0);
}

TEST_F(SettingsFileTest, TheMainValuesSurviveAWrite)
{
    SiteSettings& values = core.siteData.settings;
    values.workFolder = home.filePath(u"sites"_s);
    values.lastSite = u"현장A"_s;
    values.lastClassPath = u"11111"_s;
    values.lastClassNumber = 2;
    values.svUpload = kUploadSuspended;
    values.sd60 = 1;
    core.settings.cadKind = CadKind::ZwCad;
    core.SetStandardEnabled(2, true);
    core.settings.functionKey1 = 115;
    ASSERT_TRUE(core.WriteSettings());
    EXPECT_TRUE(ReadFile().contains(u"svUpload=1\r\n"_s)) << "uploads switched off for this run are still on";
    // The bracket is left open on purpose: the text then matches both [DB] and [DB--].
    EXPECT_FALSE(ReadFile().contains(u"[DB"_s));

    CAppCore next(RunMode::StandAlone, kLocalServerIndex);
    next.SetSettingsFolder(home.path());
    ASSERT_TRUE(next.ReadSettings());
    EXPECT_EQ(next.siteData.settings.workFolder, values.workFolder);
    EXPECT_EQ(next.siteData.settings.lastSite, u"현장A"_s);
    EXPECT_EQ(next.siteData.settings.lastClassPath, u"11111"_s);
    EXPECT_EQ(next.siteData.settings.lastClassNumber, 2);
    EXPECT_EQ(next.settings.cadKind, CadKind::ZwCad);
    EXPECT_EQ(next.siteData.settings.sd60, 1);
    EXPECT_TRUE(next.IsStandardEnabled(2));
    // Only standard 2 was switched, so 1 must still be off and 0 still on after the round trip.
    EXPECT_FALSE(next.IsStandardEnabled(1));
    EXPECT_TRUE(next.IsStandardEnabled(0));
    EXPECT_EQ(next.settings.functionKey1, 115);
}

TEST_F(SettingsFileTest, TheOutsideProgramsAreTakenFromTheToolsSectionBesideTheProgram)
{
    // WriteFile below writes into home, so the program folder has to be home as well for the tools
    // section to be found.
    core.SetProgramFolder(home.path());
    EXPECT_EQ(core.ReadToolSettings().dwgConverter, QString()) << "without a file every place is the usual one";
    // The same key stands in two sections and only the one under [Tools] may count. Blanks around
    // a value are cut off, an empty value leaves the usual place in force, and an unknown key is
    // passed over.
    WriteFile(u"[Main]\r\nDwgConverter=/elsewhere\r\n[Tools]\r\nDwgConverter= /opt/conv/run \r\n"
              u"RemoteSupportSha256=ab12\r\nTagConverter=\r\nUnknown=1\r\n"_s);
    const ToolSettings tools = core.ReadToolSettings();
    EXPECT_EQ(tools.dwgConverter, u"/opt/conv/run"_s);
    EXPECT_EQ(tools.remoteSupportSha256, u"ab12"_s);
    EXPECT_EQ(tools.tagConverter, QString());
    EXPECT_EQ(tools.remoteSupport, QString());
}

TEST_F(SettingsFileTest, ReadsTheFormsThatTheRulesAllow)
{
    // LastClass is split at its last comma, so "111,2,7" gives the path "111,2" and the number 7.
    // An empty OstrelLay yields Tvo, and the comment, the line without a key and the unknown key
    // must not stop the reading.
    WriteFile(u"# comment\n[Main]\nnCAD=101\nLastClass=111,2,7\n=orphan\nOstrelLay=\nUnknown=5\n[Qtv]\nqtvUpdate=0\n"_s);
    // A number that differs from the file's, so that the 7 below must have been read.
    core.siteData.settings.lastClassNumber = 9;
    ASSERT_TRUE(core.ReadSettings());
    EXPECT_EQ(core.settings.cadKind, CadKind::GstarCad);
    EXPECT_EQ(core.siteData.settings.lastClassPath, u"111,2"_s);
    EXPECT_EQ(core.siteData.settings.lastClassNumber, 7);
    EXPECT_EQ(core.siteData.settings.ostrelLay, u"Tvo"_s);
    EXPECT_EQ(core.settings.updateSwitch, 0);

    // Without a comma the whole value is the path, and the number keeps the 7 from the reading
    // before.
    WriteFile(u"[Main]\nLastClass=1234\n"_s);
    ASSERT_TRUE(core.ReadSettings());
    EXPECT_EQ(core.siteData.settings.lastClassPath, u"1234"_s);
    EXPECT_EQ(core.siteData.settings.lastClassNumber, 7) << "without a comma the number stays";
}

TEST_F(SettingsFileTest, AServerAddressWrittenByHandIsKept)
{
    WriteFile(u"[Main]\nLocal=/x\n[DB]\nURL=db.example\nPAGE=/agent.php\n"_s);
    ASSERT_TRUE(core.ReadSettings());
    ASSERT_TRUE(core.WriteSettings());
    EXPECT_TRUE(ReadFile().contains(u"[DB]\r\nURL=db.example\r\nPAGE=/agent.php\r\n"_s));

    WriteFile(u"[Main]\nLocal=/x\n[DB--]\nURL=parked.example\nPAGE=/p.php\n"_s);
    // A new core, since the first one still holds the address read above and would hide whether
    // the parked one is ignored.
    CAppCore parked(RunMode::StandAlone, kLocalServerIndex);
    parked.SetSettingsFolder(home.path());
    ASSERT_TRUE(parked.ReadSettings());
    EXPECT_EQ(parked.siteData.settings.serverHost, QString()) << "a parked address is not in force";
    ASSERT_TRUE(parked.WriteSettings());
    // The parked section must come back under its own heading; written as [DB] it would put the
    // address in force at the next start.
    EXPECT_TRUE(ReadFile().contains(u"[DB--]\r\nURL=parked.example\r\nPAGE=/p.php\r\n"_s));
    EXPECT_FALSE(ReadFile().contains(u"[DB]"_s));
}

TEST_F(SettingsFileTest, AFirstStartChoosesTheSitesFolder)
{
    ScriptedPrompts prompts;
    ASSERT_TRUE(core.PrepareSettings());
    EXPECT_FALSE(core.siteData.settings.workFolder.isEmpty());
    // The chosen folder must exist on disk, not just be named in the settings.
    EXPECT_TRUE(QFileInfo(core.siteData.settings.workFolder).isDir());
    EXPECT_EQ(core.CheckWorkFolderDrive(), 1);
}

} // namespace
} // namespace kestrane
