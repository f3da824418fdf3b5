/*
 * Checks that a step posted with a delay is armed on the link afterwards, runs only when the link
 * is told to run it, and is dropped if its page is destroyed first.
 */
#include "core/app_core.h"
#include "support/harness/slowdown.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane {
namespace {

TEST(Rearm, TheStepIsArmedForTheHostOnlyAfterTheDelayAndNeverRunsByItself)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    QObject page;
    int runs = 0;
    core.PostCadRequestEndLater(&page, [&] { ++runs; });
    EXPECT_FALSE(core.GetLink().RunDeferredCommand()) << "nothing is armed before the delay";

    // Waiting runs the event loop, which the delay needs in order to end; twice the delay leaves
    // room for a slow machine.
    QTest::qWait(test::Stretched(2 * CAppCore::kRearmDelayMs));
    EXPECT_EQ(runs, 0) << "only the host's command runs it";
    // What the host's call-back does when Enter repeats its command.
    ASSERT_TRUE(core.GetLink().RunDeferredCommand());
    ASSERT_TRUE(core.GetLink().RunDeferredCommand()) << "it stays armed for the next Enter";
    EXPECT_EQ(runs, 2);
}

TEST(Rearm, APageThatClosesBeforeTheDelayArmsNothing)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    int runs = 0;
    auto page = std::make_unique<QObject>();
    core.PostCadRequestEndLater(page.get(), [&] { ++runs; });
    // The page dies while the delay is still running, so the wait below would show a step that
    // outlived it.
    page.reset();
    QTest::qWait(test::Stretched(2 * CAppCore::kRearmDelayMs));
    EXPECT_FALSE(core.GetLink().RunDeferredCommand());
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace kestrane
