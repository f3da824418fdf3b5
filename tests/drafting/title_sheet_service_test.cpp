// A title sheet drawn for the current building without its dialog, into the real host.
#include "drafting/title_sheet.h"

#include "cadlink/read_requests.h"
#include "records/ent_list.h"
#include "support/harness/decimal_comma.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// What one run left in the drawing. If the entities cannot be read back, the count stays 0 and the
// texts stay empty.
struct DrawnSheet {
    bool drawn = false;
    QStringList texts;
    qsizetype count = 0;
};

// Draws into a host of its own, so the caller must have its TestBuilding alive before the call.
DrawnSheet DrawSheetOfKind(int kind, double scale)
{
    test::TestCad cad;
    DrawnSheet sheet;
    // Marks the end of the drawing before the sheet goes in, so that just the new entities are
    // read. A drawing without entities gives a default id.
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
    sheet.drawn = cad.FromCommand([&] { return DrawTitleSheet(cad.link, UcPoint{}, 1, 1, scale, kind); });
    if (std::optional<UcEntList> read = ReadEntsAfter(cad.link, before)) {
        sheet.count = read->GetCount();
        for (const UcEnt& ent : *read)
            if (ent.kind == EntKind::Text)
                sheet.texts << ent.text;
    }
    return sheet;
}

TEST(TitleSheetService, TheScaleAndStrengthReadTheSameUnderALocaleOfDecimalCommas)
{
    ScriptedPrompts prompts;
    TestBuilding building;
    // Declared ahead of the drawing call so that the locale is in place while the numbers are
    // formatted. A scale of 1200 would also show a thousands separator if one crept in.
    const test::DecimalCommaLocale comma;
    const DrawnSheet sheet = DrawSheetOfKind(sheet_kind::kGirder, 1200);
    ASSERT_TRUE(sheet.drawn);
    EXPECT_TRUE(sheet.texts.contains(u"1 / 1200"_s)) << sheet.texts.join(u'|').toStdString();
    const int fck = building.settings.GetFck(building.currentFloor, MemberKind::Girder);
    EXPECT_TRUE(sheet.texts.contains(u"%1 MPa"_s.arg(fck)));
}

TEST(TitleSheetService, TheSheetTakesTheRoundedScaleAndTheBuildingsFck)
{
    ScriptedPrompts prompts;
    TestBuilding building;
    const int fck = building.settings.GetFck(building.currentFloor, MemberKind::Girder);
    // 99.5 is rounded to the whole number 100 for the text.
    const DrawnSheet girder = DrawSheetOfKind(sheet_kind::kGirder, 99.5);
    ASSERT_TRUE(girder.drawn);
    EXPECT_TRUE(girder.texts.contains(u"1 / 100"_s)) << girder.texts.join(u'|').toStdString();
    EXPECT_TRUE(girder.texts.contains(u"%1 MPa"_s.arg(fck)));

    const DrawnSheet column = DrawSheetOfKind(sheet_kind::kColumn, 100);
    ASSERT_TRUE(column.drawn);
    EXPECT_LT(column.count, girder.count) << "a column sheet keeps only layer 0";
}

// No TestBuilding is set up here, and the call has to report that by returning false.
TEST(TitleSheetService, WithoutABuildingNothingIsDrawn)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    EXPECT_FALSE(cad.FromCommand([&] { return DrawTitleSheet(cad.link, UcPoint{}, 1, 1, 100, sheet_kind::kGirder); }));
}

} // namespace
} // namespace kestrane
