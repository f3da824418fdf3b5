/// A length for each bar diameter, or a step for each rounding group, with a default for the rest.
#pragma once

#include "base/array.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

struct BarSizeRow {
    int key = 0;
    int value = 0;

    bool operator==(const BarSizeRow&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

struct BarSizeTable {
    /// As a key to set: the value becomes the default, and the rows go.
    static constexpr int kEveryKey = -1;

    int defaultValue = 0;
    UcArrayTemplate<BarSizeRow> rows{};

    bool operator==(const BarSizeTable&) const = default;

    std::optional<int> Find(int key) const;
    int Lookup(int key) const { return Find(key).value_or(defaultValue); }
    bool Remove(int key);

    /// The default value needs no row, and removes it. A new row is inserted in key order.
    void Set(int key, int value);
    /// The same, but a new row is appended.
    void SetValue(int key, int value);
    /// Gives the key a row, in key order, whatever the default.
    void SetSorted(int key, int value);

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
