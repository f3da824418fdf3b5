/*
 * Opens the system settings dialog on given settings, works its controls as a user would and reads
 * the outcome from Settings after OK. The conversion of upload chunks between text and number is
 * also checked on its own, without a dialog.
 */
#include "dialogs/system/system_settings_dialog.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

// The position in the first list is what gets stored as the shape code set: KS is 0 and BS is 1.
// The path is the registered program that ticking userProgram fills in.
SystemSettingsContext Context()
{
    return {{u"KS"_s, u"BS"_s}, u"/opt/drafter/Drafter"_s, {}};
}

TEST(SystemSettingsDialog, StoredKindsAndDisplaysShowAndSurviveOk)
{
    // The stored kind is itself the combo box index, so the two are compared directly.
    for (const int kind : {0, 2, 4}) {
        SystemSettings stored;
        stored.cadKind = kind;
        stored.sd60 = 1;
        CSetSystemDlg dialog(stored, Context());
        test::Show(dialog);
        EXPECT_EQ(test::Find<QComboBox>(dialog, "cadKind")->currentIndex(), kind);
        EXPECT_TRUE(test::Find<QRadioButton>(dialog, "sd60Td")->isChecked());
        test::Click(dialog, "ok");
        EXPECT_EQ(dialog.Settings().cadKind, kind);
        EXPECT_EQ(dialog.Settings().sd60, 1);
    }
}

TEST(SystemSettingsDialog, AnEmptyProgramIsTheDesktopsAndTickingFillsInTheRegisteredOne)
{
    CSetSystemDlg dialog({}, Context());
    test::Show(dialog);
    test::CheckLooks(dialog, u"system_settings"_s);
    auto* program = test::Find<QLineEdit>(dialog, "cadProgram");
    EXPECT_EQ(program->text(), u"System"_s);
    EXPECT_TRUE(program->isReadOnly());
    EXPECT_FALSE(test::Find<QCheckBox>(dialog, "userProgram")->isChecked());

    test::Click(dialog, "userProgram");
    EXPECT_EQ(program->text(), u"/opt/drafter/Drafter"_s);
    EXPECT_FALSE(program->isReadOnly());
    // The word is recognised in any letter case: lower-case "system" is stored as an empty
    // program, just as the empty program was shown as "System".
    test::Type(dialog, "cadProgram", u"system"_s);
    test::Click(dialog, "ok");
    EXPECT_TRUE(dialog.Settings().cadProgram.isEmpty());
}

TEST(SystemSettingsDialog, ChunksAreTenthsOfAMegabyteAndFtpEnablesPassive)
{
    // 0.25 is two and a half tenths and comes out as 2, so it reads back as "0.2" and not as what
    // was typed.
    EXPECT_EQ(ParseUploadChunk(u"0.25"_s), 2);
    EXPECT_EQ(ParseUploadChunk(u"1.5"_s), 15);
    EXPECT_EQ(FormatUploadChunk(2), u"0.2"_s);
    EXPECT_EQ(FormatUploadChunk(10), u"1.0"_s);

    QTemporaryDir home;
    SystemSettings stored;
    // Neither "work" nor "sites" exists yet in the temporary folder, so the last check passes only
    // if OK makes both.
    stored.workFolder = home.filePath(u"work/sites"_s);
    CSetSystemDlg dialog(stored, Context());
    test::Show(dialog);
    auto* passive = test::Find<QCheckBox>(dialog, "passiveFtp");
    // The default download mode is not FTP, so the box starts disabled, and choosing FTP enables
    // it at once, before OK.
    EXPECT_FALSE(passive->isEnabled());
    test::Choose(dialog, "downloadMode", u"FTP"_s);
    EXPECT_TRUE(passive->isEnabled());
    test::Choose(dialog, "uploadChunk", u"0.25"_s);
    test::Choose(dialog, "shapeCodeSet", u"BS"_s);
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.Settings().uploadChunk, 2);
    EXPECT_EQ(dialog.Settings().downloadMode, 1);
    EXPECT_EQ(dialog.Settings().shapeCodeSet, 1);
    EXPECT_TRUE(QFileInfo(stored.workFolder).isDir());
}

} // namespace
} // namespace kestrane
