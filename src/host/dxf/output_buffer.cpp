/*
 * Holds bytes in one growing block or, once a sink is set, passes them on when the block is full
 * and starts it over.
 */
#include "host/dxf/output_buffer.h"

#include "platform/large_pages.h"

namespace drafter::dxf {
namespace {

/// A drawing's room from this size on is written through in large pages.
constexpr std::size_t kLargeRoom = std::size_t{1} << 24;

} // namespace

void OutputBuffer::StreamTo(ByteSink sink, std::size_t room)
{
    Flush();
    sink_ = std::move(sink);
    Reserve(room);
}

bool OutputBuffer::Flush()
{
    if (sink_ && used_ > 0) {
        failed_ = failed_ || !sink_(View());
        used_ = 0;
    }
    return !failed_;
}

void OutputBuffer::MakeRoom(std::size_t most)
{
    // With a sink, the block grows only for a request larger than all of it. Without one, a full
    // block of 4096 bytes asked for one more grows to 8192.
    if (sink_) {
        Flush();
        if (room_ >= most)
            return;
    }
    Reallocate(std::max({room_ * 2, used_ + most, kLeastRoom}));
}

void OutputBuffer::PassOn(std::string_view bytes)
{
    // The waiting bytes were written earlier, so they must go first.
    Flush();
    failed_ = failed_ || !sink_(bytes);
}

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
