/*
 * Checks a signed update package, unpacks it, and later tells whether a program still is a file
 * that was recorded from one. The steps are separate and the caller keeps their order: verify,
 * unpack, record. Unpacking does not look at the signature itself. The record file links the last
 * step to the start of a program: one line per file with its hash and real path, written by
 * RecordVerifiedUpdateFiles and compared by IsVerifiedUpdateProgram.
 */
#include "platform/archive/update_package.h"

#include "platform/archive/zip_archive.h"
#include "platform/folders.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kRecordName = u"Qtv.verified"_s;

/// The file's real path, links resolved; empty for none.
QString RealPath(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

std::optional<QByteArray> GetFileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The hash reads the open file piece by piece, so a large package is not held in memory here.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

PackageCheck VerifyUpdatePackage(const QString& packagePath, const QString& signaturePath,
                                 const QString& publicKeyHex)
{
    // Tested first, since an empty key would otherwise be reported as BadKey.
    if (publicKeyHex.trimmed().isEmpty())
        return PackageCheck::NoKey;
    // fromHex reports no error, so the length is the test: 64 hex digits give the 32 bytes needed.
    const QByteArray key = QByteArray::fromHex(publicKeyHex.trimmed().toLatin1());
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        return PackageCheck::BadKey;
    const std::optional<QByteArray> package = ReadWholeFile(packagePath);
    const std::optional<QByteArray> signature = ReadWholeFile(signaturePath);
    if (!package || !signature)
        return PackageCheck::Unreadable;
    // The verify call takes no length for the signature, so its size must be right beforehand.
    // sodium_init returns 1 when it has already run, hence the test for less than 0.
    if (signature->size() != crypto_sign_BYTES || sodium_init() < 0)
        return PackageCheck::BadSignature;
    const int checked =
        crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->constData()),
                                    reinterpret_cast<const unsigned char*>(package->constData()),
                                    static_cast<unsigned long long>(package->size()),
                                    reinterpret_cast<const unsigned char*>(key.constData()));
    return checked == 0 ? PackageCheck::Verified : PackageCheck::BadSignature;
}

bool UnpackVerifiedPackage(const QString& packagePath, const QString& folder)
{
    // The folder is emptied before the package is looked at, so a refused package leaves no files
    // of an earlier update behind.
    if (!EnsureFolder(folder) || !EmptyFolder(folder))
        return false;
    const std::optional<QStringList> entries = ListZipEntries(packagePath);
    if (!entries)
        return false;
    for (const QString& entry : *entries) {
        if (!IsSafeZipEntryName(entry))
            return false;
    }
    return ExtractZip(packagePath, folder);
}

QString GetVerifiedUpdateRecordPath()
{
    const QString folder = GetPrivateFolder();
    // Without a private folder the path stays empty and does not become a file in the root.
    return folder.isEmpty() ? QString() : folder + u'/' + kRecordName;
}

bool RecordVerifiedUpdateFiles(const QStringList& paths)
{
    const QString record = GetVerifiedUpdateRecordPath();
    if (record.isEmpty())
        return false;
    QByteArray lines;
    for (const QString& path : paths) {
        const std::optional<QByteArray> hash = GetFileSha256(path);
        const QString real = RealPath(path);
        // One file that cannot be hashed or resolved ends the call before anything is written.
        if (!hash || real.isEmpty())
            return false;
        lines += *hash + ' ' + real.toUtf8() + '\n';
    }
    return WriteFileSafely(record, lines);
}

QString GetUpdatePatchFolder()
{
    return GetUserDataFolder() + u"/patch"_s;
}

bool IsVerifiedUpdateProgram(const QString& path, const QString& patchFolder)
{
    const QString real = RealPath(path);
    const QString folder = QFileInfo(patchFolder).canonicalFilePath();
    // The added slash keeps a sibling out: "/a/patch2/x" does not start with "/a/patch/". As links
    // are resolved, one in the folder that leads elsewhere fails too.
    if (real.isEmpty() || folder.isEmpty() || !real.startsWith(folder + u'/'))
        return false;
    const std::optional<QByteArray> recorded = ReadWholeFile(GetVerifiedUpdateRecordPath());
    const std::optional<QByteArray> hash = GetFileSha256(real);
    if (!recorded || !hash)
        return false;
    // Built exactly as RecordVerifiedUpdateFiles writes its lines. Hash and path must match
    // together, so a recorded file that was moved or changed is not found.
    const QByteArray wanted = *hash + ' ' + real.toUtf8();
    for (const QByteArray& line : recorded->split('\n')) {
        if (line == wanted)
            return true;
    }
    return false;
}

} // namespace kestrane
