/*
 * Checks which measurer gives a text its width: the host's while a HostTextMeasuring object lives,
 * otherwise the program's own. A CAppCore brings its measurer with it and puts back the one it
 * found when it ends.
 */
#include "cadlink/text_requests.h"
#include "core/app_core.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(TextMeasure, TheProgramAsksTheHostForTextWidthsOnlyWhileTagsAreMeasured)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    test::TestCad cad;
    const TextInfo text{.text = u"HD22@200"_s, .height = 250, .style = u"STANDARD"_s, .widthFactor = 0.8};

    const auto [host, measured, unmeasured] = cad.FromCommand([&] {
        const double host = GetTextWidth(cad.link, text.text, text.style, text.height, text.widthFactor);
        double measured = 0;
        {
            const HostTextMeasuring measuring;
            measured = MeasureEntText(text);
        }
        // The guard's scope has closed by now, so this second MeasureEntText call runs without
        // host measuring.
        return std::tuple(host, measured, MeasureEntText(text));
    });
    const double environment = GetTextWidthInCore(text.text, text.height, text.widthFactor);

    ASSERT_GT(host, 0);
    // The two widths must differ, or the comparisons below could not tell which measurer answered.
    EXPECT_NE(host, environment);
    EXPECT_DOUBLE_EQ(measured, host);
    EXPECT_DOUBLE_EQ(unmeasured, environment);
    EXPECT_FALSE(HostTextMeasuring::IsOn());
}

TEST(TextMeasure, AnEndedProgramLeavesTheMeasuringItFound)
{
    const TextInfo text{.text = u"2"_s, .height = 10};
    const TextMeasurer before = InstallTextMeasurer([](const TextInfo&) { return 42.0; });
    {
        CAppCore core(RunMode::StandAlone, kLocalServerIndex);
        EXPECT_NE(MeasureEntText(text), 42);
    }
    EXPECT_EQ(MeasureEntText(text), 42);
    // The measurer is shared by the whole process, so the one found at the start goes back for
    // later tests.
    InstallTextMeasurer(before);
}

} // namespace
} // namespace kestrane
