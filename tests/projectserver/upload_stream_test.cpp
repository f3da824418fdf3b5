/*
 * Drives the file and agent pages over a real socket, with requests written byte by byte so that a
 * test can stop in the middle of one. UploadStart builds a request up to its chunk, and Upload
 * adds the bytes and reads the answer. A file arrives in chunks that gather in a part file, named
 * with kUploadSuffix, beside the place of the finished file. The tests follow that part file
 * through success, a broken connection, a chunk that is too long, and the clearing of leftovers by
 * age.
 */
#include "server_fixture.h"

#include "projectserver/agent_pages.h"
#include "projectserver/file_pages.h"
#include "projectserver/file_service.h"
#include "raw_client.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <thread>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

// 4,194,304 bytes; the test file is two such chunks, 8,388,608 bytes.
constexpr qint64 kChunkBytes = 4 * 1024 * 1024;

/// The agent and file pages of a server on its own port, as the program reaches them.
class UploadStream : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        if (IsSkipped())
            return;
        // Must be set before ServerHttpSettings reads the settings. The system then picks a free
        // port, which Start returns.
        database_->Config().port = 0;
        files_ = std::make_unique<FileService>(*agent_, database_->Config());
        http_ = std::make_unique<HttpServer>(ServerHttpSettings(database_->Config()));
        // Both sets of pages are in place before Start, so no request can arrive at a server that
        // lacks them.
        AddAgentPages(*http_, *agent_, {u"stamp"_s, {}, database_->Config().agentPage});
        AddFilePages(*http_, *files_, database_->DataFolder() + u"/patch"_s);
        port_ = http_->Start(nullptr);
        ASSERT_GT(port_, 0);
        site_ = Insert(mgr01_, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}});
        folder_ = SiteFolder(company1_, site_);
    }

    void TearDown() override
    {
        // The HTTP server goes first because its pages work on files_ and agent_, and files_ was
        // built on agent_, which the base class holds. After a skip both pointers are null and
        // reset does nothing.
        http_.reset();
        files_.reset();
        ServerWorld::TearDown();
    }

    /// The head and the fields before the chunk of an upload of `chunkBytes` at `offset` of `total`.
    std::string UploadStart(const std::string& path, qint64 offset, qint64 total, qint64 chunkBytes)
    {
        const std::string fields = Part("NON", mgr01_.toStdString()) + Part("PDB", "kestrane") +
                                   Part("CMD", std::to_string(static_cast<int>(FileCommand::Upload))) +
                                   Part("SITE", std::to_string(site_)) + Part("PATH", path) +
                                   Part("OFFSET", std::to_string(offset)) +
                                   Part("TOTAL", std::to_string(total));
        const std::string chunkHead =
            std::string("--") + kBoundary +
            "\r\nContent-Disposition: form-data; name=\"CHUNK\"; filename=\"f\"\r\n\r\n";
        const std::string end = std::string("\r\n--") + kBoundary + "--\r\n";
        // The announced length covers the closing boundary too, though the caller sends that
        // itself. The text of `end` here and in Upload must stay the same, or the announced length
        // and the bytes sent disagree.
        const qint64 length = static_cast<qint64>(fields.size() + chunkHead.size() + end.size()) + chunkBytes;
        return Post("/WkzFileAgent.php", length) + fields + chunkHead;
    }

    Answer Upload(const std::string& path, qint64 offset, qint64 total, const std::string& chunk)
    {
        const RawClient client(port_);
        const std::string end = std::string("\r\n--") + kBoundary + "--\r\n";
        if (!client.Send(UploadStart(path, offset, total, static_cast<qint64>(chunk.size())) + chunk + end))
            return Answer::Failure(ServerError::Internal, u"not sent"_s);
        const std::string reply = client.Read();
        // The answer's body begins after the blank line that ends the head. With an empty reply
        // find gives npos, which plus 4 wraps round to 3; min then picks 0, where substr would
        // otherwise throw.
        return DecodeAnswer(
            QByteArray::fromStdString(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4))));
    }

    qint64 PartSize(const QString& path) const
    {
        // Gives 0 when there is no part file.
        return QFileInfo(folder_ + u'/' + path + kUploadSuffix.toString()).size();
    }

    std::unique_ptr<FileService> files_;
    std::unique_ptr<HttpServer> http_;
    int port_ = 0;
    qint64 site_ = 0;
    QString folder_;
};

TEST_P(UploadStream, AStreamedUploadIsStoredWholeAndABrokenOrRefusedChunkEndsIt)
{
    const std::string first(kChunkBytes, 'a');
    // Begins the upload afresh at offset 0 and leaves it half done. It runs before each of the
    // three endings, since the two failed ones take the part file away.
    const auto start = [&] {
        const Answer started = Upload("B/Building_dbf", 0, 2 * kChunkBytes, first);
        ASSERT_TRUE(started.IsOk()) << started.message.toStdString();
        EXPECT_EQ(PartSize(u"B/Building_dbf"_s), kChunkBytes);
    };
    const QString part = folder_ + u"/B/Building_dbf"_s + kUploadSuffix.toString();
    start();

    // Half a chunk, then the client is gone: its upload ends with nothing left of it.
    {
        RawClient client(port_);
        // Announces a whole chunk but sends 2 MiB of it, so the server is still waiting for the
        // rest when the connection breaks.
        ASSERT_TRUE(client.Send(UploadStart("B/Building_dbf", kChunkBytes, 2 * kChunkBytes, kChunkBytes) +
                                std::string(kChunkBytes / 2, 'b')));
        // Time for the server to take in what was sent, so that the break falls inside the chunk.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        client.Abort();
    }
    // The server notices the break in its own time; the loop waits up to 50 × 100 ms, 5 seconds,
    // and ends as soon as the file is gone.
    for (int wait = 0; wait < 50 && QFile::exists(part); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(Upload("B/Building_dbf", kChunkBytes, 2 * kChunkBytes, std::string(kChunkBytes, 'd')).error,
              ServerError::BadRequest)
        << "the broken upload is not taken up";
    // The refused second chunk must not have begun a part file of its own.
    EXPECT_FALSE(QFile::exists(part));

    start();
    // The chunk would end at 8,388,609, one byte past the total of 8,388,608. The request's own
    // length is true, so the upload's total is what it breaks.
    EXPECT_EQ(Upload("B/Building_dbf", kChunkBytes, 2 * kChunkBytes, std::string(kChunkBytes + 1, 'c')).error,
              ServerError::BadRequest)
        << "a chunk beyond the announced size";
    EXPECT_FALSE(QFile::exists(part));

    start();
    const Answer last = Upload("B/Building_dbf", kChunkBytes, 2 * kChunkBytes, std::string(kChunkBytes, 'd'));
    ASSERT_TRUE(last.IsOk()) << last.message.toStdString();
    EXPECT_EQ(last.id, 2 * kChunkBytes);
    QFile stored(folder_ + u"/B/Building_dbf"_s);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    // Bytes 'b' or 'c' here would come from the attempts that failed.
    EXPECT_EQ(bytes, QByteArray(kChunkBytes, 'a') + QByteArray(kChunkBytes, 'd'));
    EXPECT_FALSE(QFile::exists(part));
}

TEST_P(UploadStream, TheAgentPageRefusesALoginTheSizeOfAnUploadBeforeReadingIt)
{
    const RawClient client(port_);
    // Announces 100 MiB but sends a single small field. The answer has to come from the head
    // alone, for a server that waited for the body would never get it.
    ASSERT_TRUE(client.Send(Post("/WkzDbAgent.php", 100LL * 1024 * 1024) + Part("CMD", "1")));
    EXPECT_TRUE(client.Read().starts_with("HTTP/1.1 413 "));
}

TEST_P(UploadStream, PartFilesOfUnfinishedUploadsAreRemovedAtTheStartAndAfterAQuietDay)
{
    ASSERT_TRUE(QDir().mkpath(folder_ + u"/B"_s));
    const auto leave = [&](const QString& name, qint64 ageSeconds) {
        QFile part(folder_ + u"/B/"_s + name + kUploadSuffix.toString());
        EXPECT_TRUE(part.open(QIODevice::WriteOnly));
        part.write("left");
        // Written out first, because a write at closing time would set the modification time to
        // now and undo the age given below.
        part.flush();
        EXPECT_TRUE(part.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    };
    leave(u"old"_s, 25 * 3600);
    leave(u"fresh"_s, 3600);
    // Lacks the upload suffix, so it must outlast both clearings.
    QFile kept(folder_ + u"/B/Building_dbf.7"_s);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    // The ages are 25 hours and 1 hour against a limit of 24, so one file goes and is counted.
    EXPECT_EQ(files_->RemoveStaleUploads(24 * 3600), 1) << "while serving: the one quiet for a day";
    EXPECT_TRUE(QFile::exists(folder_ + u"/B/fresh"_s + kUploadSuffix.toString()));
    // With a limit of 0 age no longer protects a part file, and the one that is an hour old goes
    // too.
    EXPECT_EQ(files_->RemoveStaleUploads(0), 1) << "at the start: every one";
    EXPECT_EQ(QDir(folder_ + u"/B"_s).entryList(QDir::Files), QStringList{u"Building_dbf.7"_s});
}

INSTANTIATE_TEST_SUITE_P(, UploadStream, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
