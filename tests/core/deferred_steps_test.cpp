#include "core/app_core.h"
#include "support/harness/slowdown.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kestrane {
namespace {

/// How long a state the test waits for may take on an idle machine.
constexpr int kStateLimitMs = 5000;

constexpr int kFirst = 101;
constexpr int kSecond = 102;
constexpr int kLaterMs = 50;

// Whoever waits for the program to come to rest asks whether a posted step is still to come: each counts until
// it starts, also one whose window went first and that so runs nothing.
TEST(DeferredSteps, EachPostedStepCountsUntilItStarts)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    EXPECT_FALSE(core.HasDeferredSteps());
    std::vector<std::pair<int, bool>> ran;
    core.SetCommandRunner([&](const CommandCall& call) { ran.emplace_back(call.number, core.HasDeferredSteps()); });

    auto gone = std::make_unique<QWidget>();
    core.PostCadRequestLater(nullptr, kFirst, 0, 0);
    core.PostCadRequestLater(nullptr, kSecond, 0, kLaterMs);
    core.PostCadRequestLater(gone.get(), kFirst, 0, 0);
    core.PostCadRequestEndLater(nullptr, [] {}, 0);
    gone.reset();
    EXPECT_TRUE(core.HasDeferredSteps());

    EXPECT_TRUE(QTest::qWaitFor([&] { return !core.HasDeferredSteps(); }, test::Stretched(kStateLimitMs)));
    EXPECT_EQ(ran, (std::vector<std::pair<int, bool>>{{kFirst, true}, {kSecond, false}}))
        << "the last one no longer counts itself while it runs";
}

} // namespace
} // namespace kestrane
