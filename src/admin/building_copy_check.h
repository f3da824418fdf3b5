/// Around the workers' copies of the building files: the per-building option of the automatic check for a
/// newer copy ("SysDbDown" of the building's settings), and the upload of the user's own copies of a
/// site's buildings.
#pragma once

#include "server/building_copies.h"

namespace kestrane {

class ProjectObject;

inline constexpr QStringView kAutoCheckOptionsName = u"SysDbDown";
/// A missing, unreadable or foreign file leaves the check on.
bool ReadAutoCheck(const QString& path);
bool WriteAutoCheck(const QString& path, bool check);

/// The own copy of every building of the project, in project order, goes up where the local file is
/// newer than it; the count sent.
int UploadOwnBuildingCopies(SiteServerData& data, const SiteRow& site, ProjectObject& project);

} // namespace kestrane
