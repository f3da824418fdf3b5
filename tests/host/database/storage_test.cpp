#include <gmock/gmock.h>

#include <thread>

#include "host/database/entity.h"
#include "host/database/stable_vector.h"

namespace drafter {
namespace {

TEST(SymbolName, ComparesExactlyAndSharesOneString)
{
    const SymbolName layer = u"Walls"_s;
    EXPECT_EQ(layer, u"Walls"_s);
    EXPECT_EQ(layer, SymbolName(QStringView(u"Walls")));
    EXPECT_NE(layer, u"WALLS"_s);
    EXPECT_NE(layer, SymbolName(u"WALLS"));
    EXPECT_EQ(layer.compare(u"WALLS", Qt::CaseInsensitive), 0);
    EXPECT_EQ(&layer.ToString(), &SymbolName(u"Wal"_s + u"ls"_s).ToString());
    EXPECT_TRUE(SymbolName().isEmpty());
    EXPECT_EQ(SymbolName(), SymbolName(QString()));
    EXPECT_EQ(SymbolName(), u""_s);
    EXPECT_NE(SymbolName(), kDefaultLayer);
}

TEST(SymbolName, IsTheSameNameWhicheverThreadMakesIt)
{
    constexpr int kThreads = 4;
    constexpr int kNames = 2000;
    std::vector<std::vector<const QString*>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&made, t] {
            for (int i = 0; i < kNames; ++i)
                made[t].push_back(&SymbolName(u"Layer%1"_s.arg(i)).ToString());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(made[t], made[0]);
    EXPECT_EQ(*made[0][1234], u"Layer1234");
}

TEST(Entity, HoldsItsNamesAndCommonShapesInPlace)
{
    // The common shapes are held in place and set the size; an attribute, a hatch, a dimension and a
    // spline are held apart.
    EXPECT_LE(sizeof(Shape), sizeof(Insert) + sizeof(void*));
    EXPECT_LE(sizeof(Properties), 40U);
    EXPECT_LE(sizeof(Entity), 256U);
}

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
