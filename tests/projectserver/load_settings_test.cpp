/*
 * Checks how limits written in the configuration file become fields of ServerConfig. Each case
 * writes a small file to a temporary folder, reads it with ReadServerConfig, and then looks at the
 * fields or at the error text. Days and minutes in the file are expected as seconds in the fields.
 */
#include "projectserver/server_config.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {
namespace {

// Puts the lines into the [server] section after the data folder. Each call overwrites the same
// file, so nothing carries over from the call before, and closing it first makes the bytes visible
// to the reader.
std::optional<ServerConfig> Read(const QTemporaryDir& folder, const QByteArray& lines, QString* error)
{
    QFile file(folder.filePath(u"s.cfg"_s));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[server]\ndataFolder=data\n" + lines);
    file.close();
    return ReadServerConfig(file.fileName(), error);
}

TEST(LoadSettings, TheBoundsOfLoginsRequestsAndConnectionsAreReadInTheirUnits)
{
    QTemporaryDir folder;
    QString error;
    const std::optional<ServerConfig> defaults = Read(folder, {}, &error);
    ASSERT_TRUE(defaults) << error.toStdString();
    EXPECT_EQ(defaults->loginTokenSeconds, 30 * 24 * 3600);
    EXPECT_EQ(defaults->passwordChecks, 1);
    EXPECT_EQ(defaults->guessLimits.lockFailures, 10);
    EXPECT_EQ(defaults->guessLimits.lockSeconds, 15 * 60);
    EXPECT_EQ(defaults->requestSeconds, 30);
    EXPECT_EQ(defaults->keepAliveSeconds, 5);
    EXPECT_EQ(defaults->connectionsPerAddress, 64);

    const std::optional<ServerConfig> set =
        Read(folder,
             "maxRequestBytes=1048576\nloginTokenDays=7\npasswordChecks=3\nloginLockFailures=5\n"
             "addressLockFailures=20\nloginLockMinutes=2\nrequestSeconds=10\nslowestBodyRate=1000\n"
             "keepAlive=2\nconnectionsPerAddress=8\n",
             &error);
    ASSERT_TRUE(set) << error.toStdString();
    EXPECT_EQ(set->maxRequestBytes, 1048576);
    EXPECT_EQ(set->loginTokenSeconds, 7 * 24 * 3600);
    EXPECT_EQ(set->passwordChecks, 3);
    EXPECT_EQ(set->guessLimits.lockFailures, 5);
    EXPECT_EQ(set->guessLimits.freeFailures, 3);
    EXPECT_EQ(set->guessLimits.addressLockFailures, 20);
    EXPECT_EQ(set->guessLimits.lockSeconds, 120);
    EXPECT_EQ(set->requestSeconds, 10);
    EXPECT_EQ(set->slowestBodyBytesPerSecond, 1000);
    EXPECT_EQ(set->keepAliveSeconds, 2);
    EXPECT_EQ(set->connectionsPerAddress, 8);

    // freeFailures has no line in these files: it is 3 with a lock at 5, but has to fall to 1 with
    // a lock at 2.
    const std::optional<ServerConfig> few = Read(folder, "loginLockFailures=2\n", &error);
    ASSERT_TRUE(few);
    EXPECT_EQ(few->guessLimits.freeFailures, 1) << "the free ones come before the lock";
    // A count too large for an int is lowered to the maximum here, not refused.
    const std::optional<ServerConfig> many = Read(folder, "loginLockFailures=99999999999\n", &error);
    ASSERT_TRUE(many);
    EXPECT_EQ(many->guessLimits.lockFailures, 1'000'000'000) << "as good as none, within an int";
}

TEST(LoadSettings, ABoundThatIsNoPositiveNumberIsRefused)
{
    QTemporaryDir folder;
    // Zero, a negative number, a word and an empty value are refused alike. So is the huge number
    // of days, which at 86,400 seconds each would not fit in 64 bits.
    for (const char* line : {"requestSeconds=0\n", "keepAlive=-1\n", "passwordChecks=many\n",
                             "loginTokenDays=999999999999999999\n", "connectionsPerAddress=\n"}) {
        QString error;
        EXPECT_FALSE(Read(folder, line, &error)) << line;
        EXPECT_TRUE(error.contains(u"limit"_s)) << line << error.toStdString();
    }
}

} // namespace
} // namespace kestrane::projectserver
