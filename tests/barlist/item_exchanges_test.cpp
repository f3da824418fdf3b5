/*
 * Checks the chord and height worked out from an arc's length and radius, their entry into the $
 * placeholders, and the shipped sheet that must carry those placeholders.
 */
#include "barlist/item_exchanges.h"
#include "barlist/schedule_table_maker.h"
#include "host/database/database.h"
#include "host/dxf/drawing_file.h"
#include "platform/strings.h"

#include <QFileInfo>

#include <cmath>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

TEST(ArcInfo, GivesTheChordAndHeightOfAnArc)
{
    // The half circle rounds to a length of 3142, for which 2 R sin(L / 2R) falls a hair short of
    // 2000. Plain truncation would give 1999.
    const std::optional<ArcFigures> half = ComputeArcFigures(static_cast<int>(std::round(M_PI * 1000)), 1000);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->chord, 2000);
    EXPECT_EQ(half->height, 1000);
    // One full turn is 6283.19, so 6283 is the longest whole length accepted and 6284 is refused,
    // as is a radius of 0.
    EXPECT_TRUE(ComputeArcFigures(static_cast<int>(2 * M_PI * 1000), 1000));
    EXPECT_FALSE(ComputeArcFigures(static_cast<int>(2 * M_PI * 1000) + 1, 1000));
    EXPECT_FALSE(ComputeArcFigures(500, 0));
}

TEST(ArcInfo, FillsThePlaceholdersAndRoundsUpFromNinetyFiveHundredths)
{
    // 2 R sin(u) = 999.96 and 999.94 for R = 1000.
    for (const auto& [chord, expected] : {std::pair{999.96, u"1000"_s}, {999.94, u"999"_s}}) {
        // Both chords give a length of 1047, whose own chord is about 999.83, so the computed
        // chord could not tell the two cases apart.
        const int length = static_cast<int>(std::round(2 * 1000 * std::asin(chord / 2000)));
        std::optional<ArcFigures> figures = ComputeArcFigures(length, 1000);
        ASSERT_TRUE(figures);
        // The length is whole millimetres, so give the chord as the rule would round it.
        figures->chord = static_cast<int>(std::trunc(chord + 0.05));
        EXPECT_EQ(FillArcPlaceholder(u"$B"_s, *figures, u"7"_s), expected);
    }
    // Length, radius, chord and height of a quarter circle, in that order.
    const ArcFigures figures{1571, 1000, 1414, 293};
    EXPECT_EQ(FillArcPlaceholder(u"$A"_s, figures, u"7"_s), u"1571"_s);
    EXPECT_EQ(FillArcPlaceholder(u"$R"_s, figures, u"7"_s), u"1000"_s);
    EXPECT_EQ(FillArcPlaceholder(u"$H"_s, figures, u"7"_s), u"293"_s);
    EXPECT_EQ(FillArcPlaceholder(u"$N"_s, figures, u"7"_s), u"7"_s);
    // A text that is no placeholder comes back unchanged.
    EXPECT_EQ(FillArcPlaceholder(u"R :"_s, figures, u"7"_s), u"R :"_s);
}

TEST(ArcInfo, ShipsASheetWithEveryPlaceholder)
{
    const QString sheet = GetSupportDrawingPath(kArcInfoBlock);
    ASSERT_TRUE(QFileInfo::exists(sheet)) << sheet.toStdString();
    const drafter::LoadedDrawing loaded = drafter::LoadDrawing(sheet);
    ASSERT_TRUE(loaded.database) << loaded.error.toStdString();
    const QByteArray text = drafter::FormatDrawing(*loaded.database);
    // A placeholder must fill a whole line of the drawing's text, with either line ending; one
    // buried in a longer text would not count.
    for (const char* placeholder : {"$A", "$R", "$B", "$H", "$N"})
        EXPECT_TRUE(text.contains(QByteArray("\n") + placeholder + "\r\n") ||
                    text.contains(QByteArray("\n") + placeholder + "\n"))
            << placeholder;
}

} // namespace
} // namespace kestrane::test
