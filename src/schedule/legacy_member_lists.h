/// The wall, column and girder schedules of projects kept by the older program: one text file of records
/// for each kind and subject, with a header "FenwoldDb:Kind:version".
#pragma once

#include "base/member_kind.h"
#include "settings/legacy_settings.h"

#include <vector>

namespace kestrane {

// Each replaces its list only when the whole file could be read.
bool ImportLegacyColumnList(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                            int subjectNumber);
bool ImportLegacyGirderList(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                            int subjectNumber);
bool ImportLegacyWallList(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                          int subjectNumber);

/// Columns, girders and walls in turn. Answers the kinds whose lists could not be read, which stay as they were.
std::vector<MemberKind> ImportLegacyMemberLists(StdSettingsDB& settings, const FenwoldImporter& importer,
                                                const QString& project, int subjectNumber);

} // namespace kestrane
