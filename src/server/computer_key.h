/// The key by which the project server knows the programs of this computer and user again: 32 random bytes
/// as 64 hexadecimal digits, made once and kept in the user's config folder, readable by its user alone.
/// With the right password or saved login it lets a login take the account from a session that a program
/// of this computer left behind, killed or hung; on its own it lets nobody in. The server keeps only its
/// hash.
#pragma once

#include <QString>

namespace kestrane {

/// "computer.key" in the user's config folder, or in `folder` when one is given.
QString GetComputerKeyPath(const QString& folder = {});

/// The key of that file, made when there is none, and made anew when the file is damaged or others may read
/// it; empty when none can be made: then this computer is not known again and its logins are asked about a
/// session in use.
QString GetComputerKey(const QString& path);

} // namespace kestrane
