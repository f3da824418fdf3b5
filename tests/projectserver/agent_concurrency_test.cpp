/*
 * Lets eight threads insert and count buildings through one manager's session at the same time,
 * then checks that no request failed and no row was lost.
 */
#include "server_fixture.h"

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

using AgentConcurrency = ServerWorld;

TEST_P(AgentConcurrency, RequestsAtOnceAllTakeEffect)
{
    const qint64 site = Insert(mgr01_, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}});
    constexpr int kThreads = 8;
    constexpr int kRowsEach = 20;
    // Atomic because the threads count into it together; they do not assert themselves, and the
    // total is judged after the joins.
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRowsEach; ++i) {
                // Each write reads first and then writes, the pattern that fails where writers do not take
                // turns.
                const Answer written =
                    CallTable(mgr01_, Table::Building, TableOperation::Insert,
                              {{u"SITE_ID"_s, site}, {u"NAME"_s, u"%1-%2"_s.arg(t).arg(i)}});
                const Answer read = CallTable(mgr01_, Table::Building, TableOperation::Count, {});
                if (!written.IsOk() || !read.IsOk())
                    ++failures;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    // 8 threads with 20 rows each make 160. Counting the rows catches an insert that was answered
    // as done but never stored.
    EXPECT_EQ(CountRows(Table::Building), kThreads * kRowsEach);
}

INSTANTIATE_TEST_SUITE_P(, AgentConcurrency, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
