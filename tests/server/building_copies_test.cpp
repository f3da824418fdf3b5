#include "server/building_copies.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(WorkerCopies, OnlyNumberedCopiesOfListedWorkersAreMatchedInTheFolderOrder)
{
    WorkerList workers;
    workers.push_back({.id = 7, .name = u"first seven"_s});
    workers.push_back({.id = 3, .name = u"three"_s});
    workers.push_back({.id = 7, .name = u"second seven"_s});
    const std::vector<ServerFile> folder = {
        {.name = u"Building_dbf.3"_s, .time = 30},
        {.name = u"Building_dbf.12"_s, .time = 120},   // no such worker
        {.name = u"Building_dbf.x"_s, .time = 1},      // no number
        {.name = u"Building_dbf.7"_s, .time = 70, .folder = true},
        {.name = u"Floor_1.dbf"_s, .time = 2},
        {.name = u"Building_dbf.7"_s, .time = 71},
    };
    const std::vector<WorkerCopy> copies = MatchWorkerCopies(folder, workers);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].worker, &workers[1]);
    EXPECT_EQ(copies[0].time, 30);
    // The list's first row of an ID, as a look-up in the list finds it.
    EXPECT_EQ(copies[1].worker, &workers[0]);
    EXPECT_EQ(copies[1].time, 71);
    EXPECT_TRUE(MatchWorkerCopies(folder, {}).empty());
}

} // namespace
} // namespace kestrane
