#include "plugin/cad/ext_data.h"

namespace kestrane {
namespace {

using drafter::Dictionary;
using drafter::Tag;
using drafter::Tags;

constexpr int kLargestShort = 32766;

QString EntryName(const QString& application, const ExtKey& key)
{
    return key ? QString(application + u'_' + *key) : application;
}

Tag IntegerTag(int value)
{
    const bool isShort = value >= -kLargestShort && value <= kLargestShort;
    return {isShort ? drafter::kXShort : drafter::kXLong, std::int64_t{value}};
}

const Dictionary* FindExtension(const Database& db, ObjectId id)
{
    if (const drafter::Entity* entity = db.Find(id))
        return &entity->extension;
    const drafter::Group* group = db.FindGroup(id);
    return group ? &group->extension : nullptr;
}

bool ModifyExtension(Database& db, ObjectId id, const std::function<void(Dictionary&)>& change)
{
    if (db.Find(id))
        return db.Modify(id, [&](drafter::Entity& entity) { change(entity.extension); });
    return db.ModifyGroup(id, [&](drafter::Group& group) { change(group.extension); });
}

template <class Value>
const Value* FirstValue(const Tags* record)
{
    return record ? std::get_if<Value>(&record->front().value) : nullptr;
}

} // namespace

Tags ToExtRecord(const UcTypedBuffer& values, int first)
{
    Tags record;
    for (int i = first; i < values.GetItemCount(); ++i) {
        if (const auto text = values.GetString(i))
            record.push_back({drafter::kXString, *text});
        else if (const auto integer = values.GetInt(i))
            record.push_back(IntegerTag(*integer));
        else if (const auto real = values.GetDouble(i))
            record.push_back({drafter::kXReal, *real});
    }
    return record;
}

UcTypedBuffer FromExtRecord(const Tags& record)
{
    UcTypedBuffer values;
    for (const Tag& tag : record) {
        if (const auto* text = std::get_if<QString>(&tag.value))
            values.WriteString(*text);
        else if (const auto* integer = std::get_if<std::int64_t>(&tag.value))
            values.WriteInt(static_cast<int>(*integer));
        else if (const auto* real = std::get_if<double>(&tag.value))
            values.WriteDouble(*real);
        else
            break;
    }
    return values;
}

bool SetExtRecord(Database& db, ObjectId id, const QString& application, const ExtKey& key,
                  const Tags& record)
{
    return ModifyExtension(
        db, id, [&](Dictionary& extension) { extension.SetRecord(EntryName(application, key), record); });
}

bool SetExtString(Database& db, ObjectId id, const QString& application, const ExtKey& key,
                  const QString& text)
{
    return SetExtRecord(db, id, application, key, {{drafter::kXString, text}});
}

bool SetExtInt(Database& db, ObjectId id, const QString& application, const ExtKey& key, int value)
{
    return SetExtRecord(db, id, application, key, {IntegerTag(value)});
}

const Tags* GetExtRecord(const Database& db, ObjectId id, const QString& application, const ExtKey& key)
{
    const Dictionary* extension = FindExtension(db, id);
    const Tags* record = extension ? extension->FindRecord(EntryName(application, key)) : nullptr;
    return record && !record->empty() ? record : nullptr;
}

std::optional<QString> GetExtString(const Database& db, ObjectId id, const QString& application,
                                    const ExtKey& key)
{
    const auto* text = FirstValue<QString>(GetExtRecord(db, id, application, key));
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<int> GetExtInt(const Database& db, ObjectId id, const QString& application, const ExtKey& key)
{
    const auto* integer = FirstValue<std::int64_t>(GetExtRecord(db, id, application, key));
    return integer ? std::optional(static_cast<int>(*integer)) : std::nullopt;
}

QStringList ListExtEntries(const Database& db, ObjectId id)
{
    const Dictionary* extension = FindExtension(db, id);
    return extension ? extension->Names() : QStringList();
}

bool HasExtEntryPrefix(const Dictionary& extension, const QString& prefix)
{
    return std::ranges::any_of(extension.Entries(),
                               [&](const Dictionary::Entry& entry) { return entry.name.startsWith(prefix); });
}

bool HasExtData(const Database& db, ObjectId id, const QString& application, const ExtKey& key)
{
    const Dictionary* extension = FindExtension(db, id);
    if (!extension)
        return false;
    return key ? extension->Find(EntryName(application, key)) != nullptr
               : HasExtEntryPrefix(*extension, application);
}

bool RemoveExtData(Database& db, ObjectId id, const QString& application, const ExtKey& key)
{
    const Dictionary* present = FindExtension(db, id);
    if (!present)
        return false;
    const bool all = key == kAllExtKeys;
    if (!all && present->IsEmpty())
        return false;
    QStringList names = all ? present->Names() : QStringList{EntryName(application, key)};
    names.removeIf(
        [&](const QString& name) { return !name.startsWith(application) || !present->Find(name); });
    return names.isEmpty() || ModifyExtension(db, id, [&](Dictionary& extension) {
               for (const QString& name : names)
                   extension.Remove(name);
           });
}

bool CopyExtRecords(Database& db, ObjectId source, ObjectId target)
{
    const Dictionary* from = FindExtension(db, source);
    return from && ModifyExtension(db, target, [from](Dictionary& extension) {
               for (const Dictionary::Entry& entry : from->Entries()) {
                   if (const auto* record = std::get_if<Tags>(&entry.content); record && !record->empty())
                       extension.SetRecord(entry.name, *record);
               }
           });
}

bool KeepsExtDataInCopies(EntKind kind)
{
    using enum EntKind;
    return kind != Hatch && kind != Dimension && kind != Image && kind != Ole2Frame;
}

QStringList GetXDataStrings(const Database& db, ObjectId id, const QString& application)
{
    QStringList strings;
    if (const drafter::Entity* entity = db.Find(id)) {
        for (const Tag& tag : entity->XData(application)) {
            if (tag.code == drafter::kXString)
                strings << tag.Text();
        }
    }
    return strings;
}

void WriteRecordExtData(Database& db, ObjectId id, const UcEnt& record)
{
    if (record.xdata.empty())
        return;
    ModifyExtension(db, id, [&record](Dictionary& extension) {
        for (const UcEntXData& item : record.xdata) {
            UcTypedBuffer values;
            if (!values.Parse(item.bytes))
                return;
            extension.SetRecord(EntryName(item.application, item.key), ToExtRecord(values));
        }
    });
}

void WriteListExtData(Database& db, const UcEntPtrArray& records)
{
    for (const UcEnt& record : records)
        WriteRecordExtData(db, ToObjectId(record.handle), record);
}

void RemoveListExtData(Database& db, const UcEntPtrArray& records, const QString& application,
                       const ExtKey& key)
{
    for (const UcEnt& record : records)
        RemoveExtData(db, ToObjectId(record.handle), application, key);
}

} // namespace kestrane
