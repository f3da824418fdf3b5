/*
 * Stores numbered options in a plain vector that is searched from the front, so the order of
 * adding decides which of two like entries counts. Lookups go through Find, which matches key and
 * type together. Writing puts out a count and then the items, and reading takes them back in that
 * order.
 */
#include "settings/option_table.h"

#include "records/typed_reader.h"

#include <utility>

namespace kestrane {

QString OptionItem::GetString() const
{
    return GetType() == OptionType::Text ? std::get<QString>(value) : QString();
}

void OptionItem::Write(UcTypedBuffer& out) const
{
    // The type goes ahead of the value because Read picks its reader by it.
    out.Write(key, GetType());
    std::visit([&out](const auto& stored) { out.Write(stored); }, value);
}

bool OptionItem::Read(TypedReader& in)
{
    OptionType type{};
    in.Read(key, type);
    if (type == OptionType::Int)
        value = in.ReadInt();
    else if (type == OptionType::Double)
        value = in.ReadDouble();
    else
        value = in.ReadString();
    return in.IsOk();
}

std::optional<int> OptionTable::Find(OptionNumber key, OptionType type) const
{
    int index = 0;
    for (const OptionItem& item : items_) {
        if (item.key == key.value && item.GetType() == type)
            return index;
        ++index;
    }
    return std::nullopt;
}

int OptionTable::GetInt(OptionNumber key) const
{
    const auto index = Find(key, OptionType::Int);
    return index ? std::get<int>(items_[*index].value) : 0;
}

bool OptionTable::SetInt(OptionNumber key, int value)
{
    const auto index = Find(key, OptionType::Int);
    if (index)
        items_[*index].value = value;
    return index.has_value();
}

void OptionTable::AddInt(OptionNumber key, int value, bool overwrite)
{
    // A double or text under the same key is no match, so the int is added beside it.
    if (!Find(key, OptionType::Int))
        items_.push_back({key.value, value});
    else if (overwrite)
        SetInt(key, value);
}

void OptionTable::Write(UcTypedBuffer& out) const
{
    out.WriteInt(static_cast<int>(items_.size()));
    for (const OptionItem& item : items_)
        item.Write(out);
}

bool OptionTable::Read(TypedReader& in)
{
    const std::vector<OptionItem> former = std::exchange(items_, {});
    OptionItem item;
    for (int left = in.ReadInt(); left > 0 && item.Read(in); --left)
        items_.push_back(item);

    // Runs backwards over the former entries: with 1, 2, 3 held and only 2 read, the table becomes
    // 2, 3, 1. This also happens after a failed read.
    for (auto kept = former.rbegin(); kept != former.rend(); ++kept) {
        if (!Find(kept->key, kept->GetType()))
            items_.push_back(*kept);
    }
    return in.IsOk();
}

} // namespace kestrane
