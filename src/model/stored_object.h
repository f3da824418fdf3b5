/// The stored form of a member or a rebar object: a header, whose first items are its version and its kind,
/// then the kind's own fields as a counted block, so that a reader can step over an object it cannot take.
#pragma once

#include "base/member_kind.h"
#include "model/model_file.h"
#include "records/typed_reader.h"

#include <memory>
#include <optional>

namespace kestrane {

/// The kind in the header of `items` items that the reader stands at, or nothing for a damaged header or
/// one newer than `version`.
std::optional<MemberKind> PeekStoredKind(const TypedReader& in, int version, int items);

/// Reads an `Object` (its `ReadHeader`, then its `Read` on the counted block). `create` makes the object of
/// a kind, null for one that nobody registered; `isWhole` has the last word on the fields read. Null with a
/// failure in the reader for a damaged stream; null with the reader past the object, and `dropped` set to
/// its kind, for an object that cannot be made or whose fields do not read.
template <class Object, class Create, class IsWhole>
std::unique_ptr<Object> ReadStoredObject(TypedReader& in, int version, Create&& create, IsWhole&& isWhole,
                                         std::optional<MemberKind>& dropped)
{
    const std::optional<MemberKind> kind = PeekStoredKind(in, version, Object::kHeaderItems);
    if (!kind) {
        in.Fail();
        return nullptr;
    }
    std::unique_ptr<Object> object = create(*kind);
    if (object)
        object->ReadHeader(in);
    else
        in.SetCursor(in.GetCursor() + Object::kHeaderItems);
    const std::optional<int> size = ReadCountedBlockSize(in);
    if (!size)
        return nullptr;
    const int end = in.GetCursor() + *size;
    bool read = false;
    if (object && in.IsOk()) {
        TypedReader body(in.GetBuffer(), in.GetCursor());
        object->Read(body);
        read = body.IsOk() && body.GetCursor() == end && isWhole(*object);
    }
    in.SetCursor(end);
    if (read)
        return object;
    dropped = *kind;
    return nullptr;
}

} // namespace kestrane
