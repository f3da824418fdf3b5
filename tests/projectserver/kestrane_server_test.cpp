/*
 * Runs the real server program as a child process and talks to it over loopback sockets, so that
 * start, stop, configuration and pages are tested from outside. The fixture prepares a database, a
 * configuration and an account in one data folder and runs the program once with --init; a test
 * then calls Start for the port, and Stop where it wants a restart on the same data. Files and
 * settings that the server has to find at start are written before Start. Most tests use an HTTP
 * library as the client, while those about unread, slow or numerous connections use raw sockets.
 */
#include "platform/open_files.h"
#include "projectserver/file_service.h"
#include "raw_client.h"
#include "server_fixture.h"
#include "support/harness/paths.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

// Bounds each wait for a child process to end, so that a program that hangs fails its test instead
// of holding up the run.
constexpr int kStartMilliseconds = 20000;

/// The real server program on 127.0.0.1 and a free port, with a database of the test's own.
class KestraneServerProgram : public ::testing::TestWithParam<SqlDialect> {
protected:
    void SetUp() override
    {
        // The steps depend on each other: the database gives the folder, the configuration is
        // written into it, and --init reads both files. A fatal failure or a skip here keeps the
        // test body from running.
        database_ = std::make_unique<TestDatabase>(GetParam());
        if (database_->Skips())
            GTEST_SKIP() << database_->Unavailable().toStdString();
        ASSERT_TRUE(database_->Unavailable().isEmpty()) << database_->Unavailable().toStdString();
        WriteConfig(u"clockOffsetFile=clock.txt\n"_s);
        // The ID, then the password twice: the same lines, in the same order, as an operator types
        // them when no account file is given.
        WriteFile(u"account.txt"_s, "admin1\npass9x77\npass9x77\n");
        ASSERT_EQ(RunInit(), 0);
    }

    // GoogleTest calls this after a skipped or failed SetUp too, when no server was started; Stop
    // returns at once in that case.
    void TearDown() override { Stop(); }

    QString FolderPath(const QString& name) const { return QDir(database_->DataFolder()).filePath(name); }

    // Opening with WriteOnly empties an existing file, so a second call replaces the content, as
    // the clock file needs. QFile makes no folders: for a name such as patch/large.zip the patch
    // folder has to be there already. The assertion leaves this helper alone, not the calling
    // test.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(FolderPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Writes the whole file anew, so a test that calls this again loses the clock line that SetUp
    // gave. The extra text lands in the [server] section, before [database], and each of its lines
    // needs its own line end.
    void WriteConfig(const QString& extra)
    {
        const DatabaseSettings& db = database_->Config().database;
        // Port 0 lets the system pick a free port, which is why the tests take the port from
        // Start. The relative data folder is meant from the place of server.cfg, since no working
        // directory is set for the program.
        QString text = u"[server]\naddress=127.0.0.1\nport=0\ndataFolder=.\n"_s + extra + u"\n[database]\n"_s;
        if (db.dialect == SqlDialect::Sqlite)
            text += u"kind=sqlite\nfile=kestrane.sqlite\n"_s;
        else
            text += u"kind=postgresql\nhost=%1\nport=%2\nname=%3\nuser=%4\n"_s.arg(db.host).arg(db.port).arg(
                db.name, db.user);
        WriteFile(u"server.cfg"_s, text.toUtf8());
    }

    // Gives the exit code of the program: 0 when the operator was made, 1 when it refused. The
    // result is -1 when the program did not start or did not end in time, so neither can pass for
    // a refusal.
    int RunInit()
    {
        QProcess init;
        // The program's error output goes to the log of the test run, where it explains a failed
        // initialisation.
        init.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        init.start(kestrane::test::ProgramPath(u"KestraneServer"_s),
                   {u"--init"_s, u"--config"_s, FolderPath(u"server.cfg"_s), u"--account"_s,
                    FolderPath(u"account.txt"_s)});
        return init.waitForFinished(kStartMilliseconds) ? init.exitCode() : -1;
    }

    /// Starts the server and returns its port, read from what it prints.
    /// With `descriptors`, the program may hold no more open than that, as on a system of that hard limit,
    /// and starts with a soft limit of a quarter of it.
    int Start(rlim_t descriptors = 0)
    {
        // Assigning a new process destroys the old QProcess, which kills a program still running.
        // Call Stop first when the server has to end in order.
        server_ = std::make_unique<QProcess>();
        if (descriptors > 0)
            server_->setChildProcessModifier([descriptors] {
                // This runs in the child after the fork and before the program is loaded, so the
                // test's own limit stays as it is. With 1,024 descriptors the server starts at a
                // soft limit of 256 and may raise it to 1,024.
                const rlimit limit{descriptors / 4, descriptors};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        return StartServerProgram(*server_, FolderPath(u"server.cfg"_s));
    }

    // Ends the server with the terminate signal and expects exit code 0, so the program has to
    // handle the signal and finish by itself. Resetting the pointer makes a further call do
    // nothing, which lets a test stop the server before TearDown does.
    void Stop()
    {
        if (!server_)
            return;
        server_->terminate();
        EXPECT_TRUE(server_->waitForFinished(kStartMilliseconds));
        EXPECT_EQ(server_->exitCode(), 0) << "a stop by signal ends the server cleanly";
        server_.reset();
    }

    // The client type is a template parameter so that plain and TLS clients share the helper. A
    // request without a reply comes back as an Internal error, so callers can compare errors
    // without first checking for a result.
    template <typename Client>
    static Answer Post(Client& client, const QString& session, int command, const QJsonObject& data)
    {
        // The two empty strings of each part are its file name and content type, which makes it a
        // plain form field. The command travels as decimal text and the data as compact JSON.
        const httplib::MultipartFormDataItems form = {
            {kFieldSession, session.toStdString(), "", ""},
            {kFieldDatabase, "kestrane", "", ""},
            {kFieldCommand, std::to_string(command), "", ""},
            {kFieldData, QJsonDocument(data).toJson(QJsonDocument::Compact).toStdString(), "", ""},
        };
        const httplib::Result result = client.Post(kDefaultAgentPage.toString().toStdString(), form);
        if (!result)
            return Answer::Failure(ServerError::Internal, u"no answer"_s);
        return DecodeAnswer(QByteArray::fromStdString(result->body));
    }

    // Returns the session text that later calls pass to Post. A function with a return value
    // cannot use ASSERT, so a refused login is recorded and the test goes on with whatever text
    // the answer had.
    template <typename Client>
    static QString LogIn(Client& client, const QString& id, const QString& password)
    {
        const Answer answer = Post(client, {}, static_cast<int>(AgentCommand::Login),
                                   {{u"LOG_ID"_s, id}, {u"PASSWORD"_s, password}});
        EXPECT_TRUE(answer.IsOk()) << answer.message.toStdString();
        return answer.text;
    }

    /// Every row that the operator reads, but the time of its own last request, which each request sets.
    template <typename Client>
    static QByteArray EveryRow(Client& client, const QString& session)
    {
        static constexpr std::array kTables = {Table::Company, Table::Sector,    Table::Team,
                                               Table::Worker,  Table::WorkerLog, Table::Site};
        // QJsonObject keeps its keys sorted, so equal tables give equal bytes and two snapshots
        // can be compared directly. The rows stay in the order of the answer, so a changed order
        // shows as a difference too.
        QJsonObject all;
        for (const Table table : kTables) {
            const Answer answer =
                Post(client, session, EncodeTableCommand(table, TableOperation::Select), {});
            EXPECT_TRUE(answer.IsOk()) << answer.message.toStdString();
            QJsonArray rows;
            // The loop variable is a copy because a column is taken out of it while the answer
            // stays const.
            for (Row row : answer.rows) {
                row.remove(u"CHK_TIME"_s);
                rows.append(row);
            }
            all.insert(QString::number(static_cast<int>(table)), rows);
        }
        return QJsonDocument(all).toJson(QJsonDocument::Compact);
    }

    // Declared before the process, so it is destroyed after it: a server still running is killed
    // before its database goes away.
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<QProcess> server_;
};

// Three runs of the server share one database. The first makes a company and a session, the second
// proves that both outlived the stop and adds a site, and the third has to show the same rows as
// the second.
TEST_P(KestraneServerProgram, ServesTheAgentAndInformationPagesAndKeepsEveryRowOverARestart)
{
    int port = Start();
    ASSERT_GT(port, 0);
    // The session text is kept outside the block because the second run is asked to accept it; the
    // client ends with the block, before the server stops.
    QString admin;
    {
        httplib::Client client("127.0.0.1", port);
        const httplib::Result info = client.Get(kInfoPage.toString().toStdString());
        ASSERT_TRUE(info);
        EXPECT_TRUE(QString::fromStdString(info->body).startsWith(u"Kestrane\n"_s));
        const httplib::Result address = client.Get(kDatabaseAddressPage.toString().toStdString());
        ASSERT_TRUE(address);
        EXPECT_EQ(QString::fromStdString(address->body), u"Kestrane\n/WkzDbAgent.php\n"_s);

        admin = LogIn(client, u"admin1"_s, u"pass9x77"_s);
        const Answer company = Post(client, admin, EncodeTableCommand(Table::Company, TableOperation::Insert),
                                    {{u"NAME"_s, u"C1"_s}});
        ASSERT_TRUE(company.IsOk());
        // The first company in a fresh database gets ID 1, on which the site inserted further down
        // relies with its SECT_ID.
        EXPECT_EQ(company.id, 1);

        // The data decodes to LOG_ID='test'. The session comes from the last parameter, and the
        // request is accepted although that ID is not the one that logged in.
        const std::string keepAlive =
            "/WkzDbAgent.php?cmd=161&data=LOG_ID%3D%27test%27&non=" + admin.toStdString();
        const httplib::Result alive = client.Get(keepAlive);
        ASSERT_TRUE(alive);
        EXPECT_TRUE(DecodeAnswer(QByteArray::fromStdString(alive->body)).IsOk());
        // Here the data decodes to LOG_ID='x' OR '1'='1', a wider condition than the request above
        // carries, and the answer has to be BadRequest.
        const httplib::Result refused =
            client.Get("/WkzDbAgent.php?cmd=161&data=LOG_ID%3D%27x%27%20OR%20%271%27%3D%271%27&non=" +
                       admin.toStdString());
        ASSERT_TRUE(refused);
        EXPECT_EQ(DecodeAnswer(QByteArray::fromStdString(refused->body)).error, ServerError::BadRequest);
        EXPECT_EQ(Post(client, {}, EncodeTableCommand(Table::Company, TableOperation::Select), {}).error,
                  ServerError::NotLoggedIn);
    }
    Stop();
    // A new start can get another port, so the client of the first run could not be used again.
    port = Start();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    // The session of the first run was quiet for less than five minutes.
    const auto login = [&] {
        return Post(client, {}, static_cast<int>(AgentCommand::Login),
                    {{u"LOG_ID"_s, u"admin1"_s}, {u"PASSWORD"_s, u"pass9x77"_s}});
    };
    EXPECT_EQ(login().error, ServerError::InUseElsewhere);
    const Answer companies =
        Post(client, admin, EncodeTableCommand(Table::Company, TableOperation::Select), {});
    ASSERT_TRUE(companies.IsOk()) << "the session outlived the restart";
    ASSERT_EQ(companies.rows.size(), 1u);
    EXPECT_EQ(RowText(companies.rows[0], u"NAME"), u"C1"_s);
    // The file holds seconds that the server adds to its clock, and it is read while the server
    // runs, so no restart is needed. 301 is one second past 5 * 60 = 300, after which the old
    // session no longer blocks a login.
    WriteFile(u"clock.txt"_s, "301");
    const Answer relogin = login();
    EXPECT_TRUE(relogin.IsOk()) << "five minutes on the server's clock, moved by its test hook";
    admin = relogin.text;
    WriteFile(u"clock.txt"_s, "0");
    EXPECT_EQ(RunInit(), 1) << "a second initialisation finds the operator and changes nothing";

    ASSERT_TRUE(Post(client, admin, EncodeTableCommand(Table::Site, TableOperation::Insert),
                     {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, 1}})
                    .IsOk());
    const QByteArray before = EveryRow(client, admin);
    // Without this check, two snapshots that both lack the rows would compare equal and prove
    // nothing.
    for (const char* kept : {"\"C1\"", "\"S1\"", "\"admin1\"", "LOGIN_TIME"})
        EXPECT_TRUE(before.contains(kept)) << kept;
    Stop();
    port = Start();
    ASSERT_GT(port, 0);
    httplib::Client again("127.0.0.1", port);
    EXPECT_EQ(EveryRow(again, admin), before) << "a further start on the same database changes no row";
}

// Follows a file through upload in two pieces, download and a restart, then checks the patch
// folder, which is served beside it. The names with brackets and Korean letters also test that a
// path reaches the disk unchanged.
TEST_P(KestraneServerProgram, ServesTheFilePageInChunksKeepsItsFilesOverARestartAndThePatchFolderReadOnly)
{
    WriteFile(u"patch/qtv264.asp"_s, "2013.12.30.14.5\nqtv64_Update.zip\n");
    WriteFile(u"patch/qtv64_Update.zip"_s, "PK");
    // This file really exists beside the patch folder, so a refusal below cannot come from a file
    // that is missing.
    WriteFile(u"secret.txt"_s, "outside the patch folder");
    const int port = Start();
    ASSERT_GT(port, 0);
    auto server = std::make_unique<httplib::Client>("127.0.0.1", port);
    httplib::Client* client = server.get();
    const QString admin = LogIn(*client, u"admin1"_s, u"pass9x77"_s);
    const qint64 company = Post(*client, admin, EncodeTableCommand(Table::Company, TableOperation::Insert),
                                {{u"NAME"_s, u"C1"_s}})
                               .id;
    const qint64 site = Post(*client, admin, EncodeTableCommand(Table::Site, TableOperation::Insert),
                             {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company}})
                            .id;
    ASSERT_GT(site, 0);

    // The lambda holds the client pointer by reference, so after the restart it uses the new
    // client as soon as the pointer is set again. It returns the raw result because a download
    // carries file bytes, not an encoded answer.
    const auto send = [&](FileCommand command, const QString& path, const std::string& chunk = {},
                          qint64 offset = 0, qint64 total = 0) {
        const httplib::MultipartFormDataItems form = {
            {kFieldSession, admin.toStdString(), "", ""},
            {kFieldDatabase, "kestrane", "", ""},
            {kFieldCommand, std::to_string(static_cast<int>(command)), "", ""},
            {kFieldSite, std::to_string(site), "", ""},
            {kFieldPath, path.toStdString(), "", ""},
            {kFieldOffset, std::to_string(offset), "", ""},
            {kFieldTotal, std::to_string(total), "", ""},
            {kFieldChunk, chunk, "chunk", "application/octet-stream"},
        };
        return client->Post(kFilePage.toString().toStdString(), form);
    };
    const QString path = u"[1]A블럭/[1]101동/Building.dbf"_s;
    // The answer's id is 0 while bytes are missing and the full length once they are all there: 0
    // + 3 is short of 6, then 3 + 3 = 6.
    ASSERT_EQ(DecodeAnswer(QByteArray::fromStdString(send(FileCommand::Upload, path, "abc", 0, 6)->body)).id,
              0);
    EXPECT_EQ(DecodeAnswer(QByteArray::fromStdString(send(FileCommand::Upload, path, "def", 3, 6)->body)).id,
              6);
    const httplib::Result download = send(FileCommand::Download, path);
    ASSERT_TRUE(download);
    EXPECT_EQ(download->body, "abcdef");
    // The site's folder is files/company/site, so three steps up lead to the data folder, where
    // secret.txt lies. The path itself has to be refused, with status 403 and BadPath.
    const httplib::Result escape = send(FileCommand::Download, u"../../../secret.txt"_s);
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->status, 403);
    EXPECT_EQ(DecodeAnswer(QByteArray::fromStdString(escape->body)).error, ServerError::BadPath);
    EXPECT_TRUE(QFile::exists(FolderPath(u"files/%1/%2/"_s.arg(company).arg(site) + path)));

    // Stopped and started again, the server gives back the file as it stored it, and removes what an upload
    // that it did not finish left.
    Stop();
    // Written between Stop and Start, since the removal of unfinished uploads is expected from the
    // start itself.
    const QString left = u"files/%1/%2/[1]A블럭/half.dbf"_s.arg(company).arg(site) + kUploadSuffix.toString();
    WriteFile(left, "half");
    // This destroys the old client, and the pointer that the lambda uses is set two lines later;
    // nothing may be sent in between.
    server = std::make_unique<httplib::Client>("127.0.0.1", Start());
    EXPECT_FALSE(QFile::exists(FolderPath(left)));
    client = server.get();
    const httplib::Result again = send(FileCommand::Download, path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, "abcdef") << "the file is as it was before the restart";

    const httplib::Result list = client->Get("/patch/qtv264.asp");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, "2013.12.30.14.5\nqtv64_Update.zip\n");
    // %2e is an encoded dot, so the second path is the first one in another spelling. Both get the
    // same 404 as a name that does not exist.
    for (const char* outside : {"/patch/../secret.txt", "/patch/%2e%2e/secret.txt", "/patch/missing"}) {
        const httplib::Result refused = client->Get(outside);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404) << outside;
    }
    EXPECT_EQ(client->Post("/patch/qtv264.asp", "x", "text/plain")->status, 404) << "read-only";
    const httplib::Result packages = client->Get(kPatchListPage.toString().toStdString());
    ASSERT_TRUE(packages);
    EXPECT_NE(packages->body.find("href=\"/patch/qtv64_Update.zip\""), std::string::npos) << packages->body;
    EXPECT_EQ(packages->body.find("qtv264.asp"), std::string::npos) << "only the packages are listed";
}

// Needs no fixture: it gives the program typed lines in place of an account file and judges it by
// exit code and by whether a database appears.
TEST(KestraneServerInit, AsksAgainForWhatTheRulesRefuseUntilTheOperatorIsTypedWithThePasswordTwice)
{
    QTemporaryDir folder;
    QFile config(folder.filePath(u"server.cfg"_s));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // There is no [database] section here, and the program then makes kestrane.sqlite in the data
    // folder, the name looked for below.
    config.write("[server]\ndataFolder=.\n");
    config.close();
    const auto init = [&](const QByteArray& typed) {
        QProcess process;
        process.start(kestrane::test::ProgramPath(u"KestraneServer"_s),
                      {u"--init"_s, u"--config"_s, config.fileName()});
        process.write(typed);
        // Closing the channel sends the end of input after the typed bytes. Otherwise a program
        // that asks again would wait for more until the time ran out.
        process.closeWriteChannel();
        return process.waitForFinished(kStartMilliseconds) ? process.exitCode() : -1;
    };
    // Typing that ends before a rule is met makes nothing.
    EXPECT_EQ(init("adyzb6\nvacb5q18\nuxyu2n15\n"), 1) << "the two passwords differ, and no more comes";
    EXPECT_EQ(init("ab\n"), 1) << "an ID of two letters, and no more comes";
    EXPECT_FALSE(QFile::exists(folder.filePath(u"kestrane.sqlite"_s)));
    // An ID of two letters is asked again at once; a password anybody would try, and two that differ, too.
    EXPECT_EQ(init("ab\nadmin1\n123456ab\npass9x77\npass9x78\npass9x77\npass9x77\n"), 0);
    EXPECT_TRUE(QFile::exists(folder.filePath(u"kestrane.sqlite"_s)));
}

// Makes two certificate authorities and a server certificate signed by the first, then connects in
// three ways: with the right authority, with the other one, and without TLS.
TEST_P(KestraneServerProgram, SpeaksOnlyTlsWithACertificateAndKey)
{
    const QString folder = database_->DataFolder();
    // Runs the openssl program in the data folder, so the relative file names end up where the
    // server looks for them. A missing program gives false, like a failed command.
    const auto openssl = [&](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(u"openssl"_s, arguments);
        return process.waitForFinished(kStartMilliseconds) && process.exitCode() == 0;
    };
    WriteFile(u"san.ext"_s, "subjectAltName=IP:127.0.0.1\n");
    for (const QString& ca : {u"ca"_s, u"other"_s})
        ASSERT_TRUE(openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s,
                             u"2"_s, u"-subj"_s, u"/CN=Test %1"_s.arg(ca), u"-keyout"_s, ca + u".key"_s,
                             u"-out"_s, ca + u".pem"_s}));
    ASSERT_TRUE(openssl({u"req"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-subj"_s, u"/CN=127.0.0.1"_s,
                         u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s}));
    ASSERT_TRUE(openssl({u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.pem"_s, u"-CAkey"_s,
                         u"ca.key"_s, u"-CAcreateserial"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"san.ext"_s,
                         u"-out"_s, u"server.pem"_s}));
    // Only the configuration changes; the database and the account made by SetUp stay, so the
    // login below works.
    WriteConfig(u"tlsCertificate=server.pem\ntlsKey=server.key\n"_s);
    const int port = Start();
    ASSERT_GT(port, 0);

    httplib::SSLClient trusted("127.0.0.1", port);
    trusted.set_ca_cert_path(FolderPath(u"ca.pem"_s).toStdString());
    trusted.enable_server_certificate_verification(true);
    // This success shows that the TLS setup works, so that the refusal of the next client comes
    // down to its authority.
    EXPECT_FALSE(LogIn(trusted, u"admin1"_s, u"pass9x77"_s).isEmpty());

    httplib::SSLClient stranger("127.0.0.1", port);
    stranger.set_ca_cert_path(FolderPath(u"other.pem"_s).toStdString());
    stranger.enable_server_certificate_verification(true);
    EXPECT_FALSE(stranger.Get(kInfoPage.toString().toStdString())) << "a certificate of another CA";

    httplib::Client plain("127.0.0.1", port);
    // A server waiting for a TLS handshake may leave plain text unanswered; five seconds bound
    // that wait. No reply and a reply other than 200 both pass.
    plain.set_read_timeout(5, 0);
    const httplib::Result answer = plain.Get(kInfoPage.toString().toStdString());
    EXPECT_TRUE(!answer || answer->status != 200) << "the plain port is not served";
}

/// The memory that a process holds, in bytes, as the kernel counts it; 0 when it cannot be read.
qint64 ResidentBytes(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}

/// Bytes that no two pieces of a file repeat alike, so that a piece out of place shows.
QByteArray Numbered(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 7 alone would repeat every 256 bytes; i / 251 shifts the pattern along. Byte 0 is 0,
    // while byte 256 is (1792 + 1) & 255 = 1. The loop writes every byte, as the array starts
    // uninitialised.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// The name goes into the request line as it is, so it must need no escaping. HTTP/1.1 without a
// Connection header leaves the connection open after the reply.
std::string PatchRequest(const char* name)
{
    return std::string("GET /patch/") + name + " HTTP/1.1\r\nHost: x\r\n\r\n";
}

TEST_P(KestraneServerProgram, UnreadDownloadsHoldNeitherWorkersNorTheirSizeInMemory)
{
    constexpr qsizetype kLargeBytes = 40 * 1024 * 1024;
    constexpr int kStalledClients = 32;
    // One copy of the file per client would take 32 * 40 = 1,280 MiB, five times this bound, so a
    // server that loads whole files for its readers fails clearly.
    constexpr qint64 kMostResidentBytes = 256 * 1024 * 1024;
    WriteFile(u"patch/large.zip"_s, QByteArray(kLargeBytes, 'z'));
    const int port = Start();
    ASSERT_GT(port, 0);
    // The vector keeps the sockets open and unread until the test ends, so the downloads are still
    // stalled during the probes and the memory reading.
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (int i = 0; i < kStalledClients; ++i) {
        stalled.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(stalled.back()->Send(PatchRequest("large.zip")));
    }
    // Gives the server time to take up the downloads before the probes measure it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    for (int probe = 0; probe < 3; ++probe) {
        // The clock starts before the connection is made, so waiting to be accepted counts towards
        // the one second as well.
        const auto start = std::chrono::steady_clock::now();
        const RawClient client(port, "127.0.0.2");
        ASSERT_TRUE(client.Send("GET /qtvPatchFile.php HTTP/1.1\r\nHost: x\r\n\r\n"));
        const std::string reply = client.Read();
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 OK\r\n")) << reply;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "probe " << probe;
    }
    const qint64 resident = ResidentBytes(server_->processId());
    // A reading of 0 means that the memory could not be read, and would otherwise pass the upper
    // bound.
    EXPECT_GT(resident, 0);
    EXPECT_LT(resident, kMostResidentBytes) << "the server holds " << resident << " bytes";
}

TEST_P(KestraneServerProgram, ManyConnectionsFromAFewAddressesLeaveRoomForTheRest)
{
    // The common hard limit of 1,024 descriptors holds 448 connections; 2,000 come from 32 addresses, each
    // address's in a row, as the last would take the room kept for the few if any rule let them.
    constexpr rlim_t kDescriptors = 1024;
    constexpr int kAddresses = 32;
    constexpr int kConnections = 2000;
    RaiseOpenFileLimit();
    // Both ends have their own limits: this process needs 2,000 sockets and some spare, while
    // Start gives the server its 1,024.
    ASSERT_GT(OpenFileLimit(), kConnections + 128) << "the test holds its clients' sockets";
    // The long keep-alive holds idle connections open while the test runs, so that none makes room
    // by timing out.
    WriteConfig(u"keepAlive=60\nconnectionsPerAddress=64\n"_s);
    const int port = Start(kDescriptors);
    ASSERT_GT(port, 0);
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int i = 0; i < kConnections; ++i) {
        const std::string from = "127.0.7." + std::to_string(1 + i * kAddresses / kConnections);
        flood.push_back(std::make_unique<RawClient>(port, from.c_str()));
    }
    for (int probe = 0; probe < 3; ++probe) {
        const std::string from = "127.0.8." + std::to_string(probe + 1);
        const RawClient client(port, from.c_str());
        ASSERT_TRUE(client.Send("GET /KestraneInfo.php HTTP/1.1\r\nHost: x\r\n\r\n")) << from;
        EXPECT_TRUE(client.Read().starts_with("HTTP/1.1 200 OK\r\n")) << from << " is answered";
    }
    // Past the room, a connection is closed as it comes rather than left waiting.
    int closed = 0;
    for (const auto& client : flood)
        closed += client->ClosedAlready() ? 1 : 0;
    // With room for 448, at least 1,552 are closed. The upper bound of 1,700 asks for at least 300
    // held; a server left at its soft limit would hold 64 and close 1,936.
    EXPECT_GE(closed, kConnections - 448);
    EXPECT_LE(closed, kConnections - 300) << "the soft limit was raised: a quarter of it holds 64";
}

TEST_P(KestraneServerProgram, ASlowButSteadyReaderGetsTheWholeDownloadByteForByte)
{
    constexpr qsizetype kBytes = 8 * 1024 * 1024;
    constexpr auto kPause = std::chrono::microseconds(500);
    const QByteArray content = Numbered(kBytes);
    WriteFile(u"patch/steady.zip"_s, content);
    const int port = Start();
    ASSERT_GT(port, 0);
    const RawClient client(port);
    ASSERT_TRUE(client.Send(PatchRequest("steady.zip")));
    // The whole head is compared as text, so a change in the order or wording of these headers
    // fails the test.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                             std::to_string(kBytes) +
                             "\r\nCache-Control: no-store\r\nConnection: keep-alive\r\n\r\n";
    std::string reply;
    // The loop ends by byte count because the connection stays open after the file; reading until
    // it closes would not end with the body.
    while (reply.size() < head.size() + kBytes) {
        // A few kilobytes at a time, with a pause between: the server waits for room over and over.
        const std::string piece = client.ReadOnce();
        ASSERT_FALSE(piece.empty()) << "the reply broke off after " << reply.size() << " bytes";
        reply += piece;
        std::this_thread::sleep_for(kPause);
    }
    ASSERT_EQ(reply.substr(0, head.size()), head);
    // EXPECT_TRUE keeps a failure from printing both eight-megabyte strings.
    EXPECT_TRUE(reply.substr(head.size()) == content.toStdString()) << "the body differs";

    // The connection serves the next request once the file is out.
    ASSERT_TRUE(client.Send(PatchRequest("missing.zip")));
    EXPECT_TRUE(client.Read().starts_with("HTTP/1.1 404 ")) << "keep-alive after a file";
}

// Runs each fixture test once per dialect that TestDialects gives; the empty first argument leaves
// the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, KestraneServerProgram, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
