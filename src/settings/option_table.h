/// Numbered options with int, double or text values, kept in the order in which they were added.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

enum class OptionType : int { Int = 1, Double, Text };

struct OptionItem {
    int key = 0;
    std::variant<int, double, QString> value;

    bool operator==(const OptionItem&) const = default;

    OptionType GetType() const { return static_cast<OptionType>(value.index() + 1); }
    /// Empty for a number.
    QString GetString() const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

/// An option's number, from an int or from the enum of its table.
struct OptionNumber {
    template <class Key>
    requires std::is_enum_v<Key> || std::is_same_v<Key, int>
    constexpr OptionNumber(Key key) : value(static_cast<int>(key)) {}

    int value;
};

/// Key and type together identify an entry; of two alike, the first counts.
class OptionTable {
public:
    bool operator==(const OptionTable&) const = default;

    std::span<const OptionItem> GetItems() const { return items_; }
    std::optional<int> Find(OptionNumber key, OptionType type) const;

    /// 0 for an option that was never added.
    int GetInt(OptionNumber key) const;
    /// False, and nothing is stored, for an option that was never added.
    bool SetInt(OptionNumber key, int value);
    /// Appends the option; one that is there keeps its value unless `overwrite` is set.
    void AddInt(OptionNumber key, int value, bool overwrite = false);
    void Clear() { items_.clear(); }

    void Write(UcTypedBuffer& out) const;
    /// Entries that the stream lacks are kept, which gives newer options their defaults in older files.
    bool Read(TypedReader& in);

private:
    std::vector<OptionItem> items_;
};

} // namespace kestrane
