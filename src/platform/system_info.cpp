/*
 * Answers questions about Windows from the registry and the system version, and about mounted
 * volumes through QStorageInfo. Registry reads go through ReadRegistry, which returns an invalid
 * QVariant off Windows; the typed readers turn that into an empty optional. Drive queries fetch
 * the volume list anew on each call, so an index from ListLogicalDrives holds only while the
 * mounts stay the same.
 */
#include "platform/system_info.h"

#include "platform/strings.h"

#include <QOperatingSystemVersion>
#include <QSettings>
#include <QStorageInfo>

namespace kestrane {
namespace {

constexpr qint64 kBytesPerMebibyte = 1 << 20;

// Names are matched as prefixes, so "nfs" also covers "nfs4" and "smb" covers "smb3".
constexpr std::pair<const char*, DriveType> kDriveTypeByFileSystem[] = {
    {"nfs", DriveType::Remote},        {"cifs", DriveType::Remote},     {"smb", DriveType::Remote},
    {"fuse.sshfs", DriveType::Remote}, {"iso9660", DriveType::Optical}, {"udf", DriveType::Optical},
    {"tmpfs", DriveType::RamDisk},     {"ramfs", DriveType::RamDisk},
};

bool IsWindows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

QVariant ReadRegistry(RegistryRoot root, const QString& key, const QString& valueName)
{
    if (!IsWindows())
        return {};
    // Indexed by the numeric value of RegistryRoot, so the two must keep the same order.
    const QString roots[] = {u"HKEY_CLASSES_ROOT"_s, u"HKEY_CURRENT_USER"_s, u"HKEY_LOCAL_MACHINE"_s};
    const QSettings registry(roots[static_cast<int>(root)] + u'\\' + key, QSettings::NativeFormat);
    // QSettings reaches a key's unnamed value under the name "Default".
    return registry.value(valueName.isEmpty() ? u"Default"_s : valueName);
}

QStorageInfo DriveAt(int index)
{
    // An index out of range gives a default QStorageInfo, which is not valid: the drive type then
    // becomes NoRoot and the free space 0.
    return QStorageInfo::mountedVolumes().value(index);
}

} // namespace

std::optional<QString> ReadRegistryString(RegistryRoot root, const QString& key, const QString& valueName)
{
    const QVariant value = ReadRegistry(root, key, valueName);
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<int> ReadRegistryDword(RegistryRoot root, const QString& key, const QString& valueName)
{
    const QVariant value = ReadRegistry(root, key, valueName);
    // A value that is present but does not convert to a number gives 0, not an empty optional.
    return value.isValid() ? std::optional(value.toInt()) : std::nullopt;
}

std::optional<QString> GetOpenCommand(const QString& extension)
{
    const std::optional<QString> programClass = ReadRegistryString(RegistryRoot::Classes, extension, {});
    if (!programClass)
        return std::nullopt;
    // The extension's default value names a class, and the command is the default value of a key
    // below that class.
    return ReadRegistryString(RegistryRoot::Classes, *programClass + u"\\shell\\open\\command"_s, {});
}

std::optional<SystemVersion> GetWorkstationVersion()
{
    if (!IsWindows())
        return std::nullopt;
    const auto version = QOperatingSystemVersion::current();
    return SystemVersion{version.majorVersion(), version.minorVersion()};
}

std::optional<int> GetRegistryMajorVersion()
{
    return ReadRegistryDword(RegistryRoot::LocalMachine, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"_s,
                             u"CurrentMajorVersionNumber"_s);
}

WindowsVersionClass GetWindowsVersionClass()
{
    using enum WindowsVersionClass;
    constexpr int kMinorNumberOfEight = 2;
    const std::optional<SystemVersion> version = GetWorkstationVersion();
    if (!version)
        return None;
    if (version->majorNumber <= static_cast<int>(Xp))
        return Xp;
    // An empty optional compares less than any number, so without the registry value the minor
    // number decides: 6.1 gives Seven, 6.2 and 6.3 give Eight.
    if (GetRegistryMajorVersion() >= static_cast<int>(Ten))
        return Ten;
    return version->minorNumber < kMinorNumberOfEight ? Seven : Eight;
}

QStringList ListLogicalDrives()
{
    QStringList roots;
    for (const QStorageInfo& drive : QStorageInfo::mountedVolumes())
        roots.append(drive.rootPath());
    return roots;
}

DriveType GetDriveTypeByIndex(int index)
{
    const QStorageInfo drive = DriveAt(index);
    if (!drive.isValid())
        return DriveType::NoRoot;
    if (drive.fileSystemType().isEmpty())
        return DriveType::Unknown;
    for (const auto& [fileSystem, type] : kDriveTypeByFileSystem) {
        if (drive.fileSystemType().startsWith(fileSystem))
            return type;
    }
    // Desktops mount what is plugged in below a folder of this name.
    return drive.rootPath().contains(u"/media/") ? DriveType::Removable : DriveType::Fixed;
}

qint64 GetDriveFreeMB(int index)
{
    // The division drops the remainder: 1,572,864 free bytes give 1.
    return std::max<qint64>(DriveAt(index).bytesFree(), 0) / kBytesPerMebibyte;
}

} // namespace kestrane
