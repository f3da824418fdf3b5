/*
 * Checks how a drawing environment answers for colours, layers, text sizes and scales, and how it
 * gets through its files. The first tests work on an environment in memory. Those on the fixture
 * share the config folder, and one environment writes there what another reads. Saving takes two
 * calls, one for the environment and one for the bar colours, while Init reads both back. Dialogs
 * are answered from a queue, so an answer has to be queued before the call that asks for it.
 */
#include "settings/drawing/drawing_environment.h"

#include "base/text_file.h"
#include "platform/archive/zip_archive.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "rebar/bar_context.h"
#include "rebar/bar_size.h"
#include "records/typed_buffer.h"
#include "settings/drawing/environment_paths.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

class EnvironmentFiles : public testing::Test {
protected:
    // The config folder outlives a test, so it is emptied first; otherwise Init would read what an
    // earlier test saved.
    void SetUp() override { EmptyFolder(GetConfigFolder()); }

    ScriptedPrompts prompts;
    QTemporaryDir folder;
    DrawingEnvironment environment;
};

// The least a settings context needs: no floors, current floor 1 and settings the test can change
// directly.
struct OneBuilding : BuildingView {
    std::span<const int> GetFloorList() const override { return {}; }
    int GetCurrentFloorNo() const override { return 1; }
    const StdSettingsDB& GetSettings() const override { return settings; }

    StdSettingsDB settings;
};

TEST(DrawingEnvironment, FindsLayersAndColoursByClassAndMember)
{
    DrawingEnvironment environment;
    EXPECT_EQ(environment.GetEntLayerName(EntClass::Rebar), u"LK_REBAR"_s);
    EXPECT_EQ(environment.GetEntColor(EntClass::Rebar), 1);
    EXPECT_EQ(environment.GetEntColor(EntClass::ScheduleHeaderHatch), 0);
    EXPECT_EQ(environment.GetEntColor(EntClass::MemberBars, MemberKind::Wall, 1), 150);
    EXPECT_EQ(environment.GetMemberColor(MemberKind::Any), 7);
    EXPECT_EQ(environment.GetMemberColor(MemberKind::Girder), 150);
    EXPECT_EQ(environment.GetBarColor({41, 16}), 171);
    EXPECT_EQ(environment.GetBarColor({40, 17}), 1);
    // Writing and reading back must agree, and the title sheet comes back as A3, the paper it
    // stands for.
    EXPECT_EQ(ParseSheetScaleText(environment.FormatSheetScale(PaperSize::TitleSheet, 150)),
              (SheetScale{PaperSize::A3, 150}));

    // A category colour of 0 hands the choice to the layer, so centre lines now take the 42 of
    // their layer.
    environment.categories[3].color = 0;
    environment.layers[1].color = 42;
    EXPECT_EQ(environment.GetEntColor(EntClass::CenterLine), 42);
}

// The same text goes through both parsers. "A1  (1/100)" gives a sheet scale and the entry 100,
// "1/250" gives an entry alone, and text left over at either end, as in "1/100abc", makes both
// refuse. Zero, negative, fractional and overflowing scales are refused too.
TEST(SheetScaleText, OnlyAWholeSheetScaleOrScaleEntryIsRead)
{
    const struct {
        QString text;
        std::optional<SheetScale> sheetScale;
        std::optional<int> entry;
    } cases[] = {
        {u"A1  (1/100)"_s, SheetScale{PaperSize::A1, 100}, 100},
        {u" A0 (1/ 50 ) "_s, SheetScale{PaperSize::A0, 50}, 50},
        {u"1/250"_s, std::nullopt, 250},
        {u"300"_s, std::nullopt, 300},
        {u"1/100abc"_s, std::nullopt, std::nullopt},
        {u"abc1/100"_s, std::nullopt, std::nullopt},
        {u"A1  (1/100)x"_s, std::nullopt, std::nullopt},
        {u"A4  (1/100)"_s, std::nullopt, std::nullopt},
        {u"A1  (1/0)"_s, std::nullopt, std::nullopt},
        {u"A1  (1/-5)"_s, std::nullopt, std::nullopt},
        {u"A1  (1/2.5)"_s, std::nullopt, std::nullopt},
        {u"A1  (1/99999999999)"_s, std::nullopt, std::nullopt},
        {u"A3"_s, std::nullopt, std::nullopt},
        {u"-100"_s, std::nullopt, std::nullopt},
        {u""_s, std::nullopt, std::nullopt},
    };
    for (const auto& [text, sheetScale, entry] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseSheetScaleText(text), sheetScale);
        EXPECT_EQ(ParseScaleEntry(text), entry);
    }
}

TEST(DrawingEnvironment, ANewBarColourIsFoundUnderItsOwnStandard)
{
    DrawingEnvironment environment;
    environment.astmEnabled = true;
    environment.ResetBarColors();
    // 36 pairs in all, counted after the reset that rebuilds the table with the inch bars enabled.
    // A colour added to the defaults changes this sum.
    EXPECT_EQ(environment.barColors.pairs.size(), 1u + 24 + 1 + 10);
    // The standard is part of the key: 57 is entered for KS and 12 for BS, so neither may answer
    // for the other.
    environment.barColors.Set(57, 99, BarStandard::KS);
    environment.barColors.Set(12, 98, BarStandard::BS);
    EXPECT_EQ(environment.GetBarColorByKey(57), 99);
    // Look-ups follow BS while this object lives. Key 57 then falls back to colour 1, although KS
    // still has 99 for it.
    const BarContext british(BarStandard::BS);
    EXPECT_EQ(environment.GetBarColorByKey(12), 98);
    EXPECT_EQ(environment.GetBarColorByKey(57), 1);
}

TEST(DrawingEnvironment, ABuildingOverridesOnlyItsTagOptions)
{
    OneBuilding building;
    // The reset comes before the two Set calls, as it would overwrite their values.
    building.settings.ResetOptionGroup();
    building.settings.Set(OtherOption::TagTextWidthRatio, 60);
    building.settings.Set(OtherOption::TagTextSize, 31);
    // Makes the building the current one for the environment's look-ups; it must live as long as
    // they run.
    const SettingsContext context([&] { return &building; });
    DrawingEnvironment environment;
    // The building already holds 60 and 31, but it still goes by the system's tag settings, so the
    // environment's own 0.75 and 2.5 come back.
    EXPECT_EQ(environment.GetTextWidthFactor(TextUse::Tag), 0.75);
    EXPECT_EQ(environment.GetTagTextSize(PaperSize::A1), 2.5);

    building.settings.SetUsesSystemTagSettings(false);
    // Stored as whole numbers: 60 is hundredths and gives 0.6, while 31 is tenths and gives 3.1.
    // Text for other uses keeps the environment's 0.5.
    EXPECT_EQ(environment.GetTextWidthFactor(TextUse::Tag), 0.6);
    EXPECT_EQ(environment.GetTextWidthFactor(TextUse::Other), 0.5);
    EXPECT_EQ(environment.GetTagTextSize(PaperSize::A1), 3.1);

    // The environment's switch outranks the building's, which still asks for its own options.
    environment.useBuildingOptions = false;
    EXPECT_EQ(environment.GetTextWidthFactor(TextUse::Tag), 0.75);
}

TEST_F(EnvironmentFiles, ComeBackWholeAndACutOneChangesNothing)
{
    environment.SetInt(DrawingOption::MinCountSpacing, -4);
    environment.SetBool(DrawingOption::BarWindowLocationCombo, true);
    // Looked up by id rather than by index, so the test does not depend on the order of the
    // categories.
    std::ranges::find(environment.categories, 54, &_ENTDB_::id)->color = 77;
    environment.categories.Add({EntClass{19}, 8, 3, MemberKind::Any, 64});
    environment.scales = {30, 60};
    environment.barColors.Set(13, 5, BarStandard::KS);
    ASSERT_TRUE(environment.Save() && environment.SaveBarColors());

    // A second environment does the reading, so equal values can only have come from the files.
    DrawingEnvironment read;
    read.Init();
    EXPECT_EQ(read.options, environment.options);
    EXPECT_EQ(read.categories, environment.categories);
    EXPECT_EQ(read.scales, environment.scales);
    EXPECT_EQ(read.barColors, environment.barColors);

    const QString path = GetConfigPath(kEnvironmentFileName);
    // Six characters less leave a file that starts well and ends too early. Load has to fail as a
    // whole: what it read before the cut, such as the changed spacing, must not reach the options.
    ASSERT_TRUE(WriteFileSafely(path, ReadWholeFile(path)->chopped(6)));
    DrawingEnvironment untouched;
    EXPECT_FALSE(untouched.Load());
    EXPECT_EQ(untouched.options, DrawingEnvironment().options);
}

TEST_F(EnvironmentFiles, OlderOnesAreBroughtUpToDate)
{
    OptionTable stored;
    stored.AddInt(DrawingOption::MinCountSpacing, -4);
    stored.AddInt(DrawingOption::BarWindowLocationCombo, 1);
    stored.AddInt(DrawingOption::TagScale, 50);
    // The older file is written value by value, since Save would write the present form. The order
    // of these writes is the format.
    UcTypedBuffer file;
    file.Write(2, 0);
    stored.Write(file);
    file.Write(1, u"8,4,9,7"_s, 1, 100);
    ASSERT_TRUE(file.SaveToFile(GetConfigPath(kEnvironmentFileName)));
    // A bar colour table of 13 pairs is too short to be a present one; Init is expected to put the
    // full defaults in its place.
    environment.barColors.pairs.resize(13);
    ASSERT_TRUE(environment.SaveBarColors());

    environment.Init();
    // The stored -4 and 1 give way to 0 and false, while the tag scale of 50 is carried over: the
    // update replaces certain options and keeps the rest.
    EXPECT_EQ(environment.GetInt(DrawingOption::MinCountSpacing), 0);
    EXPECT_FALSE(environment.GetBool(DrawingOption::BarWindowLocationCombo));
    EXPECT_EQ(environment.GetTagScale(), 50);
    EXPECT_EQ(environment.categories, MakeDefaultCategories());
    EXPECT_EQ(environment.barColors, DrawingEnvironment().barColors);
}

TEST_F(EnvironmentFiles, TellThePluginLayersStylesAndFonts)
{
    // With this option tags get a layer for each diameter, such as LK_TAG(10), which the text
    // below is searched for.
    environment.SetBool(DrawingOption::TagLayerByDiameter, true);
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(folder.filePath(u"env"_s)));
    environment.WriteCadEnvFile(file);
    // Both writers append to the file they are given, so the font part follows the layers and
    // styles.
    environment.WriteCadFontFile(file);
    // Closed before it is read back, so that all the text has reached the disk.
    ASSERT_TRUE(file.Close());
    const QString text = *ReadTextFile(folder.filePath(u"env"_s));
    EXPECT_TRUE(text.startsWith(u"[LAYER]\nLK_TITLE,7,0,0\n"));
    EXPECT_TRUE(text.contains(u"LK_TEMP$,7,0,9\nLK_TAG(10),30,0,4\n"));
    EXPECT_TRUE(text.contains(u"[DMSTYLE]\nLKWKM,7,3,2.5,DOT,LKWK1,2,0,1\n"));
    EXPECT_TRUE(
        text.contains(u"LKWK2,Romans.shx,\n1\nLKWK1\nArial;0;34;1\n2\nLKWK2\nromans.shx,whgtxt.shx;0;0;0"));
}

TEST_F(EnvironmentFiles, AnImportTakesOnlyTheEnvironmentAndRefusesWhatIsNone)
{
    environment.Init();
    environment.SetInt(DrawingOption::TagScale, 75);
    const QString zip = folder.filePath(u"env.zip"_s);
    prompts.WillChoose(zip);
    ASSERT_TRUE(environment.ExportZip(nullptr));
    const QString unpacked = folder.filePath(u"unpacked"_s);
    // A foreign program settings file is packed beside the environment to show that the import
    // leaves it out.
    ASSERT_TRUE(ExtractZip(zip, unpacked) && WriteFileSafely(unpacked + u"/Kestrane.cfg"_s, "foreign"));
    ASSERT_TRUE(ZipFolder(zip, unpacked));
    // Emptied so that whatever is found here later was put there by the import.
    EmptyFolder(GetConfigFolder());

    DrawingEnvironment other;
    // Both answers are queued anew on each call, as an import uses them up: first the file, then
    // the consent.
    const auto import = [&] {
        prompts.WillChoose(zip);
        prompts.WillAnswer(Answer::Yes);
        return other.ImportZip(nullptr);
    };
    EXPECT_TRUE(import());
    EXPECT_EQ(other.GetTagScale(), 75);
    EXPECT_FALSE(FileExists(GetConfigPath(kProgramSettingsFileName)));

    // Same archive, but its environment file is no longer readable, so the import has to refuse
    // it.
    ASSERT_TRUE(WriteFileSafely(unpacked + u"/Kestrane.env"_s, "damaged") && ZipFolder(zip, unpacked));
    EXPECT_FALSE(import());
    EXPECT_EQ(prompts.Texts().last(), u"Failed."_s);
    // The files of the first import must still be in place and load after the refused one.
    EXPECT_TRUE(other.Load());
}

TEST_F(EnvironmentFiles, StartUpWritesTheLoadersIntoTheWorkFolder)
{
    // Set before Init, which writes the loaders into this folder.
    environment.workFolder = folder.path();
    ASSERT_TRUE(
        WriteTextFile(GetConfigPath(u"LkLaucher.run"), u"(a);(load QtvAddPath.lsp)\n(b);QoEditRegister"));
    environment.Init();
    // Only the part before the semicolon of each line is kept: "(b);QoEditRegister" becomes "(b)".
    EXPECT_EQ(ReadTextFile(folder.filePath(u"QtvLaucher.lsp"_s))->trimmed(), u"(a)\n(b)"_s);
    // The list is used once and then removed, so a later start does not write the same loaders
    // again.
    EXPECT_FALSE(FileExists(GetConfigPath(u"LkLaucher.run")));
    EXPECT_EQ(ReadTextFile(folder.filePath(u"QtvAlias.lsp"_s)),
              u"(load \"%1/QtvAlias.lst\") "_s.arg(GetConfigFolder()));
    EXPECT_TRUE(environment.BackupToWorkFolder());
    EXPECT_TRUE(FileExists(folder.filePath(u"cfg/Kestrane.bc0"_s)));
}

} // namespace
} // namespace kestrane
