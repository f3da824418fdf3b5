/// Where the programs and the user's files live. Paths use '/' and have no trailing separator.
#pragma once

#include <QString>

namespace kestrane {

/// Settings of this user; created on demand.
QString GetConfigFolder();

/// The root of the user's sites, "~/Kestrane"; not created here.
QString GetSitesFolder();

/// Where file choosers start.
QString GetDocumentsFolder();

/// This user's data of the programs, such as downloaded updates; created on demand.
QString GetUserDataFolder();

/// The system's temporary folder, which other users can see.
QString GetTempFolder();

/// A temporary folder that only this user can enter; created on demand.
/// Empty when none can be had, for example because someone else has taken its name.
QString GetPrivateFolder();

/// The file of the program (null) or of the shared library that holds the address `inModule`.
QString GetModulePath(const void* inModule = nullptr);
QString GetModuleFolder(const void* inModule = nullptr);

/// The files that ship with the programs, "share/kestrane" beside their libraries, unless `UseDataFolder`
/// named another.
QString GetDataFolder();
/// Points this process at another copy of the shipped files, as tests do to take one away; empty returns to
/// the shipped ones.
void UseDataFolder(const QString& folder);

} // namespace kestrane
