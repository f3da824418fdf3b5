/// Update packages are code: nothing of one is unpacked or started unless it carries a detached Ed25519
/// signature by the deployment's update key. The files unpacked from a verified package are recorded by
/// their SHA-256 in this user's private folder, and only such a file of the patch folder is ever started as
/// an installer, by the program or by the launcher.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrane {

/// What an update package's check found.
enum class PackageCheck : int {
    Verified,
    NoKey,       ///< the deployment names no update key: nothing may be installed
    BadKey,      ///< the key is not 32 bytes of hex
    Unreadable,  ///< the package or its signature cannot be read
    BadSignature ///< not signed by the key, or changed since
};

/// The signature of a package lies beside it under this suffix.
inline constexpr QStringView kSignatureSuffix = u".sig";

/// Checks `packagePath` against the 64-byte signature in `signaturePath` with the hex public key.
PackageCheck VerifyUpdatePackage(const QString& packagePath, const QString& signaturePath,
                                 const QString& publicKeyHex);

/// The SHA-256 of a file's bytes as 64 lower-case hex digits; nothing when it cannot be read.
std::optional<QByteArray> GetFileSha256(const QString& path);

/// Unpacks a verified package into `folder`, which is emptied first. False, with nothing written outside the
/// folder, for a package with an unsafe entry name or one that cannot be unpacked.
bool UnpackVerifiedPackage(const QString& packagePath, const QString& folder);

/// Records the files' SHA-256 as those of a verified package; false when the record cannot be written.
bool RecordVerifiedUpdateFiles(const QStringList& paths);
/// True only for a file of `patchFolder` whose content is as recorded from a verified package.
bool IsVerifiedUpdateProgram(const QString& path, const QString& patchFolder);

/// Where downloaded updates are unpacked: "patch" in the user's data of the programs.
QString GetUpdatePatchFolder();

/// The record's path: "Qtv.verified" in the private folder; empty without one.
QString GetVerifiedUpdateRecordPath();

} // namespace kestrane
