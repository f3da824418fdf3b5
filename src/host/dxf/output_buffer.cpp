#include "host/dxf/output_buffer.h"

#include "platform/large_pages.h"

namespace drafter::dxf {
namespace {

/// A drawing's room from this size on is written through in large pages.
constexpr std::size_t kLargeRoom = std::size_t{1} << 24;

} // namespace

void OutputBuffer::Reallocate(std::size_t room)
{
    auto bytes = std::make_unique_for_overwrite<char[]>(room);
    if (room >= kLargeRoom)
        kestrane::AdviseLargePages(bytes.get(), room);
    if (used_ > 0)
        std::memcpy(bytes.get(), bytes_.get(), used_);
    bytes_ = std::move(bytes);
    room_ = room;
}

} // namespace drafter::dxf
