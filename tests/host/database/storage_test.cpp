#include <gmock/gmock.h>

#include <QString>

#include "host/database/stable_vector.h"

namespace drafter {
namespace {

TEST(StableVector, KeepsEveryElementWhereItWasMade)
{
    StableVector<QString> names;
    std::vector<const QString*> places;
    for (int i = 0; i < 10'000; ++i)
        places.push_back(&names.emplace_back(QString::number(i)));
    ASSERT_EQ(names.size(), 10'000U);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(&names[i], places[i]);
        EXPECT_EQ(names[i], QString::number(i));
    }
}

TEST(StableVector, DestroysWhatItHolds)
{
    const auto counted = std::make_shared<int>();
    {
        StableVector<std::shared_ptr<int>> held;
        for (int i = 0; i < 100; ++i)
            held.push_back(std::shared_ptr<int>(counted));
        EXPECT_EQ(counted.use_count(), 101);
    }
    EXPECT_EQ(counted.use_count(), 1);
}

} // namespace
} // namespace drafter
