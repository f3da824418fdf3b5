#include "projectserver/connection_limits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver::test {
namespace {

TEST(ConnectionLimits, TheDescriptorsHoldTwoForEachConnectionBesidesThoseKept)
{
    EXPECT_EQ(ConnectionLimits::ForDescriptors(1024), 448);
    EXPECT_EQ(ConnectionLimits::ForDescriptors(20000), 9936);
    EXPECT_EQ(ConnectionLimits::ForDescriptors(0), 64) << "however few, some";
}

TEST(ConnectionLimits, AFewAddressesThatTakeTheRoomLeaveItsLastQuarterToTheRest)
{
    ConnectionLimits limits(400, 64);
    // One address after the other, each as many as it may.
    int admitted = 0;
    for (int address = 0; address < 32; ++address)
        for (int i = 0; i < 64; ++i)
            admitted += limits.Admit(u"10.0.0.%1"_s.arg(address)) ? 1 : 0;
    // Five addresses fill the open room of 300; each of the 27 after them gets two of the kept room.
    EXPECT_EQ(admitted, 300 + 2 * 27);
    for (int address = 0; address < 33; ++address)
        EXPECT_TRUE(limits.Admit(u"10.0.1.%1"_s.arg(address))) << "another address, " << address;
    EXPECT_TRUE(limits.Admit(u"10.0.1.0"_s));
    EXPECT_FALSE(limits.Admit(u"10.0.1.0"_s)) << "the kept room takes two of an address";
    limits.Release(u"10.0.0.0"_s);
    EXPECT_TRUE(limits.Admit(u"10.0.2.1"_s));
    while (limits.Count() < limits.Max())
        limits.Admit(u"10.0.3.%1"_s.arg(limits.Count()));
    EXPECT_FALSE(limits.Admit(u"10.0.4.1"_s)) << "the server's room is full";
}

} // namespace
} // namespace kestrane::projectserver::test
