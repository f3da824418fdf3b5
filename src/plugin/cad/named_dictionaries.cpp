/*
 * Reads and edits the drawing's named dictionaries of byte data. Find gives read-only access, so
 * an edit copies the dictionary, changes the copy and hands it to db.Put. Removing a missing key
 * or clearing an empty dictionary stops before Put, and the drawing is left as it was.
 */
#include "plugin/cad/named_dictionaries.h"

namespace kestrane {

using drafter::NamedDictionary;

const QByteArray* GetDictObjectData(const Database& db, const QString& dictionary, const QString& key)
{
    const NamedDictionary* found = db.NamedDictionaries().Find(dictionary);
    return found ? found->entries.FindBytes(key) : nullptr;
}

bool SetNamedDictionaryEntry(Database& db, const QString& dictionary, const QString& key, QByteArray data)
{
    const NamedDictionary* found = db.NamedDictionaries().Find(dictionary);
    NamedDictionary changed = found ? *found : NamedDictionary();
    // A newly made dictionary has no name yet and needs this before Put.
    changed.name = dictionary;
    changed.entries.SetBytes(key, std::move(data));
    return db.Put(std::move(changed));
}

bool RemoveNamedDictionaryEntry(Database& db, const QString& dictionary, const QString& key)
{
    const NamedDictionary* found = db.NamedDictionaries().Find(dictionary);
    if (!found)
        return false;
    NamedDictionary changed = *found;
    return changed.entries.Remove(key) && db.Put(std::move(changed));
}

void ClearNamedDictionary(Database& db, const QString& dictionary)
{
    const NamedDictionary* found = db.NamedDictionaries().Find(dictionary);
    if (!found || found->entries.IsEmpty())
        return;
    NamedDictionary changed = *found;
    changed.entries.Clear();
    db.Put(std::move(changed));
}

QStringList ListNamedObjectKeys(const Database& db, const QString& prefix)
{
    QStringList names = db.NamedDictionaries().Names();
    // An empty prefix keeps every name, as every string starts with it.
    names.removeIf([&](const QString& name) { return !name.startsWith(prefix); });
    return names;
}

} // namespace kestrane
