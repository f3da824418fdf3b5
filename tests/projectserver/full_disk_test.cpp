// A full disk is answered as such and logged with its cause, and leaves nothing half kept.
#include "server_fixture.h"

#include "projectserver/file_service.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

/// The device whose every write fails as a full disk does.
const QString kFullDevice = u"/dev/full"_s;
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
        files_ = std::make_unique<FileService>(*agent_, database_->Config());
        site_ = Insert(mgr01_, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}});
    }

    QString SitePath() const { return SiteFolder(company1_, site_); }

    std::unique_ptr<FileService> files_;
    qint64 site_ = 0;
};

TEST_P(FullDisk, AnUploadThatMeetsAFullDiskSaysSoAndIsLoggedWithItsCause)
{
    if (!QFile::exists(kFullDevice))
        GTEST_SKIP() << "this system has no " << kFullDevice.toStdString();
    const LogCapture log;
    // The part file that the upload grows is the full device: each byte written to it meets a full disk.
    ASSERT_TRUE(QDir().mkpath(SitePath() + u"/B1"_s));
    ASSERT_TRUE(QFile::link(kFullDevice, SitePath() + u"/B1/Building.dbf"_s + kUploadSuffix.toString()));
    FileRequest request{mgr01_, u"kestrane"_s, static_cast<int>(FileCommand::Upload), site_,
                        u"B1/Building.dbf"_s};
    request.offset = 0;
    request.total = 3;
    request.chunk = "abc";
    const Answer answer = files_->Handle(request).answer;
    EXPECT_EQ(answer.error, ServerError::NoSpace);
    EXPECT_EQ(answer.message, GetServerErrorText(ServerError::NoSpace));
    EXPECT_FALSE(QFile::exists(SitePath() + u"/B1/Building.dbf"_s));
    const QStringList lines = LogCapture::Lines().filter(u"Building.dbf"_s);
    ASSERT_EQ(lines.size(), 1) << LogCapture::Lines().join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(u"writing"_s)) << lines[0].toStdString();
    EXPECT_EQ(DecodeAnswer(EncodeAnswer(answer)).error, ServerError::NoSpace)
        << "the program reads it as such";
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
