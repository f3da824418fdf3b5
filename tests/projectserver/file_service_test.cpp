/*
 * Sends requests straight to FileService::Handle and compares its answers with what then lies on
 * disk. The fixture makes two sites in two companies, and its helpers build a request for a given
 * session, so a test can repeat one action as manager, member, guest or stranger. Uploads carry
 * state from call to call: a chunk at offset 0 starts a part file, later chunks must continue it,
 * and the last one puts it under its final name. The order of calls within a test therefore
 * matters.
 */
#include "server_fixture.h"

#include "projectserver/file_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

/// What a download sends: its file's bytes, or nothing for a refusal.
QByteArray Bytes(const FileReply& reply)
{
    // Reads from the file's current position to its end, so a second call on the same reply gives
    // nothing more.
    return reply.file ? reply.file->readAll() : QByteArray();
}

// In bytes, and small so that a test can go over it with an announced size of 65 while its real
// uploads, at most 48 bytes, stay below.
constexpr qint64 kLargestUpload = 64;

// site1_ belongs to company1 and names mem01 as its worker; site2_ belongs to company2 and names
// no one. Tests of rights rest on this difference.
class FileStore : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        if (IsSkipped())
            return;
        // Set before the service is built from this Config, so that the limit holds from the first
        // request.
        database_->Config().maxUploadBytes = kLargestUpload;
        files_ = std::make_unique<FileService>(*agent_, database_->Config());
        site1_ = Insert(mgr01_, Table::Site,
                        {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}, {u"WORK_ID1"_s, mem01Id_}});
        site2_ = Insert(mgr02_, Table::Site, {{u"NAME"_s, u"S2"_s}, {u"SECT_ID"_s, company2_}});
        // Some tests plant links in this folder by hand before anything is uploaded, so it has to
        // exist already.
        ASSERT_TRUE(QDir().mkpath(SiteFolder(company1_, site1_)));
    }

    // Hides ServerWorld::Call, which a test must therefore name in full. The data is the new path
    // for Rename and the company's id in decimal for FolderSize, which is sent with site 0 and no
    // path.
    FileReply Call(const QString& session, FileCommand command, qint64 site, const QString& path,
                   const QByteArray& data = {})
    {
        FileRequest request{session, u"kestrane"_s, static_cast<int>(command), site, path, data};
        return files_->Handle(request);
    }

    // Sends one chunk just as given, so a test can choose an offset or a total that does not fit.
    // On success the answer's id is 0 until the last chunk, then the stored size.
    Answer Upload(const QString& session, qint64 site, const QString& path, qint64 offset, qint64 total,
                  const QByteArray& chunk)
    {
        FileRequest request{session, u"kestrane"_s, static_cast<int>(FileCommand::Upload), site, path};
        request.offset = offset;
        request.total = total;
        request.chunk = chunk;
        return files_->Handle(request).answer;
    }

    /// Every file below the data folder's parent, which a refused write must leave as it was.
    QStringList FilesAround() const
    {
        // Takes the names directly in that parent, without going into folders. QDir sorts them by
        // name, so lists taken before and after can be compared as they are.
        QStringList names;
        QDir outside(database_->DataFolder());
        outside.cdUp();
        for (const QFileInfo& entry : outside.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            names << entry.fileName();
        return names;
    }

    std::unique_ptr<FileService> files_;
    qint64 site1_ = 0, site2_ = 0;
};

TEST_P(FileStore, UploadsInChunksUnderATemporaryNameAndDownloadsWhatWasStored)
{
    const QString path = u"[1]A블럭/[1]101동/Building_dbf.%1"_s.arg(mgr01Id_);
    // 5 of the 10 announced bytes: the upload stays open, and the final name must not appear yet.
    const Answer first = Upload(mgr01_, site1_, path, 0, 10, "01234");
    ASSERT_TRUE(first.IsOk()) << first.message.toStdString();
    EXPECT_EQ(first.id, 0) << "no stored size before the last chunk";
    EXPECT_FALSE(QFile::exists(SiteFolder(company1_, site1_) + u'/' + path));
    EXPECT_EQ(Call(mgr01_, FileCommand::List, site1_, u"[1]A블럭/[1]101동"_s).answer.rows.size(), 0u)
        << "a growing upload is not listed";

    const QString part = SiteFolder(company1_, site1_) + u'/' + path + kUploadSuffix.toString();
    // The part holds 5 bytes, so the only offset that continues it is 5.
    EXPECT_EQ(Upload(mgr01_, site1_, path, 3, 10, "xx").error, ServerError::BadRequest)
        << "a chunk that does not continue the upload";
    EXPECT_FALSE(QFile::exists(part)) << "the refused chunk ends the upload";
    // Offset 5 would have fitted before the refusal. With the part gone, the sender has to begin
    // again at 0.
    EXPECT_EQ(Upload(mgr01_, site1_, path, 5, 10, "56789").error, ServerError::BadRequest)
        << "nothing is left to continue";
    EXPECT_FALSE(QFile::exists(part));
    ASSERT_TRUE(Upload(mgr01_, site1_, path, 0, 10, "01234").IsOk());
    // 5 + 5 reaches the total of 10, so this chunk completes the file and the answer gives its
    // size.
    const Answer last = Upload(mgr01_, site1_, path, 5, 10, "56789");
    ASSERT_TRUE(last.IsOk()) << last.message.toStdString();
    EXPECT_EQ(last.id, 10);

    // Read by another worker than the one whose id the name carries.
    const FileReply download = Call(mem01_, FileCommand::Download, site1_, path);
    ASSERT_TRUE(download.answer.IsOk());
    EXPECT_EQ(Bytes(download), "0123456789");
    const Answer list = Call(mem01_, FileCommand::List, site1_, u"[1]A블럭/[1]101동"_s).answer;
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(RowText(list.rows[0], u"NAME"), u"Building_dbf.%1"_s.arg(mgr01Id_));
    EXPECT_EQ(RowInteger(list.rows[0], u"SIZE"), 10);
    EXPECT_GT(RowInteger(list.rows[0], u"WTIME"), 0);

    // A second upload replaces the file only once it is whole.
    ASSERT_TRUE(Upload(mgr01_, site1_, path, 0, 3, "ab").IsOk());
    // 2 of 3 new bytes have arrived, and readers still get the old file whole.
    EXPECT_EQ(Bytes(Call(mem01_, FileCommand::Download, site1_, path)), "0123456789");
    // 2 + 2 = 4 is more than the 3 announced; this refusal drops the part as well.
    EXPECT_EQ(Upload(mgr01_, site1_, path, 2, 3, "cd").error, ServerError::BadRequest) << "beyond the total";
    EXPECT_FALSE(QFile::exists(part));
    // An offset whose chunk would end past the largest number is beyond the total too, not a sum that wraps.
    ASSERT_TRUE(Upload(mgr01_, site1_, path, 0, 3, "ab").IsOk());
    // The largest qint64 plus 5 would overflow, and a wrapped negative sum would look smaller than
    // the total. The message is compared too, because a wrong offset gives the same error code.
    const Answer far = Upload(mgr01_, site1_, path, std::numeric_limits<qint64>::max(), 3, "01234");
    EXPECT_EQ(far.error, ServerError::BadRequest);
    EXPECT_EQ(far.message.toStdString(), "the chunk goes beyond the announced size");
    ASSERT_TRUE(Upload(mgr01_, site1_, path, 0, 3, "ab").IsOk());
    // 2 + 1 = 3 completes the upload, and only now is the old content replaced.
    EXPECT_EQ(Upload(mgr01_, site1_, path, 2, 3, "c").id, 3);
    EXPECT_EQ(Bytes(Call(mem01_, FileCommand::Download, site1_, path)), "abc");
}

TEST_P(FileStore, AChunkContinuesOnlyItsOwnSessionsUploadAndACancelRemovesItsPart)
{
    const QString site = SiteFolder(company1_, site1_);
    const QString part = site + u"/up.dbf"_s + kUploadSuffix.toString();
    ASSERT_TRUE(Upload(mgr01_, site1_, u"up.dbf"_s, 0, 10, "01234").IsOk());

    // Offset and total are right and mem01 may write in this site, so only the session differs.
    EXPECT_EQ(Upload(mem01_, site1_, u"up.dbf"_s, 5, 10, "vwxyz").error, ServerError::BadRequest)
        << "another session's chunk";
    // The upload was announced with 10 bytes. Unlike a wrong offset, a different total leaves the
    // part as it is.
    EXPECT_EQ(Upload(mgr01_, site1_, u"up.dbf"_s, 5, 12, "vwxyz").error, ServerError::BadRequest)
        << "a chunk of another size";
    EXPECT_EQ(QFileInfo(part).size(), 5) << "the part is left to its own upload";
    EXPECT_EQ(Call(mem01_, FileCommand::CancelUpload, site1_, u"up.dbf"_s).answer.error, ServerError::Forbidden);
    EXPECT_TRUE(QFile::exists(part));

    const Answer cancelled = Call(mgr01_, FileCommand::CancelUpload, site1_, u"up.dbf"_s).answer;
    ASSERT_TRUE(cancelled.IsOk()) << cancelled.message.toStdString();
    // The id counts the parts removed: 1 here, and 0 when the cancel is repeated below.
    EXPECT_EQ(cancelled.id, 1);
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(Upload(mgr01_, site1_, u"up.dbf"_s, 5, 10, "56789").error, ServerError::BadRequest);
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_FALSE(QFile::exists(site + u"/up.dbf"_s));
    EXPECT_EQ(Call(mgr01_, FileCommand::CancelUpload, site1_, u"up.dbf"_s).answer.id, 0) << "none is left";

    // A part that an earlier run of the server left belongs to no upload: a chunk never grows it.
    QFile left(site + u"/old.dbf"_s + kUploadSuffix.toString());
    // Written by hand with 5 bytes, so that the chunk's offset matches the file's length. A
    // matching length must not be enough to continue.
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("01234");
    left.close();
    EXPECT_EQ(Upload(mgr01_, site1_, u"old.dbf"_s, 5, 10, "56789").error, ServerError::BadRequest);
    EXPECT_FALSE(QFile::exists(site + u"/old.dbf"_s));
    EXPECT_EQ(QFileInfo(left.fileName()).size(), 5);
}

TEST_P(FileStore, RefusesPathsThatLeaveTheStoreAndLargeUploadsWithNothingWritten)
{
    // A folder beside the data folder, reached from inside the site through a link. Whatever gets
    // out by way of the link would show up here.
    const QString outside = QDir(database_->DataFolder()).filePath(u"../outside"_s);
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside, SiteFolder(company1_, site1_) + u"/link"_s));
    // Taken after the folder and the link are made, so that they belong to the state to be kept.
    const QStringList before = FilesAround();
    // Steps upward, plain and percent-encoded (%2e%2e is ..), an absolute path, a backslash, a
    // null character that would cut the name short in a C call, a way through the link, an empty
    // step, a single dot and a colon.
    const QString paths[] = {
        u"../x"_s,     u"a/../../b"_s,         u"/etc/passwd"_s, u"a\\b"_s, u"a"_s + QChar(0) + u"b"_s,
        u"%2e%2e/x"_s, u"a/%2E%2E/%2e%2e/b"_s, u"link/x"_s,      u"a//b"_s, u"./x"_s,
        u"a:b"_s};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(Upload(mgr01_, site1_, path, 0, 1, "x").error, ServerError::BadPath);
        EXPECT_EQ(Call(mgr01_, FileCommand::MakeFolder, site1_, path).answer.error, ServerError::BadPath);
        EXPECT_EQ(Call(mgr01_, FileCommand::Download, site1_, path).answer.error, ServerError::BadPath);
        // The folder a was never made, so BadPath shows that the new path is judged even when the
        // source is missing.
        EXPECT_EQ(Call(mgr01_, FileCommand::Rename, site1_, u"a"_s, path.toUtf8()).answer.error,
                  ServerError::BadPath);
    }
    EXPECT_EQ(Call(mgr01_, FileCommand::Remove, site1_, u"link/x"_s).answer.error, ServerError::BadPath);
    // Only one byte is sent; the announced total of 65 is enough for the refusal, before a part
    // file is made.
    EXPECT_EQ(Upload(mgr01_, site1_, u"big"_s, 0, kLargestUpload + 1, "x").error, ServerError::TooLarge);
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_EQ(FilesAround(), before);
    EXPECT_FALSE(QFile::exists(SiteFolder(company1_, site1_) + u"/big"_s + kUploadSuffix.toString()));
}

TEST_P(FileStore, ChecksTheSessionAndTheRightToTheSite)
{
    // The site is a pointer so that null can stand for a site that does not exist, sent below as
    // id 999. It gets the same answer as another company's site.
    const struct {
        const char* why;
        QString session;
        FileCommand command;
        qint64* site;
        ServerError error;
    } cases[] = {
        {"no session", {}, FileCommand::List, &site1_, ServerError::NotLoggedIn},
        {"unknown session", u"abc"_s, FileCommand::List, &site1_, ServerError::NotLoggedIn},
        {"another company's site", mgr01_, FileCommand::List, &site2_, ServerError::Forbidden},
        {"another company's upload", mgr02_, FileCommand::Upload, &site1_, ServerError::Forbidden},
        {"a site of no one", mgr01_, FileCommand::List, nullptr, ServerError::Forbidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FileRequest request{c.session, u"kestrane"_s, static_cast<int>(c.command), c.site ? *c.site : 999,
                            u"x"_s};
        // Fills in a valid one-byte upload, so that the Upload case can fail only for its right.
        // The List cases carry these fields too.
        request.offset = 0;
        request.total = 1;
        request.chunk = "x";
        EXPECT_EQ(files_->Handle(request).answer.error, c.error);
    }
    // A worker of company1 with USERMODE 1, whose TEAM_ID is the site he reads below.
    Insert(admin_, Table::Worker,
           {{u"LOG_ID"_s, u"guest1"_s},
            {u"NAME"_s, u"guest1"_s},
            {u"NUM"_s, 5},
            {u"SECT_ID"_s, company1_},
            {u"TEAM_ID"_s, site1_},
            {u"USERMODE"_s, 1},
            {u"PASSWORD"_s, u"pwguest1x"_s}});
    const QString guest = LogIn(u"guest1"_s, u"pwguest1x"_s);
    EXPECT_TRUE(Call(guest, FileCommand::List, site1_, {}).answer.IsOk()) << "a guest reads his site";
    EXPECT_EQ(Upload(guest, site1_, u"x"_s, 0, 1, "x").error, ServerError::Forbidden) << "but writes nothing";
    EXPECT_EQ(Call(guest, FileCommand::MakeFolder, site1_, u"x"_s).answer.error, ServerError::Forbidden);

    // The session is valid and may read the site, so the database name alone causes the refusal.
    FileRequest wrongDatabase{mgr01_, u"other"_s, static_cast<int>(FileCommand::List), site1_};
    EXPECT_EQ(files_->Handle(wrongDatabase).answer.error, ServerError::WrongDatabase);
    EXPECT_TRUE(Call(mem01_, FileCommand::List, site1_, {}).answer.IsOk()) << "a site that names him";

    // The logout goes to the agent that the file service was built on, so the service must see the
    // session end. It comes last because mgr01_ is of no use after it.
    ASSERT_TRUE(ServerWorld::Call(mgr01_, static_cast<int>(AgentCommand::Logout), {}).IsOk());
    EXPECT_EQ(Call(mgr01_, FileCommand::List, site1_, {}).answer.error, ServerError::NotLoggedIn)
        << "a session after its logout";
    // The refused upload of company2's manager must not have made a folder for this site under his
    // own company.
    EXPECT_FALSE(QDir(SiteFolder(company2_, site1_)).exists());
}

TEST_P(FileStore, MakesRenamesAndRemovesFoldersInTheSite)
{
    ASSERT_TRUE(Call(mgr01_, FileCommand::MakeFolder, site1_, u"[1]A동"_s).answer.IsOk());
    ASSERT_TRUE(Upload(mgr01_, site1_, u"[1]A동/Building.dbf"_s, 0, 2, "ok").IsOk());
    ASSERT_TRUE(Call(mgr01_, FileCommand::MakeFolder, site1_, u"[1]B동"_s).answer.IsOk());
    EXPECT_EQ(Call(mgr01_, FileCommand::Rename, site1_, u"[1]A동"_s, "[1]B동").answer.error,
              ServerError::Duplicate);
    // Where the file system ignores case, the new name already seems to exist, so a plain check
    // for an existing target would refuse this.
    ASSERT_TRUE(Call(mgr01_, FileCommand::Rename, site1_, u"[1]A동"_s, "[1]a동").answer.IsOk())
        << "a change of letter case only";
    ASSERT_TRUE(Call(mgr01_, FileCommand::Rename, site1_, u"[1]a동"_s, "[1]C동").answer.IsOk());
    EXPECT_EQ(Bytes(Call(mgr01_, FileCommand::Download, site1_, u"[1]C동/Building.dbf"_s)), "ok");
    // A folder cannot be moved into itself.
    EXPECT_EQ(Call(mgr01_, FileCommand::Rename, site1_, u"[1]C동"_s, "[1]C동/in").answer.error,
              ServerError::BadPath);
    // An empty path means the site's folder. List accepts it, but Remove must not take the whole
    // site away.
    EXPECT_EQ(Call(mgr01_, FileCommand::Remove, site1_, {}).answer.error, ServerError::BadPath)
        << "the site's own folder";
    ASSERT_TRUE(Call(mgr01_, FileCommand::Remove, site1_, u"[1]C동"_s).answer.IsOk());
    EXPECT_FALSE(QFileInfo::exists(SiteFolder(company1_, site1_) + u"/[1]C동"_s));
    EXPECT_EQ(Call(mem01_, FileCommand::MakeFolder, site2_, u"x"_s).answer.error, ServerError::Forbidden);
}

TEST_P(FileStore, LetsOnlyItsWorkerWriteAWorkerCopy)
{
    const QString own = u"[1]101동/Building_dbf.%1"_s.arg(mem01Id_);
    const QString others = u"[1]101동/Building_dbf.%1"_s.arg(mgr01Id_);
    ASSERT_TRUE(Upload(mem01_, site1_, own, 0, 1, "m").IsOk());
    ASSERT_TRUE(Upload(mgr01_, site1_, others, 0, 1, "g").IsOk());
    EXPECT_EQ(Upload(mem01_, site1_, others, 0, 1, "x").error, ServerError::Forbidden);
    EXPECT_EQ(Call(mem01_, FileCommand::Remove, site1_, others).answer.error, ServerError::Forbidden);
    // Both ends of a rename are checked: the first call would take another's copy away, the second
    // would put a file in its place.
    EXPECT_EQ(Call(mem01_, FileCommand::Rename, site1_, others, own.toUtf8()).answer.error,
              ServerError::Forbidden);
    EXPECT_EQ(Call(mem01_, FileCommand::Rename, site1_, own, others.toUtf8()).answer.error,
              ServerError::Forbidden);
    EXPECT_EQ(Bytes(Call(mem01_, FileCommand::Download, site1_, others)), "g")
        << "every worker reads the copies";
    EXPECT_EQ(Bytes(Call(mem01_, FileCommand::Download, site1_, own)), "m");
}

TEST_P(FileStore, MeasuresACompanysOwnFolderByItsIdAlone)
{
    // 48 bytes, within the upload limit of 64.
    ASSERT_TRUE(Upload(mgr01_, site1_, u"a"_s, 0, 48, QByteArray(48, 'a')).IsOk());
    const QString outside = QDir(database_->DataFolder()).filePath(u"../big"_s);
    QFile big(outside);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(4096, 'b'));
    big.close();
    // Were the link followed, the size would be 48 + 4096 = 4144 bytes instead of 48.
    ASSERT_TRUE(QFile::link(outside, SiteFolder(company1_, site1_) + u"/link"_s));

    const Answer size = Call(mgr01_, FileCommand::FolderSize, 0, {}, QByteArray::number(company1_)).answer;
    ASSERT_TRUE(size.IsOk()) << size.message.toStdString();
    // The answer is text in units of 1024 * 1024 bytes. The tolerance of 1e-6 is about one byte in
    // that unit.
    EXPECT_NEAR(size.text.toDouble(), 48.0 / (1024 * 1024), 1e-6) << "links are not followed";
    EXPECT_EQ(
        Call(admin_, FileCommand::FolderSize, 0, {}, QByteArray::number(company2_)).answer.text.toDouble(),
        0.0);
    // The admin's request for company2 was answered just above; a manager gets the size of his own
    // company only.
    EXPECT_EQ(Call(mgr01_, FileCommand::FolderSize, 0, {}, QByteArray::number(company2_)).answer.error,
              ServerError::Forbidden);
    // Data that is not a number is a bad request, before any question of rights.
    EXPECT_EQ(Call(mgr01_, FileCommand::FolderSize, 0, {}, "/srv|1").answer.error, ServerError::BadRequest);
}

TEST_P(FileStore, ALinkInTheStoreIsTheLinkItselfAndIsNeverWrittenThrough)
{
    const QString site = SiteFolder(company1_, site1_);
    const QString outside = QDir(database_->DataFolder()).filePath(u"../kept"_s);
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("outside");
    kept.close();
    // A link planted at an upload's part file: the upload neither opens nor moves it.
    const QString part = site + u"/up.dbf"_s + kUploadSuffix.toString();
    ASSERT_TRUE(QFile::link(outside, part));
    // No upload is open, so a chunk at offset 3 is refused although something exists at the part's
    // name.
    EXPECT_EQ(Upload(mgr01_, site1_, u"up.dbf"_s, 3, 6, "def").error, ServerError::BadRequest);
    // Offset 0 starts a new part in place of the link. Had the link been opened, the file outside
    // would hold abcdef; had it been moved, up.dbf would itself be a link.
    ASSERT_TRUE(Upload(mgr01_, site1_, u"up.dbf"_s, 0, 6, "abcdef").IsOk());
    EXPECT_FALSE(QFileInfo(site + u"/up.dbf"_s).isSymLink());
    EXPECT_EQ(Bytes(Call(mgr01_, FileCommand::Download, site1_, u"up.dbf"_s)), "abcdef");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "outside") << "the link's target is as it was";
    kept.close();

    // A link inside the site is renamed and removed as itself; its target stays where it is.
    ASSERT_TRUE(QFile::link(site + u"/up.dbf"_s, site + u"/inner"_s));
    ASSERT_TRUE(Call(mgr01_, FileCommand::Rename, site1_, u"inner"_s, "moved").answer.IsOk());
    EXPECT_TRUE(QFileInfo(site + u"/moved"_s).isSymLink());
    EXPECT_TRUE(QFileInfo(site + u"/up.dbf"_s).isFile());
    // Both names lead to one file. A comparison of resolved paths would take this for a rename
    // onto itself, such as a change of case, and lose the file behind the link.
    EXPECT_EQ(Call(mgr01_, FileCommand::Rename, site1_, u"moved"_s, "up.dbf").answer.error,
              ServerError::Duplicate)
        << "the link and its target are two entries";
    ASSERT_TRUE(Call(mgr01_, FileCommand::Remove, site1_, u"moved"_s).answer.IsOk());
    EXPECT_FALSE(QFileInfo(site + u"/moved"_s).isSymLink());
    EXPECT_TRUE(QFileInfo(site + u"/up.dbf"_s).isFile());

    // A link that leads nowhere is measured as nothing, and removed as itself.
    ASSERT_TRUE(QFile::link(site + u"/gone"_s, site + u"/dangling"_s));
    const Answer size = Call(mgr01_, FileCommand::FolderSize, 0, {}, QByteArray::number(company1_)).answer;
    ASSERT_TRUE(size.IsOk()) << size.message.toStdString();
    // Only the 6 bytes of up.dbf count; the link without a target adds nothing and does not make
    // the measuring fail.
    EXPECT_NEAR(size.text.toDouble(), 6.0 / (1024 * 1024), 1e-6);
    EXPECT_TRUE(Call(mgr01_, FileCommand::Remove, site1_, u"dangling"_s).answer.IsOk());
    // Asks for the link itself, since exists() follows a link and would be false here even if it
    // were still there.
    EXPECT_FALSE(QFileInfo(site + u"/dangling"_s).isSymLink());
}

// The rights come from the database, so each test runs once for every dialect that TestDialects
// returns.
INSTANTIATE_TEST_SUITE_P(, FileStore, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
