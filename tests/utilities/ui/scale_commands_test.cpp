/*
 * Runs the scaled-dimension and multi-scale commands against a test drawing and checks the
 * entities they leave behind. Each case queues the user's clicks and typed answers on cad.user
 * first and then runs the command, which consumes them in that order, so the queue must match the
 * order of the prompts. Remembered modes outlive a single command, so every case resets them
 * before it starts. Later runs within a case then rely on the mode that the earlier run stored.
 */
#include "utilities/ui/scale_commands.h"

#include "host/database/database.h"
#include "host/database/dimension.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "support/cad/test_cad.h"
#include "utilities/remembered_modes.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

std::vector<drafter::ObjectId> Dimensions(TestCad& cad)
{
    std::vector<drafter::ObjectId> found;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (cad.Db().FindShape<drafter::Dimension>(id))
            found.push_back(id);
    return found;
}

TEST(ScaledDimension, TheParameterChoosesTheScaleWhichTheNextRunStartsAt)
{
    ResetRememberedModes();
    TestCad cad;
    // A non-zero item selects the scale without asking, so the three queued clicks are the whole
    // input of a run.
    for (const int item : {1, 3}) {
        cad.user.Click({0, 0}).Click({1000, 0}).Click({500, 500});
        cad.InCommand([&] { DrawScaledDimension(cad.link, item); });
    }
    const std::vector<drafter::ObjectId> drawn = Dimensions(cad);
    ASSERT_EQ(drawn.size(), 2u) << cad.printed.toStdString();
    const auto scaleOf = [&](drafter::ObjectId id) {
        return drafter::EffectiveDimStyle(*cad.Db().Find(id), cad.Db()).Get(drafter::DimVariable::Scale);
    };
    // Only the ratio is compared, 75 / 25 = 3, so the check does not depend on how a scale is
    // turned into the style's value.
    EXPECT_DOUBLE_EQ(scaleOf(drawn[1]) / scaleOf(drawn[0]), 75.0 / 25.0) << "Scale=75 against Scale=25";
    EXPECT_EQ(GetRememberedMode(709), 3);

    // Item 0 gives no scale, so the command starts from the remembered 3. The Escape must be
    // queued before the run to end its first prompt.
    cad.user.Escape();
    cad.InCommand([&] {
        DrawScaledDimension(cad.link, 0);
        ASSERT_NE(cad.Plugin().CommandBar().Bar(), nullptr);
        EXPECT_EQ(cad.Plugin().CommandBar().Bar()->Selected(), 3) << "\"3. Scale=75\" is marked";
    });
}

drafter::ObjectId AddText(TestCad& cad)
{
    return cad.Add(drafter::Text{.text = u"ABC"_s, .position = {0, 0}, .alignmentPoint = {0, 0}, .height = 250});
}

TEST(MultiScale, AJustificationOutsideTheKeypadIsRefusedAndAskedAgain)
{
    ResetRememberedModes();
    TestCad cad;
    const drafter::ObjectId text = AddText(cad);
    const drafter::Extents before = cad.Db().EntityExtents(text);
    // "2." picks the mode, two clicks and Enter make the selection, and "2" is the factor. Of the
    // justifications that follow, 10 and -5 are refused and 5 is taken.
    cad.user.Type(u"2."_s).Click({-100, -100}).Click({2000, 500}).Enter().Type(u"2"_s);
    cad.user.Type(u"10"_s).Type(u"-5"_s).Type(u"5"_s);
    cad.InCommand([&] { MultiScale(cad.link, 0, u"멀티스케일"_s); });

    EXPECT_EQ(cad.printed.count(u"1~9 사이의 정수를 입력하십시오."_s), 2) << cad.printed.toStdString();
    EXPECT_TRUE(cad.user.IsSpent());
    EXPECT_DOUBLE_EQ(cad.Db().FindShape<drafter::Text>(text)->height, 500);
    const drafter::Extents after = cad.Db().EntityExtents(text);
    EXPECT_NEAR((after.min.x + after.max.x) / 2, (before.min.x + before.max.x) / 2, 1e-3);
}

TEST(MultiScale, ATextGrowsAboutThePointOfItsBoxThatTheJustificationNames)
{
    ResetRememberedModes();
    TestCad cad;
    const drafter::ObjectId text = AddText(cad);
    const drafter::Extents before = cad.Db().EntityExtents(text);
    cad.user.Type(u"2."_s).Click({-100, -100}).Click({2000, 500}).Enter().Type(u"2"_s).Type(u"5"_s);
    cad.InCommand([&] { MultiScale(cad.link, 0, u"멀티스케일"_s); });

    EXPECT_DOUBLE_EQ(cad.Db().FindShape<drafter::Text>(text)->height, 500);
    const drafter::Extents after = cad.Db().EntityExtents(text);
    EXPECT_NEAR((after.min.x + after.max.x) / 2, (before.min.x + before.max.x) / 2, 1e-3);
    EXPECT_NEAR((after.min.y + after.max.y) / 2, (before.min.y + before.max.y) / 2, 1e-3);
    EXPECT_EQ(GetRememberedMode(724), 2);

    // No "2." is typed here because the first run left mode 2 remembered. The Escape therefore
    // meets the factor prompt, and the height stays at the 500 reached before.
    cad.user.Click({-100, -100}).Click({2000, 500}).Enter().Escape();
    cad.InCommand([&] { MultiScale(cad.link, 0, u"멀티스케일"_s); });
    EXPECT_DOUBLE_EQ(cad.Db().FindShape<drafter::Text>(text)->height, 500)
        << "a cancelled factor changes nothing";
}

} // namespace
} // namespace kestrane
