/*
 * Checks the texts of a title sheet on plain data, without a host. TitleSheetTexts is built from
 * the settings, a kind, a strength and a language, and answers cells by position or by a code such
 * as "#201". TitleSheetDrawing holds the sheet's own values and replaces placeholders in an entity
 * list, where it also adds the further lines of a long title. The expected lengths are asked of
 * the same settings, so they follow the building's values.
 */
#include "drafting/title_sheet.h"

#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "settings/std_settings_db.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(TitleSheet, SerialsHaveThreeDigitsAtLeast)
{
    EXPECT_EQ(FormatSerial3(5), u"005"_s);
    EXPECT_EQ(FormatSerial3(42), u"042"_s);
    EXPECT_EQ(FormatSerial3(1234), u"1234"_s);
}

TEST(TitleSheet, TheGradeRowListsRunsOfNeighbouringStandardDiameters)
{
    TestBuilding building;
    // The table is emptied first so that the runs depend on just the five diameters added here.
    building.settings.steelTable.RemoveAll();
    for (const int diameter : {10, 13, 16, 22})
        building.settings.steelTable.AddSorted({.grade = kGradeSD400, .diameter = diameter});
    building.settings.steelTable.AddSorted({.grade = kGradeSD500, .diameter = 25});
    const TitleSheetTexts texts(building.settings, sheet_kind::kGirder, 24, false);
    // 10, 13 and 16 follow one another among the standard diameters and join into "10~16"; 19 is
    // absent, so 22 stands alone. The 25 has another grade and goes into the next column.
    EXPECT_EQ(texts.GetHeaderCell(2, 0), u"10~16,22"_s);
    EXPECT_EQ(texts.GetHeaderCell(0, 0), u"fy=400 Mpa"_s);
    EXPECT_EQ(texts.GetHeaderCell(2, 1), u"25"_s);
    EXPECT_EQ(texts.GetHeaderCell(3, 0), QString());
    EXPECT_EQ(texts.GetTableCell(u"!21"_s), u"10~16,22"_s);
    // The fifth diameter is 25; the table has no sixth.
    EXPECT_EQ(texts.GetTableCell(u"#05"_s), u"25"_s);
    // An empty string means a known code with nothing to show, so the cell is blanked. Text that
    // is no code, such as "GIRDER" below, gives no value instead.
    EXPECT_EQ(texts.GetTableCell(u"#06"_s), QString());
    EXPECT_EQ(texts.GetTableCell(u"#106"_s), QString());
    EXPECT_EQ(texts.GetTableCell(u"%06"_s), QString());
    EXPECT_FALSE(texts.GetTableCell(u"GIRDER"_s));
}

TEST(TitleSheet, LapHeadingsFollowTheKindAndTheLanguage)
{
    TestBuilding building;
    struct Case {
        int kind;
        bool english;
        int number;
        QString heading;
    };
    for (const Case& c : {Case{sheet_kind::kDeckSlab, false, 902, u"압축정착"_s},
                          Case{sheet_kind::kDeckSlab, false, 903, u"인장정착"_s},
                          Case{sheet_kind::kGirder, false, 906, u"상부이음"_s},
                          Case{sheet_kind::kWall, false, 901, u"수평근"_s},
                          Case{sheet_kind::kBasementWall, true, 904, u"Vertical"_s},
                          Case{sheet_kind::kGirder, true, 903, u"Upper"_s}}) {
        const TitleSheetTexts texts(building.settings, c.kind, 24, c.english);
        EXPECT_EQ(texts.GetTableCell(u"#%1"_s.arg(c.number)), c.heading) << c.kind << ' ' << c.number;
    }
    const TitleSheetTexts texts(building.settings, sheet_kind::kGirder, 24, false);
    // For a girder this number has no heading, and the code comes back unchanged.
    EXPECT_EQ(texts.GetTableCell(u"#907"_s), u"#907"_s);
}

TEST(TitleSheet, LengthsComeFromTheBuildingForTheRowsDiameter)
{
    TestBuilding building;
    const TitleSheetTexts texts(building.settings, sheet_kind::kGirder, 24, false);
    ASSERT_FALSE(texts.GetDiameters().empty());
    const int diameter = texts.GetDiameters()[0];
    // The expected length needs the full bar size, so the grade is looked up for the first
    // diameter in the same steel table. The last two digits of "#201" choose that diameter, the
    // first digit the kind of length.
    const UcBarSize bar{building.settings.steelTable.GetGrade(diameter, MemberKind::Girder, kAllFloors), diameter};
    EXPECT_EQ(texts.GetTableCell(u"#201"_s), QString::number(building.settings.GetBarDevLength(MemberKind::Girder, bar, 24)));
    EXPECT_EQ(texts.GetTableCell(u"#501"_s),
              QString::number(building.settings.GetBarTopLapLength(MemberKind::Girder, bar, 24)));
    EXPECT_EQ(texts.GetTableCell(u"%201"_s), u"-"_s);
    EXPECT_EQ(texts.GetTableCell(u"%101"_s), QString::number(building.settings.GetMainBarHookLength(diameter)));
    // Columns have no top bars.
    const TitleSheetTexts column(building.settings, sheet_kind::kColumn, 24, false);
    // The result is an empty string, not an absent value, so the cell is cleared on a column
    // sheet.
    EXPECT_EQ(column.GetTableCell(u"#301"_s), QString());
}

TEST(TitleSheet, PlaceholdersAreFilledAndATitleOfThreeLinesStepsDown)
{
    TestBuilding building;
    UcEntList ents;
    ents.current.layer = u"LK_SHEET_TEXT"_s;
    for (const QString& text : {u"$2"_s, u"$3"_s, u"$4"_s, u"$5"_s, u"001"_s, u"@1"_s, u"@2"_s, u"plain"_s})
        ents.AddText(text, {0, 1000, 0}, 100, kMiddleCenter, 0, u"standard"_s);
    ents.current.layer = u"0"_s;
    ents.AddLine({0, 0, 0}, {1, 1, 0});
    TitleSheetDrawing drawing;
    // The title breaks at each backslash, and the spaces round the parts are trimmed: "GIRDER",
    // "2층" and "보".
    drawing.title = u"GIRDER\\ 2층\\  보"_s;
    // A scale of 1 is written as "NONE"; the 50 used at the end gives "1 / 50".
    drawing.scale = 1;
    drawing.number = 7;
    drawing.serial = 5;
    drawing.kind = sheet_kind::kGirder;
    drawing.fck = 27;
    drawing.FillMemberTypes();
    std::vector<int> markers;
    drawing.FillTexts(ents, building.settings, markers);

    auto text = [&](int i) { return ReadText(ents[i])->text; };
    EXPECT_EQ(text(0), u"GIRDER"_s);
    EXPECT_EQ(text(1), u"NONE"_s);
    // Page number 7 is split over two placeholders, tens "0" and units "7".
    EXPECT_EQ(text(2), u"0"_s);
    EXPECT_EQ(text(3), u"7"_s);
    EXPECT_EQ(text(4), u"005"_s);
    EXPECT_EQ(text(5), drawing.GetMemberTypeName(sheet_kind::kGirder));
    EXPECT_EQ(text(6), u"27 MPa"_s);
    EXPECT_EQ(text(7), u"plain"_s);
    EXPECT_EQ(GetTitleCode(ents[2]), title_code::kPageTens);
    EXPECT_EQ(GetTitleCode(ents[4]), title_code::kSerial);
    // The eight texts are listed by index, "plain" included although it is unchanged. The line at
    // index 8 is not.
    EXPECT_EQ(markers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The two further lines follow the entities that were there, each 1.45 heights lower.
    ASSERT_EQ(ents.GetCount(), 11);
    EXPECT_EQ(ReadText(ents[9])->text, u"2층"_s);
    EXPECT_EQ(ReadText(ents[10])->text, u"보"_s);
    EXPECT_DOUBLE_EQ(ReadText(ents[9])->point.y, 1000 - 145);
    EXPECT_DOUBLE_EQ(ReadText(ents[10])->point.y, 1000 - 290);

    drawing.scale = 50;
    UcEntList scale;
    scale.AddText(u"$3"_s, {}, 100, kMiddleCenter, 0, u"standard"_s);
    drawing.FillTexts(scale, building.settings, markers);
    EXPECT_EQ(ReadText(scale[0])->text, u"1 / 50"_s);
}

} // namespace
} // namespace kestrane
