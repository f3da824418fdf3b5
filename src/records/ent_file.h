/// Entity records, their extended data and their handles in exchange files.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

void WriteEntXDataList(UcTextFile& file, const std::vector<UcEntXData>& xdata);
bool ReadEntXDataList(UcTextFile& file, std::vector<UcEntXData>& xdata);

/// The count, then each record's handle and extended data. Reading gives records with just those two.
void WriteEntXDataFile(UcTextFile& file, std::span<UcEnt* const> ents);
std::optional<UcEntPtrArray> ReadEntXDataFile(UcTextFile& file);

/// One record. Reading appends it to `ents`.
void WriteEntRecord(UcTextFile& file, const UcEnt& ent, const QString& layerName);
bool ReadEntRecord(UcTextFile& file, UcEntPtrArray& ents);

/// An entity section: the groups, then the records. On failure `ents` is as it was.
void WriteEntListFile(UcTextFile& file, const UcEntPtrArray& ents);
[[nodiscard]] bool ReadEntListFile(UcTextFile& file, UcEntPtrArray& ents);

/// False, with the lists as they were, unless the file holds a whole list for each.
[[nodiscard]] bool LoadEntListFile(UcEntList& list, const QString& path);
[[nodiscard]] bool LoadEntListFiles(std::span<UcEntList> lists, const QString& path);

/// The path of a new exchange file that holds the handles; empty when it could not be written.
QString WriteHandleListFile(const QString& baseName, std::span<const UcEntId> ids);
std::optional<UcArrayTemplate<UcEntId>> LoadHandleListFile(const QString& path);

} // namespace kestrane
