/// Facts about the system and its drives. What only a Windows registry knows is "not present" elsewhere.
#pragma once

#include <QStringList>

#include <optional>

namespace kestrane {

enum class RegistryRoot { Classes, CurrentUser, LocalMachine };
enum class WindowsVersionClass { None = 0, Xp = 5, Seven = 7, Eight = 8, Ten = 10 };
enum class DriveType { Unknown = 0, NoRoot, Removable, Fixed, Remote, Optical, RamDisk };

struct SystemVersion {
    int majorNumber = 0;
    int minorNumber = 0;
};

/// An empty `valueName` reads the key's default value.
std::optional<QString> ReadRegistryString(RegistryRoot root, const QString& key, const QString& valueName);
std::optional<int> ReadRegistryDword(RegistryRoot root, const QString& key, const QString& valueName);

/// The command line registered to open files with `extension` (".dxf").
std::optional<QString> GetOpenCommand(const QString& extension);

/// The version of Windows; nothing on other systems.
std::optional<SystemVersion> GetWorkstationVersion();
std::optional<int> GetRegistryMajorVersion();
WindowsVersionClass GetWindowsVersionClass();

/// The root folders of the mounted drives; the two functions below take an index into this list.
QStringList ListLogicalDrives();
DriveType GetDriveTypeByIndex(int index);

/// Whole mebibytes; 0 when the drive cannot be asked.
qint64 GetDriveFreeMB(int index);

} // namespace kestrane
