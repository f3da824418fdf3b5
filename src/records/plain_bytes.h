/// Numbers and points as the little-endian bytes of the binary stored forms.
#pragma once

#include <QByteArrayView>

#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

namespace kestrane {

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory.");

template <class T>
concept PlainValue = std::is_trivially_copyable_v<T>;

template <PlainValue T>
QByteArrayView BytesOfAll(std::span<const T> values)
{
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size_bytes())};
}

template <PlainValue T>
QByteArrayView BytesOf(const T& value)
{
    return BytesOfAll(std::span(&value, 1));
}

/// The value at the front of `bytes`, which need no alignment; the caller has checked their size.
template <PlainValue T>
T ValueFrom(QByteArrayView bytes)
{
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

} // namespace kestrane
