#include "app/start_arguments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(StartArguments, ThePluginsArgumentGivesEveryToken)
{
    const StartArguments arguments = StartArguments::Parse(u"$2_#734_*1_@100_%3"_s);
    EXPECT_EQ(arguments.runMode, RunMode::FromPlugin);
    EXPECT_EQ(arguments.cadWindow, EndpointToken{734});
    EXPECT_TRUE(arguments.autoLogin);
    EXPECT_TRUE(arguments.IsLocal());
    EXPECT_EQ(arguments.loginProfile, 3);
    EXPECT_EQ(StartArguments::Parse(arguments.Format()).Format(), arguments.Format());
}

TEST(StartArguments, WithoutAnArgumentTheProgramRunsAloneAndBadTokensChangeNothing)
{
    EXPECT_TRUE(StartArguments::FromCommandLine({u"Kestrane"_s}).IsStandAlone());
    const StartArguments arguments = StartArguments::Parse(u"$x__#-5_&7_@"_s);
    EXPECT_TRUE(arguments.IsStandAlone());
    EXPECT_EQ(arguments.cadWindow, EndpointToken::None);
    EXPECT_EQ(arguments.serverIndex, 0);
}

} // namespace
} // namespace kestrane
