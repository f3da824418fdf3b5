/// Tags held in one block of bytes, as an entity holds its extended data.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "host/database/symbol_name.h"
#include "host/database/tag.h"

namespace drafter {

/// Most entities carry no extended data, and those of a program's drawing carry a few short values each: a
/// null pointer for none, else one block that holds the values themselves, a few bytes each, where a list
/// of `Tag`s takes 40 bytes a value. The applications' names are held once for the whole program, as
/// layers' are. It copies as a value; reading it unpacks a copy.
class PackedTags {
public:
    PackedTags() = default;
    PackedTags(const Tags& tags);
    PackedTags(const PackedTags& other);
    PackedTags(PackedTags&&) noexcept = default;
    PackedTags& operator=(const PackedTags& other);
    PackedTags& operator=(PackedTags&&) noexcept = default;

    bool empty() const { return !bytes_; }
    void clear() { bytes_.reset(); }
    Tags Unpacked() const;
    operator Tags() const { return Unpacked(); }
    /// Each tag in turn, whose text and bytes are good only while the call lasts: for writing them.
    void ForEach(const std::function<void(const Tag&)>& visit) const;
    /// Each string under `code`, good only while the call lasts.
    void ForEachText(int code, const std::function<void(const QString&)>& visit) const;

    /// As the lists of tags compare.
    bool operator==(const PackedTags& other) const;

private:
    /// Of the tags, without the count itself.
    std::size_t ByteCount() const;

    /// The number of bytes that follow, then each tag: its code, the sort of its value and the value.
    std::unique_ptr<std::byte[]> bytes_;
};

} // namespace drafter
