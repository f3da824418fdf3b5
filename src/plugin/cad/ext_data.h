/// Our data on entities and groups: records in their extension dictionaries, named "application_key".
#pragma once

#include "plugin/cad/ids.h"
#include "records/ent_list.h"
#include "records/typed_buffer.h"

namespace kestrane {

/// Without a key, the entry is named by the application alone.
using ExtKey = std::optional<QString>;
/// As the key to remove: every entry whose name begins with the application.
inline const QString kAllExtKeys = u"*"_s;

/// Strings, ints and reals from item `first` on; a record has no place for other items.
drafter::Tags ToExtRecord(const UcTypedBuffer& values, int first = 0);
/// Up to the first value that is none of those three.
UcTypedBuffer FromExtRecord(const drafter::Tags& record);

/// These replace an entry of the same name; false when the id is not live.
bool SetExtRecord(Database& db, ObjectId id, const QString& application, const ExtKey& key,
                  const drafter::Tags& record);
bool SetExtString(Database& db, ObjectId id, const QString& application, const ExtKey& key,
                  const QString& text);
bool SetExtInt(Database& db, ObjectId id, const QString& application, const ExtKey& key, int value);

/// Null for a missing or empty record. It lasts until the object changes.
const drafter::Tags* GetExtRecord(const Database& db, ObjectId id, const QString& application,
                                  const ExtKey& key);
/// The record's first value, when it is of this type.
std::optional<QString> GetExtString(const Database& db, ObjectId id, const QString& application,
                                    const ExtKey& key);
std::optional<int> GetExtInt(const Database& db, ObjectId id, const QString& application, const ExtKey& key);

QStringList ListExtEntries(const Database& db, ObjectId id);
bool HasExtEntryPrefix(const drafter::Dictionary& extension, const QString& prefix);
/// Without a key: whether the name of any entry begins with the application.
bool HasExtData(const Database& db, ObjectId id, const QString& application, const ExtKey& key = {});
/// True also when the entry was not there, unless the object has no entries at all.
bool RemoveExtData(Database& db, ObjectId id, const QString& application, const ExtKey& key);
/// Records of the same name are replaced.
bool CopyExtRecords(Database& db, ObjectId source, ObjectId target);
/// False for hatches, dimensions and pictures: their copies and pieces come without our data.
bool KeepsExtDataInCopies(EntKind kind);

/// The strings of an application's regular extended data, which older drawings use.
QStringList GetXDataStrings(const Database& db, ObjectId id, const QString& application);

/// Stores the record's items on the entity, up to the first damaged one.
void WriteRecordExtData(Database& db, ObjectId id, const UcEnt& record);
/// These two work on the entities that the records' handles name.
void WriteListExtData(Database& db, const UcEntPtrArray& records);
void RemoveListExtData(Database& db, const UcEntPtrArray& records, const QString& application,
                       const ExtKey& key);

} // namespace kestrane
