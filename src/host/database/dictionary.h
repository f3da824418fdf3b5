/// Named records: the extension dictionary of an entity or group, or a named dictionary.
#pragma once

#include <QStringList>

#include "host/database/tag.h"

namespace drafter {

/// Keeps the order in which entries were added. Names ignore case. Most entities have none, so an empty
/// dictionary read from no file is a null pointer; it copies as a value.
class Dictionary {
public:
    /// An object that we do not interpret; it lies among the drawing's preserved objects.
    struct ForeignObject {
        bool operator==(const ForeignObject&) const = default;
    };
    struct Entry {
        QString name;
        /// A record, a byte block or somebody else's object.
        std::variant<Tags, QByteArray, ForeignObject> content;
        FileData file = {};

        bool operator==(const Entry&) const = default;
    };

    Dictionary() = default;
    Dictionary(const Dictionary& other);
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(const Dictionary& other);
    Dictionary& operator=(Dictionary&&) noexcept = default;

    bool IsEmpty() const { return Entries().empty(); }
    const std::vector<Entry>& Entries() const;
    QStringList Names() const;
    const Entry* Find(const QString& name) const;
    /// Null when the entry is missing or of another sort.
    const Tags* FindRecord(const QString& name) const;
    const QByteArray* FindBytes(const QString& name) const;

    /// These replace an entry of that name in its place, or append one.
    void Set(Entry entry);
    void SetRecord(const QString& name, Tags record);
    void SetBytes(const QString& name, QByteArray bytes);
    bool Remove(const QString& name);
    void Clear();

    /// Makes a copy independent of the file that it came from: foreign objects stay behind.
    void Detach();

    /// Takes no part in comparing dictionaries.
    const FileData& File() const;
    FileData& File();

    bool operator==(const Dictionary& other) const { return Entries() == other.Entries(); }

private:
    struct Body {
        FileData file;
        std::vector<Entry> entries;
    };
    Body& MadeBody();
    /// Lets the body go once it holds nothing that a file gave.
    void TrimBody();

    std::unique_ptr<Body> body_;
};

} // namespace drafter
