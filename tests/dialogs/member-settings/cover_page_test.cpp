/*
 * Drives the cover page: typing covers into its grid, exporting and importing its file, and
 * applying it to the building. Edits and imports land in the page's working copy, which Covers()
 * reads; Apply carries them to the building. A cover file is a typed buffer with a version tag
 * followed by integers, and the tests write older, short and foreign ones to see what an import
 * takes.
 */
#include "dialogs/member-settings/tables/cover_page.h"
#include "model/building_object.h"
#include "page_file_steps.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// Places in the grid: in this column, row 5 holds Cover::Column and row 4 holds Cover::SlabS1.
constexpr int kS1Column = 3;
constexpr int kColumnRow = 5;
constexpr int kSlabRow = 4;

struct CoverPage : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetCoverDlg page;

    CoverPage()
    {
        page.Load(&site.GetBuilding(), 0);
        Show(page);
    }

    const CoverTable& Covers() const { return page.WorkingCopy().covers; }

    void Edit(int row, const QString& text)
    {
        ClickGridCell(page.Grid(), 1, 0); // else the next click makes a double click
        EditGridCell(page.Grid(), row, kS1Column, text);
    }

    /// A cover file as a tag of that version and the values given.
    QString WriteFile(const QString& tag, std::initializer_list<int> values)
    {
        const QString path = site.GetFolder() + u"/"_s + tag + u".stc"_s;
        UcTypedBuffer file;
        // The number of values is not checked against the tag, which lets a test write a file too
        // short for its version.
        file.WriteString(tag);
        for (const int value : values)
            file.WriteInt(value);
        EXPECT_TRUE(file.SaveToFile(path));
        return path;
    }

    void Import(const QString& path) { ImportPageFrom(prompts, page, path); }
};

TEST_F(CoverPage, TakesCoversFrom0To500Only)
{
    CheckLooks(page, u"cover_page"_s);
    // The order matters: the three refused texts come first and must leave the initial 40. Then
    // 500 and 0 show that both ends of the range are allowed.
    for (const auto& [typed, stored] : std::vector<std::pair<QString, int>>{
             {u"501"_s, 40}, {u"-1"_s, 40}, {u"abc"_s, 40}, {u"500"_s, 500}, {u"0"_s, 0}}) {
        Edit(kColumnRow, typed);
        EXPECT_EQ(Covers()[Cover::Column], stored) << typed.toStdString();
        // The cell must show the stored number again, not the refused text.
        EXPECT_EQ(page.Grid().GetItemText(kColumnRow, kS1Column), QString::number(stored));
    }
    EXPECT_EQ(prompts.Texts().count(u"Be valid input range! (0~500)"_s), 3);
}

TEST_F(CoverPage, ItsFileGivesBackAllSeventeenCovers)
{
    CoverTable edited; // the page shows only some; all travel
    // Each position gets its own value, 100 to 116, so a swapped or dropped cover shows up in the
    // comparison.
    for (int position = 0; position < 17; ++position)
        edited.values.at(static_cast<std::size_t>(position)) = 100 + position;
    // Goes to the building after `page` has loaded, so only the second page sees it and `page` can
    // get it only by the import.
    site.GetBuilding().settings.covers = edited;
    CSetCoverDlg exporting;
    exporting.Load(&site.GetBuilding(), 0);
    const QString path = site.GetFolder() + u"/data.stc"_s;
    ExportPageTo(prompts, exporting, path);

    UcTypedBuffer written;
    ASSERT_TRUE(written.LoadFromFile(path));
    EXPECT_EQ(written.GetItemCount(), 18) << "the tag and seventeen covers";
    EXPECT_EQ(written.GetString(0), u"STDCOV_V2"_s);

    Import(path);
    EXPECT_EQ(Covers(), edited) << "the fourth footing cover comes back too";
    EXPECT_TRUE(page.IsModified());
}

TEST_F(CoverPage, AnExportThatCannotBeWrittenIsToldAsAFailure)
{
    const QString blocker = site.GetFolder() + u"/blocker"_s; // a file where the folder must go
    ASSERT_TRUE(UcTypedBuffer().SaveToFile(blocker));
    prompts.WillChoose(blocker + u"/data.stc"_s);
    Click(page, "exportFile");
    EXPECT_TRUE(prompts.Texts().contains(u"DB 저장에 실패했습니다."_s))
        << prompts.Texts().join(u"|"_s).toStdString();
    EXPECT_FALSE(prompts.Texts().join(u"|"_s).contains(u"Export를 완료"_s));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(CoverPage, AnOlderFileGivesOnlyTheCoversItHas)
{
    const CoverTable before = Covers();
    // Fourteen values fill the covers in file order: the first is FootingS1, the fourth Column,
    // the last Wall14. Covers beyond them keep what the page had.
    Import(WriteFile(u"STDCOV_V1"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(Covers()[Cover::FootingS1], 1);
    EXPECT_EQ(Covers()[Cover::Column], 4);
    EXPECT_EQ(Covers()[Cover::Wall14], 14);
    EXPECT_EQ(Covers()[Cover::Other15], before[Cover::Other15]);
    EXPECT_EQ(Covers()[Cover::Other16], before[Cover::Other16]);
    EXPECT_EQ(Covers()[Cover::FootingFourth], before[Cover::FootingFourth]);
}

TEST_F(CoverPage, AShortFileOrAnotherKindChangesNothing)
{
    const CoverTable before = Covers();
    // This file has the right tag but too few values; the next has seventeen values but the tag of
    // another kind. Each adds one failure message.
    Import(WriteFile(u"STDCOV_V2"_s, {1, 2, 3}));
    Import(WriteFile(u"STDLEN_V1"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Covers(), before);
    EXPECT_EQ(prompts.Texts().count(u"File Read에 실패했습니다."_s), 2);
    EXPECT_FALSE(page.IsModified());
}

TEST_F(CoverPage, ApplyWithoutAColumnOrGirderListTellsNothing)
{
    Edit(kSlabRow, u"25"_s);
    Edit(kColumnRow, u"45"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(site.GetBuilding().settings.covers[Cover::SlabS1], 25);
    EXPECT_EQ(site.GetBuilding().settings.covers[Cover::Column], 45);
    EXPECT_FALSE(page.IsModified());
    // The text searched for means "stirrup": the new column cover must bring no message about
    // stirrups here.
    EXPECT_FALSE(prompts.Texts().join(u""_s).contains(u"스터럽"_s));
}

} // namespace
} // namespace kestrane
