/*
 * Keeps named entries and file data in one heap-held body that exists only while there is
 * something to hold. Reading goes through `Entries()` and the const `File()`, which answer with a
 * shared empty object when there is no body. Writing goes through `MadeBody()`, which creates it,
 * and what removes content ends in `TrimBody()`, which may drop it again.
 */
#include "host/database/dictionary.h"

#include <algorithm>

namespace drafter {
namespace {

auto Named(const QString& name)
{
    // Holds `name` by reference, so the string must outlive the predicate. Comparing sizes first
    // spares the case-folding comparison for most entries.
    return [&name](const Dictionary::Entry& entry) {
        return entry.name.size() == name.size() && entry.name.compare(name, Qt::CaseInsensitive) == 0;
    };
}

} // namespace

Dictionary::Dictionary(const Dictionary& other)
    : body_(other.body_ ? std::make_unique<Body>(*other.body_) : nullptr)
{
}

Dictionary& Dictionary::operator=(const Dictionary& other)
{
    // The copy is complete before the move assignment touches this object, so self-assignment
    // works and a failed copy changes nothing.
    return *this = Dictionary(other);
}

const std::vector<Dictionary::Entry>& Dictionary::Entries() const
{
    static const std::vector<Entry> kNone;
    return body_ ? body_->entries : kNone;
}

const FileData& Dictionary::File() const
{
    static const FileData kNone;
    return body_ ? body_->file : kNone;
}

FileData& Dictionary::File()
{
    return MadeBody().file;
}

Dictionary::Body& Dictionary::MadeBody()
{
    if (!body_)
        body_ = std::make_unique<Body>();
    return *body_;
}

void Dictionary::TrimBody()
{
    if (body_ && body_->entries.empty() && body_->file.handle == Handle::Null &&
        body_->file.Reactors().empty() && body_->file.Kept().empty())
        body_.reset();
}

QStringList Dictionary::Names() const
{
    QStringList names;
    for (const Entry& entry : Entries())
        names << entry.name;
    return names;
}

const Dictionary::Entry* Dictionary::Find(const QString& name) const
{
    const std::vector<Entry>& entries = Entries();
    const auto found = std::ranges::find_if(entries, Named(name));
    // Points into the vector: an append or a removal can invalidate it.
    return found == entries.end() ? nullptr : &*found;
}

const Tags* Dictionary::FindRecord(const QString& name) const
{
    const Entry* entry = Find(name);
    return entry ? std::get_if<Tags>(&entry->content) : nullptr;
}

const QByteArray* Dictionary::FindBytes(const QString& name) const
{
    const Entry* entry = Find(name);
    return entry ? std::get_if<QByteArray>(&entry->content) : nullptr;
}

void Dictionary::Set(Entry entry)
{
    std::vector<Entry>& entries = MadeBody().entries;
    const auto found = std::ranges::find_if(entries, Named(entry.name));
    if (found == entries.end())
        entries.push_back(std::move(entry));
    else
        *found = std::move(entry);
}

void Dictionary::SetRecord(const QString& name, Tags record)
{
    // The new entry has default file data, so replacing an entry this way drops the file data it
    // had.
    Set({name, std::move(record)});
}

void Dictionary::SetBytes(const QString& name, QByteArray bytes)
{
    Set({name, std::move(bytes)});
}

bool Dictionary::Remove(const QString& name)
{
    if (!body_)
        return false;
    // The name is copied because a caller may pass the name of an entry in this very dictionary,
    // which the erasure moves or destroys while the predicate still reads it.
    const bool removed = std::erase_if(body_->entries, Named(QString(name))) > 0;
    TrimBody();
    return removed;
}

void Dictionary::Clear()
{
    if (body_) {
        body_->entries.clear();
        TrimBody();
    }
}

void Dictionary::Detach()
{
    if (!body_)
        return;
    body_->file = {};
    std::erase_if(body_->entries,
                  [](const Entry& entry) { return std::holds_alternative<ForeignObject>(entry.content); });
    for (Entry& entry : body_->entries)
        entry.file = {};
    TrimBody();
}

} // namespace drafter
