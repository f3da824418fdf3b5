// The wall box's keyword "5." typed as "5" through the real host and plug-in, with the main program beside
// them: the box ends and the program's dispatcher opens its scale window.
#include "roads/sample_site_in_host.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWallBox = 337;

TEST(WallBoxScale, TheScaleKeywordTypedByItsDigitOpensTheScaleWindow)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    CommandRun run(program);
    run.user.answers = {u"5"_s};
    ASSERT_TRUE(run.Choose(kWallBox));
    const QString met = run.user.met.join(u" | "_s);
    EXPECT_TRUE(met.contains(u"CSetRebarTagScaleDlg"_s)) << met.toStdString();
    EXPECT_TRUE(run.Leftovers().isEmpty()) << run.Leftovers().join(u", "_s).toStdString();
}

} // namespace
} // namespace kestrane::test
