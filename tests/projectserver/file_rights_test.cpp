// The file page against a worker who reaches for another's copy through its folder, and against names that
// the store cannot keep or that read otherwise than they are.
#include "server_fixture.h"

#include "projectserver/file_service.h"
#include "projectserver/store_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

// One site in company1 that names mem01 as its worker. The manager and the member may both write
// there, so a refusal in these tests comes from the copy or the name and not from the site.
class FileRights : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        // A skip in the base's SetUp ends only that method. Without this return the service would
        // be built on a world that was not set up.
        if (IsSkipped())
            return;
        files_ = std::make_unique<FileService>(*agent_, database_->Config());
        site_ = Insert(mgr01_, Table::Site,
                       {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}, {u"WORK_ID1"_s, mem01Id_}});
    }

    // For Rename, data carries the new path in UTF-8; Remove and MakeFolder need none.
    FileReply Call(const QString& session, FileCommand command, const QString& path,
                   const QByteArray& data = {})
    {
        FileRequest request{session, u"kestrane"_s, static_cast<int>(command), site_, path, data};
        return files_->Handle(request);
    }

    // Sends the file whole: with offset 0 and a total equal to the chunk's size, the first chunk
    // is also the last.
    Answer Upload(const QString& session, const QString& path, const QByteArray& bytes)
    {
        FileRequest request{session, u"kestrane"_s, static_cast<int>(FileCommand::Upload), site_, path};
        request.offset = 0;
        request.total = bytes.size();
        request.chunk = bytes;
        return files_->Handle(request).answer;
    }

    // Where the path lies on disk, so that a test can look past the service's own answers.
    QString Stored(const QString& path) const { return SiteFolder(company1_, site_) + u'/' + path; }

    std::unique_ptr<FileService> files_;
    qint64 site_ = 0;
};

TEST_P(FileRights, AFolderHoldingAnotherWorkersCopyIsNeitherRenamedNorRemoved)
{
    // The worker id at the end of the name makes the file that worker's copy. The manager's lies
    // one folder deeper than the member's, so a check of B1's direct entries alone would miss it.
    const QString copy = u"B1/[1]101동/Building_dbf.%1"_s.arg(mgr01Id_);
    ASSERT_TRUE(Upload(mgr01_, copy, "manager's").IsOk());
    ASSERT_TRUE(Upload(mem01_, u"B1/Building_dbf.%1"_s.arg(mem01Id_), "member's").IsOk());

    EXPECT_EQ(Call(mem01_, FileCommand::Rename, u"B1"_s, "B2").answer.error, ServerError::Forbidden);
    EXPECT_EQ(Call(mem01_, FileCommand::Rename, u"B1/[1]101동"_s, "B1/x").answer.error,
              ServerError::Forbidden);
    EXPECT_EQ(Call(mem01_, FileCommand::Remove, u"B1"_s).answer.error, ServerError::Forbidden);
    EXPECT_EQ(Call(mem01_, FileCommand::Remove, u"B1/[1]101동"_s).answer.error, ServerError::Forbidden);
    EXPECT_TRUE(QFile::exists(Stored(copy)));

    // His own copy and others' plain files go with their folder.
    ASSERT_TRUE(Upload(mem01_, u"B3/a/Building_dbf.%1"_s.arg(mem01Id_), "member's").IsOk());
    ASSERT_TRUE(Upload(mgr01_, u"B3/a/notes.txt"_s, "plain").IsOk());
    EXPECT_TRUE(Call(mem01_, FileCommand::Rename, u"B3"_s, "B4").answer.IsOk());
    EXPECT_TRUE(Call(mem01_, FileCommand::Remove, u"B4"_s).answer.IsOk());
    EXPECT_EQ(Call(mgr01_, FileCommand::Remove, u"B1"_s).answer.error, ServerError::Forbidden)
        << "nor does the manager take the member's copy with it";
    EXPECT_TRUE(QFile::exists(Stored(copy)));
    EXPECT_TRUE(QFile::exists(Stored(u"B1/Building_dbf.%1"_s.arg(mem01Id_))));
}

TEST_P(FileRights, NamesTheStoreCannotKeepOrThatTurnTheirTextAreBadPaths)
{
    const QString longest(kMaxNameBytes, u'a');
    ASSERT_TRUE(Call(mem01_, FileCommand::MakeFolder, longest).answer.IsOk());
    // The limit counts UTF-8 bytes, not characters: 86 syllables of 3 bytes make 258, over the 255
    // allowed. In the joined path each of the 20 names fits, but with 19 slashes they come to 5119
    // bytes.
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"256 bytes", QString(kMaxNameBytes + 1, u'a')},
        {"86 Hangul syllables", QString(86, u'동')},
        {"a long folder under a long one", longest + u'/' + QString(kMaxNameBytes + 1, u'b')},
        {"a path longer than the system opens", QStringList(20, longest).join(u'/')},
        {"right-to-left override", u"dwg\u202Egpj.exe"_s},
        {"right-to-left mark", u"a\u200Fb"_s},
        {"isolate", u"a\u2067b"_s},
        {"Arabic letter mark", u"a\u061Cb"_s},
        {"delete", u"a\u007Fb"_s},
        {"next line", u"a\u0085b"_s},
        {"percent-encoded override", u"a%E2%80%AEb"_s},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(Call(mem01_, FileCommand::MakeFolder, bad.name).answer.error, ServerError::BadPath)
            << bad.what;
        EXPECT_EQ(Upload(mem01_, bad.name, "x").error, ServerError::BadPath) << bad.what;
        // The source is the folder made above, which exists, so only the new name can be at fault.
        EXPECT_EQ(Call(mem01_, FileCommand::Rename, longest, bad.name.toUtf8()).answer.error,
                  ServerError::BadPath)
            << bad.what;
    }
    // The name alone is within the limit, but an upload grows under the name plus kUploadSuffix,
    // which must fit too. The next upload leaves exactly the suffix's length free and passes.
    EXPECT_EQ(Upload(mem01_, QString(kMaxNameBytes - 4, u'c'), "x").error, ServerError::BadPath)
        << "its part file's name would not fit";
    EXPECT_TRUE(Upload(mem01_, QString(kMaxNameBytes - kUploadSuffix.size(), u'c'), "x").IsOk());
    EXPECT_TRUE(QFileInfo(Stored(longest)).isDir());
}

// Runs each test once for every dialect that TestDialects returns.
INSTANTIATE_TEST_SUITE_P(, FileRights, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
