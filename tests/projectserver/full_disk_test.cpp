// A full disk is answered as such and logged with its cause, and leaves nothing half kept.
#include "server_fixture.h"

#include "projectserver/upload_writer.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

constexpr int kMostInserts = 5000;

/// What the server logs while it lives.
class LogCapture {
public:
    LogCapture()
    {
        const QMutexLocker lock(&mutex_);
        lines_.clear();
        previous_ = qInstallMessageHandler(&LogCapture::Take);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }

    static QStringList Lines()
    {
        const QMutexLocker lock(&mutex_);
        return lines_;
    }

private:
    static void Take(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        const QMutexLocker lock(&mutex_);
        lines_ << text;
    }

    static inline QMutex mutex_;
    static inline QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

class FullDisk : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        if (IsSkipped())
            return;
        site_ = Insert(mgr01_, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}});
    }

    qint64 site_ = 0;
};

/// What the child that writes an upload onto a full disk tells by its exit code.
enum class FullUpload { AnsweredFull = 0, OtherAnswer, OtherMessage, FileKept, NotLogged, NoFullDisk = 77 };

/// In a child of its own: a small memory disk mounted where the upload goes, filled, and the upload's chunk
/// written to it. Only a child can have mounts of its own; one that may not mount tells so.
FullUpload UploadOntoAFullDisk(const QString& folder)
{
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("kestrane-full", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
        return FullUpload::NoFullDisk;
    QFile filler(folder + u"/filler"_s);
    if (!filler.open(QIODevice::WriteOnly))
        return FullUpload::NoFullDisk;
    while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) {
    }
    filler.close();
    const LogCapture log;
    const QString target = folder + u"/Building.dbf"_s;
    Answer refusal;
    const std::unique_ptr<UploadWriter> writer = UploadWriter::Open(target, 0, 3, {}, refusal);
    const Answer answer = writer ? (writer->Append("abc"), writer->Finish(true)) : refusal;
    if (answer.error != ServerError::NoSpace ||
        DecodeAnswer(EncodeAnswer(answer)).error != ServerError::NoSpace)
        return FullUpload::OtherAnswer;
    if (answer.message != GetServerErrorText(ServerError::NoSpace))
        return FullUpload::OtherMessage;
    if (QFile::exists(target))
        return FullUpload::FileKept;
    const QStringList lines = LogCapture::Lines().filter(u"Building.dbf"_s);
    return lines.size() == 1 ? FullUpload::AnsweredFull : FullUpload::NotLogged;
}

TEST_P(FullDisk, AnUploadThatMeetsAFullDiskSaysSoAndIsLoggedWithItsCause)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(static_cast<int>(UploadOntoAFullDisk(folder.path())));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const auto told = static_cast<FullUpload>(WEXITSTATUS(status));
    if (told == FullUpload::NoFullDisk)
        GTEST_SKIP() << "this test may not mount a disk of its own";
    EXPECT_EQ(told, FullUpload::AnsweredFull)
        << "1: another answer, 2: another message, 3: the file kept, 4: not logged once";
}

TEST_P(FullDisk, ARowThatTheDatabaseHasNoRoomForSaysSoAndIsLogged)
{
    if (GetParam() != SqlDialect::Sqlite)
        GTEST_SKIP() << "PostgreSQL's disk cannot be filled from a test; its disk_full code is read alike";
    const LogCapture log;
    // SQLite answers a database held to its pages as a full disk.
    QSqlQuery pragma(server_->Connection());
    ASSERT_TRUE(pragma.exec(u"PRAGMA page_count"_s) && pragma.next());
    const int pages = pragma.value(0).toInt();
    ASSERT_TRUE(pragma.exec(u"PRAGMA max_page_count = %1"_s.arg(pages)));
    const qint64 buildings = CountRows(Table::Building);
    Answer answer;
    int inserted = 0;
    for (; inserted < kMostInserts && answer.IsOk(); ++inserted)
        answer = CallTable(mgr01_, Table::Building, TableOperation::Insert,
                           {{u"SITE_ID"_s, site_}, {u"NAME"_s, QString(200, u'동')}});
    EXPECT_EQ(answer.error, ServerError::NoSpace) << answer.message.toStdString();
    EXPECT_EQ(CountRows(Table::Building), buildings + inserted - 1) << "the refused row is not kept";
    EXPECT_FALSE(LogCapture::Lines().filter(u"full"_s).isEmpty())
        << LogCapture::Lines().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(, FullDisk, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
