#include "support/harness/slowdown.h"
#include "utilities/ui/remote_support_command.h"

#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// How long a state the test waits for may take on an idle machine.
constexpr int kStateLimitMs = 5000;

using namespace Qt::StringLiterals;

/// A tool that leaves a mark when it runs, offered for download at a made-up address.
struct RemoteSupportTool : testing::Test {
    test::TestCad cad;
    ScriptedPrompts prompts;
    QTemporaryDir home;
    QByteArray tool = u"#!/bin/sh\ntouch '%1'\n"_s.arg(home.filePath(u"ran"_s)).toUtf8();
    int downloads = 0;

    ToolSettings Tools(const QString& digest) const
    {
        return {.remoteSupport = home.filePath(u"tool"_s),
                .remoteSupportAddress = u"http://127.0.0.1:9/tool"_s,
                .remoteSupportSha256 = digest};
    }
    void Run(const ToolSettings& tools)
    {
        RemoteSupport(cad.link, tools, home.path(), [this](const QUrl&, const QString& path) {
            ++downloads;
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(tool) == tool.size();
        });
    }
    QString Digest() const { return QString::fromLatin1(QCryptographicHash::hash(tool, QCryptographicHash::Sha256).toHex()); }
    QStringList Messages() const
    {
        QStringList texts;
        for (const MessagePrompt& prompt : prompts.Messages())
            texts << prompt.text;
        return texts;
    }
};

TEST_F(RemoteSupportTool, WithoutADigestNothingIsFetchedAndTheToolIsNamedAsMissing)
{
    Run(Tools({}));
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(Messages(), QStringList{u"File not found - tool"_s});
    EXPECT_EQ(RemoteSupportPath({}, u"/opt/k"_s), u"/opt/k/patch/AeroAdmin"_s);
}

TEST_F(RemoteSupportTool, ADownloadOfAnotherDigestIsDeletedAndNothingStarts)
{
    Run(Tools(QString(64, u'0')));
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(QFile::exists(home.filePath(u"tool"_s)));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].endsWith(u" - tool"_s)) << Messages()[0].toStdString();
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(home.filePath(u"ran"_s)));
}

TEST_F(RemoteSupportTool, ADownloadOfTheConfiguredDigestIsKeptAndStarted)
{
    Run(Tools(Digest().toUpper()));
    EXPECT_TRUE(QFile::exists(home.filePath(u"tool"_s)));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(home.filePath(u"ran"_s)); },
                                test::Stretched(kStateLimitMs)));
}

} // namespace
} // namespace kestrane
