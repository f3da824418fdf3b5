/// The bytes of a file as they are made, written in place with one check of room for each value.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace drafter::dxf {

class OutputBuffer {
public:
    /// Room that is only taken from the system as it is written.
    void Reserve(std::size_t bytes)
    {
        if (bytes > room_)
            Reallocate(bytes);
    }

    /// Room for at least `most` bytes at the end; `Advance` then says how many of them were written.
    char* Room(std::size_t most)
    {
        if (room_ - used_ < most) [[unlikely]]
            Reallocate(std::max({room_ * 2, used_ + most, kLeastRoom}));
        return bytes_.get() + used_;
    }
    void Advance(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.get()); }

    void Append(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void Append(char byte) { *Room(1) = byte, ++used_; }

    std::string_view View() const { return {bytes_.get(), used_}; }

private:
    static constexpr std::size_t kLeastRoom = 1 << 12;

    void Reallocate(std::size_t room);

    std::unique_ptr<char[]> bytes_;
    std::size_t room_ = 0;
    std::size_t used_ = 0;
};

} // namespace drafter::dxf
