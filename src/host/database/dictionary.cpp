#include "host/database/dictionary.h"

#include <algorithm>

namespace drafter {
namespace {

auto Named(const QString& name)
{
    return [&name](const Dictionary::Entry& entry) {
        return entry.name.size() == name.size() && entry.name.compare(name, Qt::CaseInsensitive) == 0;
    };
}

} // namespace

QStringList Dictionary::Names() const
{
    QStringList names;
    for (const Entry& entry : entries_)
        names << entry.name;
    return names;
}

const Dictionary::Entry* Dictionary::Find(const QString& name) const
{
    const auto found = std::ranges::find_if(entries_, Named(name));
    return found == entries_.end() ? nullptr : &*found;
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
    const auto found = std::ranges::find_if(entries_, Named(entry.name));
    if (found == entries_.end())
        entries_.push_back(std::move(entry));
    else
        *found = std::move(entry);
}

void Dictionary::SetRecord(const QString& name, Tags record)
{
    Set({name, std::move(record)});
}

void Dictionary::SetBytes(const QString& name, QByteArray bytes)
{
    Set({name, std::move(bytes)});
}

bool Dictionary::Remove(const QString& name)
{
    return std::erase_if(entries_, Named(QString(name))) > 0;
}

void Dictionary::Detach()
{
    file = {};
    std::erase_if(entries_,
                  [](const Entry& entry) { return std::holds_alternative<ForeignObject>(entry.content); });
    for (Entry& entry : entries_)
        entry.file = {};
}

} // namespace drafter
