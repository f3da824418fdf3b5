/*
 * Runs the update path end to end: a local server offers signed lists and packages, the core
 * fetches and checks them, and shell scripts in place of installer and launcher log each start.
 * The fixture's publishing helpers fill the server's patch folder, RunUpdate or UpdateOnRequest
 * does the work, and the tests then judge the return code, the user's patch folder and the logs. A
 * list has to be on the server before the run that reads it, and publishing a package signs the
 * known lists anew, because they carry its hash. Further tests cover stamps, the restart marker
 * and the window that waits for hosts to close drawings.
 */
#include "base/text_file.h"
#include "core/app_core.h"
#include "core/pictures.h"
#include "core/progress_displays.h"
#include "core/update_list.h"
#include "launchers/plugin/launcher_actions.h"
#include "platform/archive/update_package.h"
#include "platform/archive/zip_archive.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/windows/update_ready_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

// Year, month, day, hour and minute in local time: 30 December 2013, 14:05.
const QString kStamp = u"2013.12.30.14.5"_s;
/// A release later than the running program, which an update on request replaces.
const QString kLaterStamp = u"2099.12.30.14.5"_s;
// The second argument of RunUpdate. Both checks return 1 for an outdated program and start
// nothing, so a test of them needs no package on the server. The fresh check serves where the
// result must not hang on the age of the local list.
constexpr int kAction0Install = 0;
constexpr int kActionCheck = 1;
constexpr int kActionFreshCheck = 2;
/// Lower than the shipped picture and higher than a window without one puts its first text.
constexpr int kPictureHeight = 40;

/// A release: a key pair, and packages signed with it on the server's patch folder, for a core whose
/// program folder names the server and the public key.
class Updates : public test::ServerProgram {
protected:
    void SetUp() override
    {
        // The order matters: the server address written by WriteDeployment needs the base's port_,
        // its key line needs the key pair, and the core reads both from the program folder once it
        // is told where that is.
        ServerProgram::SetUp();
        // sodium_init returns 1 when the library is already initialised, as it is for the second
        // test in one process, so only a negative result is a failure.
        ASSERT_GE(sodium_init(), 0);
        // Each test has its own key pair, so nothing signed in an earlier test verifies in this
        // one.
        crypto_sign_keypair(publicKey_, secretKey_);
        QDir().mkpath(FolderPath(u"program"_s));
        QDir().mkpath(FolderPath(u"cfg"_s));
        QDir().mkpath(FolderPath(u"patch"_s));
        WriteDeployment(true);
        // A launcher that records what it was asked.
        WriteScript(FolderPath(u"program/QoEditLauncher"_s),
                    u"#!/bin/sh\necho \"$1\" >> '%1'\n"_s.arg(FolderPath(u"launcher.log"_s)));
        program_ = FolderPath(u"program/Kestrane"_s);
        // The content does not matter to the tests; they set the file's modification time, which
        // an update compares with the stamp of the list.
        WriteFile(u"program/Kestrane"_s, "program");
        core_ = std::make_unique<CAppCore>(RunMode::StandAlone, 0);
        core_->SetProgramFolder(FolderPath(u"program"_s));
        core_->SetSettingsFolder(FolderPath(u"cfg"_s));
        core_->settings.cadKind = CadKind::AutoCad;
        ASSERT_TRUE(core_->PrepareSettings());
        // Set again after PrepareSettings, so that each test starts with this host whatever
        // settings were read.
        core_->settings.cadKind = CadKind::AutoCad;
        // Index 0 is the [Server0] section that WriteDeployment wrote.
        ASSERT_TRUE(core_->siteData.SelectServer(0));
        // The patch folder lies in the user's data folder, which the tests of one program share.
        QDir(core_->GetPatchFolder()).removeRecursively();
    }

    void TearDown() override
    {
        // The caller of an update closes its progress display.
        GetProgressDisplays().EndProgress();
        // The core is destroyed before the base cleans up, the reverse of the order in SetUp.
        core_.reset();
        ServerProgram::TearDown();
    }

    // Without the key the whole [Deploy] section is left out. A core that has already read its
    // settings sees the change only after another PrepareSettings.
    void WriteDeployment(bool withKey)
    {
        QString text = u"[Server0]\nNAME=시험\nURL=127.0.0.1:%1\n"_s.arg(port_);
        if (withKey) {
            // The key is written as hex text: 32 bytes become 64 digits.
            text += u"[Deploy]\nUpdateKey=%1\n"_s.arg(QString::fromLatin1(
                QByteArray(reinterpret_cast<const char*>(publicKey_), sizeof publicKey_).toHex()));
        }
        ASSERT_TRUE(WriteTextFile(FolderPath(u"program/Kestrane.cfg"_s), text));
    }

    static void WriteScript(const QString& path, const QString& text)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on with the failure recorded.
        ASSERT_TRUE(WriteFileSafely(path, text.toUtf8()));
        // The owner's execute bit is added to the permissions the file has; without it the script
        // could not be started as a program.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }

    void SetProgramTime(const QDateTime& time)
    {
        QFile file(program_);
        // setFileTime needs an open file, and ReadWrite keeps the content, which WriteOnly would
        // truncate.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // Returns the raw detached signature of exactly these bytes. The key is a parameter so that a
    // test can also sign with one that the deployment does not name.
    QByteArray Sign(const QByteArray& bytes, const unsigned char* secretKey) const
    {
        unsigned char signature[crypto_sign_BYTES];
        // The length output may be null because a detached signature has the fixed length
        // crypto_sign_BYTES.
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()), secretKey);
        // The size is passed along because a signature may contain zero bytes, at which a
        // conversion from a plain C string would stop.
        return QByteArray(reinterpret_cast<const char*>(signature), sizeof signature);
    }

    /// A list as a release signs it: its text, then the SHA-256 of each package that it names (line 2, and
    /// line 4 of a list of four), as the package lies on the server.
    QByteArray WithPackageHashes(const QString& text) const
    {
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        QByteArray bytes = text.toUtf8();
        for (const qsizetype named : {1, 3}) {
            if (named >= lines.size() || (named == 3 && lines.size() < 4))
                continue;
            const std::optional<QByteArray> hash = GetFileSha256(FolderPath(u"patch/"_s + lines[named]));
            // A package that is not on the server yet gets 64 zeros, as long as a hash in hex.
            // PublishPackage later replaces the line with the real hash.
            bytes += "sha256:" + hash.value_or(QByteArray(64, '0')) + '\n';
        }
        return bytes;
    }

    /// Writes the file and, beside it, its signature by the release's key.
    void WriteSigned(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(WriteFileSafely(path, bytes));
        ASSERT_TRUE(WriteFileSafely(path + u".sig"_s, Sign(bytes, secretKey_)));
    }

    /// Published signed with the hashes of its packages, and again whenever a package is published.
    void PublishList(const QString& name, const QString& text)
    {
        // The text is kept without hash lines, so that it can be published again with new hashes;
        // keeping the hashed text would add further lines each time.
        lists_[name] = text;
        WriteSigned(FolderPath(u"patch/"_s + name), WithPackageHashes(text));
    }

    /// A package on the server with its entries, signed unless told otherwise; `tamper` changes one byte.
    void PublishPackage(const QString& name, const QList<std::pair<QString, QByteArray>>& entries,
                        bool tamper = false)
    {
        QTemporaryDir sources;
        QList<ZipSource> zipped;
        int n = 0;
        for (const auto& [entry, bytes] : entries) {
            // The sources are files named 0, 1 and so on, so an entry name with folders or dots in
            // it never has to exist as a path on disk.
            const QString path = sources.filePath(QString::number(n++));
            ASSERT_TRUE(WriteFileSafely(path, bytes));
            zipped.append({entry, path});
        }
        const QString package = FolderPath(u"patch/"_s + name);
        // The writer refuses an entry that climbs out, so such a name is put in by hand, as a forger would.
        for (ZipSource& source : zipped)
            source.name.replace(u"../"_s, u"zz/"_s);
        ASSERT_TRUE(WriteZip(package, zipped));
        // Both strings are three bytes long, so the offsets and lengths recorded in the archive
        // still hold, and every place that stores the name changes alike. Names and contents given
        // by a test must therefore not contain "zz/" themselves.
        QByteArray bytes = ReadWholeFile(package)->replace("zz/", "../");
        WriteSigned(package, bytes);
        // PublishList assigns to lists_ during this loop. The key is already there, so no node is
        // added or removed and the iterators stay valid.
        for (auto list = lists_.cbegin(); list != lists_.cend(); ++list)
            PublishList(list.key(), list.value());
        // The change comes last, so the signature and the hash in the list both still describe the
        // intact bytes.
        if (tamper) {
            // Flipping the lowest bit always yields a different byte, for example 0x41 becomes
            // 0x40, and the size stays the same.
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
            WriteFile(u"patch/"_s + name, bytes);
        }
    }

    /// An installer that records each start.
    QByteArray Installer() const
    {
        // The script appends to its log, so a second start would show as a second line.
        return u"#!/bin/sh\necho started >> '%1'\n"_s.arg(FolderPath(u"installer.log"_s)).toUtf8();
    }

    // A missing log gives an empty list, which the tests read as a program that was not started.
    QStringList Log(const QString& name) const
    {
        const std::optional<QByteArray> bytes = ReadWholeFile(FolderPath(name));
        return bytes ? QString::fromUtf8(*bytes).split(u'\n', Qt::SkipEmptyParts) : QStringList();
    }

    /// Waits for a started program to have written its lines.
    QStringList WaitForLog(const QString& name, int lines) const
    {
        test::WaitUntil([&] { return Log(name).size() >= lines; });
        // The log is returned even when the wait ran out, so the caller's comparison shows which
        // lines are there.
        return Log(name);
    }

    // The copy in the user's patch folder, as opposed to the server's own files under FolderPath
    // "patch/".
    QString LocalPatch(const QString& name) const { return QDir(core_->GetPatchFolder()).filePath(name); }

    unsigned char publicKey_[crypto_sign_PUBLICKEYBYTES]{};
    unsigned char secretKey_[crypto_sign_SECRETKEYBYTES]{};
    QString program_;
    std::unique_ptr<CAppCore> core_;
    // List name to its text as the test gave it, without hash lines.
    QMap<QString, QString> lists_;
};

TEST_F(Updates, TheListIsFetchedOnceTenHoursOldAndAProgramTwoMinutesOlderThanItsStampIsOutdated)
{
    const QDateTime stamp = *ParseBuildStamp(kStamp);
    EXPECT_EQ(stamp, QDateTime(QDate(2013, 12, 30), QTime(14, 5))) << "local time";
    PublishList(u"qtv264.asp"_s, kStamp + u"\npatch1.zip\n"_s);

    struct Case {
        qint64 programBeforeStamp;
        int expected;
    };
    // The limit is two minutes inclusive: for a stamp of 14:05:00 a program of 14:03:01 counts as
    // current and one of 14:03:00 as outdated.
    for (const Case& c : {Case{119, 0}, Case{120, 1}}) {
        SetProgramTime(stamp.addSecs(-c.programBeforeStamp));
        EXPECT_EQ(core_->RunUpdate(program_, kActionFreshCheck, 0, EndpointToken::None), c.expected)
            << c.programBeforeStamp << " s before the stamp";
    }

    // A local list younger than ten hours is not fetched again: the check has nothing to say.
    WriteSigned(LocalPatch(u"qtv264.asp"_s), WithPackageHashes(u"2099.1.1\npatch1.zip\n"_s));
    QFile list(LocalPatch(u"qtv264.asp"_s));
    ASSERT_TRUE(list.open(QIODevice::ReadWrite));
    const QDateTime now = QDateTime::currentDateTime();
    // The age is 35,940 s, one minute short of ten hours; that minute leaves room for the time the
    // test itself takes.
    ASSERT_TRUE(list.setFileTime(now.addSecs(-(10 * 3600 - 60)), QFileDevice::FileModificationTime));
    EXPECT_EQ(core_->RunUpdate(program_, kActionCheck, 0, EndpointToken::None), 0);
    // The local list says 2099 and the server's says 2013, so the first digits tell whether the
    // list was fetched.
    EXPECT_TRUE(ReadWholeFile(LocalPatch(u"qtv264.asp"_s))->startsWith("2099"));
    // Counted from the same moment as before, the list is at least 36,000 s old when the check
    // looks at it, so it is due.
    ASSERT_TRUE(list.setFileTime(now.addSecs(-10 * 3600), QFileDevice::FileModificationTime));
    list.close();
    EXPECT_EQ(core_->RunUpdate(program_, kActionCheck, 0, EndpointToken::None), 1);
    EXPECT_TRUE(ReadWholeFile(LocalPatch(u"qtv264.asp"_s))->startsWith("2013")) << "fetched again";
}

TEST_F(Updates, ARollBackReadsItsOwnListAndAThreeLineListOnlyTheProgramsStampAndPackage)
{
    SetProgramTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    PublishList(u"qtv264Back.asp"_s, kStamp + u"\nback.zip\nnot a stamp\n"_s);
    // The third argument 100 selects the roll-back list instead of the usual one; the two file
    // checks below confirm that only that list was fetched.
    EXPECT_EQ(core_->RunUpdate(program_, kActionFreshCheck, 100, EndpointToken::None), 1);
    EXPECT_TRUE(QFileInfo::exists(LocalPatch(u"qtv264Back.asp"_s)));
    EXPECT_FALSE(QFileInfo::exists(LocalPatch(u"qtv264.asp"_s)));
    const auto read = ReadUpdateList(LocalPatch(u"qtv264Back.asp"_s));
    ASSERT_TRUE(std::holds_alternative<UpdateList>(read));
    EXPECT_FALSE(std::get<UpdateList>(read).HasPlugin());
    EXPECT_EQ(std::get<UpdateList>(read).package, u"back.zip"_s);

    // With a fourth line the list also names the plug-in's release, so its third line is now read
    // as a stamp and the same words that passed above give -4.
    PublishList(u"qtv264.asp"_s, kStamp + u"\np.zip\nnot a stamp\nfull.zip\n"_s);
    EXPECT_EQ(core_->RunUpdate(program_, kActionFreshCheck, 0, EndpointToken::None), -4);
    // A stamp without a package line gives -3.
    PublishList(u"qtv264.asp"_s, kStamp + u"\n"_s);
    EXPECT_EQ(core_->RunUpdate(program_, kActionFreshCheck, 0, EndpointToken::None), -3);
}

TEST(UpdateList, AStampBeyondTheYearsOfADateTimeIsRefusedAsNoStamp)
{
    // This text has the same form as the accepted 9999.12.31, three numbers without a time, so
    // only its year can cause the refusal.
    EXPECT_FALSE(ParseBuildStamp(u"2022202232.3.14"_s));
    EXPECT_TRUE(ParseBuildStamp(u"9999.12.31"_s));
    // A damaged list whose stamps read as such years came through as a list without a time.
    const char damaged[] = "2022202232.3\0\0"
                           "0\xff\xff\xff\xff\xff\xff\xffI\0\0"
                           "14.5\r\n"
                           "232.3\0\0"
                           "0\xff\xff\xff\xff\xff\xff\xffI\0\0"
                           "14.5\r\n2\n";
    QTemporaryDir folder;
    const QString path = folder.filePath(u"qtv264.asp"_s);
    // The explicit size keeps the zero bytes inside the text and drops only the terminator. The
    // literal is written in pieces because a digit straight after \0 would be read as part of that
    // octal escape.
    ASSERT_TRUE(WriteFileSafely(path, QByteArray(damaged, sizeof(damaged) - 1)));
    const auto read = ReadUpdateList(path);
    ASSERT_TRUE(std::holds_alternative<UpdateListError>(read));
    EXPECT_EQ(std::get<UpdateListError>(read), UpdateListError::BadStamp);
}

TEST_F(Updates, OnlyAnIntactSignedPackageWithItsInstallerIsUnpackedAndStarted)
{
    SetProgramTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    // The list comes before any package here; each PublishPackage below signs it again with the
    // hash of the package just written.
    PublishList(u"qtv264.asp"_s, kStamp + u"\npatch1.zip\n"_s);
    struct Case {
        const char* what;
        QList<std::pair<QString, QByteArray>> entries;
        bool tamper;
        int expected;
    };
    const QByteArray installer = Installer();
    // The first and last packages are correctly signed and still end in -7, so the content is
    // checked as well as the signature. The changed byte ends in -6.
    const std::vector<Case> cases = {
        {"no installer", {{u"readme.txt"_s, "x"}}, false, -7},
        {"one byte changed", {{u"qtv64_Update.exe"_s, installer}}, true, -6},
        {"an entry that climbs out", {{u"qtv64_Update.exe"_s, installer}, {u"../evil"_s, "evil"}}, false, -7},
    };
    for (const Case& c : cases) {
        PublishPackage(u"patch1.zip"_s, c.entries, c.tamper);
        EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 0, EndpointToken::None), c.expected) << c.what;
        EXPECT_TRUE(Log(u"installer.log"_s).isEmpty()) << c.what << ": nothing started";
        // Seen from the zip folder inside the patch folder, "../evil" means a file in the patch
        // folder itself; the next check looks one level higher.
        EXPECT_FALSE(QFileInfo::exists(QDir(core_->GetPatchFolder()).filePath(u"evil"_s))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QDir(core_->GetPatchFolder()).filePath(u"../evil"_s))) << c.what;
    }

    PublishPackage(u"patch1.zip"_s, {{u"qtv64_Update.exe"_s, installer}, {u"lib/Kestrane.dat"_s, "data"}});
    EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 0, EndpointToken::None), 1);
    EXPECT_EQ(WaitForLog(u"installer.log"_s, 1), QStringList{u"started"_s}) << "started once";
    const QString placed = LocalPatch(u"qtv64_Update.exe"_s);
    EXPECT_TRUE(IsVerifiedUpdateProgram(placed, core_->GetPatchFolder()));
    EXPECT_TRUE(QFileInfo::exists(LocalPatch(u"Kestrane.dat"_s))) << "each file under its own name";
    EXPECT_TRUE(QDir(LocalPatch(u"zip"_s)).isEmpty());

    // A file changed after the check is not a verified program any more.
    ASSERT_TRUE(WriteFileSafely(placed, QByteArray("#!/bin/sh\necho evil\n")));
    EXPECT_FALSE(IsVerifiedUpdateProgram(placed, core_->GetPatchFolder()));
    // A program outside the patch folder that came from no package does not count as verified
    // either.
    EXPECT_FALSE(IsVerifiedUpdateProgram(FolderPath(u"program/QoEditLauncher"_s), core_->GetPatchFolder()));
}

TEST_F(Updates, OnlyAListSignedWithItsPackagesHashesIsReadAndNoOlderReleaseReplacesTheProgram)
{
    SetProgramTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    PublishPackage(u"patch1.zip"_s, {{u"qtv64_Update.exe"_s, Installer()}});
    PublishList(u"qtv264.asp"_s, kStamp + u"\npatch1.zip\n"_s);
    const QString list = FolderPath(u"patch/qtv264.asp"_s);
    // Read after the package was published, so its hash line is the real one and each case below
    // fails for its own reason alone.
    const QByteArray released = *ReadWholeFile(list);
    unsigned char otherPublic[crypto_sign_PUBLICKEYBYTES];
    unsigned char otherSecret[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(otherPublic, otherSecret);
    // The signature made over this text is valid; what it lacks is the sha256 line for patch1.zip.
    const QByteArray noHash = (kStamp + u"\npatch1.zip\n"_s).toUtf8();
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<QByteArray> signature;
    } lists[] = {
        {"no signature", released, std::nullopt},
        {"signed by another key", released, Sign(released, otherSecret)},
        {"changed after it was signed", QByteArray(released).replace("2013", "2099"),
         Sign(released, secretKey_)},
        {"no hash of its package", noHash, Sign(noHash, secretKey_)},
    };
    for (const auto& c : lists) {
        ASSERT_TRUE(WriteFileSafely(list, c.bytes));
        // The signature of the previous case must go, or the case without a signature would find
        // the valid one from PublishList.
        QFile::remove(list + u".sig"_s);
        if (c.signature) {
            ASSERT_TRUE(WriteFileSafely(list + u".sig"_s, *c.signature));
        }
        EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 0, EndpointToken::None), -9) << c.what;
        EXPECT_FALSE(QFileInfo::exists(LocalPatch(u"qtv264.asp"_s))) << c.what << ": not kept";
    }
    EXPECT_TRUE(Log(u"installer.log"_s).isEmpty());

    // An older package that the key once signed, put in the place of the one that the list names.
    PublishList(u"qtv264.asp"_s, kStamp + u"\npatch1.zip\n"_s);
    const QString package = FolderPath(u"patch/patch1.zip"_s);
    const QByteArray older = "PK older release";
    // WriteSigned is used instead of PublishPackage because it leaves the list alone. The
    // package's signature is valid, but the list still names the hash of the earlier one, and that
    // mismatch alone gives -6.
    WriteSigned(package, older);
    EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 1, EndpointToken::None), -6);
    EXPECT_TRUE(Log(u"installer.log"_s).isEmpty());

    // A signed list of a release older than the program installed, asked for from the menu.
    PublishPackage(u"patch1.zip"_s, {{u"qtv64_Update.exe"_s, Installer()}});
    // The program is now dated 31 December 2013, 14:05, a day after the stamp of the list, so list
    // and package verify but the release is refused with -10.
    SetProgramTime(ParseBuildStamp(kStamp)->addDays(1));
    EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 1, EndpointToken::None), -10);
    EXPECT_TRUE(Log(u"installer.log"_s).isEmpty());
    // The roll-back is the user's own choice of the older release.
    PublishList(u"qtv264Back.asp"_s, kStamp + u"\npatch1.zip\n"_s);
    // 101 is the same request with the 100 of the roll-back list added: the stamp and the package
    // that were just refused are now accepted.
    EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 101, EndpointToken::None), 1);
    EXPECT_EQ(WaitForLog(u"installer.log"_s, 1), QStringList{u"started"_s});
}

TEST_F(Updates, WithoutAKeyNothingIsInstalledAndARequestSaysSo)
{
    WriteDeployment(false);
    // The core took in the key during SetUp, so it has to read the deployment again.
    ASSERT_TRUE(core_->PrepareSettings());
    SetProgramTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    PublishList(u"qtv264.asp"_s, kStamp + u"\npatch1.zip\n"_s);
    PublishPackage(u"patch1.zip"_s, {{u"qtv64_Update.exe"_s, Installer()}});
    EXPECT_EQ(core_->RunUpdate(program_, kAction0Install, 0, EndpointToken::None), -9) << "no list verifies";
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    EXPECT_LT(core_->UpdateOnRequest(0), 0);
    // The first text is the question answered with Yes, the second tells of the missing key. The
    // size is asserted first because the next line reads index 1.
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_TRUE(prompts.Texts()[1].contains(u"업데이트 키"_s));
    EXPECT_TRUE(Log(u"installer.log"_s).isEmpty());
    EXPECT_TRUE(Log(u"launcher.log"_s).isEmpty());
}

TEST_F(Updates, ARequestedUpdateUnloadsThePluginOnlyOnceItsInstallerStarted)
{
    SetProgramTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    PublishList(u"qtv264.asp"_s, kLaterStamp + u"\npatch1.zip\n"_s + kLaterStamp + u"\nfull.zip\n"_s);
    PublishPackage(u"full.zip"_s, {{u"qtv64_Update.exe"_s, Installer()}}, true);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(core_->UpdateOnRequest(0), -6);
    // That something does not happen cannot be waited for, so a launcher started by mistake gets
    // 200 ms to write its line.
    QTest::qWait(200);
    EXPECT_TRUE(Log(u"launcher.log"_s).isEmpty()) << "a failed update leaves the plug-in loaded";

    // The intact package replaces the changed one, and the list is signed again with its hash.
    PublishPackage(u"full.zip"_s, {{u"qtv64_Update.exe"_s, Installer()}});
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(core_->UpdateOnRequest(0), 2) << "with the plug-in";
    EXPECT_EQ(WaitForLog(u"installer.log"_s, 1).size(), 1);
    EXPECT_EQ(WaitForLog(u"launcher.log"_s, 1), QStringList{u"&unload"_s});
}

TEST_F(Updates, OurHostsInstallerIsHandedToTheLauncherWhichStartsItOnceFromTheReadyWindow)
{
    core_->settings.cadKind = CadKind::GstarCad;
    // A note left by an earlier run would otherwise pass for the one that this update writes.
    QFile::remove(GetPrivateFolder() + u"/Qtv.update"_s);
    SetProgramTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    PublishList(u"qtv264.asp"_s, kLaterStamp + u"\npatch1.zip\n"_s);
    PublishPackage(u"patch1.zip"_s, {{u"qtv64_Update.exe"_s, Installer()}});
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(core_->UpdateOnRequest(0), 1);
    EXPECT_EQ(WaitForLog(u"launcher.log"_s, 1), QStringList{u"&xgcad"_s}) << "no unload for our host";
    const std::optional<QByteArray> noted = ReadWholeFile(GetPrivateFolder() + u"/Qtv.update"_s);
    ASSERT_TRUE(noted);
    EXPECT_EQ(QString::fromUtf8(*noted), LocalPatch(u"qtv64_Update.exe"_s));
    EXPECT_TRUE(Log(u"installer.log"_s).isEmpty()) << "the launcher starts it, not the program";

    // The launcher's own half, on what the program noted: its ready window, then the verified installer.
    QTimer press;
    bool pictured = false;
    QObject::connect(&press, &QTimer::timeout, [&pictured] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer may fire before the window exists or while its button is still disabled; such
        // a tick does nothing and the next one tries again.
        if (auto* run = dialog ? dialog->findChild<QPushButton*>(u"run"_s) : nullptr;
            run && run->isEnabled()) {
            // The position of the text tells whether a picture stands above it: without one the
            // text starts higher than kPictureHeight.
            pictured = dialog->findChild<QWidget*>(u"ready"_s)->y() > kPictureHeight;
            test::CheckLooks(*dialog, u"update-ready-launcher"_s);
            run->click();
        }
    });
    // The timer has to run before the launcher is called, because the modal window holds up this
    // function until its button is pressed from within the window's own event loop.
    press.start(50);
    // The launcher's code runs in this process with the argument that the recording script logged
    // above, and finds the installer through the note in the private folder.
    RunPluginLauncher(u"&xgcad"_s, FolderPath(u"program"_s));
    EXPECT_EQ(WaitForLog(u"installer.log"_s, 1), QStringList{u"started"_s}) << "started once";
    EXPECT_TRUE(pictured) << "the launcher's window shows the shipped picture";
}

TEST_F(Updates, TheRestartMarkerIsWrittenForOtherHostsOnly)
{
    const QString marker = GetPrivateFolder() + u"/Qtv.start"_s;
    QFile::remove(marker);
    core_->settings.cadKind = CadKind::GstarCad;
    EXPECT_FALSE(core_->WriteRestartMarker(EndpointToken{123456}, false));
    EXPECT_FALSE(QFileInfo::exists(marker));
    core_->settings.cadKind = CadKind::AutoCad;
    EXPECT_FALSE(core_->WriteRestartMarker(EndpointToken{123456}, true)) << "skipped";
    ASSERT_TRUE(core_->WriteRestartMarker(EndpointToken{123456}, false));
    // The marker holds the token between "#" and "_qtv", and the trailing space is part of the
    // expected text.
    EXPECT_EQ(*ReadWholeFile(marker), QByteArray("#123456_qtv "));
    QFile::remove(marker);
}

TEST(UpdateReadyWindow, RunIsEnabledOnceNoMoreHostsShowADrawingThanAllowed)
{
    // The windows below ask for this count through a lambda that holds a reference, so changing
    // the variable acts like hosts opening or closing drawings.
    int open = 1;
    const QPixmap picture = LoadImageFile(GetDataFolder() + u"/image"_s, u"update.bmp"_s);
    ASSERT_FALSE(picture.isNull()) << "the shipped picture";
    CAppUpdateDlg allowedOne([&open] { return open; }, picture);
    allowedOne.allowed = 1;
    // The timer is set before exec, which blocks, and fires inside the window's event loop.
    QTimer::singleShot(50, &allowedOne, [&] {
        EXPECT_TRUE(test::Find<QPushButton>(allowedOne, "run")->isEnabled()) << "at the first poll";
        EXPECT_GE(test::Find<QWidget>(allowedOne, "ready")->y(), picture.height()) << "below the picture";
        test::CheckLooks(allowedOne, u"update-ready"_s);
        test::Click(allowedOne, "run");
    });
    EXPECT_EQ(allowedOne.exec(), QDialog::Accepted);

    open = 2;
    CAppUpdateDlg waiting([&open] { return open; }, {});
    waiting.allowed = 1;
    QTimer::singleShot(50, &waiting, [&] {
        // Two hosts show a drawing and one is allowed, so the button stays disabled until a later
        // poll sees the lower count.
        EXPECT_FALSE(test::Find<QPushButton>(waiting, "run")->isEnabled());
        open = 1; // the second host closed its last drawing
    });
    // The count drops 50 ms after the start; two full poll intervals later at least one poll has
    // seen it.
    QTimer::singleShot(50 + 2 * CAppUpdateDlg::kPollMilliseconds, &waiting, [&] {
        EXPECT_TRUE(test::Find<QPushButton>(waiting, "run")->isEnabled());
        test::Click(waiting, "cancel");
    });
    EXPECT_NE(waiting.exec(), QDialog::Accepted) << "cancel abandons the update";
}

} // namespace
} // namespace kestrane
