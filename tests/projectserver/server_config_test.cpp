/*
 * Writes small configuration files into a temporary folder and checks what ReadServerConfig makes
 * of them. Accepted files show how relative paths, defaults and lists are read. Secrets are named
 * by path and kept in files of their own, whose permissions decide whether the configuration is
 * accepted at all. A refusal comes back as an empty optional, with the reason in the error text if
 * the caller passes one.
 */
#include "projectserver/server_config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {
namespace {

class ServerConfigFile : public ::testing::Test {
protected:
    // Returns the full path, ready for ReadServerConfig. Empty permissions leave the file with the
    // system's defaults. A name used twice overwrites the earlier file.
    QString Write(const QString& name, const QByteArray& text, QFileDevice::Permissions permissions = {})
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        if (permissions)
            file.setPermissions(permissions);
        return file.fileName();
    }

    QTemporaryDir folder_;
};

TEST_F(ServerConfigFile, ReadsPathsFromItsOwnFolderAndKeepsDefaults)
{
    QString error;
    // The list has a space after a comma and an entry that is no number: "12, 40,x" must give 12
    // and 40, with the x dropped and no error.
    const std::optional<ServerConfig> config = ReadServerConfig(
        Write(u"s.cfg"_s, "[server]\ndataFolder=data\nforcedDeleteWorkers=12, 40,x\n"), &error);
    ASSERT_TRUE(config) << error.toStdString();
    // A relative path counts from the folder of the configuration file, not from the working
    // directory, so the server can be started from anywhere.
    EXPECT_EQ(config->dataFolder, QDir(folder_.path()).filePath(u"data"_s));
    EXPECT_EQ(config->database.file, QDir(config->dataFolder).filePath(u"kestrane.sqlite"_s));
    EXPECT_EQ(config->listenAddress, u"127.0.0.1"_s);
    EXPECT_EQ(config->forcedDeleteWorkers, (QSet<qint64>{12, 40}));
    EXPECT_FALSE(config->UsesTls());
}

TEST_F(ServerConfigFile, PostgresPasswordComesOnlyFromAFileOthersCannotRead)
{
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The line break at the end, which editors tend to add, must not become part of the password.
    Write(u"private.pw"_s, "secret\n", own);
    Write(u"shared.pw"_s, "secret\n", own | QFileDevice::ReadOther);
    const QByteArray head = "[server]\ndataFolder=.\n[database]\nkind=postgresql\npasswordFile=";
    QString error;
    const std::optional<ServerConfig> good =
        ReadServerConfig(Write(u"a.cfg"_s, head + "private.pw\n"), &error);
    ASSERT_TRUE(good) << error.toStdString();
    EXPECT_EQ(good->database.password, u"secret"_s);
    // Both password files hold the same text, so only the read permission for others can cause
    // this refusal.
    EXPECT_FALSE(ReadServerConfig(Write(u"b.cfg"_s, head + "shared.pw\n"), &error));
    EXPECT_TRUE(error.contains(u"read by others"_s)) << error.toStdString();
}

TEST_F(ServerConfigFile, ThePeerKeyComesOnlyFromAFileOthersCannotReadAndIsLong)
{
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QByteArray key = "0123456789abcdef0123456789abcdef";
    Write(u"peer.key"_s, key + "\n", own);
    Write(u"shared.key"_s, key + "\n", own | QFileDevice::ReadOther);
    // The full key has 32 characters and is accepted; this one has 31 and is refused, so the two
    // mark the limit from both sides.
    Write(u"short.key"_s, key.left(31), own);
    const QByteArray head =
        "[server]\ndataFolder=.\n[peer]\nagentUrl=https://10.0.0.2/WkzDbAgent.php\nkeyFile=";
    QString error;
    const std::optional<ServerConfig> good = ReadServerConfig(Write(u"a.cfg"_s, head + "peer.key\n"), &error);
    ASSERT_TRUE(good) << error.toStdString();
    EXPECT_EQ(good->peerKey, QString::fromLatin1(key));
    EXPECT_EQ(good->peerAgentUrl, u"https://10.0.0.2/WkzDbAgent.php"_s);
    EXPECT_FALSE(ReadServerConfig(Write(u"b.cfg"_s, head + "shared.key\n"), &error));
    EXPECT_TRUE(error.contains(u"read by others"_s)) << error.toStdString();
    EXPECT_FALSE(ReadServerConfig(Write(u"c.cfg"_s, head + "short.key\n"), &error));
    // A file without a peer section is still valid and leaves the key empty.
    EXPECT_TRUE(ReadServerConfig(Write(u"d.cfg"_s, "[server]\ndataFolder=.\n"), &error)->peerKey.isEmpty());
}

TEST_F(ServerConfigFile, RefusesWhatCannotServe)
{
    // Apart from the first text, each one names a data folder, so that the refusal comes from the
    // setting under test and not from a missing folder.
    const char* refused[] = {
        "[server]\nport=1\n",                                 // no data folder
        "[server]\ndataFolder=.\nport=70000\n",               // no such port
        "[server]\ndataFolder=.\ntlsCertificate=c.pem\n",     // a certificate without its key
        "[server]\ndataFolder=.\n[database]\nkind=mysql\n",   // no such database kind
        "[server]\ndataFolder=.\nagentPage=WkzDbAgent.php\n", // a page is a path
    };
    for (const char* text : refused)
        EXPECT_FALSE(ReadServerConfig(Write(u"r.cfg"_s, text), nullptr)) << text;
    // A file that does not exist is refused like a bad one, and a null error pointer is allowed.
    EXPECT_FALSE(ReadServerConfig(folder_.filePath(u"none.cfg"_s), nullptr));
}

} // namespace
} // namespace kestrane::projectserver
