/// The program's own data in the drawing: extended data on entities, dictionaries, and the tag reactor.
#pragma once

#include "cadlink/read_options.h"
#include "records/link_modes.h"

namespace kestrane {

class UcCadLink;
class UcEntPtrArray;
class UcTypedBuffer;
struct UcEnt;

/// Texts, integers and reals are stored.
bool SetXData(UcCadLink& link, UcEntId id, const QString& application, const QString& key,
              const UcTypedBuffer& values);

/// Stores each record's extended data on its entity. `name` is the application whose data is first removed
/// or, for `RemoveKey`, the application, a line feed and the key. False for no records.
bool WriteEntXData(UcCadLink& link, std::span<UcEnt* const> ents, const QString& name = {},
                   XDataMode mode = XDataMode::Add);
bool WriteEntXData(UcCadLink& link, const UcEntPtrArray& ents, const QString& name = {},
                   XDataMode mode = XDataMode::Add);

/// Copy an entry of a named dictionary to a file of typed items, and back.
bool ExportDictData(UcCadLink& link, const QString& dictionary, const QString& key, const QString& path);
bool ImportDictData(UcCadLink& link, const QString& dictionary, const QString& key, const QString& path);
/// The numbers of the dictionaries whose names begin with the text of `SetNameText`.
std::optional<UcArrayTemplate<int>> GetDictNumbers(UcCadLink& link);

/// As a mode, takes the reactor off the drawing.
inline constexpr int kDetachTagReactor = -999;
bool SetTagReactorMode(UcCadLink& link, int mode);
/// Has the reactor mark the bending schedules of these tags as changed.
bool WatchTagEnts(UcCadLink& link, EntIdSpan tags);

/// Writes the take-off data of a drawing file beside it.
bool ExportRebarData(UcCadLink& link, const QString& drawingPath);

struct TagExport {
    /// 1 the tags alone, 2 with their groups, 3 with their groups whatever their faults.
    int option = 0;
    /// Of a file in the exchange folder.
    QString fileName;
};

/// Has the user select tags of an older form, which are written to an exchange file of this base name.
std::optional<TagExport> ConvertTags(UcCadLink& link, const QString& baseName);

} // namespace kestrane
