#include "host/dxf/output_buffer.h"

namespace drafter::dxf {

void OutputBuffer::Reallocate(std::size_t room)
{
    auto bytes = std::make_unique_for_overwrite<char[]>(room);
    if (used_ > 0)
        std::memcpy(bytes.get(), bytes_.get(), used_);
    bytes_ = std::move(bytes);
    room_ = room;
}

} // namespace drafter::dxf
