/*
 * Writes a project of the older program to disk and checks what ImportLegacySettings takes over
 * from it for each kind of import. The call returns 1 when something was taken and 0 when nothing
 * was. It shows a dialog and waits for it, so a test sets up its ModalScript first.
 */
#include "base/text_file.h"
#include "project/ui/legacy_import_dialog.h"
#include "schedule/member_schedules.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// One project of the older program where the program looks for them, with a wall list and no others.
struct LegacySettingsImport : testing::Test {
    // The order of these members matters: settings refers into building and lists is obtained from
    // settings.
    TestBuilding building;
    StdSettingsDB& settings = building.settings;
    MemberSchedules& lists = GetSchedules(settings);
    QString folder = FenwoldImporter().GetProjectFilePath(u"A"_s, {});

    LegacySettingsImport()
    {
        QDir().mkpath(folder);
        // The first number, 45, is the one that arrives as the column cover.
        Write(u"Fenwold.ini"_s, u"#Purnex 3\n#\n#Tower\\x\\0\n#0\n[Cover]\n!45:40:40:30:50\n"_s);
        Write(u"FenwoldWall.xdb"_s, u"FenwoldDb:Wall:2\nW1;WALL;0\n"_s);
    }
    // Removes the whole root, since the test without projects relies on finding none.
    ~LegacySettingsImport() override { QDir(FenwoldImporter().GetRoot()).removeRecursively(); }

    void Write(const QString& file, const QString& text) { ASSERT_TRUE(WriteTextFile(folder + u"/"_s + file, text)); }
};

TEST_F(LegacySettingsImport, ListsThatCannotBeReadAreNamedAndTheOthersTaken)
{
    // There is a file for walls only, so this column must outlast the import.
    lists.columns.AddCopy({}).Reset(u"C9"_s);
    ScriptedPrompts prompts;
    test::ModalScript script({[](QWidget& dialog) { test::Click(dialog, "ok"); }});
    // Still 1 although two lists failed, because the walls were taken. The one message names
    // columns and beams.
    EXPECT_EQ(ImportLegacySettings(nullptr, settings, LegacyImportKind::MemberLists), 1);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].text.endsWith(u"(기둥, 보)"_s)) << prompts.Messages()[0].text.toStdString();
    EXPECT_EQ(lists.columns[0].mark, u"C9"_s) << "a list without its file stays";
    ASSERT_EQ(lists.walls.GetCount(), 1);
    EXPECT_EQ(lists.walls[0].mark, u"W1"_s);
}

TEST_F(LegacySettingsImport, StandardTablesComeFromTheChosenSubjectAndACancelChangesNothing)
{
    {
        test::ModalScript script({[](QWidget& dialog) { test::Click(dialog, "cancel"); }});
        EXPECT_EQ(ImportLegacySettings(nullptr, settings, LegacyImportKind::StandardTables), 0);
    }
    // Shows that the cancel changed nothing, and that the 45 found at the end can come only from
    // the import.
    EXPECT_NE(settings.covers[Cover::Column], 45);
    test::ModalScript script({[](QWidget& dialog) { test::Click(dialog, "ok"); }});
    EXPECT_EQ(ImportLegacySettings(nullptr, settings, LegacyImportKind::StandardTables), 1);
    EXPECT_EQ(settings.covers[Cover::Column], 45);
}

// Does not use the fixture, so there is no project to offer and no script stands ready to close a
// dialog.
TEST(LegacySettingsImportWithoutProjects, OffersNothing)
{
    StdSettingsDB settings;
    EXPECT_EQ(ImportLegacySettings(nullptr, settings, LegacyImportKind::DetailingOptions), 0);
}

} // namespace
} // namespace kestrane
