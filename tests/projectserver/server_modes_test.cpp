// What the server keeps on disk is its user's alone: made so by the first start and while it serves, and
// checked before it serves.
#include "server_fixture.h"
#include "support/harness/paths.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

// In Unix terms these are modes 0700 for a folder and 0600 for a file. The tests compare for
// equality, so one extra bit for group or others fails them, and so does an owner bit that is
// missing.
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Added to kOwnerFolder together with ExeOther this makes 0745, a folder that other users can list
// and enter.
constexpr QFileDevice::Permissions kOthersRead = QFileDevice::ReadGroup | QFileDevice::ReadOther;
/// The bits that tell owner, group and others apart; Qt adds the calling user's own copy of the owner's.
constexpr QFileDevice::Permissions kModeBits =
    kOwnerFolder | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A path that does not exist yields no bits at all, so a comparison with kOwnerFolder or
// kOwnerFile fails for a missing file as well as for a wrong mode.
QFileDevice::Permissions ModeOf(const QString& path)
{
    return QFile::permissions(path) & kModeBits;
}

// Runs the real server program as a process of its own, so it takes just a TestDatabase and not
// the in-process services of ServerWorld. SetUp writes the program's input files, Run serves runs
// that end by themselves, and Start leaves a server running until TearDown.
class ServerModes : public ::testing::TestWithParam<SqlDialect> {
protected:
    void SetUp() override
    {
        database_ = std::make_unique<TestDatabase>(GetParam());
        // The skip leaves SetUp before data_ and the settings file exist. GoogleTest then passes
        // over the test body but still calls TearDown.
        if (database_->Skips())
            GTEST_SKIP() << database_->Unavailable().toStdString();
        ASSERT_TRUE(database_->Unavailable().isEmpty()) << database_->Unavailable().toStdString();
        data_ = Path(u"data"_s);
        const DatabaseSettings& db = database_->Config().database;
        // Port 0 lets the system pick a free port, which Start reports, so that runs side by side
        // do not collide. The data folder is written as a relative name, and the tests look for it
        // beside server.cfg, where data_ points.
        QString text = u"[server]\naddress=127.0.0.1\nport=0\ndataFolder=data\n[database]\n"_s;
        text +=
            db.dialect == SqlDialect::Sqlite
                ? u"kind=sqlite\n"_s
                : u"kind=postgresql\nhost=%1\nport=%2\nname=%3\nuser=%4\n"_s.arg(db.host).arg(db.port).arg(
                      db.name, db.user);
        Write(u"server.cfg"_s, text.toUtf8());
        // The lines are the first account's login name and its password twice; the first test logs
        // in with them after --init.
        Write(u"account.txt"_s, "admin1\npass9x77\npass9x77\n");
    }

    void TearDown() override
    {
        // Null when the test was skipped or ended before Start. The process has to be gone before
        // database_ removes the temporary folder that the server works in.
        if (server_) {
            server_->terminate();
            server_->waitForFinished(kProgramMilliseconds);
        }
    }

    QString Path(const QString& name) const { return QDir(database_->DataFolder()).filePath(name); }

    // The file is closed when it goes out of scope, so its bytes are on disk before a program is
    // started on it. A failed ASSERT here leaves Write alone and not the calling test.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// The program's exit code and what it printed.
    std::pair<int, QString> Run(const QStringList& arguments)
    {
        QProcess program;
        // Errors and normal output arrive as one text, so a caller can look for a message without
        // knowing which channel it took.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(kestrane::test::ProgramPath(u"KestraneServer"_s),
                      QStringList{u"--config"_s, Path(u"server.cfg"_s)} + arguments);
        // Also false when the program could not be started. The result -1 differs from both the 0
        // and the 1 that the tests expect, so a server that keeps serving where it should refuse
        // shows up as a failure after the time limit.
        if (!program.waitForFinished(kProgramMilliseconds)) {
            program.kill();
            program.waitForFinished();
            return {-1, QString::fromUtf8(program.readAll())};
        }
        return {program.exitCode(), QString::fromUtf8(program.readAll())};
    }

    int Start()
    {
        server_ = std::make_unique<QProcess>();
        return StartServerProgram(*server_, Path(u"server.cfg"_s));
    }

    static Answer Post(httplib::Client& client, const char* page, httplib::MultipartFormDataItems form)
    {
        // The form is taken by value, so the field that names the database is added to this call's
        // own copy.
        form.push_back({kFieldDatabase, "kestrane", "", ""});
        const httplib::Result result = client.Post(page, form);
        // A lost connection becomes an ordinary failed Answer, which lets callers check IsOk, text
        // or id without a separate case for transport errors.
        return result ? DecodeAnswer(QByteArray::fromStdString(result->body))
                      : Answer::Failure(ServerError::Internal, u"no answer"_s);
    }

    static Answer Agent(httplib::Client& client, const QString& session, int command, const QJsonObject& data)
    {
        return Post(client, "/WkzDbAgent.php",
                    {{kFieldSession, session.toStdString(), "", ""},
                     {kFieldCommand, std::to_string(command), "", ""},
                     {kFieldData, QJsonDocument(data).toJson(QJsonDocument::Compact).toStdString(), "", ""}});
    }

    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<QProcess> server_;
    // SetUp sets this path but does not create the folder: the first test makes it with a loose
    // mode, the second leaves it to --init.
    QString data_;
};

TEST_P(ServerModes, TheFirstStartAndTheServerKeepTheirFilesToTheirUser)
{
    ASSERT_TRUE(QDir().mkpath(data_));
    // The folder exists before the first start and is open to others, 0745, so the check after
    // --init proves that an existing folder is tightened, not just that new ones are made with the
    // right mode.
    ASSERT_TRUE(QFile::setPermissions(data_, kOwnerFolder | kOthersRead | QFileDevice::ExeOther));
    const auto [initCode, initText] = Run({u"--init"_s, u"--account"_s, Path(u"account.txt"_s)});
    ASSERT_EQ(initCode, 0) << initText.toStdString();
    for (const QString& folder : {data_, data_ + u"/files"_s, data_ + u"/patch"_s})
        EXPECT_EQ(ModeOf(folder), kOwnerFolder) << folder.toStdString();

    const int port = Start();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    // A login has no session yet, so that field goes out empty; the answer's text is the session
    // for the calls that follow.
    const QString admin = Agent(client, {}, static_cast<int>(AgentCommand::Login),
                                {{u"LOG_ID"_s, u"admin1"_s}, {u"PASSWORD"_s, u"pass9x77"_s}})
                              .text;
    ASSERT_FALSE(admin.isEmpty());
    const qint64 company = Agent(client, admin, EncodeTableCommand(Table::Company, TableOperation::Insert),
                                 {{u"NAME"_s, u"C1"_s}})
                               .id;
    const qint64 site = Agent(client, admin, EncodeTableCommand(Table::Site, TableOperation::Insert),
                              {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company}})
                            .id;
    // One chunk of 3 bytes at offset 0 of a total of 3 completes the upload at once, so the file
    // is expected under its final name. Its folder B1 is new too, which gives a folder and a file
    // made while serving to check.
    const Answer upload =
        Post(client, "/WkzFileAgent.php",
             {{kFieldSession, admin.toStdString(), "", ""},
              {kFieldCommand, std::to_string(static_cast<int>(FileCommand::Upload)), "", ""},
              {kFieldSite, std::to_string(site), "", ""},
              {kFieldPath, "B1/Building.dbf", "", ""},
              {kFieldOffset, "0", "", ""},
              {kFieldTotal, "3", "", ""},
              {kFieldChunk, "abc", "chunk", "application/octet-stream"}});
    ASSERT_TRUE(upload.IsOk()) << upload.message.toStdString();
    const QString siteFolder = u"%1/files/%2/%3"_s.arg(data_).arg(company).arg(site);
    EXPECT_EQ(ModeOf(siteFolder + u"/B1"_s), kOwnerFolder);
    EXPECT_EQ(ModeOf(siteFolder + u"/B1/Building.dbf"_s), kOwnerFile);
    if (GetParam() == SqlDialect::Sqlite) {
        // SQLite keeps the -wal and -shm files beside a database in write-ahead mode while it is
        // open, and normally removes them when the last connection closes. They are therefore
        // checked while the server still runs.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const QString file = data_ + u"/kestrane.sqlite"_s + QLatin1StringView(suffix);
            ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
            EXPECT_EQ(ModeOf(file), kOwnerFile) << file.toStdString();
        }
    }
}

TEST_P(ServerModes, TheServerRefusesADataFolderOrDatabaseThatOthersMayRead)
{
    ASSERT_EQ(Run({u"--init"_s, u"--account"_s, Path(u"account.txt"_s)}).first, 0);
    struct Opening {
        QString path;
        QFileDevice::Permissions mode;
    };
    // The folder gets 0745 on both databases. The SQLite file gets 0604, inside a folder that is
    // closed again by then, so the file's own mode has to cause the refusal.
    std::vector<Opening> openings{{data_, kOwnerFolder | kOthersRead | QFileDevice::ExeOther}};
    if (GetParam() == SqlDialect::Sqlite)
        openings.push_back({data_ + u"/kestrane.sqlite"_s, kOwnerFile | QFileDevice::ReadOther});
    for (const Opening& opening : openings) {
        const QFileDevice::Permissions kept = ModeOf(opening.path);
        ASSERT_TRUE(QFile::setPermissions(opening.path, opening.mode));
        const auto [code, printed] = Run({});
        EXPECT_EQ(code, 1) << opening.path.toStdString();
        EXPECT_TRUE(printed.contains(u"may be read by others"_s)) << printed.toStdString();
        // Undone before the next opening, so that each refusal has a single cause and the last
        // start finds the modes that --init left.
        ASSERT_TRUE(QFile::setPermissions(opening.path, kept));
    }
    EXPECT_GT(Start(), 0) << "served once its files are its own again";
}

INSTANTIATE_TEST_SUITE_P(, ServerModes, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
