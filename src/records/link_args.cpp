#include "records/link_args.h"

#include "records/typed_buffer.h"

namespace kestrane {
namespace {

template <class T>
bool Store(T& field, std::optional<T> value)
{
    if (value)
        field = std::move(*value);
    return value.has_value();
}

bool ReadValue(UcLinkArgs& args, LinkKey key, const UcTypedBuffer& in, int index)
{
    // clang-format off
    switch (key) {
    case LinkKey::Result:   return Store(args.result, in.GetInt(index));
    case LinkKey::Text1:    return Store(args.text1, in.GetString(index));
    case LinkKey::Text2:    return Store(args.text2, in.GetString(index));
    case LinkKey::Handle3:  return Store(args.handle3, in.GetHandle(index));
    case LinkKey::Handles4: return Store(args.handles4, in.GetHandleArray(index));
    case LinkKey::Int5:     return Store(args.int5, in.GetInt(index));
    case LinkKey::Ints6:    return Store(args.ints6, in.GetIntArray(index));
    case LinkKey::Int7:     return Store(args.int7, in.GetInt(index));
    case LinkKey::Text8:    return Store(args.text8, in.GetString(index));
    case LinkKey::Real9:    return Store(args.real9, in.GetDouble(index));
    case LinkKey::Point10:  return Store(args.point10, in.GetPoint(index));
    case LinkKey::Points11: return Store(args.points11, in.GetPointArray(index));
    case LinkKey::Reals12:  return Store(args.reals12, in.GetDoubleArray(index));
    case LinkKey::Real13:   return Store(args.real13, in.GetDouble(index));
    case LinkKey::Int14:    return Store(args.int14, in.GetInt(index));
    case LinkKey::Int15:    return Store(args.int15, in.GetInt(index));
    }
    // clang-format on
    return true; // An unknown key is skipped with its value.
}

} // namespace

void UcTypedBuffer::AddKeyInt(LinkKey key, int value)
{
    Write(key, value);
}

void UcTypedBuffer::AddKeyHandle(LinkKey key, UcEntId id)
{
    Write(key, id);
}

void UcTypedBuffer::AddKeyDouble(LinkKey key, double value)
{
    Write(key, value);
}

void UcTypedBuffer::AddKeyString(LinkKey key, QStringView text)
{
    Write(key, text);
}

void UcTypedBuffer::AddKeyPoint(LinkKey key, const UcPoint& point)
{
    Write(key, point);
}

void UcTypedBuffer::AddKeyIntList(LinkKey key, std::span<const int> values)
{
    Write(key);
    AddIntArrayItem(values);
}

void UcTypedBuffer::AddKeyHandleList(LinkKey key, std::span<const UcEntId> ids)
{
    Write(key);
    AddHandleArrayItem(ids);
}

void UcTypedBuffer::AddKeyDoubleList(LinkKey key, std::span<const double> values)
{
    Write(key);
    AddDoubleArrayItem(values);
}

void UcTypedBuffer::AddKeyPointList(LinkKey key, std::span<const UcPoint> points, bool close)
{
    Write(key);
    AddPointArrayItem(points, close);
}

bool UcTypedBuffer::ReadArgs(UcLinkArgs& args, int maxItems) const
{
    args = {};
    for (int i = 0; maxItems < 0 || i < maxItems; i += 2) {
        const std::optional<int> key = GetInt(i);
        if (!key)
            break;
        if (!ReadValue(args, static_cast<LinkKey>(*key), *this, i + 1))
            return false;
    }
    return true;
}

std::optional<int> UcTypedBuffer::FindKey(LinkKey key) const
{
    for (int i = 0; GetInt(i) && i + 1 < GetItemCount(); i += 2) {
        if (GetInt(i) == static_cast<int>(key))
            return i + 1;
    }
    return std::nullopt;
}

} // namespace kestrane
