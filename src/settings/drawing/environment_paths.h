/// The files of the drawing environment and of the command aliases, in the user's config folder.
#pragma once

#include <QString>

namespace kestrane {

inline constexpr QStringView kEnvironmentFileName = u"Kestrane.env";
/// Followed by the code of a bar standard.
inline constexpr QStringView kBarColorFilePrefix = u"Kestrane.bc";
inline constexpr QStringView kProgramSettingsFileName = u"Kestrane.cfg";
inline constexpr QStringView kAliasFileName = u"QtvAlias.cfg";
/// The aliases' definitions, which the drawing host loads.
inline constexpr QStringView kAliasLispFileName = u"QtvAlias.lst";

QString GetConfigPath(QStringView fileName);

} // namespace kestrane
