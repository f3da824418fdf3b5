/*
 * Writes small archives to a temporary folder and reads them as the window's settings, checking
 * the return value, page and group each time. The settings start as the cover with grouping on, so
 * a read that fails must leave just those values.
 */
#include "drafting/title_sheet_window_settings.h"

#include "records/archive.h"

#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// One stored file and the outcome it should have; `write` fills the archive and may leave it
// empty.
struct StoredChoice {
    const char* what;
    std::function<void(ArchiveWriter&)> write;
    bool read;
    SheetPage page;
    bool group;
};

// What the window opens on for the file it finds. A file that does not read leaves the choices it was
// given, here the cover drawn as a group.
TEST(SheetWindowSettings, AFileThatReadsGivesItsChoicesAndAnyOtherKeepsThoseGiven)
{
    // A page number out of range, such as 7 or -1, still reads and becomes the title page. A
    // stored group of 2 counts as true. With the second number absent nothing is taken over.
    const StoredChoice cases[] = {
        {"the title page", [](ArchiveWriter& out) { out.Write(u"DRAW_SHEET"_s, 1, 0); }, true, SheetPage::Title,
         false},
        {"a page of a later build", [](ArchiveWriter& out) { out.Write(u"DRAW_SHEET"_s, 7, 2); }, true,
         SheetPage::Title, true},
        {"a negative page", [](ArchiveWriter& out) { out.Write(u"DRAW_SHEET"_s, -1, 0); }, true, SheetPage::Title,
         false},
        {"no group", [](ArchiveWriter& out) { out.Write(u"DRAW_SHEET"_s, 0); }, false, SheetPage::Cover, true},
        {"another file", [](ArchiveWriter& out) { out.Write(u"DRAW_SHEET2"_s, 1, 0); }, false, SheetPage::Cover,
         true},
        {"nothing", [](ArchiveWriter&) {}, false, SheetPage::Cover, true},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(kSheetWindowSettings);
    // Each case overwrites the same path, so none depends on the file before.
    for (const StoredChoice& c : cases) {
        ArchiveWriter out;
        c.write(out);
        ASSERT_TRUE(out.SaveToFile(path));
        SheetWindowSettings settings{SheetPage::Cover, true};
        EXPECT_EQ(settings.Read(path), c.read) << c.what;
        EXPECT_EQ(settings.page, c.page) << c.what;
        EXPECT_EQ(settings.group, c.group) << c.what;
    }
    SheetWindowSettings missing{SheetPage::Cover, true};
    EXPECT_FALSE(missing.Read(folder.filePath(u"missing"_s)));

    // What the window writes it reads back.
    ASSERT_TRUE((SheetWindowSettings{SheetPage::Cover, true}.Write(path)));
    SheetWindowSettings read;
    ASSERT_TRUE(read.Read(path));
    EXPECT_EQ(read.page, SheetPage::Cover);
    EXPECT_TRUE(read.group);
}

} // namespace
} // namespace kestrane
