/// The blocks of data that a drawing keeps for the main program, each under a key in a named dictionary.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// Null when the entry is missing or of another sort. It lasts until the dictionary changes.
const QByteArray* GetDictObjectData(const Database& db, const QString& dictionary, const QString& key);
/// Makes a missing dictionary. False when its name is refused.
bool SetNamedDictionaryEntry(Database& db, const QString& dictionary, const QString& key, QByteArray data);
bool RemoveNamedDictionaryEntry(Database& db, const QString& dictionary, const QString& key);
void ClearNamedDictionary(Database& db, const QString& dictionary);
/// The names of the dictionaries that begin with `prefix`, in its case.
QStringList ListNamedObjectKeys(const Database& db, const QString& prefix = {});

} // namespace kestrane
